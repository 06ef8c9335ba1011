#pragma once
// The long runs of the course planning that other work must not overlap:
// an open window of the partial optimisation of course bands, and the
// course optimisation's engine while it exists.
// Gap: the partial optimisation of bands and the course optimisation report
// their state here once they are built; until then neither runs.

struct SKursLaeufe {
    bool teilOptFenster = false;
    bool kursOptimierung = false;
};

[[nodiscard]] inline SKursLaeufe KursLaeufe() { return {}; }
