#include "document/stpdatei.h"

namespace {

IStpDatei*& RegistrierteStpDatei()
{
    static IStpDatei* formate = nullptr;
    return formate;
}

}  // namespace

IStpDatei* GetStpDatei() { return RegistrierteStpDatei(); }

void SetStpDatei(IStpDatei* formate) { RegistrierteStpDatei() = formate; }
