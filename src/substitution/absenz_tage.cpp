// The day entries of an absence: one per day it covers, listed by the
// calendar day, with the absence's periods on that day.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

CAbsenz::~CAbsenz() { ClearTage(); }

CAbsenzTag* CAbsenz::GetTag(int tag) const
{
    for (const auto& eintrag : m_Tage) {
        if (eintrag->m_pTag != nullptr && eintrag->m_pTag->m_Datum.GetTag() == tag) return eintrag.get();
    }
    return nullptr;
}

void CAbsenz::BuildTage(int erster, int letzter, int optionen)
{
    if (m_pElement == nullptr || (m_nMarken & kOhneTage) != 0) return;
    // Entries whose calendar day went away (the calendar was built again)
    // are of no use any more.
    std::erase_if(m_Tage, [](const auto& eintrag) { return eintrag->m_pTag == nullptr; });
    CKalender& kalender = TheKalender();
    const int stunden = StundenProTag();
    for (int tag = erster; tag <= letzter; ++tag) {
        const int erste = tag == m_Von.GetTag() ? m_nStundeVon : 1;
        const int letzte = tag == m_Bis.GetTag() ? m_nStundeBis : stunden;
        CAbsenzTag* eintrag = GetTag(tag);
        if (eintrag != nullptr) {
            eintrag->SetStunden(erste, letzte);
        } else {
            CKalTag* kalTag = kalender.GetTag(tag);
            // Outside the calendar (it answers with its first day).
            if (kalTag == nullptr || kalTag->m_Datum.GetTag() != tag) continue;
            auto neu = std::make_unique<CAbsenzTag>();
            neu->m_pTag = kalTag;
            neu->m_pAbsenz = this;
            // A fresh entry holds no substitutions yet.
            neu->m_nErsteStunde = static_cast<std::uint8_t>(erste);
            neu->m_nLetzteStunde = static_cast<std::uint8_t>(letzte);
            eintrag = neu.get();
            m_Tage.push_back(std::move(neu));
            kalTag->m_AbsenzTage.push_back(eintrag);
        }
        eintrag->m_pElement = m_pElement;
        eintrag->m_bZeitraum = IstImZeitraum();
        // A refresh collects the substitutions held and makes the missing
        // ones of the entry's periods.
        if ((optionen & kTageRefresh) != 0) {
            SammleVertretungen(*eintrag, tag);
            TheTavero().ErgaenzeVertretungen(*eintrag);
        }
    }
}

void CAbsenz::SammleVertretungen(CAbsenzTag& eintrag, int tag) const
{
    eintrag.m_Vertretungen.clear();
    const auto nummer = static_cast<std::uint16_t>(m_nNummer);
    for (const auto& vertretung : TheTavero().GetVertretungen()) {
        CVertretung& v = *vertretung;
        if (v.IsGeloescht() || v.m_Tag.IsEmpty() || v.m_Tag.GetTag() != tag) continue;
        if (v.m_nStunde < eintrag.m_nErsteStunde || v.m_nStunde > eintrag.m_nLetzteStunde) continue;
        if (std::find(v.m_aAbsenzen.begin(), v.m_aAbsenzen.end(), nummer) != v.m_aAbsenzen.end()) {
            eintrag.m_Vertretungen.push_back(&v);
        }
    }
}

void CAbsenz::EntferneTag(CAbsenzTag& absenzTag)
{
    // The entry's substitutions no longer belong to the absence.
    const auto nummer = static_cast<std::uint16_t>(m_nNummer);
    const std::vector<CVertretung*> geloest = std::move(absenzTag.m_Vertretungen);
    absenzTag.m_Vertretungen.clear();
    for (CVertretung* vertretung : geloest) std::erase(vertretung->m_aAbsenzen, nummer);
    TheTavero().OffeneOhneAbsenzEntfernen(geloest);
    absenzTag.m_nFlags |= CAbsenzTag::kEntfernt;
    if (absenzTag.m_pTag != nullptr) absenzTag.m_pTag->RemoveAbsenzTag(&absenzTag);
    std::erase_if(m_Tage, [&](const auto& eintrag) { return eintrag.get() == &absenzTag; });
}

void CAbsenz::RemoveTage(int erster, int letzter)
{
    if (IsNeu()) return;
    CTavero& tavero = TheTavero();
    for (int tag = erster; tag <= letzter; ++tag) {
        if (CAbsenzTag* eintrag = GetTag(tag)) {
            EntferneTag(*eintrag);
            ++tavero.m_nAenderung;
        }
    }
}

void CAbsenz::UpdateRandStunden(int tag)
{
    if (IsNeu()) return;
    CAbsenzTag* eintrag = GetTag(tag);
    if (eintrag == nullptr) return;
    if (tag == m_Von.GetTag()) eintrag->SetErsteStunde(m_nStundeVon);
    if (tag == m_Bis.GetTag()) eintrag->SetLetzteStunde(m_nStundeBis);
}

void CAbsenz::ClearTage()
{
    for (const auto& eintrag : m_Tage) {
        if (eintrag->m_pTag != nullptr) eintrag->m_pTag->RemoveAbsenzTag(eintrag.get());
    }
    m_Tage.clear();
}

void CAbsenz::BaueTageNeu(int optionen)
{
    const int von = m_Von.GetTag();
    const int bis = m_Bis.GetTag();
    std::vector<CAbsenzTag*> ausserhalb;
    for (const auto& eintrag : m_Tage) {
        const int tag = eintrag->m_pTag != nullptr ? eintrag->m_pTag->m_Datum.GetTag() : 0;
        if (tag < von || tag > bis) ausserhalb.push_back(eintrag.get());
    }
    for (CAbsenzTag* eintrag : ausserhalb) EntferneTag(*eintrag);
    if (!ausserhalb.empty()) ++TheTavero().m_nAenderung;
    BuildTage(von, bis, optionen);
}

CAbsenzTag* CTavero::GetAbsenzTag(int nummer, int tag) const
{
    const CAbsenz* absenz = GetAbsenz(nummer);
    return absenz != nullptr ? absenz->GetTag(tag) : nullptr;
}

void CTavero::BuildAbsenzTage(int optionen)
{
    for (const auto& absenz : m_apAbsenzen) {
        if (!absenz->IsGeloescht()) absenz->BuildTage(absenz->m_Von.GetTag(), absenz->m_Bis.GetTag(), optionen);
    }
}
