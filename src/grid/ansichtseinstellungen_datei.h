#pragma once
// The views settings file (settings store 3, "views.ini") as the grid
// views, grid dialogs and column layouts use it: texts and numbers under
// the owner's section, and removing a key (what writing no value does).
// While no application object exists reads give the default and writes
// store nothing.

#include <string>

#include "base/geometrie.h"
#include <string_view>

std::string AnsichtText(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe = {});
int AnsichtZahl(std::string_view abschnitt, std::string_view schluessel, int vorgabe);
void AnsichtSchreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view text);
void AnsichtSchreibenZahl(std::string_view abschnitt, std::string_view schluessel, int wert);
void AnsichtEntfernen(std::string_view abschnitt, std::string_view schluessel);

// A stored text read as a decimal integer the way the C library's atol
// reads it: leading blanks, a sign, digits up to the first other
// character; 0 when there are none. Values beyond 32 bits saturate.
long AnsichtTextAlsZahl(std::string_view text);

// The window edges under "WIN_LEFT", "WIN_RIGHT", "WIN_TOP" and "WIN_BOTTOM",
// each followed by `namensteil`: loading replaces each edge whose stored
// text is not empty, saving writes the four as decimal texts.
void FensterKantenLaden(std::string_view abschnitt, std::string_view namensteil, CRect& rechteck);
void FensterKantenSpeichern(std::string_view abschnitt, std::string_view namensteil, const CRect& rechteck);
void FensterKantenEntfernen(std::string_view abschnitt, std::string_view namensteil);
