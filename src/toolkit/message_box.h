#pragma once

#include "toolkit/handler.h"

#include <string_view>

// A message box carries the application's title, blocks its owner and no other window, takes the keys meant
// for its owner, and goes when its owner does. These calls return at once.
namespace tk {

class Window;

/// A notice with the information icon and "Aceptar".
void inform(Window& owner, std::string_view text);

/// A question with "Sí" and "No".
void confirm(Window& owner, std::string_view question, Handler onYes);

/// A box with the owner's icon, the application's name and a text about it.
void showAbout(Window& owner, std::string_view name, std::string_view text);

} // namespace tk
