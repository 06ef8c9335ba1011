#include "document/hdocumgebung.h"

#include "base/programm.h"
#include "base/winstil.h"
#include "model/periodenverw.h"

namespace {

IHDocUmgebung& Vorgaben()
{
    return TheDienste().Objekt<IHDocUmgebung>();
}

}  // namespace

bool IHDocUmgebung::IsPeriodeFixiert() const
{
    const CPeriode* aktiv = ThePeriodenVerw().m_pAktivePeriode;
    return aktiv != nullptr && (aktiv->m_nFlags & CPeriode::kFixiert) != 0;
}

int IHDocUmgebung::FrageSpeichern(const CHDoc& /*doc*/) { return IDNO; }

IHDocUmgebung& HDocUmgebung()
{
    auto* haken = TheDienste().Get<IHDocUmgebung>();
    return haken != nullptr ? *haken : Vorgaben();
}

IHDocUmgebung* SetHDocUmgebung(IHDocUmgebung* umgebung) { return TheDienste().Set<IHDocUmgebung>(umgebung); }
