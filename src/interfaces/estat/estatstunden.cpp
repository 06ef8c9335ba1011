// The teaching weeks, weekly hours and validity period of a subject group
// of the lesson export.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "interfaces/estat/estatgruppen.h"
#include "model/gru.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/schuljahr.h"
#include "model/unt.h"

namespace {

constexpr std::int64_t kEins = 100000;

// The weeks a lesson text that begins with "=" names: the number up to the
// first blank; 0 for any other text.
int TextWochen(const std::string& text)
{
    if (!text.starts_with('=')) return 0;
    const std::size_t ende = std::min(text.find(' '), text.size());
    int wochen = 0;
    std::from_chars(text.data() + 1, text.data() + ende, wochen);
    return wochen;
}

}  // namespace

void CEStatFaecher::BerechneStunden(int w, int& wochen, int& stunden)
{
    // A school year of no weeks leaves a lesson's weeks as they are.
    const std::int64_t jahr = TheSchuljahr().m_nSchulwochen;
    std::int64_t groesste = 0;
    for (const auto& eintrag : m_aUnt) {
        const CUnt& unt = *eintrag->m_pUnt;
        const std::int64_t n = unt.GetWochenAnzahl();
        std::int64_t d = n;
        if (unt.m_pGru != nullptr && unt.m_pGru->m_nFaktor != kEins) {
            d = (static_cast<std::int64_t>(w) * unt.m_pGru->m_nFaktor + kEins / 2) / kEins;
        } else if (w > 0 && jahr > 0) {
            d = n * w / jahr;
        }
        if (const int text = TextWochen(unt.m_strText1); text > 0) d = text;
        eintrag->m_nWochen = d;
        groesste = std::max(groesste, d);
    }
    std::int64_t summe = 0;
    for (const auto& eintrag : m_aUnt) {
        CUnt& unt = *eintrag->m_pUnt;
        std::int64_t h = static_cast<std::int64_t>(unt.m_nStunden) * kEins;
        if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0) h -= kEins / 2;
        const auto zeile = static_cast<std::size_t>(eintrag->m_nZeile);
        if (unt.IsWertFix() && zeile < unt.m_aKoppZeilen.size()) {
            if (const CElement* le = unt.m_aKoppZeilen[zeile].GetElement(unt, 'L'); le != nullptr)
                h = CUnt::WertFuerElement(&unt, le, nullptr, 0);
        }
        if (eintrag->m_nWochen < groesste) h = h * eintrag->m_nWochen / groesste;
        eintrag->m_nStunden = static_cast<int>(h);
        summe += h;
    }
    wochen = static_cast<int>(groesste);
    stunden = static_cast<int>(summe);
}

void CEStatFaecher::GetZeitraum(int& von, int& bis, std::string& text) const
{
    CSchuljahr& jahr = TheSchuljahr();
    von = jahr.GetEnde().GetTag();
    bis = jahr.GetBeginn().GetTag();
    text.clear();
    for (const auto& eintrag : m_aUnt) {
        const CUnt& unt = *eintrag->m_pUnt;
        von = std::min(von, unt.GetVonTag());
        bis = std::max(bis, unt.GetBisTag());
        const auto zeile = static_cast<std::size_t>(eintrag->m_nZeile);
        if (text.empty() && zeile < unt.m_aKoppZeilen.size()) text = unt.m_aKoppZeilen[zeile].m_strText1;
    }
}
