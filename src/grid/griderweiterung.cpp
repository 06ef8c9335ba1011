#include "grid/griderweiterung.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSichtbarAb = 16;     // twips: narrower columns and lower rows count as hidden
constexpr float kZiehSchwelle = 15;  // mouse movement (x plus y) that starts a drag

}  // namespace

// ---- row and column data ----

void CGridErweiterung::SetRowDataInt(CGridKern& g, int zeile, int wert)
{
    g.SetRowData(zeile, CGridWert(static_cast<std::int32_t>(wert)));
}

void CGridErweiterung::SetRowDataPtr(CGridKern& g, int zeile, const void* objekt)
{
    g.SetRowData(zeile, CGridWert(objekt));
}

int CGridErweiterung::GetRowDataInt(const CGridKern& g, int zeile)
{
    if (zeile < 0 || zeile >= g.GetRows())
        return -1;
    return g.GetRowData(zeile).AlsZahl();
}

const void* CGridErweiterung::GetRowDataPtr(const CGridKern& g, int zeile)
{
    if (zeile < 0 || zeile >= g.GetRows())
        return nullptr;
    return g.GetRowData(zeile).AlsZeiger();
}

void CGridErweiterung::SetColDataInt(CGridKern& g, int spalte, int wert)
{
    g.SetColData(spalte, CGridWert(static_cast<std::int32_t>(wert)));
}

int CGridErweiterung::GetColDataInt(const CGridKern& g, int spalte)
{
    if (spalte < 0 || spalte >= g.GetCols())
        return 0;
    return g.GetColData(spalte).AlsZahl();
}

// ---- cell settings ----

int CGridErweiterung::GetCellProperty(const CGridKern& g, grid::Zelle e, int z1, int s1, int z2, int s2)
{
    return g.GetCell(e, z1, s1, z2, s2).AlsInt();
}

bool CGridErweiterung::GetCellPropertyBool(const CGridKern& g, grid::Zelle e, int zeile, int spalte)
{
    return (GetCellProperty(g, e, zeile, spalte, zeile, spalte) & 0xFF) != 0;
}

short CGridErweiterung::GetCellCheckedAt(const CGridKern& g, int zeile, int spalte)
{
    const int haken = GetCellProperty(g, grid::Zelle::Haken, zeile, spalte, zeile, spalte);
    if (haken == grid::kKeinHaken && zeile >= g.GetFixedRows() && zeile < g.GetRows() &&
        g.GetColDataType(spalte) == grid::kTypBool)
        return grid::kHakenLeer;
    return static_cast<short>(haken);
}

// ---- visibility ----

bool CGridErweiterung::IsColVisible(const CGridKern& g, int spalte)
{
    return g.GetColWidth(spalte) >= kSichtbarAb && !g.GetColHidden(spalte);
}

bool CGridErweiterung::IsRowVisible(const CGridKern& g, int zeile)
{
    return g.GetRowHeight(zeile) >= kSichtbarAb && !g.GetRowHidden(zeile);
}

int CGridErweiterung::VisibleColsTwips(const CGridKern& g)
{
    int summe = 0;
    for (int s = 0; s < g.GetCols(); ++s)
        if (IsColVisible(g, s))
            summe += g.GetColWidth(s);
    return summe;
}

int CGridErweiterung::VisibleRowsTwips(const CGridKern& g)
{
    int summe = 0;
    for (int z = 0; z < g.GetRows(); ++z)
        if (IsRowVisible(g, z))
            summe += g.GetRowHeight(z);
    return summe;
}

// ---- selection ----

void CGridErweiterung::GetSelRowRange(const CGridKern& g, int& erste, int& letzte)
{
    erste = std::min(g.GetRow(), g.GetRowSel());
    letzte = std::max(g.GetRow(), g.GetRowSel());
}

void CGridErweiterung::GetSelColRange(const CGridKern& g, int& erste, int& letzte)
{
    erste = std::min(g.GetCol(), g.GetColSel());
    letzte = std::max(g.GetCol(), g.GetColSel());
}

