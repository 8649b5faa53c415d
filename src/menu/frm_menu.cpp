/*
 * Draws the menu as labels and ties their behaviour to one index, which selects the entry in
 * options, the label in cmdOption and the case in onOptionClick. Pointer movement changes the
 * legend, the highlight and the size of two options, and a click passes control to a link or to
 * the shell. The highlight is moved by recording the option in opcion, clearing the others with
 * Fall and then colouring the new one.
 */
#include "menu/frm_menu.h"

#include "toolkit/control_array.h"
#include "toolkit/message_box.h"
#include "toolkit/product.h"

#include <exception>
#include <string>
#include <utility>

namespace {

// These values index options and cmdOption, so the order must match the table below.
enum OptionIndex { onePlayer, twoPlayers, about, help };

struct Look {
    tk::Rect rect;
    double points;
};

struct Option {
    std::string_view caption, legend;
    Look look;
};

// Both sizes of About end at 1215 (360 + 855 and 480 + 735) and both sizes of Help start at 1320,
// so the gap between them stays the same whichever is large.
constexpr Look largeAbout{{4440, 360, 855, 855}, 38}, smallAbout{{4440, 480, 735, 735}, 30};
constexpr Look largeHelp{{4440, 1320, 855, 855}, 38}, smallHelp{{4440, 1320, 735, 735}, 30};

constexpr std::array options{
    Option{"1", "Juega Solo.", {{600, 360, 1815, 1815}, 72}},
    Option{"2", "Juega con un amigo.", {{2520, 360, 1815, 1815}, 72}},
    Option{"!", "Acerca del juego.", {largeAbout.rect, 38.25}},
    Option{"?", "Consultar Ayuda.", smallHelp},
};

constexpr tk::Colour highlight{64, 64, 64};

tk::Label whiteOnBlack(tk::Window& window, std::string_view caption, Look look)
{
    return {window, {look.rect, caption, {tk::Family::arialRounded, look.points}, tk::white, tk::black}};
}

void setLook(tk::Label& label, Look look)
{
    label.setRect(look.rect);
    label.setFontSize(look.points);
}

} // namespace

frmMenu::frmMenu(Links links, tk::Shell& shell)
    : Window({.caption = "Menú - " + std::string(product::title),
              .clientSize = {5880, 2985},
              .backColour = tk::black})
    , links(std::move(links))
    , shell(shell)
    , lblLeyend(whiteOnBlack(*this, "Juega con 1 amigo.", {{600, 2280, 4695, 375}, 14.25}))
    , cmdOption(tk::controlArray<options.size()>(
          [this](int i) { return whiteOnBlack(*this, options[i].caption, options[i].look); }))
    , picture(*this, {0, 0, 393 * tk::pixel, 200 * tk::pixel}, "menu")
{
    for (int i = 0; i < std::ssize(cmdOption); ++i) {
        // The index is captured by value because the loop variable is gone when the handler runs.
        cmdOption[i].onMouseMove = [this, i] { onOptionMove(i); };
        cmdOption[i].onClick = [this, i] { onOptionClick(i); };
    }
    // The option that was hovered last keeps its highlight and its size.
    onMouseMove = lblLeyend.onMouseMove = [this] { lblLeyend.setCaption("BIENVENIDO"); };
    onCloseRequest = [this] {
        // A plain links would name the constructor's parameter, which has been moved from, so the
        // member needs this.
        tk::confirm(*this, "¿Está seguro de cerrar el juego?", this->links.endProgram);
    };
}

void frmMenu::onOptionMove(int index)
{
    // About and Help change size as a pair, so at most one is large. Moving to a player option
    // leaves both as they are.
    if (index == about || index == help) {
        setLook(cmdOption[about], index == about ? largeAbout : smallAbout);
        setLook(cmdOption[help], index == help ? largeHelp : smallHelp);
    }
    lblLeyend.setCaption(options[index].legend);
    // Fall reads opcion, so it is set first. Index 2 gives opcion 3, and Fall then blackens labels
    // 0, 1 and 3.
    opcion = index + 1;
    Fall();
    cmdOption[index].setBackColour(highlight);
}

void frmMenu::onOptionClick(int index)
{
    try {
        switch (index) {
        case onePlayer:
            return links.showOnePlayer();
        case twoPlayers:
            return links.showTwoPlayer();
        case about:
            return showAbout();
        case help:
            return showHelp();
        }
    } catch (const std::exception&) {
        // An option that fails must not take the games in the other windows with it.
    }
}

void frmMenu::showAbout()
{
    const std::string text = "Brisvale's Redivava\r\n" + std::string(product::title) + ": Versión " +
                             std::to_string(product::majorVersion) + '.' +
                             std::to_string(product::minorVersion);
    shell.ShellAboutA(*this, product::title, text);
}

void frmMenu::showHelp()
{
    if (shell.IsNetworkAlive())
        shell.ShellExecuteA(std::string(product::helpHost) + "/tic-tac-toe-help.html");
    else
        tk::inform(*this, "Se requiere una conexión a Internet, intente más tarde.");
}

void frmMenu::Fall()
{
    for (int i = 0; i < std::ssize(cmdOption); ++i) {
        if (i + 1 != opcion)
            cmdOption[i].setBackColour(tk::black);
    }
}
