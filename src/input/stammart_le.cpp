// The teacher columns of the catalogue: store rules and texts.

#include <array>

#include "base/eingabetext.h"
#include "base/werttext.h"
#include "input/detail/stammarten.h"
#include "input/stammtexte.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/beschreibung.h"
#include "model/le.h"
#include "substitution/paplan.h"
#include "substitution/vtrzaehler.h"
#include "values/lehrertag.h"
#include "views/detail/feldtexte.h"

namespace stammarten {

using namespace stammzugriff;

namespace {

constexpr std::array kLeNurMinuten{31, 32, 33, 34, 35, 36, 37, 38};

CZugriff LeZugriff(CElement& element, int spalte)
{
    auto& le = static_cast<CLe&>(element);
    // The mask's field of the column, where the mask keeps one.
    constexpr std::array<int, 72> kMaske{0,     0,     0,     0,     0,     0,     0,     0,     0,     0,
                                         0,     12042, 12102, 12041, 12043, 0,     12094, 12096, 12030, 0,
                                         12830, 12831, 0,     0,     0,     12492, 12585, 12586, 12494, 0,
                                         0,     0,     0,     0,     0,     0,     0,     0,     0,     12555,
                                         12557, 0,     12559, 0,     0,     0,     0,     0,     0,     0,
                                         12987, 12814, 12091, 12092, 12866, 12867, 12868, 12869, 12871, 12870,
                                         12872, 0,     0,     18268, 18367, 0,     12194, 13117, 0,     13210,
                                         13212, 13214};
    if (spalte > 0 && spalte < 72 && kMaske[static_cast<std::size_t>(spalte)] != 0) {
        return AusMaske(le, kMaske[static_cast<std::size_t>(spalte)]);
    }
    if (CZugriff z = GemeinsamerZugriff(le, spalte); IstFeld(z)) return z;
    switch (spalte) {
    // The teacher's own minimum break (its gap minutes per week), not the
    // timetable element's minimum break of column 38.
    case 31: return Zeit<std::int16_t>{&le.m_nHohlZeitMin, &le.m_nLeFlagsC, CLe::kHohlZeitLeer};
    case 32: return Zeit<std::int16_t>{&le.m_nPausenZeitMax, &le.m_nLeFlagsC, CLe::kPausenZeitLeer};
    case 33: return Zeit<std::int16_t>{&le.m_nMinutenProTagMin, &le.m_nGrenzFlags, CKlaLe::kMinutenMinLeer};
    case 34: return Zeit<std::int16_t>{&le.m_nMinutenProTagMax, &le.m_nGrenzFlags2, CKlaLe::kMinutenMaxLeer};
    case 35: return Zeit<std::int16_t>{&le.m_nMittagMinutenMin, &le.m_nGrenzFlags2, CKlaLe::kMittagMinutenMinLeer};
    case 36: return Zeit<std::int16_t>{&le.m_nMittagMinutenMax, &le.m_nGrenzFlags2, CKlaLe::kMittagMinutenMaxLeer};
    case 37: return Zeit<std::int16_t>{&le.m_nFolgeZeitMax, &le.m_nLeFlagsC, CLe::kFolgeZeitLeer};
    case 38: return Zeit<std::int16_t>{&le.m_nMinPause, &le.m_nStpFlags, CStpEl::kPauseLeer};
    case 68: return Zeichen{&le.m_cOptKennzeichen, true};
    default: return {};
    }
}

bool LeSetzen(CElement& element, const std::string& text, int spalte)
{
    auto& le = static_cast<CLe&>(element);
    if (RaumBeschreibungSetzen(le, text, spalte)) return true;
    switch (spalte) {
    case 15:
        feldtexte::LeAbteilungenSetzen(le, text, [](const std::string& name) {
            return static_cast<CAbt*>(RefSetzen('M', name));
        });
        return true;
    case 19: FaktorSetzen(le, text); return true;
    case 24: AliasSetzen(le, text, CAliasIter::kAktuellePeriode); return true;
    case 29: GeschlechtSetzen(le.m_nLeFlagsA, CLe::kMaennlich, CLe::kWeiblich, text); return true;
    case 30: GeschlechtSetzen(le.m_nLeFlagsA, CLe::kWeiblich, CLe::kMaennlich, text); return true;
    case 48: {
        std::int16_t wert = 0;
        const bool leer = ParseCellShort(text, wert, 0, 999, 1) != 0;
        le.m_nAufsichtMax = static_cast<std::uint32_t>(wert);
        le.m_nLeFlagsA = static_cast<std::uint8_t>(leer ? le.m_nLeFlagsA | CLe::kAufsichtLeer
                                                        : le.m_nLeFlagsA & ~CLe::kAufsichtLeer);
        return true;
    }
    default: return false;
    }
}

std::string LeText(CElement& element, int spalte)
{
    auto& le = static_cast<CLe&>(element);
    const bool zeit = le.HasZeitwuensche();
    switch (spalte) {
    case 15: return LeAbteilungenText(le);
    case 19: return WertText(le.m_nFaktor, 3);
    case 22:
    case 23: {
        std::string wert;
        std::string differenz;
        LeWertTexte(le, wert, differenz);
        return spalte == 22 ? wert : differenz;
    }
    case 24: return AliasText(le);
    case 29: return Haken((le.m_nLeFlagsA & CLe::kMaennlich) != 0);
    case 30: return Haken((le.m_nLeFlagsA & CLe::kWeiblich) != 0);
    // The weekly periods of the teacher's stand-by lessons.
    case 41: return std::to_string(GetBereitschaftsStunden(le));
    // The counters of the counting range, as the counting settings show them.
    case 43: return GetVtrZaehlerText(&le, kVtrZaehlerBilanz);
    case 44: return GetVtrZaehlerText(&le, kVtrZaehlerEntfall);
    case 45: return GetVtrZaehlerText(&le, kVtrZaehlerVertretung);
    case 46: return std::to_string(GetVtrZaehler(&le, kVtrZaehlerAufsicht));
    // Gap: no rule says which substitution counts as paid, so none is counted.
    case 47: return "0";
    case 48: return (le.m_nLeFlagsA & CLe::kAufsichtLeer) != 0 ? std::string() : std::to_string(le.m_nAufsichtMax);
    case 49: return std::to_string(GetPaAnzahl(ThePaPlan(), le, 1, 0));
    case 61: return Haken(zeit);
    case 62: {
        const std::uint8_t a = le.m_nLeFlagsA;
        std::vector<CKennzeichen> k = GrundKennzeichen(le, true);
        k.insert(k.end(), {{1283102, (a & CLe::kFlagA) != 0},
                           {1283302, (a & CLe::kFlagB) != 0},
                           {1283202, (a & CLe::kFlagC) != 0},
                           {1283502, (a & CLe::kFlagD) != 0},
                           {6135203, zeit}});
        return KennzeichenText(k);
    }
    case 65: return Haken(HatPeriodenKopien(le));
    default: return GemeinsamerText(le, spalte);
    }
}

}  // namespace

const CArtRegeln& LeRegeln()
{
    static constexpr CArtRegeln kRegeln{72, LeZugriff, LeSetzen, LeText, kLeNurMinuten};
    return kRegeln;
}

}  // namespace stammarten
