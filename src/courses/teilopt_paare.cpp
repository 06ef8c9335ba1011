// The cells of the partial band optimisation's course-pair table.

#include "courses/teilopt_paare.h"

#include <algorithm>

#include "model/band_kursband.h"

namespace teilopt {

void PaarAdd(CKursKollMatrix& paare, int a, int b, int studenten, int relationen)
{
    const auto alt = static_cast<std::uint32_t>(paare.Get(a, b));
    const std::uint32_t anzahl = std::min<std::uint32_t>((alt & 0xFFFFU) + static_cast<std::uint32_t>(studenten), 0xFFFFU);
    const std::uint32_t rel = (alt >> 16) | (static_cast<std::uint32_t>(relationen) & 0xFFFFU);
    paare.Set(a, b, static_cast<std::int32_t>((rel << 16) | anzahl));
}

int PaarStudenten(const CKursKollMatrix& paare, int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(paare.Get(a, b)) & 0xFFFFU);
}

int PaarRelationen(const CKursKollMatrix& paare, int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(paare.Get(a, b)) >> 16);
}

}  // namespace teilopt
