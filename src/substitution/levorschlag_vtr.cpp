// The teacher proposals for a substitution: the teachers free at its day
// and period first, those with fewer substitutions counted so far before
// the others.

#include <string>

#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/elementetext.h"
#include "model/elliste.h"
#include "model/le.h"
#include "substitution/levorschlag.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzaehler.h"

namespace {

// "d.m. / 3: DE 1a (HUG)": the record's slot, subject, classes and planned
// teacher.
std::string VtrTitel(const CVertretung& v)
{
    std::string titel = LinguaText(22103, 1) + " " + CTavero::TagStundeText(v.m_Tag.GetTag(), v.m_nStunde) + ":";
    if (v.m_pFach != nullptr) titel += " " + v.m_pFach->m_strName;
    if (!v.m_apKlassen.empty()) titel += " " + ElementeText('K', v.m_apKlassen, -1, 0);
    if (v.m_pLehrer != nullptr) titel += " (" + v.m_pLehrer->m_strName + ")";
    return titel;
}

}  // namespace

CLeVorschlagListe VtrLehrerVorschlaege(const CVertretung* vertretung)
{
    CLeVorschlagListe liste;
    liste.cArt = 'V';
    liste.aKopf = {LinguaText(1052, 2), LinguaText(22103, 2)};
    levorschlag::WerteKopfAnhaengen(liste.aKopf);
    if (vertretung == nullptr || vertretung->IsGeloescht() || vertretung->m_Tag.IsEmpty()) return liste;
    const CVertretung& v = *vertretung;
    liste.strTitel = VtrTitel(v);
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return liste;
    for (const auto& element : lehrer->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr || le->IsGeloescht() || le->IsIgnoriert() || le->m_strName.starts_with('?')) continue;
        const bool moeglich = v.CheckVertreter(le);
        const int gezaehlt = GetVtrZaehler(le, kVtrZaehlerVertretung);
        CLeVorschlagZeile zeile{CLeVorschlagEintrag(le, nullptr), gezaehlt, {}};
        zeile.eintrag.m_nFarbe2 = moeglich ? 0 : 1;
        zeile.eintrag.m_bImUnt = v.m_pVertreter == le ? 1 : 0;
        zeile.eintrag.m_nFarbe1 = zeile.eintrag.m_bImUnt;
        zeile.aTexte = {levorschlag::LehrerText(zeile.eintrag), std::to_string(gezaehlt)};
        levorschlag::WerteAnhaengen(zeile);
        liste.aZeilen.push_back(std::move(zeile));
    }
    levorschlag::Sortieren(liste.aZeilen);
    return liste;
}
