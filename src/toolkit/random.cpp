#include "toolkit/random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace tk {

double firstDraw(std::uint64_t seed)
{
    // No more bits than a double holds, so that rounding can never give 1.
    constexpr int bits = 53;
    std::mt19937_64 generator(seed);
    return std::ldexp(double(generator() >> (64 - bits)), -bits);
}

double drawFromClock()
{
    return firstDraw(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

} // namespace tk
