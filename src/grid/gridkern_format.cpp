// Formatting: the current cell or selected block, settings over explicit
// blocks, borders, column and row settings, clearing and fitting widths.
#include <algorithm>

#include "grid/gridkern.h"
#include "grid/detail/gridkern_schleifen.h"

namespace {

// A flag read back as the 16-bit boolean the callers test (-1 true).
CGridWert Flag(bool an)
{
    return CGridWert(static_cast<std::int16_t>(an ? -1 : 0));
}

CGridWert Farbe(std::uint32_t farbe)
{
    return CGridWert(static_cast<std::int32_t>(farbe));
}

std::uint32_t AlsFarbe(const CGridWert& wert)
{
    return static_cast<std::uint32_t>(wert.AlsZahl());
}

void Setzen(CGridZelle& zelle, grid::Zelle einstellung, const CGridWert& wert)
{
    using grid::Zelle;
    switch (einstellung) {
    case Zelle::Text: zelle.strText = wert.AlsText(); break;
    case Zelle::Ausrichtung: zelle.nAusrichtung = wert.AlsZahl(); break;
    case Zelle::Bild: zelle.bild = wert.AlsBild(); break;
    case Zelle::BildAusrichtung: zelle.nBildAusrichtung = wert.AlsZahl(); break;
    case Zelle::Haken: zelle.nHaken = wert.AlsZahl(); break;
    case Zelle::Hintergrund: zelle.hintergrund = AlsFarbe(wert); break;
    case Zelle::Vordergrund: zelle.vordergrund = AlsFarbe(wert); break;
    case Zelle::FlutProzent: zelle.nFlutProzent = wert.AlsZahl(); break;
    case Zelle::FlutFarbe: zelle.nFlutFarbe = AlsFarbe(wert); break;
    case Zelle::SchriftName: zelle.strSchrift = wert.AlsText(); break;
    case Zelle::SchriftGroesse: zelle.fGroesse = wert.AlsFloat(); break;
    case Zelle::Fett: zelle.bFett = wert.AlsBool(); break;
    case Zelle::Kursiv: zelle.bKursiv = wert.AlsBool(); break;
    case Zelle::Unterstrichen: zelle.bUnterstrichen = wert.AlsBool(); break;
    case Zelle::Durchgestrichen: zelle.bDurchgestrichen = wert.AlsBool(); break;
    case Zelle::Daten: zelle.daten = wert; break;
    case Zelle::Wert21: zelle.nWert21 = wert.AlsZahl(); break;
    }
}

CGridWert Lesen(const CGridZelle& zelle, grid::Zelle einstellung)
{
    using grid::Zelle;
    switch (einstellung) {
    case Zelle::Text: return CGridWert(zelle.strText);
    case Zelle::Ausrichtung: return CGridWert(static_cast<std::int32_t>(zelle.nAusrichtung));
    case Zelle::Bild: return zelle.bild.nId ? CGridWert(zelle.bild) : CGridWert();
    case Zelle::BildAusrichtung: return CGridWert(static_cast<std::int32_t>(zelle.nBildAusrichtung));
    case Zelle::Haken: return CGridWert(static_cast<std::int32_t>(zelle.nHaken));
    case Zelle::Hintergrund: return Farbe(zelle.hintergrund.value_or(0));  // 0: no colour of its own
    case Zelle::Vordergrund: return Farbe(zelle.vordergrund.value_or(0));
    case Zelle::FlutProzent: return CGridWert(static_cast<std::int32_t>(zelle.nFlutProzent));
    case Zelle::FlutFarbe: return Farbe(zelle.nFlutFarbe);
    case Zelle::SchriftName: return CGridWert(zelle.strSchrift);
    case Zelle::SchriftGroesse: return CGridWert(zelle.fGroesse);
    case Zelle::Fett: return Flag(zelle.bFett);
    case Zelle::Kursiv: return Flag(zelle.bKursiv);
    case Zelle::Unterstrichen: return Flag(zelle.bUnterstrichen);
    case Zelle::Durchgestrichen: return Flag(zelle.bDurchgestrichen);
    case Zelle::Daten: return zelle.daten;
    case Zelle::Wert21: return CGridWert(static_cast<std::int32_t>(zelle.nWert21));
    }
    return {};
}

}  // namespace

