#pragma once
// The lesson groups of the course planning (lesson sequences, bands among
// them) by name: finding one, creating one with a name of its own, and
// renaming groups whose names clash. The group's own tests are members of
// CUntFolg (untgruppe.cpp).

#include <string>
#include <string_view>

class CUntFolg;

// The first group of the settings object that is not deleted, has the kind
// (a blank: any kind) and exactly the name; null when none.
CUntFolg* FindUntGruppe(std::string_view name, char art);
// A name ending in "_" and two or more digits: the position (from 0) of
// the first digit, with their value in `nummer`; "_" and one digit: the
// position of that digit and 0; otherwise 0 and 0.
int SplitNummer(std::string_view name, int& nummer);
// A new group of the kind, appended to the settings object's groups. Its
// name is the given one, else "G" (kinds '1' and '3') or "C" (other kinds)
// and the number of groups; while a group of the kind has that name, the
// number at its end grows by one (a name without one gets "1").
CUntFolg* NewUntGruppe(char art, std::string_view name);
// Renames every group (not deleted) while another of its kind has the same
// name: its name without the number behind its last "_", then "_" and 1,
// 2, ... Shows a message when any was renamed; returns their number.
int MakeGruppenNamenEindeutig();
