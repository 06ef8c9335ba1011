#include "substitution/verlegung.h"

#include "substitution/tavero.h"
#include "substitution/vertretung.h"

bool CVerlegung::IsValid() const
{
    if (IsGeloescht() || m_nUntNr <= 0 || m_pLehrer == nullptr) return false;
    if (m_nVonTag <= 0 || m_nNachTag <= 0 || m_nVonStunde < 1 || m_nNachStunde < 1) return false;
    return m_nVonTag != m_nNachTag || m_nVonStunde != m_nNachStunde;
}

void CVerlegung::LinkVertretungen()
{
    m_apVertretungen.clear();
    for (const auto& vertretung : TheTavero().GetVertretungen()) {
        if (vertretung->IsGeloescht() || vertretung->m_nUntNr != m_nUntNr) continue;
        if (vertretung->m_Tag.IsEmpty() || vertretung->m_Tag.GetTag() != m_nNachTag) continue;
        if (vertretung->m_nStunde == m_nNachStunde) m_apVertretungen.push_back(vertretung.get());
    }
}
