#pragma once
// CHDoc: the program's one application document, the open school data. It
// adds to the line-record document what belongs to opening, saving and
// closing a school's data file: closing the previous document, the access
// test, the load progress, the file header check, the routing of every read
// line to the current or the old-format reader, the post-load processing,
// the backup timer, the window title, the modify guard that every editing
// command passes, and the export in the old file format.
//
// The model lives in the program-wide objects of the model folder, not in
// the document. Two program-wide pointers name documents: the current one
// (the newest CHDoc) and the second one (current before it); a new document
// closes the second one before it reads.
//
// Here the document is also the framework's document: it keeps the path
// name, the title, the modified flag and the views. The shell creates it,
// calls OnOpenDocument or OnNewDocument, and releases it once
// IHDocUmgebung::RahmenSchliessen told it that its frames are closed.
//
// The access test and the close of the document's data are the free
// functions at the end (they act on the current document).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/ascidoc.h"

class IHDocAnsicht;
class CSchule;

class CHDoc : public CAsciDoc {
public:
    // CanModify flags.
    static constexpr int kMitMeldung = 0x01;        // show the message when refused
    static constexpr int kVerarbeitung = 0x02;      // the processing wording, not the field wording
    static constexpr int kAuchVertretung = 0x08;    // also refuse in substitution planning

    // Backup defaults.
    static constexpr int kSicherungsGenerationen = 4;
    static constexpr int kSicherungsIntervall = 30;  // minutes
    static constexpr int kSicherungsTimer = 1;
    static constexpr int kInfoTimer = 3;

    // Becomes the current document; the current one becomes the second.
    CHDoc();
    // A document that only carries a school's data between the model and
    // memory (the copy of a school, document/schulkopie.h): it becomes no
    // current document, and a read completes the model without opening
    // windows, starting timers or telling the partner program.
    struct NurDaten {};
    explicit CHDoc(NurDaten);
    // Clears the pointer that names it (the current one with the
    // document-ready flag, or the second one) and kills the backup timer.
    ~CHDoc() override;

    // The current and the second document; null when there is none.
    static CHDoc* GetAktuell();
    static CHDoc* GetZweit();
    // True once a file or a new document is ready (the old-format export
    // needs it).
    static bool IsDokumentBereit();
    // The path last read or saved.
    static const std::filesystem::path& GetLetzteDatei();

    // ---- The framework's document ------------------------------------------

    [[nodiscard]] const std::filesystem::path& GetPathName() const { return m_PfadName; }
    void SetPathName(const std::filesystem::path& pfad) { m_PfadName = pfad; }
    [[nodiscard]] const std::string& GetTitle() const { return m_strTitel; }
    void SetTitle(std::string titel) { m_strTitel = std::move(titel); }
    [[nodiscard]] bool IsModified() const { return m_bGeaendert; }
    // Sets the modified flag and its mirror.
    virtual void SetModifiedFlag(bool geaendert = true);

    // The views of the document (not owned).
    void AddView(IHDocAnsicht* ansicht);
    void RemoveView(IHDocAnsicht* ansicht);
    // Hands the hint to every view but the sender.
    void UpdateAllViews(IHDocAnsicht* sender, std::uint32_t hint, void* objekt = nullptr);

    // ---- Slots ------------------------------------------------------------------

