#pragma once
// The Info mail: every selected teacher or student gets a mail with the
// timetable page of the element, the class pages of a class teacher and the
// files lying ready in the attachments folder. The settings of the dialog
// live in the program profile, section "InfoMail".

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "substitution/mail_konto.h"

class CElement;
class CInfoAusgabe;
class CStp;
class CStpEl;

// The dialog's settings as stored.
struct CInfoMailEinstellungen {
    std::string betreff;
    std::string text;  // line breaks as CR LF
    std::string formatLehrer;
    int klassenplaene = 0;
    std::string formatKlassen;
    std::string formatStudenten;
    int datumAusFormat = 0;
    std::string anhangPrefix;

    // The keys with their defaults (subject and body text 49555.1).
    static CInfoMailEinstellungen Lesen();
    // What "Schließen" writes: the teachers' and students' format only when
    // set, "TTDate" not in substitution-planning mode.
    void Schreiben(bool vertretungsModus) const;
};

// The timetable format of the kind ('L', 'K', 'T') by name, else the kind's
// fallback format; null when there is none.
[[nodiscard]] CStp* InfoMailFormat(char art, const std::string& name);

// The progress of a run as the mail sees it.
class IInfoMailFortschritt {
public:
    virtual ~IInfoMailFortschritt() = default;
    virtual void Start(int anzahl) = 0;
    // Shows the short name and advances one step.
    virtual void Element(std::string_view kurz) = 0;
    // Lets the window's waiting events through; whether Cancel was pressed.
    // Called every few milliseconds while a mail is under way.
    [[nodiscard]] virtual bool Abgebrochen() = 0;
};

struct SInfoMailAuftrag {
    char art = 'L';                      // 'L' teachers, 'T' students
    std::vector<CElement*> elemente;     // the selected ones in list order; not owned
    CStp* format = nullptr;              // the active format; not owned
    CStp* klassenFormat = nullptr;       // null: none
    bool klassenplaene = false;
    bool datumAusFormat = false;
    CDatum woche;
    std::string betreff;
    std::string text;
    std::string anhangPrefix;
};

// Writes an element's page as `datei` into `ordner` and gives its path back
// (also when writing failed).
using InfoMailSeite = std::function<std::string(CStpEl& element, CStp& format, const std::string& ordner,
                                                const std::string& datei, const CDatum& woche, bool datumAusFormat)>;

// The Info timetable pages of one element (the HTML writers under an Info
// target); exceptions are caught.
std::string SchreibeMailStundenplan(CStpEl& element, CStp& format, const std::string& ordner,
                                    const std::string& datei, const CDatum& woche, bool datumAusFormat);

class CInfoMailLauf {
public:
    // What a run ended with.
    enum EErgebnis : int { kGesendet = 0, kAbgewiesen = 1, kOhnePasswort = 2, kInitFehler = 3 };

    // Sends through the context's mail layer and writes its mail log.
    explicit CInfoMailLauf(CInfoAusgabe& info);

    // "Senden": checks the formats (49554.1, 49554.2), prepares the log-in
    // (42016.1 when the password is not given), opens the mail layer
    // ("Mailsystem: Initializing failed " in the log and a box), then mails
    // one element after the other and reports the errors counted (49553.2).
    // Each mail goes out on a thread of its own while the progress window
    // stays live; its Cancel stops the mail under way within a second
    // (logged, not counted as an error) and ends the run.
    EErgebnis Senden(const SInfoMailAuftrag& auftrag, const MailPasswortFrage& frage,
                     IInfoMailFortschritt* fortschritt);

    [[nodiscard]] int Fehler() const { return m_nFehler; }
    // The last run was ended by the progress window's Cancel.
    [[nodiscard]] bool Abgebrochen() const { return m_bAbgebrochen; }

    InfoMailSeite m_fnSeite = &SchreibeMailStundenplan;
    std::optional<std::time_t> m_Jetzt;  // the time of ^a; now when not set
    std::string m_strCaDatei;            // certificates to trust besides the system's (tests)

private:
    CInfoAusgabe& m_Info;
    int m_nFehler = 0;
    bool m_bAbgebrochen = false;
};
