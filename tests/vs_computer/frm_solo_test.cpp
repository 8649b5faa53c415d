/*
 * Plays the window against the computer on a clock that moves only when a test advances it, so
 * delays can be checked to the millisecond. The fixture fixes the level at which the computer
 * takes the cell in `pick`, and reply() sets that cell and runs the clock until the board changes.
 * The human's moves are plain clicks, which work only while the window is not locked for the
 * computer's turn. Timers for the reply, the lock and the automatic start run side by side, and
 * many tests are about one of them firing while something else is going on.
 */
#include "support/program_test.h"

#include <QAbstractButton>

#include <algorithm>

namespace {

struct OnePlayer : ProgramTest {
    /// At Principiante the computer plays just the cells that the test picks.
    OnePlayer() { start({.nivel = principiante}); }

    /// Advances the clock until the computer has marked `cell`, and tells how long that took.
    tk::Milliseconds reply(Cell cell)
    {
        pick = cell;
        // Any change to the board ends the wait, so a level that overrides the pick works too. If
        // nothing is marked, the loop gives up and returns 5s.
        const std::string before = marks(solo);
        tk::Milliseconds waited{};
        for (; marks(solo) == before && waited < 5s; waited += 10ms)
            clock.advance(10ms);
        clock.advance(10ms); // for the lock to lift
        return waited;
    }

    /// Plays cells in turn, starting with the side to move.
    void alternate(std::string_view cells)
    {
        // The title tells whose turn it is, so this helper does not suit a human who is named
        // "PC". The cast gives both branches the type void.
        for (const char digit : cells)
            solo.text(at::title) == "PC" ? void(reply(digit - '0')) : solo.click(at::cell(digit - '0'));
    }

    void toggleAutoPlay(tk::Point button)
    {
        solo.click(button, Qt::RightButton);
        chooseFromMenu("Juego automático");
    }

    void chooseLevelItem(std::string_view caption)
    {
        solo.click(at::difficulty);
        chooseFromMenu(caption);
    }
};

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds one for a paint event and zero for others; returning false lets the event go on to
        // the surface.
        paints += event->type() == QEvent::Paint;
        return false;
    }

    int paints = 0;
};

} // namespace

TEST_F(OnePlayer, TheComputerRepliesEverFasterAsTheBoardFills)
{
    open(solo);
    // Three whole ticks pass on the welcome page without a mark, and 1000ms of the fourth are used
    // up, which leaves 1400ms for the first reply.
    clock.advance(2400ms * 3 + 1000ms);
    solo.click(at::jugar);
    EXPECT_EQ(marks(solo), "... ... ...");

    // The first reply comes with the count that began at the opening.
    const std::tuple<Cell, Cell, tk::Milliseconds> humanOpens[] = {
        {1, 2, 1400ms}, {3, 5, 1200ms}, {4, 6, 600ms}, {8, 7, 300ms}};
    for (const auto& [human, computer, delay] : humanOpens) {
        solo.click(at::cell(human));
        EXPECT_EQ(solo.text(at::title), "PC");
        EXPECT_EQ(reply(computer), delay);
        // With the 10ms inside reply() this makes 80ms, yet the next delay is a full 1200ms: the
        // count starts again at the human's mark, not at the computer's.
        clock.advance(70ms);
    }
    mark(solo, "9");
    EXPECT_EQ(solo.text(at::title), "EMPATE");

    solo.click(at::newGame);
    // A new game starts at 600ms, then the delay halves from 1200ms with every two marks. The
    // computer's 7 fills the board and completes 1-4-7, which counts as a win and not a draw; the
    // last click on 9 hits a taken cell.
    const std::tuple<Cell, tk::Milliseconds, Cell> computerOpens[] = {
        {1, 600ms, 2}, {3, 1200ms, 5}, {4, 600ms, 6}, {8, 300ms, 9}, {7, 150ms, 9}};
    for (const auto& [computer, delay, human] : computerOpens) {
        EXPECT_EQ(reply(computer), delay);
        solo.click(at::cell(human));
    }
    EXPECT_EQ(solo.text(at::title), "¡VICTORIA!");
    EXPECT_EQ(scores(solo), "0-1");

    solo.click(at::newGame);
    // The first mark does not restart the count that began with the new game, so 600 - 200 = 400ms
    // remain.
    clock.advance(200ms);
    mark(solo, "1");
    EXPECT_EQ(reply(2), 400ms);
}

TEST_F(OnePlayer, APickOnATakenCellWaitsForTheNextTick)
{
    play(solo);
    mark(solo, "1");
    clock.advance(2400ms);
    EXPECT_EQ(marks(solo), "X.. ... ...");
    // The failed tick is not retried at once: a whole new interval has to pass.
    EXPECT_EQ(reply(9), 2400ms);
    EXPECT_EQ(marks(solo), "X.. ... ..O");
}

