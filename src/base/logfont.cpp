#include "base/logfont.h"

#include "base/land.h"

std::string FaceMitLand(std::string_view face, std::string_view land)
{
    std::string name(face);
    if (land == "CZ" || land == "PL" || land == "HR" || land == "SL") name += " CE";
    if (land == "RU") name += " Cyr";
    return name;
}

void InitLogFontArial(SLogFont& lf)
{
    lf = SLogFont{};
    lf.hoehe = -10;
    lf.face = FaceMitLand("Arial", GetLandKz());
}

void InitLogFontSansSerif(SLogFont& lf)
{
    lf = SLogFont{};
    lf.hoehe = 8;
    lf.face = FaceMitLand("MS Sans Serif", GetLandKz());
}
