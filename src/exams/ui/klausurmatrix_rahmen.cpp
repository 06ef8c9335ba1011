#include "exams/ui/klausurmatrix_rahmen.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QAction>
#include <QSplitter>

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "document/ui/einzelfenster.h"
#include "exams/ui/klausurkonflikt_rahmen.h"
#include "exams/ui/klausurmatrix_ansicht.h"
#include "document/rahmensicht.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "base/ui/qttext.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "document/klausurmatrix_fenster.h"
#include "exams/klausur.h"
#include "model/daten.h"
#include "report/ui/reportview.h"
#include "courses/coursesbefehle.h"

namespace {

// "Klausurplanung"
constexpr int kKmTitel = 49571;
constexpr int kKmMindestBreite = 40;

constexpr std::array<CToolBarEx::SKnopfText, 5> kKmKnoepfe{{
    {34106, "Das Fenster wird für die Planung einer neuen Klausur initialisiert.", "Planung initialisieren"},
    {34110, "Der selektierte Kurs wird zur geplanten Klausur hinzugefügt", "Kurs zur Klausur hinzufügen"},
    {34111, "Der selektierte Kurs wird aus der geplanten Kausur entfernt", "Kurs aus Klausur entfernen"},
    {34071, "Die Kurs-Klausur-Konflikte zu den selektierten Klausuren werden angezeigt.", "Kurskonflikte"},
    {34064, "Die Daten werden aktualisiert und das Fenster wird neu angezeigt.", "Neuanzeige"},
}};

int KmPixel(std::int32_t hundertstel, int dpi) { return std::max(0, hundertstel) * dpi / 100; }

}  // namespace

CChildFrameKlausurMatrix::CChildFrameKlausurMatrix(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CEinzelRahmen(doc, vorlage, ELeiste::Selbst)
{
    setObjectName(QString(kRahmenKlasse.data()));
}

CChildFrameKlausurMatrix::~CChildFrameKlausurMatrix()
{
    if (m_pFenster != nullptr && m_pLinks != nullptr) {
        const std::array<std::int32_t, kMaxPanes> panes = PaneGroessen();
        m_pFenster->m_aPane[0] = panes[0];
        m_pFenster->m_aPane[1] = panes[1];
    }
    if (IHauptfenster* haupt = Hauptfenster()) {
        // Every window that depends on the matrix hears it, not only the first.
        NachrichtAnAlleFenster(haupt->Fenster(), kNachrichtZu, 0, 0, true);
    }
    if (m_pFenster != nullptr) {
        m_pFenster->m_aKursStudenten.clear();
        if (m_pFenster->GetRahmen() == this) m_pFenster->SetRahmen(nullptr);
    }
    m_pSicht.reset();
}

bool CChildFrameKlausurMatrix::OnCreateClient()
{
    m_pFenster = dynamic_cast<CFensterKlausurMatrix*>(GetFenster());
    if (m_pFenster == nullptr) return false;
    if (CreateToolBar(kToolbar, std::string()) < 0 || GetToolBar() == nullptr) return false;
    CToolBarEx& leiste = *GetToolBar();
    leiste.KnopfTexteSetzen(kKmKnoepfe);
    auto links = std::make_unique<QSplitter>(Qt::Vertical);
    links->setChildrenCollapsible(false);
    auto* matrix = new CKlausurMatrixView(*m_pFenster, links.get());
    auto* details = new CKlausurMatrixDetailView(links.get());
    links->addWidget(matrix);
    links->addWidget(details);
    links->setStretchFactor(0, 0);
    links->setStretchFactor(1, 1);
    auto stunden = std::make_unique<CKlausurMatrixStundenView>();
    m_pLinks = links.get();
    m_pMatrix = matrix;
    m_pDetails = details;
    m_pStunden = stunden.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(links));
    panes.push_back(std::move(stunden));
    if (m_pFenster->m_aPane[0] < kKmMindestBreite) m_pFenster->m_aPane[0] = kKmMindestBreite;
    if (!CreateSplitter(std::move(panes), false, 1)) {
        m_pLinks = nullptr;
        m_pMatrix = nullptr;
        m_pDetails = nullptr;
        m_pStunden = nullptr;
        return false;
    }
    const int hoehe = KmPixel(m_pFenster->m_aPane[1], logicalDpiY());
    SplitterStartGroessen(*m_pLinks, {hoehe, 0}, 1);
    setWindowTitle(QtText(LinguaText(kKmTitel, 1)));
    m_pMatrix->SetStundenView(m_pStunden);
    m_pMatrix->SetDetailView(m_pDetails);
    m_pStunden->SetSlotGewaehlt([this](int wochentag, int stunde) {
        if (m_pMatrix != nullptr) m_pMatrix->SlotGewaehlt(wochentag, stunde);
    });
    m_pSicht = std::make_unique<CRahmenSicht>(GetDocument(), [this](std::uint32_t hint) {
        if ((hint & kHintMatrix) != 0 && m_pMatrix != nullptr) m_pMatrix->Aktualisieren();
        OnLayoutHint(hint);
    });
    m_pMatrix->OnInitialUpdate();
    m_pFenster->SetRahmen(this);
    TheDaten().m_nHilfeKontext = CKlausurMatrixView::kHilfe;
    connect(this, &QMdiSubWindow::windowStateChanged, this, [](Qt::WindowStates alt, Qt::WindowStates neu) {
        if (!alt.testFlag(Qt::WindowActive) && neu.testFlag(Qt::WindowActive)) {
            TheDaten().m_nHilfeKontext = CKlausurMatrixView::kHilfe;
        }
    });
    return true;
}

