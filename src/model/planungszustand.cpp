#include "model/planungszustand.h"

#include "base/programm.h"
#include "model/schule.h"

namespace {

// A part of the school: the state of its planning structures.
struct CPlanVorbereitung {
    std::uint8_t m_nZustand = 0;
    int m_nSchuelerStruktur = 0;
    std::uint8_t m_nDiagnoseStand = 0;
};

CPlanVorbereitung& Vorbereitung() { return TheSchule().Teil<CPlanVorbereitung>(); }

struct CKursDatenAktualisierenHaken {
    using Typ = KursDatenAktualisierenFn;
};

}  // namespace

std::uint8_t GetPlanVorbereitung() { return Vorbereitung().m_nZustand; }
void SetPlanVorbereitung(std::uint8_t zustand) { Vorbereitung().m_nZustand = zustand; }

int GetPlanSchuelerStruktur() { return Vorbereitung().m_nSchuelerStruktur; }
void SetPlanSchuelerStruktur(int zustand) { Vorbereitung().m_nSchuelerStruktur = zustand; }

std::uint8_t GetDiagnoseStand() { return Vorbereitung().m_nDiagnoseStand; }
void SetDiagnoseStand(std::uint8_t stand) { Vorbereitung().m_nDiagnoseStand = stand; }

KursDatenAktualisierenFn SetKursDatenAktualisierenFn(KursDatenAktualisierenFn fn)
{
    return TheDienste().SetFn<CKursDatenAktualisierenHaken>(fn);
}

void KursDatenAktualisieren()
{
    if (const auto haken = TheDienste().GetFn<CKursDatenAktualisierenHaken>()) haken();
}
