#include "database/dbstammsaetze.h"

#include <array>

#include "database/dbuntersaetze.h"

namespace {

using RS = CDbEigeneSpalte<CDbRoom>;
using R = CDbRoom;

constexpr std::array kRoomSpalten{
    RS{"ALTERNATE_ROOM_ID", DbArt::Int, &R::m_ALTERNATE_ROOM_ID},
    RS{"DEPARTMENT_ID", DbArt::Int, &R::m_DEPARTMENT_ID},
    RS{"Corridor1", DbArt::Text, &R::m_Corridor1},
    RS{"Corridor2", DbArt::Text, &R::m_Corridor2},
    RS{"Dislocation", DbArt::Text, &R::m_Dislocation},
    RS{"Capacity", DbArt::Int, &R::m_Capacity, R::kCapacity},
    RS{"Weighting", DbArt::Byte, &R::m_Weighting, R::kWeighting},
    RS{"MinutBreakMin", DbArt::Int, &R::m_MinutBreakMin, R::kMinutBreakMin},
};

using FS = CDbEigeneSpalte<CDbSubjects>;
using F = CDbSubjects;

constexpr std::array kSubjectsSpalten{
    FS{"SujectGroup", DbArt::Text, &F::m_SujectGroup},
    FS{"SubjectSeqCla", DbArt::Text, &F::m_SubjectSeqCla},
    FS{"SubjectSeqTea", DbArt::Text, &F::m_SubjectSeqTea},
    FS{"LssnPMmin", DbArt::Byte, &F::m_LssnPMmin, F::kLssnPMmin},
    FS{"LssnPMmax", DbArt::Byte, &F::m_LssnPMmax, F::kLssnPMmax},
    FS{"LssnWeekMin", DbArt::Byte, &F::m_LssnWeekMin, F::kLssnWeekMin},
    FS{"LssnWeekMax", DbArt::Byte, &F::m_LssnWeekMax, F::kLssnWeekMax},
    FS{"MinutPMmin", DbArt::Int, &F::m_MinutPMmin, F::kMinutPMmin},
    FS{"MinutPMmax", DbArt::Int, &F::m_MinutPMmax, F::kMinutPMmax},
    FS{"MinutBreak1", DbArt::Int, &F::m_MinutBreak1, F::kMinutBreak1},
    FS{"MinutBreak2", DbArt::Int, &F::m_MinutBreak2, F::kMinutBreak2},
    FS{"MinutLssn", DbArt::Int, &F::m_MinutLssn, F::kMinutLssn},
    FS{"MinutLssnWeekMin", DbArt::Int, &F::m_MinutLssnWeekMin, F::kMinutLssnWeekMin},
    FS{"MinutLssnWeekMax", DbArt::Int, &F::m_MinutLssnWeekMax, F::kMinutLssnWeekMax},
};

constexpr std::array kCorridorSpalten{
    CDbEigeneSpalte<CDbCorridor>{"Dislocation", DbArt::Text, &CDbCorridor::m_Dislocation},
};

using HS = CDbEigeneSpalte<CDbHolliday>;
using H = CDbHolliday;

constexpr std::array kHolidaySpalten{
    HS{"NextWeek", DbArt::Byte, &H::m_NextWeek},
    HS{"DateFrom", DbArt::Long, &H::m_DateFrom},
    HS{"DateTo", DbArt::Long, &H::m_DateTo},
};

using PS = CDbEigeneSpalte<CDbPerTabElement>;
using P = CDbPerTabElement;

constexpr std::array kPerTabSpalten{
    PS{"SubjectName", DbArt::Text, &P::m_SubjectName},
    PS{"Block1", DbArt::Byte, &P::m_Block1, P::kBloecke},
    PS{"Block2", DbArt::Byte, &P::m_Block2, P::kBloecke},
    PS{"Block3", DbArt::Byte, &P::m_Block3, P::kBloecke},
    PS{"Block4", DbArt::Byte, &P::m_Block4, P::kBloecke},
    PS{"Block5", DbArt::Byte, &P::m_Block5, P::kBloecke},
    PS{"StudentsMin", DbArt::Byte, &P::m_StudentsMin, P::kStudentsMin},
    PS{"StudentsMax", DbArt::Byte, &P::m_StudentsMax, P::kStudentsMax},
    PS{"LssnWeekMin", DbArt::Byte, &P::m_LssnWeekMin, P::kLssnWeekMin},
    PS{"LssnWeekMax", DbArt::Byte, &P::m_LssnWeekMax, P::kLssnWeekMax},
    PS{"DoubleMin", DbArt::Byte, &P::m_DoubleMin, P::kDoubleMin},
    PS{"DoubleMax", DbArt::Byte, &P::m_DoubleMax, P::kDoubleMax},
    PS{"ForeignId", DbArt::Long, &P::m_ForeignId},
    PS{"Lehrbereich", DbArt::Long, &P::m_Lehrbereich},
    PS{"UntKategorie", DbArt::Long, &P::m_UntKategorie},
    PS{"UntForm", DbArt::Long, &P::m_UntForm},
    PS{"UntKatTyp", DbArt::Text, &P::m_UntKatTyp},
    PS{"TypeF", DbArt::Text, &P::m_TypeF},
};

using AS = CDbEigeneSpalte<CDbAddress>;
using A = CDbAddress;

constexpr std::array kAddressSpalten{
    AS{"PostCode", DbArt::Text, &A::m_PostCode},   AS{"Street", DbArt::Text, &A::m_Street},
    AS{"StreetNumber", DbArt::Text, &A::m_StreetNumber}, AS{"Location", DbArt::Text, &A::m_Location},
    AS{"State", DbArt::Text, &A::m_State},         AS{"Id1", DbArt::Long, &A::m_Id1},
    AS{"Id2", DbArt::Long, &A::m_Id2},
};

using QS = CDbEigeneSpalte<CDbTeachQuali>;
using Q = CDbTeachQuali;

constexpr std::array kTeachQualiSpalten{
    QS{"SubjectName", DbArt::Text, &Q::m_SubjectName},
    QS{"SchoolLevelFrom", DbArt::Byte, &Q::m_SchoolLevelFrom, Q::kSchoolLevelFrom},
    QS{"SchoolLevelTo", DbArt::Byte, &Q::m_SchoolLevelTo, Q::kSchoolLevelTo},
    QS{"ForeignId", DbArt::Long, &Q::m_ForeignId},
};

}  // namespace

