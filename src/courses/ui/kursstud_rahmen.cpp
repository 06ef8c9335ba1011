#include "courses/ui/kursstud_rahmen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include "courses/coursesbefehle.h"
#include "document/befehlsweg.h"
#include "document/toolbarressourcen.h"
#include "document/ui/einzelfenster.h"
#include "courses/ui/kursfilter.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/happ.h"
#include "base/ui/fortschrittdlg.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "courses/kursliste_auswahl.h"
#include "courses/kursstud_kern.h"
#include "courses/kursstud_zuordnung.h"
#include "courses/ui/kurscluster_dlg.h"
#include "courses/ui/parallelkurse_dlg.h"
#include "courses/ui/kursdruck_dlg.h"
#include "courses/ui/kursstud_panes.h"
#include "courses/ui/kursstud_sicht.h"
#include "courses/wahl_operationen.h"
#include "document/fenstertypen.h"
#include "document/hdoc.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/kursplanung.h"
#include "model/untdatenbank.h"
#include "report/bericht.h"
#include "report/ui/reportview.h"
#include "views/maskeoeffnen.h"
#include "views/viewsbefehle.h"

namespace {

constexpr int kKursStudTitelNr = 16265;
constexpr int kKsProgrammProfil = 1;
constexpr int kKsZuordnen = 34054;
constexpr int kKsAufheben = 34055;

}  // namespace

CChildFrameKursStud::CChildFrameKursStud(CHDoc& doc, const CHorixDocTemplate& vorlage)
    : CFilterRahmen(doc, vorlage, ELeiste::Selbst), m_rFenster(*GetFensterKursStud())
{
    // Ctrl held while the window is made adds the period corrections.
    m_bMitStrg = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

CChildFrameKursStud::~CChildFrameKursStud()
{
    m_rFenster.SetRahmen(nullptr);
    m_pSicht.reset();
}

void CChildFrameKursStud::DokumentSchliesst()
{
    m_rFenster.SetRahmen(nullptr);
    m_pSicht.reset();
}

bool CChildFrameKursStud::OnCreateClient()
{
    if (CreateToolBar(kToolbar, std::string()) < 0 || GetToolBar() == nullptr) return false;
    CToolBarEx& leiste = *GetToolBar();
    const CHApp* app = CHApp::Get();
    if (app != nullptr && app->GetSettingInt("Debug", "KursOpt", 0, kKsProgrammProfil) == 1) leiste.InsertButton(kSuchen, kClusterOpt);
    if (m_bMitStrg) leiste.InsertButton(-1, kKorrekturen);
    m_rFenster.m_nJahrgang = TheKursPlanung().GetJahrgang();
    m_rFenster.m_pKlasse = TheKursPlanung().GetKlasse();
    if (!FilterEinsetzen(kJahrgangCombo, kJahrgangBreite, kKlassenCombo, kKlassenBreite)) return false;
    FilterBinden(m_rFenster.m_nJahrgang, m_rFenster.m_pKlasse);
    GetJahrgangCombo()->SetJahrgangFilter(static_cast<std::uint8_t>(m_rFenster.m_nJahrgang));

    auto kurse = std::make_unique<CKursSuler1>();
    auto detail = std::make_unique<CKursSuler2>();
    auto studenten = std::make_unique<CKursSuler3>();
    m_pKurse = kurse.get();
    m_pDetail = detail.get();
    m_pStudenten = studenten.get();
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(kurse));
    panes.push_back(std::move(detail));
    panes.push_back(std::move(studenten));
    if (!CreateSplitter(std::move(panes), false)) return false;
    setWindowTitle(QtText(LinguaText(kKursStudTitelNr, 2)));

    m_pSicht = std::make_unique<CKursStudSicht>(m_rFenster, &GetDocument(), *m_pKurse, *m_pDetail, *m_pStudenten);
    m_pSicht->SetAktivesKind([this] { return IstAktiv(); });
    m_pSicht->SetSuchen([this] { OnFind(); });
    m_pSicht->SetLayoutHinweis([this](std::uint32_t hint) { OnLayoutHint(hint); });
    m_pSicht->SetClusterOpt([this] {
        CClusterOptDlg dlg(this);
        dlg.exec();
    });
    m_pSicht->SetParallelKurse([this] { OnParallelKurse(); });
    // The lists lose activation with the window.
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates alt, Qt::WindowStates neu) {
        if (alt.testFlag(Qt::WindowActive) && !neu.testFlag(Qt::WindowActive) && m_pSicht != nullptr) m_pSicht->Deaktiviert();
    });
    m_pDruck = new CReportView(this);
    m_pDruck->hide();
    m_rFenster.SetRahmen(this);
    m_rFenster.m_nAktiveListe = 1;
    FilterFuellen();
    m_pSicht->ErsteAnzeige();
    m_pSicht->Kern().SelectKurs(1, false);
    // Once shown and active, the first course becomes the current lesson.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_pSicht != nullptr) m_pSicht->Kern().SelectKurs(1, true);
        },
        Qt::QueuedConnection);
    return true;
}

