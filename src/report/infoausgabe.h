#pragma once
// What list and timetable printing see of a running Info output: its
// target and whether the output is collected in memory (the HTML copy of a
// timetable). Both are answered by the list HTML services (listehtml.h),
// which the publishing's output context stands behind.

#include <optional>

#include "report/listehtml.h"

// The running publication's target; none when no publication runs.
[[nodiscard]] inline std::optional<CHtmlZiel> InfoAusgabeZiel() { return ListeHtmlDienste().GetZiel(); }
// Set while the HTML output is collected in memory.
[[nodiscard]] inline bool InfoSpeicherAusgabe() { return ListeHtmlDienste().ImSpeicher(); }
