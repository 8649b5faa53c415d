/*
 * Wraps a QMenu that is a child of the window's surface. Items add their actions to it, and a
 * chosen one runs its handler through the surface.
 */
#include "toolkit/popup_menu.h"

#include "toolkit/surface.h"
#include "toolkit/to_qt.h"
#include "toolkit/window.h"

#include <QMenu>

namespace tk {

PopupMenu::PopupMenu(Window& window, std::string_view caption)
    : surface(window.surface())
    , menu(std::make_unique<QMenu>(toQt(caption), &surface))
{
}

PopupMenu::~PopupMenu()
{
    // Taking an open menu away stirs the focus.
    surface.detach();
}

void PopupMenu::popUp()
{
    menu->popup(QCursor::pos());
}

MenuItem::MenuItem(PopupMenu& menu, std::string_view caption, Handler onClick)
    : action(caption == "-" ? menu.menu->addSeparator() : menu.menu->addAction(toQt(caption)))
{
    // The lambda captures no `this`, so a click does not depend on the MenuItem object.
    QObject::connect(action, &QAction::triggered,
                     [&surface = menu.surface, onClick = std::move(onClick)] { surface.run(onClick); });
}

void MenuItem::setChecked(bool checked)
{
    // Once checkable, an action also flips its own mark at each click, before the handler runs.
    action->setCheckable(true);
    action->setChecked(checked);
}

} // namespace tk
