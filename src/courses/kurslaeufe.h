#pragma once
// The long runs of the course planning that other work must not overlap:
// an open window of the partial optimisation of course bands, and the
// course optimisation's engine while it exists.

struct SKursLaeufe {
    bool teilOptFenster = false;
    bool kursOptimierung = false;
};

[[nodiscard]] SKursLaeufe KursLaeufe();
