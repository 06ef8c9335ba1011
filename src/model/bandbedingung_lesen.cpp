// The document's band conditions and the reading of their "0B" records.

#include "model/bandbedingung.h"

#include "model/schule.h"

namespace {

// The band conditions of the current school.
struct CBandBedingungen {
    std::vector<CBandBed> liste;
};

}  // namespace

std::vector<CBandBed>& TheBandBedingungen() { return TheSchule().Teil<CBandBedingungen>().liste; }

void ReadBandBed(std::string_view line)
{
    CBandBed bedingung;
    bedingung.ReadRecord(line);
    TheBandBedingungen().push_back(std::move(bedingung));
}
