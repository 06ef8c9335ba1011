#include "grid/zeilengridbasis.h"

#include <algorithm>
#include <span>

#include "grid/ansichtseinstellungen_datei.h"
#include "grid/bereich.h"
#include "grid/gridcodes.h"
#include "grid/gridmarke.h"
#include "grid/spaltenlayout.h"
#include "model/dokumentaenderung.h"
#include "model/untdatenbank.h"

CZeilenGridBasis::CZeilenGridBasis() : m_pSpeicher(std::make_unique<CGridEinstellungen>())
{
    m_aGezeigt.fill(1);
    m_aVerfuegbar.fill(1);
    m_aBreite.fill(kStandardBreite);
    m_aHoehe.fill(kStandardHoehe);
    for (int i = 0; i < kMaxFelder; ++i) m_aSpalte[static_cast<std::size_t>(i)] = i;
}

CZeilenGridBasis::~CZeilenGridBasis() = default;

void CZeilenGridBasis::Aufbauen()
{
    InitFields();
    LoadColSettings();
    GridEinrichten(m_nSpaltenFelder, m_aSpalte, m_aBreite);
    if (m_bMarker) SetMarkColumn(m_nErsteZeile, true);
}

void CZeilenGridBasis::LayoutSpeichern()
{
    SaveColSettings();
    SaveRowSettings();
}

void CZeilenGridBasis::SaveColSettings()
{
    CSpaltenLayout layout(m_strAbschnitt);
    layout.SetKeys("ColOrder" + m_strName, "ColWidths" + m_strName, "ColsActive" + m_strName);
    layout.Save(m_nSpaltenFelder, m_aSpalte, m_aBreite);
    layout.SaveActive(m_nSpaltenFelder, m_aGezeigt);
}

void CZeilenGridBasis::LoadColSettings()
{
    CSpaltenLayout layout(m_strAbschnitt);
    layout.SetKeys("ColOrder" + m_strName, "ColWidths" + m_strName, "ColsActive" + m_strName);
    layout.Load(m_nSpaltenFelder, m_aSpalte, m_aBreite, kStandardBreite);
    layout.LoadActive(m_nSpaltenFelder, m_aGezeigt, 1);
}

void CZeilenGridBasis::SaveRowSettings()
{
    CSpaltenLayout layout(m_strAbschnitt);
    layout.SetKeys("RowOrder" + m_strName, "RowHeights" + m_strName, "");
    const int n = std::min({m_nZeilenFelder, kMaxFelder, static_cast<int>(m_aZeileVonFeld.size())});
    layout.Save(n, m_aZeileVonFeld, m_aHoehe);
}

void CZeilenGridBasis::LoadRowSettings()
{
    const int n = std::clamp(m_nZeilenFelder, 0, kMaxFelder);
    m_aZeileVonFeld.assign(static_cast<std::size_t>(n), 0);
    CSpaltenLayout layout(m_strAbschnitt);
    layout.SetKeys("RowOrder" + m_strName, "RowHeights" + m_strName, "");
    layout.Load(n, m_aZeileVonFeld, m_aHoehe, kStandardHoehe);
}

void CZeilenGridBasis::SpeicherAufName()
{
    m_pSpeicher->SetSection(m_strAbschnitt);
    m_pSpeicher->m_strAktName = m_strName;
}

void CZeilenGridBasis::SavePrintLayout()
{
    SpeicherAufName();
    DruckLayoutInSpeicher(m_DruckLayout, *m_pSpeicher);
    m_pSpeicher->SavePrintLayout();
}

void CZeilenGridBasis::LoadPrintLayout()
{
    SpeicherAufName();
    m_pSpeicher->LoadPrintLayout();
    DruckLayoutAusSpeicher(*m_pSpeicher, m_DruckLayout);
}

void CZeilenGridBasis::SaveWindowLayout(const CRect& fenster)
{
    m_Fenster = fenster;
    FensterKantenSpeichern(m_strAbschnitt, "", m_Fenster);
}

CRect CZeilenGridBasis::LoadWindowLayout(const CRect& fenster)
{
    m_Fenster = fenster;
    FensterKantenLaden(m_strAbschnitt, "", m_Fenster);
    return m_Fenster;
}

void CZeilenGridBasis::AttachRowData()
{
    CGridKern& g = Grid();
    for (int j = 0; j < std::min(m_nErsteZeile, g.GetRows()); ++j) g.SetRowData(j, CGridWert(static_cast<std::int32_t>(-j)));
    for (std::size_t i = static_cast<std::size_t>(std::max(m_nErsteZeile, 0)); i < m_aZeileVonFeld.size(); ++i)
        g.SetRowData(m_aZeileVonFeld[i], CGridWert(static_cast<std::int32_t>(i)));
}

