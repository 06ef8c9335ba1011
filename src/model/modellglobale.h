#pragma once
// The few program-wide objects that live beside the model and are made and
// released once per run: the status bar the model reports to, the print
// header and footer, the active time grid and the program folder.

#include <string>
#include <string_view>

class CStatusLeiste;

// Called once at start-up after the settings object and the lists exist:
// keeps the status bar, gives the program a fresh print header and footer
// and keeps the program folder (the path up to its last separator).
void ModellGlobaleAnlegen(CStatusLeiste* statusLeiste, std::string_view programmPfad);
// Called once at exit: the print header and footer and the active time grid
// are released; the status bar is forgotten.
void ModellGlobaleFreigeben();

// Forgets the status bar when its window goes before the exit.
void ModellStatusLeisteVergessen();
// The status bar kept at start-up; null before and after.
CStatusLeiste* GetModellStatusLeiste();
// The program folder kept at start-up.
const std::string& GetModellProgrammOrdner();
