#pragma once

#include "board/game_window.h"

/// The window in which two people play each other.
class frmTTT final : public GameWindow {
public:
    frmTTT(Settings& settings, ChooserLinks chooser);

private:
    struct Player {
        std::string& name;
        tk::Label& label;
        std::string defaultName;
    };

    void onCellClick(Cell cell) override;
    void onTitleClick() override;
    void onRename(const std::string& name) override;
    std::string_view moverName() const override;
    void iOk() override;
    void NuevoJuego() override;

    Player mover() const;

    void onChangeTurnClick();
    void onNameClick();

    /// Swaps the two names. Marks and scores stay with their sides.
    void chgNames();
    void showNames();

    std::string& jugador1;
    std::string& jugador2;
    tk::Label& lblName1 = scorePanel.nameLabel(Mark::X);
    tk::Label& lblName2 = scorePanel.nameLabel(Mark::O);
};
