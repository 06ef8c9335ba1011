#include "model/stundenplanloeschen.h"

#include "model/daten.h"
#include "model/elliste.h"
#include "model/minutendienste.h"
#include "model/minutenstundenplan.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/untstdliste.h"

namespace {

constexpr std::uint8_t kLoeschenListeGeaendert = 0x01;  // change bit of an element list

bool LoeschenBleibt(const CUntStd& std, const CStpLoeschWahl& wahl)
{
    return wahl.bFixBleibt && (std.m_nFlags & CUntStd::kFixiert) != 0;
}

}  // namespace

bool DeleteMinutStd(CUnt& unt, std::size_t index)
{
    if (unt.m_pMinStd == nullptr || index >= unt.m_pMinStd->m_apStd.size()) return false;
    IMinutenDienste* dienste = GetMinutenDienste();
    if (dienste != nullptr) dienste->Austragen(unt);
    auto& eintraege = unt.m_pMinStd->m_apStd;
    eintraege.erase(eintraege.begin() + static_cast<std::ptrdiff_t>(index));
    if (dienste != nullptr) dienste->Eintragen(unt);
    return true;
}

int DeleteStunden(CUnt& unt, const CStpLoeschWahl& wahl)
{
    if (wahl.bFixBleibt && (unt.m_nFlags & CUnt::kFixiert) != 0) return 0;
    if (wahl.bNurIgnorierte && (unt.m_nFlags & CUnt::kIgnoriert) == 0) return 0;
    int entfernt = 0;
    // After a removal the entries behind close up: the same position is
    // examined again.
    if (IsMinutenStundenplan()) {
        std::size_t i = 0;
        while (unt.m_pMinStd != nullptr && i < unt.m_pMinStd->m_apStd.size()) {
            if (!LoeschenBleibt(*unt.m_pMinStd->m_apStd[i], wahl) && DeleteMinutStd(unt, i)) {
                ++entfernt;
            } else {
                ++i;
            }
        }
        return entfernt;
    }
    std::size_t i = 0;
    while (i < unt.m_aStd.size()) {
        const CUntStd& std = unt.m_aStd[i];
        if (std.IstPlatziert() && !LoeschenBleibt(std, wahl) && unt.DeleteStd(std.m_nStunde, 0) != 0) {
            ++entfernt;
        } else {
            ++i;
        }
    }
    return entfernt;
}

int DeleteAllStunden(const CUntListe& liste, const CStpLoeschWahl& wahl)
{
    int entfernt = 0;
    for (const auto& unt : liste.Unterrichte()) {
        if (unt != nullptr) entfernt += DeleteStunden(*unt, wahl);
    }
    return entfernt;
}

void MarkStundenplanGeaendert()
{
    CDaten& daten = TheDaten();
    if (CElListe* klassen = daten.GetListe('K')) klassen->m_nFlags |= kLoeschenListeGeaendert;
    TheUntListe().SetAenderung(CUntListe::kGeaendert);
    daten.UpdateChangedLists();
    daten.UpdateAllViews(CDaten::kHintUndo);
}
