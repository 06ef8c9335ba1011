#include "report/ui/druckereinrichtung.h"
#include "app/ui/mainframe.h"
#include "app/ui/hauptfenstermodul.h"
#include "app/ui/nullzeichenfilter.h"
#include "app/autoinfo_sperre.h"
#include "app/dbbefehle.h"
#include "app/infomodus_start.h"
#include "app/ui/fensterliste.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QWidgetAction>

#include "app/anwendung.h"
#include "document/befehle.h"
#include "app/befehle_datei.h"
#include "app/befehlsfreigabe_lage.h"
#include "app/fenstergruppen.h"
#include "document/hauptleisten.h"
#include "app/leistencombos.h"
#include "app/menues.h"
#include "document/toolbarressourcen.h"
#include "app/ui/abteilungcombo.h"
#include "app/ui/about.h"
#include "app/ui/autoinfo_rahmen.h"
#include "publishing/infoausgabe.h"
#include "document/ui/fensterrahmen.h"
#include "app/ui/hauptmenue.h"
#include "document/ui/mdichild.h"
#include "app/ui/periodencombo.h"
#include "app/ui/splash.h"
#include "app/ui/tastenkuerzel.h"
#include "document/ui/toolbaranpassen.h"
#include "app/ui/toolbardlg.h"
#include "app/benutzerleisten.h"
#include "document/ui/toolbarex.h"
#include "document/vorlagen.h"
#include "base/happ.h"
#include "base/ui/broadcast.h"
#include "base/inidatei.h"
#include "base/land.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/progmodus.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "database/dbsitzung.h"
#include "document/bildschirmsatz.h"
#include "base/ui/statusbarex.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/kursdaten.h"
#include "model/untdatenbank.h"
#include "model/elliste.h"
#include "model/periodenverw.h"
#include "planning/ui/totaldiagdlg.h"
#include "base/ui/qttext.h"
#include "courses/coursesbefehle.h"
#include "views/viewsbefehle.h"

namespace {

constexpr int kProfil = 1;
constexpr int kToolbars = 2;
constexpr int kNachOptimierung = 10009;
constexpr int kFensterMinimiert = 2;  // the show command stored as "WinState"
constexpr int kLeistenTaktMs = 250;
// The image of the exams button on the substitution bar.
constexpr int kPruefungenBild = 4958;


// The name of the window group applied last, for its status-bar pane; empty
// when there is none or it is not stored (a deleted group).
std::string AktuelleFensterGruppe()
{
    const CScreenSet* set = TheFensterFenGru().GetAktuelleGruppe();
    if (set == nullptr || (set->m_nFlags & CScreenSet::kNichtSpeichern) != 0) return {};
    return set->m_strName;
}

bool IstInfoModus()
{
    const CAnwendung* anwendung = CAnwendung::Get();
    return anwendung != nullptr && anwendung->IsInfoModus();
}

// The guards' questions; the rights are the database user's (all granted
// outside database mode), and the user is alone.
class CRahmenPruefung final : public IBefehlsPruefung {
public:
    bool HatRecht(int recht) override { return CDbTabUser::HatRecht(recht, 0, 2) != 0; }
    bool CheckRecht(int recht) override { return CDbTabUser::CheckRecht(recht, 0) != 0; }
    bool CanModify() override
    {
        const CHDoc* doc = CHDoc::GetAktuell();
        return doc != nullptr && doc->CanModify(CHDoc::kMitMeldung);
    }
    bool CheckAlleinBenutzer() override { return true; }
};

}  // namespace

CMainFrame::CMainFrame(CHApp& app, QWidget* parent) : QMainWindow(parent), m_App(app)
{
    WriteLogLine("CMainFrame::OnCreate() 10");
    setWindowTitle(QString::fromUtf8(CHApp::ProgramTitle()));
    m_pMdiArea = new QMdiArea(this);  // owned by the window
    new CNullzeichenFilter(*this);    // owned by the window
    setCentralWidget(m_pMdiArea);
    resize(1024, 720);
    m_pAutoInfo = new CAutoInfoRahmen(this, [] { return AutoInfoGesperrt(BefehlsLageVomDokument()); });
    m_pMenue = new CHauptmenue(
        *menuBar(), [this] { return BefehlsLage(); }, [this](int id) { OnBefehl(id); },
        [this](int id) { return m_Weg.IstAngeboten(id); });
    const int menueId = CProgModus::IsLightModus() ? menue::kLight : menue::kVoll;
    m_pMenue->Aufbauen(menueId);
    FensterListeAnlegen();
    // The help file is the program file's name with ".HLP", in its Light
    // variant while the Light menu shows.
    m_strHilfedatei = progmodus::HilfedateiFuerMenue(
        std::filesystem::path(app.Plattform().programmDatei).replace_extension(".HLP").string(), menueId);
    if (QMenu* datei = DateiMenu()) {
        connect(datei, &QMenu::aboutToShow, this, &CMainFrame::RecentFileMenuAktualisieren);
    }
    BefehleRegistrieren();
    LeistenAnlegen();
    StatusleisteAnlegen();
    RecentFileMenuAktualisieren();
    m_App.m_pMainFrame = this;
    // What the frame gives the program goes through its modules, taken back
    // when it goes.
    m_Module.Laden(HauptfensterModule(*this));
    UpdateToolbars();
    LoadMainBarState("Toolbar");
    TastenKuerzelAnlegen(*this, [this](const STastenKuerzel& kuerzel) { KuerzelGewaehlt(kuerzel); });
    FensterWechselTastenAnlegen(*this, *m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* fenster) {
        if (fenster != nullptr) TastenKuerzelVorrang(*fenster);
    });
    // The buttons follow their commands' state while the program is idle.
    m_pLeistenTakt = new QTimer(this);  // owned by the window
    connect(m_pLeistenTakt, &QTimer::timeout, this, &CMainFrame::LeistenAktualisieren);
    m_pLeistenTakt->start(kLeistenTaktMs);
    LeistenAktualisieren();
    WriteLogLine("CMainFrame::OnCreate() 20");
}