    void Serialize(CAsciArchiv& archiv) override;
    // Closes the second document and starts an empty school. False when the
    // user cancelled.
    virtual bool OnNewDocument();
    // Closes the second document, tests the file's access and reads it.
    // False when the file was not read (cancelled, missing, not a data file).
    bool OnOpenDocument(const std::filesystem::path& pfad) override;
    // Writes the file through a temporary file that replaces it only when it
    // is complete. False when nothing was written: the old file is then
    // whole, the document stays modified and the user was told which file
    // failed and why (SpeicherFehlerMelden; not during a backup, which tells
    // its own failures). A read-only document's own file is refused with
    // message 40 and counts as done (true); another name whose file another
    // program instance writes is refused with message 39.1 and 40 (false).
    bool OnSaveDocument(const std::filesystem::path& pfad) override;
    virtual void OnCloseDocument();
    [[nodiscard]] virtual bool CanCloseFrame() const { return true; }
    // Whether the document may close: false when the user cancelled.
    virtual bool SaveModified();
    // When modified, SaveModified (false stops), then OnCloseDocument.
    virtual bool SaveAndClose();
    // The first line is the header check; every line then goes to the
    // reader of the current or of the old format.
    int ReadLine(const std::string& zeile) override;
    // The data-file writer: the counters of the trailer are zeroed, the
    // batches produced, the trailer lines written.
    void BeginWrite(CAsciArchiv& archiv) override;
    void ProduceLines() override;
    void WriteTrailer(CAsciArchiv& archiv) override;
    // The post-load processing after a read of more than one line.
    virtual void KvsulGelesen();

    // ---- Operations -------------------------------------------------------------

    // The modify guard: true when the caller may change data. Refused while
    // an optimisation runs, in substitution planning (with kAuchVertretung),
    // for a read-only document, and when the current one of several periods
    // is fixed; with kMitMeldung the refusal is shown.
    [[nodiscard]] bool CanModify(int flags) const;
    // (Re)starts or stops the backup timer from generations and interval.
    void SetAutoSaveTimer();
    void KillAutoSaveTimer();
    // Builds the main window's title from the last file read or saved.
    void UpdateTitel();
    // Closes the second document; false when the user cancelled.
    bool CloseZweitDoc();
    // Clears the load flags, sets the starting values (SetDruckTexteDefault)
    // and copies the time grid into its working copy.
    void ResetLoadState();
    // The starting values before a file is read or a school is set up: the
    // reader's line width 100, the footer, empty school lines, the heading
    // "Stundenplan 2007/2008" and "Für Demo und Test", the school year
    // 20.09.2007 to 30.06.2008 with one week type, and a grid of 6 days of
    // 10 periods.
    void SetDruckTexteDefault();
    // The check of line 1: 0 to go on, -1 when the file is no data file.
    int CheckFileHeader(const std::string& zeile);
    void OpenProgress(const std::filesystem::path& pfad);
    void CloseProgress();
    // Saves under the path name; without one, or once after the Save-As
    // mark was set, the shell asks for a path.
    bool DoFileSave();
    // The next Save works as Save As (after a new school year).
    void SetSpeichernUnter(bool an) { m_bSpeichernUnter = an; }
    [[nodiscard]] bool IsSpeichernUnter() const { return m_bSpeichernUnter; }
    // Writes the school in the old file format to the chosen file (the
    // shell's save dialog chose it). The modified flag, the file the
    // document stands for and its access file stay as they were.
    bool ExportAltFormat(const std::filesystem::path& pfad);

    // ---- State --------------------------------------------------------------------

    [[nodiscard]] bool IsNurLesen() const { return m_bNurLesen; }
    void SetNurLesen(bool nurLesen) { m_bNurLesen = nurLesen; }
    [[nodiscard]] bool IsNurLesenGewaehlt() const { return m_bNurLesenGewaehlt; }
    void SetNurLesenGewaehlt(bool gewaehlt) { m_bNurLesenGewaehlt = gewaehlt; }
    [[nodiscard]] bool IsLeseFehler() const { return m_bLeseFehler; }
    void SetLeseFehler(bool fehler) { m_bLeseFehler = fehler; }
    [[nodiscard]] bool IsAltFormat() const { return m_bAltFormat; }
    [[nodiscard]] bool IsOeffnend() const { return m_bOeffnen; }
    [[nodiscard]] bool IsTitelGesetzt() const { return m_bTitelGesetzt; }
    void SetTitelGesetzt(bool gesetzt) { m_bTitelGesetzt = gesetzt; }
    // When set, a save keeps the access-test file as it is.
    [[nodiscard]] bool IsZugriffBehalten() const { return m_bZugriffBehalten; }
    void SetZugriffBehalten(bool behalten) { m_bZugriffBehalten = behalten; }
    [[nodiscard]] bool HatFortschritt() const { return m_bFortschritt; }
    [[nodiscard]] bool IsNurDaten() const { return m_bNurDaten; }

