#pragma once

#include "settings/settings.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

/// The splash: it reads the settings, fades the title in while two bars grow, and then hands over.
class frmInicio final : public tk::Window {
public:
    /// `handOver` is to show the menu and close the splash.
    frmInicio(Settings& settings, tk::Clock& clock, tk::Handler handOver);

private:
    void fadeTitle();
    void growBars();

    std::uint8_t tono = 250; ///< the title's grey level

    tk::Image Image1;  ///< the logo
    tk::Shape Shape3;  ///< the square where the bars cross
    tk::Shape Shape4;  ///< the frame
    tk::Label lblWord; ///< the title
    tk::Shape Shape2;  ///< the bar that grows downwards
    tk::Shape Shape1;  ///< the bar that grows leftwards

    tk::Timer Timer1; ///< the fade
    tk::Timer Timer2; ///< the bars
    tk::Timer Timer3; ///< the pause before the hand-over
};
