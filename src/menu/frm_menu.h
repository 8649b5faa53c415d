#pragma once

#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/shell.h"
#include "toolkit/window.h"

#include <array>

/// The main menu: it leads to the two game windows, the About box and the help page, and closing it ends
/// the program.
class frmMenu final : public tk::Window {
public:
    /// What the menu asks of the rest of the program.
    struct Links {
        tk::Handler showOnePlayer;
        tk::Handler showTwoPlayer;
        tk::Handler endProgram;
    };

    frmMenu(Links links, tk::Shell& shell);

private:
    void onOptionMove(int index);
    void onOptionClick(int index);
    void showAbout();
    void showHelp();

    /// Takes the highlight off every option but `opcion`.
    void Fall();

    Links links;
    tk::Shell& shell;
    int opcion = 0; ///< the option that the pointer was over last, from 1; 0 for none yet

    tk::Label lblLeyend; ///< the legend
    std::array<tk::Label, 4> cmdOption;
    tk::Image picture;
};
