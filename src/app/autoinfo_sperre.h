#pragma once
// When the automatic Info output must not run: no document is open, it is
// being read or written, or a long operation works on the data (an
// optimisation, the conflict analysis, a course optimisation, the partial
// band search, a change of period).

struct SBefehlsLage;

[[nodiscard]] bool AutoInfoGesperrt(const SBefehlsLage& lage);
