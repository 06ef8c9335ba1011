#include "document/hdocumgebung.h"

#include <utility>

#include "base/winstil.h"

namespace {

IHDocUmgebung* g_pUmgebung = nullptr;

IHDocUmgebung& Vorgaben()
{
    static IHDocUmgebung vorgaben;
    return vorgaben;
}

}  // namespace

int IHDocUmgebung::FrageSpeichern(const CHDoc& /*doc*/) { return IDNO; }

IHDocUmgebung& HDocUmgebung() { return g_pUmgebung != nullptr ? *g_pUmgebung : Vorgaben(); }

IHDocUmgebung* SetHDocUmgebung(IHDocUmgebung* umgebung) { return std::exchange(g_pUmgebung, umgebung); }
