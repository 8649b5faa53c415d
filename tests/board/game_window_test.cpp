/*
 * Runs each test once on the one-player and once on the two-player window, driven by simulated
 * mouse, keyboard and clock. The checks cover what a user sees (texts, marks, pixels, geometry)
 * and what reaches the stored record. Reading saves() also restarts its count, so a bare call
 * drops the saves made while the scene was prepared. Before JUGAR is clicked the window ignores
 * digits and clicks on its title, so a test that needs the board calls play() first.
 */
#include "support/program_test.h"

#include <QToolTip>

namespace {

/// What holds for both game windows alike.
struct EitherWindow : ProgramTest, testing::WithParamInterface<bool> {
    const bool isDuo = GetParam() == twoPlayerWindow;
    View& game = isDuo ? duo : solo;

    /// Opens the editor on an empty name.
    void editName()
    {
        // The click opens the editor on the current name; the double click then lands in an open
        // editor, and that is what empties it.
        play(game);
        game.click(at::title);
        game.doubleClick(at::title);
    }
};

INSTANTIATE_TEST_SUITE_P(, EitherWindow, testing::Bool(),
                         [](const auto& window) { return window.param ? "TwoPlayer" : "OnePlayer"; });

} // namespace

TEST_P(EitherWindow, OpensOnTheWelcomeLayoutAndJugarShowsTheBoard)
{
    // The two windows differ in their left edge only. JUGAR keeps the corner and the width, and
    // the height grows from 193 to 457.
    const int left = isDuo ? 704 : 365;
    open(game);
    EXPECT_EQ(game.surface().windowTitle(), "Tic Tac Toe Parvanel");
    EXPECT_EQ(game.surface().geometry(), QRect(left, 163, 305, 193));
    EXPECT_EQ(game.text(at::jugar), "JUGAR");
    EXPECT_EQ(game.text(at::welcomeScoreX), "0");
    EXPECT_EQ(game.text(at::welcomeNameO), isDuo ? "Jugador 2" : "PC");

    // Nothing but "JUGAR" acts yet.
    game.type("5 ");
    game.click(at::title);
    game.click(at::welcomeNameX);
    EXPECT_EQ(game.text(at::title), isDuo ? "¡BIENVENIDOS!" : "¡BIENVENIDO!");
    EXPECT_EQ(saves(), 0);

    game.click(at::jugar);
    EXPECT_EQ(game.surface().geometry(), QRect(left, 163, 305, 457));
    EXPECT_EQ(marks(game), "... ... ...");
    EXPECT_EQ(game.text(at::title), "Jugador 1");
    EXPECT_EQ(game.text(at::newGame), "NUEVA PARTIDA");
    EXPECT_FALSE(game.isEnabled(at::newGame));
    EXPECT_EQ(game.text(at::changeTurn), isDuo ? "Cambiar turno" : "Dificultad");
    EXPECT_EQ(scores(game), "0-0");
}

TEST_P(EitherWindow, DigitKeysNeedNoClickAfterJugarANewGameOrTheEditor)
{
    play(game);
    game.key(Qt::Key_1, Qt::AltModifier);
    // Alt+1, 0 and a letter are all ignored, so 5 is the first mark. Had one of them counted, X
    // would not be alone on the board.
    game.type("0a5");
    EXPECT_EQ(marks(game), "... .X. ...");
    game.type("6");
    EXPECT_EQ(marks(game), "... .X. ...") << "O has no keyboard play";

    game.click(at::newGame);
    game.key(Qt::Key_9, Qt::KeypadModifier);
    EXPECT_EQ(marks(game), "... ... ..X");

    game.click(at::newGame);
    game.click(at::title);
    // The 7 goes into the name, Enter closes the editor, and the 1 is then played on the board
    // without a click in between.
    game.type("7\r1");
    EXPECT_EQ(marks(game), "X.. ... ...");
}

