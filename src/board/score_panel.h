#pragma once

#include "board/game.h"
#include "colours/colour_scheme.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/shape.h"

/// The framed block with the two scores above the two names.
class ScorePanel {
public:
    ScorePanel(tk::Window& window, tk::Handler onClear);

    /// The label for the name of the side that plays `side`.
    tk::Label& nameLabel(Mark side) { return side == Mark::X ? nameX : nameO; }

    tk::Shape& frame() { return shpCuadro; }

    /// Moves all but `lblClear`, which is thus out of reach in the welcome layout.
    void setTop(tk::Twips top);

    void show(Scores scores);
    void listIn(ColouredControls& controls);

private:
    tk::Shape shpCuadro; ///< the frame
    tk::Line lnCuadro;   ///< between scores and names
    tk::Label lblClear;
    tk::Label nameO, nameX;
    tk::Label lblG; ///< the dash between the scores
    tk::Label lblO, lblX;
};
