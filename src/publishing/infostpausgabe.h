#pragma once
// CInfoStpAusgabe: the writer of many elements' timetable pages for an Info
// export. While it is the Info output context's target, the HTML writers
// put their pages into its folder under its current file name.

#include <string>

class CInfoStpAusgabe {
public:
    std::string m_strOrdner;  // the output folder of the format being written
    std::string m_strText2;   // a second text the HTML writer does not use
    std::string m_strDatei;   // the file name of the current element's pages
    // Gap: the run over formats and elements (start, format, element, end
    // of format, end) comes with the timetable pages of the Info export;
    // until then the exporters fill the texts themselves.
};
