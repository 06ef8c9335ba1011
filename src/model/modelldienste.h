#pragma once
// Hands the base services what they read of the model: the program-wide
// school year, the weekday names, the active time grid and the lesson
// list's refresh after a change of the current validity range. Called once at
// start-up (and by the tests) before any date is read.

void ModellDiensteAnmelden();