void CGridKern::SetFillStyle(int art)
{
    m_nFuellen = art;
}

void CGridKern::SetCellBackColor(std::uint32_t farbe)
{
    FuerFormatZellen([farbe](CGridZelle& z) { z.hintergrund = farbe; });
}

void CGridKern::SetCellForeColor(std::uint32_t farbe)
{
    FuerFormatZellen([farbe](CGridZelle& z) { z.vordergrund = farbe; });
}

void CGridKern::SetCellAlignment(int ausrichtung)
{
    FuerFormatZellen([ausrichtung](CGridZelle& z) { z.nAusrichtung = ausrichtung; });
}

void CGridKern::SetCellPicture(CGridBild bild)
{
    FuerFormatZellen([bild](CGridZelle& z) { z.bild = bild; });
}

void CGridKern::SetCellPictureAlignment(int ausrichtung)
{
    FuerFormatZellen([ausrichtung](CGridZelle& z) { z.nBildAusrichtung = ausrichtung; });
}

std::string CGridKern::GetCellFontName() const
{
    const auto& name = ZelleRef(m_nZeile, m_nSpalte).strSchrift;
    return name.empty() ? m_strSchrift : name;
}

void CGridKern::SetCellFontName(std::string_view name)
{
    FuerFormatZellen([name](CGridZelle& z) { z.strSchrift = name; });
}

float CGridKern::GetCellFontSize() const
{
    const float groesse = ZelleRef(m_nZeile, m_nSpalte).fGroesse;
    return groesse > 0 ? groesse : m_fSchriftGroesse;
}

void CGridKern::SetCellFontSize(float punkte)
{
    FuerFormatZellen([punkte](CGridZelle& z) { z.fGroesse = punkte; });
}

bool CGridKern::GetCellFontBold() const
{
    return ZelleRef(m_nZeile, m_nSpalte).bFett || m_bSchriftFett;
}

void CGridKern::SetCellFontBold(bool fett)
{
    FuerFormatZellen([fett](CGridZelle& z) { z.bFett = fett; });
}

void CGridKern::SetProp57(bool an)
{
    FuerFormatZellen([an](CGridZelle& z) { z.bStil57 = an; });
}

// A cell of a boolean column without a state of its own shows an empty box.
int CGridKern::GetCellChecked() const
{
    const int haken = ZelleRef(m_nZeile, m_nSpalte).nHaken;
    if (haken == grid::kKeinHaken && m_nZeile >= m_nFesteZeilen && GetColDataType(m_nSpalte) == grid::kTypBool)
        return grid::kHakenLeer;
    return haken;
}

void CGridKern::SetCellChecked(int haken)
{
    FuerFormatZellen([haken](CGridZelle& z) { z.nHaken = haken; });
}

// With fill style 1 every cell of the selected block gets the four outer
// sides; with fill style 0 the block as a whole does, and the inner lines
// between its cells take the inner widths.
void CGridKern::CellBorder(std::uint32_t farbe, short links, short oben, short rechts, short unten,
                           short innenSenkrecht, short innenWaagrecht)
{
    const CGridBereich b = Auswahl();
    const bool jedeZelle = m_nFuellen == grid::kFuellenBereich;
    const auto linie = [farbe](std::optional<CGridLinie>& ziel, short breite) {
        if (breite >= 0)
            ziel = CGridLinie{breite, farbe};
    };
    for (int z = b.nZeile1; z <= b.nZeile2; ++z)
        for (int s = b.nSpalte1; s <= b.nSpalte2; ++s) {
            auto* zelle = Zelle(z, s);
            if (!zelle)
                continue;
            linie(zelle->links, jedeZelle || s == b.nSpalte1 ? links : innenSenkrecht);
            linie(zelle->rechts, jedeZelle || s == b.nSpalte2 ? rechts : innenSenkrecht);
            linie(zelle->oben, jedeZelle || z == b.nZeile1 ? oben : innenWaagrecht);
            linie(zelle->unten, jedeZelle || z == b.nZeile2 ? unten : innenWaagrecht);
        }
    Melden(Aenderung::Inhalt);
}

