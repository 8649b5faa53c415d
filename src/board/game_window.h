#pragma once

#include "board/board_view.h"
#include "board/game.h"
#include "board/name_editor.h"
#include "board/score_panel.h"
#include "colours/colour_scheme.h"
#include "settings/settings.h"
#include "toolkit/button.h"
#include "toolkit/window.h"

#include <array>
#include <string_view>

/// What the one-player window calls a player without a name.
inline constexpr std::string_view namelessPlayer = "Jugador";

/// What a game window asks of the colour chooser.
struct ChooserLinks {
    tk::Handler show;
    tk::Handler iLoadColor;
};

/// All that the two game windows share: the controls, the welcome and game layouts, the digit keys and the
/// way a `Game` is shown.
class GameWindow : public tk::Window {
public:
    const ColouredControls& colouredControls() const { return coloured; }

protected:
    /// Where the two windows look different.
    struct Design {
        tk::Point place;
        tk::Twips titleTop;
        std::string_view welcome;
        std::string_view xtraCaption; ///< of `cmdXtra[0]`
        bool ventanaColor;            ///< the value that makes this window the chooser's target
    };

    GameWindow(const Design& design, Settings& settings, ChooserLinks chooser);

    /// A cell was clicked, or its digit key pressed.
    virtual void onCellClick(Cell cell) = 0;

    /// The title was clicked after "JUGAR".
    virtual void onTitleClick() = 0;

    /// The editor's text changed. The settings are saved afterwards.
    virtual void onRename(const std::string& name) = 0;

    /// The name of the side to move.
    virtual std::string_view moverName() const = 0;

    /// Follows every placed mark.
    virtual void iOk();

    /// Starts a new game.
    virtual void NuevoJuego();

    /// Puts the name of the side to move in the title, also in place of a result.
    void showMover();

    Settings& settings;
    Game game;

    // The controls, front to back, but for those that the constructor brings to the front.
    NameEditor nameEditor;
    tk::Button cmdGame;
    tk::Shape shpB2, shpB1;           ///< the frames of `cmdXtra`
    std::array<tk::Label, 2> cmdXtra; ///< the window's own button, and "Colores"
    ScorePanel scorePanel;
    tk::Shape shpTitle;
    BoardView boardView;
    tk::Label lblTurn; ///< the title

private:
    struct Layout;

    void setLayout(const Layout& layout);
    void showGame();
    void onGameClick();
    void onClearClick();
    tk::Key onDigitKey(char16_t key);

    ColouredControls coloured;
    bool jugando = false; ///< "JUGAR" has been pressed
};
