#include "planning/totaldiag_anzeige.h"

#include <algorithm>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zahltext.h"
#include "base/zeitbereich.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "planning/totaldiag.h"

namespace {

std::string TotalDiagGruppen(int n) { return n != 0 ? NumberWithGroups(n) : std::string(); }

std::string TotalDiagStundenName(int stunde)
{
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    return zr != nullptr ? zr->m_strName : std::string();
}

}  // namespace

std::array<std::array<std::string, kTotalDiagSpalten>, 2> TotalDiagUeberschriften()
{
    const std::string schlecht = LinguaText(50286, 5);
    const std::string punkte = LinguaText(50286, 1);
    return {{{"", "", "", schlecht, schlecht, schlecht, schlecht, schlecht, schlecht, ""},
             {"", punkte, LinguaText(11060, 4), "1.", punkte, "2.", punkte, "3.", punkte, LinguaText(50290, 1)}}};
}

std::array<std::string, kTotalDiagSpalten> TotalDiagStatusTexte()
{
    const std::string punkte = LinguaText(50286, 2);
    const std::string stunden = LinguaText(50286, 4);
    return {LinguaText(50286, 3), punkte, LinguaText(11060, 1), stunden, punkte,
            stunden,              punkte, stunden,              punkte,  LinguaText(50290, 2)};
}

std::vector<CTotalDiagZeile> TotalDiagZeilen(const CTotalDiag& diagnose)
{
    std::vector<CTotalDiagZeile> zeilen;
    zeilen.reserve(diagnose.Eintraege().size());
    for (const CTotalDiagEintrag& e : diagnose.Eintraege()) {
        CTotalDiagZeile zeile;
        zeile.eintrag = &e;
        zeile.zellen[0] = e.element != nullptr ? e.element->m_strName : std::string();
        zeile.zellen[1] = std::to_string(e.punkte);
        zeile.zellen[2] = TotalDiagGruppen(e.offen);
        // The second and third period only while the one before is set.
        for (std::size_t i = 0; i < e.schlecht.size() && e.schlecht[i] != 0; ++i) {
            zeile.zellen[3 + 2 * i] = TotalDiagStundenName(e.schlecht[i]);
            zeile.zellen[4 + 2 * i] = NumberWithGroups(e.schlechtPunkte[i]);
        }
        zeile.zellen[9] = TotalDiagGrund(e, e.schlecht[0]);
        zeilen.push_back(std::move(zeile));
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const CTotalDiagZeile& a, const CTotalDiagZeile& b) {
        return a.eintrag->punkte > b.eintrag->punkte;
    });
    return zeilen;
}

std::string TotalDiagPunkteText(const CTotalDiag& diagnose)
{
    return LinguaText(50286, 6) + " " + NumberWithGroups(diagnose.m_nPunkte);
}

std::string TotalDiagOffenText(const CTotalDiag& diagnose)
{
    return LinguaText(16037, 2) + ": " + NumberWithGroups(diagnose.m_nOffen);
}

std::string TotalDiagKalenderwoche(const CZeitbereich& woche)
{
    const CSjTag* tag = AktuellesSchuljahr().GetTagRecord(woche.m_Von.GetTag());
    return LinguaText(6048, 3) + ": " + std::to_string(tag != nullptr ? tag->m_nKW : 0);
}

std::string TotalDiagSchulwoche(const CZeitbereich& woche)
{
    return LinguaText(6048, 2) + ": " + std::to_string(woche.m_Von.GetSchulwoche());
}

int TotalDiagSpaltenStunde(const CTotalDiagEintrag& eintrag, int spalte)
{
    const std::size_t i = spalte <= 4 ? 0 : spalte <= 6 ? 1 : 2;
    const int stunde = eintrag.schlecht[i];
    return stunde > 0 && stunde <= TheZeitraster().GetStunden() ? stunde : 0;
}

std::string TotalDiagGrund(const CTotalDiagEintrag& eintrag, int stunde)
{
    if (stunde <= 0 || static_cast<std::size_t>(stunde) >= eintrag.posten.size()) return {};
    const CTotalDiagPosten& posten = eintrag.posten[static_cast<std::size_t>(stunde)];
    return posten.sprung > 0 ? CTotalDiag::ItemReasonText(posten) : std::string();
}
