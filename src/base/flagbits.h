#pragma once
// Setting and clearing bits of a flag word.

#include <cstdint>

// Sets the bits when `an`, else clears them; the word keeps its type.
template <class T>
constexpr void SetzeBits(T& flags, std::uint32_t bits, bool an)
{
    if (an) {
        flags = static_cast<T>(flags | bits);
    } else {
        flags = static_cast<T>(flags & ~bits);
    }
}
