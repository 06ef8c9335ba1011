#pragma once
// CDbTabTableInfo: the accessor of the TableInfo table, which keeps per
// table the highest id, sort number and change counter handed out, so that
// several users draw ids from one place.

#include <cstdint>

class CDbTab;

class CDbTabTableInfo {
public:
    // Reserves `anzahl` ids and sort numbers of the accessor's table; the
    // first of each come back. False when nothing was reserved.
    // Gap: the TableInfo accessor ("Database mode III") raises the stored
    // values by a verified UPDATE; until then the ids follow the highest ones
    // the accessor's last load saw, which holds while one user works.
    static bool ReserveIds(int anzahl, CDbTab& tab, std::int32_t& erstesId, std::int32_t& ersteSortId, int flags);
};