void CDbRoom::Binden()
{
    // ROOM_ID is the room's key here, not a room link.
    m_bROOM_ID = false;
    m_bTERM_ID = true;
    m_bBlankFlags = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbRoom>> CDbRoom::Spalten() { return kRoomSpalten; }

void CDbSubjects::Binden()
{
    m_bSortId = true;
    m_bBlankFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbSubjects>> CDbSubjects::Spalten() { return kSubjectsSpalten; }

void CDbCorridor::Binden()
{
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbCorridor>> CDbCorridor::Spalten() { return kCorridorSpalten; }

void CDbHolliday::Binden()
{
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbHolliday>> CDbHolliday::Spalten() { return kHolidaySpalten; }

void CDbPerTabElement::Binden()
{
    m_bNumber = true;
    m_bSortId = true;
    m_bFlags = true;
    m_bBlankFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbPerTabElement>> CDbPerTabElement::Spalten() { return kPerTabSpalten; }

void CDbAddress::Binden()
{
    m_bType = true;
    m_bTERM_ID = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbAddress>> CDbAddress::Spalten() { return kAddressSpalten; }

void CDbTeachQuali::Binden()
{
    m_bNumber = true;
    m_bTERM_ID = true;
    m_bForeignData = true;
    m_bBlankFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbTeachQuali>> CDbTeachQuali::Spalten() { return kTeachQualiSpalten; }
