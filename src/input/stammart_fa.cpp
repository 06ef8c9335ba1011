// The subject columns of the catalogue: store rules and texts.

#include <array>

#include "base/werteinstellungen.h"
#include "base/werttext.h"
#include "base/zahltext.h"
#include "input/detail/stammarten.h"
#include "model/alias.h"
#include "model/beschreibung.h"
#include "model/detail/fasatzspalten.h"
#include "model/fa.h"
#include "values/wertsumme.h"

namespace stammarten {

using namespace stammzugriff;

namespace {

constexpr std::array kFaNurMinuten{26, 27, 28, 29, 30, 31, 32};

CZugriff FaZugriff(CElement& element, int spalte)
{
    auto& fa = static_cast<CFa&>(element);
    // Columns 19 to 35: the mask's flags and minute limits.
    constexpr std::array<int, 17> kMaske{12859, 12863, 12858, 12860, 12856, 12857, 12861, 12236, 12237,
                                         12239, 12240, 12242, 12244, 12246, 12478, 12547, 12479};
    if (spalte >= 19 && spalte <= 35) return AusMaske(fa, kMaske[static_cast<std::size_t>(spalte - 19)]);
    if (CZugriff z = GemeinsamerZugriff(fa, spalte); IstFeld(z)) return z;
    switch (spalte) {
    case 11: return AusMaske(fa, 12017);
    case 40: return AusMaske(fa, 18268);
    case 41: return AusMaske(fa, 18367);
    default: return {};
    }
}

void FaBit(std::uint8_t& byte, std::uint8_t bit, bool an)
{
    byte = static_cast<std::uint8_t>(an ? byte | bit : byte & ~bit);
}

bool FaSetzen(CElement& element, const std::string& text, int spalte)
{
    auto& fa = static_cast<CFa&>(element);
    switch (spalte) {
    case 3:
    case 5:
        RaumBeschreibungSetzen(fa, text, spalte);
        if (spalte == 3) fa.RaumInUnterrichte(0);
        return true;
    case 12: AliasSetzen(fa, text, CAliasIter::kAllePerioden); return true;
    case 15:
        return Speichern(Paar{&fa.m_nNachmittagMin, &fa.m_nNachmittagMax, &fa.m_nCodes2,
                              fasatzspalten::kNachmittagMinLeer | fasatzspalten::kNachmittagMaxLeer},
                         text);
    case 16: {
        std::uint8_t leer = 0;
        Speichern(Paar{&fa.m_nWochenMin, &fa.m_nWochenMax, &leer, 1}, text);
        FaBit(fa.m_nLeer, fasatzspalten::kWochenMinLeer, leer != 0);
        FaBit(fa.m_nCodes2, CFa::kWochenMaxLeer, leer != 0);
        return true;
    }
    case 17: FaktorSetzen(fa, text); return true;
    default: return false;
    }
}

std::string FaText(CElement& element, int spalte)
{
    auto& fa = static_cast<CFa&>(element);
    const bool zeit = fa.HasZeitwuensche();
    switch (spalte) {
    case 12: return AliasText(fa);
    case 13: return Zeigen(AusMaske(fa, 12007));
    case 14: return Zeigen(AusMaske(fa, 12006));
    case 15: return Zeigen(Paar{&fa.m_nNachmittagMin, &fa.m_nNachmittagMax, nullptr, 0});
    case 16: {
        const bool minLeer = (fa.m_nLeer & fasatzspalten::kWochenMinLeer) != 0;
        const bool maxLeer = (fa.m_nCodes2 & CFa::kWochenMaxLeer) != 0;
        std::uint8_t leer = minLeer && maxLeer ? 1 : 0;
        return Zeigen(Paar{&fa.m_nWochenMin, &fa.m_nWochenMax, &leer, 1});
    }
    case 17: return GetFaktorAnzeige(&fa);
    case 36: return Haken(zeit);
    case 37: {
        const std::uint8_t c1 = fa.m_nCodes1;
        const std::uint8_t c2 = fa.m_nCodes2;
        std::vector<CKennzeichen> k = GrundKennzeichen(fa, true);
        k.insert(k.end(), {{1110602, (c1 & CFa::kDoppelStreng) != 0},
                           {1110702, (c1 & CFa::kDoppelUeberPause) != 0},
                           {1110402, (c1 & CFa::kWahlfach) != 0},
                           {1110902, (c1 & CFa::kNichtRand) != 0},
                           {1110802, (c1 & CFa::kHauptfach) != 0},
                           {1110502, (c1 & CFa::kRandfach) != 0},
                           {1111002, (c1 & CFa::kMehrmalsAmTag) != 0},
                           {2214603, (c2 & CFa::kBereitschaft) != 0},
                           {2214703, (c2 & CFa::kNichtVertreten) != 0},
                           {2214803, (c2 & CFa::kEntfallNichtZaehlen) != 0},
                           {6135203, zeit}});
        return KennzeichenText(k);
    }
    case 38:
    case 39: {
        CWertSumme summe;
        summe.Rechnen(&fa);
        return spalte == 38 ? TenthsText(summe.m_nStunden)
                            : FormatWert(summe.m_nWert, GetWertEinstellungen().m_nDezimalstellen);
    }
    default: return GemeinsamerText(fa, spalte);
    }
}

}  // namespace

const CArtRegeln& FaRegeln()
{
    static constexpr CArtRegeln kRegeln{42, FaZugriff, FaSetzen, FaText, kFaNurMinuten};
    return kRegeln;
}

}  // namespace stammarten
