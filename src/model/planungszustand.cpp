#include "model/planungszustand.h"

namespace {

std::uint8_t g_nPlanVorbereitung = 0;
int g_nPlanSchuelerStruktur = 0;
KursDatenAktualisierenFn g_pKursDatenAktualisieren = nullptr;

}  // namespace

std::uint8_t GetPlanVorbereitung() { return g_nPlanVorbereitung; }
void SetPlanVorbereitung(std::uint8_t zustand) { g_nPlanVorbereitung = zustand; }

int GetPlanSchuelerStruktur() { return g_nPlanSchuelerStruktur; }
void SetPlanSchuelerStruktur(int zustand) { g_nPlanSchuelerStruktur = zustand; }

KursDatenAktualisierenFn SetKursDatenAktualisierenFn(KursDatenAktualisierenFn fn)
{
    const KursDatenAktualisierenFn vorher = g_pKursDatenAktualisieren;
    g_pKursDatenAktualisieren = fn;
    return vorher;
}

void KursDatenAktualisieren()
{
    if (g_pKursDatenAktualisieren != nullptr) g_pKursDatenAktualisieren();
}
