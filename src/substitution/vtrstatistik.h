#pragma once
// The substitution statistics (Vertretungsstatistik): for every teacher the
// substitution counters over the counting range around the calendar's
// current day, and the year's balance, as a table of texts.

#include <string>
#include <vector>

struct CVtrStatistik {
    std::string strZeitraum;            // the counting range as a date text
    std::vector<std::string> aKopf;     // teacher, then one heading per counter
    std::vector<std::vector<std::string>> aZeilen;  // one per teacher, in list order
};

// The teachers that are neither deleted, ignored nor placeholders ("?...").
[[nodiscard]] CVtrStatistik VtrStatistik();
