/*
 * Creates the chooser window on demand and destroys it on closing.
 */
#include "colours/colour_chooser.h"

#include <utility>

ColourChooser::ColourChooser(Settings& settings, FindTarget findTarget)
    : settings(settings)
    , findTarget(std::move(findTarget))
{
}

void ColourChooser::show()
{
    window().show();
}

void ColourChooser::iLoadColor()
{
    window().refresh();
}

void ColourChooser::close()
{
    window_.reset();
}

frmColores& ColourChooser::window()
{
    if (!window_) {
        // Both show and iLoadColor come through here, so either can be the first to create the
        // window after a close.
        window_ = std::make_unique<frmColores>(settings, findTarget, modoTexto);
        window_->onCloseRequest = [this] { close(); };
    }
    return *window_;
}
