#include "views/nrwmehrarbeit.h"

#include <algorithm>

#include "model/le.h"
#include "model/schuljahrhilfen.h"
#include "values/levtrkonto.h"

namespace {

constexpr int kNrwMindestVertretungen = 4;
constexpr int kNrwHoechstStundenMitMerkmal = 3;

}  // namespace

void NrwMonatsMehrarbeit(const CLe* lehrer, int monat, int& stunden, char& merkmal)
{
    if (lehrer == nullptr) return;
    const int bezugsTag = MonthStartDay(monat);
    const int vertretungen = CLeVtrKonto::Wert(*lehrer, CLeVtrKonto::kVertretungen, kKontoMonat, bezugsTag);
    const int entfall = CLeVtrKonto::Wert(*lehrer, CLeVtrKonto::kEntfall, kKontoMonat, bezugsTag);
    stunden = std::max(vertretungen - entfall, 0);
    merkmal = ' ';
    if (lehrer->m_strStatus.empty() || lehrer->m_strStatus.front() != 'v') return;
    if (vertretungen < kNrwMindestVertretungen) {
        stunden = 0;
    } else if (stunden >= 1 && stunden <= kNrwHoechstStundenMitMerkmal) {
        merkmal = 'v';
    }
}
