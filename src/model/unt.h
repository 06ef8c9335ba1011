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
#include "base/zeitbereichbits.h"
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
#include "model/untzelle.h"
#include "model/wertcode.h"

class CElementPositionen;
class CAbt;
class CAsciZeilen;
class CBeschreibung;
class CElement;
class CFa;
class CFachTagZaehler;
class CGru;
class CImExSatzKern;
class CKla;
class CLe;
class CRaum;
class CUntElemente;
class CUntFolg;
class CWertSummeBasis;
class CZeitbereich;
class IPlanFenster;
struct CUntPerioden;
struct CUntPlanSatz;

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
    // The lesson in the interchange record: kind 5 one coupling line (the
    // record's sub-positions 1 and 2 name the line and its class), kind 11
    // one placement (sub-position 3). A line without a running number gets
    // the next one of the data object on its first export.
    virtual void ReadImEx(CImExSatzKern& satz);
    virtual void WriteImEx(CImExSatzKern& satz);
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
    // Both lessons have student lists that share a student; neither list
    // is reordered (untschueler.cpp).
    [[nodiscard]] bool HatGemeinsameStudenten(const CUnt& anderer) const;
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
    // The teacher RestoreLe would put into the line (from 0); null when the
    // line keeps its teacher.
    [[nodiscard]] CLe* RestoreLeZiel(int zeile, int modus) const;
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
    static constexpr int kStundeAusserhalbRaster = 2;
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
    // The element counters of the lesson's classes and teachers: double
    // periods 2 x the lesson's, block periods the sum of its blocks, and the
    // remaining periods added to the open single periods.
    void ZaehleElemente() const;
    // Takes every registered placement out of the cells.
    void UnregisterAll(int flags);
    // RegisterStd flag: the rooms' cells are left alone.
    static constexpr int kOhneRaeume = 0x02;
    void RegisterStd(CUntStd& std, int flags);
    void UnregisterStd(CUntStd& std);
    // The cells (element, slot) the lesson's registered placements hold,
    // sorted; every entry counts, also one beyond the weekly periods.
    [[nodiscard]] std::vector<SUntZelle> GetEingetrageneZellen() const;
    // The cells the lesson's placements belong in now, sorted: each placed
    // entry within the weekly periods with each class, teacher, student and
    // the entry's rooms; none when the lesson does not belong in the cells
    // (UntInZellen, untzellen.h).
    [[nodiscard]] std::vector<SUntZelle> GetSollZellen() const;
    // The comparison of CUntZellAbgleich (untzellen.h): the cells of
    // `vorher` the lesson no longer holds are released (a cell in collision
    // goes to the next lesson there), the ones it gained are registered;
    // the entries that belong in the cells are marked registered, the others
    // not; the room rows count their placements again.
    void ZellenAbgleichen(const std::vector<SUntZelle>& vorher);
    // The placed entries within the weekly periods (slots, rooms, marks).
    [[nodiscard]] std::vector<CUntStd> GetPlatzierungen() const;
    // The lesson's placements become `stunden` (as many as its weekly
    // periods take), through CUntZellAbgleich; the open count follows.
    void SetPlatzierungen(const std::vector<CUntStd>& stunden);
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

    // Field: the marks of a local optimisation from the planning window,
    // read by the optimiser while that run lasts.
    static constexpr std::uint8_t kOptSetzBereich = 0x04;    // a class lies in the placement range
    static constexpr std::uint8_t kOptFachBereich = 0x08;    // a subject lies in the subject range
    static constexpr std::uint8_t kOptTauschBereich = 0x40;  // a class lies in the swap range
    std::uint8_t m_nOptBereich = 0;
    // ---- end placements ----

    // ---- element access, texts, membership, element and coupling queries ----
    // Positions count from 1; 0 means none.

    // The class, teacher or subject at the position; null for 0, a negative
    // position or one beyond the array.
    [[nodiscard]] CKla* GetKla(int position) const;
    [[nodiscard]] CLe* GetLe(int position) const;
    [[nodiscard]] CFa* GetFa(int position) const;
    // The department of the first class; null without classes.
    [[nodiscard]] CAbt* GetAbt() const;
    // The department equals that of the first class (a lesson without
    // classes has none).
    [[nodiscard]] bool IsAbt(const CAbt* abt) const;
    // The class character stored for the class's position; 0 for no class,
    // a class not in the lesson or a position beyond the characters.
    [[nodiscard]] char FindKlaZeichen(const CElement* element) const;
    // The grades of the classes (not 0, each once) in class order.
    void GetKlaIndexes(std::vector<std::uint8_t>& jahrgaenge) const;
    // The subject the element has in the lesson (the first subject of the
    // element's lines); null when none.
    [[nodiscard]] CFa* GetFirstElementOf(CElement* element);

    // Short names joined by the separator: subjects, classes, teachers, the
    // planned rooms of the room rows.
    [[nodiscard]] std::string GetFaText(std::string_view trenner) const;
    [[nodiscard]] std::string GetKlaText(std::string_view trenner) const;
    [[nodiscard]] std::string GetLeText(std::string_view trenner) const;
    [[nodiscard]] std::string GetRaumText(std::string_view trenner) const;
    // The short name of the first subject or class; empty without.
    [[nodiscard]] std::string GetFa1Kurz() const;
    [[nodiscard]] std::string GetKla1Kurz() const;
    // GetNrText and GetJahrgangText flags.
    static constexpr int kTextMitTitel = 0x01;   // "Unterricht: ", "Jahrgangsstufe: " in front
    static constexpr int kTextZeilenvorschub = 0x02;  // a line feed in front of everything
    // The lesson number.
    [[nodiscard]] std::string GetNrText(int flags) const;
    // The grades of GetKlaIndexes joined by ", ".
    [[nodiscard]] std::string GetJahrgangText(int flags) const;
    // "%d (%d)", "%d" without a second count; empty when both are 0.
    [[nodiscard]] static std::string GetAnzahlText(int anzahl, int zweite);
    // A copy of the first class's foreign key; empty without classes.
    [[nodiscard]] std::string GetKla1Text() const;

    // The current lesson of the program, or one of its classes or teachers
    // is a current element.
    [[nodiscard]] bool IsAktuell() const;
    // IsBeteiligt flags for rooms.
    static constexpr int kBetRaeumeUndWunsch = 0x01;  // the planned and the wanted rooms of the rows
    static constexpr int kBetRaeume = 0x02;           // the planned rooms of the rows
    // The element takes part in the lesson (see unt_elemente.cpp).
    [[nodiscard]] bool IsBeteiligt(const CElement* element, const CUntStd* std, int flags) const;
    // One entry per room row in each array: the planned room (null with
    // flag 1 when it is the wanted room) and the wanted room.
    void GetRaeume(std::vector<CRaum*>& geplant, std::vector<CRaum*>& wunsch, int flags) const;
    // The position of the first room row that plans the room; -1 when none.
    [[nodiscard]] int IndexOfRaum(const CRaum* raum) const;
    // The first room row that plans the room; null when none.
    [[nodiscard]] CUntRaumZeile* FindRaumZeile(const CRaum* raum);
    // The planned or wanted room of the row at the position; null outside.
    [[nodiscard]] CRaum* GetGeplRaum(int position) const;
    [[nodiscard]] CRaum* GetWunschRaum(int position) const;
    // The same number of room rows, each equal to the other's in its count,
    // planned and wanted room and spare byte.
    [[nodiscard]] bool IsEqualRaumZeilen(const CUnt& other) const;
    // A character of the text is one of the lesson's code characters; with
    // flag 1 also a coupling line's code character.
    [[nodiscard]] bool HasCodeChar(std::string_view text, int flags) const;
    // A character of the text equals one of the bytes (blanks included).
    [[nodiscard]] static bool HasCodeCharArray(std::string_view text, std::string_view zeichen);
    // A character of the text is a coupling line's code character.
    [[nodiscard]] bool HasZeilenCodeChar(std::string_view text) const;
    // The sequence of the type that holds the lesson (at the slot, when one
    // is given); null in the minute timetable and when none.
    [[nodiscard]] CUntFolg* FindFolgeAnStd(int stunde, char art) const;
    // Adds the lesson and its placement to the two arrays of a planning
    // grid cell, unless the lesson is there already: at the front with the
    // flag (cancelled by a placement of the cell that starts at another
    // minute), else at the end.
    void AddToZellenListe(std::vector<CUnt*>& unterrichte, std::vector<const CUntStd*>& stunden,
                          const CUntStd* std, bool vorne);
    // Fills the collection with the lesson seen from its element (see
    // untelemente.cpp). Option 1 takes every line, option 2 keeps a class
    // from matching lines through its print main class.
    void FillElemente(CUntElemente& elemente, int optionen);

    // Over the coupling lines (unt_abfragen.cpp). A continuation or
    // start index, when given, is read and advanced.
    // The teacher of the first line of the subject (and the class, when one
    // is given); null when that line has none.
    [[nodiscard]] CLe* GetLeFuerFaKla(const CFa* fa, const CKla* kla, int* weiter = nullptr) const;
    // The first class of the first line with classes, the subject and the
    // teacher.
    [[nodiscard]] CKla* GetKlaFuerFaLe(const CFa* fa, const CLe* le, int* weiter = nullptr) const;
    // From the start index on, the first subject that a line holds with
    // both elements.
    [[nodiscard]] CFa* GetFaFuerPaar(const CElement* a, const CElement* b, int* start = nullptr) const;
    // The teachers of the class's lines, each once; returns the count.
    int GetLeOfKla(const CKla* kla, std::vector<CLe*>& lehrer) const;
    // The classes of the teacher's lines and of lines without teacher.
    int GetKlaOfLe(const CLe* le, std::vector<CKla*>& klassen) const;
    // FindElementPos and HasPaarInKoppZeile flag: an entry whose short name
    // begins with "?" matches a teacher too.
    static constexpr int kFragezeichen = 0x01;
    // The element's position among the subjects, classes or teachers (the
    // element must be of that kind letter).
    [[nodiscard]] int FindElementPos(const CElement* element, char art, int flags) const;
    // From the start line on (index from 0), the first line that holds the
    // element: classes and subjects by identity, teachers by short name.
    [[nodiscard]] CKoppZeile* FindKoppZeile(const CElement* element, int* start = nullptr);
    [[nodiscard]] const CKoppZeile* FindKoppZeile(const CElement* element, int* start = nullptr) const;
    // One line holds both elements; true when one of them is null.
    [[nodiscard]] bool HasPaarInKoppZeile(const CElement* a, const CElement* b, int flags) const;
    // The teacher "?..." of the first such line of the subject.
    [[nodiscard]] CLe* GetFragezeichenLe(const CFa* fa) const;
    // The planned room of the room row of the line (index from 0).
    [[nodiscard]] CRaum* GetRaumOfZeile(int zeile) const;
    // School type "BS": the subject of the line is an "ERZ" subject.
    [[nodiscard]] bool IsErzZeile(int zeile) const;
    // A line refers to the subject's or teacher's position.
    [[nodiscard]] bool HatKoppZeileFuer(const CElement* element) const;

    // Membership (unt_abfragen.cpp).
    // HasElement and HasElementName flags.
    static constexpr int kElNullUeberspringen = 0x01;  // HasElementName: null entries are passed over
    static constexpr int kElWunschRaum = 0x02;         // rooms: the wanted rooms
    // The lesson holds the element (description, lesson group, subjects,
    // classes, teachers, rooms of the rows, a student taking it).
    [[nodiscard]] bool HasElement(const CElement* element, int flags) const;
    // The same by a wildcard pattern against the short names.
    [[nodiscard]] bool HasElementName(std::string_view muster, char art, int flags) const;
    // The class character of the class's position (the characters are first
    // cut to the classes); blank when none.
    [[nodiscard]] char GetKlaZeichen(const CElement* element);
    // The first subject, class, teacher or planned room.
    [[nodiscard]] CElement* GetErstesElement(char art) const;
    // Every teacher is free at the day and period for substitution planning.
    [[nodiscard]] bool AlleLeFrei(int tag, int periode) const;
    // The first element the element's view of the lesson at the day and
    // period collects.
    [[nodiscard]] CElement* GetElementBei(int tag, int periode, CElement* element);

    // Edits (unt_elementaendern.cpp).
    // A first subject, class or teacher for a lesson without one.
    void SetErstesElement(CElement* element);
    // Replaces the old element by the new one of the same kind.
    void ReplaceElement(CElement* alt, CElement* neu, int flag);
    // A new lesson's first line takes the element (and the element's room).
    void AddToErsteZeile(CElement* element);
    // The room for the first line holding the element; returns its room row.
    CUntRaumZeile* SetRaumFuerElement(CRaum* raum, const CElement* element);
    // Marks the elements of the array changed.
    template <class T>
    static void MarkListChanged(const std::vector<T*>& elemente, int flags)
    {
        for (T* element : elemente) {
            if (element != nullptr) element->MarkChanged(flags);
        }
    }
    // Marks the subjects, classes and teachers changed.
    void MarkElementsChanged(int flags);
    // The attribute letters of the element's subject in the lesson.
    void SetMerkmaleFuer(std::string_view text, CElement* element);
    // The other lesson's time requests; null clears them.
    void CopyZeitwuensche(const CUnt* other);
    // The new teacher in the lines of the subject that have the old one.
    void SetLeInZeilen(CLe* alt, CLe* neu, const CFa* fa);

    // Weekly periods and validity (unt_stunden10.cpp).
    // The first and last day of validity.
    [[nodiscard]] int GetVonTag() const;
    [[nodiscard]] int GetBisTag() const;
    // Teaching weeks of the validity range.
    [[nodiscard]] int GetWochenAnzahl() const;
    // Days of the month within the validity that belong to the lesson's
    // period.
    [[nodiscard]] int TageImMonat(int monat) const;
    // Weekly periods x 10, a last half period counting 5.
    [[nodiscard]] int GetStunden10() const;
    // The weekly periods and the half-period letter from a text ("4,5").
    void SetStundenText(std::string_view text);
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
    // rebuilds them, for all lessons with the class positions found once).
    [[nodiscard]] const std::vector<std::uint16_t>& GetKlaIndexes() const { return m_aKlaIndexe; }
    void UpdateKlaIndexe(const CElementPositionen* klassen = nullptr);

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

        // Character n (from 0) of the record as text: the five code
        // characters, then each field after a '{'; '\0' beyond it.
        [[nodiscard]] char Zeichen(std::size_t n) const;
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

    // ---- editing marks of the lesson editors (not stored, not copied) ----
    static constexpr std::uint8_t kEditMaske = 0x01;       // edited in a mask, not yet saved
    static constexpr std::uint8_t kEditNamen = 0x02;       // names changed
    static constexpr std::uint8_t kEditPlan = 0x04;        // plan data changed
    static constexpr std::uint8_t kEditApply = 0x08;       // the edit buffer writes back even unchanged
    static constexpr std::uint8_t kEditGeschrieben = 0x10;  // an edit buffer wrote into the lesson
    std::uint8_t m_nEditFlags = 0;
    int m_nAktKoppZeile = 0;  // the coupling line (from 0) the editors show
    int m_nZellAbgleich = 0;  // open CUntZellAbgleich guards of the lesson (not stored, not copied)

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
    // The interchange record's line, placement and lesson parts.
    void WriteImExZeile(CImExSatzKern& satz, const CKoppZeile* zeile) const;
    void WriteImExStunde(CImExSatzKern& satz, const CKoppZeile* zeile) const;
    void ReadImExStunde(CImExSatzKern& satz);

