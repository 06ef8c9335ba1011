#include "database/db_neuesschuljahr.h"

#include "base/winstil.h"

int CDb_NewSchoolyearDlg::DoModal() { return IDOK; }
