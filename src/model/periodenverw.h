#pragma once
// CPeriodenVerw: the period manager, one program-wide object. It owns the
// list of timetable periods (terms) of the school year, knows the active
// period, and keeps the period-dependent data while there are two or more
// periods: the lessons' period tables and the period groups of classes,
// teachers and rooms. It takes an edited period list over into the model
// (numbering, mother links, deleting, ordering, dividing the school year
// and giving the division up). The storing and loading of a period's data
// on a switch (periodenwechsel.h) and the dialogs come with the calendar
// work. The number of periods is handed to the base services
// (GetPeriodenZahl) whenever it changes.

#include <cstdint>
#include <memory>
#include <vector>

#include <string>

#include "model/elperioden.h"
#include "model/periode.h"
#include "model/untfolg.h"
#include "model/untperindex.h"
#include "model/untperioden.h"

class CAsciZeilen;
class CElListe;
class CStpEl;
class IPeriodenDatei;

class CPeriodenVerw {
public:
    // EditPeriod flags.
    static constexpr int kPeriodeLoeschen = 0x01;
    static constexpr int kPeriodeEinfuegen = 0x02;

    // The second period was introduced: every lesson that has no table
    // yet refers to the current period's element copies and gets a table
    // of one entry per period, the lesson itself for the period whose data
    // the lesson list holds and a copy of it for every other period. The
    // document is marked modified.
    void CreateTables(int periode = 0);
    // Back to one period: every table's period-0 copy stays in the lesson
    // list as the lesson, the other copies are destroyed and the tables
    // freed. The document is marked modified.
    void DissolveTables();
    // Flag 1 deletes period `index` from every table (its copy destroyed,
    // the later ones moving down); flag 2 inserts at `index` a copy of each
    // table's copy of period `quelle` (the period whose data the new period
    // takes; the caller reads it from its period list). The copies' period
    // indexes are renewed; the document is marked modified.
    void EditPeriod(int index, int flags, int quelle);
    // Swaps periods a and b in every table.
    void SwapPeriods(int a, int b);
    // Starting with n: while two or more tables have n as their second key,
    // n becomes 1 when it was -1, else n + 1. Returns n.
    [[nodiscard]] int NextFreeZweitNr(int n) const;
    // Clears the change mark of every table.
    void ClearTabellenMarken();
    // Clears the change mark (letter G) of every period; a cleared mark is
    // queued for the database, which keeps it in the period's row.
    void ClearPeriodenMarken();

    // The table that holds the lesson; null when none.
    [[nodiscard]] CUntPerioden* FindTabelle(const CUnt* unt) const;

    // The lessons' period tables, owned.
    std::vector<std::unique_ptr<CUntPerioden>> m_apUntPerioden;
    // The tables by lesson number (FindUntPerioden).
    CUntPerIndex m_UntIndex;
    // The period whose data the lesson list holds; -1 after the tables
    // changed shape, so that the next switch loads again.
    int m_nPeriodenMarke = -1;
    // The period mode (0 or 1: a table link is dropped when the tables are
    // dissolved).
    int m_nPeriodenModus = 0;

    // ---- Period list, active period (periodenverw_aktiv.cpp) -------------
    // NotifyAenderung options.
    static constexpr int kNeuSync = 0x01;       // set the re-synchronise flag
    static constexpr int kAktivGeaendert = 0x02;  // mark the active period changed

