#include "model/maskendienste.h"

#include "base/programm.h"

namespace {

IMaskenDienste*& RegistrierteMaskenDienste()
{
    return TheDienste().Platz<IMaskenDienste>();
}

}  // namespace

IMaskenDienste* GetMaskenDienste() { return RegistrierteMaskenDienste(); }

void SetMaskenDienste(IMaskenDienste* dienste) { RegistrierteMaskenDienste() = dienste; }
