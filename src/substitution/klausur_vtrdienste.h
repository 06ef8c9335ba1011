#pragma once
// Registers what the exams ask of the substitution planning
// (exams/klausurdienste.h).

void KlausurVtrDiensteAnmelden();