std::array<std::int32_t, CHorixMDIChildWnd::kMaxPanes> CChildFrameKlausurMatrix::PaneGroessen() const
{
    std::array<std::int32_t, kMaxPanes> groessen = CHorixMDIChildWnd::PaneGroessen();
    groessen[1] = 0;
    groessen[2] = 0;
    groessen[3] = 0;
    if (m_pLinks != nullptr && m_pLinks->count() > 0 && logicalDpiY() > 0) {
        groessen[1] = m_pLinks->sizes().front() * 100 / logicalDpiY();
    }
    return groessen;
}

void CChildFrameKlausurMatrix::SetDialogAusfuehrung(KlausurMatrixDialogFn fn)
{
    if (m_pMatrix != nullptr) m_pMatrix->SetDialogAusfuehrung(std::move(fn));
}

void CChildFrameKlausurMatrix::KurseNeu()
{
    if (m_pDetails != nullptr) m_pDetails->Leeren();
    if (m_pMatrix != nullptr) m_pMatrix->Aktualisieren();
}

void CChildFrameKlausurMatrix::DokumentSchliesst()
{
    if (m_pSicht != nullptr) m_pSicht->Abmelden();
    if (m_pFenster != nullptr && m_pFenster->GetRahmen() == this) m_pFenster->SetRahmen(nullptr);
    m_pMatrix = nullptr;
    m_pDetails = nullptr;
    m_pStunden = nullptr;
}

bool CChildFrameKlausurMatrix::event(QEvent* ereignis)
{
    if (CFensterNachricht::Als(ereignis, kNachrichtKursDaten) != nullptr) {
        if (m_pMatrix != nullptr) m_pMatrix->Aktualisieren();
        return true;
    }
    return CHorixMDIChildWnd::event(ereignis);
}

bool CChildFrameKlausurMatrix::BefehlAusfuehren(int id)
{
    switch (id) {
    case kNeuePlanung:
        if (m_pFenster != nullptr) m_pFenster->Leeren();
        if (m_pDetails != nullptr) m_pDetails->Leeren();
        if (m_pMatrix != nullptr) m_pMatrix->Aktualisieren();
        return true;
    case kNeuanzeige:
        if (m_pMatrix != nullptr) m_pMatrix->Aktualisieren();
        return true;
    case kKonflikte:
        Konflikte();
        return true;
    case CReportView::kIdFilePrint:
    case CReportView::kIdFilePrintPreview:
        if (m_pMatrix != nullptr) m_pMatrix->Drucken(id == CReportView::kIdFilePrintPreview);
        return true;
    default: break;
    }
    if (m_pMatrix != nullptr && m_pMatrix->BefehlAusfuehren(id)) return true;
    return CEinzelRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameKlausurMatrix::BefehlFrei(int id) const
{
    switch (id) {
    case kNeuePlanung:
    case kNeuanzeige:
    case kKonflikte:
    case CKlausurMatrixView::kKursDazu: return true;
    case CKlausurMatrixView::kKursWeg: return m_pMatrix != nullptr && m_pMatrix->BefehlFrei(id);
    default: break;
    }
    return CEinzelRahmen::BefehlFrei(id);
}

void CChildFrameKlausurMatrix::Konflikte()
{
    if (m_pMatrix == nullptr) return;
    const std::unique_ptr<CKlausur> klausur = m_pMatrix->BaueKlausur();
    CKlausurListe& liste = TheKlausurListe();
    liste.m_apAuswahl.clear();
    if (klausur != nullptr) liste.m_apAuswahl.push_back(klausur.get());
    // The window works on a copy of the exam, which it keeps while it shows.
    OpenKlausurKonflikte(1);
    liste.m_apAuswahl.clear();
}

void KlausurMatrixAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameKlausurMatrix>("KM");
    // The command's guards ask for right 252 first.
    weg.Registrieren(befehl::kKlausurplanungBefehl, [](int) {
        if (CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("KM"))) fenster->Open(0);
    });
}
