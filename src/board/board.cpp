/*
 * Counts the placed marks and finds the lines to show for a win by testing each entry of winLines
 * against one side.
 */
#include "board/board.h"

#include <algorithm>

int Board::jugadas() const
{
    return cellCount - int(std::ranges::count(marks, Mark::none));
}

LineSet Board::winningLines(Mark side) const
{
    constexpr std::size_t firstDiagonal = 6;
    LineSet lines;
    for (std::size_t line = 0; line < winLines.size(); ++line) {
        lines[line] = std::ranges::all_of(winLines[line].cells, [&](Cell cell) { return at(cell) == side; });
        // Indexes 0 to 5 are rows and columns. The first complete one hides the rest, so a mark
        // that completes row 1 and a diagonal shows the row alone.
        if (lines[line] && line < firstDiagonal)
            break;
    }
    return lines;
}
