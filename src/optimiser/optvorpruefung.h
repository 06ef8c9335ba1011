#pragma once
// The automatic diagnosis a run makes before it starts (the controller's
// "diagnosis first"). The examination and its message list belong to the
// planning, which the optimiser does not call: the planning registers it
// with its services. While none is registered the run starts unchecked.
// Likewise the course planning registers its check of course lessons that
// no student chose.

#include <functional>

// Examines the data and shows what it found; false when the user cancelled
// (the run then does not start).
using FnOptVorpruefung = std::function<bool()>;
// Registers the examination (an empty one removes it); returns the one
// before.
FnOptVorpruefung SetOptVorpruefung(FnOptVorpruefung pruefung);
[[nodiscard]] const FnOptVorpruefung& GetOptVorpruefung();

// The course planning's check (same form): false keeps the run from
// starting.
FnOptVorpruefung SetOptKursPruefung(FnOptVorpruefung pruefung);
[[nodiscard]] const FnOptVorpruefung& GetOptKursPruefung();
