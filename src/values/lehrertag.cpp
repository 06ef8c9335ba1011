#include "values/lehrertag.h"

#include <algorithm>
#include <vector>

#include "model/aktuelleperiode.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

// The character of an occupied period.
char BelegtZeichen(const CLe& lehrer, int stunde, int option)
{
    const int art = lehrer.GetStundenArt(stunde);
    if ((option & kTagesZeichenArten) == 0) return 'x';
    CUntAnStunde anStunde;
    lehrer.GetUntAnStunde(anStunde, stunde);
    const bool bereitschaft = !anStunde.m_apUnt.empty() &&
                              std::all_of(anStunde.m_apUnt.begin(), anStunde.m_apUnt.end(), [](const CUnt* unt) {
                                  return (unt->m_nZustand2 & CUnt::kZ2Bereitschaft) != 0;
                              });
    if (bereitschaft) return '*';
    if ((art & 1) == 0) return '&';
    return 'x';
}

}  // namespace

int LehrerTagesZeichen(const CLe& lehrer, int wochentag, std::string& zeichen, int option)
{
    zeichen.clear();
    const CZeitraster& raster = TheZeitraster();
    std::vector<const CZrStunde*> slots;
    for (int stunde = 1; stunde <= raster.GetStunden(); ++stunde) {
        const CZrStunde* slot = raster.GetStunde(stunde);
        if (slot != nullptr && slot->m_nTag == wochentag) slots.push_back(slot);
    }
    std::vector<bool> belegt(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        belegt[i] = lehrer.GetStundenArt(slots[i]->m_nStunde) != 0;
        zeichen += belegt[i] ? BelegtZeichen(lehrer, slots[i]->m_nStunde, option) : '9';
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (belegt[i]) continue;
        // The nearest lesson before and after within the same half-day.
        int vorher = 0;
        int nachher = 0;
        for (std::size_t j = i; j-- > 0 && slots[j]->m_nHalbtagBeginn == slots[i]->m_nHalbtagBeginn;) {
            if (belegt[j]) {
                vorher = static_cast<int>(i - j);
                break;
            }
        }
        for (std::size_t j = i + 1; j < slots.size() && slots[j]->m_nHalbtagBeginn == slots[i]->m_nHalbtagBeginn; ++j) {
            if (belegt[j]) {
                nachher = static_cast<int>(j - i);
                break;
            }
        }
        if (vorher > 0 && nachher > 0) {
            zeichen[i] = '0';
        } else if (vorher > 0 || nachher > 0) {
            zeichen[i] = static_cast<char>('0' + std::min(std::max(vorher, nachher), 8));
        }
    }
    return static_cast<int>(zeichen.size());
}

int GetBereitschaftsStunden(CStpEl& element)
{
    int summe = 0;
    int periode = AktuellePeriode();
    element.AlleUnterrichte(CStpEl::kUntStart, &periode);
    while (CUnt* unt = element.AlleUnterrichte(CStpEl::kUntNaechster | CStpEl::kUntNurPeriode, &periode)) {
        periode = AktuellePeriode();
        if ((unt->m_nZustand2 & CUnt::kZ2Bereitschaft) != 0) summe += unt->m_nStunden;
    }
    return summe;
}
