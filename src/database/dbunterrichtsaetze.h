#pragma once
// The recordsets of the lesson tables: the lesson, its coupling lines, its
// placements by period and by minute, the lesson groups, the lesson
// sequences and the band conditions of course planning.
//
// Id lists (ClassIds, RoomIds, LessonIds ...) are texts that start with a
// comma and have a comma after every entry; the empty list is ",".

#include <cstdint>
#include <span>
#include <string>

#include "database/dbbloecke.h"
#include "database/dbelement.h"
#include "database/dbstammsatz.h"

// The table "Lesson": one lesson (CUnt), one row per lesson and term. The
// twelve blank indicators start set: a cleared record says "nothing given".
class CDbLesson : public CDbStammSatz<CDbLesson, CDbElement0, 12>, public CDbBloecke {
public:
    static constexpr const char* kTabelle = "[Lesson]";
    static constexpr const char* kSchluessel = "LESSON_ID";
    // Blank letters A a B b C c D d G g H h, in this order.
    enum Leer : int {
        kDateFrom, kDateTo, kDoubleMin, kDoubleMax, kBloecke, kPeriodsRoom,
        kPriority, kPlannedYear, kSubjectSeqCla, kSubjectSeqTea, kNoStudentMin, kNoStudentMax,
    };
    static constexpr int kLeerBeimLeeren = 1;

    CDbLesson() { Binden(); }
    CDbLesson(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbLesson>> Spalten();

    std::int32_t m_SortIdFinPer = 0;
    std::int32_t m_LessonNr = 0;
    std::uint8_t m_Periods = 0;
    std::uint8_t m_DoubleMin = 0;
    std::uint8_t m_DoubleMax = 0;
    std::uint8_t m_PeriodsRoom = 0;
    std::uint8_t m_Priority = 0;
    std::int32_t m_PlannedYear = 0;
    std::string m_SubjectSeqCla;
    std::string m_SubjectSeqTea;
    std::string m_ClassCollision;
    std::string m_OptFlag;
    std::string m_LesnGroups;
    std::int32_t m_PlannedWeekMinut = 0;
    std::int32_t m_PlannedYearMinut = 0;
    std::int32_t m_LESSON_GROUP_ID = 0;
    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;
    std::uint8_t m_ReasonNotPlanned = 0;
    std::int32_t m_TimeNotPlanned = 0;
    std::int32_t m_NoStudentMin = 0;
    std::int32_t m_NoStudentMax = 0;
    std::string m_YPPerPeriod1;
    std::string m_YPPerPeriod2;
    std::string m_IntensiveTerm;
    std::string m_PartNos;

private:
    void Binden();
};

// The table "LessonElement": one coupling line (CKoppZeile) of a lesson,
// keyed by LESSON_ID, TERM_ID and the line's 1-based Number.
class CDbLessonElement : public CDbStammSatz<CDbLessonElement, CDbElement0, 2> {
public:
    static constexpr const char* kTabelle = "[LessonElement]";
    static constexpr const char* kSchluessel = "LESSON_ID";
    enum Leer : int { kNoStudentMale, kNoStudentFemale };
    static constexpr int kLeerBeimLeeren = 1;

    CDbLessonElement() { Binden(); }
    CDbLessonElement(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbLessonElement>> Spalten();

    std::int32_t m_TEACHER_ID = 0;
    std::int32_t m_TEACHER_ID_ORIGINAL = 0;
    std::int32_t m_SUBJECT_ID = 0;
    std::int32_t m_LINE_ROOM_ID = 0;  // the column ROOM_ID of this table
    std::int32_t m_CLASS_ROOM_ID = 0;
    std::string m_ClassIds;
    std::int32_t m_NoStudentMale = 0;
    std::int32_t m_NoStudentFemale = 0;
    std::int32_t m_Identifyer = 0;
    std::string m_Text2;
    std::string m_Type1;
    std::string m_Type2;
    std::string m_Reason;

private:
    void Binden();
};

// The common columns of the two placement tables: TERM_ID, Number (the
// row's 1-based position among the lesson's placements) and Flags, then
// LESSON_ID, RoomIds (one entry per room row of the lesson, 0 for none)
// and Day.
template <class K>
class CDbLesson_TT0 : public CDbStammSatz<K, CDbElement0, 0> {
public:
    static constexpr const char* kSchluessel = "LESSON_ID";

