#pragma once
// The display colours that the period and substitution masks read from the
// program's display resources: the background of cancelled and released
// substitution rows and the two colours of counted records. Colours are
// 0x00BBGGRR values.

#include <cstdint>

struct CAnzeigeFarben {
    static constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
    {
        return r | (g << 8) | (b << 16);
    }
    std::uint32_t m_nEntfall = Rgb(192, 192, 192);          // cancelled and released rows
    std::uint32_t m_nGezaehlt = Rgb(128, 255, 128);         // counted records
    std::uint32_t m_nGezaehltEntfall = Rgb(255, 192, 192);  // counted cancellations and releases
};

// The program's display colours.
inline CAnzeigeFarben& AnzeigeFarben()
{
    static CAnzeigeFarben farben;
    return farben;
}
