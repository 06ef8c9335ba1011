#include "input/ui/umatrixrahmen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QSplitter>

#include "document/befehlsweg.h"
#include "document/toolbarressourcen.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "input/fenster_untmatrix.h"
#include "document/fenstertypen.h"
#include "document/untvglmatrix.h"
#include "grid/ui/untvgldlg.h"
#include "input/inputbefehle.h"
#include "input/umatrix.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"

namespace {

constexpr int kUMatrixTitelNr = 16511;

}  // namespace

CChildFrameUMatrix::CChildFrameUMatrix(CHDoc& doc, const CHorixDocTemplate& vorlage) : CEinzelRahmen(doc, vorlage) {}

CChildFrameUMatrix::~CChildFrameUMatrix()
{
    // The frame's rectangle goes with the settings while the frame is whole;
    // the grid pane writes them when it goes.
    if (m_pGrid != nullptr) m_pGrid->SaveOptionen();
    // The comparison ends with the window, and the matrix is emptied.
    CUMatrix& matrix = TheUMatrix();
    matrix.SetFenster(nullptr);
    if (IUntVergleich* vergleich = GetUntVergleich(); vergleich != nullptr) vergleich->MatrixWeg(matrix);
    matrix.m_bVergleich = 0;
    matrix.m_bPartner = 0;
    matrix.Clear();
}

bool CChildFrameUMatrix::OnCreateClient()
{
    if (CreateToolBar(kToolbar, std::string()) < 0) return false;
    auto form = std::make_unique<CUMatrixFormView>();
    auto grid = std::make_unique<CUMatrixGridView>(&GetDocument());
    auto detail = std::make_unique<CUMatrixDetailView>();
    m_pForm = form.get();
    m_pGrid = grid.get();
    m_pDetail = detail.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(grid));
    panes.push_back(std::move(detail));
    if (!CreateSplitter(std::move(panes), true, 1)) {
        m_pForm = nullptr;
        m_pGrid = nullptr;
        m_pDetail = nullptr;
        return false;
    }
    setWindowTitle(QtText(LinguaText(kUMatrixTitelNr, 1)));
    m_pGrid->SetPanes(m_pForm, m_pDetail);
    m_pGrid->SetTitelZiel([this](const std::string& titel) { setWindowTitle(QtText(titel)); });
    m_pGrid->SetLayoutHinweis([this](std::uint32_t hint) { OnLayoutHint(hint); });
    if (m_pCombo == nullptr && GetToolBar() != nullptr) {
        auto combo = std::make_unique<QComboBox>();
        m_pCombo = combo.get();
        GetToolBar()->SetControl(kEinstellungenCombo, std::move(combo), kComboBreite);
        connect(m_pCombo, &QComboBox::activated, this, [this](int index) {
            if (m_pGrid != nullptr) m_pGrid->OnEinstellungWahl(index);
        });
    }
    m_pGrid->SetEinstellungenCombo(m_pCombo);
    // The matrix answers a comparing second copy while the window is open.
    CUMatrix& matrix = TheUMatrix();
    matrix.SetFenster(this);
    if (IUntVergleich* vergleich = GetUntVergleich(); vergleich != nullptr) vergleich->SetPartnerMatrix(&matrix);
    m_pForm->SetPanes(m_pGrid, m_pDetail);
    m_pDetail->SetPanes(m_pForm, m_pGrid);
    m_pForm->OnInitialUpdate();
    m_pGrid->OnInitialUpdate();
    // Lessons changed in other windows show when the window comes to the front.
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
        if (m_pGrid != nullptr) m_pGrid->OnActivateView();
    });
    return true;
}

bool CChildFrameUMatrix::BefehlAusfuehren(int id)
{
    // In the detail pane the delete command removes the current line.
    if (id == CUMatrixGridView::kLoeschenBefehl && m_pDetail != nullptr && m_pDetail->isAncestorOf(QApplication::focusWidget())) {
        if (m_pGrid != nullptr && !m_pGrid->BefehlFrei(id).value_or(true)) return true;
        m_pDetail->OnDeleteZeile();
        return true;
    }
    if (m_pGrid != nullptr && m_pGrid->BefehlAusfuehren(id)) return true;
    return CEinzelRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameUMatrix::BefehlFrei(int id) const
{
    if (m_pGrid != nullptr) {
        if (const std::optional<bool> frei = m_pGrid->BefehlFrei(id)) return frei;
    }
    return CEinzelRahmen::BefehlFrei(id);
}

bool CChildFrameUMatrix::GetPane(int pane, int& hoehe, int& minimum) const
{
    const QSplitter* splitter = GetSplitter();
    if (splitter == nullptr || pane < 0 || pane >= splitter->count()) return false;
    if (splitter->widget(pane)->isHidden()) {
        hoehe = 0;
        minimum = kUMatrixPaneZu;
    } else {
        hoehe = splitter->sizes().at(pane);
        minimum = splitter->widget(pane)->minimumHeight();
    }
    return true;
}

void CChildFrameUMatrix::SetPane(int pane, int hoehe, int minimum)
{
    QSplitter* splitter = GetSplitter();
    if (splitter == nullptr || pane < 0 || pane >= splitter->count()) return;
    QWidget* w = splitter->widget(pane);
    if (minimum >= kUMatrixPaneZu) {
        w->hide();
        return;
    }
    w->show();
    QList<int> groessen = splitter->sizes();
    groessen[pane] = std::max(hoehe, 0);
    splitter->setSizes(groessen);
}

int CChildFrameUMatrix::GetGespeichertePane(int pane) const
{
    const std::array<std::int32_t, 4>& panes = TheUntMatrixFenster().m_aPane;
    if (pane < 0 || pane >= static_cast<int>(panes.size())) return 0;
    // Stored in hundredths of an inch.
    return std::max(0, panes[static_cast<std::size_t>(pane)]) * logicalDpiY() / 100;
}

void CChildFrameUMatrix::PanesAnordnen()
{
    if (QSplitter* splitter = GetSplitter(); splitter != nullptr) splitter->refresh();
}

bool CChildFrameUMatrix::VergleichOptionenDlg(CUMatrix& matrix)
{
    CUntVglDlg dlg(false, this);
    dlg.Sperren();
    if (dlg.exec() != QDialog::Accepted) return false;
    matrix.m_clrVglHintergrund = dlg.m_bHintergrund ? 1 : 0;
    matrix.m_bVglFett = dlg.m_bFett ? 1 : 0;
    matrix.m_bVglNurZeilen = dlg.m_bNurZeilen ? 1 : 0;
    matrix.m_bVglNurFelder = dlg.m_bNurFelder ? 1 : 0;
    matrix.m_clrVglEigen = dlg.m_nFarbeA;
    matrix.m_clrVglPartner = dlg.m_nFarbeB;
    return true;
}

void CChildFrameUMatrix::GridNeu()
{
    const CUMatrix& m = TheUMatrix();
    // The comparison ended from the partner's side: the form pane restores
    // the normal layout and draws the grid anew.
    if (m_pForm != nullptr && m_pForm->IsVergleichAnsicht() && m.m_bVergleich == 0 && m.m_bPartner == 0) {
        m_pForm->LeaveVergleich();
        return;
    }
    if (m_pGrid != nullptr) m_pGrid->Refresh();
}

void UMatrixFensterAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameUMatrix>("UM");
    weg.Registrieren(befehl::kUMatrixBefehl, [](int) { TheUntMatrixFenster().Open(0); });
}
