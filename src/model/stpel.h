#pragma once
// CStpEl: the base of every element with a timetable of its own: rooms
// directly, classes, teachers and students through CKlaLe. It keeps one slot
// record per time slot of the week (which lesson occupies it), the lessons it
// takes part in, the per-period tables of those lessons, its minimum break,
// three week totals and the link to its period group.
//
// Most questions about the lessons of a class, teacher or room go through
// this class: the lesson walk AlleUnterrichte, the collectors GetUnterrichte
// and GetUntAmDatum, and the slot tests of planning and optimisation.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/periodenzahl.h"
#include "model/element.h"
#include "model/listenlauf.h"
#include "model/minutenstundenplan.h"
#include "model/stpelplanung.h"
#include "model/stpelslotarray.h"

class CAbt;
class CDatum;
class CElPerioden;
class CUnt;
class CZeitbereich;
struct CUntPerioden;
struct CStundenEintrag;
struct CUntStd;

// The lessons of an element at one slot and their placements there, in two
// parallel arrays.
struct CUntAnStunde {
    [[nodiscard]] int GetAnzahl() const { return static_cast<int>(m_apUnt.size()); }
    void Clear()
    {
        m_apUnt.clear();
        m_apStd.clear();
    }

    std::vector<CUnt*> m_apUnt;
    std::vector<const CUntStd*> m_apStd;  // points into the lessons' placement arrays
};

// Placed and open periods counted by ZaehleBelegteStunden: whole periods
// plus a remaining half (in the minute timetable m_nGanze counts minutes).
struct CBelegteStunden {
    int m_nGanze = 0;
    int m_nHalbe = 0;
    int m_nOffenGanze = 0;
    int m_nOffenHalbe = 0;
};

class CStpEl : public CElement {
public:
    // m_nStpFlags bits.
    static constexpr std::uint8_t kPauseLeer = 0x01;         // minimum break not given
    static constexpr std::uint8_t kVergleichGeaendert = 0x02;  // marked changed by the timetable comparison
    static constexpr std::uint8_t kPeriodeGeaendert = 0x08;  // changed in periods
    static constexpr std::uint8_t kOhnePeriodenKopien = 0x10;  // period lookups give the element itself

    static constexpr std::int16_t kStandardPause = 5;  // minutes

    // AlleUnterrichte options.
    static constexpr int kUntStart = 1;
    static constexpr int kUntNaechster = 2;
    static constexpr int kUntNurPeriode = 4;       // with 2: only the given period's copies
    static constexpr int kUntOhneIgnorierte = 8;   // with 2: skip lessons ignored in the timetable

    CStpEl();
    ~CStpEl() override;

    // ---- Virtual operations ---------------------------------------------

    // The element comparison; unless both are deleted also the minimum break.
    [[nodiscard]] bool IsEqual(const CElement& other) const override;
    // Unless flag 1 ClearData first; the element copy, the slot table record
    // by record, the lessons and lesson-period tables, the timetable fields;
    // the copy never shares the source's period link.
    void CopyFrom(const CElement& source, int flags) override;
    // Frees the slot table (size 0), empties the lesson list, then the
    // element's ClearData.
    void ClearData() override;
    // The copy for period p (see stpel_perioden.cpp); flag 1 also finds a
    // deleted copy.
    CElement* GetPeriodEl(int periode, int flags) override;
    // Period number + 1 with more than one period, else 0.
    [[nodiscard]] int GetPeriodNr() const override;
    // 0 when a current department is set and the element is not in it (flag
    // 1 shows message 10275 first); else 1.
    int CheckAktAbt(int flags) const override;
    // The timetable fields' defaults: one empty slot record per slot of the
    // week plus slot 0, no lessons, a minimum break of 5 (not given).
    void Reset() override;
    // The element's temporary marks, and the lesson list is emptied.
    void ClearMarks() override;
    // The print name of lists and reports: print flag 0 the short name, any
    // other value the long name (the short name when it is empty). Teachers
    // and students compose it from the print-name settings of CDaten.
    [[nodiscard]] virtual std::string GetText(int druck) const;
    // The department named by the "SP" record: classes and rooms keep the
    // name (and the department when one was found), teachers replace their
    // department list by it. Null `abt` when none was looked up.
    virtual void SetSPAbteilung(std::string_view name, CAbt* abt);

