#pragma once
// CUnt: a lesson, one teaching assignment of the school: weekly periods that
// one or more teachers give in one or more subjects to one or more classes,
// in rooms. It refers to its elements through its subject, class and
// teacher arrays and its room rows; its coupling lines combine them. It
// carries the conditions of the automatic planning, its placements in the
// time grid, its validity and, for a course, its students. The lesson list
// owns every lesson; a lesson is never removed while the document lives
// but marked deleted. Lessons are identified by their number.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "base/zeitwunscharray.h"
#include "model/koppzeile.h"
#include "model/untgenerierung.h"
#include "model/untoptdaten.h"
#include "model/untraumzeile.h"
#include "model/untschueler.h"
#include "model/untskalar.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/untupis.h"
#include "model/wertcode.h"

class CAbt;
class CBeschreibung;
class CElement;
class CFa;
class CFachTagZaehler;
class CGru;
class CKla;
class CLe;
class CRaum;
class CUntElemente;
class CUntFolg;
class CZeitbereich;
struct CUntPerioden;

class CUnt : public CUntSkalar {
public:
    // Flag word bits (flag letters). Bits 23 to 31 are no letters; they
    // travel with the flag word.
    static constexpr std::uint32_t kFlagA = 1U << 0;             // a: set by the data
    static constexpr std::uint32_t kBedingtFix = 1U << 1;        // B: conditionally fixed
    static constexpr std::uint32_t kBloecke = 1U << 2;           // C: in blocks if possible, no single periods
    static constexpr std::uint32_t kDoppelStrikt = 1U << 3;      // D: double-period conditions strictly
    static constexpr std::uint32_t kPausenUeber = 1U << 4;       // E: double periods may pass *-breaks
    static constexpr std::uint32_t kFreifach = 1U << 5;          // F: optional subject at the day's edges
    static constexpr std::uint32_t kNichtRand = 1U << 6;         // G: not at the day's edges
    static constexpr std::uint32_t kHalbeStunde = 1U << 7;       // h: the last weekly period is a half period
    static constexpr std::uint32_t kIgnoriert = 1U << 8;         // I: ignored in the timetable
    static constexpr std::uint32_t kKeinAusweichraum = 1U << 9;  // K: never moved to an alternative room
    static constexpr std::uint32_t kKeineAnalyse = 1U << 10;     // k: left out of the data analysis
    static constexpr std::uint32_t kNichtLegende = 1U << 11;     // L: not in the coupling legend
    static constexpr std::uint32_t kManuell = 1U << 12;          // M: placed by hand
    static constexpr std::uint32_t kMarkiert = 1U << 13;         // m: marked for printing
    static constexpr std::uint32_t kFlagO = 1U << 14;            // o: set by the data
    static constexpr std::uint32_t kRandstunden = 1U << 15;      // R: at the day's edges
    static constexpr std::uint32_t kSelberRaum = 1U << 16;       // r: all periods in the same room
    static constexpr std::uint32_t kSpaeter = 1U << 17;          // S: the class group is planned later
    static constexpr std::uint32_t kFlagT = 1U << 18;            // t: set by the data
    static constexpr std::uint32_t kNachmittagDoppel = 1U << 19;  // U: only double periods in the afternoon
    static constexpr std::uint32_t kFlagU = 1U << 20;            // u: set by the data
    static constexpr std::uint32_t kLeErsetzbar = 1U << 21;      // V: teacher may be replaced by the optimisation
    static constexpr std::uint32_t kFixiert = 1U << 22;          // X: fixed in the timetable
    // Second flag byte.
    static constexpr std::uint8_t kFlag1 = 0x01;           // 1: set by the data
    static constexpr std::uint8_t kMehrmalsAmTag = 0x02;   // 2: the subject may stand several times a day
    static constexpr std::uint8_t kFlag5 = 0x04;           // 5: set by the data
    static constexpr std::uint8_t kFlag9 = 0x08;           // 9: set by the data
    static constexpr std::uint8_t kFlagAusruf = 0x10;      // !: set by the data
    static constexpr std::uint8_t kEigeneFarben = 0x20;    // f: the lesson has its own colour pair
    static constexpr std::uint8_t kGeloescht = 0x40;       // deleted
    // Blank flags: the field was not given and its default is in force.
    static constexpr std::uint8_t kLeerBis = 0x01;
    static constexpr std::uint8_t kLeerVon = 0x02;
    static constexpr std::uint8_t kLeerDoppelMin = 0x04;
    static constexpr std::uint8_t kLeerDoppelMax = 0x08;
    static constexpr std::uint8_t kLeerBlock = 0x10;
    static constexpr std::uint8_t kLeerRaumStunden = 0x20;
    static constexpr std::uint8_t kLeerPrioritaet = 0x40;
    static constexpr std::uint8_t kLeerNummernFeld = 0x80;
    // State byte 1.
    static constexpr std::uint8_t kZ1FolgeKlaLeer = 0x01;  // subject-sequence code for classes not given
    static constexpr std::uint8_t kZ1FolgeLeLeer = 0x02;   // subject-sequence code for teachers not given
    static constexpr std::uint8_t kZ1KeineHalbe = 0x0C;    // set by planning: no half period is split off
    // State byte 2.
    static constexpr std::uint8_t kZ2Inaktiv = 0x04;
    static constexpr std::uint8_t kZ2AlleFix = 0x10;  // every placement counts as fixed
    // State byte 3.
    static constexpr std::uint8_t kZ3HalbeJahresStunde = 0x02;  // pending half period of the yearly count
    // State byte 4.
    static constexpr std::uint8_t kZ4Farben = 0x01;       // the own colour pair is in force
    static constexpr std::uint8_t kZ4Zeitbereich = 0x10;  // the recalculation computes the validity range
    static constexpr std::uint8_t kZ4FolgeErster = 0x80;  // first lesson of an old-format sequence of kind 3
    // State byte 5.
    static constexpr std::uint8_t kZ5FolgeMitglied = 0x01;  // member of an old-format sequence of kind 3
    // State byte 6.
    static constexpr std::uint8_t kZ6KlasseBereich = 0x08;  // a class restricted the validity range
    static constexpr std::uint8_t kZ6Filter = 0x20;         // tested by the lesson filters

