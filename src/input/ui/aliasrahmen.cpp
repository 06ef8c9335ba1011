#include "input/ui/aliasrahmen.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/elementbefehle.h"
#include "document/befehlsweg.h"
#include "document/toolbarressourcen.h"
#include "views/viewsleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/einzelrahmen.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "input/inputbefehle.h"
#include "input/tabellenbericht.h"
#include "input/ui/aliasfenster.h"
#include "report/ui/reportview.h"
#include "views/ui/serienaenderungdlg.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeoeffnen.h"

namespace {

constexpr int kNormalform = 32090;
constexpr std::array kOhneKnoepfe{32019, 32035, 32022, 32036, 32038, 32056, 32042, 32071, 32081, 32092, 35185};

}  // namespace

CChildFrameAlias::CChildFrameAlias(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage) {}

CChildFrameAlias::~CChildFrameAlias() = default;

bool CChildFrameAlias::OnCreateClient()
{
    setWindowTitle(QtText(LinguaText(1501, 2)));
    if (ToolbarRessource(toolbarressource::kStammdatenMaske)) {
        if (CreateToolBar(toolbarressource::kStammdatenMaske, std::string()) < 0) return false;
        for (const int knopf : kOhneKnoepfe) GetToolBar()->DeleteButton(knopf);
    }
    auto form = std::make_unique<CAliasForm>();
    auto grid = std::make_unique<CAliasGrid>();
    m_pForm = form.get();
    m_pGrid = grid.get();
    m_pForm->SetGrid(m_pGrid);
    m_pGrid->SetForm(m_pForm);
    m_pGrid->m_fnSerienDialog = [this](const std::string& alt) -> std::optional<CAliasGrid::CSerienWahl> {
        CSerienAenderungDlg dlg(this);
        dlg.m_strAlt = alt;
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return CAliasGrid::CSerienWahl{dlg.m_strAlt, dlg.m_strNeu, dlg.m_bNurMarkierte};
    };
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(grid));
    if (!CreateSplitter(std::move(panes), true, 1)) {
        m_pForm = nullptr;
        m_pGrid = nullptr;
        return false;
    }
    m_pForm->OnInitialUpdate();
    m_pGrid->OnInitialUpdate();
    m_pDruck = new CReportView(this);
    m_pDruck->hide();
    return true;
}

void CChildFrameAlias::Drucken(bool vorschau)
{
    if (m_pGrid == nullptr || m_pDruck == nullptr) return;
    const CVSFlexGridEx& g = m_pGrid->Gitter();
    std::vector<std::vector<std::string>> zeilen;
    for (int r = 0; r < g.GetRows(); ++r) {
        std::vector<std::string> zeile;
        for (int s = 0; s < g.GetCols(); ++s) {
            const bool haken = r > 0 && g.GetColDataType(s) == grid::kTypBool;
            const bool an = haken && g.GetCell(grid::Zelle::Haken, r, s, r, s).AlsInt() == grid::kHakenGesetzt;
            zeile.push_back(haken ? (an ? "x" : " ") : g.GetTextMatrix(r, s));
        }
        zeilen.push_back(std::move(zeile));
    }
    m_pDruck->SetBericht(std::make_unique<CTabellenBericht>(LinguaText(8099, 1), std::move(zeilen)));
    vorschau ? m_pDruck->FilePrintPreview() : m_pDruck->FilePrint();
}

void CChildFrameAlias::Normalform()
{
    if (m_pGrid == nullptr) return;
    const QSize soll = m_pGrid->NormalGroesse();
    const QSize ist = m_pGrid->size();
    resize(width() + soll.width() - ist.width(), height() + soll.height() - ist.height());
}

bool CChildFrameAlias::BefehlAusfuehren(int id)
{
    if (m_pGrid != nullptr) {
        CVSFlexGridEx& g = m_pGrid->Gitter();
        switch (id) {
        case befehl::kErstesElement: g.ZelleWaehlen(1, g.GetCol()); return true;
        case befehl::kLetztesElement: g.ZelleWaehlen(g.GetRows() - 1, g.GetCol()); return true;
        case befehl::kNaechstesElement:
            if (g.GetRow() < g.GetRows() - 1) g.ZelleWaehlen(g.GetRow() + 1, g.GetCol());
            return true;
        case befehl::kVorherigesElement:
            if (g.GetRow() > 1) g.ZelleWaehlen(g.GetRow() - 1, g.GetCol());
            return true;
        case CAliasForm::kBefehlNeu: m_pGrid->OnNeu(); return true;
        case CAliasForm::kBefehlLoeschen: m_pGrid->OnLoeschen(); return true;
        case CAliasForm::kBefehlSerie: m_pGrid->OnSerienAenderung(); return true;
        case kNormalform: Normalform(); return true;
        case CReportView::kIdFilePrint: Drucken(false); return true;
        case CReportView::kIdFilePrintPreview: Drucken(true); return true;
        default: break;
        }
    }
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameAlias::BefehlFrei(int id) const
{
    if (id == CAliasForm::kBefehlNeu || id == CAliasForm::kBefehlLoeschen || id == CAliasForm::kBefehlSerie) {
        return m_pForm != nullptr && m_pForm->GetRecht() != 0;
    }
    if ((id >= befehl::kErstesElement && id <= befehl::kVorherigesElement) || id == kNormalform ||
        id == CReportView::kIdFilePrint || id == CReportView::kIdFilePrintPreview) {
        return m_pGrid != nullptr;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}

bool AliasFensterOeffnen()
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    CAnsicht& ansicht = verw.GetAnsicht(masktyp::kAl);
    verw.SetAktAnsicht(&ansicht);
    EinzelFensterZeigen<CChildFrameAlias>(ansicht, EinzelVorlage<CChildFrameAlias>());
    return true;
}

void AliasFensterAnmelden(CBefehlsWeg& weg)
{
    RahmenKlasseAnmelden<CChildFrameAlias>();
    SetAnsichtsFensterOeffner(masktyp::kAl, [](CAnsicht&) { return AliasFensterOeffnen(); });
    weg.Registrieren(befehl::kAliasBefehl, [](int) { AliasFensterOeffnen(); });
}
