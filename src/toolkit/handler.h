#pragma once

#include <functional>

namespace tk {

/// What runs when an event happens. It may be empty.
using Handler = std::function<void()>;

/// What becomes of a key after its handler: a swallowed key does nothing further.
enum class Key { passed, swallowed };

/// Receives the character of a key, or 0 for a shortcut such as Ctrl+1. Keys without a character, such as
/// the arrows, do not reach it.
using KeyHandler = std::function<Key(char16_t)>;

} // namespace tk