private:
    // CopyFrom with the Clone flags.
    void Kopiere(const CUnt& quelle, int cloneFlags);

public:
    // ---- values ----
    // State byte 2: a stand-by lesson; its lines count only for subjects
    // whose stand-by counts as workload.
    static constexpr std::uint8_t kZ2Bereitschaft = 0x40;
    // KoppZeileWert flags.
    static constexpr int kWertJeKlasse = 0x01;      // divided among the classes
    static constexpr int kWertJeStunde = 0x02;      // per weekly period
    static constexpr int kWertWoche = 0x04;         // weekly value with the week-type share, no range scaling
    static constexpr int kWertOhneBereich = 0x08;   // no range scaling
    static constexpr int kWertMitATX = 0x10;        // Austrian lessons of kind X count

    // The lesson's factor from its value code and the lesson group; the
    // lines recompute their own factors.
    void CalcWertFaktor();
    // The lesson's fixed bit: its value code fixes the value.
    [[nodiscard]] bool IsWertFix() const;
    // The value of line `zeile` (from 0) for the element; beyond the lines
    // the lesson's own value. 0 for no lesson.
    static int KoppZeileWert(CUnt* unt, const CElement* element, int zeile, int flags);
    // The value of the lesson for the element over the lines that hold it,
    // added to the totals when given.
    static int WertFuerElement(CUnt* unt, const CElement* element, CWertSummeBasis* summe, int flags);
    // KoppZeileWert with flag 2 summed over the lines that hold the element.
    static int WertZeilenSumme(CUnt* unt, const CElement* element);
    // The lesson's (zeile < 0) or one line's factor times the weekly
    // periods, reduced to its share of the school year.
    static int WertAnteil(CUnt* unt, int zeile);
    // The values of the class's lines (through their teachers).
    static int KlassenWerte(CUnt* unt, CElement* kla, CWertSummeBasis* summe);
    // The values of the teachers of the lines that teach the subject.
    static int LehrerWerteFuerFach(CUnt* unt, const CElement* fa, CWertSummeBasis* summe);
    // ---- end values ----

