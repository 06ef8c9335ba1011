#pragma once
// The working state of the course-year change window: the records of every
// course and student, the rows the two grids show for the chosen class and
// its previous-year class, the marks and carrying them out. The window (a
// Qt frame) only shows these rows and passes the commands on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "courses/lektjahr_daten.h"

class CGridKern;
class CKla;
class CKurs;
class CStudent;

class CJahrWechsel {
public:
    // m_nZustand bits.
    static constexpr std::uint8_t kOk = 0x01;
    static constexpr std::uint8_t kAbbrechen = 0x02;
    static constexpr std::uint8_t kVorgemerkt = 0x04;  // marks wait to be carried out

    // MarkLessons / MarkStudents flags.
    static constexpr int kMarkeKopieren = 0x01;
    static constexpr int kMarkeHochstufen = 0x02;
    static constexpr int kMarkeLoeschen = 0x04;
    static constexpr int kMarkeZurueck = 0x08;

    // Apply flag: the other windows stay open.
    static constexpr int kOhneFenster = 0x01;

    // Records, rows, current records and both classes cleared.
    void Reset();
    // State bits and both classes cleared.
    void SetDefaults();
    // The records of the courses (in order) and of the students that have
    // a class and are not deleted; current records cleared, rows rebuilt.
    void Fill(const std::vector<CKurs*>& kurse, const std::vector<CStudent*>& studenten);
    // The same over all courses and students of the open school.
    void Fill();
    // The new class and the previous-year class; both row lists are rebuilt
    // when the pair changed.
    void SetKlassen(CKla* neu, CKla* vorjahr);
    // The previous-year class that follows choosing `neu` after `vorher`
    // (see the class combo): the first of `klassen` whose short name begins
    // with `neu`'s previous-year name; null when `neu` has none but `vorher`
    // had; else `aktuell` stays.
    [[nodiscard]] static CKla* FolgeVorjahr(const CKla* neu, const CKla* vorher, CKla* aktuell,
                                            const std::vector<CKla*>& klassen);
    void BuildStudentRows();
    void BuildLessonRows();

    // Marks the student rows `von` to `bis` (inclusive, either order): flag
    // kMarkeHochstufen, kMarkeLoeschen or kMarkeZurueck.
    void MarkStudents(int flags, std::size_t von, std::size_t bis);
    // Marks the lesson rows `von` to `bis`: any one of the four flags.
    void MarkLessons(int flags, std::size_t von, std::size_t bis);
    // The marks, planned classes and the three classes of the record go to
    // every other record of its lesson.
    void CopyToSameLesson(const CJahrWUnt& quelle);

    // The heading of the previous-year (true) or the new class column.
    [[nodiscard]] std::string ClassHeading(bool vorjahr) const;

    // Carries out every mark in three passes. Without kOhneFenster the
    // other windows are closed first and reopened after; `schliessschutz`
    // (when given) is told true before and false after, so that the caller
    // keeps its own window open.
    void Apply(int flags, const std::function<void(bool)>& schliessschutz = {});
    // One lesson record with one student record (null: the lesson's own
    // part only) in pass 1, 2 or 3.
    void ApplyPair(CJahrWUnt& unt, CJahrWStudent* student, int pass);

    // ---- Display and command state (lektjahr_anzeige.cpp) ----

    // Commands of the window's toolbar.
    static constexpr int kBefehlLoeschen = 31043;
    static constexpr int kBefehlHochstufen = 31044;
    static constexpr int kBefehlKopieren = 31045;
    static constexpr int kBefehlZurueck = 31046;
    // Whether the toolbar command is enabled: `recht` the user holds right
    // 249; `gewaehlt` selected rows of the active grid, `zeile` the current
    // row there.
    [[nodiscard]] bool BefehlAktiv(int befehl, bool recht, std::size_t gewaehlt, std::size_t zeile) const;
    // Per student row: the student's choice for the record's lesson and
    // subject is linked to that lesson.
    [[nodiscard]] std::vector<bool> StudentenMitKurs(const CJahrWUnt& unt) const;
    // Per lesson row: the student has chosen the row's lesson and subject
    // and is linked to it.
    [[nodiscard]] std::vector<bool> KurseDesStudenten(const CJahrWStudent& student) const;
    // The records of the record's lesson (the detail rows), in array order.
    [[nodiscard]] std::vector<const CJahrWUnt*> GleicherUnterricht(const CJahrWUnt& unt) const;

    // The colours of the two grids (0x00BBGGRR).
    static constexpr std::uint32_t kFarbeNormal = 0xFFFFFF;
    static constexpr std::uint32_t kFarbeAenderung = 0x80FF80;
    static constexpr std::uint32_t kFarbeLoeschung = 0xC0C0FF;
    static constexpr std::uint32_t kFarbeHervorhebung = 0xFFFFC8;
    [[nodiscard]] static std::uint32_t Farbe(EJahrWFarbe farbe);
    // The lessons grid: two heading rows, subject, lesson number and the
    // two class columns of every lesson row (lektjahr_raster.cpp).
    void FillLessonGrid(CGridKern& grid) const;
    // The students grid: two heading rows, the name and the two class
    // columns of every student row.
    void FillStudentGrid(CGridKern& grid) const;

    [[nodiscard]] bool Hat(std::uint8_t bits) const { return (m_nZustand & bits) != 0; }

    std::vector<CJahrWUnt> m_aUnt;
    std::vector<CJahrWStudent> m_aStudenten;
    std::vector<CJahrWUnt*> m_apUntZeilen;
    std::vector<CJahrWStudent*> m_apStudentZeilen;
    std::uint8_t m_nZustand = 0;
    CKla* m_pNeu = nullptr;
    CKla* m_pVorjahr = nullptr;
    CJahrWStudent* m_pAktStudent = nullptr;
    CJahrWUnt* m_pAktUnt = nullptr;
    int m_nAktivesGrid = 1;  // 1 lessons, 2 students

private:
    void ApplyUntTeil(CJahrWUnt& unt, int pass);
    static void ApplyStudentOhneUnt(CJahrWStudent& student);
};
