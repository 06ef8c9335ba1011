#pragma once
// The sub-row accessors of the lessons: CDbTabLessonZeilen, their common
// base, finds the owner lesson of a row by its database id and period and
// keeps the scratch lesson the rows of another user's change are collected
// in; CDbTabLessonElement (table LessonElement, code 201) moves a lesson's
// coupling lines, one row per line numbered from 1.
//
// In the open session the rows of a lesson read back go into the scratch
// lesson first; only EndSubRows changes the lesson itself.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabstamm.h"
#include "model/unt.h"

class CDbLessonElement;
class CDbTabLesson;
struct CKoppZeile;

class CDbTabLessonZeilen : public CDbTabUnterzeilen {
public:
    CDbTabLessonZeilen(CDbSitzung& sitzung, std::uint8_t tabCode);

    // The scope, LESSON_ID, TERM_ID and Number.
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    // The owner lesson of the row (LESSON_ID, TERM_ID) becomes the lesson
    // accessor's current lesson; a lesson is no element, so the result is
    // always null.
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    const void* FindOwnerObjekt(const CDbElement0& satz) override;

protected:
    [[nodiscard]] CDbTabLesson* LessonTab() const;
    // The lesson accessor's current lesson.
    [[nodiscard]] CUnt* OwnerUnt() const;
    // The lesson a row read goes into: the owner lesson, in the open
    // session the scratch lesson (null when the row has no lesson).
    CUnt* ZielUnt(const CDbElement0& satz);
    // The element of the kind letter with the database number, its copy
    // for the lesson's period; null for 0 or none.
    CElement* PerElement(char art, std::int32_t nummer, const CUnt& unt);
    // The scratch lesson takes the owner's scalar values and room rows (not
    // a full copy, which would duplicate the students' course choices).
    void ScratchVonOwner(const CUnt& owner);

    CUnt m_Scratch;
};

class CDbTabLessonElement final : public CDbTabLessonZeilen {
public:
    static constexpr int kCode = 201;
    // A line names at most this many classes.
    static constexpr int kMaxKlassen = 100;

    explicit CDbTabLessonElement(CDbSitzung& sitzung);

    [[nodiscard]] bool HasSubRows() const override;
    int BuildSubSaetze() override;
    bool ReadSatz() override;
    void BeginSubRows() override;
    void EndSubRows() override;
    // Every lesson loses its placements, so that the placement rows read
    // after it start from unplaced lessons.
    void AfterRead() override;

    // The line's identifier, texts and student counts (with their blank
    // letters A and a): kElementZuSatz, kSatzZuElement, else only the
    // indicators from BlankFlags.
    void ExchangeSubFields(CDbLessonElement& satz, CKoppZeile* zeile, int flags);
    void ExchangeFields(CDbElement0& satz, int flags) override;

private:
    void BuildKoppZeilen(CUnt& unt);
    void ReadKoppZeile(CDbLessonElement& satz, CUnt& unt);
};
