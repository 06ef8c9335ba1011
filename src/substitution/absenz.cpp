#include "substitution/absenz.h"

#include <algorithm>

#include "base/meldung.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/untdatenbank.h"
#include "substitution/tavero.h"

void CAbsenz::SetFlag(std::uint8_t bit, bool an)
{
    m_nFlags = an ? static_cast<std::uint8_t>(m_nFlags | bit) : static_cast<std::uint8_t>(m_nFlags & ~bit);
}

bool CAbsenz::SetElement(CElement* element)
{
    if (element == m_pElement) return false;
    if (m_pElement != nullptr) {
        ShowMeldung(10070);
        return false;
    }
    m_pElement = element;
    if (m_nNummer == 0) m_nNummer = TheTavero().NeueAbsenzNr();
    SetFlag(kGeaendert, true);
    return true;
}

bool CAbsenz::SetVon(const CDatum& tag)
{
    if (tag == m_Von) return false;
    m_Von = tag;
    if (!m_Bis.IsEmpty() && m_Bis.GetTag() < m_Von.GetTag()) m_Bis = m_Von;
    SetFlag(kGeaendert, true);
    return true;
}

bool CAbsenz::SetBis(const CDatum& tag)
{
    if (tag == m_Bis) return false;
    m_Bis = tag;
    if (!m_Von.IsEmpty() && m_Bis.GetTag() < m_Von.GetTag()) m_Von = m_Bis;
    SetFlag(kGeaendert, true);
    return true;
}

bool CAbsenz::SetStundeVon(int stunde)
{
    if (stunde == m_nStundeVon) return false;
    m_nStundeVon = stunde;
    if (m_Von == m_Bis && m_nStundeBis < m_nStundeVon) m_nStundeBis = m_nStundeVon;
    SetFlag(kGeaendert, true);
    return true;
}

bool CAbsenz::SetStundeBis(int stunde)
{
    if (stunde == m_nStundeBis) return false;
    m_nStundeBis = stunde;
    if (m_Von == m_Bis && m_nStundeBis < m_nStundeVon) m_nStundeVon = m_nStundeBis;
    SetFlag(kGeaendert, true);
    return true;
}

int CAbsenz::Commit()
{
    if (IsGeloescht()) return 0;
    if (m_pElement == nullptr) {
        ShowMeldung(20007);
        Loeschen();
        return 1;
    }
    if (TheDaten().GetLandCode() == "AT") {
        if (m_pGrund != nullptr && m_pGrund->m_strName == "99" && m_pElement->m_cArt != 'K') ShowMeldung(20023);
        if (m_pGrund == nullptr && m_pElement->m_cArt == 'L') ShowMeldung(20004);
    }
    const int modus = IsNeu() ? CDb::kModusNeu : CDb::kModusAendern;
    CDb::UpdateDb(*this, kDbAktion, 0, modus, 0);
    SetFlag(kNeu, false);
    SetFlag(kGeaendert, false);
    // Gap: applying the absence to the substitution state (the affected
    // lessons become open substitutions) comes with the substitutions.
    return 0;
}

void CAbsenz::Loeschen()
{
    SetFlag(kGeloescht, true);
    if (m_nNummer > 0) CDb::UpdateDb(*this, kDbAktion, 0, CDb::kModusLoeschen, 0);
    CTavero& tavero = TheTavero();
    if (tavero.m_pAktAbsenz == this) tavero.m_pAktAbsenz = nullptr;
}

// Gap: the current department and the department option come with the
// department module; until then every absence passes.
bool CAbsenz::IstInAktAbt() const { return true; }
