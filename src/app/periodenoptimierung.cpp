#include "app/periodenoptimierung.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"

std::vector<std::uint16_t> PeriodenUnterrichtsAnzahlen()
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    std::vector<std::uint16_t> anzahlen(verw.m_apPerioden.size(), 0);
    const auto zaehlen = [&anzahlen](const CUnt* unt) {
        if (unt == nullptr || unt->IsGeloescht() || unt->m_nStunden == 0) return;
        if ((unt->m_nFlags & CUnt::kIgnoriert) != 0 || (unt->m_nZustand2 & CUnt::kZ2Inaktiv) != 0) return;
        const std::size_t periode = anzahlen.size() < 2 ? 0 : unt->m_nPeriode;
        if (periode < anzahlen.size() && anzahlen[periode] < 0xFFFF) ++anzahlen[periode];
    };
    const CUntListe& liste = TheUntListe();
    for (const auto& unt : liste.Unterrichte()) zaehlen(unt.get());
    for (const auto& unt : liste.Kopien()) zaehlen(unt.get());
    return anzahlen;
}

int PeriodenOptimierung(const CPeriodenOptDienste& dienste)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    const int vorher = verw.m_nAktivIndex;
    std::vector<std::uint16_t> anzahlen = PeriodenUnterrichtsAnzahlen();
    std::vector<CAuswahlZeile> zeilen;
    for (std::size_t i = 0; i < anzahlen.size(); ++i) {
        CAuswahlZeile zeile({verw.GetPeriodenName(static_cast<int>(i), 0), std::to_string(anzahlen[i])});
        zeile.m_nDisabled = anzahlen[i] == 0 ? 1 : 0;
        zeile.SetChecked(anzahlen[i] != 0);
        zeilen.push_back(std::move(zeile));
    }
    if (!dienste.m_fnAuswahl ||
        !dienste.m_fnAuswahl(zeilen, LinguaText(9005, 1), {LinguaText(6018, 1), LinguaText(6511, 4)})) {
        return 0;
    }
    for (std::size_t i = 0; i < anzahlen.size() && i < zeilen.size(); ++i) {
        if (!zeilen[i].IsChecked()) anzahlen[i] = 0;
    }
    if (std::all_of(anzahlen.begin(), anzahlen.end(), [](std::uint16_t n) { return n == 0; })) return 0;
    if (dienste.m_fnDiagnose && !dienste.m_fnDiagnose(anzahlen)) return 0;

    COptimierung& opt = TheOptimierung();
    opt.m_nLaufFlags = static_cast<std::uint8_t>(opt.m_nLaufFlags & ~COptimierung::kStop);
    const bool diagnose = opt.m_bDiagnoseZuerst;
    opt.m_bDiagnoseZuerst = false;
    int gelaufen = 0;
    for (std::size_t i = 0; i < anzahlen.size() && !opt.Gestoppt(); ++i) {
        if (anzahlen[i] == 0) continue;
        verw.SetAktivePeriode(static_cast<int>(i));
        if (dienste.m_fnLauf) dienste.m_fnLauf();
        ++gelaufen;
        opt.m_bDialogZeigen = false;
        if (dienste.m_fnStatusSchliessen) dienste.m_fnStatusSchliessen();
    }
    opt.m_bDialogZeigen = true;
    opt.m_bDiagnoseZuerst = diagnose;
    verw.SetAktivePeriode(vorher);
    return gelaufen;
}
