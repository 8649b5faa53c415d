/*
 * Creates the Qt widget behind a window, places it on the screen and takes it down again. Sizes
 * and places are those of the client area, and each passes through `place`, which fixes the size.
 * Focus and events are left to the surface, which the destructor silences before it hides it.
 */
#include "toolkit/window.h"

#include "toolkit/surface.h"
#include "toolkit/to_qt.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <algorithm>

namespace tk {
namespace {

constexpr Qt::WindowFlags framedFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags splashFlags =
    Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

/// A client area, moved no more than its screen needs to show the window whole.
QRect keptOnScreen(const QWidget& window, QRect area)
{
    // The top is lowered by 420 / 15 = 28 pixels to leave space for the title bar above the client
    // area.
    const QRect room = window.screen()->availableGeometry().adjusted(0, toQt(frameHeight), 0, 0);
    // The upper bound is applied first and the lower one last, so a window wider than the screen
    // keeps its left edge in view. `right()` is the last column inside, hence the + 1.
    area.moveLeft(std::max(room.left(), std::min(area.left(), room.right() + 1 - area.width())));
    area.moveTop(std::max(room.top(), std::min(area.top(), room.bottom() + 1 - area.height())));
    return area;
}

void place(QWidget& window, QRect area)
{
    // The size comes first, because the old fixed size would otherwise limit the new geometry.
    window.setFixedSize(area.size());
    if (window.geometry() != area)
        window.setGeometry(area);
}

} // namespace

Window::Window(const Design& design)
    : surface_(new Surface(*this, design.kind == Kind::framed ? framedFlags : splashFlags))
    , backColour_(design.backColour)
{
    surface_->setWindowTitle(toQt(design.caption));
    // All framed windows share one icon, and the splash does not wait for it to load.
    if (design.kind == Kind::framed && QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(QIcon(":/icon.ico"));

    const QRect screen = surface_->screen()->geometry();
    QRect area({}, toQt(design.clientSize));
    if (design.place)
        area.moveTo(screen.topLeft() + toQt(*design.place));
    else
        area.moveCenter(screen.center());
    place(*surface_, keptOnScreen(*surface_, area));
}

Window::~Window()
{
    // Must come before hiding, which sends events that could still reach a handler.
    surface_->detach();
    surface_->hide();
    // Qt may be in the middle of delivering the very event that closes the window.
    surface_->deleteLater();
}

void Window::show()
{
    // A window already on show, even minimised, keeps its focus where it was.
    if (!surface_->isVisible())
        setFocus();
    surface_->showNormal();
    if (surface_->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    surface_->raise();
    surface_->activateWindow();
}

void Window::setFocus()
{
    surface_->focusFirst();
}

void Window::setClientHeight(Twips height)
{
    QRect area = surface_->geometry();
    area.setHeight(toQt(height));
    // The smaller top wins, so the correction can raise the window but never lower it.
    area.moveTop(std::min(area.top(), keptOnScreen(*surface_, area).top()));
    place(*surface_, area);
}

void Window::setBackColour(Colour colour)
{
    if (std::exchange(backColour_, colour) != colour)
        surface_->update();
}

} // namespace tk
