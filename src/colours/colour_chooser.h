#pragma once

#include "colours/frm_colores.h"

#include <memory>

/// The one colour chooser of a run: it makes its window when that is needed, and keeps what outlives it.
class ColourChooser {
public:
    ColourChooser(Settings& settings, FindTarget findTarget);

    /// Shows the window or brings it to the front. The target stays as it is.
    void show();

    /// Loads the target's stored colour into the window, which is made hidden if there is none.
    void iLoadColor();

    void close();

private:
    frmColores& window();

    Settings& settings;
    FindTarget findTarget;
    bool modoTexto = false; ///< text mode
    std::unique_ptr<frmColores> window_;
};
