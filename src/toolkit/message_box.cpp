/*
 * Builds the toolkit's message boxes on QMessageBox. Each public function gets an unopened box
 * from makeBox(), adjusts it where needed and calls open(); an answer arrives later through the
 * `finished` signal. The boxes are children of the owner's surface, which therefore outlives them.
 */
#include "toolkit/message_box.h"

#include "toolkit/product.h"
#include "toolkit/surface.h"
#include "toolkit/to_qt.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

namespace tk {
namespace {

constexpr QSize aboutIconSize{64, 64};

QMessageBox& makeBox(Window& owner, QMessageBox::Icon icon, std::string_view text,
                     QMessageBox::StandardButtons buttons)
{
    // A box stays out of sight while its owner is minimised.
    if (owner.surface().isMinimized())
        owner.show();

    auto* box = new QMessageBox(icon, toQt(product::title), toQt(text), buttons, &owner.surface());
    box->setTextFormat(Qt::PlainText);
    // Frees the box once it is closed, so callers must not keep the reference after that.
    box->setAttribute(Qt::WA_DeleteOnClose);

    // A click activates even the blocked owner, and Qt would then drop every key.
    QObject::connect(qApp, &QApplication::focusWindowChanged, box, [box](const QWindow* active) {
        // The connection ends with the box, its context object, so `box` is still valid here.
        if (box->isVisible() && active == box->parentWidget()->windowHandle())
            box->activateWindow();
    });
    return *box;
}

} // namespace

void inform(Window& owner, std::string_view text)
{
    makeBox(owner, QMessageBox::Information, text, QMessageBox::Ok).open();
}

void confirm(Window& owner, std::string_view question, Handler onYes)
{
    QMessageBox& box = makeBox(owner, QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // The connection keeps the handler, since confirm() returns before the answer comes. An answer
    // other than Yes runs nothing.
    QObject::connect(&box, &QMessageBox::finished,
                     [&surface = owner.surface(), onYes = std::move(onYes)](int answer) {
                         if (answer == QMessageBox::Yes)
                             surface.run(onYes);
                     });
    box.open();
}

void showAbout(Window& owner, std::string_view name, std::string_view text)
{
    std::string lines = std::string(name).append("\n\n").append(text);
    // Windows line ends lose their carriage return: "a\r\nb" becomes "a\nb".
    std::erase(lines, '\r');
    QMessageBox& box = makeBox(owner, QMessageBox::NoIcon, lines, QMessageBox::Ok);
    box.setWindowTitle("Acerca de " + toQt(name));
    box.setIconPixmap(owner.surface().windowIcon().pixmap(aboutIconSize, owner.surface().devicePixelRatio()));
    box.open();
}

} // namespace tk
