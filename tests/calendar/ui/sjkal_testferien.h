#pragma once
// A holiday of the program's holiday list for the calendar view tests.

#include <string>

#include "model/ferien.h"
#include "support/fixture.h"
#include "support/testenv.h"

inline CFerien* SjKalTestFerien(const std::string& name, int vonYmd, int bisYmd, bool feiertag)
{
    auto* f = static_cast<CFerien*>(fixture::NeuesElement('I', name));
    f->m_Von = testenv::Datum(vonYmd);
    f->m_Bis = testenv::Datum(bisYmd);
    f->m_nFlagF = feiertag ? 1 : 0;
    return f;
}