public:
    // ---- school year and time grid ----
    // Carries the from and to date over a change of the school year; a
    // date not given (blank flags) takes the new start or end.
    void AdjustDates();
    // Moves the time requests, the slot word and the slot of each of the
    // first w placements (w weekly periods) to the new slot numbers of a
    // time-grid change (TheStundenUmnummerung).
    void RemapZeitraster();
    // ---- end school year and time grid ----

public:
    // ---- create and delete ----
    // Delete flag: no refusal during substitution planning or for the last
    // lesson.
    static constexpr int kLoeschenStill = 0x01;
    // State byte 3: set together with the deleted flag by Delete.
    static constexpr std::uint8_t kZ3Entfernt = 0x80;

    // Marks the lesson deleted; 1 deleted, 0 refused.
    int Delete(int flags);
    // Removes a description, lesson group, subject, class or teacher from
    // the lesson; other kinds change nothing.
    void RemoveElement(CElement* element);
    // Removes the subject, class or teacher from the array of its kind
    // (`art`) and repairs the coupling lines; the lesson is deleted when it
    // would keep no element of that kind or no line.
    void RemoveElementAus(CElement* element, char art);
    // Minute timetable: takes the element (a room of the placement) out of
    // one minute placement: out of the element's slot table when its entry
    // there is this lesson's, then the placement's place for it is emptied.
    // Defined with the minute planning grid (planning/minutpdlg_element.cpp).
    void RemoveElementFromMinutStd(CElement& element, CUntStd& std);
    // Removes (true: the line is to be destroyed) or renumbers the line's
    // reference to position `position` (from 1) of kind F, K, L or R.
    bool EntferneKoppZeilenIndex(CKoppZeile& zeile, char art, int position);
    // Removes room row `zeile` (from 0) when no line refers to it any more.
    void EntferneRaumZeile(int zeile);
    // Gives the new lesson a lesson number and one coupling line holding
    // the teacher, subject and class (null ones left out, each linked back)
    // and inserts it into the lesson list at the position (appended when
    // negative or beyond the end); the document is marked modified and the
    // lesson queued as new for the database. Returns the lesson.
    static CUnt* InsertNew(std::unique_ptr<CUnt> unt, int position, CLe* le, CFa* fa, CKla* kla);
    // The subject ('F'), the first class ('K') or the teacher ('L') of line
    // `zeile` (from 0); null beyond the lines, when the line has none, or
    // for another kind.
    [[nodiscard]] CElement* GetZeilenElement(char art, int zeile) const;
    // Makes single lessons of line `zeile` (from 0): one per class of the
    // line (one without class for a line without classes), each a new
    // lesson with this lesson's settings, placements without rooms, texts
    // and dates, the line's teacher and subject, its planned room and the
    // fitting course choices; a line of one class hands on its student
    // counts. The new lessons join the sequence when one is given. Returns
    // the last of them that holds the element; null when none does.
    CUnt* EntkoppelnZeile(int zeile, const CElement* element, CUntFolg* folge);
    // Removes the subjects, classes or teachers no line refers to (only
    // when there are two or more); returns the number left.
    int BereinigeListe(char art);
    // ---- end create and delete ----

