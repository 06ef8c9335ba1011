#pragma once
// The E-Stat operations on the school's own model: the id changes of a
// correction package, the teaching-subject ids of the subjects and the
// teachers' teaching subjects, the class curricula built from the imported
// curriculum rows, and the lookups over curricula and classes they use.

#include <cstdint>
#include <string_view>

#include "interfaces/estat/imexestat.h"

class CStTafel;

// Carries the new E-Stat id from the old value to the new one in whatever
// holds it, by the column name (the record id is not used); a name it does
// not know and an old value nothing holds change nothing. 0.
int EStatKorrekturAnwenden(std::string_view spalte, std::int64_t datensatz, std::int64_t alt, std::int64_t neu);

// Subjects without a teaching-subject id take it by name from value list
// 46; the teachers' teaching subjects take their subject's id and, for a
// teacher of one qualification, its type.
void EStatLehrfaecherZuordnen();

// The class curricula of the imported rows (kind 18): lines found by their
// E-Stat data or name get the row's id; with the worker's option to create
// curricula, missing curricula and lines are created. Then the lines
// without E-Stat kind of every used curriculum that name a base-curriculum
// subject of their class's categories become such lines. 0.
int EStatStundentafelnAnlegen(CImExEStat& estat, const CEStatAbgleichListe& eintraege);

// The curriculum, not deleted, that holds a line with the row number of the
// text (read as a decimal number), with the line's index; null (index -1)
// when none, and always for 0 (a text without digits), which no row has.
CStTafel* FindStundentafelZeile(std::string_view zeilenId, int& index);
