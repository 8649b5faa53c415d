#pragma once

#include "toolkit/text_box.h"

#include <functional>
#include <string>
#include <string_view>

/// The text box that lies over a game window's title while a player's name is edited.
class NameEditor {
public:
    /// Receives the name after every change.
    using OnRename = std::function<void(const std::string&)>;

    NameEditor(tk::Window& window, tk::Rect rect, tk::Font font, OnRename onRename);

    /// Opens on a name. The default name opens as an empty box, and a box left empty gives the default name.
    void open(std::string_view name, std::string_view defaultName);

    /// Settles the name and hides the box, if it is open.
    void close();

private:
    void onGotFocus();
    void onLostFocus();
    tk::Key onKeyPress(char16_t key);

    tk::TextBox txtEdit;
    std::string defaultName;
};
