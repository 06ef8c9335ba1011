#pragma once
// CKopfWerte: values the data-file header carries for parts of the program
// that keep them outside the school model: the build date of the program
// that wrote the file (the about box shows it), the screen sizes the
// drawing settings compare stored layouts with, the substitution planning's
// switch for its one-time update to the school year, and a break setting of
// the time-grid pages.

#include <cstdint>
#include <string>
#include <string_view>

struct CKopfWerte {
    std::string m_strBuildDatum;        // build date of the writing program ("Mar 22 2006")
    int m_nDateiBildschirmBreite = 0;   // screen width in pixels of the writing program
    int m_nBildschirmBreite = 0;        // the current screen size; 0 without a display
    int m_nBildschirmHoehe = 0;
    bool m_bVtrJahresUpdate = false;    // substitution data need their one-time update
    int m_nPausenEinstellung = 0;       // a break setting of the time-grid pages

    // ---- header settings ----
    // The document's backup switch ("AA53" column 13).
    bool m_bSicherung = true;
    // A switch and a number of the database layer ("AA30" column 37,
    // "AA60").
    bool m_bDbSchalter = true;
    int m_nDbZahl = 0;
    // The window that was active when the file was saved ("AA53" field 3):
    // its type code (first character in the high byte), kind letter and
    // name. The window groups reopen it last after loading.
    std::uint16_t m_nStartFensterTyp = 0;
    char m_cStartFensterArt = ' ';
    std::string m_strStartFensterName;
    // The header flag: a '*' in column 49 of "AA02", which every file the
    // program saves carries. Default names and the shipped test school are
    // rewritten into the language of the texts only while it is clear.
    bool m_bKopfFlag = false;
    // ---- end header settings ----
};

// The active window as the text of "AA53" field 3: the type code (two
// characters), then the kind letter and, unless it is a blank, the name;
// empty for no window (type 0).
std::string StartFensterText(const CKopfWerte& werte);
// The window from such a text: the type code from characters 0 and 1 (two
// blanks when shorter), the kind letter from character 2 (a blank when
// shorter), the name from character 3 on.
void SetStartFensterText(CKopfWerte& werte, std::string_view text);

// The one set of header values of the program.
CKopfWerte& TheKopfWerte();
