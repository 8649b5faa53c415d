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
    if (lblTurn.caption() != welcome)
        chgNames();
}

void frmTTT::onTitleClick()
{
    const Module1 defaults;
    nameEditor.open(moverName(), game.turno() ? defaults.jugador2 : defaults.jugador1);
}

void frmTTT::onRename(const std::string& name)
{
    (game.turno() ? jugador2 : jugador1) = name;
    (game.turno() ? lblName2 : lblName1).setCaption(name);
    showMover();
}

std::string_view frmTTT::moverName() const
{
    return game.turno() ? jugador2 : jugador1;
}

void frmTTT::iOk()
{
    GameWindow::iOk();
    cmdXtra[0].setEnabled(false);
}

void frmTTT::NuevoJuego()
{
    GameWindow::NuevoJuego();
    cmdXtra[0].setEnabled(true);
}

void frmTTT::chgNames()
{
    std::swap(jugador1, jugador2);
    showMover();
    showNames();
}

void frmTTT::showNames()
{
    lblName1.setCaption(jugador1);
    lblName2.setCaption(jugador2);
}
