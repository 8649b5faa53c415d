/*
 * Draws a Game with labels for the cells and lines for the grid and the wins. It keeps no game
 * state: clicks leave through the callback as cell numbers, and show copies the marks and winning
 * lines back into the controls. Cells count from 1, array indexes from 0.
 */
#include "board/board_view.h"

#include "toolkit/control_array.h"

namespace {

constexpr tk::Twips gridWidth = 2 * tk::pixel;
constexpr tk::Twips winLineWidth = 3 * tk::pixel;

constexpr std::array grid{
    tk::Line::Design{{1560, 960}, {1560, 4560}, gridWidth},
    tk::Line::Design{{3000, 960}, {3000, 4560}, gridWidth},
    tk::Line::Design{{120, 2160}, {4440, 2160}, gridWidth},
    tk::Line::Design{{120, 3360}, {4440, 3360}, gridWidth},
};

// An empty cell gives an empty text, which is how show wipes the old marks after a new game.
std::string_view caption(Mark mark)
{
    return mark == Mark::X ? "X" : mark == Mark::O ? "O" : "";
}

} // namespace

BoardView::BoardView(tk::Window& window, const std::function<void(Cell)>& onCellClick)
    : lin(tk::controlArray<winLines.size()>([&](int i) {
        return tk::Line(window, {winLines[i].from, winLines[i].to, winLineWidth});
    }))
    , Line(tk::controlArray<grid.size()>([&](int i) { return tk::Line(window, grid[i]); }))
    , lbl(tk::controlArray<cellCount>([&](int i) {
        // Cell 6 has i = 5: column 2 and row 1, so left 240 + 2880 = 3120 and top 1080 + 1200 =
        // 2280.
        return tk::Label(window, {.rect = {240 + 1440 * (i % 3), 1080 + 1200 * (i / 3), 1215, 975},
                                  .font = {tk::Family::centuryGothic, 36}});
    }))
{
    for (tk::Line& line : lin)
        line.setVisible(false);
    // Each handler holds its own copy of the cell number and of the callback.
    for (Cell cell = 1; cell <= cellCount; ++cell)
        lbl[cell - 1].onClick = [onCellClick, cell] { onCellClick(cell); };
}

// Leaves the winning lines alone, as their visibility depends on the game and is set by show.
void BoardView::setVisible(bool visible)
{
    for (tk::Line& line : Line)
        line.setVisible(visible);
    for (tk::Label& label : lbl)
        label.setVisible(visible);
}

void BoardView::show(const Game& game)
{
    for (Cell cell = 1; cell <= cellCount; ++cell)
        lbl[cell - 1].setCaption(caption(game.board().at(cell)));

    const LineSet won = game.winningLines();
    for (std::size_t i = 0; i < lin.size(); ++i)
        lin[i].setVisible(won[i]);
}

// Hands out pointers to its own members, so this object must stay in place for as long as the
// lists are used.
void BoardView::listIn(ColouredControls& controls)
{
    for (tk::Line& line : Line)
        controls.juego.push_back(&line);
    for (tk::Label& label : lbl)
        controls.juego.push_back(&label);
    for (tk::Line& line : lin)
        controls.linea.push_back(&line);
}