CMainFrame::~CMainFrame()
{
    // The program stops reaching the frame first; the bars, the status bar
    // and the child frames go with the window afterwards.
    m_Module.Entladen();
    if (m_App.m_pMainFrame == this) m_App.m_pMainFrame = nullptr;
    // The total diagnosis's dialog keeps its place and goes with the frame.
    TotalDiagSchliessen();
    m_Benutzerleisten.clear();
    m_Leisten.fill(nullptr);
    delete m_pSplash.data();
}

// ---- Toolbars ---------------------------------------------------------------------

CToolBarEx* CMainFrame::LeisteAnlegen(int barId, const std::string& key, const std::string& name, int ressource)
{
    auto* leiste = new CToolBarEx(this);  // owned by the window
    leiste->SetIdentity(barId, key, name);
    if (!leiste->LoadToolBar(ressource)) {
        delete leiste;
        return nullptr;
    }
    connect(leiste, &CToolBarEx::BefehlGewaehlt, this, [this](int id) { OnBefehl(id); });
    addToolBar(Qt::TopToolBarArea, leiste);
    return leiste;
}

void CMainFrame::LeistenAnlegen()
{
    m_Leisten[0] = LeisteAnlegen(leiste::kHaupt, "TB_MAINFRAME", LinguaText(40280, 1), toolbarressource::kHaupt);
    m_Leisten[0]->DeleteButton(leiste::kPeriodenCombo);
    if (IstInfoModus()) return;
    const CIniDatei datei = ToolbarDatei();
    const auto& module = Modulleisten();
    // The frame's list keeps the order main, course planning, substitution,
    // info module, window groups, departments.
    constexpr std::array<int, 5> kListe{leiste::kKursplanung, leiste::kVertretung, leiste::kInfomodul,
                                        leiste::kFenstergruppen, leiste::kAbteilungen};
    for (const SModulleiste& modul : module) {
        CToolBarEx* bar = LeisteAnlegen(modul.barId, std::string(modul.key), LinguaText(modul.nameNr, 1), modul.ressource);
        if (bar == nullptr) continue;
        bar->Basis().SetVisibilityFlags(modul.sichtbarkeit);
        bar->RestoreState(datei);
        const auto stelle = std::ranges::find(kListe, modul.barId) - kListe.begin();
        m_Leisten[static_cast<std::size_t>(stelle) + 1] = bar;
    }
    const int anzahl = std::clamp(m_App.GetSettingInt("Toolbars", "AnzUserBars", 0, kToolbars), 0, leiste::kMaxBenutzer);
    for (int n = 0; n < anzahl; ++n) {
        const std::string key = BenutzerleisteKey(n);
        const std::string name = m_App.GetSettingString(key, "Name", key, kToolbars);
        CToolBarEx* bar = LeisteAnlegen(leiste::kErsteBenutzer + n, key, name, toolbarressource::kBenutzer);
        if (bar == nullptr) continue;
        bar->RestoreState(datei);
        m_Benutzerleisten.push_back(bar);
    }
}

CToolBarEx* CMainFrame::Leiste(int index) const
{
    return index >= 0 && index < static_cast<int>(m_Leisten.size()) ? m_Leisten[static_cast<std::size_t>(index)] : nullptr;
}

CToolBarEx* CMainFrame::LeisteVonBefehl(int befehl) const
{
    const int barId = befehl == leiste::kHauptBar ? leiste::kHaupt : befehl;
    for (CToolBarEx* bar : m_Leisten) {
        if (bar != nullptr && bar->Basis().GetBarId() == barId) return bar;
    }
    for (CToolBarEx* bar : m_Benutzerleisten) {
        if (bar->Basis().GetBarId() == barId) return bar;
    }
    return nullptr;
}

