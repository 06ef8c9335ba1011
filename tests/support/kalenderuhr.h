#pragma once
// Noon of a date as the clock gives it: the calendar's clock for tests that
// need a fixed "today". And a holiday entry of the holiday list.

#include <ctime>
#include <memory>
#include <string>

#include "model/elliste.h"
#include "model/ferien.h"
#include "support/testenv.h"

namespace testenv {

inline std::time_t Mittag(int jahr, int monat, int tag)
{
    std::tm zeit{};
    zeit.tm_year = jahr - 1900;
    zeit.tm_mon = monat - 1;
    zeit.tm_mday = tag;
    zeit.tm_hour = 12;
    zeit.tm_isdst = -1;
    return std::mktime(&zeit);
}

// A holiday from `vonYmd` to `bisYmd` appended to the holiday list.
inline CFerien& NeueFerien(const std::string& name, int vonYmd, int bisYmd)
{
    auto ferien = std::make_unique<CFerien>();
    ferien->m_strName = name;
    ferien->m_Von = Datum(vonYmd);
    ferien->m_Bis = Datum(bisYmd);
    CFerien& neu = *ferien;
    TheFerienListe().Add(std::move(ferien));
    return neu;
}

}  // namespace testenv
