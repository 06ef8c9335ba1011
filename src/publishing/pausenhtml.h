#pragma once
// CPausenHtml: the break-supervision week page of one element for the
// static info export: one row per break, one column per day shown, each
// cell the supervision of that break (a substitute in red).

#include <string>

#include "report/bericht.h"

class CDatum;
class CElement;

class CPausenHtml : public CBericht {
public:
    CPausenHtml() = default;

    // Only the HTML output of the report is used.
    void Aufbauen() override {}
    void Abschliessen() override {}

    // Writes the page of the element for the week from `ersterTag` to
    // `pfad` (the export's "%c%05d.htm" in its folder). False when the
    // output was not started or the page could not be opened or stored.
    bool WriteWoche(CElement* element, const std::string& pfad, const CDatum& ersterTag);
};
