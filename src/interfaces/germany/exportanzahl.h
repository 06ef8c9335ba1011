#pragma once
// The number of entities an export walk of a record kind yields: the range
// of the progress bar before the kind is written.

class CImExBase;

int ExportAnzahl(CImExBase& worker, int art, int optionen);
