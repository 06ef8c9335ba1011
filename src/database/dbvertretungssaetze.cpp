#include "database/dbvertretungssaetze.h"

#include <array>

namespace {

using AbsS = CDbEigeneSpalte<CDbAbsence>;
using Abs = CDbAbsence;

constexpr std::array kAbsenceSpalten{
    AbsS{"TypeA", DbArt::Byte, &Abs::m_TypeA},
    AbsS{"IDA", DbArt::Long, &Abs::m_IDA},
    AbsS{"DateFrom", DbArt::Long, &Abs::m_DateFrom},
    AbsS{"DateTo", DbArt::Long, &Abs::m_DateTo},
    AbsS{"ABSENCE_REASON_ID", DbArt::Long, &Abs::m_ABSENCE_REASON_ID},
    AbsS{"Text", DbArt::Text, &Abs::m_AbsText},
    AbsS{"LessonFrom", DbArt::Byte, &Abs::m_LessonFrom},
    AbsS{"LessonTo", DbArt::Byte, &Abs::m_LessonTo},
    AbsS{"TRANSFER_ID", DbArt::Long, &Abs::m_TRANSFER_ID},
    AbsS{"EVENT_ID", DbArt::Long, &Abs::m_EVENT_ID},
};

using PauseS = CDbEigeneSpalte<CDbBreakSupervision>;
using Pause = CDbBreakSupervision;

constexpr std::array kBreakSupervisionSpalten{
    PauseS{"Day", DbArt::Byte, &Pause::m_Day},
    PauseS{"Lesson", DbArt::Byte, &Pause::m_Lesson},
    PauseS{"TEACHER_ID", DbArt::Int, &Pause::m_TEACHER_ID},
    PauseS{"Duration", DbArt::Byte, &Pause::m_Duration},
};

using KalS = CDbEigeneSpalte<CDbCalendar>;

constexpr std::array kCalendarSpalten{
    KalS{"ABSENCE_REASON_ID", DbArt::Long, &CDbCalendar::m_ABSENCE_REASON_ID},
    KalS{"Note", DbArt::Text, &CDbCalendar::m_Note},
    KalS{"FreeLessons", DbArt::Text, &CDbCalendar::m_FreeLessons},
};

using KalTagS = CDbEigeneSpalte<CDbCalendarDay>;

constexpr std::array kCalendarDaySpalten{
    KalTagS{"TypeE", DbArt::Byte, &CDbCalendarDay::m_TypeE},
    KalTagS{"DayText", DbArt::Text, &CDbCalendarDay::m_DayText},
    KalTagS{"ElementIds", DbArt::Text, &CDbCalendarDay::m_ElementIds},
};

using EvS = CDbEigeneSpalte<CDbEvent>;

constexpr std::array kEventSpalten{
    EvS{"DateFrom", DbArt::Long, &CDbEvent::m_DateFrom},
    EvS{"DateTo", DbArt::Long, &CDbEvent::m_DateTo},
    EvS{"ABSENCE_REASON_ID", DbArt::Long, &CDbEvent::m_ABSENCE_REASON_ID},
    EvS{"LessonFrom", DbArt::Byte, &CDbEvent::m_LessonFrom},
    EvS{"LessonTo", DbArt::Byte, &CDbEvent::m_LessonTo},
};

using EvElS = CDbEigeneSpalte<CDbEventElement>;
using EvEl = CDbEventElement;

constexpr std::array kEventElementSpalten{
    EvElS{"CLASS_ID", DbArt::Long, &EvEl::m_CLASS_ID},
    EvElS{"CLASS_PART_ID", DbArt::Long, &EvEl::m_CLASS_PART_ID},
    EvElS{"TEACHER_ID", DbArt::Long, &EvEl::m_TEACHER_ID},
    EvElS{"ROOM_ID", DbArt::Long, &EvEl::m_EV_ROOM_ID},
    EvElS{"ABSENCE_ID", DbArt::Long, &EvEl::m_ABSENCE_ID},
};

using ExS = CDbEigeneSpalte<CDbExam>;

constexpr std::array kExamSpalten{
    ExS{"Date", DbArt::Long, &CDbExam::m_Date},
    ExS{"LessonFrom", DbArt::Byte, &CDbExam::m_LessonFrom},
    ExS{"LessonTo", DbArt::Byte, &CDbExam::m_LessonTo},
};

using ExElS = CDbEigeneSpalte<CDbExamElement>;
using ExEl = CDbExamElement;

constexpr std::array kExamElementSpalten{
    ExElS{"LESSON_ID", DbArt::Long, &ExEl::m_LESSON_ID},
    ExElS{"SUBJECT_ID", DbArt::Long, &ExEl::m_SUBJECT_ID},
    ExElS{"STUDENT_ID", DbArt::Long, &ExEl::m_STUDENT_ID},
    ExElS{"TEACHER_ID", DbArt::Long, &ExEl::m_TEACHER_ID},
    ExElS{"ROOM_ID", DbArt::Long, &ExEl::m_EX_ROOM_ID},
    ExElS{"CouplingNo", DbArt::Int, &ExEl::m_CouplingNo},
    ExElS{"Lesson", DbArt::Byte, &ExEl::m_Lesson},
};

using VtrS = CDbEigeneSpalte<CDbSubstitution>;
using Vtr = CDbSubstitution;

constexpr std::array kSubstitutionSpalten{
    VtrS{"Date", DbArt::Long, &Vtr::m_Date},
    VtrS{"Lesson", DbArt::Byte, &Vtr::m_Lesson},
    VtrS{"TEACHER_IDSubst", DbArt::Long, &Vtr::m_TEACHER_IDSubst},
    VtrS{"TEACHER_IDLessn", DbArt::Long, &Vtr::m_TEACHER_IDLessn},
    VtrS{"SUBJECT_IDSubst", DbArt::Long, &Vtr::m_SUBJECT_IDSubst},
    VtrS{"ROOM_IDSubst", DbArt::Int, &Vtr::m_ROOM_IDSubst},
    VtrS{"LESSON_IDSubst", DbArt::Long, &Vtr::m_LESSON_IDSubst},
    VtrS{"CORRIDOR_ID", DbArt::Long, &Vtr::m_CORRIDOR_ID},
    VtrS{"TRANSFER_ID", DbArt::Long, &Vtr::m_TRANSFER_ID},
    VtrS{"EXAM_ID", DbArt::Long, &Vtr::m_EXAM_ID},
    VtrS{"Coupling", DbArt::Byte, &Vtr::m_Coupling},
    VtrS{"Text2", DbArt::Text, &Vtr::m_Text2},
    VtrS{"ClassIds", DbArt::Text, &Vtr::m_ClassIds},
    VtrS{"AbsenceIds", DbArt::Text, &Vtr::m_AbsenceIds},
};

using VerlS = CDbEigeneSpalte<CDbTransfer>;
using Verl = CDbTransfer;

constexpr std::array kTransferSpalten{
    VerlS{"TEACHER_ID", DbArt::Long, &Verl::m_TEACHER_ID},
    VerlS{"LESSON_ID", DbArt::Long, &Verl::m_LESSON_ID},
    VerlS{"DateFrom", DbArt::Long, &Verl::m_DateFrom},
    VerlS{"DateTo", DbArt::Long, &Verl::m_DateTo},
    VerlS{"LessonFrom", DbArt::Byte, &Verl::m_LessonFrom},
    VerlS{"LessonTo", DbArt::Byte, &Verl::m_LessonTo},
};

}  // namespace

