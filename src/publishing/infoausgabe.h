#pragma once
// CInfoAusgabe: the state of the Info output that outlives one dialog - the
// static and monitor profiles of the school (kept with the data file in
// model/infoeinstellungen.h), the AutoInfo rule blocks and thread state, the
// mail method and log, the mail library's entry points, and while an Info
// export runs its output target and element lists. One per school; closing
// the document resets it.

#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/infoeinstellungen.h"

class CAutoInfoFaden;
class CElListe;
class IAutoInfoMelder;
class CInfoStpAusgabe;
class CMailPasswoerter;
class IMailBibliothek;
class IMailPasswortSpeicher;

class CInfoAusgabe {
public:
    // The kind letters of Info file and folder names by kind index: classes,
    // teachers, rooms, subjects, students, corridors, teacher and class
    // substitution lists.
    static constexpr std::string_view kArtBuchstaben = "CTRFSGVW";

    // One AutoInfo rule block (static or monitor output). The AutoInfo
    // thread reads the rules and writes the last-fired and next-due fields,
    // so every field is atomic.
    enum EAutoInfoFeld : int {
        kBusy, kBestaetigen, kBeimSpeichern, kBeimSchliessen, kZurZeit, kZeit, kZuletzt, kImIntervall, kIntervall,
        kFaellig, kAutoInfoFelder
    };
    using CAutoInfoBlock = std::array<std::atomic<int>, kAutoInfoFelder>;

    // The AutoInfo thread's state word: 0 start requested, 1 running, 2 stop
    // requested, 3 stopped.
    enum EAutoInfoZustand : int { kThreadStart = 0, kThreadLaeuft = 1, kThreadStopp = 2, kThreadGestoppt = 3 };

    CInfoAusgabe();
    // Stops the AutoInfo thread with the handshake.
    ~CInfoAusgabe();
    CInfoAusgabe(const CInfoAusgabe&) = delete;
    CInfoAusgabe& operator=(const CInfoAusgabe&) = delete;

    // Every field back to its reset value and the sixteen profiles reset;
    // the output target is cleared, never deleted (its output routine owns
    // it). The AutoInfo thread state stays. Making the context resets only
    // its own fields: the profiles a load has read stay.
    void Reset();

    // ---- Profiles and school-wide values (travel with the data file) ----
    [[nodiscard]] CInfoEinstellungen& Einstellungen();
    [[nodiscard]] CInfoStatischSettings& Statisch(int i);
    [[nodiscard]] CInfoMonitorSettings& Monitor(int i);
    // Resolves the static profiles; with no static profile above state 0
    // the first becomes "Standard" with state 2. Then fills each monitor
    // profile's format by kind (upper-cased) and name, the kind's default
    // format when the name is unknown; with no monitor profile above state
    // 0 the first becomes "Standard" with state 2.
    void PruefeProfile();
    // The null format pointers from their names (the kind's default format
    // for an unknown name), then the department from its name.
    static void Aufloesen(CInfoStatischSettings& profil);

    // ---- Output target of a running export ----
    [[nodiscard]] CInfoStpAusgabe* GetZiel() const { return m_pZiel; }
    CInfoStpAusgabe* SetZiel(CInfoStpAusgabe* ziel)
    {
        m_pZiel = ziel;
        return ziel;
    }
    // The element lists of a running static export (null: none).
    void SetVertretungsElemente(const std::vector<CElement*>* lehrer, const std::vector<CElement*>* klassen);
    // The same from the master lists of the kinds.
    void SetVertretungsListen(const CElListe* lehrer, const CElListe* klassen);
    // The list of the kind's substitution pages ('L' or 'l' teachers, else
    // classes); null when none is set.
    [[nodiscard]] const std::vector<CElement*>* GetVertretungsListe(char art) const;
    void SetVertretungsAusgabe(int an) { m_bVertretungsAusgabe = an; }
    [[nodiscard]] int IsVertretungsAusgabe() const { return m_bVertretungsAusgabe; }
    void SetSpeicherAusgabe(int an) { m_bSpeicherAusgabe = an; }
    [[nodiscard]] int IsSpeicherAusgabe() const { return m_bSpeicherAusgabe; }

    // The letter of kind index 0-7, lower case while the lower-case flag is
    // set; ' ' outside the table.
    [[nodiscard]] char GetArtBuchstabe(int art) const;
    // The page name of an element's substitution list: 'L' through the
    // teacher list and letter v, other kinds through the class list and w.
    // "" gives number 0, "---" the count + 1 ("nnnnn" without a list), a
    // listed short name its position + 1 (and marks its page written),
    // anything else "______".
    [[nodiscard]] std::string HtmlDateiName(char art, std::string_view name) const;

