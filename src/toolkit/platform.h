#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// All that differs from one system, or one user, to the next.
namespace tk {

/// Where the user's settings file belongs.
std::filesystem::path settingsPath();

/// The user's decimal separator: ',' or '.'.
char decimalSeparator();

/// Bytes of the system's ANSI code page (Windows-1252 where it has none) as UTF-8.
std::string fromAnsi(std::string_view bytes);

/// UTF-8 as bytes of the ANSI code page, with "?" for each character that it lacks.
std::string toAnsi(std::string_view text);

} // namespace tk
