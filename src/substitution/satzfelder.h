#pragma once
// Fields the substitution planning's records share: an element by its
// short name and a list of elements, one short name to a field.

#include <string>
#include <vector>

class CAsciZeilen;
class CElement;
class CFeldZeile;

// The element of the kind and name; null for an empty or unknown name.
CElement* SatzElement(char art, const std::string& name);
// The short name; empty for none.
std::string SatzName(const CElement* element);
// The names of the list from the column on, one to a field; the next column.
int PutNamenFelder(CAsciZeilen& zeilen, int zeile, int spalte, const std::vector<CElement*>& elemente);
// The elements of the kind named from field `erstes` up to the first empty
// field; unknown names are passed over.
std::vector<CElement*> ReadNamenFelder(const CFeldZeile& felder, int erstes, char art);
