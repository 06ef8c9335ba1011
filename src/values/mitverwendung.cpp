#include "values/mitverwendung.h"

#include <algorithm>

#include "base/datumformat.h"
#include "model/elperioden.h"
#include "model/le.h"
#include "model/schuljahrhilfen.h"
#include "model/stpel.h"

CMitverwendungWoche* CMitverwendungSchule::FindWoche(int woche) const
{
    for (const auto& item : m_aWochen) {
        if (item->m_nWoche == woche) return item.get();
    }
    return nullptr;
}

CMitverwendungSchule* CMitverwendung::FindSchule(std::string_view schulNummer) const
{
    for (const auto& schule : m_aSchulen) {
        if (schule->m_strSchulNummer == schulNummer) return schule.get();
    }
    return nullptr;
}

void CMitverwendung::AddWochen(std::string_view schulNummer, int ersteWoche, int letzteWoche)
{
    CMitverwendungSchule* schule = FindSchule(schulNummer);
    if (schule == nullptr) {
        auto neu = std::make_unique<CMitverwendungSchule>();
        neu->m_strSchulNummer = std::string(schulNummer);
        schule = m_aSchulen.emplace_back(std::move(neu)).get();
    }
    int start = ersteWoche;
    int ende = letzteWoche;
    if (letzteWoche < ersteWoche) {
        if (letzteWoche == 1) ende = 53;
        if (ersteWoche > 51) start = 0;
    }
    for (int j = start; j <= ende; ++j) {
        const int woche = j == ende ? letzteWoche : (j == 0 ? ersteWoche : j);
        if (schule->FindWoche(woche) != nullptr) continue;
        auto item = std::make_unique<CMitverwendungWoche>();
        item->m_nWoche = woche;
        schule->m_aWochen.push_back(std::move(item));
    }
}

void CMitverwendung::Zaehlen(int ersteSchulwoche)
{
    Zaehlen(ersteSchulwoche, [this](int schulwoche) { return HatBezahlteVertretungen(*m_pLehrer, schulwoche); });
}

void CMitverwendung::Zaehlen(int ersteSchulwoche, const std::function<bool(int schulwoche)>& hatBezahlte)
{
    for (int i = 0; i < kWochenZaehler; ++i) {
        const int zaehler = m_anWochenZaehler[static_cast<std::size_t>(i)];
        if (zaehler <= 0) continue;
        m_nFremdVertretungen += zaehler;
        if (!hatBezahlte(ersteSchulwoche + i)) --m_nFremdVertretungen;
    }
}

bool HatBezahlteVertretungen(const CLe& /*lehrer*/, int /*schulwoche*/)
{
    // Gap: no rule describes how a week account's figures are computed, so none is paid.
    return false;
}

CLe& ElementFuerMonat(CLe& lehrer, int monat)
{
    CElPerioden* gruppe = PeriodenGruppe(&lehrer);
    if (gruppe == nullptr) return lehrer;
    const int periode = GetPeriodeAmTag(MonthStartDay(monat));
    if (periode < 0) return lehrer;
    auto* kopie = dynamic_cast<CLe*>(gruppe->GetEintrag(periode));
    return kopie != nullptr ? *kopie : lehrer;
}
