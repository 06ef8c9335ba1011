#include "substitution/veranstaltung.h"

#include <algorithm>
#include <memory>

#include "base/meldung.h"
#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementetext.h"
#include "model/untdatenbank.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"

void CVeranstaltung::SetFlag(std::uint8_t bit, bool an)
{
    m_nFlags = an ? static_cast<std::uint8_t>(m_nFlags | bit) : static_cast<std::uint8_t>(m_nFlags & ~bit);
}

bool CVeranstaltung::IsLeer() const
{
    return m_apKlassen.empty() && m_apKlTeile.empty() && m_apLehrer.empty() && m_apRaeume.empty();
}

std::vector<CElement*>& CVeranstaltung::Liste(char art)
{
    switch (art) {
        case 'L': return m_apLehrer;
        case 'R': return m_apRaeume;
        case 'T': return m_apKlTeile;
        default: return m_apKlassen;
    }
}

bool CVeranstaltung::SetElementeText(char art, std::string_view text)
{
    std::vector<CElement*> neu;
    const char listenArt = art == 'T' ? 'K' : art;
    ParseElementeText(listenArt, neu, text, -1, 0);
    if (neu.empty() && text.find_first_not_of(" \t") != std::string_view::npos) return false;
    std::vector<CElement*>& liste = Liste(art);
    auto sortiert = [](std::vector<CElement*> v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    };
    if (sortiert(neu) == sortiert(liste)) return false;
    liste = std::move(neu);
    SetFlag(kGeaendert, true);
    return true;
}

bool CVeranstaltung::SetVon(const CDatum& tag)
{
    if (tag == m_Von) return false;
    m_Von = tag;
    SetFlag(kGeaendert, true);
    return true;
}

bool CVeranstaltung::SetBis(const CDatum& tag)
{
    if (tag == m_Bis) return false;
    m_Bis = tag;
    SetFlag(kGeaendert, true);
    return true;
}

bool CVeranstaltung::SetStundeVon(int stunde)
{
    if (stunde == m_nStundeVon) return false;
    m_nStundeVon = stunde;
    SetFlag(kGeaendert, true);
    return true;
}

bool CVeranstaltung::SetStundeBis(int stunde)
{
    if (stunde == m_nStundeBis) return false;
    m_nStundeBis = stunde;
    SetFlag(kGeaendert, true);
    return true;
}

int CVeranstaltung::Commit()
{
    if (IsGeloescht()) return 0;
    if (IsLeer()) {
        // Still being typed in, or reported once already: left alone.
        if (m_nNummer == 0 || (m_nFlags & kUngueltig) != 0) return 0;
        ShowMeldung(20011);
        SetFlag(kUngueltig, true);
    } else {
        SetFlag(kUngueltig, false);
        if (m_Bis.GetTag() < m_Von.GetTag()) {
            ShowMeldung(20012);
            SetFlag(kUngueltig, true);
        } else if (m_Bis == m_Von && m_nStundeBis < m_nStundeVon) {
            ShowMeldung(20013);
            SetFlag(kUngueltig, true);
        }
    }
    if ((m_nFlags & kUngueltig) != 0) {
        Loeschen();
        return 1;
    }
    if (TheDaten().GetLandCode() == "AT" && !m_apLehrer.empty() && m_pGrund == nullptr) ShowMeldung(20004);
    if (IsGeaendert()) {
        BuildAbsenzen();
        SetFlag(kGeaendert, false);
        SetFlag(kNeu, false);
    }
    return 0;
}

void CVeranstaltung::AbsenzenLoeschen()
{
    for (CAbsenz* absenz : m_apAbsenzen) {
        if (absenz->IsGeloescht()) continue;
        absenz->SetFlag(CAbsenz::kGeloescht, true);
    }
    m_apAbsenzen.clear();
}

void CVeranstaltung::Loeschen()
{
    AbsenzenLoeschen();
    SetFlag(kGeloescht, true);
    CTavero& tavero = TheTavero();
    if (tavero.m_pAktVeranstaltung == this) tavero.m_pAktVeranstaltung = nullptr;
}

void CVeranstaltung::BuildAbsenzen()
{
    AbsenzenLoeschen();
    CTavero& tavero = TheTavero();
    for (const auto* liste : {&m_apKlassen, &m_apKlTeile, &m_apLehrer, &m_apRaeume}) {
        for (CElement* element : *liste) {
            auto absenz = std::make_unique<CAbsenz>();
            absenz->m_nNummer = tavero.NeueAbsenzNr();
            absenz->m_pElement = element;
            absenz->m_pGrund = m_pGrund;
            absenz->m_Von = m_Von;
            absenz->m_Bis = m_Bis;
            absenz->m_nStundeVon = m_nStundeVon;
            absenz->m_nStundeBis = m_nStundeBis;
            absenz->m_strText = m_strText;
            absenz->m_pVeranstaltung = this;
            absenz->m_nVeranstNr = m_nNummer;
            CAbsenz& neu = tavero.AddAbsenz(std::move(absenz));
            neu.Commit(CAbsenz::kOhneDatenbank);
            m_apAbsenzen.push_back(&neu);
        }
    }
}

bool CVeranstaltung::IstInAktAbt() const
{
    const auto* abteilung = dynamic_cast<const CAbt*>(GetAktAbteilung());
    if (abteilung == nullptr) return true;
    for (const std::vector<CElement*>* liste : {&m_apKlassen, &m_apKlTeile, &m_apLehrer, &m_apRaeume}) {
        for (const CElement* element : *liste) {
            if (element != nullptr && element->IsInAbt(abteilung)) return true;
        }
    }
    return false;
}
