#pragma once
// Localised default names and the test school. The program's default
// names of views and windows ("Klassenplan gross", "Lehrer Übersicht" ...)
// and the shipped test school carry German words; both are rewritten into
// the language of the text table. A file with the header flag (every file
// the program saves, CKopfWerte::m_bKopfFlag) keeps its names.
//
// A test-school entry is the text "short=long*field*field...": the part
// before '=' is the element's short name in the current language, the part
// after it the long name and, cut at '*', the kind's further fields
// (teachers: first name, title, text; subjects: subject group, text; every
// other kind: text).

#include <string>
#include <string_view>

// The default name in the language of the texts: the first row of the
// default-name table whose German name begins the name (after a leading
// "U-" or "Ver-") gives its text; the rest of the name follows. An empty
// name and one that no row matches come back unchanged.
std::string TranslateDefaultName(std::string_view name);
// Both names through TranslateDefaultName, unless the header flag is set.
void TranslateDefaultNamePair(std::string& name1, std::string& name2);

// The entry of a short name of the test school; empty when the table has
// none, and for an entry given by text while the texts are the built-in
// German ones.
std::string FindTestEntry(std::string_view kurz);
// FindTestEntry, else of the name without a last digit and then without a
// course level letter ('g'/'G', 'l'/'L'), whose words the entry then gets.
std::string GetTestEntry(std::string_view name);
// Field n of an entry, trimmed: 1 before '=', 2 after it up to the first
// '*', 3 and on the further '*' parts; empty beyond them.
std::string TestEntryField(std::string_view entry, int n);
// Field n of the name's entry; without an entry the trimmed name for n = 1,
// else empty.
std::string TestField(std::string_view name, int n);

// Case-insensitive comparison in which '*' in either text matches the rest
// and '?' one character; two empty texts do not match.
bool WildcardMatch(std::string_view a, std::string_view b);
// Writes each '*' and '?' of the pattern into the text at the same distance
// from the end, as far as both reach.
void WildcardOverlay(std::string_view muster, std::string& text);

// A subject (corridor) name or pattern as the test school's entry of the
// first subject (corridor) it matches, with the pattern's wildcards; the
// name itself when none matches.
std::string TranslateFachRef(std::string_view name);
std::string TranslateGangRef(std::string_view name);
