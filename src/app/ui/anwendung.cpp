#include "app/ui/anwendung.h"
#include "app/infomodus_start.h"
#include "app/ui/instanzverbindung.h"
#include "app/ui/anwendungmodule.h"
#include "app/ui/shellmodule.h"

#include <QGuiApplication>

#include <QApplication>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <vector>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

#include "base/wartezeiger.h"
#include "planning/raumlehrerfenster.h"
#include "substitution/vtrmodusleiste.h"
#include "app/programmmodus.h"
#include "document/ui/fensterrahmen.h"
#include "interfaces/estat/estatdaten.h"
#include "app/ui/mainframe.h"
#include "app/ui/fenstergruppendlg.h"
#include "courses/ui/teilopt_rahmen.h"
#include "courses/lektjahr_fenster.h"
#include "planning/ui/totaldiagdlg.h"
#include "document/ui/mdichild.h"
#include "app/ui/splash.h"
#include "settings/assistent_zeilen.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/fortschrittdlg.h"
#include "base/ui/listdialog.h"
#include "base/ui/nachfragedlg.h"
#include "base/ui/schriftdialog.h"
#include "base/ui/statusbarex.h"
#include "base/winstil.h"
#include "document/bildschirmsatz.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "grid/ui/aenderungsdlg.h"
#include "model/vertretungsdienste.h"
#include "model/dokumentaenderung.h"
#include "base/ui/qttext.h"
#include "model/druckkopffuss.h"
#include "timetable/stpoeffnen.h"
#include "model/minutenstundenplan.h"
#include "planning/cccfenster.h"
#include "publishing/infoausgabe.h"
#include "publishing/ui/webbuchung_fenster.h"
#include "planning/ui/raumlehrerfenster.h"
#include "model/modellglobale.h"
#include "app/ui/elementfenster.h"

namespace {

// The idle hook runs when the window has been quiet this long.
constexpr int kIdleMs = 300;
constexpr int kFortschrittSchritte = 1000;


}  // namespace

CAnwendungUi::CAnwendungUi(CAnwendung& anwendung) : m_Anwendung(anwendung)
{
    m_Umgebung.Laden(std::make_unique<CUmgebungModul>(m_Meldungen, *this, *this, m_HtmlDienste));
    // A file opened shows its terms in the main toolbar's period box at once,
    // not first when a window opens.
    m_Vorlagen.SetDateiGeoeffnet([this](const std::filesystem::path& pfad) {
        AddToRecentFileList(pfad);
        if (m_pFrame) m_pFrame->UpdateToolbars();
    });
}

CAnwendungUi::~CAnwendungUi()
{
    if (CHorixDocManager* manager = CHorixDocManager::Get(); manager != nullptr && &manager->Umgebung() == &m_Vorlagen) {
        manager->SetUmgebung(nullptr);
    }
    m_pIdle.reset();
    m_pInfoTimer.reset();
    HauptfensterDiensteAbmelden();
    m_pFrame.reset();
    if (m_pQtTexte) QCoreApplication::removeTranslator(m_pQtTexte.get());
    m_Umgebung.Entladen();
    // The documents and the modules go while the windowing still lives.
    m_Anwendung.Beenden();
}

int CAnwendungUi::Run()
{
    if (m_Anwendung.InitInstance(*this)) {
        m_pIdle = std::make_unique<QTimer>();
        QObject::connect(m_pIdle.get(), &QTimer::timeout, [this] { m_Anwendung.OnIdle(); });
        m_pIdle->start(kIdleMs);
        // The link to another copy answers once start-up is done.
        if (m_pFrame) m_pInstanz = new CInstanzVerbindung(*m_pFrame);
        QApplication::exec();
        delete m_pInstanz.data();
        m_pIdle.reset();
    }
    return m_Anwendung.ExitInstance(*this);
}

// ---- IStartUmgebung -------------------------------------------------------------