TEST_F(OnePlayer, TheHumanCannotActOnTheComputersTurn)
{
    play(solo);
    mark(solo, "12");
    EXPECT_EQ(marks(solo), "X.. ... ...") << "not even before the lock's tick";

    clock.advance(10ms);
    EXPECT_EQ(solo.text(at::cell(1)), "") << "the cover lies in front";
    solo.click(at::difficulty);
    solo.click(at::title);
    EXPECT_EQ(openMenu(), "");
    EXPECT_FALSE(isEditing(solo));

    // The press comes during the lock and the release after it, so the label is enabled by the
    // time the button goes up.
    solo.press(at::difficulty);
    reply(5);
    solo.release(at::difficulty);
    EXPECT_EQ(openMenu(), "") << "the press fell on a disabled label";
    EXPECT_EQ(solo.text(at::cell(1)), "X");
    EXPECT_TRUE(solo.isEnabled(at::difficulty));
}

TEST_F(OnePlayer, TheLockOutlastsTheHumansWinAndNothingIsRepaintedMeanwhile)
{
    play(solo);
    alternate("14253");
    clock.advance(10ms);
    // Delivers the repaints still due from the last move, so that the counter starts from a quiet
    // window.
    settle();
    EXPECT_EQ(scores(solo), "1-0");

    PaintCounter counter;
    solo.surface().installEventFilter(&counter);
    clock.advance(10s);
    settle();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_FALSE(solo.isEnabled(at::difficulty));
    EXPECT_EQ(marks(solo), "XXX OO. ...");

    solo.click(at::newGame);
    // Shows that the counter does see paints, without which the zero above would prove nothing.
    EXPECT_GT(counter.paints, 0);
}

TEST_F(OnePlayer, ALevelIsSavedAtOnceAndToldOnRequest)
{
    play(solo);
    solo.click(at::difficulty);
    EXPECT_EQ(openMenu(), "Dificultad actual|-|1. Principiante|2. Fácil|3. Intermedio|4. Difícil|5. Experto");
    solo.key(Qt::Key_Escape);

    // The fixture already starts at Principiante, so it comes second here, where choosing it has
    // to change the record.
    const std::pair<std::string, int> items[] = {
        {"2. Fácil", 2}, {"1. Principiante", 1}, {"3. Intermedio", 3}, {"4. Difícil", 4}, {"5. Experto", 0}};
    for (const auto& [caption, nivel] : items) {
        chooseLevelItem(caption);
        EXPECT_EQ(disk.record().nivel, nivel);
        chooseLevelItem("Dificultad actual");
        ASSERT_TRUE(solo.messageBox());
        // Dropping three bytes turns "2. Fácil" into "Fácil".
        EXPECT_EQ(solo.messageBox()->text().toStdString(), "Nivel de dificultad: " + caption.substr(3) + ".");
        solo.answer("Aceptar");
    }

    // The pick is 2, but Experto answers a corner with the centre, so the mark lands on 5.
    alternate("12");
    EXPECT_EQ(marks(solo), "X.. .O. ...") << "the new level governs the next move";
}

TEST_F(OnePlayer, AnUnknownLevelIsKeptAndHasNoName)
{
    start({.nivel = 7});
    play(solo);
    chooseLevelItem("Dificultad actual");
    ASSERT_TRUE(solo.messageBox());
    // Without a name the full stop is missing too.
    EXPECT_EQ(solo.messageBox()->text(), "Nivel de dificultad: ");
    EXPECT_EQ(disk.record().nivel, 7);
}

TEST_F(OnePlayer, OnlyTheRightButtonOnTheEnabledButtonOffersAutomaticPlay)
{
    open(solo);
    solo.click(at::jugar, Qt::MiddleButton);
    EXPECT_EQ(openMenu(), "");
    toggleAutoPlay(at::jugar);
    // The left button stays down while the right click opens the menu; its late release must not
    // start the game.
    solo.press(at::jugar);
    solo.click(at::jugar, Qt::RightButton);
    EXPECT_EQ(openMenu(), "✓Juego automático");
    EXPECT_FALSE(solo.widgetAt<QAbstractButton>(at::jugar)->isDown()) << "the menu ends the press";
    solo.key(Qt::Key_Escape);
    solo.release(at::jugar);
    EXPECT_EQ(solo.text(at::jugar), "JUGAR");

    solo.click(at::jugar);
    solo.click(at::newGame, Qt::RightButton);
    EXPECT_EQ(openMenu(), "");
}

