#include "document/hdocumgebung.h"

#include "base/programm.h"
#include "base/winstil.h"

namespace {

IHDocUmgebung& Vorgaben()
{
    return TheDienste().Objekt<IHDocUmgebung>();
}

}  // namespace

int IHDocUmgebung::FrageSpeichern(const CHDoc& /*doc*/) { return IDNO; }

IHDocUmgebung& HDocUmgebung()
{
    auto* haken = TheDienste().Get<IHDocUmgebung>();
    return haken != nullptr ? *haken : Vorgaben();
}

IHDocUmgebung* SetHDocUmgebung(IHDocUmgebung* umgebung) { return TheDienste().Set<IHDocUmgebung>(umgebung); }