CGridWert CGridKern::GetCell(grid::Zelle einstellung, int zeile1, int spalte1, int, int) const
{
    if (zeile1 < 0)
        zeile1 = m_nZeile;
    if (spalte1 < 0)
        spalte1 = m_nSpalte;
    if (!ZeileGueltig(zeile1) || !SpalteGueltig(spalte1))
        return {};
    return Lesen(ZelleRef(zeile1, spalte1), einstellung);
}

void CGridKern::SetCell(grid::Zelle einstellung, int zeile1, int spalte1, int zeile2, int spalte2,
                        const CGridWert& wert)
{
    if (zeile1 < 0)
        zeile1 = m_nZeile;
    if (spalte1 < 0)
        spalte1 = m_nSpalte;
    if (zeile2 < 0)
        zeile2 = zeile1;
    if (spalte2 < 0)
        spalte2 = spalte1;
    if (zeile2 < zeile1)
        std::swap(zeile1, zeile2);
    if (spalte2 < spalte1)
        std::swap(spalte1, spalte2);
    zeile2 = std::min(zeile2, GetRows() - 1);
    spalte2 = std::min(spalte2, GetCols() - 1);
    for (int z = zeile1; z <= zeile2; ++z)
        for (int s = spalte1; s <= spalte2; ++s)
            if (auto* zelle = Zelle(z, s))
                Setzen(*zelle, einstellung, wert);
    if (zeile1 == zeile2 && spalte1 == spalte2)
        Melden(Aenderung::Zelle, zeile1, spalte1);
    else
        Melden(Aenderung::Inhalt);
}

// ---- columns and rows ----

void CGridKern::SetColAlignment(int spalte, int ausrichtung)
{
    FuerSpalten(spalte, [ausrichtung](CGridSpalte& s) { s.nAusrichtung = ausrichtung; });
    Melden(Aenderung::Inhalt);
}

int CGridKern::GetColAlignment(int spalte) const
{
    return SpalteGueltig(spalte) ? m_Spalten[static_cast<std::size_t>(spalte)].nAusrichtung
                                 : grid::kStandardAusrichtung;
}

int CGridKern::GetColWidth(int spalte) const
{
    if (!SpalteGueltig(spalte))
        return 0;
    const int breite = m_Spalten[static_cast<std::size_t>(spalte)].nBreite;
    return breite < 0 ? m_nStandardBreite : breite;
}

void CGridKern::SetColWidth(int spalte, int twips)
{
    FuerSpalten(spalte, [twips](CGridSpalte& s) { s.nBreite = twips; });
    Melden(Aenderung::Layout);
}

int CGridKern::GetRowHeight(int zeile) const
{
    if (!ZeileGueltig(zeile))
        return 0;
    const int hoehe = m_Zeilen[static_cast<std::size_t>(zeile)].nHoehe;
    return hoehe < 0 ? m_nStandardHoehe : hoehe;
}

void CGridKern::SetRowHeight(int zeile, int twips)
{
    FuerZeilen(zeile, [twips](CGridZeile& z) { z.nHoehe = twips; });
    Melden(Aenderung::Layout);
}

int CGridKern::GetColDataType(int spalte) const
{
    return SpalteGueltig(spalte) ? m_Spalten[static_cast<std::size_t>(spalte)].nTyp : grid::kTypStandard;
}

void CGridKern::SetColDataType(int spalte, int typ)
{
    FuerSpalten(spalte, [typ](CGridSpalte& s) { s.nTyp = typ; });
    Melden(Aenderung::Inhalt);
}

std::string CGridKern::GetColComboList(int spalte) const
{
    return SpalteGueltig(spalte) ? m_Spalten[static_cast<std::size_t>(spalte)].strAuswahl : std::string();
}

void CGridKern::SetColComboList(int spalte, std::string_view liste)
{
    FuerSpalten(spalte, [liste](CGridSpalte& s) { s.strAuswahl = liste; });
}

bool CGridKern::GetRowHidden(int zeile) const
{
    if (!ZeileGueltig(zeile)) return false;
    GliederungPruefen();
    const CGridZeile& z = m_Zeilen[static_cast<std::size_t>(zeile)];
    return z.bVersteckt || z.bEingeklappt;
}

