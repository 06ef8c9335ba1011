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
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "base/datum.h"
#include "interfaces/estat/estatgruppen.h"
#include "interfaces/estat/estatwert.h"

class CElement;
class CFa;
class CKla;
class CLe;
class CSchule;
class CSttFach;
class IEStatLadeAnzeige;
namespace pugi {
class xml_document;
}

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
    // is missing or cannot be opened (each of the two messages is shown
    // once per run). Waits first while the background load runs. With
    // `neuLesen` (the user holds Ctrl) "estat.ini" is read and the package
    // opened again even when everything is loaded; still only the tables
    // not in memory are read.
    int LoadTabellen(int tabelle, int weitere, bool neuLesen = false);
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

    // Stops and joins the background load, then empties what the document
    // brought (see above).
    void Reset();

    // ---- The background load ----
    // Starts the load of the Basisstundentafel chain on a thread of its
    // own for the school (selected in the thread); the busy flag is set
    // before the thread starts. False, and nothing started, while a load
    // runs.
    bool StarteHintergrundLaden(CSchule& schule);
    // Asks a running background load to stop and waits for its end.
    void HintergrundBeenden();
    // The result of the last background load (0, -1 no package named, -2
    // the file cannot be read, 1 stopped early); -3 before the first one.
    [[nodiscard]] int HintergrundErgebnis() const { return m_nHintergrundErgebnis.load(); }
    // The thread's body: reads the chain always from the XML file, writes
    // "bsst.dat", and clears the busy flag only after that.
    int LoadImHintergrund(std::stop_token halt = {});

    // ---- The readers: each empties its table and reads it from the
    // loaded package; 0 ----
    int ReadWerteliste(pugi::xml_document& dokument);
    int ReadBildungsgang(pugi::xml_document& dokument);
    int ReadBsstBldg(pugi::xml_document& dokument);
    int ReadBsstJgstufe(pugi::xml_document& dokument);
    int ReadBsstUkategorie(pugi::xml_document& dokument);
    int ReadBsstUfach(pugi::xml_document& dokument);
    int ReadAusbildungsberuf(pugi::xml_document& dokument);
    int ReadLehrbereich(pugi::xml_document& dokument);
    int ReadStaatsangeh(pugi::xml_document& dokument);
    int ReadAmtsdienstbez(pugi::xml_document& dokument);
    int ReadUnterrichtsfach(pugi::xml_document& dokument);
    int ReadSchulzweig(pugi::xml_document& dokument);
    int ReadReduktion(pugi::xml_document& dokument);
    int ReadReduktionsgrund(pugi::xml_document& dokument);
    // The occupation map from the built-in Bildungsgang/Ausbildungsberuf
    // pairs (or the given text of ten-character records): -1 when there
    // are none, else 0.
    int ReadBerufZuordnung();
    int ReadBerufZuordnung(std::string_view paare);

    // The reference day of a load; today by default (tests set a clock).
    std::function<CDatum()> m_fnHeute;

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
    // Reads "estat.ini" (office number, package path, profile ids) and
    // loads the package; -1 no package named, -2 not readable.
    int PaketOeffnen(pugi::xml_document& dokument);
    // The background's tables: the value lists when not loaded, then the
    // whole chain from the package; false when stopped early.
    bool LoadBsstKette(pugi::xml_document& dokument, const std::stop_token& halt);
    [[nodiscard]] CDatum Heute() const;
    // Steps 4 to 8 of a load on the interface thread: 0, or -2.
    int TabellenLesen(int gewuenscht);

    IEStatLadeAnzeige* m_pFortschritt = nullptr;  // during a load on the interface thread
    std::atomic<int> m_nHintergrundErgebnis{-3};
    CEStatWerte* m_pAktuell = nullptr;
    std::array<CEStatWerte, kEStatTabellen> m_aTabellen;
    std::map<std::string, CEStatIds, std::less<>> m_Berufe;
    std::jthread m_Faden;  // last: stopped and joined before the tables go
};

// Waits, behind the wait window, until the busy flag is 0 (polling every
// 100 ms).
void EStatHintergrundAbwarten(const std::atomic<int>& laedt);

// The school's E-Stat data.
CEStatDaten& GetEStatDaten();
// LoadTabellen and NextEintrag of the school's data.
int LoadEStatTabellen(int tabelle, int weitere, bool neuLesen = false);
int NextEStatEintrag(std::string& text, int& id, int bezug);
// Starts the background load of the current school's data after a value
// package was imported; false while one runs.
bool EStatLadeThread();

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
