#pragma once
// CDbSitzung: the database session of a school (a part of its CSchule):
// the connection that the school's table recordsets share, what the session
// knows of the login, and the registry of the table accessors in their load
// order. Outside database mode (m_DbMode 0) every operation of the session
// returns at once with its neutral result.

#include <cstdint>
#include <string>
#include <vector>

#include "database/datenbank.h"

class CDbTab;
class CElement0;
class CUnt;

// One user action of the change queue: item, sub-item and options.
struct CDbAktion {
    std::int32_t m_nItem = 0;
    std::int32_t m_nSubItem = 0;
    std::int32_t m_nOptionen = 0;
};

class CDbSitzung {
public:
    // Connection states (m_State).
    static constexpr std::uint8_t kKeineSitzung = 0;
    static constexpr std::uint8_t kOffen = 1;
    static constexpr std::uint8_t kAnmelden = 8;
    static constexpr std::uint8_t kModellSchreiben = 9;

    CDbSitzung() = default;
    CDbSitzung(const CDbSitzung&) = delete;
    CDbSitzung& operator=(const CDbSitzung&) = delete;
    ~CDbSitzung();

    // The table code of both time-request accessors.
    static constexpr int kZeitwunschCode = 155;

    // The registered accessor with the table code, null when none is
    // registered. Code 155 (time requests) chooses by the element: a
    // lesson's go to the lesson accessor, any other element's to the other
    // one.
    [[nodiscard]] CDbTab* FindTab(int code) const;
    [[nodiscard]] CDbTab* FindTab(int code, const CUnt* unt) const;
    [[nodiscard]] CDbTab* FindTab(int code, const CElement0* element) const;

    // The kind letter of a table code, blank when none (the inverse of
    // CDb::GetArtNr).
    [[nodiscard]] static char GetArtLetter(int code);

    // The registered accessors in load order (not owned here: the owner
    // of the accessors keeps them alive while they are registered).
    std::vector<CDbTab*> m_Tabs;
    // The accessor of the lessons' time requests (code 155 like the
    // other elements' one, which FindTab gives otherwise).
    CDbTab* m_pUntZeitwunschTab = nullptr;
    // Accessors holding queued own changes, and those whose rows other
    // users changed.
    std::vector<CDbTab*> m_PendingTabs;
    std::vector<CDbTab*> m_ReadTabs;
    // Finished user actions not yet processed.
    std::vector<CDbAktion> m_Aktionen;
    // Common-data block ids queued for writing.
    std::vector<std::uint32_t> m_CommonDataIds;

    std::string m_strSchoolNo;      // school number as entered
    std::string m_strSchoolId;      // m_SchoolId as decimal text
    std::string m_strSchoolYearNo;  // school year as entered
    std::string m_strSchoolYearId;  // m_SchoolYearId as decimal text
    std::string m_strUser;          // the logged-in user's name
    std::string m_strVersion;       // m_Version as decimal text
    std::string m_strCounterNew;    // m_CounterNew as decimal text
    std::string m_strKonflikte;     // rows not written because others changed them

    std::int32_t m_UserId = 0;  // the logged-in user's number, 0 none
    std::int32_t m_SchoolYearId = 0;
    std::int32_t m_Version = 0;  // 1..255
    std::int32_t m_SchoolId = 0;
    // The version change counter the model reflects; 1 for a version that
    // did not exist at login.
    std::int32_t m_CounterLoaded = 1;
    // The change counter that stamps the rows of the current write cycle.
    std::int32_t m_CounterNew = 0;
    std::uint32_t m_TimerId = 0;   // the running sync timer, 0 none
    std::uint32_t m_ViewHint = 0;  // view-refresh hints collected while re-reading
    std::int32_t m_Step = 0;       // last step reached inside a sync cycle
    std::int32_t m_Phase = 0;      // phase of the running timer cycle
    CDbAktion m_CurAktion;         // the action being processed
    CDbTab* m_CurTab = nullptr;    // accessor being worked on, named in error reports
    std::uint32_t m_Busy = 0;      // a message box or a view update runs
    std::uint32_t m_NewVersion = 0;  // the version held no rows at login
    std::uint8_t m_State = kKeineSitzung;
    // No other user works on the same school, school year and version, so
    // rows may be removed rather than marked deleted.
    bool m_Alone = false;
    bool m_DbMode = false;
    bool m_CycleRunning = false;
    // The exclusive-use result taken at the start of the full load.
    bool m_AloneAtLogin = false;
    bool m_LogoffRequest = false;
    std::int32_t m_ExclusiveAktion[3] = {0, 0, 0};  // flag, item, sub-item
    bool m_DiscardAktion = false;
    std::int32_t m_ReservedAlone[3] = {0, 0, 0};  // flag, item, sub-item
    std::int32_t m_AktItem[2] = {0, 0};           // item and sub-item of the action last begun

    // The connection to the data source "kvHorix".
    CDatabase m_Database;
};

// The session of the current school.
CDbSitzung& TheDbSitzung();