int CZeilenGridBasis::FieldOfColumn(int spalte) const
{
    for (int f = 0; f < m_nSpaltenFelder; ++f)
        if (m_aSpalte[static_cast<std::size_t>(f)] == spalte) return f;
    return -1;
}

int CZeilenGridBasis::RowFieldOfRow(int zeile) const
{
    const int n = std::min(m_nZeilenFelder, static_cast<int>(m_aZeileVonFeld.size()));
    for (int i = 0; i < n; ++i)
        if (m_aZeileVonFeld[static_cast<std::size_t>(i)] == zeile) return i;
    return -1;
}

void CZeilenGridBasis::CanEditCell(int zeile, int spalte, bool& abbrechen)
{
    const CGridKern& g = Grid();
    const auto farbe = static_cast<std::uint32_t>(g.GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsZahl());
    if (spalte < g.GetFixedCols() || zeile < g.GetFixedRows() || farbe == kGesperrtFarbe) {
        abbrechen = true;
        return;
    }
    m_strAlterText = g.GetTextMatrix(zeile, spalte);
}

void CZeilenGridBasis::HandleCellKey(short taste, short shift)
{
    if (taste == grid::kTasteEntf) {
        Grid().SetText("");
        OnCellChanged(Grid().GetRow(), Grid().GetCol());
    } else if (shift == grid::kStrg && taste == grid::kTasteC) {
        CopyCell();
    } else if (shift == grid::kStrg && taste == grid::kTasteV) {
        PasteCell();
    } else if (shift == grid::kStrg && taste == grid::kTasteX) {
        CutCell();
    }
}

void CZeilenGridBasis::OnAfterUserResize(int /*zeile*/, int spalte)
{
    const int feld = FieldOfColumn(spalte);
    if (feld < 0) return;
    m_aBreite[static_cast<std::size_t>(feld)] = Grid().GetColWidth(spalte);
    SaveColSettings();
}

void CZeilenGridBasis::OnAfterMoveColumn(int spalte, int position)
{
    SpalteVerschoben(std::span<int>(m_aSpalte), m_nSpaltenFelder, spalte, position);
}

void CZeilenGridBasis::OnAfterMoveRow(int zeile, int position)
{
    SpalteVerschoben(std::span<int>(m_aZeileVonFeld), static_cast<int>(m_aZeileVonFeld.size()), zeile, position);
    SetMarkColumn(Grid().GetRow(), true);
}

void CZeilenGridBasis::OnAfterSort()
{
    const CGridKern& g = Grid();
    for (int i = m_nErsteZeile; i < g.GetRows(); ++i) {
        const int r = g.GetRowData(i).AlsInt();
        if (r >= m_nErsteZeile && r < g.GetRows() && r < static_cast<int>(m_aZeileVonFeld.size()))
            m_aZeileVonFeld[static_cast<std::size_t>(r)] = i;
    }
}

bool CZeilenGridBasis::OnBeforeMouseDown(int mausZeile, int mausSpalte)
{
    const int art = KopfDruck(mausZeile, mausSpalte);
    if (art == 2) OnAfterSort();
    return art != 0;
}

void CZeilenGridBasis::OnHeadingDblClick(int mausZeile, int mausSpalte)
{
    if (mausZeile != 0 || mausSpalte < 0 || mausSpalte >= Grid().GetCols()) return;
    Grid().AutoSize(mausSpalte, mausSpalte, false, 0);
    const int feld = FieldOfColumn(mausSpalte);
    if (feld >= 0) m_aBreite[static_cast<std::size_t>(feld)] = Grid().GetColWidth(mausSpalte);
}

void CZeilenGridBasis::OnCurrentCellChanged(int alteZeile, int neueZeile)
{
    if (!m_bMarker || neueZeile == alteZeile) return;
    const CGridKern& g = Grid();
    if (neueZeile >= 0 && neueZeile < g.GetRows()) SetMarkColumn(neueZeile, true);
    if (alteZeile >= m_nErsteZeile && alteZeile < g.GetRows()) {
        SetMarkColumn(alteZeile, false);
        if (alteZeile == g.GetRows() - 1) SetNewRowMark(alteZeile, true);
    }
    m_nLetzteZeile = neueZeile;
}

GridDruckLayout CZeilenGridBasis::DruckLayoutVorbereiten()
{
    LoadPrintLayout();
    GridDruckLayout layout = m_DruckLayout;
    DruckBereich(layout, 0, Grid().GetRows() - 1);
    return layout;
}

void CZeilenGridBasis::DruckLayoutUebernehmen(GridDruckLayout layout)
{
    DruckLayoutBereinigen(layout, 1);
    m_DruckLayout = layout;
    MarkDokumentGeaendert();
    SavePrintLayout();
}