    // Position of the period in the list, -1 when absent; refreshes the
    // number of periods.
    int IndexOf(const CPeriode* periode);
    // The period at the index; null outside the list.
    [[nodiscard]] CPeriode* GetPeriode(int index) const;
    // Empty with fewer than two periods or an index outside the list; else
    // the short name, after "Periode: " with flag 1.
    [[nodiscard]] std::string GetPeriodenName(int index, int flags) const;
    // The group array of kind 'K', 'L' or 'R'; null for other kinds.
    CElPeriodenGruppen* GetGruppen(char art);
    // Records that period data changed: option 2 marks the active period
    // changed and returns it while there are two or more periods; option 1,
    // or option 2 with fewer periods, sets the re-synchronise flag. Null
    // when no period was marked.
    CPeriode* NotifyAenderung(int option);
    // Stores the data of period `alt` and loads those of `neu` (either may
    // be null); with two or more periods and lessons without period tables
    // the tables are created first. `neu` becomes the active period. Returns
    // the busy flag as it was before.
    int Wechseln(CPeriode* alt, CPeriode* neu, int flags);
    // After period c was loaded: the elements' lesson lists are rebuilt
    // (not with flag 1), the lessons recalculated, the element copies of c
    // written again (after-load pass) and the optimiser's structures reset.
    void NachWechsel(int c, int flags);
    // Every student's choices of period c become the working choices.
    void WahlenLaden(int c);
    // Makes the period at the index active (nothing with fewer than two
    // periods, an index outside the list or the active index): the change
    // list is emptied and the period list taken over.
    void SetAktivePeriode(int index);
    // Every day of the school-year calendar gets the index of its period
    // (the first period takes every day, each later one its own date range)
    // and every period its school-day set.
    void UpdateTage(int option);
    // Carries the periods' dates over a change of the school year.
    void DatenAnpassen();
    // Deletes every period, the lesson tables and the element groups; no
    // active period, one period for the base services.
    void DeleteAll();

    // ---- Storing and loading a period's data (periodenverw_wechsel.cpp) ----
    // StoreElGruppe flag: the after-load pass (shared copies are written,
    // names not carried over, no groups made).
    static constexpr int kNachLaden = 0x01;

    // The list elements of the groups that show period b go into b's
    // copies: a renamed element renames every copy of its group, an equal
    // copy stays, a copy shared with other periods is left to them and b
    // gets one of its own (not with kNachLaden, which overwrites it).
    void StoreElGruppe(CElPeriodenGruppen& gruppen, int b, int flags);
    // StoreElGruppe for classes, teachers and rooms, then (without
    // kNachLaden) ZuordnenElemente for each kind.
    void StoreElemente(int b, int flags);
    // Every element of the list without a group joins the group whose copy
    // carries its short name (as the copy of the active period, when that
    // period has none), else gets a new group; the groups take the order of
    // the list.
    void ZuordnenElemente(CElPeriodenGruppen& gruppen, CElListe& liste);
    // Every group's list element shows period c; placeholders (".") are
    // deleted unless the last group would otherwise leave the list empty;
    // a group whose name an earlier group shows gives that group the
    // periods it lacks and gets an "x" appended (it is deleted when nothing
    // is left to it).
    void LoadElGruppe(CElPeriodenGruppen& gruppen, int c);
    // LoadElGruppe for the three kinds, then RemapElLinks over classes,
    // teachers, rooms and subjects.
    void LoadElemente(int c, int flags);
    // Every element of the list whose room link points to a copy of a group
    // points to that group's list element, which shows period c.
    void RemapElLinks(int c, CElListe& liste);
    // The lesson list's lessons go into the tables of period b: a lesson
    // without table, or whose number another table holds, gets a table
    // (its number raised to a free one); the tables take the list's order,
    // and numbers held twice are made unique.
    void StoreUnterrichte(int b);
    void ZuordnenUnterrichte(int aktiv);
    // The lesson list holds the copies of period c (lessons without table
    // stay); an empty list gets its default lesson; the current lesson
    // follows its table.
    void LoadUnterrichte(int c, int b);
    // The lesson lists of classes, teachers, rooms and students are emptied
    // and filled again: the loaded copies enter every element they name,
    // each table the period-table lists of those elements.
    void RebuildElLessons();

    // ---- Taking the period list over (periodenverw_liste.cpp) ------------
    // BearbeitePeriode flags (the same bits as EditPeriod).
    static constexpr int kPeriodeEntfernen = kPeriodeLoeschen;
    static constexpr int kPeriodeNeu = kPeriodeEinfuegen;

