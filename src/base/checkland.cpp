#include "base/checkland.h"

#include <string>

#include "base/land.h"
#include "base/linguaformat.h"
#include "base/meldung.h"

bool CheckLand(std::string_view land, int warnen)
{
    if (GetLandKz() == land) return true;
    if (warnen != 0) ShowMeldungText(FormatLinguaText(40115, 1, std::string(land).c_str()));
    return false;
}
