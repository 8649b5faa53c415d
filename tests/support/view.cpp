/*
 * Plays the user at the real windows: it finds a window among Qt's top-level widgets, sends it
 * mouse and key events, and reads back texts, states and pixels. Points come in twips and are
 * converted by toQt. The window is looked up afresh for each call, since an action may close it,
 * and the actions let Qt settle before they return.
 */
#include "support/view.h"

#include "toolkit/label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <stdexcept>

using tk::toQt;

void settle()
{
    // Twice, since an event may leave another behind.
    for (int round = 0; round < 2; ++round) {
        QApplication::processEvents();
        // processEvents alone leaves deferred deletes waiting when no event loop runs, and closed
        // windows would still be found.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::string openMenu()
{
    QStringList captions;
    if (const QWidget* menu = QApplication::activePopupWidget()) {
        // Joins the items with "|", shows a separator as "-" and puts "✓" before a checked item.
        // Without an open menu the result is empty.
        for (const QAction* item : menu->actions())
            captions << (item->isSeparator() ? "-" : (item->isChecked() ? "✓" : "") + item->text());
    }
    return captions.join('|').toStdString();
}

void chooseFromMenu(std::string_view caption)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* item : menu ? menu->actions() : QList<QAction*>{}) {
        // Compares without the mnemonic mark and the shortcut: "&Copy\tCtrl+C" matches "Copy".
        if (item->text().remove('&').section('\t', 0, 0) == toQt(caption)) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
            return settle();
        }
    }
    throw std::runtime_error("No open menu has the item " + std::string(caption));
}

// Other top-level widgets, such as popup menus, fail the cast and are passed over. A hidden window
// is still found, so being found does not mean being shown.
tk::Surface* View::find() const
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* surface = dynamic_cast<tk::Surface*>(widget);
        if (surface && match(surface->owner()))
            return surface;
    }
    return nullptr;
}

// Throws when the window is gone, so a test stops with a message instead of using a null pointer.
tk::Surface& View::surface() const
{
    if (tk::Surface* found = find())
        return *found;
    throw std::runtime_error("The window is not open");
}

void View::activate()
{
    surface().activateWindow();
    settle();
}

void View::close()
{
    // Asks as the window system would, so the window may refuse.
    surface().windowHandle()->close();
    settle();
}

void View::press(tk::Point point, Qt::MouseButton button)
{
    activate();
    QTest::mousePress(surface().windowHandle(), button, {}, toQt(point));
    settle();
}

void View::release(tk::Point point, Qt::MouseButton button)
{
    QTest::mouseRelease(surface().windowHandle(), button, {}, toQt(point));
    settle();
}

// The release looks the window up again, so a press that closes the window makes this throw.
void View::click(tk::Point point, Qt::MouseButton button)
{
    press(point, button);
    release(point, button);
}

void View::doubleClick(tk::Point point)
{
    activate();
    QTest::mouseDClick(surface().windowHandle(), Qt::LeftButton, {}, toQt(point));
    settle();
}

void View::hover(tk::Point point)
{
    QTest::mouseMove(surface().windowHandle(), toQt(point));
    settle();
}

void View::wheelDown(tk::Point point)
{
    // One notch is 120 units, and the minus sign turns the wheel towards the user.
    QWheelEvent turn(toQt(point), surface().mapToGlobal(toQt(point)), {}, {0, -120}, {}, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface().windowHandle(), &turn);
    settle();
}

void View::type(std::string_view text)
{
    // Goes by whole code points, so that a character beyond 16 bits arrives as one key and not as
    // two halves.
    for (const char32_t code : toQt(text).toUcs4()) {
        const auto key = code < 128 ? QTest::asciiToKey(char(code)) : Qt::Key(QChar::toUpper(code));
        QTest::sendKeyEvent(QTest::Click, surface().windowHandle(), key, QString::fromUcs4(&code, 1), {});
        settle();
    }
}

void View::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(surface().windowHandle(), key, modifiers);
    settle();
}

void View::paste(std::string_view text)
{
    // Replaces what the clipboard held, and pastes into whatever has the focus.
    QApplication::clipboard()->setText(toQt(text));
    key(Qt::Key_V, Qt::ControlModifier);
}

// Widgets are asked first, as labels are drawn on the surface and are no widgets. "(background)"
// tells a point without a label from a label with an empty caption.
std::string View::text(tk::Point point) const
{
    if (const auto* box = widgetAt<QLineEdit>(point))
        return box->text().toStdString();
    if (const auto* button = widgetAt<QAbstractButton>(point))
        return button->text().toStdString();
    const tk::Label* label = surface().labelAt(toQt(point));
    return label ? label->caption() : "(background)";
}

// Bare background counts as not enabled.
bool View::isEnabled(tk::Point point) const
{
    if (const auto* widget = widgetAt<QWidget>(point))
        return widget->isEnabled();
    const tk::Label* label = surface().labelAt(toQt(point));
    return label && label->enabled();
}

QImage View::picture() const
{
    return surface().grab().toImage();
}

// Takes a new picture of the whole window on each call; the point must lie inside it.
tk::Colour View::colourAt(tk::Point point) const
{
    const QRgb rgb = picture().pixel(toQt(point));
    return {std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))};
}

QMessageBox* View::messageBox() const
{
    return surface().findChild<QMessageBox*>();
}

void View::answer(std::string_view caption)
{
    // Without a message box the list is empty, and the call ends in the throw below.
    for (QAbstractButton* button : messageBox() ? messageBox()->buttons() : QList<QAbstractButton*>{}) {
        if (button->text().remove('&') == toQt(caption)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return settle();
        }
    }
    throw std::runtime_error("No message box has the button " + std::string(caption));
}

// Used by GoogleTest in failures. The casts make it print numbers, such as 64-64-64, where the
// bytes would come out as characters.
void tk::PrintTo(Colour colour, std::ostream* out)
{
    *out << int(colour.red) << '-' << int(colour.green) << '-' << int(colour.blue);
}