TEST_P(EitherWindow, TheButtonTakesDigitsAndSwallowsSpaceOnTheTurnOfX)
{
    play(game);
    mark(game, "5");
    // Either way O ends on cell 1 and X is to move: a second person clicks it, or the computer
    // plays once its time has passed.
    isDuo ? mark(game, "1") : clock.advance(2400ms);
    // Leaving the window and coming back puts the focus on the new game button, so the keys below
    // arrive there and not at the board.
    menu.activate();
    game.activate();
    ASSERT_TRUE(game.widgetAt<QWidget>(at::newGame)->hasFocus());

    // With X to move the space does nothing and the 9 is played. That passes the turn to O, so the
    // next space starts a new game.
    game.type(" 9");
    EXPECT_EQ(marks(game), "O.. .X. ..X");
    game.type(" ");
    EXPECT_EQ(marks(game), "... ... ...") << "on the turn of O the key presses the button";
}

TEST_P(EitherWindow, EveryKeystrokeOfANameIsShownAndSaved)
{
    editName();
    // Emptying the name may already have been saved; from here on, three keys must give three
    // saves.
    saves();
    game.type("Añ5");
    EXPECT_EQ(saves(), 3);
    EXPECT_EQ(disk.record().jugador1, "Añ5");
    EXPECT_EQ(game.text(at::nameX), "Añ5");

    game.type("\r");
    EXPECT_FALSE(isEditing(game));
    EXPECT_EQ(game.text(at::title), "Añ5");
    EXPECT_EQ(marks(game), "... ... ...");
}

TEST_P(EitherWindow, WhatEntersTheEditorCanBeStoredAsItIsShown)
{
    editName();
    // A paste stops at the first line break, and a character that cannot be stored becomes one
    // question mark, even the emoji. A name takes 15 characters: with the two brackets in place,
    // 13 of the 16 pasted ones enter.
    const std::pair<const char*, const char*> pastes[] = {
        {"Ana\r\nEva", "[Ana]"},
        {"Ana\nEva", "[Ana]"},
        {"\rAna", "[]"},
        {"€漢😀ā", "[€???]"},
        {"0123456789abcdef", "[0123456789abc]"},
    };
    for (const auto& [pasted, name] : pastes) {
        game.doubleClick(at::title);
        game.type("[]");
        // The caret goes between the brackets, so each paste lands in the middle of the text and
        // must leave the closing bracket alone.
        game.key(Qt::Key_Left);
        game.paste(pasted);
        EXPECT_EQ(game.text(at::title), name);
        // Comparing the whole record also shows that no other setting has changed.
        EXPECT_EQ(disk.record(), Module1{.jugador1 = name});
    }

    // The name is full, so the x is refused. Backspace then removes the c before the caret, which
    // makes room for one character.
    game.type("x");
    EXPECT_EQ(game.text(at::title), "[0123456789abc]");
    game.key(Qt::Key_Backspace);
    game.type("Ж");
    EXPECT_EQ(game.text(at::title), "[0123456789ab?]");
}

