#pragma once

#include "settings/settings.h"
#include "toolkit/popup_menu.h"
#include "vs_computer/levels.h"

#include <array>

/// The pop-up menu that tells the computer's level, and sets and saves it.
class LevelMenu {
public:
    LevelMenu(tk::Window& window, Settings& settings);

    void popUp() { mnuN.popUp(); }

private:
    tk::PopupMenu mnuN;
    tk::MenuItem n0;                           ///< tells the level
    tk::MenuItem Linea0;                       ///< the separator
    std::array<tk::MenuItem, levels.size()> n; ///< set it
};
