#include "substitution/levorschlag.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "base/werttext.h"
#include "model/le.h"
#include "substitution/bereitschaften.h"
#include "substitution/padaten.h"
#include "substitution/tavero.h"

namespace levorschlag {

std::string LehrerText(const CLeVorschlagEintrag& eintrag)
{
    if (eintrag.m_pLe == nullptr) return {};
    const std::string& name = eintrag.m_pLe->m_strName;
    return eintrag.m_bImUnt != 0 ? "(" + name + ")" : name;
}

void WerteAnhaengen(CLeVorschlagZeile& zeile)
{
    const CLeVorschlagEintrag& e = zeile.eintrag;
    zeile.aTexte.push_back(WertText(e.m_nSoll, 2));
    zeile.aTexte.push_back(WertText(e.m_nIst, 2));
    zeile.aTexte.push_back(WertText(e.Differenz(), 2));
}

void WerteKopfAnhaengen(std::vector<std::string>& kopf)
{
    kopf.push_back(LinguaText(11306, 3));
    kopf.push_back(LinguaText(11306, 4));
    kopf.push_back(LinguaText(11314, 2));
}

void Sortieren(std::vector<CLeVorschlagZeile>& zeilen)
{
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const CLeVorschlagZeile& a, const CLeVorschlagZeile& b) {
        const bool aMoeglich = a.eintrag.m_nFarbe2 == 0;
        const bool bMoeglich = b.eintrag.m_nFarbe2 == 0;
        if (aMoeglich != bMoeglich) return aMoeglich;
        return aMoeglich && a.nWert < b.nWert;
    });
}

}  // namespace levorschlag

CLeVorschlagListe LehrerVorschlagListe(char art)
{
    if (art == 'B') return BerLehrerVorschlaege(TheBereitschaften());
    if (art == 'P') return PaLehrerVorschlaege(ThePaDaten());
    if (art == 'V') return VtrLehrerVorschlaege(TheTavero().m_pAktVertretung);
    CLeVorschlagListe liste;
    liste.cArt = art;
    return liste;
}
