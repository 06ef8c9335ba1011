#include "base/zeitrasterbasis.h"

#include "base/programm.h"

namespace {

class CLeeresZeitraster final : public CZeitrasterBasis {
public:
    int GetTage() const override { return 0; }
    int GetStunden() const override { return 0; }
    int GetStundeTag(int) const override { return 0; }
    std::uint8_t GetStundeFlags(int) const override { return 0; }
    int FindStunde(int, int) const override { return 0; }
};

const CLeeresZeitraster g_LeeresZeitraster;
struct CZeitrasterHaken {
    using Typ = const CZeitrasterBasis*;
};

}  // namespace

const CZeitrasterBasis& AktivesZeitraster()
{
    const auto haken = TheDienste().GetFn<CZeitrasterHaken>();
    return haken != nullptr ? *haken : g_LeeresZeitraster;
}

void SetAktivesZeitraster(const CZeitrasterBasis* raster) { TheDienste().SetFn<CZeitrasterHaken>(raster); }
