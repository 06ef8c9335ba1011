#include "base/zeitwunscharray.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/zeitrasterbasis.h"

namespace {

int Stunden() { return AktivesZeitraster().GetStunden(); }

constexpr bool IstNegativ(std::uint8_t wert) { return wert >= 1 && wert <= 3; }
constexpr bool IstPositiv(std::uint8_t wert) { return wert >= 4 && wert <= 6; }

}  // namespace

void MergeZeitwunsch(std::uint8_t& platz, std::uint8_t wert, int flags)
{
    if (wert == 0) return;
    if ((flags & 1) != 0) {
        if (IstPositiv(wert)) return;
        if (IstNegativ(wert) && IstPositiv(platz)) {
            platz = wert;
            return;
        }
    }
    if (platz == 0) {
        platz = wert;
        return;
    }
    if ((flags & 2) != 0) {
        if (IstNegativ(wert) && IstPositiv(platz)) {
            platz = wert;
            return;
        }
        if (IstPositiv(wert) && IstNegativ(platz)) return;
    }
    static constexpr std::array<std::uint8_t, 6> kVorrang{1, 6, 2, 3, 5, 4};
    for (const std::uint8_t code : kVorrang) {
        if (code == wert) {
            platz = wert;
            return;
        }
        if (code == platz) return;
    }
}

void CZeitwunschArray::Clear() { m_aWerte.assign(static_cast<std::size_t>(Stunden() + 1), 0); }

void CZeitwunschArray::Allocate()
{
    if (m_aWerte.empty()) Clear();
}

void CZeitwunschArray::EnsureSize()
{
    const auto laenge = static_cast<std::size_t>(Stunden() + 1);
    if (m_aWerte.size() < laenge) m_aWerte.resize(laenge, 0);
}

void CZeitwunschArray::Set(int position, std::uint8_t wert)
{
    if (position < 0 || position > Stunden()) return;
    if (position >= GetSize()) {
        if (wert == 0) return;
        m_aWerte.resize(static_cast<std::size_t>(Stunden() + 1), 0);
    }
    m_aWerte[static_cast<std::size_t>(position)] = wert;
}

bool CZeitwunschArray::HasValues() const
{
    return std::accumulate(m_aWerte.begin(), m_aWerte.end(), 0) > 0;
}

bool CZeitwunschArray::HasValueIn(int first, int last) const
{
    if (!HasValues() || first < 1 || last > Stunden()) return false;
    const int ende = std::min(last, GetSize() - 1);
    for (int i = first; i <= ende; ++i) {
        if (m_aWerte[static_cast<std::size_t>(i)] != 0) return true;
    }
    return false;
}

void CZeitwunschArray::Merge(const CZeitwunschArray& other, int flags)
{
    if (other.m_aWerte.empty()) return;
    EnsureSize();
    const int ende = std::min(other.GetSize() - 1, Stunden());
    for (int i = 1; i <= ende; ++i) {
        MergeZeitwunsch(m_aWerte[static_cast<std::size_t>(i)], other.m_aWerte[static_cast<std::size_t>(i)], flags);
    }
}

void CZeitwunschArray::BlockHalfDays(int flags)
{
    EnsureSize();
    const CZeitrasterBasis& raster = AktivesZeitraster();
    for (int i = 1; i <= raster.GetStunden(); ++i) {
        const std::uint8_t art = raster.GetStundeFlags(i);
        const bool sperren = ((flags & 2) != 0 && (art & CZeitrasterBasis::kVormittag) != 0) ||
                             ((flags & 1) != 0 && (art & CZeitrasterBasis::kNachmittag) != 0);
        if (sperren) m_aWerte[static_cast<std::size_t>(i)] = kGesperrt;
    }
}

void CZeitwunschArray::WriteRecord(CAsciZeilen& zeilen, std::string_view tag) const
{
    if (m_aWerte.empty()) return;
    const int stunden = std::min(AktivesZeitraster().GetStunden(), GetSize() - 1);
    // The field loses its trailing blanks: a slot per period is enough.
    std::string text(static_cast<std::size_t>(std::max(stunden, 0)), ' ');
    for (int i = 1; i <= stunden; ++i) {
        const std::uint8_t wert = m_aWerte[static_cast<std::size_t>(i)];
        if (wert != 0) text[static_cast<std::size_t>(i - 1)] = static_cast<char>('0' + wert);
    }
    const int zeile = zeilen.AddLine(tag, 0);
    const int spalte = zeilen.PutFeld(zeile, 3, kPutLeer);
    zeilen.PutFeld(zeile, spalte, kPutText, text);
}

void CZeitwunschArray::ReadZA(std::string_view line, int hoechsterWert)
{
    // Field 1 runs from the first comma to the next one (or the end).
    const std::size_t komma = line.find(',');
    if (komma == std::string_view::npos) return;
    std::string_view feld = line.substr(komma + 1);
    feld = feld.substr(0, feld.find(','));
    for (std::size_t i = 0; i < feld.size(); ++i) {
        const int wert = static_cast<unsigned char>(feld[i]) - '0';
        if (wert >= 1 && wert <= hoechsterWert) Set(static_cast<int>(i) + 1, static_cast<std::uint8_t>(wert));
    }
}