void CChildFrameKursStud::Reload()
{
    if (m_pSicht != nullptr) m_pSicht->Reload();
}

bool CChildFrameKursStud::IstAktiv() const
{
    const QMdiArea* bereich = mdiArea();
    return bereich != nullptr && bereich->activeSubWindow() == this;
}

bool CChildFrameKursStud::BefehlAusfuehren(int id)
{
    if (m_pSicht == nullptr) return CFilterRahmen::BefehlAusfuehren(id);
    if (id >= kursstud::kSpaltenBefehl && id < kursstud::kSpaltenBefehl + 16) {
        m_pSicht->SpaltenBefehl(id);
        return true;
    }
    if (m_pSicht->PaneBefehl(id)) return true;
    switch (id) {
    case kKsZuordnen:
    case kKsAufheben:
        if (BefehlFrei(id).value_or(false)) {
            m_pSicht->Zuordnung().AssignSelected(id == kKsZuordnen);
            for (const int liste : {0, 1, 2}) m_pSicht->LabelsGeaendert(liste);
        }
        return true;
    case kKopieren: CopySelection(); return true;
    case CReportView::kIdFilePrint: Drucken(false); return true;
    case CReportView::kIdFilePrintPreview: Drucken(true); return true;
    case kFensterbreite: FitWindowWidth(); return true;
    case kSuchen: OnFind(); return true;
    case kAnsichtFixiert:
        m_rFenster.m_nFixiert = m_rFenster.m_nFixiert == 0 ? 1 : 0;
        return true;
    case kUnterrichtUebernehmen: {
        if (CDbTabUser::CheckRecht(kKsRechtKursplanung, 0) == 0) return true;
        MaskeOeffnen(' ', befehl::kUntKlassen);
        CDaten& daten = TheDaten();
        if (m_rFenster.m_pKlasse != nullptr && daten.GetAktElemente()[0] != m_rFenster.m_pKlasse) {
            daten.SetAktElement(m_rFenster.m_pKlasse);
            GetDocument().UpdateAllViews(m_pSicht.get(), 4);
        }
        return true;
    }
    case kKorrekturen: {
        std::unique_ptr<CFortschrittDlg> fortschritt;
        const int anzahl = CopyAlleWahlenInPerioden([&](int schritt, int schritte, std::string_view text) {
            if (fortschritt == nullptr) {
                fortschritt = std::make_unique<CFortschrittDlg>(this, 0);
                fortschritt->SetRange(0, schritte, 1);
            }
            (void)schritt;
            fortschritt->StepIt(QtText(text));
            return fortschritt->PumpMessages() && !fortschritt->IsAbgebrochen();
        });
        if (fortschritt != nullptr) fortschritt->Zerstoeren();
        ShowMeldungText(std::to_string(anzahl) + " Korrekturen");
        return true;
    }
    case kRueckgaengig:
        if (CDbTabUser::CheckRecht(kKsRechtKursplanung, 0) == 0) return true;
        m_rFenster.m_Undo.UndoLast();
        m_rFenster.Reload();
        return true;
    default: break;
    }
    return CFilterRahmen::BefehlAusfuehren(id);
}