    CDbLesson_TT0() = default;
    CDbLesson_TT0(std::string dsn, CDatabase* db) : CDbStammSatz<K, CDbElement0, 0>(std::move(dsn), db) {}

    std::string m_RoomIds;
    std::uint8_t m_Day = 0;

protected:
    // Called by the table class once its own members exist.
    void Binden()
    {
        this->m_bTERM_ID = true;
        this->m_bNumber = true;
        this->m_bFlags = true;
        this->CountFields();
    }
};

// The table "Lesson_TT": one placed period (CUntStd) of a lesson.
class CDbLesson_TT : public CDbLesson_TT0<CDbLesson_TT> {
public:
    static constexpr const char* kTabelle = "[Lesson_TT]";

    CDbLesson_TT() { Binden(); }
    CDbLesson_TT(std::string dsn, CDatabase* db) : CDbLesson_TT0(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbLesson_TT>> Spalten();

    std::uint8_t m_Lesson = 0;  // period of the day
};

// The table "Lesson_TTMinut": one entry of a lesson's placement list by
// minute.
class CDbLesson_TTMinut : public CDbLesson_TT0<CDbLesson_TTMinut> {
public:
    static constexpr const char* kTabelle = "[Lesson_TTMinut]";

    CDbLesson_TTMinut() { Binden(); }
    CDbLesson_TTMinut(std::string dsn, CDatabase* db) : CDbLesson_TT0(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbLesson_TTMinut>> Spalten();

    std::int32_t m_Start = 0;
    std::int32_t m_Duration = 0;
};

// The table "LessonGroup": one lesson group (CGru, kind letter G). The two
// interruption lists are parallel id lists of yyyymmdd dates. Clearing the
// record leaves the two blank indicators as they are.
class CDbLessonGroup : public CDbStammSatz<CDbLessonGroup, CDbElement1, 2> {
public:
    static constexpr const char* kTabelle = "[LessonGroup]";
    static constexpr const char* kSchluessel = "LESSON_GROUP_ID";
    enum Leer : int { kDateFrom, kDateTo };
    static constexpr int kLeerBeimLeeren = -1;

    CDbLessonGroup() { Binden(); }
    CDbLessonGroup(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbLessonGroup>> Spalten();

    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;
    std::int32_t m_Week = 0;
    std::string m_InrerruptionsFrom;
    std::string m_InrerruptionsTo;

private:
    void Binden();
};

// The table "LessonSequence": one lesson sequence (CUntFolg), keyed by
// Type (the kind character less '0'), LESSON_SEQUENCE_ID and TERM_ID.
class CDbLessonSequence : public CDbStammSatz<CDbLessonSequence, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[LessonSequence]";
    static constexpr const char* kSchluessel = "LESSON_SEQUENCE_ID";

    CDbLessonSequence() { Binden(); }
    CDbLessonSequence(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbLessonSequence>> Spalten();

    std::uint8_t m_Periods = 0;
    std::string m_LessonIds;

private:
    void Binden();
};

// The table "CouplCond": one band condition (CBandBed) of course planning;
// LessonIds and SubjectIds are parallel id lists of its (lesson, subject)
// pairs.
class CDbCouplCond : public CDbStammSatz<CDbCouplCond, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[CouplCond]";
    static constexpr const char* kSchluessel = "COUPL_COND_ID";

    CDbCouplCond() { Binden(); }
    CDbCouplCond(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbCouplCond>> Spalten();

    std::int32_t m_Conflict_COUPL_COND_ID = 0;
    std::int32_t m_MaxCourses = 0;
    std::string m_LessonIds;
    std::string m_SubjectIds;

private:
    void Binden();
};
