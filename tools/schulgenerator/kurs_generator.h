#pragma once
// Course students for a generated school: course lessons of the upper
// classes (one to three coupling lines, each a course with its subject and
// teacher) and students of those classes with course choices, each choice
// with one to three possible courses and assigned to the first, so that
// the lessons' student lists are filled. The same seed and sizes give the
// same students and choices. The school's classes, subjects and teachers
// must exist (CSchulGenerator::Erzeuge first).

#include <cstdint>
#include <vector>

class CUnt;

struct KursGroesse {
    int studenten = 0;
    int kursUnterrichte = 0;
    int wahlen = 0;        // choices per student
    int oberKlassen = 4;   // the last classes of the list take part
    int hoechstZeilen = 3;  // lesson i has 1 + i % this many lines
};

// Builds them into the current school; returns the course lessons.
std::vector<CUnt*> ErzeugeKursStudenten(std::uint32_t seed, const KursGroesse& groesse);