void CAnwendungUi::HauptfensterDiensteAbmelden()
{
    // The services the main window gave the lower folders end with it.
    ModellStatusLeisteVergessen();
    m_FensterModule.Entladen();
}

void CAnwendungUi::VorlagenAnlegen()
{
    if (CHorixDocManager* manager = CHorixDocManager::Get()) manager->SetUmgebung(&m_Vorlagen);
}

int CAnwendungUi::CMeldungNachFortschritt::Show(const MeldungBox& box)
{
    m_Ui.FortschrittFensterSchliessen();
    return m_Ui.m_MeldungBox.Show(box);
}

void CAnwendungUi::FortschrittFensterSchliessen()
{
    if (m_pFortschritt) m_pFortschritt->Zerstoeren();
    // The splash, which shows the load of the start-up file, goes too, at
    // once from the screen and for good at its next tick.
    if (CSplashDlg* splash = m_pFrame ? m_pFrame->Splash() : nullptr; splash != nullptr && splash->isVisible()) {
        splash->SetSchliessenErlaubt(true);
        splash->hide();
    }
    m_bFortschrittImSplash = false;
}

void CAnwendungUi::QtUebersetzungLaden()
{
    // The texts are German unless a language file says otherwise; dates,
    // month and day names follow the texts' language, not the system's.
    const QString sprache = QString::fromStdString(GetTextSprache()).toLower();
    QLocale::setDefault(QLocale(sprache));
    auto texte = std::make_unique<QTranslator>();
    if (!texte->load(QStringLiteral("qtbase_") + sprache, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    if (m_pQtTexte) QCoreApplication::removeTranslator(m_pQtTexte.get());
    m_pQtTexte = std::move(texte);
    QCoreApplication::installTranslator(m_pQtTexte.get());
}

bool CAnwendungUi::HauptfensterErzeugen()
{
    QtUebersetzungLaden();
    // The toolbar pictures the desktop's icon theme lacks come from Tango.
    QIcon::setFallbackThemeName(QStringLiteral("Tango"));
    m_pFrame = std::make_unique<CMainFrame>(m_Anwendung.App());
    m_MeldungBox.SetOwner(m_pFrame.get());
    m_Vorlagen.SetOwner(m_pFrame.get());
    m_HtmlDienste.SetOwner(m_pFrame.get());
    // The display resources take their default font and pens from the main
    // window; the questions, the change list's and the exam lists' print
    // dialogs and the wait pointer show over it.
    m_FensterModule.Laden(AnwendungFensterModule(*m_pFrame));
    return true;
}

CStatusLeiste* CAnwendungUi::StatusLeiste()
{
    return m_pFrame ? dynamic_cast<CStatusBarEx*>(m_pFrame->statusBar()) : nullptr;
}

std::vector<std::unique_ptr<IModul>> CAnwendungUi::ShellModule() { return ::ShellModule(); }

void CAnwendungUi::AblegenErlauben()
{
    if (m_pFrame) m_pFrame->setAcceptDrops(true);
}

void CAnwendungUi::BefehleGeladen()
{
    if (m_pFrame) m_pFrame->MenueSetzen(m_pFrame->AktivesMenue());
}

bool CAnwendungUi::DateiOeffnen(const std::filesystem::path& pfad) { return m_Anwendung.DateiOeffnen(pfad); }

void CAnwendungUi::DatenbankEinloggen(const std::string& eintrag) { m_Anwendung.DatenbankEinloggen(eintrag); }

void CAnwendungUi::DokumentSchliessen()
{
    if (CHorixDocManager* manager = CHorixDocManager::Get()) manager->CloseAllDocuments();
}

void CAnwendungUi::VorlagenLoeschen()
{
    // The windows over the school go before the documents that hold it: a
    // window left to the main window's end would outlive the school it works on.
    // Closed windows whose deletion still waits for the event loop count too.
    if (!m_pFrame) return;
    std::vector<QPointer<QMdiSubWindow>> fenster;
    for (QMdiSubWindow* f : m_pFrame->MdiArea()->findChildren<QMdiSubWindow*>()) fenster.emplace_back(f);
    for (const QPointer<QMdiSubWindow>& f : fenster) delete f.data();
}

void CAnwendungUi::StatusleisteVerbergen()
{
    if (m_pFrame) m_pFrame->statusBar()->hide();
}

CRect CAnwendungUi::NormalesRechteck() const
{
    if (!m_pFrame) return {};
    const QRect r = m_pFrame->normalGeometry().isValid() ? m_pFrame->normalGeometry() : m_pFrame->geometry();
    return CRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

void CAnwendungUi::FensterZustandSetzen(const CFensterZustand& zustand)
{
    m_bMaximiert = zustand.maximiert;
    if (m_pFrame && zustand.normal) {
        const CRect& r = *zustand.normal;
        m_pFrame->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

void CAnwendungUi::HauptfensterZeigen()
{
    if (!m_pFrame) return;
    if (m_bMaximiert) {
        m_pFrame->showMaximized();
    } else {
        m_pFrame->showNormal();
    }
    m_pFrame->update();
}

void CAnwendungUi::SplashZeigen()
{
    if (!m_pFrame) return;
    QRect ueber = m_pFrame->normalGeometry().isValid() ? m_pFrame->normalGeometry() : m_pFrame->geometry();
    if (m_pFrame->isMaximized()) {
        const QScreen* bildschirm = m_pFrame->screen();
        ueber = bildschirm != nullptr ? QRect(QPoint(0, 0), bildschirm->size()) : ueber;
    }
    m_pFrame->SplashZeigen(ueber);
}

void CAnwendungUi::HauptfensterLoeschen()
{
    m_MeldungBox.SetOwner(nullptr);
    m_Vorlagen.SetOwner(nullptr);
    m_HtmlDienste.SetOwner(nullptr);
    HauptfensterDiensteAbmelden();
    m_pFrame.reset();
}

// ---- IHDocUmgebung ----------------------------------------------------------------

void CAnwendungUi::Kommando(int id)
{
    if (m_pFrame) m_pFrame->OnBefehl(id);
}

bool CAnwendungUi::IsNurLesenOption() const { return m_Anwendung.Kommandozeile().optionen.m_bNurLesen != 0; }

int CAnwendungUi::FrageSpeichern(const CHDoc& doc)
{
    // The framework's own question; it names the document by its title.
    const QString name = doc.GetPathName().empty() ? QtText(doc.GetTitle()) : QtText(doc.GetPathName().filename().string());
    const auto antwort = QMessageBox::question(m_pFrame.get(), QString::fromUtf8(CHApp::ProgramTitle()),
                                               QStringLiteral("Änderungen in %1 speichern?").arg(name),
                                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (antwort) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
    }
}

std::optional<std::filesystem::path> CAnwendungUi::FrageSpeicherPfad(const CHDoc& doc)
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    return manager != nullptr ? manager->FrageSpeicherPfad(doc) : std::nullopt;
}

void CAnwendungUi::SetTitel(std::string_view titel)
{
    if (m_pFrame) m_pFrame->UpdateFrameTitel(titel);
}

void CAnwendungUi::SetTimer(int id, int millisekunden)
{
    if (id == CHDoc::kSicherungsTimer) m_SicherungsTimer.Starten(millisekunden);
    if (id != CHDoc::kInfoTimer) return;
    if (!m_pInfoTimer) {
        m_pInfoTimer = std::make_unique<QTimer>();
        QObject::connect(m_pInfoTimer.get(), &QTimer::timeout, [this] {
            m_Anwendung.InfoModusPruefen();
            if (m_pFrame) m_pFrame->StatusleisteAktualisieren();
        });
    }
    m_pInfoTimer->start(millisekunden);
}

int CAnwendungUi::InfoTimerIntervall() const
{
    return m_pInfoTimer && m_pInfoTimer->isActive() ? m_pInfoTimer->interval() : 0;
}

void CAnwendungUi::KillTimer(int id)
{
    if (id == CHDoc::kSicherungsTimer) m_SicherungsTimer.Stoppen();
    if (id == CHDoc::kInfoTimer && m_pInfoTimer) m_pInfoTimer->stop();
}

bool CAnwendungUi::FortschrittOeffnen(bool /*feld*/, std::uint64_t bereich, std::string_view text)
{
    m_nFortschrittBereich = bereich;
    if (CSplashDlg* splash = m_pFrame ? m_pFrame->Splash() : nullptr; splash != nullptr && splash->isVisible()) {
        // A file loaded under the splash shows its progress there; the
        // splash stays until the load is over.
        m_bFortschrittImSplash = true;
        splash->SetSchliessenErlaubt(false);
        splash->SetFortschritt(0, static_cast<qint64>(bereich), QtText(text));
        return true;
    }
    if (!m_pFrame) return false;
    m_pFortschritt = new CFortschrittDlg(m_pFrame.get(), CFortschrittDlg::kOhneAbbrechen);  // ends itself
    // No input reaches the main window while a file loads.
    m_pFortschritt->setWindowModality(Qt::WindowModal);
    m_pFortschritt->show();
    m_pFortschritt->SetRange(0, kFortschrittSchritte, 1);
    m_pFortschritt->SetPos(-1, QtText(text));
    return true;
}

void CAnwendungUi::FortschrittSetzen(std::int64_t position, std::string_view text)
{
    if (m_bFortschrittImSplash) {
        if (CSplashDlg* splash = m_pFrame ? m_pFrame->Splash() : nullptr) {
            splash->SetFortschritt(position, static_cast<qint64>(m_nFortschrittBereich), QtText(text));
        }
    } else if (m_pFortschritt) {
        int stand = -1;
        if (position >= 0 && m_nFortschrittBereich > 0) {
            const auto p = std::min<std::uint64_t>(static_cast<std::uint64_t>(position), m_nFortschrittBereich);
            stand = static_cast<int>(p * kFortschrittSchritte / m_nFortschrittBereich);
        }
        m_pFortschritt->SetPos(stand, QtText(text));
    }
    QApplication::processEvents();
}

void CAnwendungUi::FortschrittSchliessen(bool /*feld*/)
{
    if (CSplashDlg* splash = m_bFortschrittImSplash && m_pFrame ? m_pFrame->Splash() : nullptr) {
        splash->SetSchliessenErlaubt(true);
    }
    m_bFortschrittImSplash = false;
    if (m_pFortschritt) m_pFortschritt->Zerstoeren();
}

std::string CAnwendungUi::GetDruckKopfText(int nr) const
{
    const CDruckKopfFuss& kopf = TheDruckKopfFuss();
    return nr == 1 ? kopf.m_strSchule : nr == 2 ? kopf.m_strSchule2 : std::string();
}

void CAnwendungUi::VorDemSpeichern()
{
    JahrWVorDemSpeichern();
}

void CAnwendungUi::VorDemSchliessen()
{
    if (CChildFrameTeilOpt* rahmen = CChildFrameTeilOpt::Offen()) rahmen->LoesungFragen();
}

void CAnwendungUi::RahmenSchliessen(CHDoc& doc)
{
    // Frames that ignore a close request while they are busy are taken down
    // too: none may outlive the document it shows.
    if (m_pFrame) DokumentRahmenSchliessen(doc, *m_pFrame->MdiArea());
    // The total diagnosis's dialog and entries name the document's elements.
    TotalDiagSchliessen();
    // The booking window's bookings belong to the document.
    delete FindRBImportWindow();
}

void CAnwendungUi::DatenLeeren()
{
    TheCccFenster().Reset();
    TheInfoAusgabe().Reset();
    // The wizard's lessons belong to the file just closed.
    TheAssistUnterrichte().Leeren();
    // So do the E-Stat tables and the groups of external students.
    GetEStatDaten().Reset();
}

void CAnwendungUi::ProgrammModusErneuern()
{
    // The mode a file or a new document brought: the menu of that mode.
    if (m_pFrame) progmodus::ApplyMenu(*m_pFrame, 0);
}

// ---- IFensterDienste --------------------------------------------------------------

void CAnwendungUi::UpdateAllViews(int hint)
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, static_cast<std::uint32_t>(hint));
}

CHorixMDIChildWnd* CAnwendungUi::GetAktivesKind()
{
    return m_pFrame ? qobject_cast<CHorixMDIChildWnd*>(m_pFrame->MdiArea()->currentSubWindow()) : nullptr;
}

void CAnwendungUi::KindSchliessen(CHorixMDIChildWnd& kind) { kind.close(); }

void CAnwendungUi::MdiNext()
{
    if (m_pFrame) m_pFrame->MdiArea()->activateNextSubWindow();
}

void CAnwendungUi::PumpMessages() { QApplication::processEvents(); }

bool CAnwendungUi::HatDokumentTitel() const
{
    const CHDoc* doc = CHDoc::GetAktuell();
    return doc != nullptr && !doc->GetTitle().empty();
}

void CAnwendungUi::FensterNachLaden()
{
    if (CChildFrameFenGru* gruppen = CChildFrameFenGru::Get(); gruppen != nullptr && gruppen->Form() != nullptr) {
        gruppen->Form()->Refresh();
    }
    if (m_pFrame) m_pFrame->StatusleisteAktualisieren();
}

void CAnwendungUi::InfoModusStarten()
{
    ::InfoModusStarten(m_Anwendung.InfoModusZustand(), [this] {
        if (m_pFrame) m_pFrame->InfoModusEinrichten();
    });
    if (m_pFrame) m_pFrame->StatusleisteAktualisieren();
}

void CAnwendungUi::ShowElementWin()
{
    if (m_pFrame) ::ShowElementWin(1, (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
}

void CAnwendungUi::UpdateTitel()
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateTitel();
}

void CAnwendungUi::AktivesFensterMerken()
{
    if (CFenster* fenster = GetRahmenFenster(GetAktivesKind())) fenster->m_nFlags |= CFenster::kAktiv;
}

void CAnwendungUi::AlleFensterZu()
{
    ::AlleFensterZu();
    // The refresh closes every window next; those windows count as open for
    // the arrangement taken after it, until the event loop runs again.
    SetRahmenBleibenOffen(true);
    QTimer::singleShot(0, [] { SetRahmenBleibenOffen(false); });
}

void CAnwendungUi::AktiveStpOeffnen() { AktiveFensterOeffnen(); }

void CAnwendungUi::ScreenSetsZuruecksetzen() { TheFensterFenGru().Reset(); }

void CAnwendungUi::UpdateToolbars()
{
    if (m_pFrame) m_pFrame->UpdateToolbars();
}

void CAnwendungUi::AnzeigeModusGewechselt(int modus) { SwitchStandardFormats(modus); }

bool CAnwendungUi::IsVertretungsModus() const { return IstVertretungAktiv(); }

int CAnwendungUi::ModusWechseln(int /*balken*/, int alteBits, int neueBits, int argument)
{
    // Entering or leaving substitution planning changes the display mode
    // and with it the standard timetable formats; the minute timetable
    // keeps its own.
    const bool vertretung = (neueBits & CDaten::kModusVertretung) != 0;
    if (!IsMinutenStundenplan() && vertretung != ((alteBits & CDaten::kModusVertretung) != 0)) {
        SwitchStandardFormats(vertretung ? stpoeffnen::kVertretungsModus : stpoeffnen::kNormalModus);
    }
    return TheFensterFenGru().SwitchModus(alteBits, argument);
}
