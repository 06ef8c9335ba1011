#pragma once
// The period record "0P" of the data file: one line per period, written
// before the element sections while the school year has two or more
// periods. Columns 1-2 hold the tag, 3-13 blanks, 14 the first comma; then
// the short name, the long name, the from and to dates (yyyymmdd), the
// mother period's short name and the letter codes ('A' active, 'F' fixed,
// 'G' changed), each followed by a comma.

#include <memory>
#include <string_view>

class CAsciZeilen;
class CPeriode;

// Appends the record of the period (nothing for a deleted one); `aktiv`
// gives it the letter 'A'.
void WritePeriodeRecord(const CPeriode& periode, bool aktiv, CAsciZeilen& zeilen);

// A period from its record, appended to the period manager's list; the
// mother links of all periods are rebuilt. A record with the letter 'A', or
// the first one read while no period is active, becomes the active period.
CPeriode& ReadPeriodeRecord(std::string_view line);

// Appends the period to the period manager's list and rebuilds the mother
// links; with `aktiv`, or when no period is active yet, it becomes the
// active period. The record reader and the database's period rows use it.
CPeriode& PeriodeAufnehmen(std::unique_ptr<CPeriode> periode, bool aktiv);

// Every period's mother is the other period whose short name equals its
// mother name (the last of several); with database keys the mother names
// are taken from the keys first.
void LinkMutterPerioden();
