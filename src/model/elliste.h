#pragma once
// CElListe: all elements of one kind. The list owns its elements, creates
// new ones through the factory by kind letter, finds them by element number
// and by short name (linear scans in list order; the first of two equal
// names is found), resolves the links between elements after loading and
// offers the nested iterations of NaeEl, which also visit the per-period
// copies of classes, teachers and rooms. Deleted elements stay in the list
// with their mark and are skipped unless a caller asks for them. Elements
// leave the list only when it is emptied as a whole.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/element.h"
#include "model/elperioden.h"

class CDatum;
class CStudent;

class CElListe {
public:
    // m_nFlags bits.
    static constexpr std::uint8_t kAenderungsBits = 0x0F;
    static constexpr std::uint8_t kHatPeriodenGruppen = 0x10;

    // FindByName flags.
    static constexpr int kNameMeldung = 0x01;       // any of 1, 2: report an unknown name
    static constexpr int kNameMeldung2 = 0x02;
    static constexpr int kNameAnlegen = 0x04;       // undelete a deleted match; create a missing element
    static constexpr int kNameGeloeschte = 0x08;    // deleted elements match
    static constexpr int kNameStill = 0x10;         // never report
    static constexpr int kNameLangname = 0x20;      // compare with the long name
    static constexpr int kNameGrossKlein = 0x40;    // compare in national upper case
    static constexpr int kNameJedes = 0x80;         // every element matches, an empty name too

    // NaeEl options.
    static constexpr int kNaeStart = 0x01;
    static constexpr int kNaeNaechstes = 0x02;
    static constexpr int kNaeOhneGruppen = 0x04;    // no period groups, every list element
    static constexpr int kNaeOhneIgnorierte = 0x08;
    static constexpr int kNaeFortsetzen = 0x10;     // the slot continues where slot - 1 stands
    static constexpr int kNaeGeloeschte = 0x20;

    CElListe(char art, int textNr);
    virtual ~CElListe();
    CElListe(const CElListe&) = delete;
    CElListe& operator=(const CElListe&) = delete;

    // ---- Virtual operations ---------------------------------------------

    // Resolves the links of every element (the per-period copies first),
    // with the read state's kind letter set to the list's kind.
    virtual void ResolveRefs();
    // Kind letter and text number; kinds K, L, R get their period-group array.
    virtual void Init(char art, int textNr);
    // Destroys every element (the current description and its count go too).
    virtual void DeleteAll();
    // The first element with the number (deleted ones with flag 1); with
    // period groups the group's list element stands for a member. Null for 0.
    [[nodiscard]] virtual CElement* FindByNr(int nummer, int flags) const;
    // The element of the short name (see the flag constants); null when
    // none; with kNameAnlegen a missing element is created and appended.
    virtual CElement* FindByName(std::string_view name, int flags);
    // FindByFremdschluessel flag: a matching deleted element lives again and
    // is returned.
    static constexpr int kFremdWiederbeleben = 0x04;
    // The first element not deleted whose foreign key equals the trimmed
    // text exactly (case counts); null for an empty text or no match. With
    // kFremdWiederbeleben a deleted match loses its deleted mark and is
    // returned.
    CElement* FindByFremdschluessel(std::string_view schluessel, int flags);
    // The lookup of the statistics interfaces by their identifier: the same.
    CElement* FindByKey(std::string_view schluessel, int flags) { return FindByFremdschluessel(schluessel, flags); }
    // FindByNr with flag 1, returned when it is valid in the period (period
    // groups) or not deleted; flag 1 returns it in every case.
    [[nodiscard]] virtual CElement* GetAktiv(int nummer, int periode, int flags) const;

    // ---- The factory ----------------------------------------------------

    // A new, empty element of the class of the kind letter; null for any
    // letter without an element class. It belongs to no list yet.
    static std::unique_ptr<CElement> NewElement(char art);
    // A new element of the kind read from its main data-file record
    // (ReadElementRecord, model/elementdatei.h): the list of the kind
    // becomes the list being read (not for teachers and holidays), then the
    // element reads the line and becomes the current element of its kind. A
    // corridor drops the ignored and not-printed flags.
    static std::unique_ptr<CElement> NewElementFromRecord(char art, std::string_view line);

    // ---- The elements ---------------------------------------------------

