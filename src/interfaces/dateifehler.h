#pragma once
// The message of an interface file that cannot be read or written: the
// file's error text and, on the next line, its name.

class CImExFile;

void DateiFehlerZeigen(const CImExFile& datei);
