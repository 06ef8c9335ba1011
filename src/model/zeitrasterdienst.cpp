#include "model/zeitrasterdienst.h"

#include "base/programm.h"
#include "model/zeitraster.h"

namespace {

class CZeitrasterDienst final : public CZeitrasterBasis {
public:
    int GetTage() const override { return TheZeitraster().GetTage(); }
    int GetStunden() const override { return TheZeitraster().GetStunden(); }
    int GetStundeTag(int stunde) const override
    {
        const CZrStunde* zeit = TheZeitraster().GetStunde(stunde);
        return zeit != nullptr ? zeit->m_nTag : 0;
    }
    std::uint8_t GetStundeFlags(int stunde) const override
    {
        const CZrStunde* zeit = TheZeitraster().GetStunde(stunde);
        return zeit != nullptr ? zeit->m_nFlags : 0;
    }
    int FindStunde(int tag, int periode) const override { return TheZeitraster().GetStundenNr(tag, periode); }
};

}  // namespace

const CZeitrasterBasis& AktivesZeitrasterDienst()
{
    return TheDienste().Objekt<CZeitrasterDienst>();
}
