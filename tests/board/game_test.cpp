/*
 * Plays whole games from strings of cell digits, the sides taking turns, and checks what the game
 * then reports: winning lines, result, scores and the side to move. One helper places the marks,
 * and another turns the line flags into digits that a table can hold.
 */
#include "board/game.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The opener takes 1, 2, 3 in the first; the other side takes 4, 5, 6 in the second; the third
// fills all nine cells without a line.
constexpr std::string_view firstWins = "14253", secondWins = "142596", drawn = "123546879";

void play(Game& game, std::string_view cells)
{
    for (const char digit : cells)
        ASSERT_TRUE(game.place(digit - '0')) << cells << " at " << digit;
}

/// The numbers of the winning lines, such as "78".
std::string lines(const Game& game)
{
    std::string numbers;
    for (std::size_t i = 0; i < winLines.size(); ++i)
        numbers += game.winningLines()[i] ? std::to_string(i + 1) : "";
    return numbers;
}

} // namespace

TEST(Rules, EveryLineWinsForEitherSide)
{
    const std::pair<const char*, const char*> cases[] = {
        {"14253", "1"},     {"41526", "2"}, {"71829", "3"}, {"12437", "4"},      {"21538", "5"},
        {"31629", "6"},     {"12539", "7"}, {"31527", "8"}, {"123674985", "78"}, // both diagonals show
        {"253648791", "1"},                                                      // a row hides a column,
        {"243658971", "1"},                                                      // and a diagonal;
        {"425673981", "4"},                                                      // so does a column
    };
    for (const bool oOpens : {false, true}) {
        for (const auto& [moves, shown] : cases) {
            Game game;
            if (oOpens)
                game.changeTurn();
            play(game, moves);
            EXPECT_EQ(lines(game), shown) << moves;
            EXPECT_EQ(game.resultado(), "¡VICTORIA!") << moves;
            EXPECT_EQ(game.scores().x, !oOpens);
            EXPECT_EQ(game.scores().o, oOpens);
            EXPECT_EQ(game.turno(), !oOpens) << "the last mark passes the turn too";
        }
    }
}

TEST(Rules, ATakenCellAndAFinishedGameRefuseAMark)
{
    Game game;
    play(game, "1");
    EXPECT_FALSE(game.place(1));
    play(game, "4253");
    EXPECT_FALSE(game.place(6));
    EXPECT_EQ(game.board().jugadas(), 5);
}

TEST(Rules, TheOpenerAlternatesWithEveryFinishedGameWhoeverWins)
{
    Game game;
    std::string openers;
    // X wins the first two games, for O opens the second and loses it. The unfinished "12" does
    // not pass the opening on, so O opens the fifth as well and wins it.
    for (const std::string_view moves : {firstWins, secondWins, drawn, std::string_view("12"), firstWins}) {
        openers += game.turno() ? 'O' : 'X';
        play(game, moves);
        game.NuevoJuego();
    }
    EXPECT_EQ(openers, "XOXOO");
    EXPECT_EQ(game.scores().x, 2);
    EXPECT_EQ(game.scores().o, 1);
}

TEST(Rules, ChangingTheTurnAffectsTheCurrentGameOnly)
{
    // O opens here instead of X, and still opens the next game, just as it would have without the
    // change.
    Game game;
    game.changeTurn();
    play(game, drawn);
    EXPECT_EQ(game.resultado(), "EMPATE");
    game.NuevoJuego();
    EXPECT_TRUE(game.turno());
}
