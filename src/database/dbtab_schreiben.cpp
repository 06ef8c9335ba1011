// The accessor base: the write-back of rows. The merge write with the
// conflict test comes with the write engine.

#include "database/dbtab.h"

// Gap: the write engine ("Database mode III") writes the rows; until then
// nothing is written.
int CDbTab::WriteTable() { return 0; }

int CDbTab::WriteSubTable() { return 0; }

int CDbTab::WriteSatz() { return 0; }

int CDbTab::WriteElement(CElement* /*element*/) { return 0; }