    // ---- Periods (stpel_perioden.cpp) -----------------------------------

    // With several periods the list element of the period group, otherwise
    // the element itself.
    [[nodiscard]] CElement* GetHauptEl();
    // K, L, R with several periods: marks the element changed in periods and
    // returns 1; else 0.
    int MarkPeriodChanged();
    // Has the period table rebuild the period copies of the element's kind.
    void RebuildPeriodLinks();
    // Several periods, a period link and more than one copy in it.
    [[nodiscard]] bool HasPeriodCopies() const;
    // The element itself with one period, without a period group, or with
    // no period copies; null for a date outside the school year; otherwise
    // the copy of the period the date lies in (the list element when that
    // period is loaded).
    [[nodiscard]] CElement* GetPeriodElAtDate(const CDatum& datum);
    // K, L, R with several periods: a copy for the period exists and is not
    // deleted.
    [[nodiscard]] bool HasPeriodEl(int periode);
    // The element's period link, or that of the element of the same short
    // name in the list of its kind; null with one period.
    CElPerioden* FindPeriodLink();
    // Makes or refreshes the copy for period p; 1 when a new copy was made.
    int MakePeriodEl(int periode);
    // With several periods: a line break (flag 1), "Periode: " (flag 2),
    // then the short name of the element's period; empty with one period.
    [[nodiscard]] std::string GetPeriodText(int flags) const;

    // ---- Slots (stpel_slots.cpp) ----------------------------------------

    // The lessons of the element placed at the slot (the slot record's lesson
    // first) with their placements there.
    void GetUntAnStunde(CUntAnStunde& result, int stunde) const;
    // 0 for a free slot; else the OR over the lessons at the slot: a lesson
    // with half periods gives 2 for a second-half placement, 4 for a
    // first-half one, else 1; every other lesson 1.
    [[nodiscard]] int GetStundenArt(int stunde) const;
    // False when the slot holds a lesson, when the class-group table blocks
    // it, or (students) when the class holds a lesson without student list.
    [[nodiscard]] bool IsStundeFrei(int stunde) const;
    // The slot record; for a student whose own slot is free the class's
    // record when the lesson there has no student list. Null outside.
    [[nodiscard]] const CStpElSlot* GetBelegung(int stunde) const;
    // Sets or clears the mark (state bit 4) of the slots von .. bis.
    void SetMarkBereich(bool an, int von, int bis);
    // Minute timetable: the slot of the weekday whose start minute matches,
    // the one occupied by the lesson first; 0 when none.
    [[nodiscard]] int FindMinutStunde(const CUnt* unt, int tag, int beginn) const;
    // Minute timetable (stpel_minuten.cpp): whether the placement's span is
    // free for the element. A blocked span of the day sets `gesperrt`; an
    // overlapping placement record gives its lesson and that lesson's
    // placement there. The blocked-span list is made when missing.
    bool CheckMinutenSlot(const CUntStd& std, bool& gesperrt, CUnt*& unt, CUntStd*& untStd);
    // The placement record that begins at the placement's day and begin
    // minute; null when none.
    [[nodiscard]] const CStpElSlot* FindMinutenStd(const CUntStd& std) const;
    // Picks a lesson at the slot into `zustand` and returns its placement
    // there (null when the slot holds none); flag 1 skips `unt`, flag 2
    // prefers it.
    const CUntStd* GetStdZustand(const CUnt* unt, CUntAnStunde& result, CStpElSlot& zustand, int stunde,
                                 int flags) const;
    // The lesson leaves the slot record it holds: the first further lesson
    // still placed at the slot takes it with its placement's fixed and
    // half-slot marks; the collision mark stays while further lessons remain.
    // Null and a free record when none is left. The minute timetable looks
    // the lessons up as GetStdZustand does.
    const CUntStd* ZelleUebergeben(CStpElSlot& zelle, int stunde, const CUnt* unt);
    // The further lessons still placed at the slot besides the record's
    // lesson; lessons no longer placed there leave the list.
    int ZaehleWeitere(int stunde);
    // True when pred(const CUnt&) holds for the record's lesson or a further
    // lesson still placed at the slot; nothing is allocated.
    template <class Pred>
    [[nodiscard]] bool EinerAnStunde(int stunde, Pred&& pred) const
    {
        const CUnt* halter = m_aSlots.GetUnt(stunde);
        if (halter != nullptr && pred(*halter)) return true;
        bool gefunden = false;
        m_aSlots.FuerWeitere(stunde, [&](const CUnt* unt) {
            if (!gefunden && IstWeitererPlatziert(*unt, stunde)) gefunden = pred(*unt);
        });
        return gefunden;
    }
    // The lesson is placed at the slot with the element taking part.
    [[nodiscard]] bool IstWeitererPlatziert(const CUnt& unt, int stunde) const;
    // Flag 1 remembers the element's short name and its combined time
    // requests (with a class's or teacher's per-day rules); flag 2, for the
    // element of that name, clears the slot mark where a remembered block
    // (value 1) is gone, and a class or teacher has its per-day rules placed
    // again. One remembered element per school.
    void MerkeMarkierung(int flags);
    // May the lesson use the slot: null lesson, free slot, the same lesson;
    // classes also take lessons of the same collision digit or with student
    // lists that share no student.
    [[nodiscard]] bool KannStundeBelegen(int stunde, const CUnt* unt) const;

