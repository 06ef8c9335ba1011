#pragma once
// CMainFrame: the main window, an MDI frame that holds the child windows of
// the document. It registers itself with the application object for its
// lifetime, so that message boxes are owned by it. It carries the main menu
// (full or Light, built from the menu data), the main toolbar, the module
// and user toolbars, and the status bar with its ten panes. Every command
// of the menus and toolbars runs through the command routing. Closing it
// stores the toolbar layout and the status-bar flag, refuses while a file
// is read or an optimisation runs, asks to save the document and stores the
// window placement.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "base/standardbefehle.h"
#include "document/befehlsfreigabe.h"
#include "document/befehlsweg.h"
#include "input/inputbefehle.h"
#include "optimiser/optimiserbefehle.h"
#include "document/ui/hauptfenster.h"
#include "app/programmmodus.h"
#include "base/modulliste.h"
#include "base/programm.h"

class CHApp;
class CHauptmenue;
class CIniDatei;
class CSplashDlg;
class CAutoInfoRahmen;
class CToolBarEx;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
struct STastenKuerzel;

class CMainFrame : public QMainWindow, public IProgModusRahmen, public IHauptfenster {
    Q_OBJECT
public:
    // Command numbers of the menu.
    static constexpr int kDateiNeu = befehl::kNeu;
    static constexpr int kDateiOeffnen = befehl::kOeffnen;
    static constexpr int kDateiSpeichern = befehl::kSpeichern;
    static constexpr int kDateiSpeichernUnter = befehl::kSpeichernUnter;
    static constexpr int kErsteLetzteDatei = befehl::kLetzteDatei;
    static constexpr int kBeenden = befehl::kBeenden;
    static constexpr int kInfo = befehl::kInfoUeber;
    static constexpr int kOptimierung = befehl::kOptimierung;  // Planung/Optimierung
    static constexpr int kOptimiertePlaene = befehl::kOptimiertePlaene;  // Planung/Optimierte Pläne
    static constexpr int kGespeicherterPlan = befehl::kGespeicherterPlan;  // the first of the ten stored optimised plans
    static constexpr int kTeamoptimierung = befehl::kTeamoptimierung;  // Unterricht/Teamoptimierung
    static constexpr int kFachEngpaesse = befehl::kFachEngpaesse;  // Unterricht/Fach-Engpässe
    static constexpr int kInfoBildschirm = befehl::kInfoAnzeigeZuruecksetzen;
    // The indicators of the status-bar panes 1 to 9 (pane 0 shows messages).
    static constexpr std::array<int, 9> kStatusPanes{30207, 30105, 30083, 30089, 30136, 30086, 59137, 59138, 59139};

