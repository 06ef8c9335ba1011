#include "document/maskendatei.h"

namespace {

IMaskenDatei*& RegistrierteMaskenDatei()
{
    static IMaskenDatei* verw = nullptr;
    return verw;
}

}  // namespace

IMaskenDatei* GetMaskenDatei() { return RegistrierteMaskenDatei(); }

void SetMaskenDatei(IMaskenDatei* verw) { RegistrierteMaskenDatei() = verw; }