std::optional<bool> CChildFrameKursStud::BefehlFrei(int id) const
{
    switch (id) {
    case kKopieren:
    case CReportView::kIdFilePrint:
    case CReportView::kIdFilePrintPreview:
    case kFensterbreite:
    case kSuchen:
    case kAnsichtFixiert:
    case kKorrekturen: return true;
    case kUnterrichtUebernehmen: return CDbTabUser::HatRecht(kKsRechtKursplanung, kKsRechtZeilen) != 0;
    case kRueckgaengig: {
        // Not while an optimisation runs.
        return !m_rFenster.m_Undo.IsEmpty() && BefehlErlaubt(0);
    }
    case kUndoListe: return false;
    case kKsZuordnen:
    case kKsAufheben:
        return m_pSicht != nullptr && CDbTabUser::HatRecht(kKsRechtKursplanung, kKsRechtZeilen) != 0 &&
               m_pKurse->Grid().GetSelectedRows() > 0 && m_pStudenten->Grid().GetSelectedRows() > 0;
    default: break;
    }
    if (id >= kursstud::kSpaltenBefehl && id < kursstud::kSpaltenBefehl + 16) return true;
    if (m_pSicht != nullptr) {
        if (const std::optional<bool> frei = m_pSicht->PaneBefehlFrei(id)) return frei;
    }
    return CFilterRahmen::BefehlFrei(id);
}

void CChildFrameKursStud::OnParallelKurse()
{
    if (m_pSicht == nullptr) return;
    CKursStudKern& kern = m_pSicht->Kern();
    ParallelKurseAusfuehren(this, kern.Kurse(), m_pKurse->Grid(), m_rFenster, [this] {
        if (m_pSicht != nullptr) m_pSicht->Reload();
    });
}

void CChildFrameKursStud::Drucken(bool vorschau)
{
    if (m_pDruck == nullptr) return;
    CKursSchuelerDruckDlg dialog(m_rFenster.m_nLetzteListe, m_rFenster, this);
    dialog.SetAuswahlFilter(m_rFenster.m_pKlasse, m_rFenster.m_nJahrgang);
    const int antwort = dialog.exec();
    if (antwort != QDialog::Accepted && antwort != CKursSchuelerDruckDlg::kIdHtml) return;
    m_rFenster.m_aDruckLayout = dialog.m_aLayout;
    m_rFenster.m_strStatistik = dialog.m_strStatistik;
    m_rFenster.m_nLetzteListe = dialog.GetListe();
    std::unique_ptr<CBericht> bericht = KursListeErzeugen(dialog.GetListe(), m_rFenster, dialog.Kurse(), dialog.Studenten(),
                                                         &m_rFenster.m_Layout, &m_rFenster.m_Schrift, &m_pSicht->Kern());
    if (bericht == nullptr) return;
    // A failed HTML start abandons the list.
    const bool html = antwort == CKursSchuelerDruckDlg::kIdHtml;
    if (html && bericht->StartHtml(bericht->m_strTitel) == 0) return;
    m_pDruck->SetBericht(std::move(bericht));
    vorschau && !html ? m_pDruck->FilePrintPreview() : m_pDruck->FilePrint();
}

void CChildFrameKursStud::CopySelection()
{
    if (m_pSicht == nullptr) return;
    QWidget* fokus = QApplication::focusWidget();
    CKursStudKern& kern = m_pSicht->Kern();
    std::string text;
    if (m_pDetail->isAncestorOf(fokus)) {
        text = kern.CopyWahlen();
    } else if (m_pStudenten->isAncestorOf(fokus)) {
        text = kern.CopyStudentList();
    } else {
        text = kern.CopyKursList();
    }
    CopyToClipboard(text, 0);
}

