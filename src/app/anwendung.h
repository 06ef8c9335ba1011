#pragma once
// CAnwendung: the application shell's start-up, idle and exit around the
// application object CHApp. InitInstance runs the start-up steps in their
// fixed order and writes a trace line for each ("CHApp::InitInstance() 10"
// and on), because support reads the log; ExitInstance saves what the next
// start reads and gives the exit code. What needs a window, the document
// templates or the batch actions it asks of an IStartUmgebung: the Qt
// interface implements it for a normal start, main() a plain one for a
// batch run, which has no window and no message loop.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/kommandozeile.h"
#include "app/mruliste.h"
#include "app/tasten.h"
#include "base/geometrie.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "publishing/infoanzeige_modus.h"

class CDbShell;
class CHApp;
class CHorixDocManager;
class CStatusLeiste;
class ITextTabelle;
class IWarnungsRegister;
class CWarnungsTabelle;

// How the main window shows at start: [Settings] WinState 1 is the normal
// window with the rectangle of WinSize, any other value maximised.
struct CFensterZustand {
    bool maximiert = true;
    // The normal rectangle from WinSize; none when WinSize is empty (the
    // window keeps its own position).
    std::optional<CRect> normal;
};

// What start-up asks of the program around it. Every step has the answer of
// a run without a window.
class IStartUmgebung {
public:
    virtual ~IStartUmgebung() = default;

    // The document manager and its templates were created (before the text
    // table): the interface gives the manager its services.
    virtual void VorlagenAnlegen() {}
    // The main window; false when none can be made (a batch run has none).
    virtual bool HauptfensterErzeugen() { return false; }
    // The main window's status bar the model reports to; none without one.
    [[nodiscard]] virtual CStatusLeiste* StatusLeiste() { return nullptr; }
    // The modules of the interface's folders, loaded before the core
    // modules (not for batch and comparison).
    [[nodiscard]] virtual std::vector<std::unique_ptr<IModul>> ShellModule() { return {}; }
    // The main window takes dropped files (not for batch and comparison).
    virtual void AblegenErlauben() {}
    // The core modules have handed over their command records: the main
    // window builds its menu again from every record.
    virtual void BefehleGeladen() {}
    // Opens a data file as the document (no window is opened by it); false
    // when it was not read.
    virtual bool DateiOeffnen(const std::filesystem::path& pfad) = 0;
    // Logs in to the database named by a recent-file entry "DB~..." (the
    // interface does, through CAnwendung::DatenbankEinloggen; a run without a
    // window has no login dialog and stays without a school).
    virtual void DatenbankEinloggen(const std::string& eintrag) { (void)eintrag; }
    // Runs the batch action of the command line; its exit code, or none when
    // the command line holds no batch action.
    virtual std::optional<int> BatchAusfuehren() { return std::nullopt; }
    // Closes the current document and lets it go (batch end, failed start).
    virtual void DokumentSchliessen() {}
    // The main toolbar's stored state; the status bar hidden.
    virtual void ToolbarZustandLaden() {}
    virtual void StatusleisteVerbergen() {}
    // The main window's normal rectangle as it stands, and its placement.
    [[nodiscard]] virtual CRect NormalesRechteck() const { return {}; }
    virtual void FensterZustandSetzen(const CFensterZustand& zustand) { (void)zustand; }
    virtual void HauptfensterZeigen() {}
    // The splash box over the main window.
    virtual void SplashZeigen() {}
    // The main window goes (start-up failed).
    virtual void HauptfensterLoeschen() {}
    // The templates other than the main one are about to go (exit).
    virtual void VorlagenLoeschen() {}
    // A file was loaded: the windows take its state (post-load step).
    virtual void FensterNachLaden() {}
    // A file was loaded in the Info display: the screen set shows and the
    // reload timer starts (post-load step).
    virtual void InfoModusStarten() {}
};

class CAnwendung {
public:
    // The application object must exist already (it chose the log); the
    // command line was read before it.
    CAnwendung(CHApp& app, CKommandozeile kommandozeile, CGehalteneTasten tasten);
    ~CAnwendung();
    CAnwendung(const CAnwendung&) = delete;
    CAnwendung& operator=(const CAnwendung&) = delete;

    // The shell of this process, or null outside its lifetime.
    static CAnwendung* Get();

    // Start-up. True to enter the message loop; false to end the program
    // with ExitCode() (after a batch action, or when the file named on the
    // command line could not be opened).
    bool InitInstance(IStartUmgebung& umgebung);
    // The idle hook: renews the document's title when the path of the
    // current document changed since the last call.
    void OnIdle();
    // Exit: [Settings] UserColors and ActiveFile, the templates, the
    // recent-file list. Returns the process exit code: 1 when the file
    // loaded last was no data file of the program.
    int ExitInstance(IStartUmgebung& umgebung);