    // The element has the kind letter and stands in the array; with several
    // periods an entry of the same short name counts as well.
    template <class T>
    [[nodiscard]] bool IsInListe(char art, std::span<T* const> liste) const
    {
        if (m_cArt != art) return false;
        const bool perioden = GetPeriodenZahl() > 1;
        for (const T* eintrag : liste) {
            if (eintrag == nullptr) continue;
            if (static_cast<const CElement*>(eintrag) == this) return true;
            if (perioden && eintrag->m_strName == m_strName) return true;
        }
        return false;
    }
    template <class T>
    [[nodiscard]] bool IsInListe(char art, const std::vector<T*>& liste) const
    {
        return IsInListe(art, std::span<T* const>(liste));
    }

    // ---- Lessons (stpel_unterrichte.cpp) --------------------------------

    // The lesson walk: option 1 starts, option 2 (+4 only the period given
    // through `periode`, +8 without ignored lessons) returns the next lesson
    // and stores its period through `periode`; null at the end. One walk at
    // a time per element. Any other option shows "AlleUnterrichte falsche
    // Option" and gives null.
    CUnt* AlleUnterrichte(int option, int* periode);
    // The element's lessons that pass the element's lesson filter (flags of
    // CElement::PasstUnterricht and below).
    void GetUnterrichte(std::vector<CUnt*>& result, const CZeitbereich* bereich, int flags);
    // The lessons of one period; flag 2 skips ignored lessons.
    void GetUnterrichteDerPeriode(std::vector<CUnt*>& result, int periode, int flags);
    // GetUnterrichte; a student with flag 8 adds the lessons of its class
    // that carry no student list.
    void GetUnterrichteMitKlasse(std::vector<CUnt*>& result, const CZeitbereich* bereich, int flags);
    // The element's day occupation string of the date: one character per
    // period of the day (see planning/tagesbelegung.h, which defines it).
    void TagesBelegung(const CDatum& datum, std::span<char, 51> puffer);
    // The lessons the element holds on a date at a period of the day; true
    // when there are any. The lessons are collected afresh on every call, so
    // that a change of the lessons shows at once (flag 1, collect again, is
    // therefore always in force).
    bool GetUntAmDatum(std::vector<CUnt*>& result, const CDatum& datum, int stunde, int flags);
    // The element's timetable entries of a date, one per placement (in the
    // minute timetable per minute placement, with its start and length; else
    // with its period of the day): lesson number, first subject, classes and
    // the placement's first room. The list is emptied first; true when it
    // holds entries.
    bool GetStundenAmDatum(const CDatum& datum, std::vector<CStundenEintrag>& eintraege);

