// The course data services the lower layers call through their hooks.

#include "base/programm.h"
#include "courses/kursdaten_pflege.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursstud_pflege.h"
#include "model/kursdaten.h"
#include "model/kursdienste.h"
#include "model/student.h"
#include "optimiser/optvorpruefung.h"

namespace {

// What the choices ask of the course planning.
class CKursDatenDienste final : public IKursDienste {
public:
    CUnt* FindKurs(const CStudent& student, CUnt* kurs, const CFa* fach) const override
    {
        return student.FindKursUnterricht(fach, kurs);
    }
    // Gap: the student's collision test of a course answers here once the
    // course optimisation's checks exist; until then every course fits.
    int PruefeKurs(const CStudent& /*student*/, const CUnt& /*kurs*/, const CFa* /*fach*/, int /*modus*/) const override
    {
        return 0;
    }
};

}  // namespace

void KursDatenAnmelden()
{
    SetKursDatenRefresh(&RefreshKursDaten);
    SetOptKursPruefung([] { return CheckLeereKurse(); });
    SetKursDienste(&TheDienste().Objekt<CKursDatenDienste>());
    KursStudPflegeAnmelden();
}