    [[nodiscard]] int ExitCode() const { return m_nExitCode; }
    [[nodiscard]] const CKommandozeile& Kommandozeile() const { return m_Kommandozeile; }
    [[nodiscard]] const CGehalteneTasten& Tasten() const { return m_Tasten; }
    [[nodiscard]] CMruListe& RecentFiles() { return m_Mru; }
    [[nodiscard]] CHApp& App() { return m_App; }
    // The document manager, from start-up step 5 to the end of the shell.
    [[nodiscard]] CHorixDocManager* Manager() const { return m_pManager.get(); }
    // Opens a file through the main template; false when it was not read.
    bool DateiOeffnen(const std::filesystem::path& pfad);
    // Logs in to the database named by a recent-file entry "DB~...".
    bool DatenbankEinloggen(const std::string& eintrag);
    // What the database session asks of the shell.
    [[nodiscard]] CDbShell& DbShell() { return *m_pDbShell; }

    // The start-up values the windows read.
    [[nodiscard]] bool IsReadOnly() const { return m_bNurLesen; }
    [[nodiscard]] bool IsInfoModus() const { return m_InfoModus.IsInfo(); }
    [[nodiscard]] CInfoModus& InfoModusZustand() { return m_InfoModus; }
    [[nodiscard]] const CInfoModus& InfoModusZustand() const { return m_InfoModus; }
    // The reload timer's check: when the data file's time changed since it
    // was opened, the document is closed and the same file opened again;
    // true then. When it cannot be read, the timer goes on and the file is
    // opened after its next change.
    bool InfoModusPruefen();
    // The name given with "SESSION=" (empty without).
    [[nodiscard]] const std::string& InfoSession() const { return m_Kommandozeile.infoSession; }
    [[nodiscard]] int ImExMenuModus() const { return m_nImExMenuModus; }
    void SetImExMenuModus(int modus) { m_nImExMenuModus = modus; }
    [[nodiscard]] bool HatHauptfenster() const { return m_bHauptfenster; }
    // The switchable messages, from start-up to the end of the shell.
    [[nodiscard]] CWarnungsTabelle* Warnungen() const { return m_pWarnungen.get(); }
    // The end of the shell: the documents go, then every module unloads, the
    // last loaded first (the interface calls it while its windowing lives).
    void Beenden();
    // The names of the modules loaded, in their order.
    [[nodiscard]] std::vector<std::string_view> Module() const { return m_Module.Namen(); }

private:
    // Step 27: the first recent file, else [Settings] ActiveFile.
    void AutoLoad(IStartUmgebung& umgebung);

    CHApp& m_App;
    CKommandozeile m_Kommandozeile;
    CGehalteneTasten m_Tasten;
    CInfoModus m_InfoModus;
    std::filesystem::path m_InfoPfad;  // the Info display's file, kept for a failed reopening
    CMruListe m_Mru;
    std::unique_ptr<CHorixDocManager> m_pManager;
    std::unique_ptr<CDbShell> m_pDbShell;
    std::unique_ptr<ITextTabelle> m_pTexte;
    std::unique_ptr<CWarnungsTabelle> m_pWarnungen;
    // The text table and the warnings table in the register, for the
    // application's life (taken back after the modules).
    CModulListe m_Eigene{TheDienste()};
    IStartUmgebung* m_pUmgebung = nullptr;  // from start-up to exit
    // The modules in the order they were loaded (the interface's, then the
    // core folders', then the shell's own).
    CModulListe m_Module{TheDienste()};
    bool m_bHauptfenster = false;
    bool m_bNurLesen = false;
    int m_nExitCode = 0;
    int m_nImExMenuModus = 2;
    // The document path the idle hook saw last.
    std::filesystem::path m_LetzterTitelPfad;
};

// The window state of [Settings] WinState and WinSize; `normal` is the
// rectangle whose fields WinSize leaves unchanged.
CFensterZustand FensterZustandLesen(const CHApp& app, const CRect& normal);
// Stores the state at exit: WinState 1 and WinSize for a normal window, 3
// for a maximised one.
void FensterZustandSchreiben(const CHApp& app, const CFensterZustand& zustand);

// The framework's list entry for a file just opened or saved under a new
// name: puts it at the top of the running shell's recent-file list.
void AddToRecentFileList(const std::filesystem::path& pfad);
