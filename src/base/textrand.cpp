#include "base/textrand.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::size_t LaengeOhneBlanksAmEnde(std::string_view text)
{
    std::size_t laenge = text.size();
    if (laenge == 0 || text[laenge - 1] != ' ') return laenge;
#if defined(__SSE2__)
    // Sixteen bytes compared at once; the mask has a bit set for every blank.
    constexpr std::size_t kBlock = 16;
    constexpr unsigned kAlleBlank = 0xFFFF;
    const __m128i blanks = _mm_set1_epi8(' ');
    while (laenge >= kBlock) {
        __m128i block;
        std::memcpy(&block, text.data() + laenge - kBlock, kBlock);
        const auto maske = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, blanks)));
        if (maske != kAlleBlank) {
            // The last byte that is no blank: the highest bit of the inverted mask.
            const unsigned keinBlank = ~maske & kAlleBlank;
            const auto letztes = static_cast<std::size_t>(std::bit_width(keinBlank));
            return laenge - kBlock + letztes;
        }
        laenge -= kBlock;
    }
#else
    constexpr std::uint64_t kAchtBlanks = 0x2020202020202020ULL;
    while (laenge >= sizeof(std::uint64_t)) {
        std::uint64_t acht = 0;
        std::memcpy(&acht, text.data() + laenge - sizeof acht, sizeof acht);
        if (acht != kAchtBlanks) break;
        laenge -= sizeof acht;
    }
#endif
    while (laenge > 0 && text[laenge - 1] == ' ') --laenge;
    return laenge;
}
