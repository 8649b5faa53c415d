#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The values of `nivel`.
enum Nivel : std::int16_t { principiante = 1, facil = 2, intermedio = 3, dificil = 4, experto = 0 };

struct Level {
    Nivel nivel;
    std::string_view name;
};

/// From the easiest to the hardest.
inline constexpr std::array levels{
    Level{principiante, "Principiante"}, //
    Level{facil, "Fácil"},               //
    Level{intermedio, "Intermedio"},     //
    Level{dificil, "Difícil"},           //
    Level{experto, "Experto"},           //
};
