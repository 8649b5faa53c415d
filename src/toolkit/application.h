#pragma once

#include "toolkit/units.h"

#include <array>
#include <memory>

class QApplication;

namespace tk {

/// The connection to the desktop. It comes before the first window and outlives the last.
class Application {
public:
    explicit Application(char* programName);
    ~Application();

    /// Delivers events until `endProgram`, and gives the exit status.
    int run();

private:
    int argumentCount = 1;
    std::array<char*, 2> arguments;
    std::unique_ptr<QApplication> qt;
};

/// Makes `Application::run` return with success.
void endProgram();

/// The desktop's colours for buttons.
Colour buttonFace();
Colour buttonText();

} // namespace tk