void CDbAbsence::Binden()
{
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbAbsence>> CDbAbsence::Spalten() { return kAbsenceSpalten; }

void CDbBreakSupervision::Binden()
{
    m_bNumber = true;
    m_bTERM_ID = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbBreakSupervision>> CDbBreakSupervision::Spalten()
{
    return kBreakSupervisionSpalten;
}

void CDbCalendar::Binden()
{
    m_bText = true;
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbCalendar>> CDbCalendar::Spalten() { return kCalendarSpalten; }

void CDbCalendarDay::Binden()
{
    m_bNumber = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbCalendarDay>> CDbCalendarDay::Spalten() { return kCalendarDaySpalten; }

void CDbEvent::Binden()
{
    m_bSortId = true;
    m_bFlags = true;
    m_bText = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbEvent>> CDbEvent::Spalten() { return kEventSpalten; }

void CDbEventElement::Binden()
{
    m_bNumber = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbEventElement>> CDbEventElement::Spalten() { return kEventElementSpalten; }

void CDbExam::Binden()
{
    m_bName = true;
    m_bText = true;
    m_bStatistics = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbExam>> CDbExam::Spalten() { return kExamSpalten; }

void CDbExamElement::Binden()
{
    m_bNumber = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbExamElement>> CDbExamElement::Spalten() { return kExamElementSpalten; }

void CDbSubstitution::Binden()
{
    m_bText = true;
    m_bStatistics = true;
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbSubstitution>> CDbSubstitution::Spalten() { return kSubstitutionSpalten; }

void CDbTransfer::Binden()
{
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbTransfer>> CDbTransfer::Spalten() { return kTransferSpalten; }
