#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace tk {

template <class Make, int... index>
auto controlArray(Make make, std::integer_sequence<int, index...>)
{
    return std::array<decltype(make(0)), sizeof...(index)>{make(index)...};
}

/// The array of `make(0)` to `make(count - 1)`, built in place, since controls cannot be moved.
template <std::size_t count, class Make>
auto controlArray(Make make)
{
    return controlArray(make, std::make_integer_sequence<int, count>{});
}

} // namespace tk
