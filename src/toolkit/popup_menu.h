#pragma once

#include "toolkit/handler.h"

#include <memory>
#include <string_view>

class QAction;
class QMenu;

namespace tk {

class Surface;
class Window;

/// A menu that opens at the pointer. It holds its items in the order in which they were made, and lives as
/// long as its window.
class PopupMenu {
public:
    PopupMenu(Window& window, std::string_view caption);
    ~PopupMenu();

    /// Returns at once; the window's timers go on while the menu is open.
    void popUp();

private:
    friend class MenuItem;

    Surface& surface;
    std::unique_ptr<QMenu> menu;
};

/// An item of a pop-up menu. The caption "-" makes a separator.
class MenuItem {
public:
    MenuItem(PopupMenu& menu, std::string_view caption, Handler onClick = {});

    void setChecked(bool checked);

private:
    QAction* action;
};

} // namespace tk
