/*
 * Opens and closes windows by filling and resetting the pointers that own them, and connects them
 * through closures. The splash leads to the menu, and the menu to the games and the end. Both
 * games share one chooser, which asks for its target through chooserTarget.
 */
#include "startup/program.h"

#include "toolkit/application.h"

#include <utility>

Program::Program(tk::Machine given)
    : machine(std::move(given))
    , settings(machine.settingsPath, machine.decimalSeparator)
    , chooser(settings, [this] { return chooserTarget(); })
{
    splash = std::make_unique<frmInicio>(settings, machine.clock, [this] {
        showMenu();
        // The reset stays last, since it destroys the splash that was given this closure.
        splash.reset();
    });
    splash->show();
}

void Program::showMenu()
{
    const frmMenu::Links links{
        .showOnePlayer = [this] { showGame(onePlayer, machine.clock, machine.draw); },
        .showTwoPlayer = [this] { showGame(twoPlayer); },
        .endProgram = [this] { end(); },
    };
    menu = std::make_unique<frmMenu>(links, machine.shell);
    menu->show();
}

void Program::end()
{
    // At once: a window that lingered could still be activated, and save.
    chooser.close();
    twoPlayer.reset();
    onePlayer.reset();
    menu.reset();
    tk::endProgram();
}

template <class GameForm, class... Extras>
void Program::showGame(std::unique_ptr<GameForm>& window, Extras&... extras)
{
    if (!window) {
        const ChooserLinks links{
            .show = [this] { chooser.show(); },
            .iLoadColor = [this] { chooser.iLoadColor(); },
        };
        window = std::make_unique<GameForm>(settings, links, extras...);
        // The captured reference is to the member onePlayer or twoPlayer, so it stays valid after
        // this call returns.
        window->onCloseRequest = [&window] { window.reset(); };
    }
    window->show();
}

const ColouredControls* Program::chooserTarget() const
{
    // The result points into an open window and must not be kept beyond its closing.
    const GameWindow* target = onePlayer.get();
    if (settings.record.ventanaColor == twoPlayerWindow)
        target = twoPlayer.get();
    return target ? &target->colouredControls() : nullptr;
}