void CGridKern::SetRowHidden(int zeile, bool versteckt)
{
    FuerZeilen(zeile, [versteckt](CGridZeile& z) { z.bVersteckt = versteckt; });
    Melden(Aenderung::Layout);
}

bool CGridKern::GetColHidden(int spalte) const
{
    return SpalteGueltig(spalte) && m_Spalten[static_cast<std::size_t>(spalte)].bVersteckt;
}

void CGridKern::SetColHidden(int spalte, bool versteckt)
{
    FuerSpalten(spalte, [versteckt](CGridSpalte& s) { s.bVersteckt = versteckt; });
    Melden(Aenderung::Layout);
}

void CGridKern::SetProp138(int spalte, int wert)
{
    FuerSpalten(spalte, [wert](CGridSpalte& s) { s.nWert138 = wert; });
}

void CGridKern::SetFixedAlignment(int spalte, int ausrichtung)
{
    FuerSpalten(spalte, [ausrichtung](CGridSpalte& s) { s.nFestAusrichtung = ausrichtung; });
    Melden(Aenderung::Inhalt);
}

int CGridKern::GetFixedAlignment(int spalte) const
{
    return SpalteGueltig(spalte) ? m_Spalten[static_cast<std::size_t>(spalte)].nFestAusrichtung
                                 : grid::kStandardAusrichtung;
}

// Without font metrics a character counts 100 twips (about the average
// character of an 8-point font); the widget measures with the real font.
int CGridKern::TextBreite(std::string_view text, const CGridZelle&) const
{
    int zeichen = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++zeichen;
    return zeichen * 100;
}

void CGridKern::AutoSize(int von, int bis, bool gleich, int extra)
{
    if (bis < 0)
        bis = von;
    von = std::max(von, 0);
    bis = std::min(bis, GetCols() - 1);
    constexpr int kRand = 120;  // the text's margins in the cell
    const CGridVerbundIndex& verbunden = Verbund();
    const auto breitVerbunden = [&verbunden](int z, int s) {
        const CGridBereich* b = verbunden.Finden(z, s);
        return b != nullptr && b->nSpalte1 != b->nSpalte2;
    };
    std::vector<int> breiten;
    for (int s = von; s <= bis; ++s) {
        int breite = 0;
        for (int z = 0; z < GetRows(); ++z) {
            // a caption across several columns does not widen one of them
            if (GetRowHidden(z) || breitVerbunden(z, s))
                continue;
            const auto& zelle = ZelleRef(z, s);
            breite = std::max(breite, TextBreite(zelle.strText, zelle));
        }
        breiten.push_back(breite + kRand + extra);
    }
    const int groesste = breiten.empty() ? 0 : *std::max_element(breiten.begin(), breiten.end());
    for (int s = von; s <= bis; ++s)
        m_Spalten[static_cast<std::size_t>(s)].nBreite = gleich ? groesste : breiten[static_cast<std::size_t>(s - von)];
    Melden(Aenderung::Layout);
}

// ---- clearing ----

void CGridKern::Clear(int wo, int was)
{
    CGridBereich b{0, 0, GetRows() - 1, GetCols() - 1};
    if (wo == grid::kLoeschenBeweglich)
        b = CGridBereich{m_nFesteZeilen, m_nFesteSpalten, GetRows() - 1, GetCols() - 1};
    else if (wo == grid::kLoeschenAuswahl)
        b = Auswahl();
    for (int z = b.nZeile1; z <= b.nZeile2; ++z)
        for (int s = b.nSpalte1; s <= b.nSpalte2; ++s) {
            auto* zelle = Zelle(z, s);
            if (!zelle)
                continue;
            if (was == grid::kLoeschenAlles || was == grid::kLoeschenBeweglich)
                zelle->strText.clear();
            if (was == grid::kLoeschenAlles || was == grid::kLoeschenAuswahl)
                zelle->FormatLeeren();
            if (was == grid::kLoeschenAlles || was == grid::kLoeschenDaten)
                zelle->daten = CGridWert();
        }
    Melden(Aenderung::Inhalt);
}