    // Numbers the periods and finds their mother indexes; a period without
    // from date is reported (message 10062) unless flag 1.
    void CheckPerioden(int flags);
    // Flag 1 removes, flag 2 sets up the per-period data of the index in
    // the lessons, the element groups and the aliases; flag 1 then deletes
    // the period (its daughters take its mother).
    void BearbeitePeriode(int index, int flags);
    // Orders the periods by from day, their per-period data exchanged along.
    void SortPerioden();
    // Sets up the periods added since the last take-over, deletes the
    // marked ones, sorts.
    void LoescheMarkierte();
    // Sorts and numbers the periods and remembers the list as taken over;
    // with several periods the active period's data are stored.
    void Abschliessen();
    // Takes the edited period list over into the model (flag 1: only
    // Abschliessen).
    void Uebernehmen(int flags);
    // Before the periods are edited: an empty list gets the whole school
    // year as its period ("Schuljahr"); the screen is refreshed and the
    // change begins (Abschliessen, which stores the active period's data).
    void EnsurePeriode();
    // After a file was read or the school year divided: every period takes
    // its index; a period whose short name an earlier period carries too is
    // reported (messages 10236 and 10237, both periods stay); every period
    // other than the active one is loaded and stored once, then the active
    // period is loaded and stored, so that the stores hold what a store
    // produces and the model the active period's data.
    void CheckNachLaden();
    // Ends a change begun with Abschliessen and reopens the start windows.
    void AenderungAbschliessen();
    // The new school year: every period but the active one is deleted, each
    // with its own change; the period that was active takes the school
    // year's dates and the names "Schuljahr" / "Ganzes Schuljahr" (a single
    // period keeps its own), and the days are assigned again.
    void NeuesSchuljahr();

    // ---- Element period groups (periodenverw_gruppen.cpp) ----------------
    // A new group for the element, appended to the array: the element stays
    // in its list as the group's list element, a copy of it becomes the
    // copy for the current period (for every period with the all-periods
    // setting or the element's changed-in-periods flag).
    CElPerioden* ErzeugeGruppe(CStpEl& element, CElPeriodenGruppen& gruppen);
    // Empties the array and makes a group for every element of the list.
    void ErzeugeGruppen(CElPeriodenGruppen& gruppen, CElListe& liste);
    // The groups of the class, teacher and room lists.
    void GruppenAnlegen();
    // Dissolves every group; the list elements stay in their lists.
    void GruppenAufloesen();
    // Periods a and b exchange places in the groups, the course choices and
    // the supervision entries.
    void PeriodenTauschen(int a, int b);
    // Option 1 deletes, option 2 inserts period `index` in the groups, the
    // students' course choices and the corridors' supervision entries (a new
    // period takes the data of its mother period).
    void PeriodeNeuLoeschen(int index, int options);
    // The period whose data a new period inserted at the index takes,
    // counted as before the insertion: its mother index (the first period
    // when it has no mother).
    [[nodiscard]] int QuellPeriode(int index) const;
    // Every student's course choices are doubled for the second period.
    void WahlenVerdoppeln();
    // Forgets which period's choices and sequences are loaded.
    void ResetZustand();

    // The periods in order; owned.
    std::vector<std::unique_ptr<CPeriode>> m_apPerioden;
    int m_nPerioden = 0;                    // size of the period list
    int m_nAktivIndex = 0;
    CPeriode* m_pAktivePeriode = nullptr;   // null with fewer than two periods
    int m_nBeschaeftigt = 0;                // set while per-period data are created
    int m_nDatensaetze = 0;                 // period data sets the model holds (at the last take-over)
    int m_nAllePerioden = 0;                // new groups use their element for every period
    int m_nNeuSync = 0;                     // re-synchronise flag
    int m_nWahlPeriode = -1;                // the period whose course choices are loaded
    int m_nFolgenPeriode = -1;              // the period whose lesson sequences are loaded
    int m_nUmnummerieren = 0;               // a stored lesson took a new number: numbers are made unique
    // The period list at the last take-over and its active period.
    std::vector<CPeriode> m_aAbschluss;
    int m_nAbschlussAktiv = -1;
    // The period groups of classes, teachers and rooms; owned.
    CElPeriodenGruppen m_apKlaGruppen;
    CElPeriodenGruppen m_apLeGruppen;
    CElPeriodenGruppen m_apRaumGruppen;