    // The default value factor (1.0) and priority.
    static constexpr std::int32_t kFaktorEins = 100000;
    static constexpr std::uint8_t kPrioritaetStandard = 5;

    // An empty lesson (CUnt::Reset); tells the lesson list that a lesson
    // was created.
    CUnt();
    virtual ~CUnt();
    CUnt(const CUnt&) = delete;
    CUnt& operator=(const CUnt&) = delete;

    // Every scalar to its default, every array empty; the dates from the
    // school year.
    void Reset();
    // Frees the owned objects and empties the arrays, except the element
    // arrays.
    virtual void ClearData();
    // Destroys every coupling line.
    void DeleteKoppZeilen() { m_aKoppZeilen.clear(); }
    // True when the time requests hold a value other than 0.
    [[nodiscard]] virtual bool SumZeitwuensche() const;

    // CUnt::Clone flags.
    static constexpr int kCloneOhneKurswahlen = 0x01;  // students' course choices are not duplicated
    static constexpr int kCloneMitNummern = 0x02;      // the coupling lines keep their carried numbers

    // This lesson becomes a copy of the source without its placements (all
    // entries unplaced); students' course choices of the source lesson are
    // duplicated for this lesson unless the lesson list's copy word says no.
    CUnt& CopyFrom(const CUnt& source);
    // A new lesson, a complete copy of the source including its placements.
    static std::unique_ptr<CUnt> Clone(const CUnt& source, int flags);
    // A new lesson with this lesson's scalar part, placements (each with one
    // empty room), codes, blocks, dates, time requests, texts, UPIS codes and
    // generation record, without elements, lines and room rows.
    [[nodiscard]] std::unique_ptr<CUnt> CloneBasis() const;

    // CUnt::IsEqual flags.
    static constexpr int kGleichOhneAB = 0x01;       // letters a and B are not compared
    static constexpr int kGleichOhneStd = 0x02;      // placements are not compared
    static constexpr int kGleichOhneDatum = 0x04;    // dates are not compared
    [[nodiscard]] bool IsEqual(const CUnt& other, int flags) const;
    // Subjects, classes and teachers equal as sets, lines line by line,
    // room rows field by field.
    [[nodiscard]] bool IsEqualElemente(const CUnt& other) const;

