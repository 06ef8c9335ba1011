#pragma once
// CElementSchluessel: an element key, a short name and a kind letter (blank
// by default). Two keys are equal when the names are equal ignoring case
// and the kind letters are equal.

#include <string>
#include <string_view>

struct CElementSchluessel {
    std::string m_strName;
    char m_cArt = ' ';

    [[nodiscard]] bool operator==(const CElementSchluessel& other) const;
};