    [[nodiscard]] int GetSicherungsGenerationen() const { return m_nGenerationen; }
    [[nodiscard]] int GetSicherungsIntervall() const { return m_nIntervall; }
    void SetSicherung(int generationen, int intervall);
    [[nodiscard]] int GetSicherungsTimer() const { return m_nTimer; }
    // While set no backup timer starts (the Info display).
    [[nodiscard]] bool IsOhneSicherung() const { return m_bOhneSicherung; }
    void SetOhneSicherung(bool ohne) { m_bOhneSicherung = ohne; }

    // ---- BEGIN application shell: backup state --------------------------------
    // The backup procedure (the shell's timer procedure) reads and writes
    // these: the setting "back up only after changes", the flag "changed
    // since the last backup" (the shell's document sets it with every
    // modification), and the flag set while a backup is written. A backup
    // writes a temporary file through OnSaveDocument and then puts the path
    // of the data file last read or saved back.
    [[nodiscard]] bool IsSicherungNurNachAenderung() const { return m_bSicherungNurNachAenderung; }
    void SetSicherungNurNachAenderung(bool nur) { m_bSicherungNurNachAenderung = nur; }
    [[nodiscard]] bool IsGeaendertSeitSicherung() const { return m_bGeaendertSeitSicherung; }
    void SetGeaendertSeitSicherung(bool geaendert) { m_bGeaendertSeitSicherung = geaendert; }
    [[nodiscard]] bool IsSicherungLaeuft() const { return m_bSicherungLaeuft; }
    void SetSicherungLaeuft(bool laeuft) { m_bSicherungLaeuft = laeuft; }
    static void SetLetzteDatei(const std::filesystem::path& pfad) { s_LetzteDatei = pfad; }
    // A failed backup was told; cleared by the next backup that succeeds.
    [[nodiscard]] bool IsSicherungsFehlerGemeldet() const { return m_bSicherungsFehlerGemeldet; }
    void SetSicherungsFehlerGemeldet(bool gemeldet) { m_bSicherungsFehlerGemeldet = gemeldet; }

private:
    bool m_bOhneSicherung = false;
    bool m_bSicherungsFehlerGemeldet = false;
    bool m_bSicherungNurNachAenderung = false;
    bool m_bGeaendertSeitSicherung = false;
    bool m_bSicherungLaeuft = false;

public:
    // ---- END application shell: backup state ----------------------------------

private:
    static inline CHDoc* s_pAktuell = nullptr;
    static inline CHDoc* s_pZweit = nullptr;
    static inline bool s_bBereit = false;
    static inline std::filesystem::path s_LetzteDatei;

    // The document's own school, made when it opens a file or starts a new
    // one (until then it works on the school current when it was made), and
    // made current in this thread.
    void EigeneSchuleAnlegen();
    // This document's school is current again (while it closes as the second
    // document).
    [[nodiscard]] CSchule* SchuleAktivieren() const;
    // The school that is current once this document's school goes.
    [[nodiscard]] CSchule* SchuleDanach() const;

    // What the destructor does to the program-wide pointers and the timer;
    // also done when the framework closes the document.
    void Abmelden();
    // The framework's close: the frames close, the contents go, the
    // document is no longer current.
    void RahmenSchliessen();
    // The old format: the reader of the old format, then the password test.
    void AltFormatZeile(const std::string& zeile);
    // Whether a save may replace the file `pfad` that the path name of a
    // ".kvu" file made: asked when such a file exists already.
    bool KvnUeberschreibenErlaubt(const std::filesystem::path& pfad);

    std::filesystem::path m_PfadName;
    std::string m_strTitel;
    std::string m_strDateiTitel;
    // The ".kvn" path that UpdateTitel made of a ".kvu" file; empty once the
    // first save wrote it.
    std::filesystem::path m_KvnAusKvu;
    bool m_bGeaendert = false;
    std::vector<IHDocAnsicht*> m_apAnsichten;

