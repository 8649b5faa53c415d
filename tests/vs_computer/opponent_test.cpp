#include "vs_computer/opponent.h"

#include "vs_computer/levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <valarray>

namespace {

/// A board from its nine marks, with "." for a free cell.
Board boardOf(std::string marks)
{
    std::erase(marks, ' ');
    Board board;
    for (Cell cell = 1; cell <= cellCount; ++cell)
        board.set(cell, marks[cell - 1] == 'X' ? Mark::X : marks[cell - 1] == 'O' ? Mark::O : Mark::none);
    return board;
}

/// The chances that the computer wins, draws and loses against a human who plays any free cell.
class OddsAtLevel {
public:
    using Odds = std::valarray<double>;

    explicit OddsAtLevel(int nivel)
        : nivel(nivel)
    {
    }

    Odds from(const std::string& marks, char mover)
    {
        const Board board = boardOf(marks);
        if (board.winningLines(Mark::O).any())
            return {1, 0, 0};
        if (board.winningLines(Mark::X).any())
            return {0, 0, 1};
        if (board.jugadas() == cellCount)
            return {0, 1, 0};
        if (known.contains(marks + mover))
            return known[marks + mover];

        Odds sum{0, 0, 0};
        for (Cell pick = 1; pick <= cellCount; ++pick) {
            const Cell cell = mover == 'O' ? chooseCell(board, nivel, pick) : pick;
            if (!board.ocupada(cell))
                sum += from(std::string(marks).replace(cell - 1, 1, 1, mover), mover == 'O' ? 'X' : 'O');
        }
        return known[marks + mover] = sum / sum.sum();
    }

private:
    int nivel;
    std::map<std::string, Odds> known;
};

} // namespace

TEST(Opponent, EachNinthOfTheDrawPicksItsOwnCell)
{
    for (Cell cell = 1; cell <= 8; ++cell)
        EXPECT_EQ(randomPick((cell + 0.5) / 9), cell);
    EXPECT_EQ(randomPick(0), 9);
    EXPECT_EQ(randomPick(std::nextafter(1.0, 0.0)), 8);
}

TEST(Opponent, HasTheExactOddsOfItsLevelAgainstARandomHuman)
{
    const struct {
        Nivel nivel;
        OddsAtLevel::Odds humanOpens, computerOpens;
    } cases[] = {
        {principiante, {0.288095, 0.126984, 0.584921}, {0.584921, 0.126984, 0.288095}},
        {facil, {0.521693, 0.083069, 0.395238}, {0.813580, 0.066138, 0.120282}},
        {intermedio, {0.703086, 0.237037, 0.059877}, {0.895547, 0.091358, 0.013095}},
        {dificil, {0.775970, 0.188360, 0.035670}, {0.895547, 0.091358, 0.013095}},
        {experto, {0.777381, 0.188360, 0.034259}, {0.912257, 0.080335, 0.007407}},
    };
    for (const auto& [nivel, humanOpens, computerOpens] : cases) {
        OddsAtLevel odds(nivel);
        EXPECT_LT(std::abs(odds.from(".........", 'X') - humanOpens).max(), 5e-7) << nivel;
        EXPECT_LT(std::abs(odds.from(".........", 'O') - computerOpens).max(), 5e-7) << nivel;
    }
}

TEST(Opponent, OfTwoOpenGapsPlaysTheLaterInItsOrder)
{
    // Two held cells, then the gap.
    const std::string order[] = {"123", "456", "789", "231", "564", "897", "147", "258",
                                 "369", "471", "582", "693", "591", "159", "573", "357",
                                 "132", "465", "798", "174", "285", "396", "195", "375"};

    // Every board with the marks of one side alone holds every possible set of open gaps.
    for (const Mark side : {Mark::O, Mark::X}) {
        for (unsigned held = 0; held < 512; ++held) {
            Board board;
            for (Cell cell = 1; cell <= cellCount; ++cell)
                board.set(cell, held >> (cell - 1) & 1 ? side : Mark::none);

            Cell expected = 1;
            for (const std::string& gap : order) {
                if (board.ocupada(gap[0] - '0') && board.ocupada(gap[1] - '0') &&
                    !board.ocupada(gap[2] - '0'))
                    expected = gap[2] - '0';
            }
            ASSERT_EQ(chooseCell(board, intermedio, 1), expected) << held;
        }
    }
}

TEST(Opponent, EachLevelAddsItsOwnStep)
{
    const struct {
        const char* marks;
        Cell pick;
        const char* byLevel; ///< the cell played, from Principiante to Experto
    } cases[] = {
        {"OO. XX. ..X", 7, "73333"}, // a win goes before a block
        {"O.O .X. ..O", 4, "46666"}, // the later of two wins
        {"XX. X.. ..O", 5, "55777"}, // the later of two blocks
        {"... ... X..", 2, "22255"}, // the centre against a corner
        {".X. ... ...", 2, "22222"}, // but the pick against an edge, even if taken
        {"X.. .O. ..X", 3, "33332"}, // an edge against opposite corners,
        {".OX ... X..", 9, "99554"}, // even in place of a block
        {"... ... ...", 2, "22223"}, // no opening on an edge
        {"... ... ...", 4, "44441"}, {"... ... ...", 6, "66669"}, {"... ... ...", 8, "88887"},
    };
    for (const auto& [marks, pick, byLevel] : cases) {
        for (std::size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(chooseCell(boardOf(marks), levels[i].nivel, pick), byLevel[i] - '0')
                << marks << ' ' << i;
        for (const int unknown : {-2, 5})
            EXPECT_EQ(chooseCell(boardOf(marks), unknown, pick), byLevel[2] - '0') << marks;
    }
}