TEST_P(EitherWindow, ALongStoredNameIsNotCutByTheEditor)
{
    const std::string name = "a\nb" + std::string(40'000, 'c');
    // The stored name is far over the limit for typing and holds a line break; both must survive
    // an edit. The e is refused, so Backspace removes the final d and leaves exactly the expected
    // name.
    start({.jugador1 = name + "d"});
    play(game);
    game.click(at::title);
    game.type("e");
    game.key(Qt::Key_Backspace);
    EXPECT_TRUE(disk.record().jugador1 == name);

    game.key(Qt::Key_A, Qt::ControlModifier);
    game.key(Qt::Key_Delete);
    game.key(Qt::Key_Z, Qt::ControlModifier);
    // The comparison allows for the d coming back or not; only the long part before it must be
    // whole.
    EXPECT_TRUE(disk.record().jugador1.starts_with(name)) << "nor by an undo";
}

TEST_P(EitherWindow, ADoubleClickOnTheTitleOpensTheEditorWithoutEmptyingIt)
{
    start({.jugador1 = "Ana"});
    play(game);
    // No click comes first, so this double click only opens the editor and keeps the name. The
    // second one finds the editor open and empties it.
    game.doubleClick(at::title);
    EXPECT_TRUE(isEditing(game));
    EXPECT_EQ(game.text(at::title), "Ana");
    game.doubleClick(at::title);
    EXPECT_EQ(disk.record().jugador1, "");
}

TEST_P(EitherWindow, AnotherWindowEndsTheEditingButTheEditorsOwnMenuDoesNot)
{
    editName();
    game.type("Ana");
    // Neither a click on the window's own background nor the choice from the context menu ends the
    // editing.
    game.click(at::background);
    game.click(at::title, Qt::RightButton);
    chooseFromMenu("Seleccionar todo");
    EXPECT_TRUE(isEditing(game));

    // Not even an open menu excuses another window.
    game.doubleClick(at::title);
    // The context menu is open while the name is empty and another window is activated. The
    // editing ends all the same, and the empty name is replaced by the default one.
    game.click(at::title, Qt::RightButton);
    menu.activate();
    menu.key(Qt::Key_Escape);
    EXPECT_FALSE(isEditing(game));
    EXPECT_EQ(disk.record().jugador1, isDuo ? "Jugador 1" : "Jugador");

    game.activate();
    game.type("3");
    EXPECT_EQ(marks(game), "..X ... ...");
}

TEST_P(EitherWindow, ClosingSavesNothingEvenWithAnEmptyEditor)
{
    editName();
    // Closing must not store the default name, although ending the editor on an empty name in the
    // usual way does.
    saves();
    game.close();
    EXPECT_FALSE(game.exists());
    EXPECT_EQ(saves(), 0);
}

TEST_P(EitherWindow, LabelButtonsLookPressedUnderAnyMouseButtonOnBlackAndOnWhite)
{
    // Black cannot get darker and white cannot get lighter, so a pressed look that only shifted
    // the colour one way would be invisible on one of them.
    for (const char* fondo : {"0-0-0", "255-255-255"}) {
        start({.fondoSolo = fondo, .fondoTTT = fondo, .juegoSolo = "0-0-0", .juegoTTT = "0-0-0"});
        play(game);
        const QImage atRest = game.picture();
        for (const tk::Point point :
             {at::cell(5), at::title, at::changeTurn, at::colours, at::clear, at::nameO, at::scoreO}) {
            // The score of O is a plain label, and the name of O is a button only in the
            // two-player window. In this list of points the height alone tells these two from the
            // rest.
            const bool isButton = point.y != at::scoreO.y && (isDuo || point.y != at::nameO.y);
            game.press(point, Qt::RightButton);
            EXPECT_EQ(game.picture() != atRest, isButton) << point.x << ", " << point.y;
            game.release(point, Qt::RightButton);
            EXPECT_TRUE(game.picture() == atRest);
        }
    }
}

TEST_P(EitherWindow, APressThatEndsElsewhereOrIsCutShortIsNoClick)
{
    play(game);
    game.press(at::cell(1));
    game.release(at::cell(2));
    EXPECT_EQ(marks(game), "... ... ...");

    // Only the board is compared, because the title above it changes when the editor opens.
    const auto board = [&] { return game.picture().copy(tk::toQt(tk::Rect{120, 960, 4335, 3615})); };
    const QImage atRest = board();
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"minimising", [&] { game.surface().showMinimized(), game.surface().showNormal(); }},
        {"the editor's menu",
         [&] {
             // The menu is asked for by keyboard, so the left button stays held on cell 1 while
             // the menu opens.
             QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, {});
             QCoreApplication::sendEvent(game.widgetAt<QWidget>(at::title), &menuKey);
             chooseFromMenu("Seleccionar todo");
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        game.click(at::title);
        ASSERT_TRUE(isEditing(game));
        game.press(at::cell(1));
        interrupt();
        EXPECT_TRUE(board() == atRest) << name;
        // The interruption has already ended the press, so this late release must not place a
        // mark.
        game.release(at::cell(1));
        EXPECT_EQ(marks(game), "... ... ...") << name;
    }
}

