#pragma once

#include <cstdint>
#include <string>

/// The two values of `ventanaColor`.
inline constexpr bool onePlayerWindow = false;
inline constexpr bool twoPlayerWindow = true;

/// The settings record: all that the windows share. As constructed, it holds the defaults.
struct Module1 {
    bool ventanaColor = onePlayerWindow; ///< the colour chooser's target; never stored
    std::int16_t nivel = 3;              ///< the computer's level

    std::string jugador1 = "Jugador 1"; ///< player 1, who is also the human against the computer
    std::string jugador2 = "Jugador 2"; ///< player 2

    // The colour texts of each game window: its background, its game elements and its winning lines.
    std::string fondoSolo = "250-250-250", fondoTTT = fondoSolo;
    std::string juegoSolo = "10-10-10", juegoTTT = juegoSolo;
    std::string lineaSolo = "237-28-36", lineaTTT = lineaSolo;

    bool operator==(const Module1&) const = default;
};
