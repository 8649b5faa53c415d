#pragma once

#include "toolkit/platform.h"
#include "toolkit/random.h"
#include "toolkit/shell.h"
#include "toolkit/timer.h"

#include <filesystem>

namespace tk {

/// What the game takes from the machine that it runs on, and all that a test replaces.
struct Machine {
    Clock& clock;
    Shell& shell;
    Draw draw = drawFromClock;
    std::filesystem::path settingsPath = tk::settingsPath();
    char decimalSeparator = tk::decimalSeparator();
};

} // namespace tk
