#include "model/kursdaten.h"

#include <utility>

#include "base/programm.h"
#include "model/schule.h"

namespace {

struct CKursDatenRefreshHaken {
    using Typ = FnKursDatenRefresh;
};

}  // namespace

CKursDaten& TheKursDaten() { return TheSchule().Teil<CKursDaten>(); }

void KursDatenVeraltet() { TheKursDaten().SetAktuell(false); }

FnKursDatenRefresh SetKursDatenRefresh(FnKursDatenRefresh refresh)
{
    return std::exchange(TheDienste().Wert<CKursDatenRefreshHaken>(), refresh);
}

void KursDatenRefresh()
{
    if (FnKursDatenRefresh refresh = TheDienste().Wert<CKursDatenRefreshHaken>()) refresh();
}
