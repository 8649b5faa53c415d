#pragma once

#include "settings/module1.h"

#include <cstddef>
#include <string>
#include <string_view>

/// Nine lines that take up this many bytes are damage, not settings. It bounds what a start has to read.
inline constexpr std::size_t settingsSizeLimit = 1 << 20;

/// The record that the bytes of a settings file stand for: all nine values from the file, or all defaults.
Module1 parseSettings(std::string_view bytes, char decimalSeparator);

/// The bytes of the settings file for a record: nine lines in the ANSI code page, each ended by CR LF.
std::string formatSettings(const Module1& record);
