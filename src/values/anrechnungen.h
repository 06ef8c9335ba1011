#pragma once
// The reductions list (kind letter 'C') as the masks and the data file use
// it: collecting a teacher's or a reason's reductions, finding one by
// number, and the reduction's own data-file record "Ca".
//
// "Ca" follows the reduction's main record "00C" (which holds its short
// name, text and statistics letters):
//   Ca,<number>,<lesson number>,<value>,<reason>,<teacher>,<from>,<to>
// numbers in decimal (empty for 0), the value in 1/100000 units, reason
// and teacher by short name, the days as yyyymmdd (empty: not given); the
// empty fields at the end are left off, as in every record.

#include <string_view>
#include <vector>

class CAnrechnung;
class CAnrechnungsGrund;
class CAsciZeilen;
class CLe;

// The reductions of the teacher and of the reason that are not deleted, in
// list order; a null filter matches every reduction.
std::vector<CAnrechnung*> CollectAnrechnungen(const CLe* lehrer, const CAnrechnungsGrund* grund);
// The reduction of the number; null when there is none.
CAnrechnung* FindAnrechnung(int nummer);

// Appends the "Ca" record of the reduction.
void WriteAnrechnungSatz(const CAnrechnung& anrechnung, CAsciZeilen& zeilen);
// Reads a "Ca" line into the reduction.
void ReadAnrechnungSatz(CAnrechnung& anrechnung, std::string_view line);
