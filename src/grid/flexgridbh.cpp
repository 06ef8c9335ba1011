#include "grid/flexgridbh.h"

#include <algorithm>

#include "base/programm.h"
#include "base/statusleiste.h"
#include "base/texttabelle.h"
#include "base/zahltext.h"
#include "grid/bereich.h"
#include "grid/gridkern.h"
#include "grid/kurslistendienst.h"
#include "model/modellglobale.h"

namespace {

IKursListenDienst*& KursListenDienstZeiger()
{
    return TheDienste().Platz<IKursListenDienst>();
}

struct FgbKopf {
    int nr;
    int zeile;
};
constexpr FgbKopf kFgbKoepfe[] = {{6023, 2}, {6521, 3}, {6021, 2}, {6024, 2}, {1000, 2}, {6020, 2}, {11518, 2}, {6072, 3}};

}  // namespace

IKursListenDienst* GetKursListenDienst()
{
    return KursListenDienstZeiger();
}

void SetKursListenDienst(IKursListenDienst* dienst)
{
    KursListenDienstZeiger() = dienst;
}

int& CFlexGridBhLogik::LetzterStatusText()
{
    static int letzter = 0;
    return letzter;
}

void CFlexGridBhLogik::InitGrid(const int* statusTexte, const CElement* element, int festeSpalten, int festeZeilen,
                                int spalten, int optionen)
{
    m_pStatusTexte = statusTexte;
    m_pElement = element;
    m_nFesteZeilen = festeZeilen;
    m_nOptionen = optionen;
    m_nFesteSpalten = festeSpalten;
    m_nZeilen = festeZeilen + 1;
    if (spalten > 0) m_nSpalten = spalten;
    SetSize(0, 0);
    GridStandardSetup(m_Grid);
    if (optionen & kOptionNurLesen) GridSetEditable(m_Grid, 0);
    if (optionen & kOptionOhneKursliste) return;
    m_Grid.SetSelectionMode(3);
    m_Grid.SetColAlignment(-1, 1);
    const int anzahl = std::min(m_Grid.GetCols(), 8);
    for (int c = 0; c < anzahl; ++c)
        m_Grid.SetTextMatrix(0, c, LinguaText(kFgbKoepfe[c].nr, kFgbKoepfe[c].zeile));
    AutoSizeAll();
    m_nSortSpalte = 0;
}

void CFlexGridBhLogik::SetSize(int spalten, int zeilen)
{
    if (spalten > 0) m_nSpalten = spalten;
    if (zeilen > 0) m_nZeilen = zeilen;
    m_Grid.SetCols(std::max(m_nSpalten, m_nFesteSpalten));
    m_Grid.SetRows(std::max(m_nZeilen, m_nFesteZeilen));
    m_Grid.SetFixedCols(m_nFesteSpalten);
    m_Grid.SetFixedRows(m_nFesteZeilen);
    m_Grid.SetCols(m_nSpalten);
    m_Grid.SetRows(m_nZeilen);
}

void CFlexGridBhLogik::ColourDataCells()
{
    const CGridBereich daten{m_Grid.GetFixedRows(), m_Grid.GetFixedCols(), m_Grid.GetRows() - 1, m_Grid.GetCols() - 1};
    if (daten.nZeile2 < daten.nZeile1 || daten.nSpalte2 < daten.nSpalte1) return;
    GridSetRangeColour(m_Grid, daten, 0xFFFFFF, 0);
    GridSetRangeColour(m_Grid, daten, 0x000000, kFarbeVordergrund);
}

void CFlexGridBhLogik::ClearDataCells()
{
    const CGridBereich daten{m_Grid.GetFixedRows(), m_Grid.GetFixedCols(), m_Grid.GetRows() - 1, m_Grid.GetCols() - 1};
    if (daten.nZeile2 < daten.nZeile1 || daten.nSpalte2 < daten.nSpalte1) return;
    GridSetRangeText(m_Grid, daten, "");
}

