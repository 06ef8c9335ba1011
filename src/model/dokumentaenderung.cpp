#include "model/dokumentaenderung.h"

#include "base/programm.h"
#include "model/importuebernahme.h"
#include "model/periodenverw.h"

namespace {
struct CDokumentGeaendertHaken {
    using Typ = DokumentGeaendertFn;
};
}

DokumentGeaendertFn SetDokumentGeaendertFn(DokumentGeaendertFn fn) { return TheDienste().SetFn<CDokumentGeaendertHaken>(fn); }

void MarkDokumentGeaendert()
{
    if (const auto haken = TheDienste().GetFn<CDokumentGeaendertHaken>()) haken();
}

void ImportUebernehmen()
{
    CPeriodenVerw& perioden = ThePeriodenVerw();
    if (perioden.m_pAktivePeriode != nullptr) perioden.Wechseln(perioden.m_pAktivePeriode, nullptr, 0);
    MarkDokumentGeaendert();
}
