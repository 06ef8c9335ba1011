#pragma once
// The base curriculum of the state statistics data for a curriculum (the
// "Basisstundentafel erzeugen" of "Stundentafel bilden"): the subjects of
// the base curriculum that the value package gives the lesson categories of
// the curriculum's first class, each as a base-curriculum subject line with
// its hours. `EStatBasisStundentafelAnmelden` registers it for the model
// (model/basisstundentafel.h).

#include <string_view>

class CKla;
class CStTafel;

// The weekly hours of a base-curriculum subject's hours text: two numbers
// in the characters 0-4 and 6-10, each read as atoi reads it (the fraction
// cut off; a missing or unreadable number is 0) and kept within 0 to 99.
// The smaller one is the minimum.
struct CEStatSollStunden {
    int min = 0;
    int max = 0;
    friend bool operator==(const CEStatSollStunden&, const CEStatSollStunden&) = default;
};
[[nodiscard]] CEStatSollStunden EStatSollStunden(std::string_view text);

// Loads the value tables and appends to the curriculum one line of E-Stat
// kind 'F' for every base-curriculum subject of the class's lesson
// categories that no 'F' line of it names yet. The name is the short name
// of the school's subject with that E-Stat key, else the value package's
// subject name, "?" for a subject the package does not know; the
// Lehrbereich is the one of that subject name. A class the check refuses:
// its message is shown and nothing added. Returns the number of lines
// added, or the class check's result (< 0).
int EStatBasisStundentafel(CStTafel& tafel, const CKla& kla);

// Registers the routine for "Stundentafel bilden".
void EStatBasisStundentafelAnmelden();
