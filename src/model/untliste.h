#pragma once
// CUntListe: the lesson list. It owns every lesson of the open document for
// the whole life of the document: the loaded lessons in the order of
// creation and reading and, while the school year has several periods, the
// lessons' copies for the other periods. Deleted lessons keep their mark and
// are skipped by the lookups and walks unless a caller asks for them. The
// list numbers no lesson itself (lessons number themselves) but finds them
// by number, by database number, by period and date and by a text; it
// carries the change flags through which lesson edits tell what to refresh,
// and the planning list, the lessons the planner works on.
//
// The list is the settings object's list of kind 'U': it reuses the
// element list's frame, whose own element array stays empty. The element
// list's FindByNr (const) sees no lessons; the lesson lookup of the same
// name is the non-const one below.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "model/elliste.h"
#include "model/listenlauf.h"
#include "model/unt.h"

class CUntListe : public CElListe {
public:
    // Change flags (the second byte of the state word).
    static constexpr std::uint8_t kStdVorbereitet = 0x01;  // the placements of the lesson being read are prepared
    static constexpr std::uint8_t kGeaendert = 0x02;       // lessons changed
    static constexpr std::uint8_t kGeaendert2 = 0x04;
    static constexpr std::uint8_t kWerteNeu = 0x08;        // values must be recalculated
    static constexpr std::uint8_t kGelesen = 0x10;         // reading finished
    static constexpr std::uint8_t kUntNeu = 0x20;          // a lesson was created: rebuild the period tables
    static constexpr std::uint8_t kKurswahlen = 0x40;      // students' course choices changed
    static constexpr std::uint8_t kNurFixierteBleiben = 0x80;  // some lesson keeps only its fixed placements

    // Copy word bits.
    static constexpr std::uint32_t kKopieOhneKurswahlen = 0x01;  // CUnt::CopyFrom duplicates no course choices

    // FindByNr, FindByText, PasstUnt and Collect flags.
    static constexpr int kMeldung = 0x01;        // report a lesson that is not found (Collect: deleted ones too)
    static constexpr int kNurAktive = 0x02;      // refuse inactive lessons (Collect: the period copies)
    static constexpr int kNurAktivePeriode = 0x04;  // FindByNrPer: null for an inactive copy
    static constexpr int kNurElemente = 0x08;    // FindByText: the text names elements only
    static constexpr int kMitSchuelern = 0x10;   // only lessons with a student list
    static constexpr int kDbNummer = 0x20;       // FindByNr compares the database number

    // NaeUnt options.
    static constexpr int kNaeStart = 0x01;
    static constexpr int kNaeNaechster = 0x02;
    static constexpr int kNaeNurPeriode = 0x04;      // only the period the caller passes
    static constexpr int kNaeOhneInaktive = 0x08;

    // FindNaechsteUnt filter.
    static constexpr int kNachbarAktiv = 0x01;       // not inactive
    static constexpr int kNachbarNichtGeloescht = 0x02;
    static constexpr int kNachbarMitSchuelern = 0x04;  // a student list with at least one student

    // Registers itself as the program-wide lesson list.
    CUntListe(char art, int textNr);
    // Releases the lessons; the program-wide list is the one registered
    // before again.
    ~CUntListe() override;

    // Lessons resolve their references through their own records.
    void ResolveRefs() override {}
    // Destroys every lesson and period copy, empties the planning list, the
    // lessons' period tables, the lesson sequences the period manager keeps
    // for the other periods and the timetable elements' lesson lists and
    // slot records, clears the school year's ranges and calendar, and
    // clears change flag 0.
    void DeleteAll() override;

