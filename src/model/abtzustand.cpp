#include "model/abtzustand.h"

#include <algorithm>

#include "model/abt.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/lesezustand.h"
#include "model/schule.h"
#include "model/stpel.h"
#include "model/unt.h"

CAbtZustand& TheAbtZustand() { return TheSchule().Teil<CAbtZustand>(); }

bool IsAbtImport()
{
    const CAbtZustand* zustand = TheSchule().FindeTeil<CAbtZustand>();
    return zustand != nullptr && zustand->m_bImport;
}

bool IsAbtExport()
{
    const CAbtZustand* zustand = TheSchule().FindeTeil<CAbtZustand>();
    return zustand != nullptr && zustand->m_bExport;
}

std::string CAbtZustand::GetAbteilungsName() const
{
    if (m_bExport && m_pAbteilung != nullptr) return m_pAbteilung->m_strName;
    return m_bExport ? std::string() : TheDaten().m_strAbteilung;
}

bool CAbtZustand::IsUntInAbt(const CUnt& unt) const
{
    if (m_pAbteilung == nullptr) return false;
    const CKla* klasse = unt.GetKla(1);
    return klasse != nullptr && klasse->GetSPAbteilung() == m_pAbteilung;
}

bool CAbtZustand::IstKlasseMarkiert(const CElement* klasse) const { return m_Markiert.contains(klasse); }

bool CAbtZustand::IstInAktAbt(const CElement& element) const
{
    if (m_pAbteilung == nullptr) return false;
    const auto* stpel = dynamic_cast<const CStpEl*>(&element);
    const CAbt* abteilung = stpel != nullptr ? stpel->GetSPAbteilung() : nullptr;
    return abteilung != nullptr && abteilung->m_strName == m_pAbteilung->m_strName;
}

int CAbtZustand::MapUntNr(int alt)
{
    const CLeseZustand& zustand = TheLeseZustand();
    const auto& alte = zustand.m_aAlteNummern;
    const auto stelle = std::find(alte.begin(), alte.end(), alt);
    const auto index = static_cast<std::size_t>(stelle - alte.begin());
    return index < zustand.m_aNeueNummern.size() ? zustand.m_aNeueNummern[index] : 0;
}

void CAbtZustand::ResetZaehler()
{
    m_pAbteilung = nullptr;
    m_Markiert.clear();
}
