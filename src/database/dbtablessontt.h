#pragma once
// The placement accessors of the lessons: CDbTabLessonTT (table Lesson_TT,
// code 202) moves the placed periods of a lesson, one row per placed entry
// among the first weekly-periods entries; CDbTabLessonTTMinut (table
// Lesson_TTMinut, code 203) the entries of its minute placement list that
// have a start. Both number their rows from 1 and name the rooms of a
// placement by room row. The minute table is the last lesson table of the
// load; after it the lessons are numbered, rebuilt and sorted.

#include <cstdint>
#include <memory>

#include "database/dbtablessonelement.h"

class CDbLesson_TT;
class CDbLesson_TTMinut;
class CDbElement0;
struct CUntStd;

class CDbTabLessonTT : public CDbTabLessonZeilen {
public:
    static constexpr int kCode = 202;

    explicit CDbTabLessonTT(CDbSitzung& sitzung, std::uint8_t tabCode = kCode);

    [[nodiscard]] int CompareOwnerRecord(const CDbElement0& /*satz*/) const override { return 0; }
    [[nodiscard]] bool HasSubRows() const override;
    int BuildSubSaetze() override;
    bool ReadSatz() override;
    void BeginSubRows() override;
    void EndSubRows() override;

protected:
    // The placement's time from the row, and into it.
    virtual void SetStdTime(const CDbElement0& satz);
    virtual void GetStdTime(CDbElement0& satz) const;
    // The placement of the row in the lesson: the lesson placed at the
    // row's day and period ("E" first half, "B" second half); null when it
    // cannot be placed there.
    virtual CUntStd* CreateStd(const CDbElement0& satz, CUnt& unt);
    // The common columns, the lesson's key, the number, the rooms by room
    // row and the placement's letters.
    void FillSatz(CDbElement0& satz, std::int32_t nummer);
    void AddSatz(std::int32_t nummer);
    [[nodiscard]] virtual std::unique_ptr<CDbElement0> NewSatz() const;
    // Whether the minute entry or the placement becomes a row.
    [[nodiscard]] virtual bool IstZeile(const CUntStd& std) const;

    CUntStd* m_pStd = nullptr;  // the current placement
    CUnt* m_pZielUnt = nullptr;  // the lesson the rows of a lesson are built from
};

class CDbTabLessonTTMinut final : public CDbTabLessonTT {
public:
    static constexpr int kCode = 203;

    explicit CDbTabLessonTTMinut(CDbSitzung& sitzung);

    [[nodiscard]] bool HasSubRows() const override;
    int BuildSubSaetze() override;
    void BeginSubRows() override;
    void EndSubRows() override;
    // The last lesson table of the load: the period tables numbered
    // uniquely, the document rebuilt, the students' lessons resolved, the
    // lessons and period tables sorted by sort number.
    void AfterRead() override;

protected:
    void SetStdTime(const CDbElement0& satz) override;
    void GetStdTime(CDbElement0& satz) const override;
    CUntStd* CreateStd(const CDbElement0& satz, CUnt& unt) override;
    [[nodiscard]] std::unique_ptr<CDbElement0> NewSatz() const override;
    [[nodiscard]] bool IstZeile(const CUntStd& std) const override { return std.m_nBeginn != 0; }
};
