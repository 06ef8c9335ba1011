// Reading a lesson group's own record "GR".

#include <algorithm>
#include <string>

#include "base/datenfeld.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "model/automeldungen.h"
#include "model/detail/satzspalten.h"
#include "model/gru.h"

namespace {

constexpr std::size_t kGrFelderAb = 2;
constexpr int kGruFeldVon = 1;
constexpr int kGruFeldBis = 2;
constexpr int kFeldWochen = 3;
constexpr int kFeldUnterbrechungen = 6;
constexpr std::uint16_t kAlleWochen = 0xFFFF;
constexpr int kDatumKorrigiert = 10097;
constexpr int kGruMeldungFlags = 11;
constexpr int kTextGruppe = 11062;

// The week mask of field 3: an 'X' at position i (below the number of week
// types) sets bit 15 - i; none or all of them give every week.
std::uint16_t WochenMaske(const std::string& text, int wochentypen)
{
    std::uint16_t maske = 0;
    const int stellen = std::min(wochentypen, static_cast<int>(text.size()));
    int gesetzt = 0;
    for (int i = 0; i < stellen && i < 16; ++i) {
        if (text[static_cast<std::size_t>(i)] != 'X') continue;
        maske = static_cast<std::uint16_t>(maske | (0x8000U >> i));
        ++gesetzt;
    }
    return (maske == 0 || gesetzt >= wochentypen) ? kAlleWochen : maske;
}

}  // namespace

void CGru::ReadGR(std::string_view line)
{
    const std::string_view felder = satzspalten::FelderAb(line, kGrFelderAb);
    const bool vonLeer = GetDatumFeld(felder, kGruFeldVon, m_Von, kDatumLeerBeginn) != 0;
    SetzeBits(m_nDatumFlags, kVonLeer, vonLeer);
    const bool bisLeer = GetDatumFeld(felder, kGruFeldBis, m_Bis, kDatumLeerEnde) != 0;
    SetzeBits(m_nDatumFlags, kBisLeer, bisLeer);

    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    m_nWochentypen = WochenMaske(GetFeld(felder, kFeldWochen), std::max<int>(schuljahr.m_nWochenTypen, 1));

    const int beginn = schuljahr.m_Beginn.GetTag();
    const int ende = schuljahr.m_Ende.GetTag();
    const auto melden = [this] {
        AutoMeldungIdText(kDatumKorrigiert, LinguaText(kTextGruppe, 3) + ": " + m_strName, kGruMeldungFlags);
    };
    for (int n = kFeldUnterbrechungen;; n += 2) {
        if (GetFeld(felder, n).empty() && GetFeld(felder, n + 1).empty()) break;
        CTeilbereich pause;
        GetDatumFeld(felder, n, pause.m_Von, kDatumLeerBeginn);
        GetDatumFeld(felder, n + 1, pause.m_Bis, kDatumLeerEnde);
        if (pause.m_Bis.GetTag() < pause.m_Von.GetTag()) continue;
        if (pause.m_Von.GetTag() < beginn) pause.m_Von = schuljahr.m_Beginn;
        if (pause.m_Bis.GetTag() > ende) pause.m_Bis = schuljahr.m_Ende;

        const int von = pause.m_Von.GetTag();
        const int bis = pause.m_Bis.GetTag();
        if (von > m_Von.GetTag()) {
            if (bis < m_Bis.GetTag()) {
                m_aUnterbrechungen.push_back(pause);
            } else if (von <= m_Bis.GetTag()) {
                m_Bis = CDatum::FromTag(von - 1);
                m_nDatumFlags = static_cast<std::uint8_t>(m_nDatumFlags & ~kBisLeer);
                melden();
            }
        } else if (bis >= m_Von.GetTag()) {
            m_Von = CDatum::FromTag(bis + 1);
            m_nDatumFlags = static_cast<std::uint8_t>(m_nDatumFlags & ~kVonLeer);
            melden();
        }
    }
}