void CMainFrame::UpdateToolbars()
{
    SLeistenLage lage;
    lage.modi = CToolbarModi{CProgModus::IsLightModus(), HDocUmgebung().IsVertretungsModus(), IstInfoModus()};
    lage.landKz = GetLandKz();
    lage.perioden = GetPeriodenZahl();
    lage.abteilungenDa = AbteilungenDa(TheDaten());
    CToolBarEx* haupt = m_Leisten[0];
    const CIniDatei datei = ToolbarDatei();
    if (lage.modi.info) {
        haupt->SetIdentity(leiste::kHaupt, "TB_HorixInfo", "i");
        haupt->LoadToolBar(toolbarressource::kInfoAnzeige);
    } else {
        haupt->LoadToolBar(toolbarressource::kHaupt);
        for (const int befehl : HauptleisteOhne(lage)) haupt->DeleteButton(befehl);
        if (!PeriodenComboDa(lage)) haupt->RemoveControl(leiste::kPeriodenCombo);
        else PeriodenComboAnlegen(*haupt);
    }
    haupt->RestoreState(datei);  // the user's buttons of the freshly loaded layout
    for (std::size_t i = 1; i < m_Leisten.size(); ++i) {
        CToolBarEx* bar = m_Leisten[i];
        if (bar == nullptr) continue;
        const CToolBarBase& basis = bar->Basis();
        // The bar's own visibility flags hold as well as the state's rule.
        const bool zeigen = ModulleisteErlaubt(basis.GetBarId(), lage) && basis.IsAllowed(lage.modi) &&
                            m_App.GetSettingInt("Toolbars", basis.GetStateKey(), 1, kToolbars) == 1;
        // The substitution bar takes the exams before the daily lists.
        if (zeigen && basis.GetBarId() == leiste::kVertretung && basis.CommandToIndex(befehl::kKlausurenBefehl) < 0) {
            bar->InsertButton(befehl::kTagesListen, befehl::kKlausurenBefehl, kPruefungenBild);
            bar->InsertButton(befehl::kTagesListen, 0, 0);
        }
        bar->setVisible(zeigen);
    }
    if (!lage.abteilungenDa && m_Leisten[5] != nullptr) {
        m_Leisten[5]->RemoveControl(leiste::kAbteilungsCombo);
        m_Leisten[5]->DeleteButton(leiste::kAbteilungsCombo);
    } else if (m_Leisten[5] != nullptr) {
        AbteilungsComboAnlegen(*m_Leisten[5], datei);
    }
    for (CToolBarEx* bar : m_Benutzerleisten) {
        bar->setVisible(m_App.GetSettingInt("Toolbars", bar->Basis().GetStateKey(), 1, kToolbars) == 1);
    }
    StatusleisteAktualisieren();
    LeistenAktualisieren();
}

void CMainFrame::PeriodenComboNeu()
{
    // The box is made anew with the width and day texts of the settings.
    if (m_Leisten[0] != nullptr) m_Leisten[0]->RemoveControl(leiste::kPeriodenCombo);
    UpdateToolbars();
}

void CMainFrame::PeriodenComboAnlegen(CToolBarEx& haupt)
{
    auto* combo = qobject_cast<CPeriodenCombo*>(haupt.FindControl(leiste::kPeriodenCombo));
    if (combo == nullptr) {
        auto neu = std::make_unique<CPeriodenCombo>(true);
        combo = neu.get();
        connect(combo, &CPeriodenCombo::PeriodeGewechselt, this, &CMainFrame::UpdateToolbars, Qt::QueuedConnection);
        const int breite = m_App.GetSettingInt("Settings", "PeriodComboWidth", 120, kProfil);
        if (!haupt.SetControl(leiste::kPeriodenCombo, std::move(neu), breite)) return;
    }
    combo->Fill();
    // The settings' width, but at least what the longest term needs.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int breite = m_App.GetSettingInt("Settings", "PeriodComboWidth", 120, kProfil);
    combo->setFixedWidth(std::max(breite, combo->sizeHint().width()));
}

void CMainFrame::AbteilungsComboAnlegen(CToolBarEx& bar, const CIniDatei& datei)
{
    auto* combo = qobject_cast<CAbteilungCombo*>(bar.FindControl(leiste::kAbteilungsCombo));
    if (combo == nullptr) {
        bar.LoadToolBar(toolbarressource::kAbteilungen);
        bar.RestoreState(datei);
        auto neu = std::make_unique<CAbteilungCombo>();
        combo = neu.get();
        connect(combo, &CAbteilungCombo::AbteilungGewechselt, this, &CMainFrame::UpdateToolbars, Qt::QueuedConnection);
        if (!bar.SetControl(leiste::kAbteilungsCombo, std::move(neu), 120)) return;
    }
    combo->Fill();
}

void CMainFrame::LeisteAnpassen(int befehl)
{
    CToolbarDlg dlg(*this);
    const int barId = AnpassenLeiste(befehl);
    if (IstBenutzerleiste(barId)) {
        dlg.SetStartBar(befehl);
    } else {
        const auto stelle = std::ranges::find(m_Leisten, LeisteVonBefehl(barId));
        dlg.SetStartBar(stelle != m_Leisten.end() ? static_cast<int>(stelle - m_Leisten.begin()) : 0);
    }
    dlg.exec();
}