public:
    // ---- coupling-line operations of the lesson editors (unt_zeilenops.cpp) ----
    // At least one weekly placement (minute timetable: minute placement).
    [[nodiscard]] bool IstVerplant() const;
    // Places `anzahl` consecutive slots from (weekday, period) and enters
    // them in the cells: 0 done, 2 no such slot or past the week, 3 minute
    // timetable.
    int PlaceStunden(int tag, int periode, int anzahl);
    // Unplaces every placement: 1 when nothing was placed, 0 otherwise, 3
    // minute timetable.
    int DeleteAllStd();
    // A weekly placement is placed and fixed.
    [[nodiscard]] bool HatFixeStd() const;
    // Releases the fix of every placed weekly placement.
    void ClearFix();
    // Appends a line of the teacher or subject (1); a class is refused (0).
    int AddKoppZeile(CElement* element);
    // Appends a line holding the classes (null entries passed over); 1.
    int AddKoppZeileKlassen(const std::vector<CKla*>& klassen);
    // Appends a line with the room row of the pair (the last row planning
    // the room, or else wanting the wanted room; a new row when none); 1, or
    // 0 when both are null. The caller resizes the placements' rooms.
    int AddKoppZeileRaum(CRaum* geplant, CRaum* wunsch);
    // Gives the lines of the class or teacher (all of them with
    // `alleZeilen`, else the first) a room row wanting the room.
    void SetStammraum(CRaum* raum, CElement* element, bool alleZeilen);
    // ReplaceStammraum options.
    static constexpr int kStammAlleZeilen = 0x01;  // every line, else the first
    static constexpr int kStammImmer = 0x02;       // also rows wanting another room
    // The wanted room `alt` of the element's lines' room rows becomes `neu`
    // (a planned room equal to it too); a null `neu` detaches the rows.
    void ReplaceStammraum(CRaum* neu, const CRaum* alt, const CElement* element, int optionen);
    // The lesson editors' removal of a subject, class, teacher or room: the
    // element's entry goes, the lines are renumbered and never deleted
    // (CUnt::RemoveElement is the element deletion's).
    void RemoveKoppElement(CElement* element);
    // A line without an element of the kind (F, K, L, R).
    [[nodiscard]] bool HatLeereZeile(char art) const;
    // The subject group of a subject matches the wildcard pattern ("" never).
    [[nodiscard]] bool HatFachgruppe(std::string_view muster) const;
    // The lesson proposal's team test for the teacher (`lehrer`, whose
    // name must not begin with '?') and the open teacher `le` of the
    // proposed line: `gefunden` when the lesson's teachers without `le`,
    // merged with those of a team lesson of the teacher, are as many as the
    // larger of the two lessons has; else `viele` when the team lessons
    // visited have more than 8 weekly periods.
    void CheckTeam(const CStpEl& lehrer, const CLe* le, bool& gefunden, bool& viele) const;
    // The position (from 1) of the first placeholder teacher; -1 and false
    // when none.
    bool FindPlatzhalter(int& position) const;
    // The first run of weekly placements on the weekday of day `tag`: its
    // count, the time-grid labels of its first and last slot. 0 and empty
    // labels when the lesson is not placed on that weekday.
    int GetStdVonBis(int tag, std::string& von, std::string& bis) const;
    // The lesson groups (the map's, else the chosen group), each after the
    // separator, the first separator dropped.
    [[nodiscard]] std::string GetGruppenText(char trenner) const;
    // The lesson groups from the text (groups offered for creation); with
    // no group named the chosen group goes unless `behalten`.
    void SetGruppenText(std::string_view text, char trenner, bool behalten);
    // Drops a group map that lacks the chosen group.
    void CheckGruppenMap();
    // The course bands (sequences of kind 2) that hold the lesson, joined
    // by ","; empty without a student list.
    [[nodiscard]] std::string GetFolgenText() const;
    // ---- end coupling-line operations ----

