#include "model/planungszustand.h"

#include "base/programm.h"
#include "model/schule.h"

namespace {

// The school's planning-preparation state: what an edit of one school
// leaves behind concerns that school's planning only.
struct CPlanungsZustand {
    std::uint8_t vorbereitung = 0;
    int schuelerStruktur = 0;
};

CPlanungsZustand& PlanungsZustand() { return TheSchule().Teil<CPlanungsZustand>(); }

struct CKursDatenAktualisierenHaken {
    using Typ = KursDatenAktualisierenFn;
};

}  // namespace

std::uint8_t GetPlanVorbereitung() { return PlanungsZustand().vorbereitung; }
void SetPlanVorbereitung(std::uint8_t zustand) { PlanungsZustand().vorbereitung = zustand; }

int GetPlanSchuelerStruktur() { return PlanungsZustand().schuelerStruktur; }
void SetPlanSchuelerStruktur(int zustand) { PlanungsZustand().schuelerStruktur = zustand; }

KursDatenAktualisierenFn SetKursDatenAktualisierenFn(KursDatenAktualisierenFn fn)
{
    return TheDienste().SetFn<CKursDatenAktualisierenHaken>(fn);
}

void KursDatenAktualisieren()
{
    if (const auto haken = TheDienste().GetFn<CKursDatenAktualisierenHaken>()) haken();
}
