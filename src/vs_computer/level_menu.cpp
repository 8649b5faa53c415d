/*
 * Builds the pop-up from the table of levels: the first entry looks up the current level when it
 * is clicked, and a choice is stored and saved at once.
 */
#include "vs_computer/level_menu.h"

#include "toolkit/control_array.h"
#include "toolkit/message_box.h"

#include <algorithm>
#include <string>

namespace {

std::string describe(int nivel)
{
    const auto level = std::ranges::find(levels, nivel, &Level::nivel);
    // A number that is not in the table leaves only the prefix.
    return "Nivel de dificultad: " + (level == levels.end() ? "" : std::string(level->name) + '.');
}

} // namespace

LevelMenu::LevelMenu(tk::Window& window, Settings& settings)
    : mnuN(window, "Nivel")
    , n0(mnuN, "Dificultad actual", [&] { tk::inform(window, describe(settings.record.nivel)); })
    , Linea0(mnuN, "-")
    , n(tk::controlArray<levels.size()>([&](int i) {
        // The caption counts positions, not levels: "5. Experto" stores 0.
        return tk::MenuItem(mnuN, std::to_string(i + 1) + ". " + std::string(levels[i].name), [&settings, i] {
            settings.record.nivel = levels[i].nivel;
            settings.iSaveConf();
        });
    }))
{
}
