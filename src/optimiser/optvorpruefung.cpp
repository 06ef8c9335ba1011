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

}  // namespace

FnOptVorpruefung SetOptVorpruefung(FnOptVorpruefung pruefung)
{
    return std::exchange(OptVorpruefungRegistriert(), std::move(pruefung));
}

const FnOptVorpruefung& GetOptVorpruefung() { return OptVorpruefungRegistriert(); }
