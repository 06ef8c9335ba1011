#pragma once
// CDbTabVersion: the accessor of the Version table. The row of the login's
// version carries the change counter every write cycle of every user takes
// the next value of, and the signals by which the users of the version let
// each other's actions, writes and reads go first for a bounded number of
// timer calls. A counter is raised by one UPDATE that adds to the stored
// value, and the raising user takes the value only when the row, read back,
// names that user as the last to raise it.
//
// The accessor also keeps copies of all Version rows for the dialogs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/dbtab.h"
#include "database/dbversion.h"

class CDbTabVersion final : public CDbTab {
public:
    // IncrementCounter flags.
    static constexpr int kCounterLast = 1;
    static constexpr int kUserCounterLast = 2;
    // SignalVersion flags.
    static constexpr int kAction = 1;
    static constexpr int kUpdateDb = 2;
    static constexpr int kReadDb = 4;
    static constexpr int kZuruecksetzen = 0x10;
    static constexpr int kNichtWarten = 0x20;
    // WriteVersionRow flags.
    static constexpr int kAllein = 1;
    static constexpr int kNichtAllein = 2;
    static constexpr int kNeuSchreiben = 4;
    // Attempts of a counter statement; a busy database is shown from the
    // seventh on.
    static constexpr int kVersuche = 8;
    static constexpr int kVersucheStill = 6;
    // Error codes.
    static constexpr int kFehlerZaehlerDb = 200;
    static constexpr int kFehlerZaehler = 201;
    static constexpr int kFehlerZeileDb = 202;
    static constexpr int kFehlerZeile = 203;
    static constexpr int kFehlerNeuDb = 206;
    static constexpr int kFehlerNeu = 207;
    // The longest description of a new version.
    static constexpr std::size_t kTextLaenge = 50;

    explicit CDbTabVersion(CDbSitzung& sitzung);
    ~CDbTabVersion() override;

    // Raises CounterLast (flags 1) or UserCounterLast (flags 2) of the
    // login's version; the new value, 0 when it could not be raised as this
    // user's own.
    std::int32_t IncrementCounter(int flags);
    // Sets a signal (1 Action, 2 UpdateDb, 4 ReadDb) with a new change
    // counter, or resets it (0x10). A write or action signal seen free is
    // taken only while it is still free (one conditional statement). While another signal is set the call is
    // refused (0) a bounded number of times unless 0x20 is given. 1 when
    // the signal was set (the session's new counter taken) or reset; 0 when
    // refused or when the row could not be raised as this user's own.
    int SignalVersion(int flags);
    // Sets the write (2) or action (1) signal with a new change counter in
    // one statement that holds only while neither signal is set: 1 taken
    // (the session's new counter set), 0 another user holds one, -1 failed.
    int SignalNehmen(int flags);
    // Writes the login's Version row (flags 1 alone, 2 not alone, 4 a new
    // write of the model) and moves the session's counters; 1.
    int WriteVersionRow(int flags);
    // Whether the version exists; flags 1 makes its number the login's.
    bool VersionExists(std::string_view school, std::string_view year, std::string_view version, int flags);
    // Reads all Version rows into the array; false when they cannot be read.
    bool ReadVersions();
    // The version numbers of a school year from the array, "1,3".
    [[nodiscard]] std::string GetVersionList(std::int32_t school, std::int32_t year) const;
    // The array's row of the version, null when none.
    [[nodiscard]] const CDbVersion* FindVersion(std::int32_t school, std::int32_t year, std::int32_t version) const;
    // Creates the version of the login's school year: 1 created, 2 it
    // exists (message 10261), 0 refused (text too long, 10262) or failed.
    int CreateVersion(std::int32_t nummer, std::string_view text);

    // Copies of the Version rows last read.
    std::vector<CDbVersion> m_aVersions;
    // The calls SignalVersion refused in a row.
    int m_nWarten = 0;

    [[nodiscard]] CDbVersion& VersionSatz() const { return *m_pSatz; }

private:
    void LoginFilter();
    // Runs a counter statement with the bound values and reads the row
    // back; whether it names this user as the last to raise a counter (or
    // `immer`).
    bool ZaehlerVersuch(const std::string& sql, std::vector<CDbWert> parameter, int versuch, bool immer);
    // The statement that sets the signals of `flags`, its values appended.
    std::string SignalAnweisung(int flags, std::vector<CDbWert>& parameter) const;

    std::unique_ptr<CDbVersion> m_pSatz;
};
