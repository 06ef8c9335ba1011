#include "timetable/stpfussnote.h"

#include <array>

namespace {

std::string& FussnotenSpalte(CStpFussnotenZeile& zeile, int bit)
{
    switch (bit) {
        case CStpFussnote::kText: return zeile.m_strText;
        case CStpFussnote::kLeFaRa: return zeile.m_strLeFaRa;
        case CStpFussnote::kKlassen: return zeile.m_strKlassen;
        default: return zeile.m_strZeit;
    }
}

}  // namespace

CStpFussnote::CStpFussnote(CStpZelle* zelle, int nummer)
    : m_pZelle(zelle), m_strLabel(std::to_string(nummer) + ")"), m_nNummer(nummer)
{
}

void CStpFussnote::SetText(std::size_t start, std::string_view text, int maske)
{
    if (text.empty() || (maske & (kText | kLeFaRa | kKlassen | kZeit)) == 0) return;
    constexpr std::array kReihenfolge{kText, kLeFaRa, kKlassen, kZeit};
    for (std::size_t i = start;; ++i) {
        if (i >= m_aZeilen.size()) m_aZeilen.resize(i + 1);
        for (const int bit : kReihenfolge) {
            if ((maske & bit) == 0) continue;
            std::string& spalte = FussnotenSpalte(m_aZeilen[i], bit);
            if (spalte.empty()) {
                spalte = text;
                return;
            }
        }
    }
}

void CStpFussnote::AddKlassen(std::size_t start, std::string_view klassen, bool betroffen)
{
    if (betroffen && !klassen.empty() && !(klassen.starts_with('(') && klassen.ends_with(')'))) {
        SetText(start, "(" + std::string(klassen) + ")", kKlassen);
        return;
    }
    SetText(start, klassen, kKlassen);
}
