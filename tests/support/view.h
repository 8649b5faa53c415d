#pragma once

#include "toolkit/surface.h"
#include "toolkit/to_qt.h"
#include "toolkit/window.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <string>
#include <string_view>

/// Delivers the events that wait, repaints and deletions included.
void settle();

/// The captions of the open pop-up menu, joined by "|": a separator is "-" and a check mark "✓".
std::string openMenu();
void chooseFromMenu(std::string_view caption);

/// One of the program's windows, as a player sees and handles it. It follows the window through closings
/// and openings.
class View {
public:
    template <class Form>
    static View of()
    {
        return View([](const tk::Window* window) { return dynamic_cast<const Form*>(window) != nullptr; });
    }

    bool exists() const { return find(); }
    bool isShown() const { return exists() && surface().isVisible(); }
    tk::Surface& surface() const;

    void activate();

    /// Asks the window to close, even past a message box, as a real desktop would not.
    void close();

    // A press activates the window first, as it does on a desktop.
    void press(tk::Point point, Qt::MouseButton button = Qt::LeftButton);
    void release(tk::Point point, Qt::MouseButton button = Qt::LeftButton);
    void click(tk::Point point, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(tk::Point point);
    void hover(tk::Point point);
    void wheelDown(tk::Point point);

    void type(std::string_view text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void paste(std::string_view text);

    /// The text of the control or label at a point.
    std::string text(tk::Point point) const;
    bool isEnabled(tk::Point point) const;
    QImage picture() const;
    tk::Colour colourAt(tk::Point point) const;

    /// The shown widget at a point, if it is of this kind.
    template <class Widget>
    Widget* widgetAt(tk::Point point) const
    {
        return qobject_cast<Widget*>(surface().childAt(tk::toQt(point)));
    }

    /// The message box that is open on this window, if any.
    QMessageBox* messageBox() const;
    void answer(std::string_view caption);

private:
    using Match = bool (*)(const tk::Window*);

    explicit View(Match match)
        : match(match)
    {
    }

    tk::Surface* find() const;

    Match match;
};

namespace tk {
void PrintTo(Colour colour, std::ostream* out);
}
