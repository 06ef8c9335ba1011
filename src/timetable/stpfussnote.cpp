#include "timetable/stpfussnote.h"

#include <algorithm>
#include <array>

#include "model/elementetext.h"
#include "substitution/absenz.h"
#include "substitution/veranstaltung.h"
#include "substitution/vtrzustand.h"
#include "timetable/vtreintrag.h"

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

namespace {

std::string FnNamen(char art, const std::vector<CElement*>& elemente)
{
    return ElementeText(art, elemente, -1, 0);
}

std::string FnName(char art, CElement* element)
{
    return element != nullptr ? FnNamen(art, {element}) : std::string();
}

}  // namespace

void CStpFussnote::AddVertretungen(const CVtrZustand& zustand)
{
    const CVeranstaltung* veranstaltung =
        zustand.m_pAbsenz != nullptr ? zustand.m_pAbsenz->m_pVeranstaltung : nullptr;
    if (veranstaltung != nullptr && !veranstaltung->IsGeloescht()) {
        const std::size_t s = ZeilenZahl();
        SetText(s, veranstaltung->m_strText, kText);
        SetText(s, FnNamen('K', veranstaltung->m_apKlassen), kKlassen);
        std::string leRa = FnNamen('L', veranstaltung->m_apLehrer);
        const std::string raeume = FnNamen('R', veranstaltung->m_apRaeume);
        if (!raeume.empty()) leRa += " " + raeume;
        SetText(s, leRa, kLeFaRa);
    }
    std::vector<const CVertretung*> vertretungen(zustand.m_Vertretungen.begin(), zustand.m_Vertretungen.end());
    for (const CVertretung* v : zustand.m_Vertretungen2) {
        if (std::find(vertretungen.begin(), vertretungen.end(), v) == vertretungen.end()) vertretungen.push_back(v);
    }
    for (const CVertretung* v : vertretungen) {
        const std::size_t s = ZeilenZahl();
        SetText(s, v->m_strText, kText);
        SetText(s, FnNamen('K', VtrEintragKlassen(*v)), kKlassen);
        std::string leFaRa;
        for (const char art : {'L', 'F', 'R'}) {
            const std::string name = FnName(art, VtrEintragElement(*v, art));
            if (name.empty()) continue;
            if (!leFaRa.empty()) leFaRa += ", ";
            leFaRa += name;
        }
        SetText(s, leFaRa, kLeFaRa);
    }
}
