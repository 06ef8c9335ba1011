#pragma once
// Registers the E-Stat exchange for the statistics pages (model/
// estatlisten.h): the value lists and trades of the current school's
// E-Stat data and its external students' file.

void EStatDiensteAnmelden();
