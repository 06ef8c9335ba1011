#include "optimiser/optvorpruefung.h"

#include <utility>

namespace {

FnOptVorpruefung& OptVorpruefungRegistriert()
{
    static FnOptVorpruefung pruefung;
    return pruefung;
}

}  // namespace

FnOptVorpruefung SetOptVorpruefung(FnOptVorpruefung pruefung)
{
    return std::exchange(OptVorpruefungRegistriert(), std::move(pruefung));
}

const FnOptVorpruefung& GetOptVorpruefung() { return OptVorpruefungRegistriert(); }