void CGridErweiterung::SelectRangeKeepCurrent(CGridKern& g, int z1, int s1, int z2, int s2, int flags)
{
    m_nGemerkteZeile = g.GetRow();
    m_nGemerkteSpalte = g.GetCol();
    m_nGemerkteFuellung = g.GetFillStyle();
    if (flags & 2)
        g.SetFillStyle(grid::kFuellenBereich);
    else if (flags & 1)
        g.SetFillStyle(grid::kFuellenZelle);
    g.Select(z1, s1, static_cast<std::int16_t>(z2), static_cast<std::int16_t>(s2));
}

void CGridErweiterung::RestoreCurrentCell(CGridKern& g, int flags)
{
    if (m_nGemerkteZeile != -1)
        g.SetRow(m_nGemerkteZeile);
    if (m_nGemerkteSpalte != -1)
        g.SetCol(m_nGemerkteSpalte);
    if (flags & 2)
        g.SetFillStyle(grid::kFuellenBereich);
    else if (flags & 1)
        g.SetFillStyle(grid::kFuellenZelle);
    else
        g.SetFillStyle(m_nGemerkteFuellung);
    m_nGemerkteZeile = -1;
    m_nGemerkteSpalte = -1;
    m_nGemerkteFuellung = 0;
}

void CGridErweiterung::SetAllColAlignment(CGridKern& g, int ausrichtung)
{
    for (int s = 0; s < g.GetCols(); ++s)
        g.SetColAlignment(s, ausrichtung);
}

void CGridErweiterung::AutoSizeCols(CGridKern& g, int von, int bis, bool gleich, int extra)
{
    const int letzte = g.GetCols() - 1;
    if (bis < 0 || bis > letzte)
        bis = letzte;
    if (von < 0 || von > letzte)
        von = 0;
    g.AutoSize(von, bis, gleich, extra);
}

// ---- scrolling ----

void CGridErweiterung::EnsureRowVisible(CGridKern& g, int zeile)
{
    if (zeile == -1)
        zeile = g.GetRow();
    const int oben = g.GetTopRow();
    const int letzteGanze = std::max(g.GetBottomRow() - 1, 1);
    if (zeile < oben)
        g.SetTopRow(zeile);
    else if (zeile > letzteGanze)
        g.SetTopRow(oben + zeile - letzteGanze);
}

void CGridErweiterung::CentreCurrentCell(CGridKern& g)
{
    const int zeile = g.GetRow();
    const int oben = g.GetTopRow();
    const int unten = g.GetBottomRow();
    if (zeile < oben || zeile > unten)
        g.SetTopRow(std::max(zeile - (unten - oben) / 2, g.GetFixedRows()));
    const int spalte = g.GetCol();
    const int links = g.GetLeftCol();
    const int rechts = g.GetRightCol();
    if (spalte < links || spalte > rechts - 1)
        g.SetLeftCol(std::max(spalte - (rechts - links) / 2, g.GetFixedCols()));
}

void CGridErweiterung::AutoScrollOnDrag(CGridKern& g)
{
    const int maus = g.GetMouseRow();
    if (maus == 0 && g.GetTopRow() > 0)
        g.SetTopRow(g.GetTopRow() - 1);
    else if (maus >= 0 && maus == g.GetBottomRow() && maus + 1 < g.GetRows())
        g.SetTopRow(g.GetTopRow() + 1);
}

// ---- borders, pictures, texts ----

void CGridErweiterung::DrawRangeBorder(CGridKern& g, int z1, int s1, int z2, int s2, std::uint32_t farbe, int flags)
{
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    const int fuellung = g.GetFillStyle();
    g.SetFillStyle((flags & 4) ? grid::kFuellenBereich : grid::kFuellenZelle);
    g.Select(z1, s1, z2, s2);
    const short breite = (flags & 1) ? 0 : ((flags & 2) ? 2 : 1);
    g.CellBorder(farbe, breite, breite, breite, breite, -1, -1);
    g.SetRow(zeile);
    g.SetCol(spalte);
    g.SetFillStyle(fuellung);
}

