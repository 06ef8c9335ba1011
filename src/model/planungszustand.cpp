#include "model/planungszustand.h"

#include "base/programm.h"

namespace {

std::uint8_t g_nPlanVorbereitung = 0;
int g_nPlanSchuelerStruktur = 0;
struct CKursDatenAktualisierenHaken {
    using Typ = KursDatenAktualisierenFn;
};

}  // namespace

std::uint8_t GetPlanVorbereitung() { return g_nPlanVorbereitung; }
void SetPlanVorbereitung(std::uint8_t zustand) { g_nPlanVorbereitung = zustand; }

int GetPlanSchuelerStruktur() { return g_nPlanSchuelerStruktur; }
void SetPlanSchuelerStruktur(int zustand) { g_nPlanSchuelerStruktur = zustand; }

KursDatenAktualisierenFn SetKursDatenAktualisierenFn(KursDatenAktualisierenFn fn)
{
    return TheDienste().SetFn<CKursDatenAktualisierenHaken>(fn);
}

void KursDatenAktualisieren()
{
    if (const auto haken = TheDienste().GetFn<CKursDatenAktualisierenHaken>()) haken();
}