void CMainFrame::RahmenleisteAnpassen()
{
    QMdiSubWindow* aktiv = m_pMdiArea->activeSubWindow();
    auto* rahmen = dynamic_cast<CHorixMDIChildWnd*>(aktiv);
    if (rahmen == nullptr || rahmen->GetToolBar() == nullptr) return;
    ToolbarAnpassen(*rahmen->GetToolBar(), ToolbarDatei(), rahmen);
}

void CMainFrame::OnToolbarCommand(int befehl)
{
    CToolBarEx* bar = LeisteVonBefehl(befehl);
    if (bar == nullptr) return;
    const bool zeigen = bar->isHidden();
    bar->setVisible(zeigen);
    m_App.WriteSettingInt("Toolbars", bar->Basis().GetStateKey(), zeigen ? 1 : 0, kToolbars);
}

int CMainFrame::GetToolbarHoehe() const
{
    int oben = 0;
    int unten = 0;
    bool gefunden = false;
    const auto messen = [&](const CToolBarEx* bar) {
        if (bar == nullptr || !bar->isVisible()) return;
        const QRect r(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        oben = gefunden ? std::min(oben, r.top()) : r.top();
        unten = gefunden ? std::max(unten, r.bottom() + 1) : r.bottom() + 1;
        gefunden = true;
    };
    for (const CToolBarEx* bar : m_Leisten) messen(bar);
    for (const CToolBarEx* bar : m_Benutzerleisten) messen(bar);
    return gefunden ? unten - oben : 0;
}

int CMainFrame::GetStatusbarHoehe() const
{
    const QScrollBar* leiste = m_pMdiArea->horizontalScrollBar();
    return (statusBar()->isVisible() ? statusBar()->height() : 0) + (leiste->isVisible() ? leiste->height() : 0);
}

void CMainFrame::SaveMainBarState(const std::string& name) const
{
    ToolbarDatei().WriteString(HauptLayoutName(name, HDocUmgebung().IsVertretungsModus()), "State",
                               saveState().toBase64().toStdString());
}

void CMainFrame::LoadMainBarState(const std::string& name)
{
    const std::string zustand =
        ToolbarDatei().GetString(HauptLayoutName(name, HDocUmgebung().IsVertretungsModus()), "State");
    if (!zustand.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(zustand)));
    UpdateToolbars();
}

QMenu* CMainFrame::createPopupMenu()
{
    if (CProgModus::IsLightModus() || IstInfoModus()) return nullptr;
    auto* menu = new QMenu(this);
    const auto eintrag = [this, menu](int befehl, const QString& text, bool grau) {
        CToolBarEx* bar = LeisteVonBefehl(befehl);
        QAction* aktion = menu->addAction(text);
        aktion->setCheckable(true);
        aktion->setChecked(bar != nullptr && bar->isVisible());
        aktion->setEnabled(bar != nullptr && !grau);
        connect(aktion, &QAction::triggered, this, [this, befehl] { OnToolbarCommand(befehl); });
    };
    eintrag(leiste::kHaupt, QtText(LinguaText(40280, 1)), false);
    for (const int befehl : {leiste::kKursplanung, leiste::kVertretung, leiste::kInfomodul, leiste::kFenstergruppen,
                             leiste::kAbteilungen}) {
        const CToolBarEx* bar = LeisteVonBefehl(befehl);
        const bool vertretung = HDocUmgebung().IsVertretungsModus();
        const bool grau = (befehl == leiste::kVertretung && !vertretung) || (befehl == leiste::kKursplanung && vertretung);
        eintrag(befehl, bar != nullptr ? QtText(bar->Basis().GetDisplayName()) : QString::number(befehl), grau);
    }
    for (const CToolBarEx* bar : m_Benutzerleisten) {
        eintrag(bar->Basis().GetBarId(), QtText(bar->Basis().GetDisplayName()), false);
    }
    menu->addSeparator();
    // The customisation of the bar under the pointer.
    int unter = 0;
    for (QWidget* w = QApplication::widgetAt(QCursor::pos()); w != nullptr && unter == 0; w = w->parentWidget()) {
        if (const auto* bar = qobject_cast<const CToolBarEx*>(w)) unter = bar->Basis().GetBarId();
    }
    const int anpassen = AnpassenBefehl(unter);
    QAction* aktion = menu->addAction(QtText(LinguaText(41112, 1)));
    aktion->setData(anpassen);
    connect(aktion, &QAction::triggered, this, [this, anpassen] { OnBefehl(anpassen); });
    return menu;
}

// ---- Status bar --------------------------------------------------------------------

void CMainFrame::StatusleisteAnlegen()
{
    setStatusBar(new CStatusBarEx(this));  // owned by the window
    // Each pane is as wide as the text that sized it in the resources.
    constexpr std::array<const char*, kStatusPanes.size()> kBreite{
        "$12 - 12a   ", "$Vert.Pdlg", "Periode: AAAAAAAAAA", "$AT", "Fen-Gruppe", "$Nur Lesen", "UF", "NUM", "RF"};
    for (std::size_t i = 0; i < kStatusPanes.size(); ++i) {
        auto* pane = new QLabel(statusBar());  // owned by the status bar
        pane->setObjectName(QString::number(kStatusPanes[i]));
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromUtf8(kBreite[i])));
        statusBar()->addPermanentWidget(pane);
        m_Panes[i] = pane;
    }
    // A double click on the course-planning pane chooses year and class.
    m_Panes[0]->installEventFilter(this);
    StatusleisteAktualisieren();
}

