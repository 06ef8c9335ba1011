#pragma once
// The program-wide model objects, made once at start-up and released once at
// exit: the status bar the model reports to, the print header and footer,
// the active time grid, the program folder and the settings object with its
// element lists.

#include <string>
#include <string_view>

class CStatusLeiste;

// Called once at start-up, before any document opens: keeps the status bar,
// gives the program a fresh print header and footer, keeps the program
// folder (the path up to its last separator; the help file's path serves)
// and makes the settings object, which makes its element lists.
void ModellGlobaleAnlegen(CStatusLeiste* statusLeiste, std::string_view programmPfad);
// Called once at exit: the settings object's data are cleared, the print
// header and footer and the active time grid released; the status bar is
// forgotten.
void ModellGlobaleFreigeben();

// Forgets the status bar when its window goes before the exit.
void ModellStatusLeisteVergessen();
// The status bar kept at start-up; null before and after.
CStatusLeiste* GetModellStatusLeiste();
// The program folder kept at start-up.
const std::string& GetModellProgrammOrdner();
