#include "courses/ui/kursstudmatrix_rahmen.h"

#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>

#include "document/befehlsweg.h"
#include "courses/coursesleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/ui/kursstudmatrix_detail.h"
#include "courses/ui/kursstudmatrix_sicht.h"
#include "document/fenster_statisch.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/vsflexgrid.h"
#include "model/untdatenbank.h"
#include "courses/coursesbefehle.h"

namespace {

class CKsmRahmenLink final : public IMatrixRahmen {
public:
    explicit CKsmRahmenLink(CChildFrameKursStudMatrix& rahmen) : m_rRahmen(rahmen) {}
    void Aktivieren() override { m_rRahmen.NachVorne(); }

private:
    CChildFrameKursStudMatrix& m_rRahmen;
};

}  // namespace

CChildFrameKursStudMatrix::CChildFrameKursStudMatrix(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CEinzelRahmen(doc, vorlage, ELeiste::SelbstSonstHauptfenster)
{
    setObjectName(QString(kRahmenKlasse.data()));
}

CChildFrameKursStudMatrix::~CChildFrameKursStudMatrix()
{
    CKursStudMatrixFenster* fenster = GetKursStudMatrixFenster();
    if (fenster != nullptr && m_pLink != nullptr && fenster->m_pRahmen == m_pLink.get()) fenster->OnFrameClosed();
}

bool CChildFrameKursStudMatrix::OnCreateClient()
{
    auto* fenster = dynamic_cast<CKursStudMatrixFenster*>(GetFenster());
    if (fenster == nullptr) return false;
    if (CreateToolBar(toolbarressource::kKursStudMatrix) < 0) return false;
    auto matrix = std::make_unique<CKursStudMatrixView>(*fenster);
    auto detail = std::make_unique<CKursStudMatrixDetailView>();
    m_pMatrix = matrix.get();
    m_pDetail = detail.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(matrix));
    panes.push_back(std::move(detail));
    // The detail pane keeps its height; the matrix takes every change.
    if (!CreateSplitter(std::move(panes), true, 0)) {
        m_pMatrix = nullptr;
        m_pDetail = nullptr;
        return false;
    }
    setWindowTitle(QtText(LinguaText(49543, 1)));
    m_pLink = std::make_unique<CKsmRahmenLink>(*this);
    fenster->m_pRahmen = m_pLink.get();
    m_pMatrix->SetDetail(m_pDetail);
    m_pMatrix->SetLayoutHinweis([this](std::uint32_t hint) { OnLayoutHint(hint); });
    m_pMatrix->SetDokument(&GetDocument());
    m_pMatrix->OnInitialUpdate();
    FilterKnopf();
    return true;
}

void CChildFrameKursStudMatrix::FilterKnopf()
{
    QAction* knopf = GetToolBar() != nullptr ? GetToolBar()->ButtonAktion(CKursStudMatrixView::kFilter) : nullptr;
    if (knopf == nullptr || m_pMatrix == nullptr) return;
    knopf->setCheckable(true);
    knopf->setChecked(m_pMatrix->FilterAn());
}

bool CChildFrameKursStudMatrix::BefehlAusfuehren(int id)
{
    CKursStudMatrixFenster* fenster = GetKursStudMatrixFenster();
    if (id == kKopieren && m_pMatrix != nullptr) {
        QApplication::clipboard()->setText(QtText(GridCopyText(m_pMatrix->Grid(), '\t', false)));
        return true;
    }
    if (id == kRueckgaengig && fenster != nullptr && m_pMatrix != nullptr) {
        if (BefehlFrei(id) != true || CDbTabUser::CheckRecht(CKursStudMatrixView::kRecht) == 0) return true;
        fenster->m_Undo.UndoLast();
        m_pMatrix->Befehl(CKursStudMatrixView::kNeuanzeige);
        return true;
    }
    if (id == kListeAendern) return true;
    if (m_pMatrix != nullptr && m_pMatrix->Befehl(id)) {
        if (id == CKursStudMatrixView::kFilter) FilterKnopf();
        return true;
    }
    return CEinzelRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameKursStudMatrix::BefehlFrei(int id) const
{
    if (id == kKopieren) return m_pMatrix != nullptr;
    if (id == kListeAendern) return false;
    if (id == kRueckgaengig) {
        const CKursStudMatrixFenster* fenster = GetKursStudMatrixFenster();
        return fenster != nullptr && !fenster->m_Undo.IsEmpty() && BefehlErlaubt(0);
    }
    if (m_pMatrix != nullptr) {
        if (const std::optional<bool> frei = m_pMatrix->BefehlFrei(id)) return frei;
    }
    return CEinzelRahmen::BefehlFrei(id);
}

void CChildFrameKursStudMatrix::DokumentSchliesst()
{
    if (m_pMatrix != nullptr) m_pMatrix->DatenLoslassen();
}

void KursStudMatrixRahmenAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameKursStudMatrix>("Sm");
    weg.Registrieren(befehl::kKursStudMatrixBefehl, [](int) {
        if (CKursStudMatrixFenster* fenster = GetKursStudMatrixFenster()) fenster->Open(0);
    });
}
