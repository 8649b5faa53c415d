#pragma once

#include "colours/colour_chooser.h"
#include "menu/frm_menu.h"
#include "settings/settings.h"
#include "startup/frm_inicio.h"
#include "toolkit/machine.h"
#include "two_player/frm_ttt.h"
#include "vs_computer/frm_solo.h"

#include <memory>

/// Owns the settings and the windows, and wires them together. It starts by showing the splash.
class Program {
public:
    explicit Program(tk::Machine machine);

private:
    void showMenu();
    void end();

    /// Opens a game window, or brings it to the front if it is open.
    template <class GameForm, class... Extras>
    void showGame(std::unique_ptr<GameForm>& window, Extras&... extras);

    const ColouredControls* chooserTarget() const;

    tk::Machine machine;
    Settings settings;

    // An open window is an object; a closed one is none.
    std::unique_ptr<frmInicio> splash;
    std::unique_ptr<frmMenu> menu;
    std::unique_ptr<frmSolo> onePlayer;
    std::unique_ptr<frmTTT> twoPlayer;
    ColourChooser chooser;
};
