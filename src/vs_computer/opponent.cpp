#include "vs_computer/opponent.h"

#include "vs_computer/levels.h"

#include <optional>

namespace {

/// Two cells of a line, and the cell that completes it.
struct Gap {
    Cell a, b, c;
};

/// Where several gaps are open, the last one here is played.
constexpr std::array<Gap, 24> gaps{{
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {2, 3, 1}, {5, 6, 4}, {8, 9, 7}, // the ends of the rows
    {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {4, 7, 1}, {5, 8, 2}, {6, 9, 3}, // of the columns
    {5, 9, 1}, {1, 5, 9}, {5, 7, 3}, {3, 5, 7},                       // of the diagonals
    {1, 3, 2}, {4, 6, 5}, {7, 9, 8}, {1, 7, 4}, {2, 8, 5}, {3, 9, 6}, // the middles of rows and columns
    {1, 9, 5}, {3, 7, 5},                                             // of the diagonals
}};

constexpr Cell centre = 5;

/// An edge cell, and the corner that Experto opens on instead.
struct Edge {
    Cell cell, corner;
};

constexpr std::array<Edge, 4> edges{{{2, 3}, {4, 1}, {6, 9}, {8, 7}}};

std::optional<Cell> lastGap(const Board& board, Mark side)
{
    std::optional<Cell> found;
    for (const auto [a, b, c] : gaps) {
        if (board.at(a) == side && board.at(b) == side && !board.ocupada(c))
            found = c;
    }
    return found;
}

/// The cell that wins the game, if any.
std::optional<Cell> iAttack(const Board& board)
{
    return lastGap(board, Mark::O);
}

// Each of the next three steps gives a better cell, or the one chosen so far.

/// Blocks a line of the human.
Cell iDefense(const Board& board, Cell jugadaPC)
{
    return lastGap(board, Mark::X).value_or(jugadaPC);
}

/// Answers an opening in a corner with the centre.
Cell iEscape(const Board& board, Cell jugadaPC)
{
    for (const Cell corner : {1, 3, 7, 9}) {
        if (board.jugadas() == 1 && board.at(corner) == Mark::X)
            return centre;
    }
    return jugadaPC;
}

/// Never opens on an edge, and answers two opposite corners with one.
Cell iTactica(const Board& board, Cell jugadaPC)
{
    const auto humanHolds = [&](Cell a, Cell b) { return board.at(a) == Mark::X && board.at(b) == Mark::X; };
    const bool oppositeCorners = board.jugadas() == 3 && (humanHolds(3, 7) || humanHolds(1, 9));

    for (const Edge edge : edges) {
        if (board.jugadas() == 0 && jugadaPC == edge.cell)
            return edge.corner;
        if (oppositeCorners && !board.ocupada(edge.cell))
            return edge.cell;
    }
    return jugadaPC;
}

} // namespace

Cell randomPick(double draw)
{
    constexpr int rangoAzar = 18; // the random range: twice the number of cells
    const int pick = int(draw * rangoAzar / 2);
    return pick == 0 ? 9 : pick;
}

Cell chooseCell(const Board& board, int nivel, Cell pick)
{
    if (nivel == principiante)
        return pick;
    if (const auto jugadaGanadora = iAttack(board)) // the winning move
        return *jugadaGanadora;

    Cell jugadaPC = pick; // the computer's move
    if (nivel != facil)
        jugadaPC = iDefense(board, jugadaPC);
    if (nivel == dificil || nivel == experto)
        jugadaPC = iEscape(board, jugadaPC);
    if (nivel == experto)
        jugadaPC = iTactica(board, jugadaPC);
    return jugadaPC;
}
