#pragma once
// The settings object's list of lesson sequences and the lookups by name.
// The pass that recomputes every sequence after lesson changes is
// CDaten::UpdateGleichzeitig (untfolgliste.cpp).

#include <memory>
#include <string>
#include <vector>

#include "model/untfolg.h"

using CUntFolgListe = std::vector<std::unique_ptr<CUntFolg>>;

// Another sequence of the list with the same name (case-sensitive) and the
// same period index; null when none.
CUntFolg* FindSameNameFolg(const CUntFolgListe& liste, const CUntFolg& folge);
// Empty when the sequence's name is free; else the first free name of
// name + "1" ... name + "98" (empty when none is free).
std::string MakeUniqueFolgName(const CUntFolgListe& liste, CUntFolg& folge);

// The question of the band pass whether partly fixed lessons are removed is
// asked once in a program run; this forgets the answer.
void ResetBandEntplanenFrage();