public:
    // ---- checks ----
    // Before a placement by hand at `anzahl` slots from `stunde`: a slot
    // the lesson (time request 1), then one of its classes, teachers or
    // subjects must not use asks the placement question (UntZeitwunschFrage
    // with the first slot); true when the placement is refused. Message 0
    // refuses without asking.
    bool CheckZeitwuensche(int stunde, int meldungNr, IPlanFenster* fenster, int anzahl) const;
    // CElement::CheckZeitwunsch for each element in order; 1 at the first
    // that answers 1, else 0.
    template <class T>
    static int CheckElementZeitwuensche(int stunde, int meldungNr, IPlanFenster* fenster,
                                        const std::vector<T*>& elemente, int anzahl)
    {
        for (T* element : elemente) {
            if (element != nullptr && element->CheckZeitwunsch(stunde, meldungNr, fenster, anzahl) == 1) return 1;
        }
        return 0;
    }
    // CheckAktAbt flag: show message 10274 before refusing.
    static constexpr int kAbtMeldung = 0x01;
    // 1 when the lesson may be edited under the current department (none,
    // or that of the first class), else 0.
    int CheckAktAbt(int flags) const;
    // The morning periods: the weekly periods that cannot lie in the
    // afternoon by the subjects' afternoon maxima.
    void BerechneVormittagsStunden();
    // Some subject-day counter has counted as many afternoon periods as its
    // subject's afternoon maximum.
    [[nodiscard]] bool IsNachmittagsMaxErreicht() const;
    // One of the lesson's counters is exactly for the subject and the class
    // (null: over all classes).
    [[nodiscard]] bool HasFachTagZaehler(const CFa* fa, const CKla* kla) const;
    // Adds the missing subject-day counters: per subject without classes,
    // else per class and subject that a coupling line joins.
    void BuildFachTagZaehler();
    // The lesson's counters follow a placement at the slot (delta +1) or its
    // removal (-1); the classes' slots of a day with a double period of the
    // subject carry its marks.
    void UpdateBelegung(int stunde, int delta);

    // Course choices after the course's subjects changed or it was split
    // (unt_kurswahlen_pflege.cpp); only for a lesson with a student list.
    // Deletes the students' choices of this course whose subject the lesson
    // no longer has.
    void BereinigeKurswahlen();
    // The split-off lesson `ziel` gets a new student list and, per subject
    // of it, a copy of each matching student's choice naming it.
    void CopyKurswahlen(CUnt& ziel);
    // Coupling with another course: kMergePruefen asks message 10071 (OK,
    // Cancel) for each student of both lessons who chose a different
    // subject in each, 0 after Cancel; kMergeVerschieben moves the other
    // lesson's students and their course choices to this lesson (whose list
    // the other lesson's list leaves) and marks the lesson list's choices
    // changed. 1 otherwise.
    static constexpr int kMergePruefen = 1;
    static constexpr int kMergeVerschieben = 2;
    int MergeSchueler(CUnt* andere, int option);
    // MergeKursStudenten flags: apply without questions, apply after them.
    static constexpr int kKursMergeStill = 0x02;
    static constexpr int kKursMergeFragen = 0x04;
    // Joins the students of `quelle` into this lesson (kursdaten_merge.cpp):
    // without an apply flag only the questions run (10071 for a student
    // holding both lessons with a subject each; any answer but OK gives
    // false). Applying, the students and their choices of `quelle` move to
    // this lesson and the course data are marked stale. True otherwise.
    bool MergeKursStudenten(CUnt& quelle, int flags);
    // Student counts of the coupling lines (unt_schuelerzahlen.cpp).
    // The students of the list whose course choice for this lesson and the
    // subject exists: female students (CStudent::kWeiblich) in `zweite`,
    // the others in `erste`.
    void ZaehleWahlSchueler(const CFa* fa, int& erste, int& zweite) const;
    // The classes' two student counts added up; a count the class has not
    // given is left out.
    void SummeKlassenSchueler(int& erste, int& zweite) const;
    // Fills the two student counts of the lines that name a subject: with a
    // student list from the course choices; without one only in a lesson of
    // a single line whose counts were not both given, from the classes.
    // Filled counts count as given. Returns the number of lines filled.
    int SchuelerzahlenEintragen();
    // Choices and entries of this course with the first removed subject
    // take the first added one, or go when none was added.
    void ReplaceFaInKurswahlen(const std::vector<CFa*>& alt, const std::vector<CFa*>& neu);
    // ---- end checks ----

