#include "grid/ui/gridsicht.h"

#include <QFontMetrics>
#include <QTableView>
#include <QResizeEvent>

#include "base/happ.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "grid/gridbericht.h"
#include "grid/gridsichtbasis.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/vsflexgridex.h"

CGridSicht::CGridSicht(QWidget* parent)
    : CReportView(parent), m_pSeite(std::make_unique<CSeitenLayout>()), m_pSchrift(std::make_unique<CSchrift>())
{
    m_pGrid = new CVSFlexGridEx(this);
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this](short taste, short, float, float) {
        if (taste == 1) OnMouseUpEdit();
    });
    m_pSchrift->m_nGroesse = 100;
}

void CGridSicht::OnMouseUpEdit()
{
    CVSFlexGridEx& g = *m_pGrid;
    if (g.GetRow() != g.GetRowSel() || g.GetCol() != g.GetColSel()) return;
    if (g.GetMouseRow() < g.GetFixedRows() || g.GetMouseCol() < g.GetFixedCols()) return;  // a heading was clicked
    if (g.GetColDataType(g.GetCol()) == grid::kTypBool || g.GetCellCheckedAt(g.GetRow(), g.GetCol()) > 0) return;
    const CHApp* app = CHApp::Get();
    if (app != nullptr && app->GetSettingInt("EditSettings", "EditCell", 1, 1) == 0) return;
    if (g.GetEditable() != 0 && !g.IsBearbeitung()) g.EditCell();
}

void CGridSicht::FitGridToClient()
{
    m_pGrid->setGeometry(rect());
}

void CGridSicht::resizeEvent(QResizeEvent* ereignis)
{
    CReportView::resizeEvent(ereignis);
    FitGridToClient();
}

CBericht* CGridSicht::BerichtAnlegen(const GridDruckLayout& layout, const CSeitenLayout* seite,
                                     const CSchrift* schrift, bool filtern)
{
    std::unique_ptr<CBericht> bericht = NeuerBericht(seite, schrift);
    auto& gridBericht = static_cast<CGridBerichtBasis&>(*bericht);
    gridBericht.SetDruckLayout(layout);
    if (filtern) gridBericht.SetElementListe(&m_Liste1);
    gridBericht.SetZeichenBreite(QFontMetrics(m_pGrid->Tabelle().font()).averageCharWidth());
    return SetBericht(std::move(bericht));
}

void CGridSicht::DruckLauf(const CSeitenLayout* seite, const CSchrift* schrift, char art, bool vorschau)
{
    if (IsDruckAusVorschau()) return;  // busy
    CSeitenLayout& seitenLayout = seite != nullptr ? const_cast<CSeitenLayout&>(*seite) : *m_pSeite;
    CSchrift& druckSchrift = schrift != nullptr ? const_cast<CSchrift&>(*schrift) : *m_pSchrift;
    GridDruckLayout layout;
    if (!RunPrintDialog(&seitenLayout, &druckSchrift, art, layout)) return;
    BerichtAnlegen(layout, &seitenLayout, &druckSchrift, true);
    BerichtDrucken(vorschau);
}

void CGridSicht::BerichtDrucken(bool vorschau)
{
    if (vorschau)
        CReportView::FilePrintPreview();
    else
        CReportView::FilePrint();
}

void CGridSicht::Print(const CSeitenLayout* seite, const CSchrift* schrift, char art)
{
    DruckLauf(seite, schrift, art, false);
}

void CGridSicht::Preview(const CSeitenLayout* seite, const CSchrift* schrift, char art)
{
    DruckLauf(seite, schrift, art, true);
}

void CGridSicht::FilePrint()
{
    Print(nullptr, nullptr, ' ');
}

void CGridSicht::FilePrintPreview()
{
    Preview(nullptr, nullptr, ' ');
}

bool CGridSicht::BefehlAusfuehren(int id)
{
    CGridSichtBasis& basis = Basis();
    switch (id) {
    case kIdErstes: basis.OnFirstElement(); return true;
    case kIdVorheriges: basis.OnPrevElement(); return true;
    case kIdNaechstes: basis.OnNextElement(); return true;
    case kIdLetztes: basis.OnLastElement(); return true;
    case kIdKopieren: basis.CopyCell(); return true;
    case kIdAusschneiden: basis.CutCell(); return true;
    case kIdEinfuegen: basis.PasteCell(); return true;
    default: return CReportView::BefehlAusfuehren(id);
    }
}

std::optional<bool> CGridSicht::BefehlFrei(int id) const
{
    switch (id) {
    case kIdErstes:
    case kIdVorheriges:
    case kIdNaechstes:
    case kIdLetztes:
    case kIdKopieren:
    case kIdAusschneiden:
    case kIdEinfuegen:
        return true;
    default:
        return CReportView::BefehlFrei(id);
    }
}

bool CGridSicht::DruckDialogZeigen(char art, CSeitenLayout* seite, CSchrift* schrift, GridDruckLayout& layout,
                                   bool ohneAuswahl1, bool ohneAuswahl1Knopf)
{
    CGridDruckDlg dialog(art, this);
    dialog.m_pListe1 = &m_Liste1;
    dialog.m_pListe2 = &m_Liste2;
    dialog.m_Layout = layout;
    dialog.m_pSchrift = schrift;
    dialog.m_pSeite = seite;
    dialog.DisableOption1();
    if (ohneAuswahl1Knopf) dialog.DisableOption3();
    if (ohneAuswahl1) dialog.HideAuswahl1();
    dialog.HideAuswahl2();
    if (dialog.exec() != QDialog::Accepted) return false;
    layout = dialog.m_Layout;
    DruckLayoutBereinigen(layout, 1);
    return true;
}
