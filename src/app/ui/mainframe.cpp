#include "app/ui/mainframe.h"

#include <QCloseEvent>

#include <algorithm>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>

#include "app/anwendung.h"
#include "app/ui/about.h"
#include "app/ui/splash.h"
#include "app/vorlagen.h"
#include "base/happ.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"

namespace {

constexpr int kProfil = 1;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CMainFrame::CMainFrame(CHApp& app, QWidget* parent) : QMainWindow(parent), m_App(app)
{
    setWindowTitle(QString::fromUtf8(CHApp::ProgramTitle()));
    m_pMdiArea = new QMdiArea(this);  // owned by the window
    setCentralWidget(m_pMdiArea);
    statusBar();
    resize(1024, 720);
    MenusAnlegen();
    m_App.m_pMainFrame = this;
}

CMainFrame::~CMainFrame()
{
    delete m_pSplash.data();
    if (m_App.m_pMainFrame == this) m_App.m_pMainFrame = nullptr;
}

void CMainFrame::MenusAnlegen()
{
    m_pDateiMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
    auto befehl = [this](QMenu* menu, const QString& text, int nummer, auto handler) {
        QAction* aktion = menu->addAction(text);
        aktion->setData(nummer);
        connect(aktion, &QAction::triggered, this, handler);
        return aktion;
    };
    befehl(m_pDateiMenu, QStringLiteral("&Neu"), kDateiNeu, [this] { OnFileNew(); });
    befehl(m_pDateiMenu, QStringLiteral("Ö&ffnen..."), kDateiOeffnen, [this] { OnFileOpen(); });
    befehl(m_pDateiMenu, QStringLiteral("&Speichern"), kDateiSpeichern, [this] { OnFileSave(); });
    befehl(m_pDateiMenu, QStringLiteral("Speichern &unter..."), kDateiSpeichernUnter, [this] { OnFileSaveAs(); });
    m_pMruAnfang = m_pDateiMenu->addSeparator();
    m_pDateiMenu->addSeparator();
    befehl(m_pDateiMenu, QStringLiteral("&Beenden"), kBeenden, [this] { close(); });
    connect(m_pDateiMenu, &QMenu::aboutToShow, this, &CMainFrame::RecentFileMenuAktualisieren);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&?"));
    befehl(hilfe, QStringLiteral("&Info über kv-Horix..."), kInfo, [this] { OnAppAbout(); });
    RecentFileMenuAktualisieren();
}

void CMainFrame::RecentFileMenuAktualisieren()
{
    for (QAction* aktion : m_MruAktionen) {
        m_pDateiMenu->removeAction(aktion);
        aktion->deleteLater();
    }
    m_MruAktionen.clear();
    const QList<QAction*> alle = m_pDateiMenu->actions();
    QAction* vor = alle.value(alle.indexOf(m_pMruAnfang) + 1);
    CAnwendung* anwendung = CAnwendung::Get();
    const std::vector<std::string> eintraege =
        anwendung != nullptr ? anwendung->RecentFiles().Eintraege() : std::vector<std::string>();
    if (eintraege.empty()) {
        auto* leer = new QAction(Q(LinguaText(1660, 1)), m_pDateiMenu);
        leer->setEnabled(false);
        leer->setData(kErsteLetzteDatei);
        m_pDateiMenu->insertAction(vor, leer);
        m_MruAktionen.append(leer);
        return;
    }
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const int index = static_cast<int>(i);
        auto* aktion = new QAction(QStringLiteral("&%1 %2").arg(index + 1).arg(Q(eintraege[i])), m_pDateiMenu);
        aktion->setData(kErsteLetzteDatei + index);
        connect(aktion, &QAction::triggered, this, [this, index] { OnOpenRecentFile(index); });
        m_pDateiMenu->insertAction(vor, aktion);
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
    if (CHorixDocManager* manager = CHorixDocManager::Get()) manager->OnFileNew();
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
    const bool neu = doc->GetPathName().empty();
    if (!doc->DoFileSave()) return false;
    if (neu) AddToRecentFileList(doc->GetPathName());
    doc->UpdateTitel();
    return true;
}

bool CMainFrame::OnFileSaveAs()
{
    CHDoc* doc = CHDoc::GetAktuell();
    CHorixDocManager* manager = CHorixDocManager::Get();
    if (doc == nullptr || manager == nullptr) return false;
    const std::optional<std::filesystem::path> pfad = manager->FrageSpeicherPfad(*doc);
    if (!pfad || !doc->OnSaveDocument(*pfad)) return false;
    doc->SetPathName(*pfad);
    AddToRecentFileList(*pfad);
    doc->UpdateTitel();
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
    // A database entry needs the database login, which this build lacks.
    if (IstDatenbankEintrag(eintrag) || !anwendung->DateiOeffnen(eintrag)) {
        CMruListe& nachher = anwendung->RecentFiles();
        const auto& e = nachher.Eintraege();
        if (const auto it = std::find(e.begin(), e.end(), eintrag); it != e.end()) {
            nachher.Entfernen(static_cast<std::size_t>(it - e.begin()));
        }
    }
}

void CMainFrame::OnAppAbout() { ShowAboutBox(this); }

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (CHorixDocManager* manager = CHorixDocManager::Get(); manager != nullptr && !manager->SaveAllModified()) {
        event->ignore();
        return;
    }
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    FensterZustandSchreiben(m_App, CFensterZustand{isMaximized(), CRect{r.left(), r.top(), r.right() + 1,
                                                                        r.bottom() + 1}});
    m_App.WriteSettingInt("Settings", "ShowStatusbar", statusBar()->isHidden() ? 0 : 1, kProfil);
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