public:
    // ---- periods and validity ----
    // GetDatumsBereich, GetSpaetesterBeginn, GetFruehestesEnde flag: with
    // several periods also limited to the period.
    static constexpr int kImPeriode = 0x01;

    // Validity (unt_gueltigkeit.cpp).
    // The range from the school year, the lesson group, the classes (their
    // copies for the lesson's period) and the lesson's own dates; recounted.
    void FillZeitbereich(CZeitbereich& bereich);
    // Builds the lesson's range and installs the equal one of the school
    // year's range list (message 10023 when it holds no school day while
    // the lesson has weekly periods). Nothing for a deleted lesson.
    void BuildZeitbereich();
    // BuildZeitbereich, or one range per lesson group of the map of ranges
    // by lesson group.
    void UpdateZeitbereich();
    // The school days of the lesson's range (ANDed with the range when
    // given and, with several periods, with the lesson's period) into
    // `tage`; true when one remains.
    bool IsValidIn(const CZeitbereich* bereich, CTageBits& tage) const;
    // The latest start (earliest end) from the school year, the lesson
    // group, the classes and the lesson's own date; flag 1 also the
    // lesson's period. Day numbers.
    [[nodiscard]] int GetSpaetesterBeginn(int flags) const;
    [[nodiscard]] int GetFruehestesEnde(int flags) const;
    // The from and to date of the lesson's range; flag 1 limits them to the
    // active period.
    void GetDatumsBereich(CDatum& von, CDatum& bis, int flags) const;
    // The value in hundredths scaled to the share of the current range in
    // which the lesson is taught.
    [[nodiscard]] int SkaliereAufBereich(int wert) const;

    // Yearly periods (unt_jahresstunden.cpp).
    // The placements taught inside the range (null: the lesson's whole
    // validity).
    void CollectStunden(const CZeitbereich* bereich, std::vector<CUntStd*>& result);
    // Recounts the yearly periods week by week (placements holding the room
    // only, when given) and adds them and the pending half to the counts.
    void CountJahresStunden(const CRaum* raum, int& ganze, int& halbe);
    // The yearly periods over every period's copy; whole + half.
    int GetJahresStunden(const CRaum* raum, int& ganze, int& halbe);
    // Adds the placements taught inside the range to the yearly periods.
    void AddJahresStunden(const CZeitbereich& bereich);

    // Period copies (unt_periodenkopien.cpp).
    // The lesson itself without period table; null for a negative period or
    // no copy; else the copy (its period index set).
    CUnt* GetPeriodenKopie(int periode);
    // The database number, taken over from the period table when 0.
    int GetDbNr();
    // The copies of the periods descending from the active period that are
    // not deleted; the count.
    int CollectTochterKopien(std::vector<CUnt*>& result);
    // Marks those copies deleted (queued for the database); the count.
    int LoescheTochterKopien();
    // Carries the lesson over to the periods descending from the active
    // period; each copy keeps its own placements. The number written.
    int CopyToPerioden();
    // RepariereElementKopien for the classes, then the teachers.
    void RepariereKopien(int periode);
    // Every deleted element of the array, or one of another period, whose
    // group has no live list element: the group's first live copy is
    // entered for the period and loaded into the list element.
    // (Instantiated for classes and teachers.)
    template <class T>
    static void RepariereElementKopien(const std::vector<T*>& elemente, int periode);
    static void RepariereElementKopie(CElement* element, int periode);
    // ---- end periods and validity ----
