#include "views/untlupezeilen.h"

#include <algorithm>
#include <cstdint>

#include "base/eingabetext.h"
#include "base/textrand.h"
#include "base/wertcodes.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/untzeiletext.h"

namespace {

constexpr int kKlassenMax = 50;

std::string OhneIgnoriert(std::string_view text)
{
    std::string ergebnis(Getrimmt(text));
    if (ergebnis.ends_with("(i)")) ergebnis = std::string(Getrimmt(ergebnis.substr(0, ergebnis.size() - 3)));
    return ergebnis;
}

std::string Anzahl(bool leer, int wert) { return leer ? std::string() : std::to_string(wert); }

void SetzeAnzahl(const std::string& text, bool& leer, std::int16_t& wert)
{
    const std::string_view getrimmt = Getrimmt(text);
    leer = getrimmt.empty();
    wert = 0;
    if (!leer) ParseCellShort(getrimmt, wert, 0, 999, 0);
}

}  // namespace

char LupeSpaltenArt(int spalte)
{
    switch (spalte) {
    case kLupeLehrer: return 'L';
    case kLupeFach: return 'F';
    case kLupeKlassen: return 'K';
    case kLupeRaum:
    case kLupeStammraum: return 'R';
    default: return ' ';
    }
}

int LupeArtSpalte(char art)
{
    switch (art) {
    case 'L': return kLupeLehrer;
    case 'F': return kLupeFach;
    case 'K': return kLupeKlassen;
    case 'R': return kLupeRaum;
    default: return -1;
    }
}

int LupeSpaltenFeld(int spalte)
{
    switch (spalte) {
    case kLupeLehrer: return 12118;
    case kLupeFach: return 12114;
    case kLupeKlassen: return 12889;
    case kLupeRaum: return 12890;
    case kLupeStammraum: return 12891;
    case kLupeText: return 12636;
    case kLupeText2: return 12690;
    case kLupeArt: return 18437;
    case kLupeTyp: return 18438;
    case kLupeGrund: return 18439;
    default: return 0;
    }
}

std::string KlassenText(std::string_view text)
{
    std::string ergebnis;
    std::string_view rest = text;
    for (int teil = 0; teil < kKlassenMax && !rest.empty(); ++teil) {
        const auto komma = rest.find(',');
        const std::string name = OhneIgnoriert(rest.substr(0, komma));
        rest = komma == std::string_view::npos ? std::string_view{} : rest.substr(komma + 1);
        const CElement* kla = name.empty() ? nullptr : TheDaten().FindElement(name, "K", 0);
        if (kla == nullptr) continue;
        if (!ergebnis.empty()) ergebnis += ", ";
        ergebnis += kla->m_strName;
        if (kla->IsIgnoriert()) ergebnis += " (i)";
    }
    return ergebnis;
}

CLupeZeile LupeZeileTexte(const CUntZeileText& zeile, int nummer)
{
    CLupeZeile t;
    t[kLupeNummer] = std::to_string(nummer);
    t[kLupeLehrer] = zeile.m_strLehrer;
    t[kLupeFach] = zeile.m_strFach;
    t[kLupeKlassen] = KlassenText(zeile.m_strKlassen);
    t[kLupeRaum] = zeile.m_strRaum.empty() ? zeile.m_strWunschRaum : zeile.m_strRaum;
    t[kLupeStammraum] = zeile.m_strWunschRaum;
    t[kLupeMaennlich] = Anzahl(zeile.m_bSchueler1Leer, zeile.m_nSchueler1);
    t[kLupeWeiblich] = Anzahl(zeile.m_bSchueler2Leer, zeile.m_nSchueler2);
    t[kLupeText] = zeile.m_strText1;
    t[kLupeStatistik] = zeile.m_cCode > ' ' ? std::string(1, zeile.m_cCode) : std::string();
    t[kLupeWert] = WertCodeText(WertCodeZeichen(zeile.m_szWert));
    t[kLupeText2] = zeile.m_strText2;
    t[kLupeFrage] = (zeile.m_nFlagsC & 0x02) != 0 ? "?" : "";
    t[kLupeFix] = (zeile.m_nFlagsC & 0x01) != 0 ? "x" : " ";
    t[kLupeArt] = zeile.m_strText3;
    t[kLupeTyp] = zeile.m_cModus > ' ' ? std::string(1, zeile.m_cModus) : std::string();
    t[kLupeGrund] = zeile.m_strText4;
    return t;
}

void LupeZeileSetzen(CUntZeileText& zeile, const CLupeZeile& t)
{
    zeile.m_strLehrer = OhneIgnoriert(t[kLupeLehrer]);
    zeile.m_strFach = OhneIgnoriert(t[kLupeFach]);
    std::string klassen;
    for (char c : t[kLupeKlassen]) {
        if (c != ' ') klassen += c;
    }
    zeile.m_strKlassen = klassen;
    const std::string raum = OhneIgnoriert(t[kLupeRaum]);
    zeile.m_strWunschRaum = OhneIgnoriert(t[kLupeStammraum]);
    zeile.m_strRaum = raum == zeile.m_strWunschRaum ? std::string() : raum;
    SetzeAnzahl(t[kLupeMaennlich], zeile.m_bSchueler1Leer, zeile.m_nSchueler1);
    SetzeAnzahl(t[kLupeWeiblich], zeile.m_bSchueler2Leer, zeile.m_nSchueler2);
    zeile.m_strText1 = t[kLupeText];
    zeile.m_cCode = t[kLupeStatistik].empty() ? ' ' : t[kLupeStatistik].front();
    const std::string wert(Getrimmt(t[kLupeWert]));
    zeile.m_szWert = kWertCodeLeer;
    if (!wert.empty()) {
        const std::string code = WertCodeFromText(std::string_view(wert).substr(0, 9));
        std::copy_n(code.begin(), std::min<std::size_t>(code.size(), zeile.m_szWert.size()), zeile.m_szWert.begin());
    }
    zeile.m_strText2 = t[kLupeText2];
    zeile.m_nFlagsC = static_cast<std::uint8_t>((zeile.m_nFlagsC & ~0x01) | (Getrimmt(t[kLupeFix]) == "x" ? 0x01 : 0));
    if (t[kLupeFrage].empty()) zeile.m_nFlagsC &= static_cast<std::uint8_t>(~0x02);
    zeile.m_strText3 = t[kLupeArt];
    zeile.m_cModus = t[kLupeTyp].empty() ? 'n' : t[kLupeTyp].front();
    zeile.m_strText4 = t[kLupeGrund];
}

bool IstLeereLupeZeile(const CLupeZeile& t)
{
    return std::all_of(t.begin() + 1, t.end(), [](const std::string& s) { return Getrimmt(s).empty(); });
}
