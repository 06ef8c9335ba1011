#pragma once
// CKopfWerte: values the data-file header carries for parts of the program
// that keep them outside the school model: the build date of the program
// that wrote the file (the about box shows it), the screen sizes the
// drawing settings compare stored layouts with, the substitution planning's
// switch for its one-time update to the school year, and a break setting of
// the time-grid pages.

#include <string>

struct CKopfWerte {
    std::string m_strBuildDatum;        // build date of the writing program ("Mar 22 2006")
    int m_nDateiBildschirmBreite = 0;   // screen width in pixels of the writing program
    int m_nBildschirmBreite = 0;        // the current screen size; 0 without a display
    int m_nBildschirmHoehe = 0;
    bool m_bVtrJahresUpdate = false;    // substitution data need their one-time update
    int m_nPausenEinstellung = 0;       // a break setting of the time-grid pages
};

// The one set of header values of the program.
CKopfWerte& TheKopfWerte();
