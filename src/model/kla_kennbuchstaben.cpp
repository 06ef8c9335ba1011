// A class's flag letters in its main record and the class's own morning
// flags of the time slots.

#include <cstdint>

#include "base/kennbuchstaben.h"
#include "base/zeitrasterbasis.h"
#include "model/kla.h"

namespace {
constexpr FlagBuchstabe kKlaBuchstabenA[] = {{'P', CKla::kHohlstunden}, {'F', CKla::kTeilzeit}};
constexpr FlagBuchstabe kKlaBuchstabenC[] = {{'K', CKla::kFlagK}};
}  // namespace

void CKla::WriteFlagLetters(std::string& text) const
{
    CKlaLe::WriteFlagLetters(text);
    AppendFlagLetters(text, m_nKlaFlagsA, kKlaBuchstabenA);
    AppendFlagLetters(text, m_nKlaFlagsC, kKlaBuchstabenC);
}

void CKla::ReadFlagLetters(std::string_view text)
{
    CKlaLe::ReadFlagLetters(text);
    ReadFlagLetterBits(text, m_nKlaFlagsA, kKlaBuchstabenA);
    ReadFlagLetterBits(text, m_nKlaFlagsC, kKlaBuchstabenC);
}




int CKla::GetZeitrasterFlag(const CKla* kla, int stunde)
{
    if (kla == nullptr) return 1;
    if (stunde < 0 || static_cast<std::size_t>(stunde) >= kla->m_aZeitrasterFlags.size()) {
        return (AktivesZeitraster().GetStundeFlags(stunde) & CZeitrasterBasis::kVormittag) != 0 ? 1 : 0;
    }
    return kla->m_aZeitrasterFlags[static_cast<std::size_t>(stunde)] & 1;
}

void CKla::SetZeitrasterFlag(CKla* kla, int stunde, int wert)
{
    const CZeitrasterBasis& raster = AktivesZeitraster();
    const int stunden = raster.GetStunden();
    if (kla == nullptr || stunde < 1 || stunde > stunden) return;
    std::vector<std::uint8_t>& flags = kla->m_aZeitrasterFlags;
    if (flags.size() <= static_cast<std::size_t>(stunde)) {
        flags.assign(static_cast<std::size_t>(stunden) + 1, 0);
        for (int s = 1; s <= stunden; ++s) {
            flags[static_cast<std::size_t>(s)] = (raster.GetStundeFlags(s) & CZeitrasterBasis::kVormittag) != 0 ? 1 : 0;
        }
    }
    SetzeBits(flags[static_cast<std::size_t>(stunde)], 1, wert != 0);
}
