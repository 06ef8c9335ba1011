#include "model/zeitraster.h"

#include "base/wochentag.h"
#include "model/zeitrasterschalter.h"

void CZeitraster::Copy(const CZeitraster& quelle)
{
    if (this == &quelle) return;
    static_cast<CZeitrasterDaten&>(*this) = quelle;
    SetErsterWochentag(quelle.GetErsterWochentag());
}

void CZeitraster::ClearTables()
{
    m_aTage.clear();
    m_aStunden.clear();
    m_aStundenDefs.clear();
}

namespace {

// The active grid: its first weekday is the school's configured first
// weekday, the one dates count their weekdays from.
class CSchulZeitraster final : public CZeitraster {
public:
    using CZeitraster::operator=;
    [[nodiscard]] int GetErsterWochentag() const override { return GetWochentagOffset(); }
    void SetErsterWochentag(int wochentag) override { SetWochentagOffset(wochentag); }
};

}  // namespace

CZeitraster& TheZeitraster()
{
    static CSchulZeitraster raster;
    return raster;
}

CZeitraster& GespeichertesZeitraster()
{
    static CZeitraster raster;
    return raster;
}

CZeitraster& ArbeitsZeitraster()
{
    static CZeitraster raster;
    return raster;
}

ZeitrasterSchalter& GetZeitrasterSchalter()
{
    static ZeitrasterSchalter schalter;
    return schalter;
}
