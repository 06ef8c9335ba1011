#include "database/dbunterrichtsaetze.h"

#include <array>

namespace {

using LessonS = CDbEigeneSpalte<CDbLesson>;
using Lsn = CDbLesson;

constexpr std::array kLessonSpalten{
    LessonS{"SortIdFinPer", DbArt::Int, &Lsn::m_SortIdFinPer},
    LessonS{"LessonNr", DbArt::Long, &Lsn::m_LessonNr},
    LessonS{"Periods", DbArt::Byte, &Lsn::m_Periods},
    LessonS{"DoubleMin", DbArt::Byte, &Lsn::m_DoubleMin, Lsn::kDoubleMin},
    LessonS{"DoubleMax", DbArt::Byte, &Lsn::m_DoubleMax, Lsn::kDoubleMax},
    LessonS{"PeriodsRoom", DbArt::Byte, &Lsn::m_PeriodsRoom, Lsn::kPeriodsRoom},
    LessonS{"Priority", DbArt::Byte, &Lsn::m_Priority, Lsn::kPriority},
    LessonS{"PlannedYear", DbArt::Int, &Lsn::m_PlannedYear, Lsn::kPlannedYear},
    LessonS{"SubjectSeqCla", DbArt::Text, &Lsn::m_SubjectSeqCla, Lsn::kSubjectSeqCla},
    LessonS{"SubjectSeqTea", DbArt::Text, &Lsn::m_SubjectSeqTea, Lsn::kSubjectSeqTea},
    LessonS{"ClassCollision", DbArt::Text, &Lsn::m_ClassCollision},
    LessonS{"OptFlag", DbArt::Text, &Lsn::m_OptFlag},
    LessonS{"LesnGroups", DbArt::Text, &Lsn::m_LesnGroups},
    LessonS{"PlannedWeekMinut", DbArt::Int, &Lsn::m_PlannedWeekMinut},
    LessonS{"PlannedYearMinut", DbArt::Long, &Lsn::m_PlannedYearMinut},
    LessonS{"LESSON_GROUP_ID", DbArt::Int, &Lsn::m_LESSON_GROUP_ID},
    LessonS{"DateFrom", DbArt::Long, &Lsn::m_DateFrom, Lsn::kDateFrom},
    LessonS{"DateTo", DbArt::Long, &Lsn::m_DateTo, Lsn::kDateTo},
    LessonS{"ReasonNotPlanned", DbArt::Byte, &Lsn::m_ReasonNotPlanned},
    LessonS{"TimeNotPlanned", DbArt::Int, &Lsn::m_TimeNotPlanned},
    LessonS{"Block1", DbArt::Byte, &Lsn::m_Block1, Lsn::kBloecke},
    LessonS{"Block2", DbArt::Byte, &Lsn::m_Block2, Lsn::kBloecke},
    LessonS{"Block3", DbArt::Byte, &Lsn::m_Block3, Lsn::kBloecke},
    LessonS{"Block4", DbArt::Byte, &Lsn::m_Block4, Lsn::kBloecke},
    LessonS{"Block5", DbArt::Byte, &Lsn::m_Block5, Lsn::kBloecke},
    LessonS{"NoStudentMin", DbArt::Int, &Lsn::m_NoStudentMin, Lsn::kNoStudentMin},
    LessonS{"NoStudentMax", DbArt::Int, &Lsn::m_NoStudentMax, Lsn::kNoStudentMax},
    LessonS{"YPPerPeriod1", DbArt::Text, &Lsn::m_YPPerPeriod1},
    LessonS{"YPPerPeriod2", DbArt::Text, &Lsn::m_YPPerPeriod2},
    LessonS{"IntensiveTerm", DbArt::Text, &Lsn::m_IntensiveTerm},
    LessonS{"PartNos", DbArt::Text, &Lsn::m_PartNos},
};

using LsnLineS = CDbEigeneSpalte<CDbLessonElement>;
using LsnLine = CDbLessonElement;

constexpr std::array kLessonElementSpalten{
    LsnLineS{"TEACHER_ID", DbArt::Int, &LsnLine::m_TEACHER_ID},
    LsnLineS{"TEACHER_ID_ORIGINAL", DbArt::Int, &LsnLine::m_TEACHER_ID_ORIGINAL},
    LsnLineS{"SUBJECT_ID", DbArt::Int, &LsnLine::m_SUBJECT_ID},
    LsnLineS{"ROOM_ID", DbArt::Int, &LsnLine::m_LINE_ROOM_ID},
    LsnLineS{"CLASS_ROOM_ID", DbArt::Int, &LsnLine::m_CLASS_ROOM_ID},
    LsnLineS{"ClassIds", DbArt::Text, &LsnLine::m_ClassIds},
    LsnLineS{"NoStudentMale", DbArt::Int, &LsnLine::m_NoStudentMale, LsnLine::kNoStudentMale},
    LsnLineS{"NoStudentFemale", DbArt::Int, &LsnLine::m_NoStudentFemale, LsnLine::kNoStudentFemale},
    LsnLineS{"Identifyer", DbArt::Long, &LsnLine::m_Identifyer},
    LsnLineS{"Text2", DbArt::Text, &LsnLine::m_Text2},
    LsnLineS{"Type1", DbArt::Text, &LsnLine::m_Type1},
    LsnLineS{"Type2", DbArt::Text, &LsnLine::m_Type2},
    LsnLineS{"Reason", DbArt::Text, &LsnLine::m_Reason},
};

using LsnTtS = CDbEigeneSpalte<CDbLesson_TT>;
using LsnTt = CDbLesson_TT;

constexpr std::array kLessonTTSpalten{
    LsnTtS{"RoomIds", DbArt::Text, static_cast<std::string LsnTt::*>(&LsnTt::m_RoomIds)},
    LsnTtS{"Day", DbArt::Byte, static_cast<std::uint8_t LsnTt::*>(&LsnTt::m_Day)},
    LsnTtS{"Lesson", DbArt::Byte, &LsnTt::m_Lesson},
};

using LsnTtmS = CDbEigeneSpalte<CDbLesson_TTMinut>;
using LsnTtm = CDbLesson_TTMinut;

constexpr std::array kLessonTTMinutSpalten{
    LsnTtmS{"RoomIds", DbArt::Text, static_cast<std::string LsnTtm::*>(&LsnTtm::m_RoomIds)},
    LsnTtmS{"Day", DbArt::Byte, static_cast<std::uint8_t LsnTtm::*>(&LsnTtm::m_Day)},
    LsnTtmS{"Start", DbArt::Int, &LsnTtm::m_Start},
    LsnTtmS{"Duration", DbArt::Int, &LsnTtm::m_Duration},
};

using LsnGruS = CDbEigeneSpalte<CDbLessonGroup>;
using LsnGru = CDbLessonGroup;

constexpr std::array kLessonGroupSpalten{
    LsnGruS{"DateFrom", DbArt::Long, &LsnGru::m_DateFrom, LsnGru::kDateFrom},
    LsnGruS{"DateTo", DbArt::Long, &LsnGru::m_DateTo, LsnGru::kDateTo},
    LsnGruS{"Week", DbArt::Long, &LsnGru::m_Week},
    LsnGruS{"InrerruptionsFrom", DbArt::Text, &LsnGru::m_InrerruptionsFrom},
    LsnGruS{"InrerruptionsTo", DbArt::Text, &LsnGru::m_InrerruptionsTo},
};

using LsnSeqS = CDbEigeneSpalte<CDbLessonSequence>;
using LsnSeq = CDbLessonSequence;

constexpr std::array kLessonSequenceSpalten{
    LsnSeqS{"Periods", DbArt::Byte, &LsnSeq::m_Periods},
    LsnSeqS{"LessonIds", DbArt::Text, &LsnSeq::m_LessonIds},
};

using LsnCondS = CDbEigeneSpalte<CDbCouplCond>;
using LsnCond = CDbCouplCond;

constexpr std::array kCouplCondSpalten{
    LsnCondS{"Conflict_COUPL_COND_ID", DbArt::Int, &LsnCond::m_Conflict_COUPL_COND_ID},
    LsnCondS{"MaxCourses", DbArt::Int, &LsnCond::m_MaxCourses},
    LsnCondS{"LessonIds", DbArt::Text, &LsnCond::m_LessonIds},
    LsnCondS{"SubjectIds", DbArt::Text, &LsnCond::m_SubjectIds},
};

}  // namespace

