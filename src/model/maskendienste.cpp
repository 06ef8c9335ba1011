#include "model/maskendienste.h"

namespace {

IMaskenDienste*& RegistrierteMaskenDienste()
{
    static IMaskenDienste* dienste = nullptr;
    return dienste;
}

}  // namespace

IMaskenDienste* GetMaskenDienste() { return RegistrierteMaskenDienste(); }

void SetMaskenDienste(IMaskenDienste* dienste) { RegistrierteMaskenDienste() = dienste; }
