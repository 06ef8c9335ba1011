#pragma once
// Hands the base services what they read of the model: the program-wide
// school year and the weekday names of the time grid. Called once at
// start-up (and by the tests) before any date is read.

void ModellDiensteAnmelden();
