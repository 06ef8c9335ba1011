#include "grid/ui/vsflexgridex.h"

#include "base/schrift.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include "grid/namensergaenzung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementiter.h"

namespace {

// The system button-face colour as 0x00BBGGRR.
std::uint32_t KnopfFlaeche()
{
    const QColor farbe = QApplication::palette().color(QPalette::Button);
    return grid::Rgb(farbe.red(), farbe.green(), farbe.blue());
}

}  // namespace

CVSFlexGridEx::CVSFlexGridEx(QWidget* parent) : CVSFlexGrid(parent) {}

void CVSFlexGridEx::InitStandardStyle()
{
    SetAllowUserResizing(1);
    SetScrollBars(grid::kBalkenBeide);
    SetColAlignment(0, grid::kLinks);
    SetEditable(1);
    SetAllowBigSelection(false);
    SetFillStyle(grid::kFuellenBereich);
    SetGridColor(grid::kGitterGrau);
    SetScrollTrack(true);
    SetProp101(1);
    SetBackColorFrozen(KnopfFlaeche());
}

// ---- cell settings ----

void CVSFlexGridEx::SetCellProperty(grid::Zelle e, int z1, int s1, int z2, int s2, int wert)
{
    SetCell(e, z1, s1, z2, s2, CGridWert(static_cast<std::int32_t>(wert)));
}

void CVSFlexGridEx::SetCellPropertyString(grid::Zelle e, int z1, int s1, int z2, int s2, std::string_view wert)
{
    SetCell(e, z1, s1, z2, s2, CGridWert(std::string(wert)));
}

void CVSFlexGridEx::SetCellPropertyVariant(grid::Zelle e, int z1, int s1, int z2, int s2, const CGridWert& wert)
{
    SetCell(e, z1, s1, z2, s2, wert);
}

void CVSFlexGridEx::SetCellPropertyAt(grid::Zelle e, int zeile, int spalte, int wert)
{
    SetCellProperty(e, zeile, spalte, zeile, spalte, wert);
}

int CVSFlexGridEx::GetCellProperty(grid::Zelle e, int z1, int s1, int z2, int s2) const
{
    return CGridErweiterung::GetCellProperty(*this, e, z1, s1, z2, s2);
}

int CVSFlexGridEx::GetCellPropertyAt(grid::Zelle e, int zeile, int spalte) const
{
    return GetCellProperty(e, zeile, spalte, zeile, spalte);
}

CGridWert CVSFlexGridEx::GetCellPropertyVariant(grid::Zelle e, int z1, int s1, int z2, int s2) const
{
    return GetCell(e, z1, s1, z2, s2);
}

bool CVSFlexGridEx::GetCellPropertyBool(grid::Zelle e, int zeile, int spalte) const
{
    return CGridErweiterung::GetCellPropertyBool(*this, e, zeile, spalte);
}

short CVSFlexGridEx::GetCellCheckedAt(int zeile, int spalte) const
{
    return CGridErweiterung::GetCellCheckedAt(*this, zeile, spalte);
}

// ---- sizes ----

int CVSFlexGridEx::GetVisibleColsWidth(bool bare) const
{
    int breite = 0;
    for (int s = 0; s < GetCols(); ++s)
        if (IsColVisible(s))
            breite += TwipsToPixelX(GetColWidth(s));
    if (bare)
        return breite;
    if (Tabelle().verticalScrollBar()->isVisible())
        breite += Tabelle().style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return breite + 4;
}

int CVSFlexGridEx::GetVisibleRowsHeight() const
{
    int hoehe = 0;
    for (int z = 0; z < GetRows(); ++z)
        if (IsRowVisible(z))
            hoehe += TwipsToPixelY(GetRowHeight(z));
    if (Tabelle().horizontalScrollBar()->isVisible())
        hoehe += Tabelle().style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return hoehe + 4;
}

