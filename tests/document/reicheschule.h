#pragma once
// A school in which every kind of the data file and every field family its
// writers write holds a value: departments, descriptions, curricula,
// subjects, rooms, corridors, lesson groups, classes, teachers, students
// with course choices, holidays, lessons with coupling lines, placements,
// minute placements, students and time requests, lesson sequences of each
// kind, aliases and band conditions.
//
// Every element is appended to its list; every link names its target by
// short name through the list, which finds the first element of that name.
// Built a second time behind a school read from the file, the new objects
// therefore link to the objects read, so that the two can be compared
// object by object with the model's own comparisons.

namespace reicheschule {

// Builds the school (the time grid of DatenDateiTest: 5 days, 6 periods,
// each day from 8:00 to 17:00).
void Baue();


}  // namespace reicheschule
