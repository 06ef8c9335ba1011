#include "model/zeitraster.h"

#include "base/wochentag.h"
#include "model/schule.h"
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

// A school's grids: the active one, the one saved while an edited grid is
// taken over, and the one being edited.
struct CSchulZeitraster3 {
    CSchulZeitraster aktiv;
    CZeitraster gespeichert;
    CZeitraster arbeit;
};

}  // namespace

CZeitraster& AktivesZeitraster(CSchule& schule) { return schule.Teil<CSchulZeitraster3>().aktiv; }


CZeitraster& GespeichertesZeitraster() { return TheSchule().Teil<CSchulZeitraster3>().gespeichert; }

CZeitraster& ArbeitsZeitraster() { return TheSchule().Teil<CSchulZeitraster3>().arbeit; }

ZeitrasterSchalter& GetZeitrasterSchalter() { return TheSchule().Teil<ZeitrasterSchalter>(); }
