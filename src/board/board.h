#pragma once

#include "toolkit/units.h"

#include <array>
#include <bitset>

/// 1 to 9, row by row from the top left.
using Cell = int;

inline constexpr int cellCount = 9;

/// Player 1 or the human plays X; player 2 or the computer plays O.
enum class Mark { none, X, O };

/// Three cells in a line, and the stroke that is drawn through them.
struct WinLine {
    std::array<Cell, 3> cells;
    tk::Point from, to;
};

inline constexpr std::array winLines{
    WinLine{{1, 2, 3}, {120, 1560}, {4440, 1560}}, // rows
    WinLine{{4, 5, 6}, {120, 2760}, {4440, 2760}}, //
    WinLine{{7, 8, 9}, {120, 3960}, {4440, 3960}}, //
    WinLine{{1, 4, 7}, {840, 960}, {840, 4560}},   // columns
    WinLine{{2, 5, 8}, {2280, 960}, {2280, 4560}}, //
    WinLine{{3, 6, 9}, {3720, 960}, {3720, 4560}}, //
    WinLine{{1, 5, 9}, {120, 960}, {4440, 4560}},  // diagonals
    WinLine{{3, 5, 7}, {4440, 960}, {120, 4560}},  //
};

/// A choice among `winLines`, by index.
using LineSet = std::bitset<winLines.size()>;

/// The nine cells and their marks.
class Board {
public:
    Mark at(Cell cell) const { return marks[cell - 1]; }
    void set(Cell cell, Mark mark) { marks[cell - 1] = mark; }

    /// Whether the cell is taken.
    bool ocupada(Cell cell) const { return at(cell) != Mark::none; }

    /// The number of marks placed.
    int jugadas() const;

    /// The lines that show a side's win: its first complete row or column, else its complete diagonals.
    LineSet winningLines(Mark side) const;

private:
    std::array<Mark, cellCount> marks{};
};
