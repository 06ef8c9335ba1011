#include "courses/ui/kursstudwahl_rahmen.h"

#include "courses/coursesbefehle.h"
#include "model/schule.h"

#include <algorithm>

#include <QComboBox>
#include <QSplitter>
#include <QStyle>

#include "document/befehlsweg.h"
#include "courses/coursesleisten.h"
#include "document/ui/einzelfenster.h"
#include "courses/ui/kursfilter.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/kursstudwahl_kern.h"
#include "courses/kursdetail_zeilen.h"
#include "courses/ui/kursdetail_form.h"
#include "courses/ui/kursstudwahl_form.h"
#include "document/fenstertypen.h"
#include "document/hdoc.h"
#include "grid/ui/elementcombos.h"
#include "model/kla.h"
#include "model/kursplanung.h"
#include "model/untdatenbank.h"
#include "report/ui/reportview.h"

namespace {

constexpr int kKswTitelNr = 49560;
constexpr int kKswRechtKursplanung = 248;
constexpr int kKswRechtKurswahlen = 250;
constexpr int kKswRechtZeilen = 130;
constexpr int kKswJahrgangBreite = 60;
constexpr int kKswKlassenBreite = 80;

}  // namespace

CChildFrameKursStudWahl::CChildFrameKursStudWahl(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CFilterRahmen(doc, vorlage, ELeiste::Selbst), m_rFenster(TheFensterKursStudWahl()), m_Schule(TheSchule().Lebenszeichen())
{
}

CChildFrameKursStudWahl::~CChildFrameKursStudWahl()
{
    if (!m_Schule.expired() && m_rFenster.GetRahmen() == this) m_rFenster.SetRahmen(nullptr);
}

void CChildFrameKursStudWahl::DokumentSchliesst()
{
    if (m_rFenster.GetRahmen() == this) m_rFenster.SetRahmen(nullptr);
}

bool CChildFrameKursStudWahl::OnCreateClient()
{
    if (CreateToolBar(toolbarressource::kKursStudWahl, std::string()) < 0 || GetToolBar() == nullptr) return false;
    m_rFenster.m_nJahrgang = TheKursPlanung().GetJahrgang();
    m_rFenster.m_pKlasse = TheKursPlanung().GetKlasse();
    if (!FilterEinsetzen(kJahrgangCombo, kKswJahrgangBreite, kKlassenCombo, kKswKlassenBreite)) return false;
    FilterBinden(m_rFenster.m_nJahrgang, m_rFenster.m_pKlasse);
    FilterFuellen();
    // The boxes grow to their longest entry ("- Alle -") where the font
    // needs more than their standard width.
    for (QComboBox* box : {static_cast<QComboBox*>(GetJahrgangCombo()), static_cast<QComboBox*>(GetKlassenCombo())}) {
        box->setFixedWidth(std::max(box->width(), box->sizeHint().width()));
    }

    auto form = std::make_unique<CKSWForm>(m_rFenster, &GetDocument());
    auto detail = std::make_unique<CKursDetailForm>();
    m_pForm = form.get();
    m_pDetail = detail.get();
    m_pForm->SetDetailAnzeige([this](CStudent& student, CKurs* kurs, CWal& wal, CWalEintrag& /*eintrag*/) {
        CKursDetailAnfrage anfrage;
        anfrage.m_pStudent = &student;
        anfrage.m_pKurs = kurs;
        anfrage.m_pWal = &wal;
        m_pDetail->ShowKurs(anfrage);
    });
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(detail));
    // The lower pane keeps its height; the form takes the rest.
    if (!CreateSplitter(std::move(panes), true, 0)) return false;
    setWindowTitle(QtText(LinguaText(kKswTitelNr, 1)));
    m_rFenster.SetRahmen(this);
    m_pForm->OnInitialUpdate();
    return true;
}

void CChildFrameKursStudWahl::KurseNeu()
{
    if (m_pForm != nullptr) m_pForm->KurseNeu();
}

bool CChildFrameKursStudWahl::BefehlAusfuehren(int id)
{
    if (m_pForm == nullptr) return CFilterRahmen::BefehlAusfuehren(id);
    if (id == CReportView::kIdFilePrint || id == CReportView::kIdFilePrintPreview) {
        m_pForm->Drucken(id == CReportView::kIdFilePrintPreview);
        return true;
    }
    if (id >= kErstes && id <= kVorheriges) {
        m_pForm->Navigieren(id);
        return true;
    }
    switch (id) {
    case kAlternative:
        if (CDbTabUser::CheckRecht(kKswRechtKurswahlen, 0) != 0) m_pForm->ZuordnenAlternative(kursstudwahl::kZuordnen);
        return true;
    case kFixieren:
        if (CDbTabUser::CheckRecht(kKswRechtKurswahlen, 0) != 0) m_pForm->Fixieren();
        return true;
    case kAnsichtFixiert: m_pForm->m_bAnsichtFixiert = !m_pForm->m_bAnsichtFixiert; return true;
    case kFensterbreite: FitWindowWidth(); return true;
    case kRueckgaengig:
        if (CDbTabUser::CheckRecht(kKswRechtKursplanung, 0) == 0) return true;
        m_rFenster.m_Undo.UndoLast();
        m_pForm->Kern().FillGrid();
        return true;
    default: break;
    }
    return CFilterRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameKursStudWahl::BefehlFrei(int id) const
{
    if (id == CReportView::kIdFilePrint || id == CReportView::kIdFilePrintPreview) return m_pForm != nullptr;
    if (id >= kErstes && id <= kVorheriges) return true;
    switch (id) {
    case kAlternative:
    case kFixieren: return CDbTabUser::HatRecht(kKswRechtKurswahlen, 0, kKswRechtZeilen) != 0;
    case kAnsichtFixiert:
    case kFensterbreite: return true;
    case kRueckgaengig: {
        return !m_rFenster.m_Undo.IsEmpty() && BefehlErlaubt(0);
    }
    case kUndoListe: return false;
    default: break;
    }
    return CFilterRahmen::BefehlFrei(id);
}

void CChildFrameKursStudWahl::FitWindowWidth()
{
    QSplitter* splitter = GetSplitter();
    if (splitter == nullptr || m_pForm == nullptr) return;
    const int rahmen = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    const QRect neu(normal.left(), normal.top(), m_pForm->GridBreite() + 2 * rahmen + 2, normal.height());
    if (isMaximized() || isMinimized()) {
        SetNormalLage(neu);
    } else {
        setGeometry(neu);
    }
}

void KursStudWahlRahmenAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameKursStudWahl>("Kw");
    weg.Registrieren(befehl::kKswBefehl, [](int) { TheFensterKursStudWahl().Open(0); });
}
