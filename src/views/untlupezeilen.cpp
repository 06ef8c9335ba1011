#include "views/untlupezeilen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/eingabetext.h"
#include "base/textrand.h"
#include "base/wertcodes.h"
#include "base/texttabelle.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/landregeln.h"
#include "model/le.h"
#include "model/untzeiletext.h"

namespace {

constexpr int kKlassenMax = 50;

std::string OhneIgnoriert(std::string_view text)
{
    std::string ergebnis(Getrimmt(text));
    if (ergebnis.ends_with("(i)")) ergebnis = std::string(Getrimmt(ergebnis.substr(0, ergebnis.size() - 3)));
    return ergebnis;
}

// Heading (text, line) and tool tip (text, line) of each logical column.
struct SLupeText {
    int kopf;
    int kopfZeile;
    int tipp;
    int tippZeile;
};
constexpr std::array<SLupeText, kLupeSpalten> kLupeTexte{{{0, 0, 11066, 1},
                                                        {1052, 2, 1052, 1},
                                                        {1053, 2, 1053, 1},
                                                        {1051, 2, 1051, 1},
                                                        {1402, 2, 1054, 1},
                                                        {1055, 2, 1055, 1},
                                                        {11206, 6, 11206, 5},
                                                        {11206, 4, 11206, 3},
                                                        {1029, 3, 1029, 1},
                                                        {1010, 2, 1010, 1},
                                                        {11058, 2, 11058, 1},
                                                        {1031, 3, 1031, 1},
                                                        {22127, 1, 22127, 1},
                                                        {61700, 1, 61700, 1},
                                                        {61721, 1, 61721, 2},
                                                        {61722, 1, 61722, 2},
                                                        {61723, 1, 61723, 2}}};

const std::string& Spalte(const CLupeZeile& zeile, int spalte) { return zeile[static_cast<std::size_t>(spalte)]; }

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
    if (zeile.m_pLe2 == nullptr) {
        t[kLupeFrage] = (zeile.m_nFlagsC & 0x02) != 0 ? "?" : "";
    } else if (zeile.m_pLe2->m_strName != zeile.m_strLehrer) {
        t[kLupeFrage] = zeile.m_pLe2->m_strName;
    }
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
    const std::string zweiter(Getrimmt(t[kLupeFrage]));
    if (zweiter.empty()) {
        zeile.m_nFlagsC &= static_cast<std::uint8_t>(~0x02);
        // An empty cell also stands for a second teacher named like the
        // line's teacher: that one stays.
        if (zeile.m_pLe2 != nullptr && zeile.m_pLe2->m_strName != zeile.m_strLehrer) zeile.m_pLe2 = nullptr;
    } else if (zweiter != "?") {
        zeile.m_pLe2 = static_cast<CLe*>(TheDaten().FindElement(zweiter, "L", 0));
    }
    zeile.m_strText3 = t[kLupeArt];
    zeile.m_cModus = t[kLupeTyp].empty() ? 'n' : t[kLupeTyp].front();
    zeile.m_strText4 = t[kLupeGrund];
}

bool IstLeereLupeZeile(const CLupeZeile& t)
{
    return std::all_of(t.begin() + 1, t.end(), [](const std::string& s) { return Getrimmt(s).empty(); });
}

std::pair<int, std::string> LupeVorgabeRaum(int spalte, std::string_view text)
{
    const char art = LupeSpaltenArt(spalte);
    if (art != 'L' && art != 'F' && art != 'K') return {-1, {}};
    const std::string name = OhneIgnoriert(art == 'K' ? text.substr(0, text.find(',')) : text);
    const CElement* element = name.empty() ? nullptr : TheDaten().FindElement(name, std::string(1, art), 0);
    if (element == nullptr || element->m_pRaum == nullptr) return {-1, {}};
    return {art == 'F' ? kLupeRaum : kLupeStammraum, element->m_pRaum->m_strName};
}

std::vector<int> LupeZeilenWarnungen(const std::vector<CLupeZeile>& zeilen)
{
    bool ohneRaum = false;
    bool gleich = false;
    bool raumDoppelt = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const CLupeZeile& a = zeilen[i];
        const std::string lehrer = OhneIgnoriert(Spalte(a, kLupeLehrer));
        if (!lehrer.empty() && Getrimmt(Spalte(a, kLupeRaum)).empty() && Getrimmt(Spalte(a, kLupeStammraum)).empty()) {
            ohneRaum = true;
        }
        for (std::size_t j = i + 1; j < zeilen.size(); ++j) {
            const CLupeZeile& b = zeilen[j];
            const std::string lehrerB = OhneIgnoriert(Spalte(b, kLupeLehrer));
            if (lehrer == lehrerB && Spalte(a, kLupeFach) == Spalte(b, kLupeFach) &&
                Spalte(a, kLupeKlassen) == Spalte(b, kLupeKlassen)) {
                const auto* le = static_cast<const CLe*>(lehrer.empty() ? nullptr : TheDaten().FindElement(lehrer, "L", 0));
                if (!IsLePlatzhalter(le)) gleich = true;
            }
            const std::string raum = OhneIgnoriert(Spalte(a, kLupeRaum));
            if (lehrer != lehrerB && !raum.empty() && raum == OhneIgnoriert(Spalte(b, kLupeRaum))) raumDoppelt = true;
        }
    }
    std::vector<int> warnungen;
    if (ohneRaum) warnungen.push_back(61361);
    if (gleich) warnungen.push_back(61142);
    if (raumDoppelt) warnungen.push_back(61143);
    return warnungen;
}