TEST_F(OnePlayer, AutomaticPlayIsDecidedAtTheEndOfEachGame)
{
    open(solo);
    toggleAutoPlay(at::jugar);
    solo.click(at::jugar);
    alternate("14253");
    toggleAutoPlay(at::newGame); // off, too late for this end
    // The new game comes exactly 750ms after the winning mark, although the item has been switched
    // off since.
    clock.advance(749ms);
    EXPECT_EQ(marks(solo), "XXX OO. ...");
    clock.advance(1ms);
    EXPECT_EQ(marks(solo), "... ... ...");

    // The computer opens this game, so the same digits now give O the top row.
    alternate("14253");
    toggleAutoPlay(at::newGame); // on, too late as well
    clock.advance(10s);
    EXPECT_EQ(marks(solo), "OOO XX. ...");
}

TEST_F(OnePlayer, ANewGameCancelsThePendingAutomaticStart)
{
    play(solo);
    alternate("1425");
    toggleAutoPlay(at::newGame);
    alternate("3");
    solo.click(at::newGame);
    reply(5);
    mark(solo, "1");
    // reply() took 610ms, so 1110ms have passed since the win and a start left pending at 750ms
    // would have wiped the board. The computer's next mark is due only after 1200ms.
    clock.advance(500ms);
    EXPECT_EQ(marks(solo), "X.. .O. ...");
}

TEST_F(OnePlayer, AnEditorLeftOpenIntoTheComputersGameLeavesTheTitleAndTheTurnAlone)
{
    play(solo);
    alternate("14259");
    toggleAutoPlay(at::newGame);
    reply(6);
    solo.click(at::title);
    // The automatic start falls due while the editor is open, and the computer has the first move.
    clock.advance(750ms);
    solo.type("0\r");
    EXPECT_EQ(solo.text(at::title), "PC");
    EXPECT_EQ(names(solo), "Jugador 10|PC");

    reply(5);
    // Cell 1 is free, so a second move by the computer out of turn would show on the board.
    pick = 1;
    clock.advance(10s);
    EXPECT_EQ(marks(solo), "... .O. ...");
    EXPECT_EQ(solo.text(at::title), "Jugador 10");
}

TEST_F(OnePlayer, APlayerNamedPcOrRenamedElsewherePlaysOn)
{
    start({.nivel = principiante, .jugador1 = "PC"});
    play(solo);
    // Uses mark() and reply() directly, since alternate() would take this human for the computer.
    mark(solo, "1");
    reply(5);

    play(duo);
    // Swaps the names both windows share: the title here picks up "Jugador 2" at the next turn,
    // while the name labels keep the old text.
    duo.click(at::nameX);
    mark(solo, "2");
    reply(6);
    EXPECT_EQ(marks(solo), "XX. .OO ...");
    EXPECT_EQ(solo.text(at::title), "Jugador 2");
    EXPECT_EQ(names(solo), "PC|PC");
}

TEST_F(OnePlayer, AnEmptyNameIsJugadorAndOnlyAPlacedMarkClosesTheEditor)
{
    start({.nivel = principiante, .jugador1 = ""});
    open(solo);
    EXPECT_EQ(solo.text(at::welcomeNameX), "Jugador");
    EXPECT_EQ(saves(), 0);

    solo.click(at::jugar);
    alternate("15");
    solo.click(at::title);
    // Cell 5 holds the computer's mark, so nothing is placed and the editor stays open, unlike in
    // the two-player window.
    mark(solo, "5");
    EXPECT_TRUE(isEditing(solo));
    EXPECT_EQ(disk.record().jugador1, "");

    mark(solo, "2");
    EXPECT_EQ(solo.text(at::title), "PC");
    EXPECT_EQ(names(solo), "Jugador|PC");
    EXPECT_EQ(disk.record().jugador1, "Jugador");
}

TEST_F(OnePlayer, ClosingAtAnyMomentStopsTheTimersAndForgetsTheGame)
{
    // In turn: a reply pending, a menu open, a message box open, and an automatic start pending.
    const std::function<void()> moments[] = {
        [&] { mark(solo, "1"); },
        [&] { solo.click(at::difficulty); },
        [&] { chooseLevelItem("Dificultad actual"); },
        [&] { alternate("1425"), toggleAutoPlay(at::newGame), alternate("3"); },
    };
    for (const auto& reach : moments) {
        play(solo);
        // From the second round on, this also shows that nothing is left of the game closed
        // before.
        EXPECT_EQ(marks(solo) + ' ' + scores(solo), "... ... ... 0-0");
        reach();
        solo.close();
        EXPECT_FALSE(solo.exists());
        EXPECT_EQ(openMenu(), "");
        EXPECT_TRUE(clock.isIdle());
    }
    open(solo);
    // The last round switched automatic play on; the missing check mark shows that closing forgot
    // it.
    solo.click(at::jugar, Qt::RightButton);
    EXPECT_EQ(openMenu(), "Juego automático");
}
