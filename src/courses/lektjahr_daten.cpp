#include "courses/lektjahr_daten.h"

#include <algorithm>

#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"

bool JahrWHatKlasse(const std::vector<CKla*>& klassen, const CKla* kla)
{
    return kla != nullptr && std::find(klassen.begin(), klassen.end(), kla) != klassen.end();
}

std::string JahrWKlassenName(const CKla* kla)
{
    return kla != nullptr ? kla->m_strName : std::string();
}

CJahrWText CJahrWUnt::ClassText(const CKla* kla) const
{
    if (kla == nullptr) return {};
    const bool aktuell = kla == m_pAktuell;
    const bool geplant = kla == m_pGeplant;
    if (!aktuell && !geplant && kla != m_pSchonNeu) return {};
    const std::string name = JahrWKlassenName(kla);
    const std::string akt = JahrWKlassenName(m_pAktuell);
    const std::string plan = JahrWKlassenName(m_pGeplant);
    if (aktuell && m_pGeplant != nullptr && Hat(kKopieren)) return {akt + " -> " + plan, EJahrWFarbe::Aenderung};
    if (geplant) {
        return {Hat(kHochstufen) ? "(" + akt + ") -> " + name : akt + " -> " + name, EJahrWFarbe::Aenderung};
    }
    if (m_pGeplant != nullptr) return {"(" + name + ")->" + plan, EJahrWFarbe::Loeschung};
    return {name, EJahrWFarbe::Normal};
}

void CJahrWUnt::SetMark(std::uint8_t marke, bool setzen, CKla* neu, CKla* vorjahr)
{
    if (!setzen && (m_pGeplant != neu || m_pAktuell != vorjahr)) return;
    const std::uint8_t andere = marke == kHochstufen ? kKopieren : kHochstufen;
    m_nMarke = static_cast<std::uint8_t>(m_nMarke & ~(marke | andere));
    if (setzen) m_nMarke |= marke;
    if (m_pUnt == nullptr) return;
    const auto& klassen = m_pUnt->m_apKla;
    const auto it = std::find(klassen.begin(), klassen.end(), vorjahr);
    if (it != klassen.end()) {
        const auto pos = static_cast<std::size_t>(it - klassen.begin());
        if (m_apPlan.size() != klassen.size()) m_apPlan = klassen;
        m_apPlan[pos] = setzen ? neu : klassen[pos];
    }
    m_pGeplant = setzen ? neu : nullptr;
}

void CJahrWUnt::Zuruecksetzen()
{
    m_nMarke = static_cast<std::uint8_t>(m_nMarke & ~kAlleMarken);
    m_pGeplant = nullptr;
    m_apPlan = m_pUnt != nullptr ? m_pUnt->m_apKla : std::vector<CKla*>();
}

CJahrWText CJahrWStudent::ClassText(const CKla* kla) const
{
    const CKla* klasse = m_pStudent != nullptr ? m_pStudent->m_pKlasse : nullptr;
    if (kla == nullptr || (kla != klasse && kla != m_pZiel)) return {};
    const std::string name = JahrWKlassenName(kla);
    if (kla == m_pZiel) return {JahrWKlassenName(klasse) + " -> " + name, EJahrWFarbe::Normal};
    if (m_pZiel == nullptr) return {name, EJahrWFarbe::Normal};
    return {"(" + name + ")->" + JahrWKlassenName(m_pZiel), EJahrWFarbe::Normal};
}
