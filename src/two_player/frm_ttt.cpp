/*
 * Runs a game between two people on top of the shared game window: clicks on cells place marks,
 * and the extra button passes the turn. The names are references into the settings' record, so
 * renaming or swapping players changes the record directly.
 */
#include "two_player/frm_ttt.h"

#include <utility>

namespace {

constexpr std::string_view welcome = "¡BIENVENIDOS!";

} // namespace

frmTTT::frmTTT(Settings& settings, ChooserLinks chooser)
    : GameWindow({.place = {10560, 2445},
                  .titleTop = 135,
                  .welcome = welcome,
                  .xtraCaption = "Cambiar turno",
                  .ventanaColor = twoPlayerWindow},
                 settings, std::move(chooser))
    , jugador1(settings.record.jugador1)
    , jugador2(settings.record.jugador2)
{
    cmdXtra[0].onClick = [this] { onChangeTurnClick(); };
    lblName1.onClick = lblName2.onClick = [this] { onNameClick(); };

    // A nameless first player gets this window's default name, which is written into the record as
    // well.
    if (jugador1 == namelessPlayer)
        jugador1 = Module1{}.jugador1;
    showNames();
}

// The editor renames whoever is to move, so it must finish before the turn or the names change.

void frmTTT::onCellClick(Cell cell)
{
    nameEditor.close();
    if (game.place(cell))
        iOk();
}

void frmTTT::onChangeTurnClick()
{
    nameEditor.close();
    game.changeTurn();
    showMover();
}

void frmTTT::onNameClick()
{
    nameEditor.close();
    // The turn label's caption serves as the state here: while it still greets the players, a
    // click on a name does nothing.
    if (lblTurn.caption() != welcome)
        chgNames();
}

void frmTTT::onTitleClick()
{
    nameEditor.open(mover().name, mover().defaultName);
}

void frmTTT::onRename(const std::string& name)
{
    // `mover` returns a temporary, but its `name` and `label` are references, so the assignment
    // reaches the stored name.
    mover().name = name;
    mover().label.setCaption(name);
    showMover();
}

std::string_view frmTTT::moverName() const
{
    return mover().name;
}

frmTTT::Player frmTTT::mover() const
{
    if (game.turno())
        return {jugador2, lblName2, Module1{}.jugador2};
    return {jugador1, lblName1, Module1{}.jugador1};
}

void frmTTT::iOk()
{
    GameWindow::iOk();
    // Once a mark is placed the turn can no longer be passed by hand, until `NuevoJuego` enables
    // the button again.
    cmdXtra[0].setEnabled(false);
}

void frmTTT::NuevoJuego()
{
    GameWindow::NuevoJuego();
    cmdXtra[0].setEnabled(true);
}

void frmTTT::chgNames()
{
    // The side to move stays the same, so the turn display must be refreshed to show the name that
    // side now bears.
    std::swap(jugador1, jugador2);
    showMover();
    showNames();
}

void frmTTT::showNames()
{
    lblName1.setCaption(jugador1);
    lblName2.setCaption(jugador2);
}
