#pragma once
// The course-pair table of the partial band optimisation: a CKursKollMatrix
// over the positions of the selected courses whose cells hold the number of
// common students in the low 16 bits and the pair's relations in the high
// 16 bits. Adding adds to the count and joins the relations.

#include <cstdint>

class CKursKollMatrix;

namespace teilopt {

// Relations of a pair (the high half shifted down).
constexpr int kPaarAndereWochen = 0x01;  // never in the same weeks: may share a band
constexpr int kPaarVerknuepft = 0x02;    // in two linked band conditions: may not share a band
constexpr int kPaarMaxEins = 0x04;       // in a band condition of at most one course per band
constexpr int kPaarLehrer = 0x08;        // a common teacher: may not share a band
constexpr int kPaarGleicheUnt = 0x10;    // courses of the same lesson: may share a band

void PaarAdd(CKursKollMatrix& paare, int a, int b, int studenten, int relationen);
[[nodiscard]] int PaarStudenten(const CKursKollMatrix& paare, int a, int b);
[[nodiscard]] int PaarRelationen(const CKursKollMatrix& paare, int a, int b);

}  // namespace teilopt
