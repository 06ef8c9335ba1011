#include "optimiser/optstatus.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/programm.h"
#include "base/texttabelle.h"
#include "base/zahltext.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/optimierung.h"

namespace {

struct COptPlaeneOeffnerHaken {
    using Typ = FnOptPlaeneOeffnen;
};

FnOptPlaeneOeffnen& PlaeneOeffnerRegistriert()
{
    return TheDienste().Wert<COptPlaeneOeffnerHaken>();
}

std::string StatusFormat(const char* format, int a, int b = 0)
{
    std::array<char, 48> puffer{};
    std::snprintf(puffer.data(), puffer.size(), format, a, b);
    return puffer.data();
}

}  // namespace

void SetOptPlaeneOeffner(FnOptPlaeneOeffnen oeffner) { PlaeneOeffnerRegistriert() = std::move(oeffner); }

const FnOptPlaeneOeffnen& GetOptPlaeneOeffner() { return PlaeneOeffnerRegistriert(); }

std::string OptStufenText(const COptimierung& opt)
{
    const int phase = COptimierung::GetPlanung();
    if (phase == COptimierung::kPlanungLauf) return LinguaText(6061, 1);
    if (phase == COptimierung::kPlanungTauschen) {
        return LinguaText(16013, 2) + " - " + LinguaText(16013, 3) +
               StatusFormat(": %d (%d)", std::min(opt.m_nDurchgang, opt.m_nStufe), opt.m_nStufe);
    }
    return LinguaText(16013, 1) + " - " + LinguaText(16013, 3) + StatusFormat(": %d", opt.m_nDurchgang);
}

std::string OptStrategieText(const COptimierung& opt) { return LinguaText(16011, 2) + ": " + std::string(1, opt.m_cStrategie); }

std::string OptSerienText(const COptimierung& opt) { return StatusFormat("%d. ", opt.m_nSerie) + LinguaText(16012, 2); }

std::string OptPlanText(const COptimierung& opt) { return StatusFormat("%d. ", opt.m_nPlanInSerie) + LinguaText(16012, 4); }

std::string OptProzentZelle(const COptimierung& opt)
{
    return opt.m_nProzent >= 1 && opt.m_nProzent <= 99 ? StatusFormat("   %d %%", opt.m_nProzent) : std::string();
}

std::array<std::string, 4> OptErgebnisZellen(const COptErgebnis& zeile)
{
    if (zeile.IstLeer()) return {};
    return {NumberWithGroups(zeile.m_nBewertung), NumberWithGroups(zeile.m_nNichtVerplant),
            NumberWithGroups(zeile.m_nHohlstunden), NumberWithGroups(zeile.m_nKernzeitverletzungen)};
}

std::string OptZeitText(int sekunden)
{
    sekunden = std::max(sekunden, 0);
    const int stunden = sekunden / 3600;
    const int minuten = sekunden / 60 % 60;
    std::array<char, 32> puffer{};
    if (stunden > 0) {
        std::snprintf(puffer.data(), puffer.size(), "%d.%.2d.%.2d", stunden, minuten, sekunden % 60);
    } else if (minuten > 0) {
        std::snprintf(puffer.data(), puffer.size(), "%.2d.%.2d", minuten, sekunden % 60);
    } else {
        std::snprintf(puffer.data(), puffer.size(), "%.2d", sekunden);
    }
    return puffer.data();
}

int OptGespeichertePlaene(const COptErgebnisse& ergebnisse)
{
    int anzahl = 0;
    while (anzahl < COptErgebnisse::kBeste && !ergebnisse.m_aBeste[static_cast<std::size_t>(anzahl)].IstLeer()) ++anzahl;
    return anzahl;
}

int OptKnopfText(const COptimierung& opt) { return (opt.m_nLaufFlags & COptimierung::kPause) != 0 ? 8 : 5; }

COptStatusAnzeige OptPauseUmschalten(COptimierung& opt)
{
    if (opt.Gestoppt()) return {};
    if ((opt.m_nLaufFlags & COptimierung::kPause) != 0) {
        opt.m_nLaufFlags &= static_cast<std::uint8_t>(~COptimierung::kPause);
        return {1, 5};
    }
    opt.m_nLaufFlags |= COptimierung::kPause;
    return {4, 8};
}

COptStatusAnzeige OptPauseSpaeter(COptimierung& opt, bool nachPlan, bool nachSerie)
{
    opt.m_nLaufFlags &= static_cast<std::uint8_t>(~(COptimierung::kStop | COptimierung::kPauseNachPlan |
                                                      COptimierung::kPauseNachSerie));
    if (nachPlan) opt.m_nLaufFlags |= COptimierung::kPauseNachPlan;
    if (nachSerie) opt.m_nLaufFlags |= COptimierung::kPauseNachSerie;
    COptStatusAnzeige anzeige{0, OptKnopfText(opt)};
    if (nachPlan) anzeige.m_nStatusText = 5;
    if (nachSerie) anzeige.m_nStatusText = 6;
    return anzeige;
}

COptStatusAnzeige OptAbbrechen(COptimierung& opt)
{
    opt.m_nLaufFlags = COptimierung::kStop;
    return {3, OptKnopfText(opt)};
}

bool COptZaehlerTakt::Faellig(std::uint64_t jetztMs, int phase, int durchgang)
{
    const bool wechsel = phase != m_nPhase || durchgang != m_nDurchgang;
    if (!m_bErste && !wechsel && jetztMs < m_nLetzte + 1000) return false;
    m_bErste = false;
    m_nLetzte = jetztMs;
    m_nPhase = phase;
    m_nDurchgang = durchgang;
    return true;
}