bool CMainFrame::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == m_Panes[0] && event->type() == QEvent::MouseButtonDblClick) {
        OnBefehl(befehl::kKlassenstufeBefehl);  // year and class of the course planning
        return true;
    }
    return QMainWindow::eventFilter(objekt, event);
}

QLabel* CMainFrame::StatusPane(int indicator) const
{
    const auto* it = std::ranges::find(kStatusPanes, indicator);
    return it == kStatusPanes.end() ? nullptr : m_Panes[static_cast<std::size_t>(it - kStatusPanes.begin())];
}

void CMainFrame::InfoModusEinrichten()
{
    menuBar()->hide();
    UpdateToolbars();
}

void CMainFrame::StatusleisteAktualisieren()
{
    const auto setzen = [this](int indicator, const std::string& text) {
        if (QLabel* pane = StatusPane(indicator)) {
            pane->setText(QtText(text));
            pane->setEnabled(!text.empty());
        }
    };
    const CHDoc* doc = CHDoc::GetAktuell();
    const SBefehlsLage lage = BefehlsLageVomDokument();
    // The course planning's chosen year and class come with their
    // subsystem; until then their pane stays empty and disabled.
    setzen(30207, "");
    setzen(30105, lage.vertretungsModus ? LinguaText(22103, 3)
                  : lage.minutenModus   ? LinguaText(16131, 5)
                                        : std::string());
    // The Info display shows the data file's time instead of the period.
    const CAnwendung* anwendung = CAnwendung::Get();
    setzen(30083, IstInfoModus() ? anwendung->InfoModusZustand().Zeit()
                                 : ThePeriodenVerw().GetPeriodenName(AktuellePeriode(), 1));
    setzen(30089, doc != nullptr ? GetLandKz() : std::string());
    setzen(30136, AktuelleFensterGruppe());
    setzen(30086, doc != nullptr && doc->IsNurLesen() ? LinguaText(1652, 1) : std::string());
    setzen(59137, "UF");
    setzen(59138, "NUM");
    setzen(59139, "RF");
}

// ---- Commands ------------------------------------------------------------------------

SBefehlsLage CMainFrame::BefehlsLage() const
{
    SBefehlsLage lage = BefehlsLageVomDokument();
    const CElListe* studenten = TheDaten().GetListe('T');
    lage.studentenDa = studenten != nullptr && studenten->GetSize() > 0;
    lage.kindAktiv = m_pMdiArea->activeSubWindow() != nullptr;
    lage.leisteSichtbar = [this](int id) {
        if (id == befehl::kStatusleiste) return statusBar()->isVisible();
        if (id == befehl::kSymbolleiste) return m_Leisten[0] != nullptr && m_Leisten[0]->isVisible();
        const CToolBarEx* bar = LeisteVonBefehl(id);
        return bar != nullptr && bar->isVisible();
    };
    return lage;
}

void CMainFrame::LeistenAktualisieren()
{
    const SBefehlsLage lage = BefehlsLage();
    const auto aktualisieren = [this, &lage](CToolBarEx* bar) {
        if (bar == nullptr) return;
        for (QAction* aktion : bar->actions()) {
            const int id = aktion->data().toInt();
            if (id <= 0 || aktion->isSeparator() || qobject_cast<QWidgetAction*>(aktion) != nullptr) continue;
            aktion->setEnabled(m_pMenue->Anzeige(id, lage).enabled);
            if (id >= befehl::kFensterSatzErster && id <= befehl::kFensterSatzLetzter) {
                const QString text = QtText(CToolBarBase::GetButtonText(id));
                aktion->setToolTip(text);
                aktion->setStatusTip(text);
            }
        }
    };
    for (CToolBarEx* bar : m_Leisten) aktualisieren(bar);
    for (CToolBarEx* bar : m_Benutzerleisten) aktualisieren(bar);
    // The active window's own toolbar follows that window's rules.
    if (const auto* rahmen = dynamic_cast<const CHorixMDIChildWnd*>(m_pMdiArea->activeSubWindow());
        rahmen != nullptr && !rahmen->LeisteSelbstFreigeben()) {
        aktualisieren(rahmen->GetToolBar());
    }
}

void CMainFrame::KuerzelGewaehlt(const STastenKuerzel& kuerzel)
{
    // A key runs its command only while the menu would offer it.
    if (!kuerzel.ohneFreigabe && !m_pMenue->Anzeige(kuerzel.befehl, BefehlsLage()).enabled) return;
    OnBefehl(kuerzel.befehl);
}

