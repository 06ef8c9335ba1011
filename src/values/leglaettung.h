#pragma once
// CLeGlaettung: the smoothing record of a teacher's values over the periods
// of the school year: the teacher's short name and two lists of per-period
// values. The program keeps one list of them.
//
// Gap: the smoothing itself and the records' place in the data file belong
// to the smoothing of values; here they are only kept and found.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct CLeGlaettung {
    std::string m_strLe;  // the teacher's short name
    std::vector<std::int32_t> m_aWerte1;
    std::vector<std::int32_t> m_aWerte2;
};

// FindLeGlaettung option: a missing record is not created.
inline constexpr int kGlaettungNurSuchen = 1;

// The record of the teacher's short name; without one a new record is
// appended, or with option 1 null is returned.
CLeGlaettung* FindLeGlaettung(std::string_view le, int option);

// All records, in the order they were made.
std::vector<std::unique_ptr<CLeGlaettung>>& TheLeGlaettungen();
