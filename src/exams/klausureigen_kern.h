#pragma once
// What the pages of the exam property sheet do to the working copy, without
// widgets: taking courses (with their students), bands and students,
// removing courses and students, and setting the one teacher and room of
// the exam's periods. The student check's warning is the caller's.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class CElement;
class CFa;
class CKla;
class CKlausur;
class CStudent;
class CUnt;
class CUntFolg;

// The statistics code of a choice matches: an empty code matches every
// choice, else the choice's statistics text holds one of its characters.
[[nodiscard]] bool KlausurStatistikPasst(std::string_view code, std::string_view text);
// The school asks for a statistics code before courses or bands are taken
// (Germany, North Rhine-Westphalia) and the code is empty.
[[nodiscard]] bool KlausurStatistikVerlangt(std::string_view code);

// The planning window's class and grade filter of the students taken.
struct CKlausurStudentFilter {
    const CKla* pKlasse = nullptr;  // null: the grade counts
    int nJahrgang = 0;              // 0: every grade
    // A student without a class always passes.
    [[nodiscard]] bool Passt(const CStudent& student) const;
};

// Called for a student before it is added (the student check's warning).
using KlausurWarnung = std::function<void(const CStudent&)>;

// Adds the student unless the exam has it; true when added.
bool KlausurStudentAufnehmen(CKlausur& klausur, CStudent* student, const KlausurWarnung& warnen);
// Adds the course (lesson and subject) unless the exam holds it, then the
// lesson's students that pass the filter and have a choice of the course in
// the term whose statistics text matches `code`. -1 when the course was
// there already, else the number of students added.
int KlausurKursAufnehmen(CKlausur& klausur, CUnt* unt, CFa* fach, int zeile, const CKlausurStudentFilter& filter,
                         std::string_view code, int periode, const KlausurWarnung& warnen);
// Every coupling line with a subject of every lesson of the band, as
// courses; the number of students added.
int KlausurBandAufnehmen(CKlausur& klausur, const CUntFolg& band, const CKlausurStudentFilter& filter,
                         std::string_view code, int periode, const KlausurWarnung& warnen);
// Removes the course entries (students) at the indexes; the number removed.
int KlausurKurseEntfernen(CKlausur& klausur, std::vector<int> indexe);
int KlausurStudentenEntfernen(CKlausur& klausur, std::vector<int> indexe);

// The teacher ('L') or room ('R') becomes the only one of the periods from
// slot `von` to `bis`; the number of slots that changed.
int KlausurAufsichtSetzen(CKlausur& klausur, int von, int bis, CElement* element);
// Empties the teachers (spalte 1) or rooms (spalte 2) of the slots; the
// number of slots that had any.
int KlausurAufsichtLeeren(CKlausur& klausur, int von, int bis, int spalte);
// The teacher ('L') or room ('R') of the term whose short name is `text`
// (exactly, else ignoring case); null when none.
[[nodiscard]] CElement* KlausurAufsichtSuchen(char art, int periode, std::string_view text);

// The background of a student row by the student check's code (COLORREF);
// 0xFFFFFFFF for none.
inline constexpr std::uint32_t kKeineFarbe = 0xFFFFFFFF;
[[nodiscard]] std::uint32_t KlausurPruefFarbe(int code);