bool CMainFrame::OnBefehl(int befehl)
{
    std::vector<IBefehlsZiel*> stationen;
    if (QMdiSubWindow* aktiv = m_pMdiArea->activeSubWindow()) {
        if (auto* ziel = dynamic_cast<IBefehlsZiel*>(aktiv->widget())) stationen.push_back(ziel);
        if (auto* ziel = dynamic_cast<IBefehlsZiel*>(aktiv)) stationen.push_back(ziel);
    }
    CRahmenPruefung pruefung;
    return m_Weg.Ausfuehren(befehl, stationen, BefehlsLage(), pruefung);
}

void CMainFrame::BefehleRegistrieren()
{
    m_Weg.Registrieren(kDateiNeu, [this](int) { OnFileNew(); });
    m_Weg.Registrieren(kDateiOeffnen, [this](int) { OnFileOpen(); });
    m_Weg.Registrieren(kDateiSpeichern, [this](int) { OnFileSave(); });
    m_Weg.Registrieren(kDateiSpeichernUnter, [this](int) { OnFileSaveAs(); });
    m_Weg.Registrieren(kInfoBildschirm, [this](int) {
        if (CAnwendung* anwendung = CAnwendung::Get()) InfoFensterSatzZeigen(anwendung->InfoModusZustand());
        StatusleisteAktualisieren();
    });
    m_Weg.Registrieren(kBeenden, [this](int) { close(); });
    m_Weg.Registrieren(kInfo, [this](int) { OnAppAbout(); });
    m_Weg.Registrieren(befehl::kDruckereinrichtung, [this](int) { DruckerEinrichten(this); });
    m_Weg.Registrieren(befehl::kSchliessen, [this](int) { OnFileClose(); });
    m_Weg.Registrieren(befehl::kDbLogin, [this](int) {
        CHorixDocManager* manager = CHorixDocManager::Get();
        if (manager != nullptr && DbLoginBefehl(*manager)) DbTitelZeigen();
        StatusleisteAktualisieren();
    });
    m_Weg.Registrieren(befehl::kDbLogout, [this](int) {
        DbLogoutBefehl();
        UpdateFrameTitel({});
        StatusleisteAktualisieren();
    });
    m_Weg.Registrieren(befehl::kFensterAnordnen, befehl::kFensterNebeneinander, [this](int id) { FensterAnordnen(id); });
    m_Weg.Registrieren(leiste::kHaupt, leiste::kAbteilungen, [this](int id) { OnToolbarCommand(id); });
    m_Weg.Registrieren(befehl::kSymbolleiste, [this](int) { OnToolbarCommand(leiste::kHaupt); });
    for (const int id : {befehl::kFenstergruppenleisteAnpassen, befehl::kHauptleisteAnpassen, befehl::kInfoleisteAnpassen,
                         befehl::kVertretungsleisteAnpassen, befehl::kKursleisteAnpassen,
                         befehl::kAbteilungsleisteAnpassen}) {
        m_Weg.Registrieren(id, [this](int befehl) { LeisteAnpassen(befehl); });
    }
    m_Weg.Registrieren(befehl::kBenutzerleisteAnpassenErste, befehl::kBenutzerleisteAnpassenLetzte,
                       [this](int befehl) { LeisteAnpassen(befehl); });
    m_Weg.Registrieren(kRahmenleisteAnpassen, [this](int) { RahmenleisteAnpassen(); });
    m_Weg.Registrieren(CToolBarBase::kAnpassenBefehl, [this](int) { RahmenleisteAnpassen(); });
    m_Weg.Registrieren(befehl::kLightModus, [this](int) { progmodus::OnLightModus(*this); });
    m_Weg.Registrieren(befehl::kStatusleiste, [this](int) { statusBar()->setVisible(statusBar()->isHidden()); });
    // The window-group buttons apply the screen set that has their number.
    m_Weg.Registrieren(befehl::kFensterSatzErster, befehl::kFensterSatzLetzter, [this](int id) {
        CFensterFenGru& gruppen = TheFensterFenGru();
        const CScreenSet* set = gruppen.FindSetByButton(id - befehl::kFensterSatzErster + 1, CFensterFenGru::kNurModus);
        if (set == nullptr) return;
        const std::string name = set->m_strName;
        gruppen.Anzeigen(name);
        StatusleisteAktualisieren();
    });
    m_Weg.Registrieren(befehl::kFensterGruppen, [this](int) {
        FensterGruppenOeffnen(GetRahmenFenster(m_pMdiArea->activeSubWindow()));
    });
}

bool CMainFrame::InfoModus() const { return IstInfoModus(); }

int CMainFrame::AktivesMenue() const { return m_pMenue->MenueId(); }

void CMainFrame::FensterSchliessen() { TheDaten().RefreshViews(0); }

void CMainFrame::StartFensterOeffnen() { TheDaten().OpenStartWindows(); }

void CMainFrame::MenueSetzen(int menueId)
{
    m_pMenue->Aufbauen(menueId);
    FensterListeAnlegen();
    if (QMenu* datei = DateiMenu()) {
        connect(datei, &QMenu::aboutToShow, this, &CMainFrame::RecentFileMenuAktualisieren);
    }
    m_MruAktionen.clear();
    RecentFileMenuAktualisieren();
}

QMenu* CMainFrame::DateiMenu() const { return m_pMenue->DateiMenu(); }

