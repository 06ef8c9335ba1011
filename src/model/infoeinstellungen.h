#pragma once
// The Info profiles that travel with the data file: eight static HTML
// profiles (`CInfoStatischSettings`, "AA59"), eight substitution-monitor
// profiles (`CInfoMonitorSettings`, "AA57") and the school-wide Info values
// of "AA55" (InfoDB weeks, body and table attributes). The publishing's
// output context (publishing/infoausgabe.h) resolves the format and
// department names and uses the profiles; the data file reads and writes
// them here.

#include <array>
#include <string>
#include <string_view>

class CElement;
class CElement0;

// The format names of a static profile, in the order of "AA59" fields 3-9.
enum class EInfoFormat : int { Klasse, Lehrer, Raum, Fach, Student, VtrKlasse, VtrLehrer };
inline constexpr std::size_t kInfoFormate = 7;
// The element kinds of a static profile's timetable pages.
enum class EInfoArt : int { Klassen, Lehrer, Raeume, Faecher, Studenten, Gaenge };
inline constexpr std::size_t kInfoArten = 6;

// One static HTML profile.
struct CInfoStatischSettings {
    int m_nZustand = 0;  // 0 never edited (not written), 1 inactive, 2 active
    std::string m_strName;
    std::array<std::string, kInfoFormate> m_aFormatNamen;  // a reset leaves them
    std::array<int, kInfoArten> m_abArten{};               // K, L, R, F, S, G
    int m_bVtrKlassen = 0;                                 // letter "k"
    int m_bVtrLehrer = 0;                                  // letter "l"
    // The formats resolved from the names; not owned, valid while the
    // document's formats live.
    std::array<const CElement0*, kInfoFormate> m_apFormate{};
    std::array<int, 5> m_abLangnamen{};  // flag bits 0-4
    int m_bSchuelerNachKlasse = 0;       // letter "c"
    int m_bMitVertretungen = 1;          // set whenever the profile is read
    int m_bWochenOben = 1;               // bit 13
    int m_nWochen = 4;
    int m_nNaviBreite = 130;
    int m_bVtrAlleKlassen = 1;  // bit 8
    int m_bVtrJeKlasse = 0;     // bit 9
    int m_bVtrAlleLehrer = 1;   // bit 10
    int m_bVtrJeLehrer = 0;     // bit 11
    int m_bVtrTagesansicht = 1;  // bit 12
    int m_bPerioden = 0;        // bit 14
    int m_bOhneN = 1;           // bit 16
    int m_bAuswahl = 0;         // bit 17
    std::string m_strAuswahl;
    std::string m_strStatistikFilter;
    const CElement* m_pAbteilung = nullptr;  // not owned
    std::string m_strAbteilung;
    std::string m_strExportPfad;  // kept in the program settings, not in the file

    static constexpr int kBreiteMin = 100;
    static constexpr int kBreiteStandard = 130;

    void Reset();
    // The flag word as eight upper-case hexadecimal digits, and back (each
    // switch set to its bit; no character of the text is checked).
    [[nodiscard]] std::string InfoFlagsToText() const;
    void InfoFlagsFromText(std::string_view wort);
    // The kind letters "K", "L", "R", "F", "G", "S", "k", "l", "c" of the set
    // switches, and back (a missing letter clears its switch).
    [[nodiscard]] std::string ArtenText() const;
    void ArtenAusText(std::string_view text);
    // The name a writer stores: the resolved format's current name, else the
    // name read.
    [[nodiscard]] std::string FormatName(EInfoFormat format) const;
    [[nodiscard]] std::string AbteilungsName() const;
};

// One substitution-monitor profile.
struct CInfoMonitorSettings {
    int m_nZustand = 0;  // 0 never edited (not written), 1 inactive, 2 active
    int m_nTage = 1;
    int m_nZeilen = 20;
    int m_nRefresh = 4;
    const CElement0* m_pFormat = nullptr;  // not owned
    char m_cArt = 'K';                     // 'K' classes, 'L' teachers
    std::string m_strFormatName;           // a reset leaves it
    std::string m_strText;
    std::string m_strName;
    int m_bTagesTexte = 0;  // bit 0
    std::string m_strExportPfad;  // kept in the program settings, not in the file

    void Reset();
    [[nodiscard]] std::string MonitorFlagsToText() const;
    // Sets the switch from bit 0 and returns it.
    int MonitorFlagsFromText(std::string_view wort);
    [[nodiscard]] std::string FormatName() const;
    // The stored minimums: days below 1 read as 1, lines below 5 as 5, a
    // refresh below 1 as 3.
    void Mindestwerte();
};

struct CInfoEinstellungen {
    static constexpr int kProfile = 8;

    int m_nInfoDBWochen = 4;
    std::string m_strBodyAttribute;
    std::string m_strTabellenAttribute;
    std::array<CInfoStatischSettings, kProfile> m_aStatisch;
    std::array<CInfoMonitorSettings, kProfile> m_aMonitor;

    // Every value back to its reset value, the profiles included.
    void Reset();
};

// The current school's record.
CInfoEinstellungen& TheInfoEinstellungen();
