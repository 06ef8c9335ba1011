#include "database/dbschuelersaetze.h"

#include <array>

namespace {

using SchS = CDbEigeneSpalte<CDbStudent>;
using Sch = CDbStudent;

constexpr std::array kStudentSpalten{
    SchS{"FirstName", DbArt::Text, &Sch::m_FirstName},
    SchS{"StudNumber", DbArt::Text, &Sch::m_StudNumber},
    SchS{"Email", DbArt::Text, &Sch::m_Email},
    SchS{"BirthDate", DbArt::Long, &Sch::m_BirthDate, Sch::kBirthDate},
    SchS{"OptSign", DbArt::Text, &Sch::m_OptSign},
    SchS{"CLASS_ID", DbArt::Int, &Sch::m_CLASS_ID},
    SchS{"CLASS_ID2", DbArt::Int, &Sch::m_CLASS_ID2},
    SchS{"CLASS_ID3", DbArt::Int, &Sch::m_CLASS_ID3},
    SchS{"CLASS_ID4", DbArt::Int, &Sch::m_CLASS_ID4},
    SchS{"CLASS_ID5", DbArt::Int, &Sch::m_CLASS_ID5},
    SchS{"CLASS_ID6", DbArt::Int, &Sch::m_CLASS_ID6},
};

using WahlS = CDbEigeneSpalte<CDbStudentChoice>;
using Wahl = CDbStudentChoice;

constexpr std::array kChoiceSpalten{
    WahlS{"NumberAlternativeGiven", DbArt::Byte, &Wahl::m_NumberAlternativeGiven},
    WahlS{"AlternativeCourses", DbArt::Text, &Wahl::m_AlternativeCourses},
    WahlS{"StandByCourses", DbArt::Text, &Wahl::m_StandByCourses},
};

constexpr std::array kAliasSpalten{
    CDbEigeneSpalte<CDbAlias>{"ElementIds", DbArt::Text, &CDbAlias::m_ElementIds},
};

using TermS = CDbEigeneSpalte<CDbTerms>;
using Term = CDbTerms;

constexpr std::array kTermsSpalten{
    TermS{"DateFrom", DbArt::Long, &Term::m_DateFrom},
    TermS{"DateTo", DbArt::Long, &Term::m_DateTo},
    TermS{"TERM_ID_Mother", DbArt::Int, &Term::m_TERM_ID_Mother},
};

}  // namespace

void CDbStudent::Binden()
{
    // ROOM_ID is no column of the students.
    m_bROOM_ID = false;
    m_bBlankFlags = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbStudent>> CDbStudent::Spalten() { return kStudentSpalten; }

std::int32_t& CDbStudent::WeitereKlasse(int i)
{
    switch (i) {
        case 0: return m_CLASS_ID2;
        case 1: return m_CLASS_ID3;
        case 2: return m_CLASS_ID4;
        case 3: return m_CLASS_ID5;
        default: return m_CLASS_ID6;
    }
}

void CDbStudentChoice::Binden()
{
    m_bNumber = true;
    m_bTERM_ID = true;
    m_bStatistics = true;
    m_bFlags = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbStudentChoice>> CDbStudentChoice::Spalten() { return kChoiceSpalten; }

void CDbAlias::Binden()
{
    m_bType = true;
    m_bTERM_ID = true;
    m_bName = true;
    m_bFlags = true;
    m_bSortId = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbAlias>> CDbAlias::Spalten() { return kAliasSpalten; }

void CDbTerms::Binden()
{
    m_bFlags = true;
    CountFields();
}

std::span<const CDbEigeneSpalte<CDbTerms>> CDbTerms::Spalten() { return kTermsSpalten; }