bool LupeBranTexte() { return TheDaten().GetLandCode() == "DE" && GetBundeslandKz() == "BRAN"; }

std::string LupeKopfText(int spalte, bool bran)
{
    if (spalte <= 0 || spalte >= kLupeSpalten) return {};
    if (bran && spalte == kLupeText) return LinguaText(49223, 3);
    if (bran && spalte == kLupeText2) return LinguaText(49222, 3);
    const SLupeText& t = kLupeTexte[static_cast<std::size_t>(spalte)];
    return LinguaText(t.kopf, t.kopfZeile);
}

std::string LupeTippText(int spalte, bool bran)
{
    if (spalte < 0 || spalte >= kLupeSpalten) return {};
    if (bran && spalte == kLupeText) return LinguaText(49223, 1);
    if (bran && spalte == kLupeText2) return LinguaText(49222, 1);
    const SLupeText& t = kLupeTexte[static_cast<std::size_t>(spalte)];
    return LinguaText(t.tipp, t.tippZeile);
}

std::string UntCodeListe(int feldId, std::string_view kategorie)
{
    std::string liste;
    const auto eintrag = [&liste](char code, std::string_view text) {
        liste += '|';
        liste += code;
        liste += '\t';
        liste += text;
    };
    if (feldId == 18437) {
        for (int i = 0; i < RegionalGetUntArtAnz(); ++i) {
            if (const CUntCodeZeile* z = RegionalGetUntArt(i)) eintrag(z->code, z->text);
        }
    } else if (feldId == 18438) {
        for (int i = 0; i < RegionalGetUntTypAnz(); ++i) {
            if (const CUntCodeZeile* z = RegionalGetUntTyp(i)) eintrag(z->code, z->text);
        }
    } else if (feldId == 18439) {
        // 'k' shortened lessons, 'z' additional ones; other types have none.
        const int nummer = kategorie == "k" ? 1 : kategorie == "z" ? 2 : 0;
        for (int i = 0; i < RegionalGetUntGrundAnz(); ++i) {
            const CUntGrundZeile* z = RegionalGetUntGrund(i);
            if (z != nullptr && z->kategorie == nummer) eintrag(z->code, z->text);
        }
    }
    return liste;
}

std::string LupeAuswahlListe(int spalte, char typ)
{
    return UntCodeListe(LupeSpaltenFeld(spalte), std::string(1, typ));
}

std::string LupeAuswahlName(std::string_view text) { return std::string(Getrimmt(text.substr(0, text.find('\t')))); }

CLupeLayout::CLupeLayout()
{
    sichtbar.fill(true);
    breite.fill(kNichtGesetzt);
    for (int i = 0; i < kLupeSpalten; ++i) position[static_cast<std::size_t>(i)] = i;
}

bool CLupeLayout::NieGesetzt() const
{
    return std::all_of(breite.begin(), breite.end(), [](int b) { return b == kNichtGesetzt; });
}

CLupeLayout LupeLayoutLesen(const std::array<std::string, 3>& texte)
{
    CLupeLayout layout;
    const auto zahl = [](std::string_view text, std::size_t von, std::size_t laenge, int& wert) {
        if (von + laenge > text.size()) return;
        int ergebnis = 0;
        for (std::size_t i = von; i < von + laenge; ++i) {
            if (text[i] < '0' || text[i] > '9') return;
            ergebnis = ergebnis * 10 + (text[i] - '0');
        }
        wert = ergebnis;
    };
    for (std::size_t i = 1; i < static_cast<std::size_t>(kLupeSpalten); ++i) {
        if (i < texte[0].size()) layout.sichtbar[i] = texte[0][i] != '0';
        int position = layout.position[i];
        zahl(texte[1], 2 * i, 2, position);
        if (position >= 1 && position < kLupeSpalten) layout.position[i] = position;
        zahl(texte[2], 4 * i, 4, layout.breite[i]);
    }
    return layout;
}

std::array<std::string, 3> LupeLayoutTexte(const CLupeLayout& layout)
{
    std::array<std::string, 3> texte;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kLupeSpalten); ++i) {
        texte[0] += layout.sichtbar[i] ? '1' : '0';
        char feld[8];
        std::snprintf(feld, sizeof feld, "%02d", std::clamp(layout.position[i], 0, 99));
        texte[1] += feld;
        std::snprintf(feld, sizeof feld, "%04d", std::clamp(layout.breite[i], 0, 9999));
        texte[2] += feld;
    }
    return texte;
}
