#include "courses/ui/bandmatrix_rahmen.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QPointer>

#include "document/befehlsweg.h"
#include "courses/coursesleisten.h"
#include "document/ui/einzelfenster.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/bandmatrix_fenster.h"
#include "courses/ui/bandmatrix_sicht.h"
#include "document/fenster_statisch.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/vsflexgrid.h"
#include "model/untdatenbank.h"
#include "courses/coursesbefehle.h"

namespace {

class CBmRahmenLink final : public IMatrixRahmen {
public:
    explicit CBmRahmenLink(CChildFrameKursKopplung& rahmen) : m_rRahmen(rahmen) {}
    void Aktivieren() override { m_rRahmen.NachVorne(); }

private:
    CChildFrameKursKopplung& m_rRahmen;
};

}  // namespace

CChildFrameKursKopplung::CChildFrameKursKopplung(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CEinzelRahmen(doc, vorlage, ELeiste::SelbstSonstHauptfenster)
{
    setObjectName(QString(kRahmenKlasse.data()));
    OffenerRahmen<CChildFrameKursKopplung>() = this;
}

CChildFrameKursKopplung::~CChildFrameKursKopplung()
{
    if (OffenerRahmen<CChildFrameKursKopplung>().data() == this) OffenerRahmen<CChildFrameKursKopplung>() = nullptr;
    CKursKopplungFenster* fenster = GetKursKopplungFenster();
    if (fenster != nullptr && m_pLink != nullptr && fenster->m_pRahmen == m_pLink.get()) fenster->OnFrameClosed();
}

CChildFrameKursKopplung* CChildFrameKursKopplung::Offen() { return OffenerRahmen<CChildFrameKursKopplung>().data(); }

bool CChildFrameKursKopplung::OnCreateClient()
{
    auto* fenster = dynamic_cast<CKursKopplungFenster*>(GetFenster());
    if (fenster == nullptr) return false;
    if (CreateToolBar(toolbarressource::kKursKopplung) < 0) return false;
    m_bUntereinander = AnsichtZahl("KURSKOPPLUNG", "Layout", 0) == 0;
    auto matrix = std::make_unique<CKursKopplungView>(*fenster);
    auto unten = std::make_unique<CKursKopplungKollView>();
    m_pMatrix = matrix.get();
    m_pUnten = unten.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(matrix));
    panes.push_back(std::move(unten));
    if (!CreateSplitter(std::move(panes), m_bUntereinander, 0)) {
        m_pMatrix = nullptr;
        m_pUnten = nullptr;
        return false;
    }
    setWindowTitle(QtText(LinguaText(11530, 1)));
    m_pLink = std::make_unique<CBmRahmenLink>(*this);
    fenster->m_pRahmen = m_pLink.get();
    m_pMatrix->SetUnten(m_pUnten);
    m_pMatrix->SetBefehlsPruefung([] { return BefehlErlaubt(befehl::kMeldungZeigen); });
    m_pMatrix->SetLayoutHinweis([this](std::uint32_t hint) { OnLayoutHint(hint); });
    m_pMatrix->SetDokument(&GetDocument());
    m_pMatrix->OnInitialUpdate();
    return true;
}

void CChildFrameKursKopplung::closeEvent(QCloseEvent* event)
{
    CHorixMDIChildWnd::closeEvent(event);
    if (event->isAccepted() && m_pMatrix != nullptr) m_pMatrix->FensterSchliesst();
}

bool CChildFrameKursKopplung::BefehlAusfuehren(int id)
{
    CKursKopplungFenster* fenster = GetKursKopplungFenster();
    if (id == kKopieren && m_pMatrix != nullptr) {
        QApplication::clipboard()->setText(QtText(GridCopyText(m_pMatrix->Grid(), '\t', false)));
        return true;
    }
    if (id == kRueckgaengig && fenster != nullptr && m_pMatrix != nullptr) {
        if (BefehlFrei(id) != true || CDbTabUser::CheckRecht(CKursKopplungView::kRecht) == 0) return true;
        fenster->m_Undo.UndoLast();
        m_pMatrix->Befehl(CKursKopplungView::kNeuanzeige);
        return true;
    }
    if (id == kListeAendern) return true;
    if (m_pMatrix != nullptr && m_pMatrix->Befehl(id)) return true;
    return CEinzelRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameKursKopplung::BefehlFrei(int id) const
{
    if (id == kKopieren) return m_pMatrix != nullptr;
    if (id == kListeAendern) return false;
    if (id == kRueckgaengig) {
        const CKursKopplungFenster* fenster = GetKursKopplungFenster();
        return fenster != nullptr && !fenster->m_Undo.IsEmpty() && BefehlErlaubt(0);
    }
    if (m_pMatrix != nullptr) {
        if (const std::optional<bool> frei = m_pMatrix->BefehlFrei(id)) return frei;
    }
    return CEinzelRahmen::BefehlFrei(id);
}

void CChildFrameKursKopplung::DokumentSchliesst()
{
    if (m_pMatrix != nullptr) m_pMatrix->SetDokument(nullptr);
}

void KursKopplungRahmenAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameKursKopplung>("Kk");
    weg.Registrieren(befehl::kBandMatrixBefehl, [](int) {
        if (CKursKopplungFenster* fenster = GetKursKopplungFenster()) fenster->Open(0);
    });
}
