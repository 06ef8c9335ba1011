// The class columns of the catalogue: store rules and texts.

#include <array>

#include "base/werttext.h"
#include "input/detail/stammarten.h"
#include "input/stammkatalog.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/sttafel.h"
#include "views/ansichtenverw.h"

namespace stammarten {

using namespace stammzugriff;

namespace {

CZugriff KlaZugriff(CElement& element, int spalte)
{
    auto& kla = static_cast<CKla&>(element);
    if (CZugriff z = GemeinsamerZugriff(kla, spalte); IstFeld(z)) return z;
    switch (spalte) {
    case 13: return AusMaske(kla, 12101);
    case 14: return AusMaske(kla, 12040);
    case 16: return AusMaske(kla, 12036);
    case 17: return AusMaske(kla, 12039);
    case 18: return AusMaske(kla, 12806);
    case 19: return AusMaske(kla, 12807);
    case 20: return AusMaske(kla, 12033);
    case 21: return AusMaske(kla, 12034);
    case 22: return Zeichen{&kla.m_cKlGruppe, false};
    case 24: return AusMaske(kla, 12994);
    case 25: return AusMaske(kla, 12865);
    case 26: return AusMaske(kla, 12864);
    case 27:
    case 34: return Zeit<std::int16_t>{&kla.m_nMinPause, &kla.m_nStpFlags, CStpEl::kPauseLeer};
    case 28: return Zeit<std::int16_t>{&kla.m_nPausenMax, &kla.m_nKlaFlagsB, CKla::kPausenLeer};
    case 29: return Zeit<std::int16_t>{&kla.m_nMinutenProTagMin, &kla.m_nGrenzFlags, CKlaLe::kMinutenMinLeer};
    case 30: return Zeit<std::int16_t>{&kla.m_nMinutenProTagMax, &kla.m_nGrenzFlags2, CKlaLe::kMinutenMaxLeer};
    case 31: return Zeit<std::int16_t>{&kla.m_nMittagMinutenMin, &kla.m_nGrenzFlags2, CKlaLe::kMittagMinutenMinLeer};
    case 32: return Zeit<std::int16_t>{&kla.m_nMittagMinutenMax, &kla.m_nGrenzFlags2, CKlaLe::kMittagMinutenMaxLeer};
    case 33: return Zeit<std::int16_t>{&kla.m_nHfZeitMax, &kla.m_nKlaFlagsB, CKla::kHfZeitLeer};
    case 37: return AusMaske(kla, 12566);
    case 38: return AusMaske(kla, 12031);
    case 39: return AusMaske(kla, 12032);
    case 40: return AusMaske(kla, 12871);
    case 41: return AusMaske(kla, 12870);
    case 42: return AusMaske(kla, 12872);
    case 45: return AusMaske(kla, 18268);
    case 46: return AusMaske(kla, 18367);
    default: return {};
    }
}

bool KlaSetzen(CElement& element, const std::string& text, int spalte)
{
    auto& kla = static_cast<CKla&>(element);
    if (RaumBeschreibungSetzen(kla, text, spalte)) return true;
    switch (spalte) {
    case 11:
        kla.m_strStTafelName = text;
        kla.m_pStTafel = static_cast<CStTafel*>(RefSetzen('S', text));
        return true;
    case 12:
        kla.m_strAbtName = text;
        kla.m_pAbt = static_cast<CAbt*>(RefSetzen('M', text));
        return true;
    case 18:
    case 19: {
        Speichern(KlaZugriff(kla, spalte), text);
        const CDatum& datum = spalte == 18 ? kla.m_DatumVon : kla.m_DatumBis;
        CheckDatumInPeriode(datum.GetTag());
        if (CElListe* liste = TheDaten().GetListe('K')) liste->m_nFlags |= CElListe::kAenderung | CElListe::kAenderungWerte;
        return true;
    }
    case 23: FaktorSetzen(kla, text); return true;
    case 35: AliasSetzen(kla, text, CAliasIter::kAktuellePeriode); return true;
    case 36:
        RefSetzen('L', text);
        kla.m_strKlassenlehrer = text;
        return true;
    default: return false;
    }
}

std::string KlaText(CElement& element, int spalte)
{
    auto& kla = static_cast<CKla&>(element);
    const bool zeit = kla.HasZeitwuensche();
    switch (spalte) {
    case 11: return RefText(kla.m_pStTafel);
    case 12: return RefText(kla.m_pAbt);
    case 15: return std::to_string(kla.m_nWeiblich + kla.m_nMaennlich);
    case 23: return WertText(kla.m_nFaktor, 3);
    case 35: return AliasText(kla);
    case 36: return kla.m_strKlassenlehrer;
    case 43: return Haken(zeit);
    case 44: {
        std::vector<CKennzeichen> k = GrundKennzeichen(kla, true);
        k.push_back({1121302, (kla.m_nKlaFlagsA & CKla::kTeilzeit) != 0});
        k.push_back({1121402, (kla.m_nKlaFlagsA & CKla::kHohlstunden) != 0});
        k.push_back({6135203, zeit});
        return KennzeichenText(k);
    }
    case 47: return Haken(HatPeriodenKopien(kla));
    default: return GemeinsamerText(kla, spalte);
    }
}

}  // namespace

const CArtRegeln& KlaRegeln()
{
    static constexpr CArtRegeln kRegeln{48, KlaZugriff, KlaSetzen, KlaText, {}};
    return kRegeln;
}

}  // namespace stammarten
