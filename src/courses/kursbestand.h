#pragma once
// The course list of the school: every coupling line with a subject of a
// lesson with a student list is one course. The list is a cache of the
// lessons, rebuilt when the lesson list says its course data are stale (or
// the list is empty); every rebuild raises the generation number, so that a
// holder of course pointers can tell they no longer live. A second list
// holds the courses of an explicitly asked period.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/kurs.h"

class CKla;
class CKursKollisionen;
class CStudent;
class CUnt;

using KursListe = std::vector<std::unique_ptr<CKurs>>;

namespace kursbestand {

// FillKurse / CKursIterator filter flags (a course passes when any set
// criterion holds) and sort flags.
constexpr int kAlle = 0x01;
constexpr int kKlasse = 0x02;
constexpr int kMehrereJahrgaenge = 0x04;
constexpr int kJahrgang = 0x08;
constexpr int kSortName = 0x100;      // subject short name / student short name
constexpr int kSortKlasse = 0x100;    // students: class first
constexpr int kSortLangname = 0x400;  // students: long name
constexpr int kSortFachIndex = 0x400;  // courses: position in the subject list
// FillStudenten filters.
constexpr int kStudentKlasse = 0x02;
constexpr int kStudentJahrgang = 0x08;

}  // namespace kursbestand

class CKursBestand {
public:
    // Builds the courses of the period (-1: the current one) into `ziel`,
    // or into the global list when `ziel` is null. Lessons removed by a
    // delete release their student lists; deleted lessons give no course.
    void BuildKurse(KursListe* ziel, int periode);
    // Builds the global list; views are told when it held courses before.
    void RebuildKurse();
    // Builds the global list when it is empty (silently) or stale (telling
    // the views); clears the stale flag.
    void EnsureKurse();
    // Only when stale: builds the global list, telling the views when it
    // held courses.
    void RefreshKurseIfStale();
    // On document close: deletes the courses of both lists and forgets the
    // selected grade and class.
    void Clear();
    // Deletes the courses of both lists (the document's close, through
    // CKursPlanung::Clear).
    void LeereListen();

    // The first course of the global list with the lesson and (when given)
    // the subject; null when none. Does not rebuild.
    [[nodiscard]] CKurs* FindKurs(const CUnt* unt, const CFa* fach) const;
    // The lesson by number (not deleted) and subject by short name.
    [[nodiscard]] CKurs* FindKursByNr(int nummer, std::string_view fach) const;
    // The courses of the pairs up to the shorter list (null where none).
    [[nodiscard]] std::vector<CKurs*> FillKurseByNr(const std::vector<int>& nummern,
                                                    const std::vector<std::string>& faecher) const;
    // The courses passing the filter flags, sorted by the sort flags.
    [[nodiscard]] std::vector<CKurs*> FillKurse(int flags, const CKla* klasse, int jahrgang);
    // The students passing the filters, sorted by the sort flags. A student
    // named "." among two or more is deleted with its choices.
    [[nodiscard]] std::vector<CStudent*> FillStudenten(int flags, const CKla* klasse, int jahrgang);

    // The collisions of the course with the lessons of the list (other
    // than its own, not deleted, in force at a common time): a teacher of
    // the course's lesson (not a placeholder) teaching there gives result
    // bit 0x100, a student in both student lists bit 0x200; one record per
    // course met, in `aus` (emptied first). Reads the global list as it is
    // (kurs_kollisionen.cpp).
    int FindKollisionen(const std::vector<CUnt*>* unterrichte, const CKurs* kurs, CKursKollisionen& aus) const;

    // The global list (as built; no rebuild).
    [[nodiscard]] const KursListe& Kurse() const { return m_aKurse; }
    // The list of an explicit period, emptied and rebuilt.
    const KursListe& KursePeriode(int periode);
    // Raised by every rebuild of the global list and by Clear.
    [[nodiscard]] std::uint32_t GetGeneration() const { return m_nGeneration; }
    // Raised by every rebuild of the explicit period's list and by Clear.
    [[nodiscard]] std::uint32_t GetPeriodeGeneration() const { return m_nPeriodeGeneration; }

private:
    KursListe m_aKurse;
    KursListe m_aKursePeriode;
    std::uint32_t m_nGeneration = 1;
    std::uint32_t m_nPeriodeGeneration = 1;
};

// The course list of the open school.
CKursBestand& TheKursBestand();
// Registers the course list as the course planning of the lower layers
// (with KursDiensteAnmelden).
void KursPlanungAnmelden();
// Registers the answers of the band conditions and of the grids' course
// rows (kurs_dienste.cpp).
void KursDiensteAnmelden();

// The course passes the filter flags (kursbestand::kAlle ...): any set
// criterion holding lets it through.
[[nodiscard]] bool PasstKursFilter(const CKurs& kurs, int flags, const CKla* klasse, int jahrgang);
// The class's short name as the student sort key; "z" without a class.
[[nodiscard]] std::string KlassenSortName(const CKla* klasse);

// Stable sorts: courses by subject name (0x100) or subject-list position
// (0x400); students by class (0x100), then long name (0x400) or short name,
// both without case (CompareNational).
// Nothing happens without a sort flag.
void SortKurse(std::vector<CKurs*>& kurse, int flags);
void SortStudenten(std::vector<CStudent*>& studenten, int flags);