public:
    // ---- settings object ----
    // The lesson planning records that concern this object; the settings
    // object owns them (CDaten::DeletePlanRecords empties this list).
    std::vector<CUntPlanSatz*> m_apPlanSaetze;
    // ---- end settings object ----

public:
    // ---- recalculation ----
    // Derived state bits that Recalc sets from the flag letters, the
    // subjects' codes and the elements.
    // State byte 1.
    static constexpr std::uint8_t kZ1Meldung = 0x10;        // the message collection reported about the lesson
    static constexpr std::uint8_t kZ1DoppelStrikt = 0x20;   // D
    static constexpr std::uint8_t kZ1PausenUeber = 0x40;    // E
    static constexpr std::uint8_t kZ1Freifach = 0x80;       // F
    // State byte 2 (kZ2Inaktiv, kZ2AlleFix and kZ2Bereitschaft above).
    static constexpr std::uint8_t kZ2NichtRand = 0x01;      // G
    static constexpr std::uint8_t kZ2Hauptfach = 0x02;      // H (main subject)
    static constexpr std::uint8_t kZ2Randstunden = 0x08;    // R
    static constexpr std::uint8_t kZ2MehrmalsAmTag = 0x20;  // 2
    static constexpr std::uint8_t kZ2NichtVertreten = 0x80;  // subject codes n and z
    // State byte 3.
    static constexpr std::uint8_t kZ3EntfallNichtZaehlen = 0x01;  // subject code z
    // State byte 4: the planning bits ClearPlanBits clears (bit 4 is also
    // the request to compute the validity range).
    static constexpr std::uint8_t kZ4PlanBits = 0x1C;
    // RemoveFromElement flag: the element's slot records let go of the
    // lesson, and a teacher still in the teacher array is detached too.
    static constexpr int kAusSlots = 0x01;

    // Recalculates the derived state, repairs what is inconsistent (with
    // automatic messages) and enters the lesson in its elements' lesson
    // lists. `bereichGebaut`: the validity range was built since the
    // lesson's data last changed, so it is built again only when the
    // recalculation swaps the dates or building it reports something.
    void Recalc(bool bereichGebaut = false);
    // Merges one subject's codes into the derived state and counts the
    // lesson for the statistics of CUntListe.
    void MergeSubject(CFa* fa);
    // The element's ignored, fixed and colour marks.
    void TakeElementMarks(const CElement* element);
    // Enters the lesson (and its period table) in the element's lesson
    // list (and lesson-period tables, those of its period copies too).
    // kListenNeu: the element's own two lists are being built anew lesson by
    // lesson, table by table, so an entry of this lesson or table can only
    // be their last one.
    static constexpr int kListenNeu = 0x01;
    void AddToElement(CStpEl* element, int flags = 0);
    // Takes the lesson out of the element (kAusSlots: also out of its slot
    // records).
    void RemoveFromElement(CStpEl* element, int flags);
    // RemoveFromElement with kAusSlots for each element and its period
    // copies.
    template <class T>
    void RemoveFromElements(const std::vector<T*>& elemente)
    {
        for (T* element : elemente) RemoveFromElementUndKopien(element);
    }
    // RemoveFromElements on the classes, the teachers and the rooms of the
    // room rows.
    void RemoveFromAllElements();
    // Clears the planning bits 2 to 4 of state byte 4.
    void ClearPlanBits() { m_nZustand4 &= static_cast<std::uint8_t>(~kZ4PlanBits); }

