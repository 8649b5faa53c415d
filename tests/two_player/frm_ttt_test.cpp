/*
 * Plays the two-player window through clicks and keys, then reads back its labels, its pixels and
 * the saved record. Digits given to mark() are cells clicked in order, and the window itself
 * decides whose mark each one gets. The title doubles as turn display, result and name editor, so
 * many checks turn on what a click does to it. The names on screen and those on disk can differ
 * for a while, which is why both are checked.
 */
#include "support/program_test.h"

namespace {

using TwoPlayer = ProgramTest;

constexpr tk::Colour paper{250, 250, 250};

} // namespace

TEST_F(TwoPlayer, PlaysGameAfterGameAndKeepsTheScore)
{
    start({.lineaTTT = "0-0-255"});
    play(duo);
    mark(duo, "1");
    EXPECT_EQ(duo.text(at::title), "Jugador 2");
    // The leading 1 is already taken and does nothing. O4 X2 O5 X3 then completes the top row, and
    // the 6 comes after the end.
    mark(duo, "142536");
    EXPECT_EQ(marks(duo), "XXX OO. ...");
    EXPECT_EQ(duo.text(at::title), "¡VICTORIA!");
    EXPECT_EQ(duo.colourAt({1560, 1560}), (tk::Colour{0, 0, 255})) << "the line lies in front of the grid";
    EXPECT_EQ(duo.colourAt({150, 2760}), paper);

    duo.click(at::newGame);
    EXPECT_EQ(duo.colourAt({150, 1560}), paper);
    EXPECT_EQ(duo.text(at::title), "Jugador 2");
    EXPECT_FALSE(duo.isEnabled(at::newGame));
    // O opens this second game, so the digits run O1 X2 O3 X5 O4 X6 O8 X7 O9 and leave no line.
    mark(duo, "123546879");
    EXPECT_EQ(marks(duo), "OXO OXX XOO");
    EXPECT_EQ(duo.text(at::title), "EMPATE");
    EXPECT_EQ(scores(duo), "1-0");

    duo.click(at::newGame);
    mark(duo, "14259");
    // Resets the score in mid-game but leaves the marks: O's 6 still joins 4 and 5, and the score
    // reads 0-1 instead of 1-1.
    duo.click(at::clear);
    mark(duo, "6");
    EXPECT_EQ(scores(duo), "0-1");
}

TEST_F(TwoPlayer, BothClicksOfAQuickPairCount)
{
    play(duo);
    // Two changes of turn cancel out; if the second click were lost, the title would read "Jugador
    // 2".
    duo.doubleClick(at::changeTurn);
    EXPECT_EQ(duo.text(at::title), "Jugador 1");
}

TEST_F(TwoPlayer, CambiarTurnoWorksUntilTheFirstMark)
{
    play(duo);
    duo.click(at::changeTurn);
    EXPECT_EQ(duo.text(at::title), "Jugador 2");
    mark(duo, "5");
    EXPECT_FALSE(duo.isEnabled(at::changeTurn));
    duo.click(at::changeTurn);
    mark(duo, "1");
    EXPECT_EQ(marks(duo), "X.. .O. ...");
    duo.click(at::newGame);
    EXPECT_TRUE(duo.isEnabled(at::changeTurn));
}

TEST_F(TwoPlayer, ASwapExchangesTheNamesAloneAndIsNotSavedAtOnce)
{
    start({.jugador1 = "Ana", .jugador2 = "Eva"});
    play(duo);
    mark(duo, "14253");
    // Called for its effect, as the result is dropped: the zero below then speaks for the swap
    // alone.
    saves();
    duo.click(at::nameO);
    EXPECT_EQ(names(duo), "Eva|Ana");
    EXPECT_EQ(duo.text(at::title), "Ana");
    EXPECT_EQ(scores(duo), "1-0");
    EXPECT_EQ(saves(), 0);

    duo.click(at::title);
    // The first edit writes both names, so the swap reaches the disk along with it.
    duo.type("s");
    EXPECT_EQ(disk.record(), (Module1{.jugador1 = "Eva", .jugador2 = "Anas"}));
}

TEST_F(TwoPlayer, APlayerNamedLikeTheWelcomeBlocksTheSwapOnThatTurn)
{
    start({.jugador1 = "¡BIENVENIDOS!", .jugador2 = "Eva"});
    play(duo);
    duo.click(at::nameX);
    EXPECT_EQ(names(duo), "¡BIENVENIDOS!|Eva");
    // Hands the turn to O, so that the title shows "Eva" and the swap works again.
    mark(duo, "1");
    duo.click(at::nameX);
    EXPECT_EQ(names(duo), "Eva|¡BIENVENIDOS!");
}

TEST_F(TwoPlayer, TheEditorEmptiesOnlyTheMoversOwnDefaultAndPutsItBack)
{
    play(duo);
    mark(duo, "1");
    duo.click(at::title);
    EXPECT_EQ(names(duo), "Jugador 1|");
    EXPECT_EQ(disk.record().jugador2, "");
    duo.type("\r");
    EXPECT_EQ(disk.record(), Module1{});

    // The swap gives O the name "Jugador 1", which is the other side's default, so opening the
    // editor does not empty it.
    duo.click(at::nameX);
    duo.click(at::title);
    EXPECT_EQ(duo.text(at::title), "Jugador 1");
}

TEST_F(TwoPlayer, AnOpenEditorSettlesItsOwnNameBeforeTheTurnOrTheNamesChange)
{
    // In each case X's default is emptied when the editor opens and must be back before the click
    // takes effect. Otherwise the swap would hand O an empty name.
    const std::pair<tk::Point, const char*> cases[] = {
        {at::cell(5), "Jugador 1|Eva"}, {at::changeTurn, "Jugador 1|Eva"}, {at::nameO, "Eva|Jugador 1"}};
    for (const auto& [point, expected] : cases) {
        start({.jugador2 = "Eva"});
        play(duo);
        duo.click(at::title);
        duo.click(point);
        duo.type("z");
        EXPECT_FALSE(isEditing(duo));
        EXPECT_EQ(names(duo), expected);
        EXPECT_EQ(duo.text(at::title), "Eva");
        EXPECT_EQ(disk.record(), Module1{.jugador2 = "Eva"});
    }
}

TEST_F(TwoPlayer, AClickOnATakenCellClosesTheEditor)
{
    play(duo);
    mark(duo, "1");
    duo.click(at::title);
    mark(duo, "1");
    EXPECT_FALSE(isEditing(duo));
}

TEST_F(TwoPlayer, TheNamelessPlayerOpensAsJugador1WithoutASave)
{
    start({.jugador1 = "Jugador", .jugador2 = ""});
    open(duo);
    EXPECT_EQ(duo.text(at::welcomeNameX), "Jugador 1");
    EXPECT_EQ(duo.text(at::welcomeNameO), "");
    EXPECT_EQ(saves(), 0);
}

TEST_F(TwoPlayer, EveryOpeningStartsAfresh)
{
    play(duo);
    mark(duo, "14253");
    duo.close();
    play(duo);
    // X has the first move again, although O would have opened the next game after X's win.
    mark(duo, "3");
    EXPECT_EQ(marks(duo), "..X ... ...");
    EXPECT_EQ(scores(duo), "0-0");
}
