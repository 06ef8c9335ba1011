#include "model/aenderungszeile.h"

#include <cctype>

#include "base/texttabelle.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/elliste.h"

namespace {

std::string AenderungsArtText(char art)
{
    switch (art) {
    case 'a': return LinguaText(22101, 1);
    case 'u': return LinguaText(6024, 1);
    case 'v': return LinguaText(22103, 1);
    case 'w': return LinguaText(22164, 2);
    case 'x': return LinguaText(22115, 3);
    default: return LinguaText(801, 1);
    }
}

}  // namespace

CAenderungsZeile AenderungsKopfzeile()
{
    return {LinguaText(6504, 1), LinguaText(1001, 2), LinguaText(12901, 2), LinguaText(6516, 1), LinguaText(6517, 1)};
}

CAenderungsZeile AenderungsZeile(const CAenderung& eintrag)
{
    CAenderungsZeile zeile;
    const char art = eintrag.m_cArt;
    if (std::islower(static_cast<unsigned char>(art)) != 0) {
        zeile[0] = AenderungsArtText(art);
        zeile[1] = std::to_string(eintrag.m_nKey);
    } else if (const CElListe* liste = TheDaten().GetListe(art)) {
        zeile[0] = LinguaText(liste->m_nTextNr, 1);
        zeile[1] = eintrag.m_strName;
    }
    zeile[2] = GetAenderungsDienste().FeldName(eintrag.m_nFeldId);
    zeile[3] = eintrag.m_strAlt;
    zeile[4] = eintrag.m_strNeu;
    return zeile;
}