void CFlexGridBhLogik::AutoSizeAll()
{
    if (m_Grid.GetCols() > 0) GridAutoSizeCol(m_Grid, 0, m_Grid.GetCols() - 1, false);
}

void CFlexGridBhLogik::ShowStatusText(int spalte)
{
    if (m_pStatusTexte == nullptr) return;
    int eintrag = 0;
    for (int i = 0; m_pStatusTexte[i] != 0; ++i)
        if (i == spalte) {
            eintrag = m_pStatusTexte[i];
            break;
        }
    if (eintrag == 0 || eintrag == LetzterStatusText()) return;
    LetzterStatusText() = eintrag;
    if (CStatusLeiste* leiste = GetModellStatusLeiste()) {
        if (eintrag > 0)
            leiste->SetPaneTextId(eintrag, 1, 0);
        else
            leiste->SetPaneTextId(-eintrag / 100, -eintrag % 100, 0);
    }
}

void CFlexGridBhLogik::TrackCurrentCell()
{
    if (m_bFuellen && !(m_nFlags & kEreignisFilter)) return;
    m_nFlags &= static_cast<std::uint8_t>(~kSpalteGewechselt);
    if (m_Grid.GetCol() != m_nLetzteSpalte) {
        m_nLetzteSpalte = m_Grid.GetCol();
        m_nFlags |= kSpalteGewechselt;
    }
    m_nFlags &= static_cast<std::uint8_t>(~kZeileGewechselt);
    if (m_Grid.GetRow() != m_nLetzteZeile) {
        m_nLetzteZeile = m_Grid.GetRow();
        m_nFlags |= kZeileGewechselt;
    }
    if (m_pStatusTexte != nullptr && (m_nFlags & kSpalteGewechselt)) ShowStatusText(m_nLetzteSpalte);
}

const void* CFlexGridBhLogik::GetRowObject(int zeile) const
{
    return m_Grid.GetRowData(zeile).AlsZeiger();
}

int CFlexGridBhLogik::SelectedRowsToList(std::vector<const void*>& liste) const
{
    liste.clear();
    int erste = 0;
    int letzte = 0;
    GridSelectedRows(m_Grid, erste, letzte);
    for (int z = erste; z <= letzte; ++z) liste.push_back(GetRowObject(z));
    return static_cast<int>(liste.size());
}

int CFlexGridBhLogik::MarkSelectedRows()
{
    IKursListenDienst* dienst = GetKursListenDienst();
    if (dienst == nullptr || m_pZeilen == nullptr) return 0;
    for (const void* kurs : *m_pZeilen) dienst->SetFlags(kurs, dienst->GetFlags(kurs) & ~kKursMarke);
    int markiert = 0;
    for (int z = m_Grid.GetFixedRows(); z < m_Grid.GetRows(); ++z) {
        const void* kurs = GetRowObject(z);
        if (kurs == nullptr || !m_Grid.GetIsSelected(z)) continue;
        dienst->SetFlags(kurs, dienst->GetFlags(kurs) | kKursMarke);
        ++markiert;
    }
    return markiert;
}

void CFlexGridBhLogik::SelectCells(int spalte, int zeile, int endSpalte, int endZeile)
{
    m_Grid.Select(zeile, spalte, endZeile, endSpalte);
}

void CFlexGridBhLogik::OnHeadingClick()
{
    const int zeile = m_Grid.GetMouseRow();
    const int spalte = m_Grid.GetMouseCol();
    if (zeile != 0) {
        ShowStatusText(spalte);
        return;
    }
    if (m_nSortSpalte == -1 || spalte < 0) return;
    const int neu = spalte == m_nSortSpalte ? 0 : spalte;
    GridSortRange(m_Grid, neu, m_Grid.GetFixedRows(), m_Grid.GetRows() - 1, 1);
    m_nSortSpalte = neu;
    m_Grid.SetRow(0);
}

