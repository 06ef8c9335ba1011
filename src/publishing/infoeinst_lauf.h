#pragma once
// What the Info settings sheet decides without its widgets: the start-date
// choice of its export pages, the export folders, the date range of one
// profile, the rows of the two profile grids, the rules of a profile sheet's
// OK, and the loop that exports every active profile of a list page.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/datum.h"

struct CInfoMonitorSettings;
struct CInfoStatischSettings;

// The start-date choice (the values behind the drop-down list bound to a
// date picker and to a settings section).
class CDatumAuswahl {
public:
    enum EWahl : int { kSchulbeginn = 0, kTagesdatum = 1, kPlanungsdatum = 2, kLetztesDatum = 3, kWahlen = 4 };

    // The date of a choice: the school year's first day; today (moved into
    // the school year by its day and month when outside); the current day
    // of substitution planning; the stored day (empty when none).
    [[nodiscard]] static CDatum DatumFuer(int wahl, int letzterTag, const CDatum& heute);

    // Reads "DefaultDateSel" and "LastDate" of the section.
    void Init(std::string sektion);
    // Choosing an entry: the date to put into the picker; none when the
    // entry is the one chosen or its date is empty.
    std::optional<CDatum> Waehle(int wahl, const CDatum& heute);
    // The picker's date taken over as the last date.
    void SetLetztesDatum(const CDatum& datum);
    // Writes the choice, and the last date when not 0; nothing without a
    // section.
    void Speichern() const;

    int m_nWahl = kSchulbeginn;
    int m_nLetzterTag = 0;
    std::string m_strSektion;
};


// The last day of a static profile's export from the week's first day
// `start`: `wochen` weeks on, the school year's last day at most (that day
// for 0 weeks), moved to its week's first day.
[[nodiscard]] CDatum StatischEndDatum(const CDatum& start, int wochen);
// The last day of a monitor profile's export: the day on which the count of
// school days from `start` reaches `tage`, the school year's last day at
// most.
[[nodiscard]] CDatum MonitorEndDatum(const CDatum& start, int tage);

// A row of a profile grid: the name shown ("<nicht definiert>" for state 0)
// and the active box.
[[nodiscard]] std::string ProfilZeilenName(int zustand, const std::string& name);
// Checking or unchecking the active box: the new state; a profile of state
// 0 keeps it.
[[nodiscard]] int ProfilAktiv(int zustand, bool aktiv);
// A monitor profile named "&join" (any letter case) goes to the department
// join.
[[nodiscard]] bool IstJoinProfil(std::string_view name);

// OK of a profile's sheet: state 0 becomes 2; an empty name becomes
// "Format <n>" (static, number from 1) or the format's name (monitor).
void StatischProfilOk(CInfoStatischSettings& profil, int nummer);
void MonitorProfilOk(CInfoMonitorSettings& profil);

// The section of a list page and the key of a profile's folder in it.
inline constexpr std::string_view kInfoHtmlSektion = "InfoHtml";
inline constexpr std::string_view kInfoMonitorSektion = "InfoMonitor";
[[nodiscard]] std::string ExportPfadSchluessel(int nummer);

// The export of a list page over its eight profiles.
class CInfoProfilLauf {
public:
    // Exports one profile (index, start date); 0 = success.
    using ProfilExport = std::function<int(int, const CDatum&)>;

    CInfoProfilLauf(std::string sektion, bool wochenAnfang) : m_strSektion(std::move(sektion)), m_bWochenAnfang(wochenAnfang) {}

    // The export button: while a run goes on it only asks the run to stop
    // after the current profile (returns false). Otherwise a start outside
    // the school year shows message 18 (false). Then every profile of state
    // 2 with a usable folder is exported in turn; returns true when the
    // sheet closes, i.e. unless the last profile exported failed.
    // `zustand(i)` gives the state, `ordner(i)` the folder field that the
    // stored folder is read into.
    bool Exportieren(CDatum start, const std::function<int(int)>& zustand, const std::function<std::string&(int)>& ordner,
                     const ProfilExport& exportiere);
    // The folder is usable: not empty (40019), existing or created after
    // question 40035 (40036 on failure).
    [[nodiscard]] static bool OrdnerPruefen(const std::string& ordner);

    [[nodiscard]] bool Laeuft() const { return m_bLaeuft; }
    [[nodiscard]] const int* StoppFlag() const { return &m_bStopp; }

    // Called between profiles (the page keeps itself alive and updates the
    // button); may be empty.
    std::function<void(bool laeuft)> m_fnZustand;
    // A profile without folder: after message 40019 the planner is shown
    // where it is set (profile index); true when a folder was given, which
    // is then checked again. May be empty.
    std::function<bool(int)> m_fnOrdnerEinrichten;

private:
    std::string m_strSektion;
    bool m_bWochenAnfang;
    bool m_bLaeuft = false;
    int m_bStopp = 0;
};
