/*
 * Maps a window and a role to a text in the settings record, and carries colours from there to the
 * controls. colourText is the one place that knows which field belongs to which window; reading
 * defaults and applying stored colours both go through it.
 */
#include "colours/colour_scheme.h"

#include "colours/colour_text.h"

#include <array>

namespace {

struct StoredRole {
    std::string Module1::*onePlayer;
    std::string Module1::*twoPlayer;
};

/// In the order of `Role`.
constexpr std::array storedRoles{
    StoredRole{&Module1::fondoSolo, &Module1::fondoTTT},
    StoredRole{&Module1::juegoSolo, &Module1::juegoTTT},
    StoredRole{&Module1::lineaSolo, &Module1::lineaTTT},
};

} // namespace

std::string& colourText(Module1& record, bool ventanaColor, Role role)
{
    // The role's number is the index, so storedRoles must change together with Role.
    const StoredRole& stored = storedRoles[std::size_t(role)];
    return record.*(ventanaColor == twoPlayerWindow ? stored.twoPlayer : stored.onePlayer);
}

std::string defaultColourText(Role role)
{
    // A fresh record holds the defaults. Those of the one-player window serve both windows.
    Module1 defaults;
    return colourText(defaults, onePlayerWindow, role);
}

void iApplyColor(const ColouredControls& window, Role role, tk::Colour colour)
{
    if (role == Role::Fondo)
        return window.fondo.setBackColour(colour);
    for (tk::Graphic* control : role == Role::Juego ? window.juego : window.linea)
        control->setColour(colour);
}

void applyStoredColours(const ColouredControls& window, bool ventanaColor, Settings& settings)
{
    const auto read = [&](std::string_view text) { return displayColour(text, settings.decimalSeparator); };
    for (const Role role : {Role::Fondo, Role::Juego, Role::Linea}) {
        const auto stored = read(colourText(settings.record, ventanaColor, role));
        // The default is dereferenced unchecked, so each default text must be readable with the
        // current decimal separator.
        iApplyColor(window, role, stored ? *stored : *read(defaultColourText(role)));
    }
}
