#include "document/stpdatei.h"

#include "base/programm.h"

namespace {

IStpDatei*& RegistrierteStpDatei()
{
    return TheDienste().Platz<IStpDatei>();
}

}  // namespace

IStpDatei* GetStpDatei() { return RegistrierteStpDatei(); }

void SetStpDatei(IStpDatei* formate) { RegistrierteStpDatei() = formate; }