    // ---- Dates, folders, mail log ----
    // The start date of an Info output: from today (moved into the school
    // year by its day and month, then held inside it) or the school-year
    // start; "Info"/"StartDate" replaces it when inside the school year.
    void GetInfoStartDatum(bool abHeute, CDatum& datum) const;
    // The same with today given.
    void GetInfoStartDatum(bool abHeute, CDatum& datum, const CDatum& heute) const;
    // Midnight of that day; 0 when the day cannot be converted.
    [[nodiscard]] std::time_t GetInfoStartZeit(bool abHeute) const;
    // "Info"/"htmlpath", or the program's folder, ending with a separator.
    [[nodiscard]] static std::string GetInfoVorlagenPfad();
    // Appends "<date time>\t<text>\n" to the mail log when it is on (an
    // empty name is "Horix_Mail.log" in the data folder); silent when the
    // file cannot be opened.
    void SchreibeMailLog(std::string_view text) const;

    // ---- AutoInfo ----
    [[nodiscard]] CAutoInfoBlock& AutoInfoStatisch() { return m_aAutoStatisch; }
    [[nodiscard]] CAutoInfoBlock& AutoInfoMonitor() { return m_aAutoMonitor; }
    [[nodiscard]] std::atomic<int>& AutoInfoZustand() { return m_nThreadZustand; }
    // In state 1: requests the stop (2) and waits until the thread has
    // seen it (it is woken, so at once). Returns at once in every other
    // state.
    int StopAutoInfoThread();
    // After a document was read: the mail method, mail log and switch, the
    // seven rule keys of "InfoHtml" and of "InfoMonitor", then as
    // `StartAutoInfoThread`.
    void LadeAutoInfo();
    // Stops the thread when no time or interval rule is on; otherwise sets
    // the next due time of the interval rules and starts the thread unless
    // one runs (also one that has not begun yet).
    void StartAutoInfoThread();
    // Event 1 after saving, 2 at the close request, 4 from the thread's
    // clock: hands each due output, static first, to the registered
    // reporter. Returns 0.
    int AutoInfoCheck(int ereignis);
    [[nodiscard]] bool AutoInfoThreadLaeuft() const;
    // The reporter of due outputs (not owned; null: none, the outputs are
    // dropped). The main window sets it and takes it back before it goes.
    void SetAutoInfoMelder(IAutoInfoMelder* melder);
    // The minute of the day the clock rules see (null: local time), and the
    // thread's tick (a second); for tests, set while no thread runs.
    void SetAutoInfoUhr(std::function<int()> minute);
    void SetAutoInfoTakt(std::chrono::milliseconds takt) { m_AutoTakt = takt; }

    // ---- Mail ----
    // Binds the mail layer: 0 when bound (also when it was before), 16 when
    // too old; nothing is loaded by name. The live mail method, logging
    // switch and log file come from "InfoMail" while no method is set.
    int LoadMailDll();
    // The bound layer, or the unbound one whose entries answer 0.
    [[nodiscard]] IMailBibliothek& Mail() { return *m_pMail; }
    // Another layer instead of the SMTP one (tests).
    void SetMailBibliothek(std::unique_ptr<IMailBibliothek> mail);
    // The mail password as held in this run and the user's key store (the
    // Secret Service unless another store is set).
    [[nodiscard]] CMailPasswoerter& MailPasswoerter();
    // Another key store (tests); null goes back to the Secret Service.
    void SetMailPasswortSpeicher(std::unique_ptr<IMailPasswortSpeicher> speicher);

    int m_nMailMethode = 0;  // 1 SMTP, 2 Simple MAPI, 4 MAPI; 0 not chosen
    int m_bMailLog = 1;
    std::string m_strMailLogDatei;
    int m_bStpHtml = 0;  // set while a timetable is written as HTML
    int m_bKleinbuchstaben = 1;

private:
    static void AutoInfoZuruecksetzen(CAutoInfoBlock& block);
    // The fields of the context itself back to their reset values.
    void EigeneFelderZuruecksetzen();

    [[nodiscard]] int AutoInfoJetzt() const;

    CAutoInfoBlock m_aAutoStatisch;
    CAutoInfoBlock m_aAutoMonitor;
    std::atomic<int> m_nThreadZustand{kThreadStart};
    // Guards the reporter and the clock against the thread.
    mutable std::mutex m_AutoMutex;
    IAutoInfoMelder* m_pAutoMelder = nullptr;  // not owned
    std::function<int()> m_fnAutoMinute;
    std::chrono::milliseconds m_AutoTakt{1000};
    std::unique_ptr<CAutoInfoFaden> m_pAutoFaden;  // after the fields it reads
    std::unique_ptr<IMailBibliothek> m_pMail;
    bool m_bMailGebunden = false;
    std::unique_ptr<CMailPasswoerter> m_pMailPasswoerter;
    CInfoStpAusgabe* m_pZiel = nullptr;  // not owned
    int m_bVertretungsAusgabe = 0;
    // The elements are not owned.
    std::optional<std::vector<CElement*>> m_aLehrerListe;
    std::optional<std::vector<CElement*>> m_aKlassenListe;
    int m_bSpeicherAusgabe = 0;
};

// The current school's Info output context.
CInfoAusgabe& TheInfoAusgabe();
