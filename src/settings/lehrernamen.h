#pragma once
// Takes teacher names from the text file "kvu004.txt" of the program's
// folder, for a copy of the data that must not show the real names: line n
// gives the n-th teacher of the list (not deleted) its short name (field 1)
// and long name (field 2), split by the DIF separator and quote character;
// the teacher's first name, title and personal number are emptied. Then
// every class's long name becomes "Klasse" and its short name. Every
// period's copy of an element changes with it; changed elements are marked.

#include <filesystem>

class CDaten;

inline constexpr const char* kLehrernamenDatei = "kvu004.txt";

// False (after a message box) when the file is missing or cannot be read;
// nothing is changed then.
bool LehrernamenUebernehmen(CDaten& daten, const std::filesystem::path& datei);
