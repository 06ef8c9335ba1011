#pragma once
// The number of entities an export walk of a record kind yields with the
// options: the range of the progress bar before the kind is written.

int ExportAnzahl(int art, int optionen);
