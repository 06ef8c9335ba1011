#pragma once
// Pointers to class, teacher and room objects that go (a period copy, or an
// element merged into another) are turned to the object that takes their
// place: in the lessons, their copies and the students.

#include <map>

class CElement;

using CKopienZiel = std::map<const CElement*, CElement*>;

void KopienUmlenken(const CKopienZiel& ziel);
