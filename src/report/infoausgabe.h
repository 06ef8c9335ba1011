#pragma once
// CInfoAusgabe: the output context of publications as list and timetable
// printing see it: the target of a running publication and the clipboard
// flag of the HTML copy of a timetable. The publication itself registers
// its target through the list HTML services (listehtml.h).

#include <optional>

#include "report/listehtml.h"

class CInfoAusgabe {
public:
    // The running publication's target; none when no publication runs.
    [[nodiscard]] static std::optional<CHtmlZiel> GetZiel() { return ListeHtmlDienste().GetZiel(); }
    // Set while a timetable is copied as HTML to the clipboard.
    [[nodiscard]] static bool GetZwischenablage() { return Zwischenablage(); }
    static void SetZwischenablage(bool an) { Zwischenablage() = an; }

private:
    static bool& Zwischenablage()
    {
        static bool flag = false;
        return flag;
    }
};