CRect CVSFlexGridEx::GetCellRect(int zeile, int spalte) const
{
    CRect rechteck;
    rechteck.left = TwipsToPixelX(GetColPos(spalte));
    rechteck.top = TwipsToPixelY(GetRowPos(zeile));
    rechteck.right = TwipsToPixelX(GetColPos(spalte) + GetColWidth(spalte));
    rechteck.bottom = TwipsToPixelY(GetRowPos(zeile) + GetRowHeight(zeile));
    return rechteck;
}

// ---- selection ----

void CVSFlexGridEx::SelectRangeKeepCurrent(int z1, int s1, int z2, int s2, int flags)
{
    m_Erweiterung.SelectRangeKeepCurrent(*this, z1, s1, z2, s2, flags);
}

void CVSFlexGridEx::RestoreCurrentCell(int flags)
{
    m_Erweiterung.RestoreCurrentCell(*this, flags);
}

void CVSFlexGridEx::AutoSizeCols(int von, int bis, bool gleich, int extra)
{
    CGridErweiterung::AutoSizeCols(*this, von, bis, gleich, extra);
}

void CVSFlexGridEx::AutoSizeEx(int von, const CGridWert& bis, const CGridWert& gleich, const CGridWert& extra)
{
    AutoSize(von, bis.IsLeer() ? -1 : bis.AlsZahl(), gleich.AlsBool(), extra.AlsZahl());
}

// ---- borders and pictures ----

void CVSFlexGridEx::DrawRangeBorder(int z1, int s1, int z2, int s2, std::uint32_t farbe, int flags)
{
    CGridErweiterung::DrawRangeBorder(*this, z1, s1, z2, s2, farbe, flags);
}

void CVSFlexGridEx::SetCellBitmap(int zeile, int spalte, int bitmapId)
{
    CGridErweiterung::SetCellBitmap(*this, zeile, spalte, bitmapId);
}

void CVSFlexGridEx::SetCellTextFont(int zeile, int spalte, std::string_view schrift, std::string_view text, bool fett)
{
    CGridErweiterung::SetCellTextFont(*this, zeile, spalte, schrift, text, fett);
}

// ---- drag start ----

bool CVSFlexGridEx::OnMouseDownDrag(short taste, short shift, float x, float y, int spalte)
{
    return m_Erweiterung.OnMouseDownDrag(*this, taste, shift, x, y, spalte);
}

void CVSFlexGridEx::OnMouseMoveDrag(short taste, short, float x, float y)
{
    if (m_Erweiterung.OnMouseMoveDrag(taste, x, y))
        OLEDrag();
}

void CVSFlexGridEx::OnMouseUpDrag(short taste, short, float x, float y)
{
    m_Erweiterung.OnMouseUpDrag(*this, taste, x, y);
}

// ---- completion ----

void CVSFlexGridEx::OnKeyPressEdit(char art, short* taste, int periode)
{
    if (!taste)
        return;
    const NamensSuche suche = [art, periode](std::string_view name) -> std::optional<std::string> {
        CElementIter iter(art, periode, CElementIter::kPeriodeDerKopie);
        iter.Init(art, periode, CElementIter::kPeriodeDerKopie);
        if (const CElement* element = iter.FindText(name))
            return element->m_strName;
        return std::nullopt;
    };
    const auto ergebnis = NamensErgaenzung().Taste(TheDaten().m_nAutoComplete != 0, static_cast<std::uint16_t>(*taste),
                                                  GetEditText(), GetEditSelStart(), suche);
    if (!ergebnis)
        return;
    SetEditText(ergebnis->strText);
    SetEditSelStart(ergebnis->nSelStart);
    SetEditSelLength(ergebnis->nSelLaenge);
}

void CVSFlexGridEx::SetFontFromHelper(CSchrift& schrift, CSchriftKontext& kontext)
{
    schrift.ApplyToGrid(*this, kontext);
}

void CVSFlexGridEx::PrintWithTitle(std::string_view titel)
{
    PrintGrid(titel, true, 1, 1440, 1440);
}
