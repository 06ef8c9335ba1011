// The room columns of the catalogue: store rules and texts.

#include <array>

#include "input/detail/stammarten.h"
#include "model/abt.h"
#include "model/beschreibung.h"
#include "model/raum.h"

namespace stammarten {

using namespace stammzugriff;

namespace {

constexpr std::array kRaNurMinuten{16};

CZugriff RaZugriff(CElement& element, int spalte)
{
    auto& raum = static_cast<CRaum&>(element);
    switch (spalte) {
    case 2: return &raum.m_strLangname;
    case 4: return &raum.m_strText;
    case 6: return ElementFlag(raum, CElement::kMarkiert);
    case 7: return ElementFlag(raum, CElement::kFixiert);
    case 8: return ElementFlag(raum, CElement::kNichtDrucken);
    case 9: return Liste{&raum.m_aMerkmale};
    case 11: return AusMaske(raum, 12821);
    case 12: return AusMaske(raum, 12823);
    case 13: return AusMaske(raum, 12818);
    case 14: return AusMaske(raum, 12819);
    case 15: return AusMaske(raum, 12820);
    case 16: return Zeit<std::int16_t>{&raum.m_nMinPause, &raum.m_nStpFlags, CStpEl::kPauseLeer};
    case 19: return AusMaske(raum, 18268);
    case 20: return AusMaske(raum, 18367);
    default: return {};
    }
}

bool RaSetzen(CElement& element, const std::string& text, int spalte)
{
    auto& raum = static_cast<CRaum&>(element);
    if (RaumBeschreibungSetzen(raum, text, spalte)) return true;
    switch (spalte) {
    case 10:
        raum.m_strAbtName = text;
        raum.m_pAbt = static_cast<CAbt*>(RefSetzen('M', text));
        return true;
    default: return false;
    }
}

std::string RaText(CElement& element, int spalte)
{
    auto& raum = static_cast<CRaum&>(element);
    const bool zeit = raum.HasZeitwuensche();
    switch (spalte) {
    case 10: return RefText(raum.m_pAbt);
    case 17: return Haken(zeit);
    case 18: {
        std::vector<CKennzeichen> k = GrundKennzeichen(raum, false);
        k.push_back({6135203, zeit});
        return KennzeichenText(k);
    }
    case 21: return Haken(HatPeriodenKopien(raum));
    default: return GemeinsamerText(raum, spalte);
    }
}

}  // namespace

const CArtRegeln& RaRegeln()
{
    static constexpr CArtRegeln kRegeln{22, RaZugriff, RaSetzen, RaText, kRaNurMinuten};
    return kRegeln;
}

}  // namespace stammarten