    // A new lesson number: the highest + 1, in database mode the next
    // reserved number; flag 1 queues the new lesson for the database.
    void AssignNr(int flags);
    // A lesson added as a copy of another gets a number of its own.
    void EnsureUniqueNr();

    [[nodiscard]] bool HasSchueler() const { return m_pSchueler != nullptr; }
    // Flag 1: an empty student list when there is none; flag 0: none.
    void SetSchuelerListe(int flag);

    // The flag letters of the data file.
    void WriteFlagLetters(std::string& text) const;
    void ReadFlagLetters(std::string_view text);

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags2 & kGeloescht) != 0; }

    // Coupling lines.
    [[nodiscard]] bool IsEqualZeilen(const CUnt& other) const;
    // FindKoppZeileIdx modes.
    static constexpr int kZeileLe = 1;
    static constexpr int kZeileFa = 2;
    static constexpr int kZeileKla = 4;
    // The first line whose teacher (mode 1), subject (2) or classes (4)
    // hold the position (from 0); null for none.
    [[nodiscard]] CKoppZeile* FindKoppZeileIdx(int position, int modus);
    // The first line of the teacher (through its main element when the
    // teacher is not in the lesson).
    [[nodiscard]] CKoppZeile* GetKoppZeileLe(CLe* le);
    // The planned room of the room row of the teacher's line.
    [[nodiscard]] CRaum* GetRaumLe(CLe* le);
    // The room the placement at the slot holds for the teacher's line.
    [[nodiscard]] CRaum* GetRaumLeAnStd(int stunde, CLe* le);
    // Students of the first line (at `zeile` when 0 or more) of the subject.
    void ZaehleZeilenSchueler(int zeile, const CFa* fa, int& anzahl, int& fix) const;
    // Over all lines: ZaehleZeilenSchueler of the line's subject added up.
    void SummeZeilenSchueler(int& summe1, int& summe2) const;
    // Expands class ranges, adds the classes no line holds to the first
    // line and cleans and sorts the class positions of every line.
    void NormalizeKoppZeilen();
    // Gives line `zeile` (below 0: the old teacher's position) the new
    // teacher and moves the slot occupation and the lesson lists along.
    void ReplaceLeInZeile(int zeile, CLe* alt, CLe* neu);
    // Mode 1 the previous teachers (letter f: the default teacher), mode 2
    // the target teachers back into the lines; with mode bit 4 nothing
    // changes. Returns 0.
    int RestoreLe(int modus);
    // Reorders the room rows after the planned rooms of `neu`; `map`
    // receives each old row's new index (-1 gone). Returns the new count.
    int ReorderRaumZeilen(const std::vector<CUntRaumZeile>& neu, std::vector<int>& map);
    // The students of every room row, as the room assignment's capacity
    // test reads them: the last line of the row with students, else the
    // student list, else (one row, one class) the class's students.
    void SetRaumZeilenSchueler();
    // "Unt.: <number>" and a line per coupling line (three at most).
    [[nodiscard]] std::string GetKoppText() const;

    // Placement entry n (from 0): -1 when the lesson has no entry n, 1 when
    // the entry is not placed (or its slot is not in the time grid), else 0
    // with the day and the period of the day of its slot.
    int GetTagStunde(int n, int& tag, int& periode) const;

    // ---- placements: entries, slot occupancy, placement test ----
    // Counting and preparing the placements (unt_std.cpp). Only the first
    // entries, as many as the weekly periods, are placements.

    // Open periods as whole periods and the open half period (a lesson
    // with letter h while its half is not placed); returns their sum. In
    // the minute timetable `ganze` are the planned minutes not yet placed.
    int GetOffeneStd(int& ganze, int& halbe) const;
    [[nodiscard]] int CountOffeneStd() const;
    // CountOffeneStd; a lesson with subject-day counters: the days its
    // first counter still needs.
    [[nodiscard]] int GetOffeneTage() const;
    // Option 0: weekly periods minus the open ones; otherwise the placed
    // entries up to the first unplaced one, with option bit 0 only those at
    // morning slots.
    [[nodiscard]] int GetPlaziertAnzahl(int option) const;
    // Three entries per weekly period at least; open periods = weekly
    // periods minus the placed entries.
    void RecountOffen();
    // Three entries per weekly period at least, at least one.
    void EnsureStdAnzahl();
    // Three entries per weekly period; every entry one room per room row;
    // the rows' counts of placements in their room chains recounted; entries
    // beyond the weekly periods (or new ones) unplaced.
    void ResetStd();
    // Prepares the placements of the lesson being read, once per lesson
    // (the lesson list's flag): empty entries, rows repaired, lines
    // normalised, counts limited.
    void ClearStunden();
    // `zeilen` room rows; every entry one room per row; unless flag 1 the
    // course choices are cleaned.
    void SetZeilenAnzahl(int zeilen, int flag);
    // The placement at the slot (slot 0: a free entry with one empty room
    // per row); in the minute timetable the first minute entry on the
    // slot's day. Null when none.
    CUntStd* GetStd(int stunde);
    [[nodiscard]] const CUntStd* GetStd(int stunde) const;
    // Places `anzahl` consecutive slots from (day, period): 0 done, 1 no
    // free entry left, 2 no such slot or past the week, 3 minute timetable.
    int SetStunden(int tag, int periode, int anzahl);
    // NextStd options.
    static constexpr int kStdStart = 0x01;
    static constexpr int kStdWoche = 0x02;           // the weekly entries also in the minute timetable
    static constexpr int kStdNurPlatzierte = 0x04;
    // Walks the placements (minute timetable: the minute entries); option 1
    // starts the walk and gives null.
    CUntStd* NextStd(CUntStdPos& pos, int optionen);
    // Minute timetable: the first entry on the day whose span holds the
    // start (start 0: any entry of the day).
    [[nodiscard]] CUntStd* FindStdBySlot(int tag, int beginn) const;
    // Minute timetable: the first entry on the day overlapping the span
    // (start 0: any entry of the day); remembered as the last entry
    // examined.
    CUntStd* FindStdOverlap(int tag, int beginn, int laenge) const;
    // The entry FindStdOverlap found last, program-wide.
    static CUntStd* GetLetzteMinutStd();
    // The placements ordered by slot, unplaced ones last.
    void SortStd();
    // The source's entries, one by one.
    void CopyStd(const CUnt& quelle);
    // Equal weekly periods and equal placements.
    [[nodiscard]] bool IsEqualStd(const CUnt& other) const;
    // The slots of the fixed placements (of every placement when the
    // lesson counts as fixed); returns their count.
    int GetFixSlots(std::vector<int>& slots) const;
    // Sets the placement's fixed flag and copies it into the cells of the
    // lesson's classes, teachers and the placement's rooms.
    void SetFix(CUntStd& std, bool fixiert);
    void SetFixInElementen(std::span<CStpEl* const> elemente, const CUntStd& std) const;
    // The element's cell at the slot no longer holds this lesson; a cell in
    // collision goes to the next lesson there.
    void ReleaseSlot(CStpEl& element, int stunde);
    void ReleaseSlots(std::span<CStpEl* const> elemente, int stunde);
    // Placed in the slot before or after within the day.
    [[nodiscard]] bool IsNachbarPlaziert(int stunde) const;
    // Two of the placements stand side by side within a day.
    [[nodiscard]] bool HasDoppelStd() const;
    // Minute timetable: every room row finds a room free for the entry's
    // span along its chain (no row finds the same room twice).
    bool FindFreieRaeumeMinuten(const CUntStd& std) const;

    // Blocks (unt_bloecke.cpp).

    // The length of the blocks to place next and how many of them; returns
    // the length.
    int GetBloecke(int& laenge, int& anzahl);
    // The length of the next block: a block of the list, a double period
    // while the minimum is not met, else 1; 0 when nothing is open.
    [[nodiscard]] int GetNaechsteBlockLaenge() const;
    // Keeps the block lengths of 3 and more and moves lengths of 2 into the
    // double periods; 1 when the lesson cannot be used (messages shown).
    int CheckBloecke(int flag);

    // Slot occupancy (unt_belegung.cpp). PlaceAt and DeleteStd are the
    // ways into and out of a slot.

    // PlaceAt kinds of a half-period lesson's placement.
    static constexpr int kErsteHaelfte = 1;
    static constexpr int kZweiteHaelfte = 2;
    // The entry for the slot of (day, period): the one that has it, or the
    // first free one (`neu` set); null when none is left or there is no
    // such slot.
    CUntStd* PlaceAt(int tag, int periode, int art, bool& neu);
    // DeleteStd flags.
    static constexpr int kNurRaeume = 0x01;           // only release the rooms' cells
    static constexpr int kRaeumeLeeren = 0x02;        // release the rooms' cells and the entry's rooms
    static constexpr int kBereichBleibt = 0x04;       // the current range is not switched
    // Takes the lesson out of the slot: 1 when removed, 0 when not placed
    // there.
    int DeleteStd(int stunde, int flags);
    // Releases the lesson's room cells at the slot (flag 2: also the
    // entry's rooms); a shared room cell goes to the next lesson there.
    void ReleaseRooms(int stunde, int flags);
    // Writes every placement into the cells of the classes, teachers,
    // students and the placements' rooms.
    void RegisterCells();
    // Registers every placement not yet registered, then recounts the room
    // rows' placements in their room chains.
    void RegisterAll(int flags);
    // Takes every registered placement out of the cells.
    void UnregisterAll(int flags);
    // RegisterStd flag: the rooms' cells are left alone.
    static constexpr int kOhneRaeume = 0x02;
    void RegisterStd(CUntStd& std, int flags);
    void UnregisterStd(CUntStd& std);
    // The elements whose cells the placements occupy besides the rooms:
    // classes, teachers and students.
    [[nodiscard]] std::vector<CStpEl*> GetZellElemente() const;

    // Room assignment (raumzuordnung.cpp). Row indexes count from 0.

    // The best free room for the row at the slot along the planned room's
    // chain (the planned room alone with letter K); null when every room
    // there is taken.
    [[nodiscard]] CRaum* BestRaumInKette(const CUntRaumZeile& zeile, int stunde) const;
    // The second mode's room compulsion: frees a room of the row's chain
    // held by the remembered lesson (or any, when none is remembered yet).
    CRaum* RaumZwangSuche(CUnt*& gemerkt, int zeile, int stunde);
    // Rooms for every placed entry, once a weekly period is placed.
    void SetzeAlleRaeume();
    // The room leaves the placement at the slot; returns the row's count.
    int GibRaumFrei(CRaum* raum, int stunde);
    void GibRaeumeFrei(CRaum* raum, int erste, int anzahl);
    // Enters the room for row `zeile` of the placement; returns the row.
    int SetzeRaum(CRaum* raum, CUntStd& std, int zeile);
    // Removes room row `zeile`; lines naming it name row `ziel` (none when
    // negative).
    void LoescheRaumZeile(int zeile, int ziel);
    // Completes and merges the room rows; 1 when no row was removed.
    int BereinigeRaumZeilen();
    void BereinigeRaumZeilenAlle();

    // Field: the planning's count of the lesson's elements left out of the
    // day loads (UpdateLoad).
    std::uint8_t m_nAusgeschlossen = 0;
    // ---- end placements ----

    // ---- element access, texts, membership, element and coupling queries ----
    // ---- end element access ----

    // ---- list, iterators, planning list, period copies ----
    // The planning list's marks, in the planning state bytes.
    // m_aZustandPlanung[0]:
    static constexpr std::uint8_t kPlanBehalten = 0x01;      // keep as is: the planner leaves the placements
    static constexpr std::uint8_t kPlanMarke = 0x02;         // the planner's mark
    static constexpr std::uint8_t kPlanGruppenStart = 0x04;  // first lesson of a group of the planning list
    static constexpr std::uint8_t kPlanNieStatt = 0x08;      // never takes place
    // m_aZustandPlanung[1]:
    static constexpr std::uint8_t kPlanMarke2 = 0x20;        // the planner's second mark

    // With several periods and a period table, every copy that is not
    // deleted; otherwise the lesson itself unless deleted. `kopien` is
    // emptied first; returns the count.
    int GetKopien(std::vector<CUnt*>& kopien);
    // The classes' indexes in the class list, ascending (the planning list
    // rebuilds them).
    [[nodiscard]] const std::vector<std::uint16_t>& GetKlaIndexes() const { return m_aKlaIndexe; }
    void UpdateKlaIndexe();

    // Field: the class-index words (GetKlaIndexes).
    std::vector<std::uint16_t> m_aKlaIndexe;
    // ---- end list ----

    // ---- sequences, time line, student lists, course choices, small helpers ----
    // State byte 4: the first lesson of a band (CUntFolg::CheckGleichzeitig).
    static constexpr std::uint8_t kZ4BandErster = 0x40;

    // OverlapsDates flag: only days of the program's current range count.
    static constexpr int kUeberlappAktuell = 0x01;
    // The validity ranges of the two lessons share a school day (always for
    // a null lesson, a lesson without range and one range object); false
    // for ranges of disjoint week types or dates (unt_ueberlappung.cpp).
    [[nodiscard]] bool OverlapsDates(const CUnt* other, int flags) const;

    // Course choices (unt_kurswahlen.cpp).

    // Duplicates for this lesson, a copy of `quelle` that has its student
    // list, every course choice of those students that names `quelle`: the
    // copy names this lesson wherever the choice named the source (its
    // course and its entries) and joins the student's choices, linked to
    // this lesson. CopyFrom calls it unless duplication is switched off.
    void DuplicateKurswahlen(const CUnt& quelle);

    // Statistics text (unt_stattext.cpp): text 3 holds the lesson's
    // statistics records in text form.

    // Austrian record: five code characters and further fields.
    struct CStatistikAT {
        std::array<char, 5> m_acCodes{' ', ' ', ' ', ' ', ' '};
        std::vector<std::string> m_astrFelder;
    };
    // General record: the key of country (2) and region (4 characters) and
    // six fields; `m_bDaten` marks that it holds data.
    struct CStatistik {
        std::string m_strSchluessel;
        std::array<std::string, 6> m_astrFelder;
        bool m_bDaten = false;
    };
    // Text 3 from the records before the lesson is written (schools outside
    // "FR").
    void BuildStatText();
    // The records from text 3 after the lesson was read; an invalid
    // Austrian text shows message 40018.
    void ParseStatText();

    // Fields: the statistics records, created on demand; may be null.
    std::unique_ptr<CStatistikAT> m_pStatistikAT;
    std::unique_ptr<CStatistik> m_pStatistik;
    // ---- end sequences ----

    // ---- fields ----
    std::vector<CFa*> m_apFa;                 // subjects; not owned
    std::vector<CKla*> m_apKla;               // classes; not owned
    std::vector<CKoppZeile> m_aKoppZeilen;    // coupling lines; owned
    std::vector<CLe*> m_apLe;                 // teachers; not owned
    std::vector<CFachTagZaehler*> m_apFachTagZaehler;  // subject-day counters; not owned
    std::vector<CUntStd> m_aStd;              // placements: three entries per weekly period
    CUntOptDaten m_OptDaten;                  // the optimisation's working record
    std::vector<CUntRaumZeile> m_aRaumZeilen;  // room rows
    std::vector<std::uint8_t> m_aKlaZeichen;  // one character per class position (blank: none)
    std::vector<std::uint8_t> m_aBloecke;     // block lengths asked for
    std::vector<std::int32_t> m_aHilfs;       // auxiliary array of other subsystems; not copied, not compared
    std::string m_strCodes;                   // code characters (each above blank)
    CDatum m_VonDatum;                        // start; default the first school day
    CDatum m_BisDatum;                        // end; default the last school day
    CZeitwunschArray m_Zeitwunsch;            // time requests, one per slot of the week
    std::string m_strText1;
    std::string m_strText2;
    std::string m_strText3;
    std::unique_ptr<CUntStdListe> m_pMinStd;    // minute placements; may be null
    std::unique_ptr<CUntSchueler> m_pSchueler;  // the student list of a course; may be null
    std::unique_ptr<CUntUpis> m_pUpis;          // UPIS codes; may be null
    std::unique_ptr<CUntGenerierung> m_pGenerierung;  // the lesson generation's record; may be null

private:
    // CopyFrom with the Clone flags.
    void Kopiere(const CUnt& quelle, int cloneFlags);
};
