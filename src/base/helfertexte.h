#pragma once
// Small text and number conversions shared by the dialogs, the interfaces
// and the settings: fixed-width numbers, digit tests, hexadecimal values,
// fields between separators, folder parts of paths, the texts of file
// errors and of the user's locale.

#include <string>
#include <string_view>

#include "base/bytemenge.h"

// The integer value of the first n characters (n below 20).
int AtoiN(std::string_view zeichen, int n);
// Fills the first `breite` characters of the field with "0" and writes the
// decimal value right-aligned into them; the digits must fit the width.
void PutZeroPadded(int wert, char* feld, int breite);
// True when every character is a decimal digit (also for the empty text).
bool IsDigitsOnly(std::string_view text);
// True when every character is a digit, "," or ".", or a "-" at the start.
bool IsNumberText(std::string_view text);
// The value of the text as hexadecimal with the digits "0"-"9" and "A"-"F";
// lower-case letters are not recognised.
int HexToInt(std::string_view text);
// The n-th field (from 1) between separators; empty when there are fewer.
std::string GetField(std::string_view text, int n, char trenner);
// The characters up to the first blank, at most `anzahl`.
std::string TextUpToBlank(std::string_view zeichen, int anzahl);
// The bytes in order as a text.
std::string ByteArrayText(const ByteArray& bytes);
// The path up to and including its last "\" or "/" (or, without one, its
// last ":"); the whole path when it has neither.
std::string FolderOfPath(std::string_view pfad);

// The user locale's decimal separator when it is one character, else ".".
char GetDecimalSeparator();
// "E" when the user locale's language is Spanish, else "A".
char GetLocaleLangLetter();
// The same decisions on given locale values (testable).
char DecimalSeparatorOf(std::string_view separator);
char LangLetterOf(std::string_view sprache);

// The start folder of the folder chooser: a text of at most one character
// becomes empty; a trailing separator goes unless the text is a drive root
// of three characters; "C:" gets its backslash.
std::string OrdnerStartNormal(std::string_view ordner);