void CChildFrameKursStud::FitWindowWidth()
{
    QSplitter* splitter = GetSplitter();
    if (splitter == nullptr) return;
    QList<int> breiten;
    int summe = 0;
    for (const CKursSulerPane* pane : {static_cast<CKursSulerPane*>(m_pKurse), static_cast<CKursSulerPane*>(m_pDetail),
                                       static_cast<CKursSulerPane*>(m_pStudenten)}) {
        const int breite = pane->Grid().GetVisibleColsWidth(true);
        breiten.push_back(std::max(breite, pane->minimumSizeHint().width()));
        summe += breite;
    }
    // The frame width of a child window on this platform stands for the
    // system's frame width.
    const int rahmen = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    const QRect neu(normal.left(), normal.top(), summe + 6 * rahmen + 2, normal.height());
    if (isMaximized() || isMinimized()) {
        SetNormalLage(neu);
    } else {
        setGeometry(neu);
    }
    splitter->setSizes(breiten);
}

void CChildFrameKursStud::OnFind()
{
    if (m_pSuchen != nullptr) {
        m_pSuchen->raise();
        m_pSuchen->activateWindow();
        return;
    }
    m_pSuchen = new QDialog(this);
    m_pSuchen->setAttribute(Qt::WA_DeleteOnClose);
    m_pSuchen->setWindowTitle(QStringLiteral("Suchen"));
    auto* layout = new QVBoxLayout(m_pSuchen);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Suchen nach:"), m_pSuchen));
    m_pSuchText = new QLineEdit(m_pSuchen);
    zeile->addWidget(m_pSuchText, 1);
    layout->addLayout(zeile);
    m_pGross = new QCheckBox(QStringLiteral("Groß-/Kleinschreibung"), m_pSuchen);
    layout->addWidget(m_pGross);
    auto* knoepfe = new QHBoxLayout;
    auto* weiter = new QPushButton(QStringLiteral("Weitersuchen"), m_pSuchen);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), m_pSuchen);
    weiter->setDefault(true);
    knoepfe->addStretch(1);
    knoepfe->addWidget(weiter);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);
    connect(weiter, &QPushButton::clicked, this, &CChildFrameKursStud::OnFindNext);
    connect(abbrechen, &QPushButton::clicked, m_pSuchen, &QDialog::close);
    connect(m_pSuchen, &QObject::destroyed, this, [this] {
        m_pSuchen = nullptr;
        m_pSuchText = nullptr;
        m_pGross = nullptr;
    });
    if (m_pSicht != nullptr) {
        const CVSFlexGridEx& g = m_pSicht->Pane(m_pSicht->SuchListe()).Grid();
        if (g.GetRow() >= 0 && g.GetCol() >= 0) m_pSuchText->setText(QtText(g.GetText()));
    }
    m_pSuchen->show();
}

void CChildFrameKursStud::OnFindNext()
{
    if (m_pSicht == nullptr || m_pSuchText == nullptr) return;
    CVSFlexGridEx& g = m_pSicht->Pane(m_pSicht->SuchListe()).Grid();
    const int treffer =
        kursstud::SucheZeile(g, m_pSuchText->text().toStdString(), g.GetCol(), g.GetRow() + 1, m_pGross->isChecked());
    if (treffer < 0) return;
    g.SetRow(treffer);
    g.ShowCell(treffer, g.GetCol());
}

void KursStudRahmenAnmelden(CBefehlsWeg& weg)
{
    EinzelRahmenAnmelden<CChildFrameKursStud>("Ks");
    weg.Registrieren(befehl::kKursStudBefehl, [](int) {
        if (CFensterKursStud* fenster = GetFensterKursStud()) fenster->Open(0);
    });
}
