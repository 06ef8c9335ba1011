#pragma once
// What the band search of the partial band optimisation tells its window
// while it runs: the clock, the event pump, the form's status texts and
// counts, the solution list, the matrix redraw and the message list. The
// window implements it and registers it with CFensterTeilOpt::SetAnzeige;
// without one the search runs silently on the steady clock.

#include <cstdint>
#include <string>
#include <vector>

class ITeilOptMeldungen;
struct CTeilOptLoesung;

// The figures of one progress display.
struct STeilOptStatus {
    std::string dauer;                // elapsed time: "%d.%.2d.%.2d", "%.2d.%.2d" or "%.2d"
    std::int64_t kombinationen = 0;   // combinations tried
    int joGrenze = 0;                 // jump-over limit ("JO-Grenze")
    int joAnzahl = 0;                 // jump-overs ("nJO")
    int tiefsteSuche = 0;             // deepest row of the current search
    int tiefsteZeile = 0;             // deepest row reached
    int blockZeile = 0;               // blocking row
    int zeilen = 0;                   // number of student rows
};

class ITeilOptAnzeige {
public:
    virtual ~ITeilOptAnzeige() = default;

    // Milliseconds of the system clock (tests give a clock of their own).
    [[nodiscard]] virtual std::int64_t Millisekunden() = 0;
    // Dispatches the window messages that are waiting (abort and skip
    // arrive this way during a run).
    virtual void PumpMessages() = 0;

    // A run starts: the solution list is hidden, the form's buttons are
    // disabled and the frame's toolbar is updated.
    virtual void LaufBeginnt() = 0;
    // A run ended: the form's buttons are enabled again, toolbar updated.
    virtual void LaufEndet() = 0;

    // The best solution's counts (collisions, above maximum, below minimum).
    virtual void BesteLoesung(const CTeilOptLoesung& loesung) = 0;
    // The current solution: "Aktuell" with its number and its counts.
    virtual void AktuelleLoesung(const CTeilOptLoesung& loesung) = 0;
    // Elapsed time, combinations and the diagnostic figures.
    virtual void Status(const STeilOptStatus& status) = 0;
    // Redraws the band matrix and refreshes the magnifier.
    virtual void MatrixNeuZeichnen() = 0;
    // After a run with solutions: the combo lists every filled slot of the
    // store (in slot order) and is shown; slot 0 is the one shown.
    virtual void LoesungenAuflisten(const std::vector<CTeilOptLoesung>& loesungen) = 0;

    // The message collection the run lists its set-aside choices in, and
    // the refresh of its dialog when that is open.
    virtual ITeilOptMeldungen& Meldungen() = 0;
    virtual void MeldungenAktualisieren() = 0;
    // The diagnostic letter "T" of the optimisation settings is set.
    [[nodiscard]] virtual bool DiagnoseTexte() const = 0;
};
