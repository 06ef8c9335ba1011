#pragma once
// CEStatDaten: what the E-Stat exchange knows beyond the school's own data,
// a part of the school (`GetEStatDaten`): the 27 value tables of the
// state's value package, each requested by its table flag; the groups of
// external students; the school office number and the profile ids of
// "estat.ini"; the Ausbildungsberufe of each Bildungsgang. It answers the
// lookups, walks a table for the lists of the statistics pages and checks
// whether a class is described completely.
//
// `Reset` (the document closes) empties the tables, the groups, the
// occupation map and the student files' read flags; the settings texts,
// the profile ids and the marks of the messages shown once stay.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/datum.h"
#include "interfaces/estat/estatgruppen.h"
#include "interfaces/estat/estatwert.h"

class CElement;
class CFa;
class CKla;
class CLe;
class CSttFach;

// Table flags.
inline constexpr int kEStatWertelisten = 0x0019DC79;  // the 13 value lists of SVN_SD_WERTELISTE
inline constexpr int kEStatAlleEinzeln = 0x001FFFFF;  // every value list and single table
inline constexpr int kEStatBsstBldg = 0x01000000;
inline constexpr int kEStatBildungsgang = 0x02000000;
inline constexpr int kEStatJgstufe = 0x04000000;
inline constexpr int kEStatUkategorie = 0x08000000;
inline constexpr int kEStatUfach = 0x10000000;
inline constexpr int kEStatAusbildungsberuf = 0x00000002;

// The number of value tables.
inline constexpr int kEStatTabellen = 27;
// The table index of value list 64, which has no flag.
inline constexpr int kEStatListe64 = 21;

class CEStatDaten {
public:
    // The index of the table of a single flag; -1 for any other value.
    [[nodiscard]] static int TabellenIndex(int flag);

    // Makes sure the requested table and the further ones are in memory,
    // makes the requested one current and the walk start at its first
    // entry. 0 when the flag is one table with entries; 1 when it is
    // empty, when the flag is 0x200, 0x2000, 0x20000 or 0x40000 or a
    // combination (then no table is current); -2 when the value package
    // is missing or cannot be opened.
    int LoadTabellen(int tabelle, int weitere);
    // The next entry of the current table (with a parent id other than 0
    // only those whose parent is that id taken as 32 bits): its text and
    // the low 32 bits of its id. 0, or 1 at the end or without a table.
    int NextEintrag(std::string& text, int& id, int bezug);
    // The current table, or null.
    [[nodiscard]] const CEStatWerte* AktuelleTabelle() const { return m_pAktuell; }

    // The table of a single flag (list 64: kEStatListe64 as index).
    [[nodiscard]] CEStatWerte& Tabelle(int index) { return m_aTabellen.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const CEStatWerte& Tabelle(int index) const { return m_aTabellen.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] CEStatWerte* TabelleVonFlag(int flag);

    // The Ausbildungsberufe the built-in pairs give the Bildungsgang; null
    // when none.
    [[nodiscard]] const CEStatIds* GetAusbildungsberufe(std::int64_t bildungsgang) const;
    void AddAusbildungsberuf(std::int64_t bildungsgang, std::int64_t beruf);

    // The class check: -1 no grade, -2 no Basisstundentafel-Bildungsgang,
    // -3 no grade entry of it; 0 with the grade entry.
    int FindJahrgangsstufe(const CKla& kla, const CEStatWert*& eintrag) const;
    // The check, then the ids of the lesson categories of the grade entry:
    // its result, or -4 when there are none.
    int GetKategorien(const CKla& kla, CEStatIds& ids) const;
    // The Basisstundentafel-Bildungsgang of field 2 exists and its profile
    // is one of the profile ids.
    [[nodiscard]] bool IsProfilKlasse(const CElement& element) const;

    void Reset();

    int m_nGeladen = 0;        // the flags of the tables in memory
    int m_nAngefordert = 0;    // the flag of the last request
    int m_nPosition = 0;       // the walk's position in the current table
    CDatum m_Stichtag;         // the day of the last load
    int m_bStudentenGelesen = 0;     // "Studenten.dat" read since the last reset
    int m_bUntStudentenGelesen = 0;  // "UntStudenten.dat" read since the last reset
    std::atomic<int> m_bLaedt{0};    // the background load runs
    std::filesystem::path m_IniDatei;
    CEStatKlassenArray m_Gruppen;
    std::string m_strDienststelle;   // [Schule] DIENSTSTELLE of estat.ini
    int m_bPaketMeldung = 0;         // the messages shown once per run
    int m_bXmlMeldung = 0;
    CEStatIds m_aProfile;            // [Daten] jstprofil

private:
    CEStatWerte* m_pAktuell = nullptr;
    std::array<CEStatWerte, kEStatTabellen> m_aTabellen;
    std::map<std::string, CEStatIds, std::less<>> m_Berufe;
};

// The school's E-Stat data.
CEStatDaten& GetEStatDaten();
// LoadTabellen and NextEintrag of the school's data.
int LoadEStatTabellen(int tabelle, int weitere);
int NextEStatEintrag(std::string& text, int& id, int bezug);

// The text of a class check result: -1 to -4 name the class; empty for any
// other code.
[[nodiscard]] std::string EStatKlassenFehlerText(int code, const CKla& kla);
// 0 when field 9 of the teacher's statistics text is empty or "0", 2 for
// "1312" and "1313", else 1.
[[nodiscard]] int EStatLehrerArt(const CLe& le);
// The date as "%04d%02d%02d".
[[nodiscard]] std::string EStatDatumText(const CDatum& datum);
// The subject of a curriculum line and its E-Stat id (0 when its key is
// empty or no subject matches): a subject line without '*' and '?' names
// it; otherwise the first matching subject with an E-Stat key, else the
// last matching one (a pattern over the short names, a group line over
// the subject groups).
std::int64_t EStatFachId(const CSttFach& zeile, CFa*& fach);