    // ---- Totals (stpel_summen.cpp) --------------------------------------

    // Recomputes weekly hours, placed hours and missing morning hours.
    void BerechneStunden();
    // Weekly hours of the lessons in force in the current range, not
    // ignored, that contain the other element.
    [[nodiscard]] int StundenMit(const CElement* anderes) const;
    // The weekly hours of the current period's lessons (minute timetable:
    // minutes); flag 1 rooms skip lessons without them, flag 2 skips ignored
    // lessons.
    int SummeWochenstunden(int flags);
    // Distinct placed slots of the lessons of period 0, half placements as
    // halves; the open periods too. Returns whole periods plus a half.
    int ZaehleBelegteStunden(CBelegteStunden& zaehler);

    // ---- Fields ---------------------------------------------------------

    CStpElSlotArray m_aSlots;                   // index = slot of the week; 0 unused
    // The timetable comparison with a second instance found a difference
    // in the element's timetable.
    bool m_bVergleichGeaendert = false;
    std::vector<CUnt*> m_apUnterrichte;         // the lessons, rebuilt by the lesson list
    std::vector<CUntPerioden*> m_apUntPerioden;  // with several periods: the lessons' period tables
    // What the two lists know of the lesson list's walks (listenlauf.h).
    CListenMarke m_ListenMarke;
    std::uint8_t m_nStpFlags = 0;
    std::uint8_t m_nPeriode = 0;  // the period whose data this object holds
    std::int16_t m_nMinPause = kStandardPause;  // minutes
    std::int16_t m_nWochenStunden = 0;
    std::int16_t m_nVerplant = 0;          // occupied slots
    std::int16_t m_nFehlendVormittag = 0;  // missing morning hours
    CElPerioden* m_pPerioden = nullptr;  // shared by the element and its copies; not owned
    CStpElPlanung m_Planung;             // working values of the planning

private:
    // The position of the element's lesson walk (AlleUnterrichte): the next
    // lesson-period table, the next copy in it and the next lesson of the
    // element's own list.
    struct CUntWalk {
        std::size_t m_nTabelle = 0;
        std::size_t m_nPeriode = 0;
        std::size_t m_nListe = 0;
    };
    CUntWalk m_UntWalk;

protected:
    // Resets the timetable fields from the flags to the period link.
    void ClearStpFelder();
    // Copies the timetable part of another timetable element (no ClearData).
    void CopyStpTeil(const CStpEl& quelle);

public:
    // ---- periods and validity ----
    // Before the element is edited in the active period: the active period
    // and its descendants get copies of their own. `result` receives the
    // list element and the copies in force for those periods (the element
    // itself with one period or without a group).
    void TrennePeriodenKopien(std::vector<CElement*>& result);
    // ---- end periods and validity ----

public:
    // ---- school year and time grid ----
    // The time requests, then the slot table move to the new slot numbers
    // of a time-grid change.
    void RemapZeitraster() override;
    // ---- end school year and time grid ----

public:
    // ---- class, teacher and student records ----
    // The department the "SP" record names; none here.
    [[nodiscard]] virtual const CAbt* GetSPAbteilung() const { return nullptr; }
    // ---- end class, teacher and student records ----
};

// A new empty class, teacher or room for K, L, R; null for other letters.
std::unique_ptr<CElement> NewStpEl(char art);

// Appends the lesson when its validity range overlaps the range (always
// without a range).
void AddUntInZeitbereich(std::vector<CUnt*>& result, const CZeitbereich* bereich, CUnt* unt);

// Both elements hold the slot with the same lesson, or the lessons at the
// slot have one in common.
bool StpElGemeinsamerUnt(const CStpEl* a, const CStpEl* b, int stunde);

// The period group of a timetable element; null for every other element and
// for an element without one.
CElPerioden* PeriodenGruppe(const CElement* element);
