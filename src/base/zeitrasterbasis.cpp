#include "base/zeitrasterbasis.h"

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
const CZeitrasterBasis* g_pZeitraster = nullptr;

}  // namespace

const CZeitrasterBasis& AktivesZeitraster()
{
    return g_pZeitraster != nullptr ? *g_pZeitraster : g_LeeresZeitraster;
}

void SetAktivesZeitraster(const CZeitrasterBasis* raster) { g_pZeitraster = raster; }
