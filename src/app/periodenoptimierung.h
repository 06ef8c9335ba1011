#pragma once
// Optimierung für mehrere Perioden (command befehl::kMehrperiodenOptimierung): the automatic
// optimisation run once per chosen period. The periods are offered in the
// selection dialog with their number of lessons to plan; the automatic
// diagnosis runs once for all chosen periods before the first run; the
// user's stop ends the series; the period active before is active again
// afterwards.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calendar/auswahlzeile.h"

// What the command needs of the interface and the optimiser.
struct CPeriodenOptDienste {
    // The selection dialog (title, column headings); true for OK.
    std::function<bool(std::vector<CAuswahlZeile>& zeilen, const std::string& titel,
                       const std::vector<std::string>& koepfe)>
        m_fnAuswahl;
    // The automatic diagnosis for the counts per period; false when cancelled.
    std::function<bool(const std::vector<std::uint16_t>& anzahlen)> m_fnDiagnose;
    // One optimisation run of the active period, as command befehl::kOptimierung runs it.
    std::function<void()> m_fnLauf;
    // Closes the optimiser's status window when it is open.
    std::function<void()> m_fnStatusSchliessen;
};

// The lessons and period copies to plan per period: not deleted, neither
// ignored nor inactive, with weekly hours; one count per period.
[[nodiscard]] std::vector<std::uint16_t> PeriodenUnterrichtsAnzahlen();
// Runs the command; the number of periods optimised.
int PeriodenOptimierung(const CPeriodenOptDienste& dienste);
