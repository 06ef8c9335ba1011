// The course data services the lower layers call through their hooks.

#include "base/programm.h"
#include "courses/kursdaten_pflege.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursstud_pflege.h"
#include "model/kursdaten.h"
#include "model/kursdienste.h"
#include "model/student.h"
#include "model/wal.h"
#include "optimiser/optvorpruefung.h"

namespace {

// What the choices ask of the course planning.
class CKursDatenDienste final : public IKursDienste {
public:
    CUnt* FindKurs(const CStudent& student, CUnt* kurs, const CFa* fach) const override
    {
        return student.FindKursUnterricht(fach, kurs);
    }
    // The mode is the kinds of collision of `CStudent::GetKollision`; the
    // choice that names the course is left out of the test. 0 when the
    // course fits, else the number of the collision's message.
    int PruefeKurs(const CStudent& student, const CUnt& kurs, const CFa* fach, int modus) const override
    {
        const CWal* eigene = nullptr;
        const CWalEintrag* eintrag = nullptr;
        for (const auto& wal : student.m_apWahlen) {
            for (const CWalEintrag& e : wal->m_aEintraege) {
                if (eintrag == nullptr && e.m_pKurs == &kurs && e.m_pFa == fach) {
                    eigene = wal.get();
                    eintrag = &e;
                }
            }
        }
        CWalEintrag ohneWahl;
        if (eintrag == nullptr) {
            ohneWahl.m_pKurs = const_cast<CUnt*>(&kurs);
            ohneWahl.m_pFa = const_cast<CFa*>(fach);
            eintrag = &ohneWahl;
        }
        int code = 0;
        return student.GetKollision(eigene, eintrag, &code, modus) != nullptr ? (code != 0 ? code : 1) : 0;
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
