#include "model/vertretungsdienste.h"

#include <utility>

namespace {

IVertretungsDienste* g_pVertretungsDienste = nullptr;

}  // namespace

IVertretungsDienste* SetVertretungsDienste(IVertretungsDienste* dienste)
{
    return std::exchange(g_pVertretungsDienste, dienste);
}

IVertretungsDienste* GetVertretungsDienste() { return g_pVertretungsDienste; }

bool IstVertretungAktiv() { return g_pVertretungsDienste != nullptr && g_pVertretungsDienste->IstAktiv(); }
