#pragma once
// CDaten: the program-wide settings object that ties the model together. So
// far it holds the element lists, which it owns and finds by kind letter,
// and the data version of the file read; the rest of the object (current
// elements, working mode, school identification, profile options, the
// further collections) is added with the settings object itself.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "model/alias.h"
#include "model/elliste.h"
#include "model/fachtagzaehler.h"
#include "model/untfolg.h"

class CDaten {
public:
    // The data version from which the data file has its current layout.
    static constexpr std::int32_t kAktuellesFormat = 99;

    // Creates the element lists in their fixed order: M, F, H, G, K, L, R,
    // S, U (the lesson list, CUntListe), =, T, W, I, E, C.
    CDaten();
    ~CDaten();
    CDaten(const CDaten&) = delete;
    CDaten& operator=(const CDaten&) = delete;

    // The list of the kind letter, or null.
    [[nodiscard]] CElListe* GetListe(char art) const;
    // Every list in its order: the order of every walk over all lists.
    [[nodiscard]] const std::vector<std::unique_ptr<CElListe>>& GetListen() const { return m_apListen; }
    // Lets every list resolve the names its elements read (CElListe::ResolveRefs).
    void ResolveAllRefs();

    // The department the planning is restricted to; null for none. The
    // planning list keeps the lessons of other departments as they are.
    CElement* m_pEinschraenkung = nullptr;

    // Lesson sequences (untfolgliste.cpp). Recomputes every sequence after
    // lesson changes: its lessons and marks, the slots where a band stands
    // as a whole, and, while the optimisation runs, the fixing of bands.
    void UpdateGleichzeitig();
    // Flag 1: a sequence whose lessons carry letter B only partly loses it
    // on all its lessons.
    void NormalizeBandFlags(int flags);
    // The lesson sequences; owned.
    std::vector<std::unique_ptr<CUntFolg>> m_apUntFolgen;

    // The data version of the file read (99 and above: the current format).
    std::int32_t m_nDatenVersion = 0;

    // Values the data-file header keeps for the settings object.
    // The header's layout number ("AA01" columns 30-31, the header
    // sub-version); m_nKopfVersionGelesen keeps the number the file had.
    std::int32_t m_nKopfVersion = 0;
    std::int32_t m_nKopfVersionGelesen = 0;
    std::string m_strAbteilung;      // the department whose file was read; empty for the whole school
    std::string m_strElementBezug;   // short name of an element the settings refer to ("AA01" field 4)
    bool m_bKopfSchalter = false;    // a switch kept in "AA02" column 51

private:
    std::vector<std::unique_ptr<CElListe>> m_apListen;

public:
    // ---- aliases ----
    // The aliases; owned. Removed from the array only by AliasesBereinigen,
    // CAliasIter::Remove and the period maintenance.
    std::vector<std::unique_ptr<CAlias>> m_apAliases;
    // ---- end aliases ----

public:
    // ---- checks ----
    // Every subject-day counter; owned. Classes and lessons point to theirs.
    std::vector<std::unique_ptr<CFachTagZaehler>> m_apFachTagZaehler;
    // Takes the counter over and returns it.
    CFachTagZaehler* AddFachTagZaehler(std::unique_ptr<CFachTagZaehler> zaehler);
    // ---- end checks ----

public:
    // ---- recalculation ----
    // At the end of an edit: the lesson list's, then every element list's
    // UpdateIfChanged, in the order of the lists.
    void UpdateChangedLists();
    // After lessons changed from outside the lists' change bits: document
    // modified, validity ranges, planning reset, views (hint 0x2000), and
    // the lesson-group list's bit 3 cleared.
    void AfterLessonChange();
    // ---- end recalculation ----

public:
    // ---- school year and time grid ----
    // Moves the whole model to the school year from `beginn` to `ende`:
    // nothing when both days are unchanged; otherwise the calendar is
    // rebuilt, every stored date is carried over (elements, lessons,
    // periods, holidays) with the year shift, and the ranges are recounted.
    // Flag 1: no closing and reopening of windows.
    void SetSchuljahr(const CDatum& beginn, const CDatum& ende, int flags);
    // After holidays or calendar settings changed: the calendar and every
    // range are rebuilt and the windows reopened.
    void KalenderGeaendert();
    // Flag 1 saves the active time grid as the saved grid (before editing
    // starts). Without flag 1 the edited grid, which then stands in the
    // active grid's place, is taken over: the active grid is rebuilt from it
    // and every per-slot value of the model moves to the slot of the same
    // label (TheStundenUmnummerung).
    void ApplyZeitraster(int flags);
    // 1 while a time-grid change is being taken over.
    bool m_bZeitrasterWechsel = false;
    // ---- end school year and time grid ----
};

// The one settings object of the program.
CDaten& TheDaten();
