#include "database/dbbenutzer.h"

// Gap: users and passwords ("Database mode VI") mark the user row logged in.
void DbLoginUser(CDbSitzung&) {}

// Gap: users and passwords ("Database mode VI") check the user's period
// rights; until then every period is allowed and the active one stays.
void DbChoosePeriode(CDbSitzung&) {}