void CGridErweiterung::ClearPictures(CGridKern& g, int z1, int s1, int z2, int s2)
{
    if (z1 == -1)
        z1 = g.GetFixedRows();
    if (s1 == -1)
        s1 = g.GetFixedCols();
    if (z2 == -1)
        z2 = g.GetRows() - 1;
    if (s2 == -1)
        s2 = g.GetCols() - 1;
    if (z1 > z2 || s1 > s2)
        return;
    g.SetCell(grid::Zelle::Bild, z1, s1, z2, s2, CGridWert(CGridBild{}));
}

void CGridErweiterung::SetCellBitmap(CGridKern& g, int zeile, int spalte, int bitmapId)
{
    g.SetCell(grid::Zelle::Bild, zeile, spalte, zeile, spalte, CGridWert(CGridBild{bitmapId}));
}

void CGridErweiterung::SetCellTextFont(CGridKern& g, int zeile, int spalte, std::string_view schrift,
                                       std::string_view text, bool fett)
{
    if (fett)
        g.SetCell(grid::Zelle::Fett, zeile, spalte, zeile, spalte, CGridWert(std::int32_t{13}));
    g.SetCell(grid::Zelle::SchriftName, zeile, spalte, zeile, spalte, CGridWert(std::string(schrift)));
    g.SetTextMatrix(zeile, spalte, text);
}

bool CGridErweiterung::IsRowEmpty(const CGridKern& g, int zeile)
{
    for (int s = g.GetFixedCols(); s < g.GetCols(); ++s)
        if (!g.TextRef(zeile, s).empty())
            return false;
    return true;
}

bool CGridErweiterung::IsColEmpty(const CGridKern& g, int spalte)
{
    for (int z = g.GetFixedRows(); z < g.GetRows(); ++z)
        if (!g.TextRef(z, spalte).empty())
            return false;
    return true;
}

// ---- drag start ----

float CGridErweiterung::Bewegung(float x, float y) const
{
    return std::fabs(static_cast<float>(m_nZiehX) - x) + std::fabs(static_cast<float>(m_nZiehY) - y);
}

bool CGridErweiterung::OnMouseDownDrag(const CGridKern& g, short taste, short shift, float x, float y, int spalte)
{
    m_bZiehenBereit = false;
    if (taste != grid::kTasteLinks || m_bZiehenBegonnen || shift != 0)
        return false;
    const int mausZeile = g.GetMouseRow();
    const int mausSpalte = g.GetMouseCol();
    if ((spalte >= 0 && mausSpalte != spalte) || mausZeile < 0)
        return false;
    m_nZiehX = static_cast<int>(x);
    m_nZiehY = static_cast<int>(y);
    m_nZiehZeile = mausZeile;
    m_nZiehSpalte = mausSpalte;
    m_bZiehenBereit = true;
    return true;
}

bool CGridErweiterung::OnMouseMoveDrag(short taste, float x, float y)
{
    if (!m_bZiehenBereit)
        return false;
    if (taste != grid::kTasteLinks) {
        m_bZiehenBereit = false;
        return false;
    }
    if (Bewegung(x, y) <= kZiehSchwelle)
        return false;
    m_bZiehenBereit = false;
    m_bZiehenBegonnen = true;
    return true;
}

void CGridErweiterung::OnMouseUpDrag(CGridKern& g, short taste, float x, float y)
{
    if (!m_bZiehenBereit)
        return;
    if (taste == grid::kTasteLinks && Bewegung(x, y) > kZiehSchwelle)
        return;
    m_bZiehenBereit = false;
    if (g.GetMouseRow() >= 0)
        g.SetRow(g.GetMouseRow());
}

void CGridErweiterung::ResetDrag()
{
    m_bZiehenBereit = false;
    m_bZiehenBegonnen = false;
}
