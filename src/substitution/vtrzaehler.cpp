#include "substitution/vtrzaehler.h"

#include "base/minutentext.h"
#include "base/schuljahrbasis.h"
#include "base/textformat.h"
#include "model/vtreinstellungen.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

namespace {

bool ImBereich(const CVertretung& v, int von, int bis)
{
    return !v.m_Tag.IsEmpty() && v.m_Tag.GetTag() >= von && v.m_Tag.GetTag() <= bis;
}

int ZaehleArt(CElement& element, int art, int von, int bis)
{
    const CStpElVtr daten(element);
    int anzahl = 0;
    if (art == kVtrZaehlerEntfall) {
        for (const CVertretung* v : daten.GetErhalteneVertretungen()) {
            if (ImBereich(*v, von, bis) && v->IstGezaehlt(true)) ++anzahl;
        }
        return anzahl;
    }
    for (const CVertretung* v : daten.GetGegebeneVertretungen()) {
        if (!ImBereich(*v, von, bis)) continue;
        const bool betreuung = v->Hat(CVertretung::kBetreuung);
        const bool aufsicht = v->m_pGang != nullptr;
        switch (art) {
            case kVtrZaehlerVertretung: anzahl += !betreuung && !aufsicht && v->IstGezaehlt(false) ? 1 : 0; break;
            case kVtrZaehlerAufsicht: anzahl += aufsicht && v->IstGezaehlt(false) ? 1 : 0; break;
            case kVtrZaehlerBetreuung: anzahl += betreuung && !aufsicht ? 1 : 0; break;
            default: break;
        }
    }
    return anzahl;
}

int Bilanz(CElement& element, int von, int bis)
{
    return ZaehleArt(element, kVtrZaehlerVertretung, von, bis) - ZaehleArt(element, kVtrZaehlerEntfall, von, bis);
}

}  // namespace

int GetVtrZaehler(CElement* element, int art)
{
    if (element == nullptr) return 0;
    int von = 0;
    int bis = 0;
    TheTavero().GetZaehlBereich(von, bis);
    switch (art) {
        case kVtrZaehlerBilanz: return Bilanz(*element, von, bis);
        case kVtrZaehlerJahr: {
            CSchuljahrBasis& jahr = AktuellesSchuljahr();
            return Bilanz(*element, jahr.GetBeginn().GetTag(), jahr.GetEnde().GetTag());
        }
        case kVtrZaehlerEntfall:
        case kVtrZaehlerVertretung:
        case kVtrZaehlerAufsicht:
        case kVtrZaehlerBetreuung: return ZaehleArt(*element, art, von, bis);
        default: return 0;
    }
}

std::string VtrZaehlerText(int anzahl)
{
    if (anzahl == 0) return "0";
    const CVtrEinstellungen& einstellungen = TheVtrEinstellungen();
    if (einstellungen.m_bStundenMinuten) return MinutesColonText(anzahl * 60);
    if (einstellungen.m_bZaehleWerte) return FormatText("%.2f", static_cast<double>(anzahl));
    return std::to_string(anzahl);
}

std::string GetVtrZaehlerText(CElement* element, int art) { return VtrZaehlerText(GetVtrZaehler(element, art)); }
