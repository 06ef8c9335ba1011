#include "database/dbzeitwunschsaetze.h"

#include <array>

namespace {

using TR = CDbTimeRequest0;
constexpr std::array kTimeRequestSpalten{
    CDbEigeneSpalte<TR>{"TimeRequest", DbArt::Byte, &TR::m_TimeRequest},
    CDbEigeneSpalte<TR>{"LessonFrom", DbArt::Byte, &TR::m_LessonFrom},
    CDbEigeneSpalte<TR>{"LessonTo", DbArt::Byte, &TR::m_LessonTo},
    CDbEigeneSpalte<TR>{"DayFrom", DbArt::Byte, &TR::m_DayFrom},
    CDbEigeneSpalte<TR>{"DayTo", DbArt::Byte, &TR::m_DayTo},
};

using TM = CDbTimeRequestMinut;
constexpr std::array kMinutSpalten{
    CDbEigeneSpalte<TM>{"TimeRequest", DbArt::Byte, &TM::m_TimeRequest},
    CDbEigeneSpalte<TM>{"TimeFrom", DbArt::Int, &TM::m_TimeFrom},
    CDbEigeneSpalte<TM>{"TimeTo", DbArt::Int, &TM::m_TimeTo},
    CDbEigeneSpalte<TM>{"DayFrom", DbArt::Byte, &TM::m_DayFrom},
    CDbEigeneSpalte<TM>{"DayTo", DbArt::Byte, &TM::m_DayTo},
};

using DR = CDbDayRequest;
constexpr std::array kDayRequestSpalten{
    CDbEigeneSpalte<DR>{"TimeRequest", DbArt::Byte, &DR::m_TimeRequest},
    CDbEigeneSpalte<DR>{"TypeDay", DbArt::Byte, &DR::m_TypeDay},
    CDbEigeneSpalte<DR>{"NumberDays", DbArt::Byte, &DR::m_NumberDays},
    CDbEigeneSpalte<DR>{"Day", DbArt::Byte, &DR::m_Day},
};

using CV = CDbCountValue;
constexpr std::array kCountValueSpalten{
    CDbEigeneSpalte<CV>{"LESSON_ID", DbArt::Long, &CV::m_LESSON_ID},
    CDbEigeneSpalte<CV>{"Value", DbArt::Long, &CV::m_Value},
    CDbEigeneSpalte<CV>{"CV_REASON_ID", DbArt::Long, &CV::m_CV_REASON_ID},
    CDbEigeneSpalte<CV>{"TEACHER_ID", DbArt::Long, &CV::m_TEACHER_ID},
    CDbEigeneSpalte<CV>{"DateFrom", DbArt::Long, &CV::m_DateFrom},
    CDbEigeneSpalte<CV>{"DateTo", DbArt::Long, &CV::m_DateTo},
};

using VC = CDbValueCorrection;
constexpr std::array kValueCorrectionSpalten{
    CDbEigeneSpalte<VC>{"Date", DbArt::Long, &VC::m_Date},
    CDbEigeneSpalte<VC>{"Type1", DbArt::Text, &VC::m_Type1},
    CDbEigeneSpalte<VC>{"Value", DbArt::Long, &VC::m_Value},
};

using GL = CDbGlaettung;
constexpr std::array kGlaettungSpalten{
    CDbEigeneSpalte<GL>{"WeekFrom", DbArt::Byte, &GL::m_WeekFrom},
    CDbEigeneSpalte<GL>{"WeekTo", DbArt::Byte, &GL::m_WeekTo},
    CDbEigeneSpalte<GL>{"Glaettung", DbArt::Long, &GL::m_Glaettung},
};

// The sub-row columns of the owner tables: Type, Number and TERM_ID.
void UnterzeilenSpalten(CDbElement0& satz)
{
    satz.m_bType = true;
    satz.m_bNumber = true;
    satz.m_bTERM_ID = true;
}

}  // namespace

void CDbTimeRequest0::Binden()
{
    UnterzeilenSpalten(*this);
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbTimeRequest0>> CDbTimeRequest0::Spalten() { return kTimeRequestSpalten; }

void CDbTimeRequestMinut::Binden()
{
    UnterzeilenSpalten(*this);
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbTimeRequestMinut>> CDbTimeRequestMinut::Spalten() { return kMinutSpalten; }

void CDbDayRequest::Binden()
{
    UnterzeilenSpalten(*this);
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbDayRequest>> CDbDayRequest::Spalten() { return kDayRequestSpalten; }

void CDbCountValue::Binden()
{
    m_bName = false;
    m_bLongname = false;
    m_bSortId = true;
    m_bStatistics = true;
    m_bFlags = true;
    m_bText = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbCountValue>> CDbCountValue::Spalten() { return kCountValueSpalten; }

void CDbValueCorrection::Binden()
{
    m_bNumber = true;
    m_bText = true;
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbValueCorrection>> CDbValueCorrection::Spalten() { return kValueCorrectionSpalten; }

void CDbGlaettung::Binden()
{
    m_bNumber = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbGlaettung>> CDbGlaettung::Spalten() { return kGlaettungSpalten; }
