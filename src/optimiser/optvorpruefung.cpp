#include "optimiser/optvorpruefung.h"

#include <utility>

#include "base/programm.h"

namespace {

struct COptVorpruefungHaken {
    using Typ = FnOptVorpruefung;
};

FnOptVorpruefung& OptVorpruefungRegistriert()
{
    return TheDienste().Wert<COptVorpruefungHaken>();
}

struct COptKursPruefungHaken {
    using Typ = FnOptVorpruefung;
};

}  // namespace

FnOptVorpruefung SetOptVorpruefung(FnOptVorpruefung pruefung)
{
    return std::exchange(OptVorpruefungRegistriert(), std::move(pruefung));
}

const FnOptVorpruefung& GetOptVorpruefung() { return OptVorpruefungRegistriert(); }

FnOptVorpruefung SetOptKursPruefung(FnOptVorpruefung pruefung)
{
    return std::exchange(TheDienste().Wert<COptKursPruefungHaken>(), std::move(pruefung));
}

const FnOptVorpruefung& GetOptKursPruefung() { return TheDienste().Wert<COptKursPruefungHaken>(); }
