#pragma once
// An external student of the school's list for the E-Stat tests: its
// E-Stat key and its class (may be none).

#include <string>

#include "model/student.h"
#include "support/fixture.h"

inline CStudent& EStatExternerStudent(const std::string& name, const std::string& schluessel, CKla* kla)
{
    auto& student = dynamic_cast<CStudent&>(*fixture::NeuesElement('T', name));
    student.m_strFremdschluessel = schluessel;
    student.m_nStudentFlags |= CStudent::kExtern;
    student.m_pKlasse = kla;
    return student;
}
