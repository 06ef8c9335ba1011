#pragma once
// The logged-in user's part of a login: the user row marked logged in and
// the choice of a period the user may work in.

class CDbSitzung;

// Marks the session's user row as logged in.
void DbLoginUser(CDbSitzung& sitzung);
// Lets the user choose a period the user may work in, after the load.
void DbChoosePeriode(CDbSitzung& sitzung);