    [[nodiscard]] int GetSize() const { return static_cast<int>(m_apElemente.size()); }
    // Element i (from 0), deleted ones included; null outside the list.
    [[nodiscard]] CElement* GetAt(int i) const;
    [[nodiscard]] std::span<const std::unique_ptr<CElement>> Elemente() const { return m_apElemente; }
    // Appends an element and returns it.
    CElement* Add(std::unique_ptr<CElement> element);
    // Inserts the element in front of `vor` when that is in the list, else
    // appends it; nothing for no element.
    CElement* InsertBefore(std::unique_ptr<CElement> element, const CElement* vor);
    // Moves an element of the list in front of another of the same kind (to
    // the end for null); false for no element, an element not in the list or
    // different kinds.
    bool MoveBefore(const CElement* element, const CElement* vor);
    // The order of the given elements, then every deleted element in its
    // old order. Elements of the list the array leaves out stay, after those
    // it names; elements not in the list are passed over.
    void SetReihenfolge(std::span<CElement* const> reihenfolge);
    // Swaps elements i and j (from 0); nothing when either is outside the
    // list.
    void Swap(int i, int j);

    // ---- Queries --------------------------------------------------------

    // Index in the list; -1 when absent.
    [[nodiscard]] int IndexOf(const CElement* element) const;
    // Counts the changes of the list other than appending: an insert before
    // another element, a move, a new order, emptying it. (A name index
    // that follows the appended elements is built anew on a change.)
    [[nodiscard]] std::uint32_t GetUmbauten() const { return m_nUmbauten; }
    // More than one period and the list has period groups.
    [[nodiscard]] bool HatPeriodenGruppen() const;
    // True when the list has elements; otherwise the box "Kein Element
    // vorhanden" under the kind's text.
    [[nodiscard]] bool CheckNichtLeer() const;
    // Elements with neither bit 0 nor bit 1 of flag byte 2. (Without flag 1
    // the teacher list is to leave out excluded teachers too, once teachers
    // carry that mark.)
    [[nodiscard]] int CountAktive(int flags) const;
    // A class list: at least one class not deleted has a class-group
    // character '1' to '9'.
    [[nodiscard]] bool HasJahrgang() const;
    // Position among the active elements; the last active one's when the
    // element is not active (-1 when none is).
    [[nodiscard]] int GetAktivIndex(const CElement* element) const;
    // The n-th element (from 1) NaeEl returns with the options in slot 0.
    CElement* GetNtes(int n, int optionen);
    // The longest short name NaeEl returns (at least 3) plus 2.
    int GetMaxNameLen();
    // The first element that is not deleted, or null.
    [[nodiscard]] CElement* GetErstesAktiv() const;
    // Fills `result` (emptied first): with period groups, flag 2 and more
    // than one period the list element of every group; otherwise every
    // element that is not deleted (all with flag 1). Returns the count.
    int GetElemente(std::vector<CElement*>& result, int flags) const;
    // FindByName; for kinds K, L, R (flag 8 added) only when the element's
    // copy in force at the date exists and is not deleted.
    CElement* FindByNameAmDatum(std::string_view name, const CDatum& datum, int flags);

    // ---- Nested iteration -----------------------------------------------

    // Option 1 starts `slot`, option 2 returns the next element (null at the
    // end), option 0x10 makes the slot continue where slot - 1 stands. The
    // period groups come first (each list element, then its copies) unless
    // option 4; deleted elements only with option 0x20, ignored ones are
    // skipped with option 8. Callers nest iterations by using other slots.
    CElement* NaeEl(int optionen, int slot);

    // ---- Fields ---------------------------------------------------------

