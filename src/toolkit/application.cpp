/*
 * Sets up Qt for the process, runs its event loop and reads the desktop's button colours. The
 * Application object must exist before the other functions are used.
 */
#include "toolkit/application.h"

#include "toolkit/style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace tk {
namespace {

Colour systemColour(QPalette::ColorRole role)
{
    const QColor colour = QApplication::palette().color(role);
    return {std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())};
}

} // namespace

// QApplication keeps references to the argument count and array, so both are members declared
// before qt.
Application::Application(char* programName)
    : arguments{programName, nullptr}
    , qt(std::make_unique<QApplication>(argumentCount, arguments.data()))
{
    QApplication::setStyle(new Style);
    // Closing the last window must not end the loop, which is left to endProgram.
    QApplication::setQuitOnLastWindowClosed(false);

    auto* spanish = new QTranslator(qt.get());
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(spanish);
}

// Defined here because unique_ptr needs the complete QApplication to delete it.
Application::~Application() = default;

int Application::run()
{
    return qt->exec();
}

void endProgram()
{
    QApplication::exit(0);
}

Colour buttonFace()
{
    return systemColour(QPalette::Button);
}

Colour buttonText()
{
    return systemColour(QPalette::ButtonText);
}

} // namespace tk
