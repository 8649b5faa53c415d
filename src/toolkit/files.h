#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tk {

/// The first bytes of a regular file, at most `limit` of them; nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit);

/// Replaces a file in one step, making its folder if need be: at every instant it is the old file or the new
/// one, whole. A failure is silent and leaves the old file. Only where the file is writable and its folder is
/// not, it is written in place.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace tk
