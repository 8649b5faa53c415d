/*
 * Gives each test its own settings file, with raw bytes to write and read, or the parsed record.
 */
#pragma once

#include "settings/file_format.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

/// A temporary folder with a place for a settings file.
class SettingsFolder {
    // Must stay the first member: folder and file are built from its path, in order of
    // declaration.
    QTemporaryDir temporary;

public:
    const std::filesystem::path folder = temporary.path().toStdString();
    const std::filesystem::path file = folder / "TicTacToe.txt";

    void write(std::string_view bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

    std::string bytes() const
    {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    Module1 record() const { return parseSettings(bytes(), '.'); }
};

// GoogleTest calls this to show a record in a failure; the cut keeps huge names out of the log.
inline void PrintTo(const Module1& record, std::ostream* out)
{
    *out << formatSettings(record).substr(0, 300);
}
