#pragma once

#include "settings/module1.h"

#include <filesystem>

/// The settings record together with the file that keeps it from one run to the next.
class Settings {
public:
    Settings(std::filesystem::path path, char decimalSeparator);

    /// Fills the record from the file, or silently with the defaults.
    void load();

    /// Saves: replaces the whole file. A failure is silent and leaves the old file.
    void iSaveConf() const;

    Module1 record;
    const char decimalSeparator; ///< of the fractions in the record's texts

private:
    std::filesystem::path path;
};
