// The "U0" line of the school-data transfer format: the school year and the
// time grid.

#include "base/datum.h"
#include "base/minutentext.h"
#include "base/taginfo.h"
#include "interfaces/germany/imexstptransfer.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/maskendienste.h"
#include "model/sttfach.h"
#include "model/zeitraster.h"

namespace {

// The school year's end lies this many days after its start.
constexpr int kSchuljahrTage = 360;
// Keeps the grid's afternoon periods.
constexpr int kNachmittagBehalten = -1;

}  // namespace

void CImExStpTransfer::LeseSchuldaten(CImExSatz& satz)
{
    satz.SetSatzArt(kImExSchule);
    const std::string beginn = P(2);
    satz.SetFeld(CSchulFeld::Beginn, beginn);
    CDatum ende = DatumFromText(beginn, 4);
    if (!ende.IsEmpty()) {
        ende.AddTage(kSchuljahrTage);
        satz.SetFeld(CSchulFeld::Ende, CTagInfo(ende.GetTag()).m_strYmd);
    }
    const int perioden = AtoiText(P(5));
    const int tage = AtoiText(P(8));
    if (tage < 1 || tage > stptransfer::kTageMax || perioden < 1 || perioden > stptransfer::kPeriodenMax) return;
    if (!m_pZeitraster) m_pZeitraster = std::make_unique<CZeitraster>(TheZeitraster());
    m_pZeitraster->SetDimensions(tage, perioden, kNachmittagBehalten);
    const int laenge = AtoiText(P(9));
    for (int i = 1; i <= perioden; ++i) {
        if (m_pZeitraster->GetStundenDef(i) == nullptr) continue;
        int stunden = 0;
        int minuten = 0;
        ParseTimeText(P(9 + i), stunden, minuten, 0);
        // The end's minutes of 60 and more carry into the hours.
        m_pZeitraster->SetStundenDefZeiten(i, stunden, minuten, stunden, minuten + laenge);
    }
    ZeitrasterAnwenden();
}

// The working grid replaces the program's: the time-request masks save
// their state and close, then the model takes the new grid over.
void CImExStpTransfer::ZeitrasterAnwenden()
{
    CDaten& daten = TheDaten();
    daten.ApplyZeitraster(1);
    if (IMaskenDienste* masken = GetMaskenDienste()) masken->CloseZwMasks();
    TheZeitraster().Copy(*m_pZeitraster);
    daten.ApplyZeitraster(0);
    daten.ApplyZeitraster(1);
}
