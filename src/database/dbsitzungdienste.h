#pragma once
// What the database session asks of the program around it: the interface
// layer fills these hooks (CDienstRegister); without them the session runs
// as in a batch run: no timer, no login dialog (a login is cancelled), no
// progress window, Shift not held.

#include <cstdint>
#include <functional>
#include <string>

class CDbSitzung;

// The main frame's timers for the one-second synchronisation.
class IDbZeitgeber {
public:
    virtual ~IDbZeitgeber() = default;
    // Starts timer `id` that calls `tick` every `millisekunden`; answers the
    // running timer's id (0 when none started).
    virtual std::uint32_t Start(std::uint32_t id, int millisekunden, std::function<void()> tick) = 0;
    virtual void Kill(std::uint32_t id) = 0;
    // A forced log-off ends: the main window is asked to close, after the
    // running timer call has returned.
    virtual void HauptfensterSchliessen() {}
};

// The login dialog: mode 1 logs in, mode 2 logs in to write the model. On
// OK it has logged the user in (m_DbMode on) and put school, school year,
// version and their ids into the session; 1 for OK, 0 for Cancel (which
// sets m_State 0).
class IDbLoginDialog {
public:
    virtual ~IDbLoginDialog() = default;
    virtual int Run(CDbSitzung& sitzung, int modus) = 0;
};

// The shell's part of a login and a logout.
class IDbSitzungUmgebung {
public:
    virtual ~IDbSitzungUmgebung() = default;
    // The main frame's Close command: closes the current document (in
    // database mode through the session's Logout).
    virtual void DokumentSchliessen() {}
    // Opens the document of a database session by its name ("DB~...") and
    // continues the login there: the session of the document's school takes
    // the login over from `anmeldung` (CDbSitzung::LoginUebernehmen) and
    // loads the model (LoginRead). The session that loaded it, or null when
    // the load failed or was aborted.
    virtual CDbSitzung* DatenbankDokumentOeffnen(CDbSitzung& anmeldung, const std::string& name)
    {
        (void)anmeldung, (void)name;
        return nullptr;
    }
    // The user aborted the load in the progress window.
    [[nodiscard]] virtual bool IsLadenAbgebrochen() const { return false; }
    // The Shift key is held.
    [[nodiscard]] virtual bool IsShiftGedrueckt() const { return false; }
    // The progress dialog of a whole-model write (hourglass pointer with it).
    virtual void FortschrittOeffnen(int bereich, const std::string& text) { (void)bereich, (void)text; }
    virtual void FortschrittSetzen(int position, const std::string& text) { (void)position, (void)text; }
    virtual void FortschrittSchliessen() {}
};

class CDb_NewSchoolyearDlg;
class CDbZeitmessung;

// The database's new-school-year dialog over its rules; true for OK.
class IDbNeuesSchuljahrDialog {
public:
    virtual ~IDbNeuesSchuljahrDialog() = default;
    virtual bool Run(CDb_NewSchoolyearDlg& dialog) = 0;
};

// The statistics of the timing counters, shown modally.
class IDbZeitDialog {
public:
    virtual ~IDbZeitDialog() = default;
    virtual void Zeigen(const CDbZeitmessung& zeiten) = 0;
};

// The registered hooks, or null.
IDbZeitgeber* GetDbZeitgeber();
IDbLoginDialog* GetDbLoginDialog();
IDbSitzungUmgebung* GetDbSitzungUmgebung();
IDbNeuesSchuljahrDialog* GetDbNeuesSchuljahrDialog();
IDbZeitDialog* GetDbZeitDialog();

// The password of the first user of an empty User table, asked for twice
// (the interface shows 210006 when the two differ). Registered by the
// interface; without it the password comes from the program profile.
class IDbErstesPasswort {
public:
    virtual ~IDbErstesPasswort() = default;
    // False when the planner gave none.
    virtual bool Abfragen(std::string& passwort) = 0;
};

IDbErstesPasswort* GetDbErstesPasswort();
