#pragma once

#include "board/game_window.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"
#include "vs_computer/level_menu.h"

/// The window in which one person plays X against the computer's O.
class frmSolo final : public GameWindow {
public:
    frmSolo(Settings& settings, ChooserLinks chooser, tk::Clock& clock, tk::Draw draw);

private:
    void onCellClick(Cell cell) override;
    void onTitleClick() override;
    void onRename(const std::string& name) override;
    std::string_view moverName() const override;
    void iOk() override;
    void NuevoJuego() override;

    void onComputerTick();
    void onLockTick();
    void onAutoPlayClick();

    /// Plays a cell for the side to move.
    void iMove(Cell cell);

    bool computerToMove() const { return game.turno(); }

    std::string& jugador1;
    tk::Draw draw;
    bool autoJuego = false; ///< automatic play: a new game starts by itself after each end

    tk::Label& lblPlayer = scorePanel.nameLabel(Mark::X);
    tk::Label& lblComputer = scorePanel.nameLabel(Mark::O);
    tk::Label txtBloq; ///< covers the board on the computer's turn

    LevelMenu levelMenu;
    tk::PopupMenu mnuConf;
    tk::MenuItem confGame;

    tk::Timer tmrComputer; ///< the computer's move
    tk::Timer tmrBloq;     ///< the board lock
    tk::Timer tmrAuto;     ///< the automatic new game
};