    CBeschreibung* m_pAktBeschreibung = nullptr;  // while an old-format file is read
    std::uint8_t m_nFlags = 0;
    char m_cArt = 0;
    std::int32_t m_nBeschreibungen = 0;  // description records met while reading the old format
    std::int32_t m_nTextNr = 0;          // line 1 of the text names the kind
    CElPeriodenGruppen* m_pPeriodenGruppen = nullptr;  // not owned; K, L, R only

private:
    std::vector<std::unique_ptr<CElement>> m_apElemente;
    std::uint32_t m_nUmbauten = 0;

public:
    // ---- create and delete ----
    // GetOrCreate flag: ask the user before an element is created.
    static constexpr int kAnlegenFragen = 0x01;
    // The element of the short name, created (and inserted in front of
    // `vor` when that is in the list, else appended) when the list has none;
    // with kAnlegenFragen only after the user said yes. Null when the rights
    // check refuses, for an empty name, one beginning with a blank or with
    // "?" (other than "?"), for "+" and for a kind without element class.
    CElement* GetOrCreate(std::string_view name, int flags, const CElement* vor);
    // A copy of the element with its data under the first free name of the
    // given name followed by 2, 3, ..., inserted in front of it; null when
    // the rights check refuses or the element is not of the list's kind.
    CElement* Duplikat(std::string_view name, const CElement* element, int flags);
    // The first name prefix + n (n = 1, 2, ...) the list has no element of.
    [[nodiscard]] std::string GetFreeName(std::string_view prefix);
    // A copy of the source with its data under GetFreeName (prefix), standing
    // where the source stood (GetOrCreate with the options); with several
    // periods a class, teacher or room copy joins the following periods as
    // the period-change mode says (1 yes, 4 asks 61432, others no). Null
    // when refused or for a source of another kind.
    CElement* CopyElement(std::string_view prefix, const CElement* quelle, int optionen, int periodenModus);
    // ---- end create and delete ----

public:
    // ---- recalculation ----
    // Change bits of m_nFlags.
    static constexpr std::uint8_t kAenderung = 0x01;        // cleared with bits 1 and 2
    static constexpr std::uint8_t kAenderungAnsicht = 0x02;  // elements changed: the views must be updated
    static constexpr std::uint8_t kAenderungWerte = 0x04;   // changed so that the lessons must be recalculated
    static constexpr std::uint8_t kAenderungGruppen = 0x08;  // lesson-group list: cleared by AfterLessonChange
    static constexpr std::uint8_t kAenderungVerarbeitet = kAenderung | kAenderungAnsicht | kAenderungWerte;

    // Processes the list's change bits: document modified, recalculation
    // or views.
    void UpdateIfChanged();
    // MarkOccupancy flags.
    static constexpr int kBelegungMerken = 0x01;   // take a snapshot of the occupancy
    static constexpr int kBelegungNeu = 0x02;      // recount the derived timetable data first
    // Every element except rooms: with flag 1 each slot remembers whether it
    // is occupied (and the classes' and teachers' element counters restart
    // at 0); without it a slot whose occupancy differs from the snapshot
    // marks the element for recomputation and its day as changed.
    void MarkOccupancy(int flags);
    // Every element clears its marks (ClearMarks); change bits 0 to 2 are
    // cleared.
    void ResetForRecalc();
    // ---- end recalculation ----

    // ---- settings object ----
    // Recomputes the timetable counters of every element
    // (CStpEl::BerechneStunden; elements without a timetable are passed over).
    void BerechneStunden();
    // The teacher list: every teacher loses the attribute letters 'Q' and
    // '6' when the school type of the settings object is 1.
    void EntferneMerkmaleQ6();
    // After reading: the lesson numbers stored in the elements' course
    // choices and their entries become lessons, renumbered while the
    // reader's lesson renumbering is active. Nothing while the school year
    // has several periods and no renumbering is active.
    // With `nur`, only the students it accepts.
    void ResolveLessons(const std::function<bool(const CStudent&)>& nur = {});
    // ---- end settings object ----

    // ---- placeholders ----
    // Takes the element out of the list and hands it over; null when it is
    // not in the list.
    std::unique_ptr<CElement> Remove(const CElement* element);
    // ---- end placeholders ----
};

// The list of the element's kind, or null (no element, or no list).
CElListe* GetElListe(const CElement* element);
// The index of the element in the list of its kind; 0 for no element, -1
// when it is not in that list.
int ElementIndex(const CElement* element);
// The element of the trimmed name: first by exact short name, then in
// national upper case; null for an empty name or ".".
CElement* FindElementInArray(std::span<CElement* const> elemente, std::string_view name);
// The element `schritt` places after (before, when negative) the given one
// in the list; 0 gives the first and 999 or more the last element; the walk
// stops at either end; an element not in the list comes back unchanged.
CElement* GetNachbar(CElement* element, const CElListe& liste, int schritt);
// GetNachbar within the list of the element's kind, counting only elements
// that pass the filter: flag 1 skips ignored, flag 2 deleted elements.
CElement* GetNachbarGefiltert(CElement* element, int schritt, int flags);
