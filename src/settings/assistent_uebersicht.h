#pragma once
// The set-up wizard's lesson overview without widgets: the rows of the
// lessons the wizard made (a head row per lesson, a child row per further
// coupling line, the highest number first) and deleting one.

#include <string>
#include <vector>

class CUnt;

struct SAssistUebersichtZeile {
    CUnt* pUnt = nullptr;  // the lesson of the row; not owned
    bool bKopf = false;    // the lesson's first row (its outline group head)
    std::string strNummer;  // empty in child rows
    std::string strStunden;  // empty in child rows
    std::string strLehrer;
    std::string strFach;
    std::string strKlassen;
};

// The rows of the lessons that are not deleted, have a coupling line and
// were made by the wizard for this file.
std::vector<SAssistUebersichtZeile> AssistUebersichtZeilen();

// Delete in the overview for the row's lesson: nothing for none or a
// lesson numbered 0, nothing when the edit lock refuses; question 6505 with
// the number, then the lesson is deleted. True when it was.
bool AssistUnterrichtLoeschen(CUnt* unt);