    // The number of periods from the list, handed to the base services.
    void ZahlAktualisieren();

public:
    // ---- aliases ----
    // Every alias of the period gets its elements replaced by their copies
    // for the period; an element without copy leaves the set, and an alias
    // whose set becomes empty is marked deleted.
    void AliasInPeriode(int periode);
    // A period was inserted (option 2: the aliases of its mother period are
    // copied for it) or deleted (option 1: its aliases go, later ones move
    // down by one).
    void AliasPeriodeNeuLoeschen(int index, int optionen);
    // The school year was divided: every alias that is not one of all
    // periods belongs to the first period and gets a copy for every
    // further period over the elements' and lessons' copies for it.
    void AliasVerdoppeln();
    // Every alias of period a gets b and vice versa.
    void AliasPeriodenTauschen(int a, int b);
    // ---- end aliases ----

public:
    // ---- lesson sequences (periodenverw_folgen.cpp) ----
    // With two or more periods every period has its own lesson sequences.
    // The settings object's list holds (and owns) those of one period,
    // GetFolgenPeriode(); the sequences of every other period are kept
    // here, each with its period index.
    std::vector<std::unique_ptr<CUntFolg>> m_apFolgen;

    // The period of the settings object's sequences: the sequence mark, else
    // the active index.
    [[nodiscard]] int GetFolgenPeriode() const;
    // A sequence the data file read for the period: it takes the period
    // index and goes, with AddUniqueFolg, into the settings object's list
    // when the period is the current one (the sequence mark becomes that
    // period), else into the kept sequences.
    void FolgeGelesen(std::unique_ptr<CUntFolg> folge, int periode);
    // Store: the settings object's sequences take period b (deleted ones
    // are destroyed); kept sequences that are deleted or of period b are
    // destroyed, since the settings object now holds period b.
    void StoreUntFolgen(int b);
    // Load: the settings object's sequences go back to the kept ones under
    // the period loaded last (deleted ones and those without lessons are
    // destroyed); the kept sequences of period c that are not deleted and
    // have lessons move into the settings object's list, a lesson of
    // another period replaced by the lesson list's lesson of its number.
    void LoadUntFolgen(int c);
    // The school year was divided: the settings object's sequences keep
    // period 0 and each gets a copy for every further period over the
    // lessons' copies for it.
    void FolgenVerdoppeln();
    // Back to one period: the sequences of period 0 become the settings
    // object's, over the lessons' period-0 copies; the others are
    // destroyed. Runs while the lessons' tables still exist.
    void FolgenAufloesen();
    // Flag 1 deletes the sequences of period `index` (later ones move down),
    // flag 2 inserts at `index` copies of the sequences of period `quelle`
    // (counted as before the insertion; later ones move up). The settings
    // object's list is given back first and the sequence mark reset.
    void FolgenPeriodeNeuLoeschen(int index, int flags, int quelle);
    // The sequences of periods a and b exchange their periods (the settings
    // object's list is given back first and the sequence mark reset).
    void FolgenTauschen(int a, int b);
    // The "0F" records of every period's sequences into one block "0p.",
    // grouped by period through the data file's period writer. Nothing
    // when no period has a sequence with lessons.
    void WriteFolgen(CAsciZeilen& zeilen, IPeriodenDatei& perioden) const;
    // ---- end lesson sequences ----
};

CPeriodenVerw& ThePeriodenVerw();
// Hands the base services the active period's dates and the period names
// (called with the model's other services at start-up).
void PeriodenVerwAnmelden();