    explicit CMainFrame(CHApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    [[nodiscard]] QMdiArea* MdiArea() const override { return m_pMdiArea; }
    [[nodiscard]] QWidget& Fenster() override { return *this; }
    // The splash box while it is up, else null.
    [[nodiscard]] CSplashDlg* Splash() const;
    // The popup that lists the recent files.
    [[nodiscard]] QMenu* DateiMenu() const;
    [[nodiscard]] CHauptmenue& Menue() const { return *m_pMenue; }

    // Shows the splash box centred over the rectangle.
    void SplashZeigen(const QRect& ueber);

    // The toolbars: 0 the main toolbar, 1..5 the module toolbars in the
    // order course planning, substitution, info module, window groups,
    // departments; null for a bar not created (Info display mode).
    [[nodiscard]] CToolBarEx* Leiste(int index) const;
    [[nodiscard]] const std::vector<CToolBarEx*>& Benutzerleisten() const { return m_Benutzerleisten; }
    // The bar of a command befehl::kHauptsymbolleiste..kModulleisteLetzte;
    // null when there is none.
    [[nodiscard]] CToolBarEx* LeisteVonBefehl(int befehl) const;
    // Commands befehl::kHauptsymbolleiste..kModulleisteLetzte: toggles the
    // bar and stores its state.
    void OnToolbarCommand(int befehl);
    // Whether the program's current mode offers the toolbar.
    [[nodiscard]] bool LeisteAngeboten(const CToolBarEx& leiste) const;
    // A new user toolbar named `name`, numbered after the others, showing
    // the first button of its layout; null when ten exist or the layout
    // cannot be loaded. Its name and the count are written at once.
    CToolBarEx* BenutzerleisteNeu(const std::string& name);
    // The user toolbar's new name, kept in its own section.
    void BenutzerleisteUmbenennen(CToolBarEx& leiste, const std::string& name);
    // Destroys the user toolbar; the later ones move down one number (id,
    // section and records), so the numbers run from 0 again.
    void BenutzerleisteLoeschen(CToolBarEx& leiste);
    // The vertical extent of the visible toolbars, and the status bar's
    // height when it shows.
    [[nodiscard]] int GetToolbarHoehe() const;
    [[nodiscard]] int GetStatusbarHoehe() const;
    // Refreshes the texts of the status-bar panes.
    void StatusleisteAktualisieren();
    // The Info display: no menu bar, the toolbars built again.
    void InfoModusEinrichten();
    [[nodiscard]] QLabel* StatusPane(int indicator) const;

    // The state the command enabling looks at.
    [[nodiscard]] SBefehlsLage BefehlsLage() const override;
    // Routes a command of the menu or a toolbar; true when it was taken.
    bool OnBefehl(int befehl) override;
    // Enables each toolbar button as its menu item would be (the active
    // child window's own toolbar too), and names the window-group buttons
    // after their screen sets (tool tip and status text). Runs while the
    // program is idle.
    void LeistenAktualisieren();
    // The main frame's own handlers.
    [[nodiscard]] const CBefehlsWeg& Befehlsweg() const { return m_Weg; }
    // ---- IProgModusRahmen: the switch between the full and the Light menu
    [[nodiscard]] bool InfoModus() const override;
    void UpdateToolbars() override;
    [[nodiscard]] int AktivesMenue() const override;
    // Installs the full or the Light menu (129, 137).
    void MenueSetzen(int menueId) override;
    void FensterSchliessen() override;
    void StartFensterOeffnen() override;
    [[nodiscard]] std::string Hilfedatei() const override { return m_strHilfedatei; }
    void SetHilfedatei(const std::string& name) override { m_strHilfedatei = name; }

    // The toolbar layout in the toolbar file ("_S" appended in substitution
    // planning).
    void SaveMainBarState(const std::string& name) const;
    void LoadMainBarState(const std::string& name);

    // The frame title: the program's title, then " - " and the document's
    // part when there is one.
    void UpdateFrameTitel(std::string_view dokument);
    // The private update message 0x8006 (posted by the course optimisation,
    // sent by the settings object's broadcast): nothing without a document;
    // `wParam` 1 recomputes the course data, any other value hands every
    // view of the document the hint `lParam`. Returns 0.
    int OnUpdateViews(int wParam, std::uint32_t lParam);
    static constexpr std::uint32_t kUpdateNachricht = 0x8006;
    // Sends the message to the windows under the frame (all levels when
    // `deep`), then to the windows the frame owns (floating bars, modeless
    // dialogs); every one is asked. Returns the last owned window's answer.
    std::intptr_t SendToAllWindows(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam, bool deep);
    // Takes the period combo box out of the main toolbar and rebuilds the
    // toolbars, which make it anew (a new period setting).
    void PeriodenComboNeu();
    // The number of open child frames.
    [[nodiscard]] int KindZahl() const;

    // The commands.
    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    // Closes the school (asking to save it); without a document left the
    // title loses its document part.
    void OnFileClose();
    // befehl::kFensterAnordnen..kFensterNebeneinander: minimised windows
    // along the bottom, cascade, tile one above the other, tile side by side.
    void FensterAnordnen(int befehl);
    // The list of the open windows in the window menu.
    void FensterListeAnlegen();
    // Opens entry `index` of the recent-file list; a file that cannot be
    // opened leaves the list, a database entry logs in (and stays).
    void OnOpenRecentFile(int index);
    // The title of a database session's school after its login.
    void DbTitelZeigen();
    void OnAppAbout();
    // Rebuilds the recent-file items of the File menu ("Keine Dateien"
    // when the list is empty).
    void RecentFileMenuAktualisieren();

protected:
    // The private update message (base/ui/broadcast.h) reaches OnUpdateViews.
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The context menu of the dock bars.
    QMenu* createPopupMenu() override;

private:
    void LeistenAnlegen();
    // A keyboard shortcut was pressed.
    void KuerzelGewaehlt(const STastenKuerzel& kuerzel);
    void StatusleisteAnlegen();
    void BefehleRegistrieren();
    CToolBarEx* LeisteAnlegen(int barId, const std::string& key, const std::string& name, int ressource);
    // The combo boxes of the period and department toolbars, created when
    // missing and filled.
    void PeriodenComboAnlegen(CToolBarEx& haupt);
    void AbteilungsComboAnlegen(CToolBarEx& bar, const CIniDatei& datei);
    // The toolbar dialog of a main-frame bar (the commands befehl::k...leisteAnpassen)
    // and the customisation of the active child frame's own toolbar (30208,
    // 35166).
    void LeisteAnpassen(int befehl);
    void RahmenleisteAnpassen();

    CHApp& m_App;
    QMdiArea* m_pMdiArea = nullptr;
    CHauptmenue* m_pMenue = nullptr;  // owned by the menu bar
    CAutoInfoRahmen* m_pAutoInfo = nullptr;  // a child of the frame
    std::array<CToolBarEx*, 6> m_Leisten{};  // owned by the window
    std::vector<CToolBarEx*> m_Benutzerleisten;
    std::array<QLabel*, 9> m_Panes{};
    QList<QAction*> m_MruAktionen;
    QPointer<CSplashDlg> m_pSplash;
    QTimer* m_pLeistenTakt = nullptr;  // owned by the window
    CBefehlsWeg m_Weg;
    // The frame's own modules (HauptfensterModule), loaded once it is built.
    CModulListe m_Module{TheDienste()};
    std::string m_strHilfedatei;
};
