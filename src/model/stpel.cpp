#include "model/stpel.h"

#include "base/datum.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zeitrasterbasis.h"
#include "model/elperioden.h"
#include "model/lesezustand.h"

CStpEl::CStpEl() { CStpEl::Reset(); }

void CStpEl::Reset()
{
    m_nStpFlags = kPauseLeer;
    m_nPeriode = 0;
    m_nMinPause = kStandardPause;
    m_nWochenStunden = 0;
    m_nVerplant = 0;
    m_nFehlendVormittag = 0;
    m_pPerioden = nullptr;
    m_aSlots.assign(static_cast<std::size_t>(AktivesZeitraster().GetStunden()) + 1, CStpElSlot{});
    m_apUnterrichte.clear();
}

void CStpEl::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pStpEl = this;
    CElement::ReadRecord(line);
}

CElement* CStpEl::GetPeriodElAtDate(const CDatum& datum)
{
    if (GetPeriodenZahl() < 2 || m_pPerioden == nullptr || (m_nStpFlags & kOhnePeriodenKopien) != 0) return this;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int tag = datum.GetTag();
    if (tag < sj.m_Beginn.GetTag() || tag > sj.m_Ende.GetTag()) return nullptr;
    const CSjTag* kalenderTag = sj.GetTagRecord(tag);
    if (kalenderTag == nullptr) return nullptr;
    const int periode = kalenderTag->m_nPeriode;
    const CElPerioden& gruppe = *m_pPerioden;
    if (periode == gruppe.m_nGeladen) return gruppe.m_pListenElement;
    if (periode < 0 || static_cast<std::size_t>(periode) >= gruppe.m_aEintraege.size()) return nullptr;
    return gruppe.m_aEintraege[static_cast<std::size_t>(periode)].m_pKopie;
}

CElPerioden* PeriodenGruppe(const CElement* element)
{
    const auto* stpEl = dynamic_cast<const CStpEl*>(element);
    return stpEl != nullptr ? stpEl->m_pPerioden : nullptr;
}
