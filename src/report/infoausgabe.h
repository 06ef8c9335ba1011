#pragma once
// What list and timetable printing see of a running Info output: its
// target and whether the output is the HTML copy of a timetable for the
// clipboard. Both are answered by the list HTML services (listehtml.h),
// which the publishing's output context stands behind.

#include <optional>

#include "report/listehtml.h"

// The running publication's target; none when no publication runs.
[[nodiscard]] inline std::optional<CHtmlZiel> InfoAusgabeZiel() { return ListeHtmlDienste().GetZiel(); }
// Set while a timetable is copied as HTML to the clipboard.
[[nodiscard]] inline bool InfoZwischenablage() { return ListeHtmlDienste().ZwischenablageKopie(); }
