// The lesson matrix's grid pane while it compares with a second instance:
// the own lines, each followed by the partner's line when both instances
// have it, then the lines only the partner has.

#include <algorithm>

#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/ui/umatrixgrid.h"
#include "model/umatrixoptionen.h"

namespace {

constexpr std::uint32_t kUMatrixVglText = 0x000000;
// The sum sign where the sums meet.
constexpr std::string_view kUMatrixVglSummenZeichen = "\xCE\xA3";

}  // namespace

void CUMatrixGridView::VergleichFuellen()
{
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    CVSFlexGridEx& g = *m_pGrid;
    const int kz = o.m_nKopfZeilen;
    const int ks = o.m_nKopfSpalten;
    const bool spaltenPrimaer = o.m_cSpaltenArt == m.GetPrimaerArt();
    const int zeilen = kz + (spaltenPrimaer ? m.GetSekundaerAnz() + m.m_nSekundaerAnzVgl : m.GetPrimaerAnz() + m.m_nPrimaerAnzVgl);
    const int spalten = ks + (spaltenPrimaer ? m.m_nPrimaerAnzVgl : m.m_nSekundaerAnzVgl);
    g.SetRows(zeilen);
    g.SetCols(spalten);
    m_VerstecktZeilen.Fill(kz, zeilen);
    m_VerstecktSpalten.Fill(ks, spalten);
    for (int c = 0; c < spalten; ++c) {
        if (c >= ks) g.SetColWidth(c, m_nDatenBreite);
        g.SetColAlignment(c, 1);
    }
    const bool zeilenSummen = o.m_nZeilenSumme > 0 && ks > 1;
    const int datenSpalten = spalten - ks;

    // The own lines, each with the partner's line under it when both have it.
    int n = kz;
    for (int r = 0; r < m.GetDatenZeilen(); ++r) {
        const bool beide = m.GetKopfStatus(r, true) == kUMatrixBeide;
        for (int c = 0; c < datenSpalten && n < zeilen; ++c) {
            const int gs = c + ks;
            const std::string eigen = SetZellText(n, gs, r, c, 0);
            if (beide && n + 1 < zeilen) {
                const std::string partner = SetZellTextVgl(n + 1, gs, r, c, 0);
                if (eigen != partner) {
                    SetVergleichFarbe(n, gs, m.m_clrVglEigen);
                    SetVergleichFarbe(n + 1, gs, m.m_clrVglPartner);
                    m_VerstecktZeilen.Remove(n);
                    m_VerstecktZeilen.Remove(n + 1);
                    m_VerstecktSpalten.Remove(gs);
                }
            } else if (!beide) {
                SetVergleichFarbe(n, gs, m.m_clrVglEigen);
                m_VerstecktZeilen.Remove(n);
                if (!eigen.empty()) m_VerstecktSpalten.Remove(gs);
            }
        }
        if (n >= zeilen) break;
        m.SetKopfGridZeile(r, n, false);
        g.SetTextMatrix(n, 0, m.GetKopfName(r, true));
        if (zeilenSummen) g.SetTextMatrix(n, 1, m.GetKopfSumme(r, true));
        if (beide && n + 1 < zeilen) {
            m.SetKopfGridZeile(r, n + 1, true);
            g.SetTextMatrix(n + 1, 0, m.GetKopfName(r, true));
            if (zeilenSummen) {
                g.SetTextMatrix(n + 1, 1, m.GetKopfVglSumme(r, true));
                if (m.GetKopfSumme(r, true) != m.GetKopfVglSumme(r, true)) {
                    SetVergleichFarbe(n, 1, m.m_clrVglEigen);
                    SetVergleichFarbe(n + 1, 1, m.m_clrVglPartner);
                }
            }
            n += 2;
        } else {
            if (zeilenSummen) SetVergleichFarbe(n, 1, m.m_clrVglEigen);
            n += 1;
        }
    }

    // The lines only the partner has.
    for (const CUMatrixKopf& zeile : m.Koepfe(true)) {
        if (zeile.m_nQuelle != kUMatrixNurPartner || n >= zeilen) continue;
        const int i = zeile.m_nIndex;
        for (const CUMatrixKopf& spalte : m.Koepfe(false)) {
            const int j = spalte.m_nIndex;
            if (m.GetZellUntAnzahl(i, j, true) == 0 || j + ks >= spalten) continue;
            SetZellTextVgl(n, j + ks, i, j, 0);
            SetVergleichFarbe(n, j + ks, m.m_clrVglPartner);
            m_VerstecktZeilen.Remove(n);
            m_VerstecktSpalten.Remove(j + ks);
        }
        m.SetKopfGridZeile(i, n, true);
        g.SetTextMatrix(n, 0, zeile.m_strName);
        if (zeilenSummen) {
            g.SetTextMatrix(n, 1, zeile.m_strVglSumme);
            SetVergleichFarbe(n, 1, m.m_clrVglPartner);
        }
        ++n;
    }

    // The columns: headings and sums, and the partner's cells of the
    // columns only it has.
    const bool spaltenSummen = o.m_nSpaltenSumme > 0 && kz > 2;
    for (const CUMatrixKopf& spalte : m.Koepfe(false)) {
        const int i = spalte.m_nIndex;
        const int gs = i + ks;
        if (gs >= spalten) continue;
        if (spaltenSummen) {
            g.SetTextMatrix(1, gs, m.GetKopfSumme(i, false));
            g.SetTextMatrix(2, gs, m.GetKopfVglSumme(i, false));
        }
        if (spalte.m_nQuelle != kUMatrixNurPartner) continue;
        for (const CUMatrixKopf& zeile : m.Koepfe(true)) {
            const int p = m.GetKopfVglGridZeile(zeile.m_nIndex);
            if (p < 0 || m.GetZellUntAnzahl(zeile.m_nIndex, i, true) == 0) continue;
            SetZellTextVgl(p, gs, zeile.m_nIndex, i, 0);
            SetVergleichFarbe(p, gs, m.m_clrVglPartner);
            m_VerstecktZeilen.Remove(p);
            m_VerstecktSpalten.Remove(gs);
        }
        g.SetTextMatrix(0, gs, spalte.m_strName);
        if (spaltenSummen) g.SetTextMatrix(1, gs, "");
    }
    if (spaltenSummen) {
        g.SetTextMatrix(2, zeilenSummen ? 1 : 0, kUMatrixVglSummenZeichen);
        MarkVglSummen();
    }

    // Rows past the last line, and on request the lines without differences.
    for (int r = n; r < zeilen; ++r) g.SetRowHidden(r, true);
    if (m.m_bVglNurZeilen != 0) m_VerstecktZeilen.Hide(g, true);
    if (m.m_bVglNurFelder != 0) m_VerstecktSpalten.Hide(g, false);
    g.SetFixedRows(std::min(kz, g.GetRows()));
    g.SetFixedCols(std::min(ks, g.GetCols()));
}

