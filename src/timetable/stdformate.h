#pragma once
// The standard timetable formats: every data file carries a class,
// teacher, room, subject and student format of each basic form in up to
// four size variants ("Kla1", "Kla1A", "Leh-M-1", "Rau-V1", "Fac10A",
// "Kla94" ...), so that timetables can be opened and printed before the
// planner designs formats of his own. CDaten::CreateStdFormate creates the
// missing ones after a load (outside batch runs) and repairs the long names
// and print settings of older standard formats; formats found keep their
// settings otherwise. Running it twice creates nothing new.

#include <string>

#include "timetable/stdformatstand.h"

class CElListe;
class CStp;

class CStdFormatErzeugung {
public:
    // The whole run: the cascade starts at 120, 50.
    void CreateStdFormate();
    // One basic form in all size variants.
    void CreateStdFormateVarianten(int form);
    // One basic form for the kinds of the current variant and purpose.
    void CreateStdFormateArten(int form);
    // Finds or creates one format of the kind and applies the repairs;
    // null when the kind has no list.
    CStp* CreateStdFormat(char art, int form);
    // The standard cell fields (begin and end time) of every format that
    // has not had them yet.
    void StandardFelderAnlegen();

    // The short name of a standard format of the list's kind for the state.
    [[nodiscard]] std::string StdFormatName(const CElListe& liste, int form) const;

    CStdFormatStand m_Stand;
};

// The formats of the kinds K, L, R and T take default usage flags: where no
// format of a kind carries the purpose bit U (X, V) yet, every format of
// the kind copies its standard bit into it (V not in Light mode).
void FormatNutzungenSetzen();
