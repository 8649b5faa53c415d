#include "vs_computer/frm_solo.h"

#include "vs_computer/opponent.h"

#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr std::string_view nombrePC = "PC"; // the computer's name

/// The computer replies ever faster: after 2 or 3 marks, 4 or 5, 6 or 7, and 8 or 9.
constexpr std::array pace{1200ms, 600ms, 300ms, 150ms};

} // namespace

frmSolo::frmSolo(Settings& settings, ChooserLinks chooser, tk::Clock& clock, tk::Draw draw)
    : GameWindow({.place = {5475, 2445},
                  .titleTop = 130,
                  .welcome = "¡BIENVENIDO!",
                  .xtraCaption = "Dificultad",
                  .ventanaColor = onePlayerWindow},
                 settings, std::move(chooser))
    , jugador1(settings.record.jugador1)
    , draw(std::move(draw))
    , txtBloq(*this, {.rect = {120, 960, 4335, 3615}, .visible = false})
    , levelMenu(*this, settings)
    , mnuConf(*this, "Config")
    , confGame(mnuConf, "Juego automático", [this] { onAutoPlayClick(); })
    , tmrComputer(clock, {2400ms}, [this] { onComputerTick(); })
    , tmrBloq(clock, {10ms}, [this] { onLockTick(); })
    , tmrAuto(clock, {.interval = 750ms, .enabled = false}, [this] { NuevoJuego(); })
{
    txtBloq.bringToFront();
    confGame.setChecked(autoJuego);
    cmdGame.onRightButtonDown = [this] { mnuConf.popUp(); };
    cmdXtra[0].onClick = [this] { levelMenu.popUp(); };

    if (jugador1.empty())
        jugador1 = namelessPlayer;
    lblPlayer.setCaption(jugador1);
    lblComputer.setCaption(nombrePC);
}

void frmSolo::onCellClick(Cell cell)
{
    // The cover comes only with the lock's next tick, and a quick second click can beat it.
    if (!computerToMove())
        iMove(cell);
}

void frmSolo::onTitleClick()
{
    if (!computerToMove())
        nameEditor.open(jugador1, namelessPlayer);
}

void frmSolo::onRename(const std::string& name)
{
    jugador1 = name;
    lblPlayer.setCaption(name);
    // An automatic new game can give the computer the turn while the editor is open.
    if (!computerToMove())
        showMover();
}

std::string_view frmSolo::moverName() const
{
    return computerToMove() ? nombrePC : jugador1;
}

void frmSolo::iOk()
{
    nameEditor.close();
    GameWindow::iOk();

    if (const int jugadas = game.board().jugadas(); jugadas > 1)
        tmrComputer.setInterval(pace[jugadas / 2 - 1]);
    if (game.finJuego()) {
        tmrComputer.setEnabled(false);
        tmrAuto.setEnabled(autoJuego);
    }
}

void frmSolo::NuevoJuego()
{
    // Whoever starts the game, a pending automatic start must not wipe it.
    tmrAuto.setEnabled(false);
    tmrComputer.setEnabled(true);
    tmrComputer.setInterval(600ms);
    GameWindow::NuevoJuego();
}

void frmSolo::onComputerTick()
{
    // A pick on a taken cell places nothing, and the next tick draws again.
    if (computerToMove())
        iMove(chooseCell(game.board(), settings.record.nivel, randomPick(draw())));
}

void frmSolo::onLockTick()
{
    txtBloq.setVisible(computerToMove());
    cmdXtra[0].setEnabled(!computerToMove());
}

void frmSolo::onAutoPlayClick()
{
    autoJuego = !autoJuego;
    confGame.setChecked(autoJuego);
}

void frmSolo::iMove(Cell cell)
{
    if (game.place(cell))
        iOk();
}
