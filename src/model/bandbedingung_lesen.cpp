// The document's band conditions and the reading of their "0B" records.

#include "model/bandbedingung.h"

std::vector<CBandBed>& TheBandBedingungen()
{
    static std::vector<CBandBed> bedingungen;
    return bedingungen;
}

void ReadBandBed(std::string_view line)
{
    CBandBed bedingung;
    bedingung.ReadRecord(line);
    TheBandBedingungen().push_back(std::move(bedingung));
}
