// The teacher proposals for a stand-by duty at the stand-by window's
// current cell.

#include <string>

#include "base/texttabelle.h"
#include "base/wochentag.h"
#include "model/le.h"
#include "model/zeitraster.h"
#include "substitution/bereitschaften.h"
#include "substitution/levorschlag.h"

CLeVorschlagListe BerLehrerVorschlaege(CBereitschaften& ber)
{
    const int tag = ber.m_nAktTag;
    const int stunde = ber.m_nAktStunde;
    CLeVorschlagListe liste;
    liste.cArt = 'B';
    liste.strTitel = LinguaText(22223, 1) + " " + WochentagName(tag, 1) + " " + TheZeitraster().GetStundenLabel(stunde);
    liste.aKopf = {LinguaText(1052, 2), LinguaText(16009, 2), LinguaText(22125, 2), LinguaText(22125, 3),
                   LinguaText(22153, 3)};
    levorschlag::WerteKopfAnhaengen(liste.aKopf);

    const std::vector<int> werte = ber.Bewertungen(tag, stunde);
    const CBerEintrag* aktuell = ber.GetEintrag(tag, stunde, ber.m_nN - 1);
    const auto& zeilen = ber.Zeilen();
    for (std::size_t i = 0; i < zeilen.size() && i < werte.size(); ++i) {
        CLe* le = zeilen[i]->m_pLehrer;
        if (le == nullptr || le->m_strName.starts_with('?')) continue;
        CLeVorschlagZeile zeile{CLeVorschlagEintrag(le, nullptr), werte[i], {}};
        const bool moeglich = zeile.nWert < CBereitschaften::kBerUnmoeglich;
        zeile.eintrag.m_nFarbe1 = ber.FindEintrag(le, tag, stunde) != nullptr ? 1 : 0;
        zeile.eintrag.m_nFarbe2 = moeglich ? 0 : 1;
        zeile.eintrag.m_bImUnt = aktuell != nullptr && aktuell->m_pLehrer == le ? 1 : 0;
        zeile.aTexte = {levorschlag::LehrerText(zeile.eintrag), moeglich ? std::to_string(zeile.nWert) : std::string(),
                        std::to_string(ber.CountLehrerEintraege(le, tag)), std::to_string(ber.CountLehrerEintraege(le, 0)),
                        std::to_string(le->m_nBereitschaftMax)};
        levorschlag::WerteAnhaengen(zeile);
        liste.aZeilen.push_back(std::move(zeile));
    }
    levorschlag::Sortieren(liste.aZeilen);
    return liste;
}
