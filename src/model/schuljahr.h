#pragma once
// CSchuljahr: the program-wide school-year record. It holds the fields that
// the base services read (CSchuljahrBasis: dates, calendar table, the range
// list and the current range); the calendar building, the week computation
// and the change of the school year belong here too and are added with the
// rest of the model.

#include "base/schuljahrbasis.h"

class CSchuljahr : public CSchuljahrBasis {};

// The one school-year record of the program.
CSchuljahr& TheSchuljahr();
