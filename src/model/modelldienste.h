#pragma once
// Hands the base services what they read of the model: the program-wide
// school year, the weekday names and the active time grid. Called once at
// start-up (and by the tests) before any date is read.

void ModellDiensteAnmelden();
