/*
 * Checks that the chooser, the stored record and the game windows stay in step while colours are
 * picked. A colour goes from a box, bar or swatch to the record and to the game window that the
 * chooser is aimed at, as its background, its grid and marks or its winning line. Clicking a box
 * brings text mode, in which a load or a swatch commits all three channels; in scroll mode a bar
 * commits only when it changes. The save counts expected here therefore depend on the mode and on
 * the colour shown before.
 */
#include "support/program_test.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

struct Chooser : ProgramTest {
    void openFor(View& game)
    {
        play(game);
        game.click(at::colours);
    }

    void retype(int channel, std::string_view text)
    {
        // The click brings text mode. Pasting replaces the selected text in one change, so an
        // accepted text is saved once, where typing would save at each key.
        chooser.click(at::box(channel));
        chooser.key(Qt::Key_A, Qt::ControlModifier);
        text.empty() ? chooser.key(Qt::Key_Delete) : chooser.paste(text);
    }

    QScrollBar& bar(int channel) { return *chooser.widgetAt<QScrollBar>(at::bar(channel)); }

    std::string boxes()
    {
        return chooser.text(at::box(0)) + '|' + chooser.text(at::box(1)) + '|' + chooser.text(at::box(2));
    }

    tk::Colour bars()
    {
        return {std::uint8_t(bar(0).value()), std::uint8_t(bar(1).value()), std::uint8_t(bar(2).value())};
    }

    tk::Colour preview() { return chooser.colourAt(at::background); }

    bool isRed(int channel)
    {
        // Samples the box itself: light red marks a text that was refused.
        return chooser.colourAt({4140, at::box(channel).y}) == tk::Colour{255, 128, 128};
    }
};

} // namespace

TEST_F(Chooser, JugarMakesItHiddenAndColoresShowsItOnTheRedBar)
{
    // The bars start at 255, so green stays and only red and blue commit. Those commits also
    // rewrite "01" as "1".
    start({.fondoTTT = "01-255-3"});
    play(duo);
    EXPECT_TRUE(chooser.exists());
    EXPECT_FALSE(chooser.isShown());
    EXPECT_EQ(saves(), 2) << "one for each bar that left 255";
    EXPECT_EQ(disk.record().fondoTTT, "1-255-3");

    duo.click(at::colours);
    EXPECT_EQ(chooser.surface().windowTitle(), "Cambio de Fondo");
    EXPECT_EQ(chooser.surface().geometry(), QRect(220, 163, 337, 249));
    EXPECT_EQ(preview(), (tk::Colour{1, 255, 3}));
    EXPECT_EQ(saves(), 0);

    // Tab goes through all nine controls in this order and returns to the red bar.
    for (const tk::Point next : {at::bar(0), at::bar(1), at::bar(2), at::box(0), at::box(1), at::box(2),
                                 at::fondo, at::juego, at::linea, at::bar(0)}) {
        EXPECT_TRUE(chooser.widgetAt<QWidget>(next)->hasFocus()) << next.x << ", " << next.y;
        chooser.key(Qt::Key_Tab);
    }
}

TEST_F(Chooser, EveryAcceptedKeystrokeIsAppliedAndSaved)
{
    openFor(duo);
    retype(0, "");
    saves();
    // "3" and "30" are accepted and saved; "300" is refused, so the box turns red and the colour
    // stays at 30.
    chooser.type("300");
    EXPECT_EQ(saves(), 2);
    EXPECT_TRUE(isRed(0));
    EXPECT_EQ(duo.colourAt(at::background), (tk::Colour{30, 250, 250}));

    // The bar stands in for the refused text.
    chooser.click(at::leftArrow(1));
    EXPECT_EQ(boxes(), "300|249|250");
    EXPECT_EQ(disk.record(), Module1{.fondoTTT = "30-249-250"});

    // The arrow has brought scroll mode back, so the swatch puts a valid 127 into the red box
    // without clearing its mark.
    chooser.click(at::swatch(1));
    EXPECT_EQ(boxes(), "127|127|127");
    EXPECT_TRUE(isRed(0)) << "only text mode takes the red away";
    retype(0, "5");
    EXPECT_FALSE(isRed(0));
}

TEST_F(Chooser, ABoxAcceptsWhatReadsFrom0To255)
{
    // The order matters: a refused text leaves the channel as it was, and the refused ones expect
    // the 7 set by "7\r\n8". The limits apply before rounding, so 255.4 and -0.2 are refused,
    // while 12.5 is stored as written and shown as 12.
    const struct {
        std::string text, stored; ///< nothing is stored for a refused text
        std::uint8_t channel;
    } cases[] = {
        {"0250", "250", 250}, {"abc", "0", 0},
        {"255", "255", 255},  {"-", "0", 0},
        {"12.5", "12.5", 12}, {"  ", "0", 0},
        {"13.5", "13.5", 14}, {"-0", "0", 0},
        {"7\r\n8", "7", 7},   {"256", "", 7},
        {"-1", "", 7},        {"255.4", "", 7},
        {"-0.2", "", 7},      {std::string(400, '9'), "", 7},
    };
    openFor(solo);
    for (const auto& [text, stored, channel] : cases) {
        SCOPED_TRACE(text);
        saves();
        retype(2, text);
        const tk::Colour colour{250, 250, channel};
        EXPECT_EQ(isRed(2), stored.empty());
        EXPECT_EQ(saves(), !stored.empty());
        EXPECT_EQ(disk.record().fondoSolo, "250-250-" + (stored.empty() ? "7" : stored));
        EXPECT_EQ(bars(), colour);
        EXPECT_EQ(preview(), colour);
        EXPECT_EQ(solo.colourAt(at::background), colour);
    }
}

