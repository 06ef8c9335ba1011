#include "document/maskendatei.h"

#include "base/programm.h"

namespace {

IMaskenDatei*& RegistrierteMaskenDatei()
{
    return TheDienste().Platz<IMaskenDatei>();
}

}  // namespace

IMaskenDatei* GetMaskenDatei() { return RegistrierteMaskenDatei(); }

void SetMaskenDatei(IMaskenDatei* verw) { RegistrierteMaskenDatei() = verw; }