void CFlexGridBhLogik::SetHeadingTexts(int spalte, int textNr)
{
    for (int z = 0; z < 3 && z < m_Grid.GetRows(); ++z) {
        bool gefunden = false;
        const std::string text = LinguaText(textNr, z + 2, &gefunden);
        m_Grid.SetTextMatrix(z, spalte, !gefunden || text == "." || text == " " ? std::string() : text);
    }
}

void CFlexGridBhLogik::SetNumberCell(int zeile, int spalte, int wert, int flags)
{
    std::string text = std::to_string(wert);
    if (flags & kZahlGruppiert) text = NumberWithGroups(wert);
    if ((flags & kZahlLeerBeiNull) && wert == 0) text.clear();
    m_Grid.SetTextMatrix(zeile, spalte, text);
}

void CFlexGridBhLogik::FillCourseRow(int zeile, const void* kurs)
{
    const IKursListenDienst* dienst = GetKursListenDienst();
    if (dienst == nullptr || kurs == nullptr) return;
    const int vorher = m_bFuellen;
    m_bFuellen = 1;
    if (zeile >= m_Grid.GetRows()) SetSize(0, zeile + 1);
    const KursZeile werte = dienst->Zeile(kurs);
    m_Grid.SetTextMatrix(zeile, 0, werte.strFach);
    m_Grid.SetTextMatrix(zeile, 1, std::to_string(werte.nStudenten));
    if (werte.bMitLehrer) m_Grid.SetTextMatrix(zeile, 2, werte.strLehrer);
    m_Grid.SetTextMatrix(zeile, 3, std::to_string(werte.nUntNr));
    m_Grid.SetTextMatrix(zeile, 4, std::to_string(werte.nWochenstunden));
    m_Grid.SetTextMatrix(zeile, 5, werte.strKlassen);
    m_bFuellen = vorher;
}

void CFlexGridBhLogik::FillFromRowList(int flags)
{
    if (m_pZeilen == nullptr) return;
    const IKursListenDienst* dienst = GetKursListenDienst();
    m_bFuellen = 1;
    GridSetEditable(m_Grid, 0);
    const int aktuell = m_Grid.GetRow();
    SetSize(0, m_nFesteZeilen + static_cast<int>(m_pZeilen->size()));
    ClearDataCells();
    int zeile = m_nFesteZeilen;
    for (const void* kurs : *m_pZeilen) {
        m_Grid.SetRowData(zeile, CGridWert(kurs));
        const int kursFlags = dienst != nullptr ? dienst->GetFlags(kurs) : 0;
        const bool ueberspringen = ((flags & kOhneFehler) && (kursFlags & 0x3)) || ((flags & kOhneMarkierte) && (kursFlags & 0x20));
        if (ueberspringen) continue;
        FillCourseRow(zeile, kurs);
        ++zeile;
    }
    m_nGefuellt = zeile - m_nFesteZeilen;
    SetSize(0, m_nFesteZeilen + m_nGefuellt);
    AutoSizeAll();
    if (m_nGefuellt > 0 && m_nSortSpalte >= 0) GridSortRange(m_Grid, m_nSortSpalte, 1, m_nGefuellt, 1);
    if (aktuell < m_Grid.GetRows()) m_Grid.SetRow(aktuell);
    m_bFuellen = 0;
}

void CFlexGridBhLogik::FillFromArray(const std::vector<const void*>& kurse)
{
    m_bFuellen = 1;
    SetSize(0, m_nFesteZeilen + static_cast<int>(kurse.size()));
    ClearDataCells();
    int zeile = m_nFesteZeilen;
    for (const void* kurs : kurse) {
        m_Grid.SetRowData(zeile, CGridWert(kurs));
        FillCourseRow(zeile++, kurs);
    }
    m_nGefuellt = static_cast<int>(kurse.size());
    AutoSizeAll();
    m_bFuellen = 0;
}
