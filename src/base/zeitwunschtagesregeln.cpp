// CZeitwunschArray::MergeDayRules: the per-weekday rules of a class or
// teacher applied to the slot values of the week.

#include <vector>

#include "base/tageswerte.h"
#include "base/zeitrasterbasis.h"
#include "base/zeitwunscharray.h"

namespace {

enum class Block : std::uint8_t { Keiner, Tag, Vormittag, Nachmittag, Halbtag };

// Takes one from the 3-bit count at bit `shift`; false when it is 0.
bool NimmFrei(std::uint32_t& wort, int shift)
{
    if (TagesCode(wort, shift) == 0) return false;
    wort -= 1U << shift;
    return true;
}

// Blocks the slots of the free days, mornings, afternoons and half-days of
// code 1, each from its first slot without value 1 to the end of its day or
// half-day.
void SetzeFreieTage(std::vector<std::uint8_t>& werte, std::uint32_t frei)
{
    const CZeitrasterBasis& raster = AktivesZeitraster();
    Block block = Block::Keiner;
    for (int i = 1; i <= raster.GetStunden(); ++i) {
        const std::uint8_t art = raster.GetStundeFlags(i);
        if ((art & CZeitrasterBasis::kErsteTag) != 0) block = Block::Keiner;
        if ((art & CZeitrasterBasis::kErsteHalbtag) != 0 && (block == Block::Vormittag || block == Block::Halbtag)) {
            block = Block::Keiner;
        }
        std::uint8_t& wert = werte[static_cast<std::size_t>(i)];
        if (wert == CZeitwunschArray::kGesperrt) continue;
        if (block == Block::Keiner) {
            if (NimmFrei(frei, CTagesWerte::kFreieTage)) {
                block = Block::Tag;
            } else if ((art & CZeitrasterBasis::kVormittag) != 0 && NimmFrei(frei, CTagesWerte::kFreieVormittage)) {
                block = Block::Vormittag;
            } else if ((art & CZeitrasterBasis::kNachmittag) != 0 && NimmFrei(frei, CTagesWerte::kFreieNachmittage)) {
                block = Block::Nachmittag;
            } else if (NimmFrei(frei, CTagesWerte::kFreieHalbtage)) {
                block = Block::Halbtag;
            }
        }
        if (block != Block::Keiner) wert = CZeitwunschArray::kGesperrt;
    }
}

}  // namespace

namespace {

// The day rules merged into the value of slot i (1 <= i <= P).
void TagesregelAnStunde(std::uint8_t& wert, const CTagesWerte& tageswerte, int flags, const CZeitrasterBasis& raster, int i)
{
    if (wert == CZeitwunschArray::kGesperrt) return;
    const int tag = raster.GetStundeTag(i);
    if (tag < 0 || tag >= CTagesWerte::kWochentage) return;
    const std::uint32_t wort = tageswerte.m_Tag[static_cast<std::size_t>(tag)];
    MergeZeitwunsch(wert, TagesCode(wort, CTagesWerte::kGanzerTag), flags);
    const std::uint8_t art = raster.GetStundeFlags(i);
    if ((art & CZeitrasterBasis::kVormittag) != 0) {
        MergeZeitwunsch(wert, TagesCode(wort, CTagesWerte::kVormittag), flags);
    } else if ((art & CZeitrasterBasis::kNachmittag) != 0) {
        MergeZeitwunsch(wert, TagesCode(wort, CTagesWerte::kNachmittag), flags);
    }
}

}  // namespace

void CZeitwunschArray::MergeDayRules(const CTagesWerte& tageswerte, int flags)
{
    EnsureSize();
    const CZeitrasterBasis& raster = AktivesZeitraster();
    const int stunden = raster.GetStunden();
    for (int i = 1; i <= stunden; ++i) {
        TagesregelAnStunde(m_aWerte[static_cast<std::size_t>(i)], tageswerte, flags, raster, i);
    }
    if ((flags & 4) != 0 && (tageswerte.m_nOptionen & CTagesWerte::kFreiNichtSetzen) == 0) {
        SetzeFreieTage(m_aWerte, tageswerte.m_Frei[0]);
    }
}

std::uint8_t CZeitwunschArray::GetMitTagesregeln(const CTagesWerte& tageswerte, int flags, int position) const
{
    if ((flags & 4) != 0) {
        CZeitwunschArray kopie = *this;
        kopie.MergeDayRules(tageswerte, flags);
        return kopie.Get(position);
    }
    std::uint8_t wert = Get(position);
    const CZeitrasterBasis& raster = AktivesZeitraster();
    if (position >= 1 && position <= raster.GetStunden()) TagesregelAnStunde(wert, tageswerte, flags, raster, position);
    return wert;
}
