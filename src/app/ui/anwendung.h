#pragma once
// CAnwendungUi: the Qt side of the application shell. It answers what
// start-up asks (the main window, its placement, the splash, opening files
// through the templates), what the document asks of the program around it
// (the title, the backup timer, the load progress, the save question and
// path, closing its frames) and what the settings object asks of the
// windows. Its own modules (app/ui/anwendungmodule.h) install it for all
// three while it lives and the main window's services while that lives; it
// installs the file dialog services for the templates.

#include <QPointer>
#include <memory>

#include "app/anwendung.h"
#include "app/ui/autosavetimer.h"
#include "app/ui/listehtmldienste.h"
#include "app/ui/vorlagendialog.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "base/ui/meldungbox.h"
#include "document/hdocumgebung.h"
#include "model/fensterdienste.h"

class CInstanzVerbindung;
class CMainFrame;
class CFortschrittDlg;
class QTimer;
class QTranslator;

class CAnwendungUi final : public IStartUmgebung, public IHDocUmgebung, public IFensterDienste {
public:
    // The Qt application must exist. Installs the message box sink.
    explicit CAnwendungUi(CAnwendung& anwendung);
    ~CAnwendungUi() override;
    CAnwendungUi(const CAnwendungUi&) = delete;
    CAnwendungUi& operator=(const CAnwendungUi&) = delete;

    // Start-up, the message loop while start-up asks for it, exit; the
    // process exit code.
    int Run();

    [[nodiscard]] CMainFrame* Hauptfenster() const { return m_pFrame.get(); }
    [[nodiscard]] CAutoSaveTimer& SicherungsTimer() { return m_SicherungsTimer; }
    // The Info display's reload interval in ms; 0 while its timer stands.
    [[nodiscard]] int InfoTimerIntervall() const;
    // The message sink the interface installs.
    [[nodiscard]] IMeldungSink& MeldungSink() { return m_Meldungen; }

    // ---- IStartUmgebung ---------------------------------------------------------
    void VorlagenAnlegen() override;
    bool HauptfensterErzeugen() override;
    CStatusLeiste* StatusLeiste() override;
    // The window-groups window lists the loaded file's groups; the status
    // bar names the current group.
    void FensterNachLaden() override;
    // The Info display's screen set and reload timer for the loaded file.
    void InfoModusStarten() override;
    void VorlagenLoeschen() override;
    [[nodiscard]] std::vector<std::unique_ptr<IModul>> ShellModule() override;
    void AblegenErlauben() override;
    void BefehleGeladen() override;
    bool DateiOeffnen(const std::filesystem::path& pfad) override;
    void DatenbankEinloggen(const std::string& eintrag) override;
    void DokumentSchliessen() override;
    void StatusleisteVerbergen() override;
    [[nodiscard]] CRect NormalesRechteck() const override;
    void FensterZustandSetzen(const CFensterZustand& zustand) override;
    void HauptfensterZeigen() override;
    void SplashZeigen() override;
    void HauptfensterLoeschen() override;

    // ---- IHDocUmgebung --------------------------------------------------------------
    [[nodiscard]] bool IsInfoModus() const override { return m_Anwendung.IsInfoModus(); }
    [[nodiscard]] bool IsVertretungsModus() const override;
    [[nodiscard]] bool IsNurLesenOption() const override;
    int FrageSpeichern(const CHDoc& doc) override;
    std::optional<std::filesystem::path> FrageSpeicherPfad(const CHDoc& doc) override;
    void SetTitel(std::string_view titel) override;
    void SetTimer(int id, int millisekunden) override;
    void KillTimer(int id) override;
    bool FortschrittOeffnen(bool feld, std::uint64_t bereich, std::string_view text) override;
    void FortschrittSetzen(std::int64_t position, std::string_view text) override;
    void FortschrittSchliessen(bool feld) override;
    void RahmenSchliessen(CHDoc& doc) override;
    // Before a save: the course-year change asks about its pending marks.
    void VorDemSpeichern() override;
    // Before the document closes: the partial optimisation's window asks
    // about its unapplied result.
    void VorDemSchliessen() override;
    // The stores of the subsystems above the model: the chain analysis
    // stops, waits for its worker and forgets its chains.
    void DatenLeeren() override;
    // The school's name (1) and its second line (2) from the print header.
    [[nodiscard]] std::string GetDruckKopfText(int nr) const override;
    void ProgrammModusErneuern() override;
    // The main window runs the command (the set-up wizard of a new school).
    void Kommando(int id) override;

    // ---- IFensterDienste ------------------------------------------------------------
    void UpdateAllViews(int hint) override;
    CHorixMDIChildWnd* GetAktivesKind() override;
    void KindSchliessen(CHorixMDIChildWnd& kind) override;
    void MdiNext() override;
    void PumpMessages() override;
    [[nodiscard]] bool HatDokumentTitel() const override;
    void UpdateTitel() override;
    // The window descriptors and screen sets of the document.
    void AktivesFensterMerken() override;
    void AlleFensterZu() override;
    void AktiveStpOeffnen() override;
    void ScreenSetsZuruecksetzen() override;
    void UpdateToolbars() override;
    // The standard timetable formats follow the display mode.
    void AnzeigeModusGewechselt(int modus) override;
    // The element window opens (or comes to the top).
    void ShowElementWin() override;
    // The windows of the mode that is left go into its screen set, those of
    // the new mode come back. (The mode bars are the main frame's.)
    int ModusWechseln(int balken, int alteBits, int neueBits, int argument) override;

private:
    // Boxes go to the message box; a load progress that is up closes first,
    // so that the box does not stand behind it.
    class CMeldungNachFortschritt final : public IMeldungSink {
    public:
        explicit CMeldungNachFortschritt(CAnwendungUi& ui) : m_Ui(ui) {}
        int Show(const MeldungBox& box) override;

    private:
        CAnwendungUi& m_Ui;
    };

    // Unloads the main window's modules (before the window goes).
    void HauptfensterDiensteAbmelden();
    // Closes the load progress window and the splash.
    void FortschrittFensterSchliessen();
    // Qt's own dialogs and buttons in the language of the text table.
    void QtUebersetzungLaden();

    CAnwendung& m_Anwendung;
    CMeldungBox m_MeldungBox;
    CMeldungNachFortschritt m_Meldungen{*this};
    std::unique_ptr<QTranslator> m_pQtTexte;
    // The message sink, this object as the document's surroundings and the
    // window services, for this object's life.
    CModulListe m_Umgebung{TheDienste()};
    CVorlagenDialog m_Vorlagen;
    CListeHtmlDiensteUi m_HtmlDienste;
    CAutoSaveTimer m_SicherungsTimer;
    std::unique_ptr<QTimer> m_pInfoTimer;  // the Info display's reload check
    std::unique_ptr<QTimer> m_pIdle;
    // The link to a second running copy while the message loop runs; owned
    // by the main window.
    QPointer<CInstanzVerbindung> m_pInstanz;
    std::unique_ptr<CMainFrame> m_pFrame;
    // What the main window gives the lower folders, for its life.
    CModulListe m_FensterModule{TheDienste()};
    bool m_bMaximiert = true;
    QPointer<CFortschrittDlg> m_pFortschritt;
    std::uint64_t m_nFortschrittBereich = 0;
    bool m_bFortschrittImSplash = false;
};
