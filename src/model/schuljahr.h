#pragma once
// CSchuljahr: the program-wide school-year record. It holds the fields that
// dates and day information read (CSchuljahrBasis); the calendar building,
// the week computation and the change of the school year belong here too
// and are added with the rest of the model.

#include "base/schuljahrbasis.h"

class CSchuljahr : public CSchuljahrBasis {
public:
    // The first day of the school year.
    [[nodiscard]] CDatum GetBeginn() const { return m_Beginn; }
};

// The one school-year record of the program.
CSchuljahr& TheSchuljahr();