    bool m_bFortschritt = false;
    int m_nGenerationen = kSicherungsGenerationen;
    int m_nIntervall = kSicherungsIntervall;
    int m_nTimer = 0;
    int m_nTimerGenerationen = 0;  // the values the timer was last set for
    int m_nTimerIntervall = 0;
    bool m_bGeaendertSpiegel = false;
    bool m_bTitelGesetzt = false;
    bool m_bSchliesseZweit = false;
    bool m_bAltFormat = false;
    // Set by the first password record of an old-format file: no further
    // line of the file reaches the old-format reader. Cleared when the read
    // ends.
    bool m_bAltPasswort = false;
    bool m_bNurLesen = false;
    bool m_bSpeichernUnter = false;
    bool m_bOeffnen = false;
    bool m_bLeseFehler = false;
    bool m_bNurLesenGewaehlt = false;
    bool m_bZugriffBehalten = false;
    bool m_bFortschrittGeliehen = false;
    bool m_bNurDaten = false;
    std::unique_ptr<CSchule> m_pSchule;
    // The school current when the document was made (a test's, or the
    // thread's own); never another document's school.
    CSchule* m_pSchuleVorher = nullptr;
    std::weak_ptr<const void> m_SchuleVorherLebt;
};

// The steps of the post-load processing that the open runs at its end: the
// toolbars and the access file after a successful read.
void StartAutoInfo();
void AfterFileOpened();

// ---- Access test, save target and close of the current document ------------

// The open prologue: PrepareFileOpen, then the mask input state is reset.
// 1 to go on.
int PrepareOpenDocument(const std::filesystem::path& pfad);
// TestFileAccess (0 stops), then read failed := 0. 1 to go on.
int PrepareFileOpen(const std::filesystem::path& pfad);
// Tests whether the file may be written: missing (802) and hardware errors
// (810) stop with 0; a file another program instance holds gives message
// 39, whose Cancel stops with 0 and whose OK opens it read-only (without
// the message when "Settings"/"TestAccess" is 1, in batch operation and in
// information display). A file without write permission, a folder in which
// this user may not create files, the option "ro" and "Settings"/"ReadOnly"
// make the document read-only. A document that may write its file takes
// the file's writer lock here, before the file is read, and keeps it until
// it closes; leftover temporary files of crashed saves of the file go then.
int TestFileAccess(const std::filesystem::path& pfad);
// Holds the access path's writer lock while the document may write it (not
// in information display, not with read-only use asked for, not with
// "Settings"/"TestAccess" = 1, not for a read-only document), unless it is
// held already.
void FileOpenTestAccess();
// 1 when a save may write to the path; the path becomes the access path.
// 0: a read-only document's own file, refused with message 40 (the save
// counts as done). -1: another name whose file another program instance
// writes, refused with message 39.1, the path and message 40 (the save
// failed). Unless the access file is kept, the writer lock of another name
// is taken before the save writes.
int AcceptSavePath(const std::filesystem::path& pfad);
// After a save, unless the access file is kept: the lock of a file written
// under another name becomes the access file when the access path is that
// file (the save succeeded) and is let go otherwise; the access test runs
// again on the access path, whose lock the document keeps.
void AfterFileSaved();
void CloseAccessFile();
void SetAccessPath(const std::filesystem::path& pfad);
[[nodiscard]] const std::filesystem::path& GetAccessPath();
// True while the access-test file is held.
[[nodiscard]] bool IsAccessFileHeld();
// Called by the data-file readers at the first line after the header.
void EndOfHeaderRead();
// The program mode is established again for the loaded file.
void RefreshProgModus();
// The close of the document's data: mask state, CloseDocData, then the
// windows are told.
void CloseDocDataAndNotify();
// Ends read-only use and the timers, leaves the current period, lets the
// access file go and empties every store of the school data.
void CloseDocData();
