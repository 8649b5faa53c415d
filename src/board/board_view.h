#pragma once

#include "board/game.h"
#include "colours/colour_scheme.h"
#include "toolkit/label.h"
#include "toolkit/line.h"

#include <array>
#include <functional>

/// The board as the players see it: the cells, the grid and the winning lines.
class BoardView {
public:
    BoardView(tk::Window& window, const std::function<void(Cell)>& onCellClick);

    void setVisible(bool visible);
    void show(const Game& game);
    void listIn(ColouredControls& controls);

private:
    std::array<tk::Line, winLines.size()> lin; ///< the winning lines
    std::array<tk::Line, 4> Line;              ///< the grid
    std::array<tk::Label, cellCount> lbl;      ///< the cells
};
