#pragma once

#include "settings/settings.h"
#include "toolkit/graphic.h"
#include "toolkit/window.h"

#include <string>
#include <vector>

/// What a colour is for in a game window: its background, its game elements or its winning lines.
enum class Role { Fondo, Juego, Linea };

/// The controls of a game window that take each role's colour.
struct ColouredControls {
    tk::Window& fondo;
    std::vector<tk::Graphic*> juego;
    std::vector<tk::Graphic*> linea;
};

/// The record's colour text for a role of the game window that `ventanaColor` names.
std::string& colourText(Module1& record, bool ventanaColor, Role role);

std::string defaultColourText(Role role);

/// Gives one role of a game window a colour.
void iApplyColor(const ColouredControls& window, Role role, tk::Colour colour);

/// Gives every role its stored colour, or its default if the stored text cannot be read.
void applyStoredColours(const ColouredControls& window, bool ventanaColor, Settings& settings);