void CMainFrame::FensterListeAnlegen()
{
    if (QMenu* fenster = m_pMenue->Popup(befehl::kFensterUeberlappend)) new CFensterListe(*fenster, *m_pMdiArea);  // owned by the popup
}

void CMainFrame::RecentFileMenuAktualisieren()
{
    QMenu* datei = DateiMenu();
    QAction* anker = m_pMenue->LetzteDateienAnker();
    if (datei == nullptr || anker == nullptr) return;
    for (QAction* aktion : m_MruAktionen) {
        datei->removeAction(aktion);
        aktion->deleteLater();
    }
    m_MruAktionen.clear();
    const QList<QAction*> alle = datei->actions();
    QAction* vor = alle.value(alle.indexOf(anker) + 1);
    CAnwendung* anwendung = CAnwendung::Get();
    const std::vector<std::string> eintraege =
        anwendung != nullptr ? anwendung->RecentFiles().Eintraege() : std::vector<std::string>();
    if (eintraege.empty()) {
        auto* leer = new QAction(QtText(LinguaText(1660, 1)), datei);
        leer->setEnabled(false);
        leer->setData(kErsteLetzteDatei);
        datei->insertAction(vor, leer);
        m_MruAktionen.append(leer);
        return;
    }
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const int index = static_cast<int>(i);
        auto* aktion = new QAction(QStringLiteral("&%1 %2").arg(index + 1).arg(QtText(eintraege[i])), datei);
        aktion->setData(kErsteLetzteDatei + index);
        connect(aktion, &QAction::triggered, this, [this, index] { OnOpenRecentFile(index); });
        datei->insertAction(vor, aktion);
        m_MruAktionen.append(aktion);
    }
}

CSplashDlg* CMainFrame::Splash() const { return m_pSplash.data(); }

void CMainFrame::SplashZeigen(const QRect& ueber)
{
    delete m_pSplash.data();
    m_pSplash = new CSplashDlg(this);  // the window owns it until it closes itself
    m_pSplash->Zeigen(ueber);
}

void CMainFrame::OnFileNew()
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (manager == nullptr) return;
    // The title names the new school, not the file shown before.
    if (const CHDoc* doc = manager->OnFileNew()) UpdateFrameTitel(doc->GetTitle());
    StatusleisteAktualisieren();
}

void CMainFrame::OnFileOpen()
{
    WriteLogLine("CHApp::OnFileOpen() 10");
    if (CHorixDocManager* manager = CHorixDocManager::Get()) manager->OnFileOpen();
    WriteLogLine("CHApp::OnFileOpen() 20");
}

bool CMainFrame::OnFileSave()
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return false;
    // A school of the database has no file yet: it is saved under a name.
    if (IsUntDbModus()) return OnFileSaveAs();
    const bool neu = doc->GetPathName().empty() || doc->IsSpeichernUnter();
    if (!doc->DoFileSave()) return false;
    if (neu) AddToRecentFileList(doc->GetPathName());
    doc->UpdateTitel();
    TheInfoAusgabe().AutoInfoCheck(kAutoInfoGespeichert);
    return true;
}

void CMainFrame::OnFileClose()
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (manager != nullptr && DokumentSchliessen(*manager)) UpdateFrameTitel({});
    StatusleisteAktualisieren();
}

void CMainFrame::UpdateFrameTitel(std::string_view dokument)
{
    // The session name of the command line goes in front of the title.
    std::string titel = CHApp::ProgramTitle();
    if (const CAnwendung* anwendung = CAnwendung::Get(); anwendung != nullptr && !anwendung->InfoSession().empty()) {
        titel = anwendung->InfoSession() + " " + titel;
    }
    // A new school is titled with the program's title: it is named once.
    if (!dokument.empty() && dokument != CHApp::ProgramTitle()) titel += " - " + std::string(dokument);
    setWindowTitle(QtText(titel));
}

bool CMainFrame::event(QEvent* ereignis)
{
    if (CFensterNachricht* nachricht = CFensterNachricht::Als(ereignis, kUpdateNachricht)) {
        nachricht->SetErgebnis(OnUpdateViews(static_cast<int>(nachricht->WParam()),
                                             static_cast<std::uint32_t>(nachricht->LParam())));
        return true;
    }
    return QMainWindow::event(ereignis);
}

std::intptr_t CMainFrame::SendToAllWindows(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam, bool deep)
{
    return NachrichtAnAlleFenster(*this, message, wParam, lParam, deep);
}

int CMainFrame::OnUpdateViews(int wParam, std::uint32_t lParam)
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return 0;
    // wParam 1 asks the course planning to recompute its data.
    if (wParam == 1) {
        KursDatenRefresh();
    } else {
        doc->UpdateAllViews(nullptr, lParam);
    }
    return 0;
}

int CMainFrame::KindZahl() const { return static_cast<int>(m_pMdiArea->subWindowList().size()); }