private:
    void RemoveFromElementUndKopien(CStpEl* element);
    void RecalcKlassen();
    void RecalcRaumZeilen();
    void RecalcStunden();
    void RecalcKoppZeilen();
    // ---- end recalculation ----

public:
    // ---- data file records ----
    // A lesson from its "0U" head record: it becomes the lesson being read,
    // takes the values of a new lesson and reads the record
    // (ReadKopfSatz). The lesson list's change flags are not touched.
    explicit CUnt(std::string_view satz);
    // The readers of the lesson's records (unt_lesen.cpp); each applies one
    // line to the lesson being read. Names are looked up in the element
    // lists; a name not found is passed over.
    void ReadKopfSatz(std::string_view satz);      // "0U"
    void ReadUN(std::string_view satz);            // "UN"
    void ReadElementListe(std::string_view satz);  // "Uf", "Uk", "Ul", "Ur", "Us"
    void ReadUz(std::string_view satz);            // "Uz": one coupling line
    void ReadUZ(std::string_view satz);            // "UZ": one placement
    void ReadUT(std::string_view satz);            // "UT": one minute placement
    void ReadUS(std::string_view satz);            // "US": students
    // Appends the lesson's records in file order (unt_schreiben.cpp):
    // "0U", "UN", the element lists, one "Uz" per coupling line, "UT", "US",
    // one "UZ" per placed period and "ZA". The placement array is first
    // given its three entries per weekly period and text 3 is rebuilt from
    // the statistics records.
    // With a period index the classes, teachers and rooms are written as
    // their copies for that period.
    void WriteRecords(CAsciZeilen& zeilen, int periode = -1);
    // ---- end data file records ----
};
