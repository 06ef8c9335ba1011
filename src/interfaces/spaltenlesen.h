#pragma once
// The reading of tagged lines whose columns map onto record fields: column
// 1 the line's code, column 2 its key, then one column a field. Quoted
// columns keep their separators.

#include <initializer_list>
#include <string>
#include <utility>

#include "model/satzfelder.h"

class CImExFile;
class CImExSatz;

// The code and the key of the current line.
struct SZeilenKopf {
    std::string code;
    std::string schluessel;
};
// Empties the record's fields, reads the next line and returns its head.
[[nodiscard]] SZeilenKopf NaechsteZeile(CImExFile& datei, CImExSatz& satz);
// The columns from 3 on into the fields, in their order (with mode 'R');
// a negative field number passes its column over.
void SpaltenLesen(const CImExFile& datei, CImExSatz& satz, std::initializer_list<CImExFeld> felder);
// Columns as they stand (no quoting) into fields: each pair is the field
// and the column (from 1) it takes, with mode 'R'.
void SpaltenInFelder(const CImExFile& datei, CImExSatz& satz,
                     std::initializer_list<std::pair<CImExFeld, int>> feldSpalte);
