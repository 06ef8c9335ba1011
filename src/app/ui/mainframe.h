#pragma once
// CMainFrame: the main window, an MDI frame that holds the child windows of
// the document. It registers itself with the application object for its
// lifetime, so that message boxes are owned by it. Its File menu opens,
// saves and lists the recent files; closing it asks to save the document
// and stores the window placement and the status-bar flag.

#include <QMainWindow>
#include <QPointer>

class CHApp;
class CSplashDlg;
class QMdiArea;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Command numbers of the menu.
    static constexpr int kDateiNeu = 57600;
    static constexpr int kDateiOeffnen = 57601;
    static constexpr int kDateiSpeichern = 57603;
    static constexpr int kDateiSpeichernUnter = 57604;
    static constexpr int kErsteLetzteDatei = 57616;
    static constexpr int kBeenden = 57665;
    static constexpr int kInfo = 57664;

    explicit CMainFrame(CHApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    [[nodiscard]] QMdiArea* MdiArea() const { return m_pMdiArea; }
    // The splash box while it is up, else null.
    [[nodiscard]] CSplashDlg* Splash() const;
    [[nodiscard]] QMenu* DateiMenu() const { return m_pDateiMenu; }

    // Shows the splash box centred over the rectangle.
    void SplashZeigen(const QRect& ueber);

    // The commands.
    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    // Opens entry `index` of the recent-file list; an entry that cannot be
    // opened leaves the list.
    void OnOpenRecentFile(int index);
    void OnAppAbout();
    // Rebuilds the recent-file items of the File menu ("Keine Dateien"
    // when the list is empty).
    void RecentFileMenuAktualisieren();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void MenusAnlegen();

    CHApp& m_App;
    QMdiArea* m_pMdiArea = nullptr;
    QMenu* m_pDateiMenu = nullptr;
    QAction* m_pMruAnfang = nullptr;  // the separator before the recent files
    QList<QAction*> m_MruAktionen;
    QPointer<CSplashDlg> m_pSplash;
};
