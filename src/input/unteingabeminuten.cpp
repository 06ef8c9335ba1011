#include "input/unteingabeminuten.h"

#include "model/unt.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "planning/minutstp.h"

bool UntMinutenPlatzieren(CUnt& unt, int wochentag, int von, int bis)
{
    CMinutStp& minut = TheMinutStp();
    if (unt.m_pMinStd != nullptr) {
        auto& liste = unt.m_pMinStd->m_apStd;
        // DeleteMinutStd takes the entry out of the list: walk from the end.
        for (std::size_t i = liste.size(); i-- > 0;) {
            if (liste[i] == nullptr || !liste[i]->HatTag()) continue;
            minut.m_pUnt = &unt;
            minut.m_pStd = liste[i].get();
            minut.DeleteMinutStd(1);
        }
    }
    minut.m_pUnt = nullptr;
    minut.m_pStd = nullptr;
    if (von <= 0 || bis < von) return false;
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* erste = raster.FindStunde(wochentag, von);
    const CZrStunde* letzte = raster.FindStunde(wochentag, bis);
    if (erste == nullptr || letzte == nullptr) return false;
    const int beginn = CMinutStp::SlotBeginn(erste->m_nStunde);
    const int laenge = CMinutStp::SlotEnde(letzte->m_nStunde) - beginn;
    if (laenge <= 0) return false;
    minut.m_pUnt = &unt;
    const CUntStd* neu = minut.NewMinutStd(erste->m_nTag, beginn, laenge, 0);
    minut.m_pUnt = nullptr;
    minut.m_pStd = nullptr;
    return neu != nullptr;
}

void UntMinutenVonBis(const CUnt& unt, int wochentag, std::string& von, std::string& bis)
{
    von.clear();
    bis.clear();
    if (unt.m_pMinStd == nullptr) return;
    const CZeitraster& raster = TheZeitraster();
    const CMinutTag tag = CMinutStp::GetTag(wochentag);
    for (const auto& std : unt.m_pMinStd->m_apStd) {
        if (std == nullptr || std->m_nTag != wochentag) continue;
        const int beginn = MinutStdBeginn(*std);
        const int ende = beginn + MinutStdLaenge(*std);
        for (int slot = tag.nErsterSlot; slot <= tag.nLetzterSlot; ++slot) {
            const CZrStunde* stunde = raster.GetStunde(slot);
            if (stunde == nullptr || CMinutStp::SlotEnde(slot) <= beginn || CMinutStp::SlotBeginn(slot) >= ende) continue;
            if (von.empty()) von = stunde->m_strLabel;
            bis = stunde->m_strLabel;
        }
        return;
    }
}
