#pragma once
// The message of an interface file that cannot be read or written: the
// file's error text and, on the next line, its name.

#include <string_view>

class CImExFile;

// Nothing when the file's lines were refused: the message list names them.
void DateiFehlerZeigen(const CImExFile& datei);

// "Fehler: Import / Export" over the text that says what failed (a file's
// error text, the part of an export that could not be written).
void ImExFehlerZeigen(std::string_view text);
