#pragma once
// The values of the AutoInfo settings page: for the static and the monitor
// output when it runs by itself (on saving, on closing, at a time, every n
// minutes, each optionally after a question). They live in the program
// profile, sections "InfoHtml" and "InfoMonitor", and live in the Info
// output context, where the scheduler reads them.

#include <array>
#include <string_view>

class CInfoAusgabe;

struct CAutoInfoSatz {
    int beimSpeichern = 0;
    int beimSchliessen = 0;
    int zurZeit = 0;
    int zeit = -1;  // minutes after midnight, -1 none
    int imIntervall = 0;
    int intervall = 0;
    int bestaetigen = 0;
};

struct CAutoInfoEinstellungen {
    static constexpr std::array<std::string_view, 2> kAbschnitte{"InfoHtml", "InfoMonitor"};

    // Static output first, then monitor.
    std::array<CAutoInfoSatz, 2> saetze{};

    // The fourteen keys with the page's defaults (flags set only for 1).
    void Lesen();
    // Stores both sets, static first: a time rule with a time below -1 and
    // an interval rule with an interval below 1 are stored off. Each value
    // goes to the context and to its key; then the scheduler restarts.
    void Anwenden(CInfoAusgabe& info);
};
