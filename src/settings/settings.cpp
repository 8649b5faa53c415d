/*
 * Moves the settings between memory and disk as a whole: load replaces the entire record, and
 * iSaveConf writes all of it.
 */
#include "settings/settings.h"

#include "settings/file_format.h"
#include "toolkit/files.h"

#include <utility>

Settings::Settings(std::filesystem::path path, char decimalSeparator)
    : decimalSeparator(decimalSeparator)
    , path(std::move(path))
{
}

void Settings::load()
{
    record = parseSettings(tk::readFile(path, settingsSizeLimit).value_or(""), decimalSeparator);
}

void Settings::iSaveConf() const
{
    tk::replaceFile(path, formatSettings(record));
}