    // ---- The lessons ----------------------------------------------------

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_apUnterrichte.size()); }
    // Lesson i (from 0), deleted ones included; null outside the list.
    [[nodiscard]] CUnt* GetUnt(int i) const;
    [[nodiscard]] std::span<const std::unique_ptr<CUnt>> Unterrichte() const { return m_apUnterrichte; }
    // Appends a lesson and returns it.
    CUnt* Add(std::unique_ptr<CUnt> unt);
    // Inserts a lesson before position `position` (appended when negative or
    // beyond the end) and returns it.
    CUnt* Insert(int position, std::unique_ptr<CUnt> unt);
    // Moves a lesson of the array right before `vor` (to the end when `vor`
    // is not in the array); false when the lesson is not in it.
    bool MoveVor(const CUnt* unt, const CUnt* vor);
    // Keeps a lesson's copy for a period that is not loaded; it joins no
    // walk of the list. Returns it.
    CUnt* AddKopie(std::unique_ptr<CUnt> kopie);
    // The period copies the list keeps outside its walk.
    [[nodiscard]] std::span<const std::unique_ptr<CUnt>> Kopien() const { return m_apKopien; }
    // A kept copy takes the place of a loaded lesson in the lesson array
    // (and in the planning list); the lesson is kept as a copy instead. For
    // no loaded lesson the copy is appended to the lesson array. False when
    // `geladen` is not loaded or `kopie` not kept.
    bool TauscheKopie(CUnt* geladen, CUnt* kopie);
    // The lesson array holds the given lessons in their order, followed by
    // the lessons it held that have no period table and are not deleted;
    // every other lesson it held is kept as a copy, and the planning list
    // drops what left. The
    // given lessons must be held by the list (loaded or kept).
    void LadeKopien(const std::vector<CUnt*>& geladen);
    // Destroys a lesson or period copy of the list after taking it out of
    // both lesson arrays, its period table and the lesson lists and slot
    // records of the timetable elements; false when the list does not hold
    // it.
    bool Destroy(const CUnt* unt);
    // Appends a new lesson (one weekly period, number 0, three placement
    // entries) and sets change flag 0.
    CUnt* NewUnt();

    // Index in the lesson array; -1 when absent.
    [[nodiscard]] int IndexOf(const CUnt* unt) const;
    // The highest number of a lesson that is not deleted (0 for none); with
    // several periods also the highest key of the period tables.
    [[nodiscard]] int GetMaxNr() const;
    // Fills `result` (emptied first): with several periods and flag 2 the
    // copies of every period table that are not deleted, otherwise every
    // lesson, deleted ones only with flag 1. Returns the count.
    int Collect(std::vector<CUnt*>& result, int flags) const;
    // Some lesson has letter h: its last weekly period is a half period
    // (unt_stunden10.cpp).
    [[nodiscard]] bool HasHalbeStunden() const;

    // ---- Lookups (untliste_suche.cpp) ------------------------------------

    // The first lesson with the number (flag 0x20: database number) that is
    // not deleted; flag 2 refuses an inactive one (message 10111), flag 1
    // reports a number not found (message 10018). Null for number 0.
    CUnt* FindByNr(int nummer, int flags);
    // The lesson of the number in force on the day: with several periods
    // the copy of the day's period from the table of the number (first key,
    // then second key; flag 4: null when the copy is inactive).
    CUnt* FindByNrPer(int nummer, int tag, int flags);
    // FindByNrPer for today.
    CUnt* FindByNrHeute(int nummer);
    // The lesson a text names: digits give the number; otherwise the text
    // lists short names of classes, teachers and subjects separated by ","
    // and the first lesson after `nach` holding all of them is found.
    CUnt* FindByText(std::string_view text, const CUnt* nach, int flags);
    // The lesson filter of FindByText.
    [[nodiscard]] bool PasstUnt(const CUnt* unt, const CUnt* nach, int flags) const;

    // ---- Walks (untliste_naeunt.cpp) -------------------------------------

    // The list's one stepwise walk over the lessons: option 1 starts it,
    // option 2 returns the next lesson (null at the end); with several
    // periods the copies of the period tables come first, `periode`
    // receiving the copy's period (option 4: only the period it passes).
    // Option 8 skips inactive lessons.
    CUnt* NaeUnt(int option, int* periode = nullptr);
    // CUnt::RestoreLe for every lesson that is not deleted; the sum.
    int RestoreLe(int modus);
    // Assigns and marks again the rooms of every placed entry of the
    // planning list's lessons of the current range.
    void SetzeRaeume();

    // ---- Planning list and numbering (untliste_planliste.cpp) ------------

    // Rebuilds the planning list: the lessons that take place, not
    // suspended, with their class indexes; sorts it into groups.
    // `bereicheGebaut` lists, in list order, lessons whose validity range
    // UpdateDates has just built (the recalculation need not build it again).
    void ResetPlanMarks(std::span<CUnt* const> bereicheGebaut = {});
    // Sorts the planning list (more school days first, then by range, more
    // classes, class indexes) and sets the group-start marks.
    void SortPlanListe();
    // Numbers every lesson that is not deleted 1, 2, 3 ... in list order
    // (its period table and copies with it); the planning rows follow, the
    // class and lesson lists are recomputed, the views refreshed (hint
    // 0x2020) and the document marked modified.
    void NeuNummerieren();

    // The current validity range of the program changed: the lessons and
    // the timetables built from them follow it. Registered with the base
    // services (SetZeitbereichGewechseltFn).
    static void ZeitbereichGewechselt();

    // ---- placements: occupancy ----
    // The occupancy cells follow a new current range (untliste_belegung.cpp):
    // over the planning list, lessons that left the range leave the cells,
    // lessons that came into it are registered, the others written again.
    void RebuildOccupancy(int flags);
    // ---- end placements ----

    // ---- validity ranges, yearly periods ----
    // Builds the calendar when needed, gives the range list the range of
    // the whole school year when it is empty, then every lesson the walk
    // NaeUnt visits its validity range (untliste_daten.cpp).
    // Returns the lessons visited, in their order.
    std::vector<CUnt*> UpdateDates();
    // Deletes every range of the school year and builds them anew.
    void RebuildZeitbereiche();
    // Recounts every lesson's yearly periods between the two days, week
    // chunk by week chunk.
    void CalcJahresStunden(int vonTag, int bisTag);
    // ---- end validity ranges ----

    // ---- recalculation, change propagation ----
    // The statistics of the list's recalculation run, valid from
    // ResetStatistik to ReportStatistik.
    struct Statistik {
        int gezaehlt = 0;       // lessons that reached the subject step
        int mitD = 0;           // counted lessons of the counted period with D
        int mitPrioritaet = 0;  // counted lessons of the counted period with a priority other than 5
        int periode = -1;       // period of the first counted lesson; -1 none yet
        const CUnt* letzte = nullptr;  // the last counted lesson
    };
    [[nodiscard]] Statistik& GetStatistik() { return m_Statistik; }
    void ResetStatistik() { m_Statistik = Statistik{}; }
    // The warnings about flag D and priorities (messages 10099, 10100).
    void ReportStatistik() const;

    // UpdateIfChanged flag: the views are not updated.
    static constexpr int kOhneAnsichten = 0x01;
    // Recalculates every lesson after the element lists' reset; the list
    // is never empty afterwards.
    void Recalc();
    // The walk over the lessons that enters them in their elements' lists.
    [[nodiscard]] SListenLauf& ListenLauf() { return m_ListenLauf; }
    [[nodiscard]] const SListenLauf& ListenLauf() const { return m_ListenLauf; }
    // Processes the change flags: period data, document modified,
    // recalculation, planning reset, views.
    void UpdateIfChanged(int flags);
    // ---- end recalculation ----

    // ---- Change flags ---------------------------------------------------

    [[nodiscard]] std::uint8_t GetAenderungen() const { return static_cast<std::uint8_t>(m_nZustand >> 8); }
    [[nodiscard]] bool HatAenderung(std::uint8_t bits) const { return (GetAenderungen() & bits) != 0; }
    void SetAenderung(std::uint8_t bits) { m_nZustand |= static_cast<std::uint32_t>(bits) << 8; }
    void ClearAenderung(std::uint8_t bits) { m_nZustand &= ~(static_cast<std::uint32_t>(bits) << 8); }

    // ---- Fields ---------------------------------------------------------

    std::uint32_t m_nZustand = 0;   // state word; its second byte holds the change flags
    std::uint32_t m_nKopieWort = 0;  // copy word; CUnt::CopyFrom resets it
    // The planning list: the lessons the planner works on, in group order;
    // not owned.
    std::vector<CUnt*> m_apPlanListe;
    // Weekly periods times classes over the planning list.
    int m_nPlanKlassenStunden = 0;

