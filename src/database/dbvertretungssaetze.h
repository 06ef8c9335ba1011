#pragma once
// The recordsets of the calendar and of substitution planning: the days of
// the school-year calendar and their day texts, absences, events with their
// members, substitutions, lesson moves, the break supervisions of the
// corridors, and the exams with their courses, students and supervisions.
//
// Dates are yyyymmdd numbers (0: none). Id lists (ElementIds, ClassIds,
// AbsenceIds) start with a comma and have a comma after every entry; the
// empty list is ",". FreeLessons is the one list without the outer commas.

#include <cstdint>
#include <span>
#include <string>

#include "database/dbelement0.h"
#include "database/dbstammsatz.h"

// The table "Absence": one absence (CAbsenz).
class CDbAbsence : public CDbStammSatz<CDbAbsence, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Absence]";
    static constexpr const char* kSchluessel = "ABSENCE_ID";

    CDbAbsence() { Binden(); }
    CDbAbsence(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbAbsence>> Spalten();

    std::uint8_t m_TypeA = 0;  // table code of the absent element's kind
    std::int32_t m_IDA = 0;
    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;
    std::int32_t m_ABSENCE_REASON_ID = 0;
    std::string m_AbsText;  // the column Text of this table
    std::uint8_t m_LessonFrom = 0;
    std::uint8_t m_LessonTo = 0;
    std::int32_t m_TRANSFER_ID = 0;
    std::int32_t m_EVENT_ID = 0;

private:
    void Binden();
};

// The table "BreakSupervision": one break-supervision entry of a corridor,
// keyed by CORRIDOR_ID, TERM_ID, Day, Lesson and Number.
class CDbBreakSupervision : public CDbStammSatz<CDbBreakSupervision, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[BreakSupervision]";
    static constexpr const char* kSchluessel = "CORRIDOR_ID";

    CDbBreakSupervision() { Binden(); }
    CDbBreakSupervision(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbBreakSupervision>> Spalten();

    std::uint8_t m_Day = 0;
    std::uint8_t m_Lesson = 0;
    std::int32_t m_TEACHER_ID = 0;
    std::uint8_t m_Duration = 0;

private:
    void Binden();
};

// The table "Calendar": one day of the school-year calendar (CKalTag),
// keyed by its Date.
class CDbCalendar : public CDbStammSatz<CDbCalendar, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Calendar]";
    static constexpr const char* kSchluessel = "Date";

    CDbCalendar() { Binden(); }
    CDbCalendar(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbCalendar>> Spalten();

    std::int32_t m_ABSENCE_REASON_ID = 0;
    std::string m_Note;
    std::string m_FreeLessons;

private:
    void Binden();
};

// The table "CalendarDay": one day text of a calendar day with the elements
// of one kind it applies to, keyed by Date and Number.
class CDbCalendarDay : public CDbStammSatz<CDbCalendarDay, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[CalendarDay]";
    static constexpr const char* kSchluessel = "Date";

    CDbCalendarDay() { Binden(); }
    CDbCalendarDay(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbCalendarDay>> Spalten();

    std::uint8_t m_TypeE = 0;
    std::string m_DayText;
    std::string m_ElementIds;

private:
    void Binden();
};

// The table "Event": one event (CVeranstaltung).
class CDbEvent : public CDbStammSatz<CDbEvent, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Event]";
    static constexpr const char* kSchluessel = "EVENT_ID";

    CDbEvent() { Binden(); }
    CDbEvent(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbEvent>> Spalten();

    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;
    std::int32_t m_ABSENCE_REASON_ID = 0;
    std::uint8_t m_LessonFrom = 0;
    std::uint8_t m_LessonTo = 0;

private:
    void Binden();
};

// The table "EventElement": row Number holds the Number-th member of each
// of the event's five lists, 0 where a list is shorter.
class CDbEventElement : public CDbStammSatz<CDbEventElement, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[EventElement]";
    static constexpr const char* kSchluessel = "EVENT_ID";

    CDbEventElement() { Binden(); }
    CDbEventElement(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbEventElement>> Spalten();

    std::int32_t m_CLASS_ID = 0;
    std::int32_t m_CLASS_PART_ID = 0;
    std::int32_t m_TEACHER_ID = 0;
    std::int32_t m_EV_ROOM_ID = 0;  // the column ROOM_ID of this table
    std::int32_t m_ABSENCE_ID = 0;

private:
    void Binden();
};

// The table "Exam": one exam (CKlausur).
class CDbExam : public CDbStammSatz<CDbExam, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Exam]";
    static constexpr const char* kSchluessel = "EXAM_ID";

    CDbExam() { Binden(); }
    CDbExam(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbExam>> Spalten();

    std::int32_t m_Date = 0;
    std::uint8_t m_LessonFrom = 0;
    std::uint8_t m_LessonTo = 0;

private:
    void Binden();
};

// The table "ExamElement": the courses, students and per-period
// supervisions of an exam, spread over numbered rows.
class CDbExamElement : public CDbStammSatz<CDbExamElement, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[ExamElement]";
    static constexpr const char* kSchluessel = "EXAM_ID";

    CDbExamElement() { Binden(); }
    CDbExamElement(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbExamElement>> Spalten();

    std::int32_t m_LESSON_ID = 0;
    std::int32_t m_SUBJECT_ID = 0;
    std::int32_t m_STUDENT_ID = 0;
    std::int32_t m_TEACHER_ID = 0;
    std::int32_t m_EX_ROOM_ID = 0;  // the column ROOM_ID of this table
    std::int32_t m_CouplingNo = 0;
    std::uint8_t m_Lesson = 0;

private:
    void Binden();
};

// The table "Substitution": one substitution (CVertretung).
class CDbSubstitution : public CDbStammSatz<CDbSubstitution, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Substitution]";
    static constexpr const char* kSchluessel = "SUBSTITUTION_ID";

    CDbSubstitution() { Binden(); }
    CDbSubstitution(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbSubstitution>> Spalten();

    std::int32_t m_Date = 0;
    std::uint8_t m_Lesson = 0;
    std::int32_t m_TEACHER_IDSubst = 0;
    std::int32_t m_TEACHER_IDLessn = 0;
    std::int32_t m_SUBJECT_IDSubst = 0;
    std::int32_t m_ROOM_IDSubst = 0;
    std::int32_t m_LESSON_IDSubst = 0;
    std::int32_t m_CORRIDOR_ID = 0;
    std::int32_t m_TRANSFER_ID = 0;
    std::int32_t m_EXAM_ID = 0;
    std::uint8_t m_Coupling = 0;
    std::string m_Text2;
    std::string m_ClassIds;
    std::string m_AbsenceIds;

private:
    void Binden();
};

// The table "Transfer": one lesson move (CVerlegung). Flags is bound but
// carries nothing.
class CDbTransfer : public CDbStammSatz<CDbTransfer, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Transfer]";
    static constexpr const char* kSchluessel = "TRANSFER_ID";

    CDbTransfer() { Binden(); }
    CDbTransfer(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbTransfer>> Spalten();

    std::int32_t m_TEACHER_ID = 0;
    std::int32_t m_LESSON_ID = 0;
    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;
    std::uint8_t m_LessonFrom = 0;
    std::uint8_t m_LessonTo = 0;

private:
    void Binden();
};
