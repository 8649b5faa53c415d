#pragma once

#include <cstdint>
#include <functional>

namespace tk {

/// Gives a number in [0, 1).
using Draw = std::function<double()>;

/// The first draw, uniform in [0, 1), of a generator with this seed. Near seeds give unrelated draws.
double firstDraw(std::uint64_t seed);

/// Reseeds from the clock and draws once.
double drawFromClock();

} // namespace tk
