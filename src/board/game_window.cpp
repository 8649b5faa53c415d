/*
 * Builds the controls of a game window and turns clicks and digit keys into calls on its Game. The
 * window starts in the welcome layout; the first press of cmdGame switches to the playing layout,
 * and later presses start new games. Cell clicks and number keys meet in the virtual onCellClick.
 * iOk and NuevoJuego end in showGame, which redraws board, scores, button and title from the game.
 */
#include "board/game_window.h"

#include "toolkit/application.h"
#include "toolkit/product.h"

#include <utility>

// The tops are positions inside the window, but outerHeight includes the window frame, which
// setLayout takes off.
struct GameWindow::Layout {
    tk::Twips outerHeight, buttonTop, scoresTop;
    bool boardVisible;

    static const Layout welcome, playing;
};

constexpr GameWindow::Layout GameWindow::Layout::welcome{3315, 960, 1560, false};
constexpr GameWindow::Layout GameWindow::Layout::playing{7275, 4680, 5520, true};

namespace {

constexpr tk::Rect titleFrame{120, 120, 4335, 735};
constexpr tk::Font titleFont{tk::Family::calibri, 27.75};
constexpr std::array<tk::Rect, 2> xtraRects{{{120, 5280, 2175, 255}, {2280, 5280, 2175, 255}}};
constexpr tk::Font xtraFont{tk::Family::calibri, 9.75};

/// A label in the desktop's button colours, which no colour role changes.
tk::Label opaqueLabel(tk::Window& window, tk::Rect rect, std::string_view caption, tk::Font font)
{
    return {window, {rect, caption, font, tk::buttonText(), tk::buttonFace()}};
}

} // namespace

// The window's height and the top of cmdGame come from the layout.
GameWindow::GameWindow(const Design& design, Settings& settings, ChooserLinks chooser)
    : Window({.caption = product::title, .place = design.place, .clientSize = {.width = 4575}})
    , settings(settings)
    , nameEditor(*this, titleFrame, titleFont,
                 [this](const std::string& name) {
                     onRename(name);
                     this->settings.iSaveConf();
                 })
    , cmdGame(*this, {{120, 0, 4335, 495}, "JUGAR", {tk::Family::calibri, 14.25}})
    , shpB2(*this, {xtraRects[1]})
    , shpB1(*this, {xtraRects[0]})
    , cmdXtra{opaqueLabel(*this, xtraRects[0], design.xtraCaption, xtraFont),
              opaqueLabel(*this, xtraRects[1], "Colores", xtraFont)}
    , scorePanel(*this, [this] { onClearClick(); })
    , shpTitle(*this, {titleFrame})
    , boardView(*this, [this](Cell cell) { onCellClick(cell); })
    , lblTurn(opaqueLabel(*this, {120, design.titleTop, 4335, 705}, design.welcome, titleFont))
    , coloured{*this, {&shpTitle, &shpB1, &shpB2}, {}}
{
    // These overlap, and an array or a panel cannot be made in the order in which they must lie.
    cmdXtra[1].bringToFront();
    // Each call puts its frame above all that was raised before, so the frames end up over
    // cmdXtra[1].
    for (tk::Shape* frame : {&shpB1, &shpB2, &scorePanel.frame()})
        frame->bringToFront();

    // A click or the focus makes this window the chooser's target. The record is set first, so
    // that iLoadColor finds the new target. Settings is held by reference and must outlive the
    // window.
    onClick = onGotFocus = [&settings, self = design.ventanaColor, iLoadColor = chooser.iLoadColor] {
        settings.record.ventanaColor = self;
        iLoadColor();
    };
    // Keys go to whichever control has the focus, so the window and the button share one handler.
    onKeyPress = cmdGame.onKeyPress = [this](char16_t key) { return onDigitKey(key); };
    cmdGame.onClick = [this] { onGameClick(); };
    cmdXtra[1].onClick = std::move(chooser.show);
    lblTurn.onClick = [this] {
        if (jugando)
            onTitleClick();
    };

    // showGame cannot be used here: it may call moverName, which is pure virtual and has no
    // override until the derived window is constructed. The title therefore starts with
    // design.welcome.
    setLayout(Layout::welcome);

    // Both lists must be filled before the stored colours are applied, or these controls would
    // miss them.
    scorePanel.listIn(coloured);
    boardView.listIn(coloured);
    applyStoredColours(coloured, design.ventanaColor, settings);
}

void GameWindow::iOk()
{
    showGame();
}

void GameWindow::NuevoJuego()
{
    game.NuevoJuego();
    showGame();
}

void GameWindow::showMover()
{
    lblTurn.setCaption(moverName());
}

void GameWindow::setLayout(const Layout& layout)
{
    cmdGame.setTop(layout.buttonTop);
    scorePanel.setTop(layout.scoresTop);
    boardView.setVisible(layout.boardVisible);
    setClientHeight(layout.outerHeight - tk::frameHeight);
}

void GameWindow::showGame()
{
    boardView.show(game);
    scorePanel.show(game.scores());
    // There is nothing to restart before the first mark.
    cmdGame.setEnabled(game.board().jugadas() > 0);
    lblTurn.setCaption(game.finJuego() ? game.resultado() : moverName());
}

void GameWindow::onGameClick()
{
    // The same button first opens the board and from then on restarts the game.
    if (jugando)
        return NuevoJuego();

    jugando = true;
    cmdGame.setCaption("NUEVA PARTIDA");
    showGame();
    setLayout(Layout::playing);
    // showGame disables cmdGame while the board is empty, so the window takes the focus to keep
    // the digit keys working.
    setFocus();
}

void GameWindow::onClearClick()
{
    game.clearScores();
    scorePanel.show(game.scores());
}

// On O's turn the key is passed on. On X's turn every key is swallowed, and 1 to 9 play a cell
// once the board is open: u'7' - u'0' gives cell 7.
tk::Key GameWindow::onDigitKey(char16_t key)
{
    if (game.turno())
        return tk::Key::passed;
    if (jugando && key >= u'1' && key <= u'9')
        onCellClick(key - u'0');
    return tk::Key::swallowed;
}