TEST_F(Chooser, AFractionIsStoredWithTheUsersSeparator)
{
    decimalSeparator = ',';
    openFor(duo);
    retype(0, "13.5");
    EXPECT_EQ(disk.record().fondoTTT, "13,5-250-250");

    // The stored "13,5" is read twice: the game window rounds it to 14, and the click makes the
    // chooser load it as 13 and pass that on.
    start();
    open(duo);
    EXPECT_EQ(duo.colourAt(at::background).red, 14);
    duo.click(at::background);
    EXPECT_EQ(duo.colourAt(at::background).red, 13) << "the chooser reads up to the comma";
}

TEST_F(Chooser, ABarMovesByOneAndReportsADragOnItsRelease)
{
    openFor(duo);
    chooser.click(at::box(0));
    chooser.click(at::leftArrow(2));
    chooser.click(at::bar(2));
    chooser.click(at::bar(2), Qt::MiddleButton);
    chooser.key(Qt::Key_Left);
    EXPECT_EQ(disk.record().fondoTTT, "250-250-247");

    saves();
    // While the button is held the drag saves nothing, however far it goes; the release commits
    // the final 0 once.
    chooser.press(at::bar(1, 3650));
    chooser.hover(at::bar(1, 2000));
    chooser.type("\t\t"); // This would reach a box, and text mode.
    chooser.hover(at::bar(1, 650));
    EXPECT_EQ(saves(), 0);
    chooser.release(at::bar(1, 650));
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(boxes(), "250|0|247");
}

TEST_F(Chooser, TheWheelNeverMovesABarWithoutTheColour)
{
    openFor(duo);
    chooser.wheelDown(at::bar(0));
    EXPECT_NE(bar(0).value(), 250);

    // The wheel is tried in text mode and then with another window active. Whether the bar moves
    // is left open; if it does, the game's background must follow.
    chooser.click(at::box(0));
    chooser.wheelDown(at::bar(1));
    menu.activate();
    chooser.wheelDown(at::bar(2));
    EXPECT_EQ(duo.colourAt(at::background), bars());
}

TEST_F(Chooser, EverySwatchGivesItsColourInEitherMode)
{
    const std::string palette[] = {"0-0-0",       "127-127-127", "136-0-21",    "237-28-36",   "255-128-0",
                                   "255-242-0",   "34-177-76",   "0-128-255",   "0-62-232",    "163-73-164",
                                   "255-255-255", "195-195-195", "185-122-87",  "255-174-201", "255-201-14",
                                   "239-228-176", "181-230-29",  "153-217-234", "112-146-190", "200-191-231"};
    openFor(duo);
    for (int i = 0; i < 20; ++i) {
        // The first ten swatches are clicked in scroll mode, the other ten in text mode.
        if (i == 10)
            chooser.click(at::box(0));
        saves();
        chooser.click(at::swatch(i));
        // Each bar that changes saves once, and the click saves once more. From 255-128-0 to
        // 255-242-0 only green moves, which gives 2; from 0-128-255 to 0-62-232 red stays, which
        // gives 3. Swatch 14 keeps the red of swatch 13, but in text mode that still gives 4.
        EXPECT_EQ(saves(), i == 5   ? 2
                           : i == 8 ? 3
                                    : 4)
            << i << ": in scroll mode a bar that stays commits nothing";
        EXPECT_EQ(disk.record().fondoTTT, palette[i]);

        const tk::Colour colour = *displayColour(palette[i], '.');
        EXPECT_EQ(chooser.colourAt(at::swatch(i)), colour);
        EXPECT_EQ(bars(), colour);
        EXPECT_EQ(duo.colourAt(at::background), colour);
    }
}

TEST_F(Chooser, EachRoleLoadsAndChangesItsOwnColour)
{
    start({.juegoTTT = "010-x-30"});
    openFor(duo);
    // X wins on the top row, so there is a winning line to recolour below.
    mark(duo, "14253");

    chooser.click(at::juego);
    // The boxes show the stored text as it is, while loading it already commits what it reads as:
    // 10 for "010" and 0 for "x".
    EXPECT_EQ(boxes(), "010|x|30");
    EXPECT_EQ(disk.record(), Module1{.juegoTTT = "10-0-30"});
    chooser.click(at::swatch(6));
    chooser.click(at::linea);
    EXPECT_EQ(preview(), (tk::Colour{237, 28, 36}));
    chooser.click(at::swatch(7));

    EXPECT_EQ(disk.record(), (Module1{.juegoTTT = "34-177-76", .lineaTTT = "0-128-255"}));
    EXPECT_EQ(duo.colourAt({200, 3360}), (tk::Colour{34, 177, 76}));
    EXPECT_EQ(duo.colourAt({200, 1560}), (tk::Colour{0, 128, 255}));
    EXPECT_EQ(duo.colourAt(at::background), (tk::Colour{250, 250, 250}));
}