void CMainFrame::FensterAnordnen(int befehl)
{
    const QRect flaeche = m_pMdiArea->viewport()->rect();
    if (befehl == befehl::kFensterUeberlappend) {
        FensterUeberlappend(*m_pMdiArea);
        return;
    }
    QList<QMdiSubWindow*> fenster;
    QList<QMdiSubWindow*> symbole;
    for (QMdiSubWindow* f : m_pMdiArea->subWindowList()) {
        if (f->isMinimized()) symbole << f;
        else if (f->isVisible()) fenster << f;
    }
    if (befehl == befehl::kFensterAnordnen) {
        // The minimised windows in a row along the bottom, from the left.
        int x = flaeche.left();
        for (QMdiSubWindow* f : symbole) {
            f->move(x, flaeche.bottom() + 1 - f->height());
            x += f->width();
        }
        return;
    }
    // Tiling: the open windows share the area, one above the other
    // or side by side; minimised ones stay as they are.
    const auto n = static_cast<int>(fenster.size());
    const bool untereinander = befehl == befehl::kFensterUntereinander;
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* f = fenster.at(i);
        if (f->isMaximized()) f->showNormal();
        const int laenge = untereinander ? flaeche.height() : flaeche.width();
        const int von = laenge * i / n;
        const int bis = laenge * (i + 1) / n;
        f->setGeometry(untereinander ? QRect(flaeche.left(), flaeche.top() + von, flaeche.width(), bis - von)
                                     : QRect(flaeche.left() + von, flaeche.top(), bis - von, flaeche.height()));
    }
}

bool CMainFrame::OnFileSaveAs()
{
    CHDoc* doc = CHDoc::GetAktuell();
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (doc == nullptr || manager == nullptr) return false;
    const std::optional<std::filesystem::path> pfad = manager->FrageSpeicherPfad(*doc);
    if (!pfad) return false;
    // The school saved under a file's name is that file's from now on: its
    // database session ends first, as at a logout, so that nothing typed
    // later reaches the database and its user is logged out there.
    if (DbSitzungFuerDateiBeenden()) StatusleisteAktualisieren();
    if (!doc->OnSaveDocument(*pfad)) return false;
    doc->SetPathName(*pfad);
    AddToRecentFileList(*pfad);
    doc->UpdateTitel();
    TheInfoAusgabe().AutoInfoCheck(kAutoInfoGespeichert);
    return true;
}

void CMainFrame::OnOpenRecentFile(int index)
{
    CAnwendung* anwendung = CAnwendung::Get();
    if (anwendung == nullptr) return;
    CMruListe& liste = anwendung->RecentFiles();
    const auto stelle = static_cast<std::size_t>(index);
    if (stelle >= liste.Eintraege().size()) return;
    const std::string eintrag = liste.Eintraege()[stelle];
    // A database entry logs in; a cancelled login keeps it in the list.
    if (IstDatenbankEintrag(eintrag)) {
        if (anwendung->DatenbankEinloggen(eintrag)) DbTitelZeigen();
        StatusleisteAktualisieren();
        return;
    }
    if (!anwendung->DateiOeffnen(eintrag)) {
        CMruListe& nachher = anwendung->RecentFiles();
        const auto& e = nachher.Eintraege();
        if (const auto it = std::find(e.begin(), e.end(), eintrag); it != e.end()) {
            nachher.Entfernen(static_cast<std::size_t>(it - e.begin()));
        }
    }
}

void CMainFrame::DbTitelZeigen()
{
    if (const CHDoc* doc = CHDoc::GetAktuell()) UpdateFrameTitel(doc->GetTitle());
}

void CMainFrame::OnAppAbout() { ShowAboutBox(this); }

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_pAutoInfo != nullptr) m_pAutoInfo->BeimSchliessen();
    if (!IstInfoModus()) SaveMainBarState("Toolbar");
    m_App.WriteSettingInt("Settings", "ShowStatusbar", statusBar()->isHidden() ? 0 : 1, kProfil);
    const SBefehlsLage lage = BefehlsLage();
    if (CheckCommandAllowed(lage, befehl::kMeldungZeigen) != 0) {
        ShowMeldung(kNachOptimierung);
        event->ignore();
        return;
    }
    if (lage.liestOderSchreibt) {
        event->ignore();
        return;
    }
    // A database session writes what is pending and ends.
    DbSitzungBeenden();
    if (CHorixDocManager* manager = CHorixDocManager::Get(); manager != nullptr && !manager->SaveAllModified()) {
        event->ignore();
        return;
    }
    if (isMinimized()) {
        // A minimised window keeps the normal rectangle stored before.
        m_App.WriteSettingInt("Settings", "WinState", kFensterMinimiert, kProfil);
    } else {
        const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
        FensterZustandSchreiben(m_App, CFensterZustand{isMaximized(), CRect{r.left(), r.top(), r.right() + 1,
                                                                            r.bottom() + 1}});
    }
    if (m_pSplash) m_pSplash->close();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    CAnwendung* anwendung = CAnwendung::Get();
    if (urls.isEmpty() || !urls.front().isLocalFile() || anwendung == nullptr) return;
    event->acceptProposedAction();
    anwendung->DateiOeffnen(urls.front().toLocalFile().toStdString());
}