TEST_P(EitherWindow, ColoresTakesTheEdgeThatItSharesAndTheFramesLieInFront)
{
    play(game);
    // The left frame spans 120 to 2295 and the right one starts at 2280, so x = 2280 lies in both;
    // the click must go to the right one.
    game.click({2280, 5400});
    EXPECT_TRUE(chooser.isShown());

    // Collects the boxes that meet at one crossing, in the order of graphics(). The point is on
    // the lower edge of both button frames, the upper edge of the score frame and the dash between
    // the scores.
    std::vector<tk::Rect> frontToBack;
    for (const tk::Graphic* graphic : game.surface().graphics()) {
        const auto* box = dynamic_cast<const tk::Box*>(graphic);
        if (box && tk::toQt(box->rect()).contains(tk::toQt(tk::Point{2280, 5520})))
            frontToBack.push_back(box->rect());
    }
    const tk::Rect scoreFrame{120, 5520, 4335, 1095}, dash{2175, 5520, 225, 735};
    const tk::Rect left{120, 5280, 2175, 255}, right{2280, 5280, 2175, 255};
    EXPECT_EQ(frontToBack, (std::vector{scoreFrame, right, left, right, left, dash}));
}

TEST_P(EitherWindow, TheScoreResetHasItsToolTip)
{
    play(game);
    // The event is sent directly, so the test need not wait for Qt's hover delay.
    QHelpEvent rest(QEvent::ToolTip, tk::toQt(at::clear), game.surface().mapToGlobal(tk::toQt(at::clear)));
    QCoreApplication::sendEvent(&game.surface(), &rest);
    EXPECT_EQ(QToolTip::text(), " Borrar puntuaciones ");
}

TEST_P(EitherWindow, TakesItsOwnStoredColoursAndTheDefaultForAnUnreadableOne)
{
    // Each window has one readable and one unreadable text. The one-player window gets 1-2-3 as
    // background and the default 10-10-10 for "7-8"; the two-player window gets the default
    // 250-250-250 for "4-x-6" and its own green for the grid.
    start({.fondoSolo = "1-2-3", .fondoTTT = "4-x-6", .juegoSolo = "7-8", .juegoTTT = "0-200-0"});
    const tk::Colour fondo = isDuo ? tk::Colour{250, 250, 250} : tk::Colour{1, 2, 3};
    const tk::Colour juego = isDuo ? tk::Colour{0, 200, 0} : tk::Colour{10, 10, 10};
    open(game);
    EXPECT_EQ(game.colourAt(at::background), fondo);

    game.click(at::jugar);
    for (const tk::Point stroke : std::initializer_list<tk::Point>{{1560, 1000},
                                                                   {3000, 1000},
                                                                   {200, 2160},
                                                                   {200, 3360}, // the grid
                                                                   {120, 400},
                                                                   {600, 5280},
                                                                   {4000, 5280},
                                                                   {120, 6000},
                                                                   {2280, 6240}})
        EXPECT_EQ(game.colourAt(stroke), juego) << stroke.x << ", " << stroke.y;

    const auto ink = [&](tk::Point point) { return game.surface().labelAt(tk::toQt(point))->colour(); };
    for (const tk::Point text : {at::cell(1), at::cell(9), at::scoreX, at::scoreO, tk::Point{2280, 5900},
                                 at::nameX, at::nameO, at::clear})
        EXPECT_EQ(ink(text), juego) << text.x << ", " << text.y;
    // The captions of these buttons stay black whatever colour is stored for the grid and the
    // marks.
    for (const tk::Point text : {at::title, at::changeTurn, at::colours})
        EXPECT_EQ(ink(text), tk::black) << text.x << ", " << text.y;
}