private:
    // The position of the walk NaeUnt: the number of period tables and
    // lessons when it started, the next table, the next copy in it and the
    // next lesson.
    struct CNaeUntWalk {
        std::size_t m_nTabellen = 0;
        std::size_t m_nUnterrichte = 0;
        std::size_t m_nTabelle = 0;
        int m_nKopie = 0;
        std::size_t m_nUnt = 0;
    };

    std::vector<std::unique_ptr<CUnt>> m_apUnterrichte;
    std::vector<std::unique_ptr<CUnt>> m_apKopien;
    CNaeUntWalk m_NaeUnt;
    Statistik m_Statistik;
    SListenLauf m_ListenLauf;
};

// The current school's lesson list, or null while its settings object has
// not been made.
CUntListe* GetUntListe();
// The program-wide lesson list (the settings object's list of kind 'U').
CUntListe& TheUntListe();

// The lesson `schritte` steps away from `unt` in the lesson array, counting
// only lessons that pass the filter (FindNaechsteUnt flags): 0 gives the
// first, 999 or more the last passing lesson; the walk stops at either end
// at the last passing lesson reached. Deleted lessons passed become
// inactive. Null only for no lesson.
CUnt* FindNaechsteUnt(CUnt* unt, int schritte, int filter);
// Ascending by database counter.
void SortUntNachDbZaehler(std::vector<CUnt*>& unterrichte);
// Ascending by element address, with flag 1 by short name (byte-wise).
void SortElementeArray(std::vector<CElement*>& elemente, int flag);
