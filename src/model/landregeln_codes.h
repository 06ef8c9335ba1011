#pragma once
// The fixed code lists and catalogues of the regional rules.

#include <span>
#include <string_view>

#include "model/landregeln.h"

// Bavaria and Rhineland-Palatinate: the lesson types (13 rows), the short
// list used with the partner-system setting (3 rows), the lesson kinds and
// the lesson reasons.
std::span<const CUntCodeZeile> UntArtenLang();
std::span<const CUntCodeZeile> UntArtenKurz();
std::span<const CUntCodeZeile> UntTypen();
std::span<const CUntGrundZeile> UntGruende();
// Mecklenburg-Western Pomerania: the lesson types and the catalogues of
// school forms (1) and grade levels (2); another number gives no rows.
std::span<const CUntCodeZeile> UntArtenMEVO();
std::span<const CKatalogZeile> KatalogMEVO(int katalog);

// Index of the row whose code is the one-character text; -1 for none and
// for any other length.
int FindCodeZeile(std::span<const CUntCodeZeile> zeilen, std::string_view text);
int FindGrundZeile(std::span<const CUntGrundZeile> zeilen, std::string_view text);