void CUMatrixGridView::SetVergleichFarbe(int gridZeile, int gridSpalte, std::uint32_t farbe)
{
    const CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    CVSFlexGridEx& g = *m_pGrid;
    if (gridZeile >= g.GetRows() || gridSpalte >= g.GetCols()) return;
    const int hintergrund = g.GetCellPropertyAt(grid::Zelle::Hintergrund, gridZeile, gridSpalte);
    if (m.m_clrVglHintergrund != 0) {
        g.SetCellPropertyAt(grid::Zelle::Vordergrund, gridZeile, gridSpalte, static_cast<int>(kUMatrixVglText));
        g.SetCellPropertyAt(grid::Zelle::Hintergrund, gridZeile, gridSpalte, static_cast<int>(farbe));
    } else {
        g.SetCellPropertyAt(grid::Zelle::Vordergrund, gridZeile, gridSpalte, static_cast<int>(farbe));
        if (gridZeile < o.m_nKopfZeilen || gridSpalte < o.m_nKopfSpalten) {
            g.SetCellPropertyAt(grid::Zelle::Hintergrund, gridZeile, gridSpalte, hintergrund);
        }
    }
    g.SetCellPropertyAt(grid::Zelle::Fett, gridZeile, gridSpalte, m.m_bVglFett != 0 ? 1 : 0);
}

void CUMatrixGridView::ResetVergleichFarbe(int gridZeile, int gridSpalte)
{
    CVSFlexGridEx& g = *m_pGrid;
    if (gridZeile >= g.GetRows() || gridSpalte >= g.GetCols()) return;
    g.SetCellPropertyAt(grid::Zelle::Vordergrund, gridZeile, gridSpalte, static_cast<int>(kUMatrixVglText));
    g.SetCellPropertyAt(grid::Zelle::Fett, gridZeile, gridSpalte, 0);
}

void CUMatrixGridView::MarkVglSummen()
{
    const CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const int kz = o.m_nKopfZeilen;
    if (kz < 3) return;
    CVSFlexGridEx& g = *m_pGrid;
    for (int c = o.m_nKopfSpalten; c < g.GetCols(); ++c) {
        if (g.GetTextMatrix(kz - 2, c) != g.GetTextMatrix(kz - 1, c)) {
            SetVergleichFarbe(kz - 2, c, m.m_clrVglEigen);
            SetVergleichFarbe(kz - 1, c, m.m_clrVglPartner);
        } else {
            ResetVergleichFarbe(kz - 2, c);
            ResetVergleichFarbe(kz - 1, c);
        }
    }
}
