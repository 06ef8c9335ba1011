#include "app/ui/kursstudwahl_rahmen.h"

#include <algorithm>

#include <QComboBox>
#include <QSplitter>
#include <QStyle>

#include "app/befehlsweg.h"
#include "app/toolbarressourcen.h"
#include "app/ui/einzelfenster.h"
#include "courses/ui/kursfilter.h"
#include "app/ui/mainframe.h"
#include "app/ui/toolbarex.h"
#include "app/ui/vorlagenrahmen.h"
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

constexpr std::string_view kKswRahmenKlasse = "CChildFrameKursStudWahl";
constexpr int kKswBefehl = 30186;
constexpr int kKswTitelNr = 49560;
constexpr int kKswRechtKursplanung = 248;
constexpr int kKswRechtKurswahlen = 250;
constexpr int kKswRechtZeilen = 130;
constexpr int kKswJahrgangBreite = 60;
constexpr int kKswKlassenBreite = 80;

CEinzelVorlage& KursStudWahlVorlage()
{
    static CEinzelVorlage vorlage(kKswRahmenKlasse, {});
    return vorlage;
}

}  // namespace

CChildFrameKursStudWahl::CChildFrameKursStudWahl(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CHorixMDIChildWnd(doc, vorlage), m_rFenster(TheFensterKursStudWahl())
{
}

CChildFrameKursStudWahl::~CChildFrameKursStudWahl()
{
    if (m_rFenster.GetRahmen() == this) m_rFenster.SetRahmen(nullptr);
}

void CChildFrameKursStudWahl::DokumentSchliesst()
{
    if (m_rFenster.GetRahmen() == this) m_rFenster.SetRahmen(nullptr);
}

bool CChildFrameKursStudWahl::OnCreateClient()
{
    if (CreateToolBar(toolbarressource::kKursStudWahl, std::string()) < 0 || GetToolBar() == nullptr) return false;
    CToolBarEx& leiste = *GetToolBar();
    auto jahrgang = std::make_unique<CElementFilterCombo>();
    auto klasse = std::make_unique<CElementFilterCombo>();
    m_pJahrgang = jahrgang.get();
    m_pKlasse = klasse.get();
    m_rFenster.m_nJahrgang = TheKursPlanung().GetJahrgang();
    m_rFenster.m_pKlasse = TheKursPlanung().GetKlasse();
    leiste.SetControl(kJahrgangCombo, std::move(jahrgang), kKswJahrgangBreite);
    leiste.SetControl(kKlassenCombo, std::move(klasse), kKswKlassenBreite);
    connect(m_pJahrgang, &QComboBox::activated, this, [this](int) { OnGradeSelected(); });
    connect(m_pKlasse, &QComboBox::activated, this, [this](int) { OnClassSelected(); });
    Filter().Fuellen(m_rFenster.m_nJahrgang, m_rFenster.m_pKlasse);
    // The boxes grow to their longest entry ("- Alle -") where the font
    // needs more than their standard width.
    for (QComboBox* box : {static_cast<QComboBox*>(m_pJahrgang), static_cast<QComboBox*>(m_pKlasse)}) {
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

void CChildFrameKursStudWahl::OnGradeSelected()
{
    if (Filter().JahrgangGewaehlt(m_rFenster.m_nJahrgang, m_rFenster.m_pKlasse)) KurseNeu();
}

void CChildFrameKursStudWahl::OnClassSelected()
{
    if (Filter().KlasseGewaehlt(m_rFenster.m_pKlasse)) KurseNeu();
}

CKursFilter CChildFrameKursStudWahl::Filter() const { return {m_pJahrgang, m_pKlasse, kJahrgangCombo, kKlassenCombo}; }

void CChildFrameKursStudWahl::KurseNeu()
{
    if (m_pForm != nullptr) m_pForm->KurseNeu();
}

void CChildFrameKursStudWahl::OnLeistenBefehl(int befehl) { BefehlAusfuehren(befehl); }

bool CChildFrameKursStudWahl::BefehlAusfuehren(int id)
{
    if (m_pForm == nullptr) return CHorixMDIChildWnd::BefehlAusfuehren(id);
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
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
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
        const CHApp* app = CHApp::Get();
        const bool erlaubt = app == nullptr || app->m_pMainFrame == nullptr ||
                             CheckCommandAllowed(app->m_pMainFrame->BefehlsLage(), 0) == 0;
        return !m_rFenster.m_Undo.IsEmpty() && erlaubt;
    }
    case kUndoListe: return false;
    default: break;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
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
    RegisterRahmenKlasse(kKswRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFrameKursStudWahl(doc, vorlage);
    });
    SetFensterOeffner(FensterTyp("Kw"), [](CStatischesFenster& fenster, int /*argument*/) {
        EinzelFensterZeigen<CChildFrameKursStudWahl>(fenster, KursStudWahlVorlage());
    });
    weg.Registrieren(kKswBefehl, [](int) { TheFensterKursStudWahl().Open(0); });
}