TEST_F(Chooser, OnlyTheBackgroundOrTheFocusOfAWindowAimsIt)
{
    const Module1 stored{.lineaSolo = "1-1-1", .lineaTTT = "2-2-2"};
    start(stored);
    play(solo);
    mark(solo, "1");
    // The computer has not replied yet, so the lock still covers the board when the clicks below
    // reach it.
    clock.advance(10ms);
    openFor(duo);
    mark(duo, "1");
    chooser.click(at::linea);

    // "Colores", a label without a handler, the board's cover, a disabled label and a new game do not.
    for (const tk::Point point :
         {at::colours, at::scoreX, tk::Point{1560, 2160}, at::difficulty, at::newGame})
        solo.click(point);
    solo.click(at::newGame);
    EXPECT_EQ(boxes(), "2|2|2");

    duo.click(at::background);
    // Activating the window aims the chooser by itself, without any control taking the focus.
    solo.activate(); // Nothing in it can take the focus now.
    EXPECT_EQ(boxes(), "1|1|1");
    duo.click({1560, 2160});
    EXPECT_EQ(boxes(), "2|2|2");
    // Aiming loads colours but must leave the stored ones as they were.
    EXPECT_EQ(disk.record(), stored);
}

TEST_F(Chooser, AnAutomaticNewGameTakesNeitherTheTargetNorTheFocus)
{
    // Only this level plays the pick as it is. From Intermedio up the computer would block cell 3
    // and X could not win.
    start({.nivel = principiante});
    open(solo);
    solo.click(at::jugar, Qt::RightButton);
    chooseFromMenu("Juego automático");
    solo.click(at::jugar);
    for (const Cell cell : {1, 2, 3}) {
        solo.click(at::cell(cell));
        // O gets 4 and then 5 when its time has passed. The third mark wins for X, so no reply is
        // waited for.
        pick = cell + 3;
        clock.advance(cell < 3 ? 2410ms : 0ms);
    }
    openFor(duo);
    // This is long enough for the automatic new game, which clears the board while the chooser is
    // in use.
    clock.advance(750ms);
    settle();
    ASSERT_EQ(marks(solo), "... ... ...");

    EXPECT_TRUE(bar(0).hasFocus());
    // Home sets red to 0, and the change reaches the two-player colours, so the chooser is still
    // aimed there.
    chooser.key(Qt::Key_Home);
    EXPECT_EQ(disk.record().fondoTTT, "0-250-250");
}

TEST_F(Chooser, AClosedTargetGetsItsColourAtItsNextOpening)
{
    openFor(solo);
    solo.close();
    // The closed window stays the target: the colour goes to the record, and the window reads it
    // from there when it opens.
    chooser.click(at::swatch(5));
    EXPECT_FALSE(solo.exists());
    open(solo);
    EXPECT_EQ(solo.colourAt(at::background), (tk::Colour{255, 242, 0}));
}

TEST_F(Chooser, OnlyTheModeOutlivesItsWindow)
{
    start({.fondoTTT = "255-255-255"});
    openFor(duo);
    EXPECT_EQ(saves(), 0);
    mark(duo, "1");
    chooser.click(at::juego);
    chooser.close();
    EXPECT_FALSE(chooser.exists());

    saves();
    duo.click(at::colours);
    // In text mode all three boxes commit on loading, even though each channel is already 255.
    EXPECT_EQ(saves(), 3) << "it loaded in text mode";
    chooser.key(Qt::Key_Left);
    // The key lowers the red of the background, so neither the role chosen before nor the focus on
    // it has survived the closing.
    EXPECT_EQ(disk.record(), Module1{.fondoTTT = "254-255-255"});
}

TEST_F(Chooser, ADamagedStoredTextIsWholeAfterACommit)
{
    // With fewer than three parts the default is taken; empty parts read as 0 and a fourth part is
    // dropped. A refused channel keeps what its bar showed before, here the 250 of the background
    // loaded first.
    const std::pair<std::string, const char*> cases[] = {
        {"", "237-28-36"},    {"1-2", "237-28-36"},   {"--", "0-0-0"},
        {"1-2-3-4", "1-2-3"}, {"300-2-3", "250-2-3"}, {"1-" + std::string(400, '9') + "-3", "1-250-3"},
    };
    for (const auto& [damaged, mended] : cases) {
        start({.lineaSolo = damaged});
        openFor(solo);
        chooser.click(at::linea);
        EXPECT_EQ(disk.record().lineaSolo, mended);
    }
}
