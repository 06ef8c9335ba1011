#pragma once
// CDbSitzung: the database session of a school (a part of its CSchule):
// the connection that the school's table recordsets share and what the
// session knows of the login. The login and the sync cycle fill it; until
// they run the school is not in database mode and the values stay 0.

#include <cstdint>

#include "database/datenbank.h"

class CDbSitzung {
public:
    // No other user works on the same school, school year and version, so
    // rows may be removed rather than marked deleted.
    bool m_Alone = false;
    // The change counter that stamps the rows of the current write cycle.
    std::int32_t m_CounterNew = 0;
    // The logged-in user's number.
    std::int32_t m_UserId = 0;
    // The connection to the data source "kvHorix".
    // Gap: the login opens it and the session's table recordsets use it.
    CDatabase m_Database;
};

// The session of the current school.
CDbSitzung& TheDbSitzung();