void CDbLesson::Binden()
{
    m_bTERM_ID = true;
    m_bSortId = true;
    m_bText = true;
    m_bStatistics = true;
    m_bFlags = true;
    m_bBlankFlags = true;
    m_bDESCRIPTION_ID = true;
    m_bColor = true;
    m_bFactor = true;
    m_bForeignData = true;
    m_bForeignKey = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbLesson>> CDbLesson::Spalten() { return kLessonSpalten; }

void CDbLessonElement::Binden()
{
    m_bNumber = true;
    m_bTERM_ID = true;
    m_bText = true;
    m_bStatistics = true;
    m_bFlags = true;
    m_bFactor = true;
    m_bBlankFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbLessonElement>> CDbLessonElement::Spalten() { return kLessonElementSpalten; }

std::span<const CDbEigeneSpalte<CDbLesson_TT>> CDbLesson_TT::Spalten() { return kLessonTTSpalten; }

std::span<const CDbEigeneSpalte<CDbLesson_TTMinut>> CDbLesson_TTMinut::Spalten() { return kLessonTTMinutSpalten; }

void CDbLessonGroup::Binden()
{
    m_bBlankFlags = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbLessonGroup>> CDbLessonGroup::Spalten() { return kLessonGroupSpalten; }

void CDbLessonSequence::Binden()
{
    m_bType = true;
    m_bTERM_ID = true;
    m_bSortId = true;
    m_bName = true;
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbLessonSequence>> CDbLessonSequence::Spalten() { return kLessonSequenceSpalten; }

void CDbCouplCond::Binden()
{
    m_bFlags = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbCouplCond>> CDbCouplCond::Spalten() { return kCouplCondSpalten; }
