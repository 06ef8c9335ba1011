#include "database/dbtabstamm.h"

#include <algorithm>

#include "base/datum.h"
#include "base/periodenzahl.h"
#include "database/dbsitzung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elperioden.h"
#include "model/stpel.h"

namespace {

// The view hint of a re-read that changed a current element.
constexpr std::uint32_t kHinweisStundenplan = 0x2000;

}  // namespace

std::string DbNamensListe(const std::vector<CDbNamensZeile>& zeilen, std::int32_t school, std::int32_t year,
                          std::int32_t version)
{
    std::string liste;
    for (const CDbNamensZeile& zeile : zeilen) {
        if (zeile.m_SCHOOL_ID != school || zeile.m_SCHOOLYEAR_ID != year || zeile.m_VERSION_ID != version) continue;
        if (!liste.empty()) liste += ",";
        liste += zeile.m_Name;
    }
    return liste;
}

CDbTabStamm::CDbTabStamm(CDbSitzung& sitzung, std::uint8_t tabCode, std::vector<std::string> schluessel)
    : CDbTab(sitzung, tabCode), m_Schluessel(std::move(schluessel))
{
}

std::string CDbTabStamm::GetKeyColumn(int i) const
{
    if (i < 1 || static_cast<std::size_t>(i) > m_Schluessel.size()) return {};
    return m_Schluessel[static_cast<std::size_t>(i) - 1];
}

std::vector<std::string> CDbTabStamm::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.insert(sort.end(), m_Schluessel.begin(), m_Schluessel.end());
    return sort;
}

int CDbTabStamm::CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const
{
    const bool proTerm = std::ranges::find(m_Schluessel, "TERM_ID") != m_Schluessel.end();
    return CDbTab::CompareRecords(a, b, proTerm ? flags & ~1 : flags);
}

std::string CDbTabStamm::ZeichenText(char zeichen, bool leerBehalten)
{
    // On the signed character: codes of 128 and more are below the blank.
    if (zeichen < ' ') return {};
    if (zeichen == ' ' && !leerBehalten) return {};
    return std::string(1, zeichen);
}

std::int32_t CDbTabStamm::DbNr(CElement* element) { return element != nullptr ? element->GetNummer() : 0; }

char CDbTabStamm::TextZeichen(std::string_view text) { return text.empty() ? ' ' : text.front(); }

void CDbTabStamm::Datum(CDbElement0& satz, int flags, bool mitElement, char buchstabe, std::int32_t& spalte,
                        CDatum& datum, std::uint8_t& bits, std::uint8_t maske)
{
    if (!mitElement) return;
    if ((flags & kElementZuSatz) != 0) {
        AppendFlagLetter(satz.m_BlankFlags, buchstabe, (bits & maske) != 0);
        spalte = datum.GetYmd();
    } else if ((flags & kSatzZuElement) != 0) {
        const bool leer = HasFlagLetter(satz.m_BlankFlags, buchstabe);
        SetzeBits(bits, maske, leer);
        if (!leer) datum.Set(spalte, 1);
    }
}

void CDbTabStamm::SechsAktuelle()
{
    if (m_Sitzung.m_State != CDbSitzung::kOffen || m_pCurElement == nullptr) return;
    const auto& aktuelle = TheDaten().GetAktElemente();
    if (std::find(aktuelle.begin(), aktuelle.end(), m_pCurElement) != aktuelle.end())
        m_Sitzung.m_ViewHint = kHinweisStundenplan;
}

void CDbTabStamm::TermKopieAbgleichen()
{
    auto* element = dynamic_cast<CStpEl*>(m_pCurElement);
    const CDbElement0* satz = Satz();
    if (!IsPerTerm() || element == nullptr || element->m_pPerioden == nullptr || satz == nullptr) return;
    CElPerioden& gruppe = *element->m_pPerioden;
    const int term = GetPeriodenZahl() <= 1 ? 0 : std::max(satz->m_TERM_ID - 1, 0);
    CElement* kopie = gruppe.GetEintrag(term);
    if (kopie == nullptr || kopie == element) return;
    kopie->CopyFrom(*element, 0);
    if (auto* kopieStp = dynamic_cast<CStpEl*>(kopie)) {
        kopieStp->m_pPerioden = &gruppe;
        kopieStp->m_nPeriode = static_cast<std::uint8_t>(term);
    }
}

// ---- sub-rows ---------------------------------------------------------------

CDbTabUnterzeilen::CDbTabUnterzeilen(CDbSitzung& sitzung, std::uint8_t tabCode, int ownerCode)
    : CDbTab(sitzung, tabCode), m_nOwnerCode(ownerCode)
{
}

CDbTab* CDbTabUnterzeilen::OwnerTab() const
{
    return m_pCurOwner != nullptr ? m_pCurOwner : m_Sitzung.FindTab(m_nOwnerCode);
}

CElement* CDbTabUnterzeilen::FindOwnerByKey(const CDbElement0& satz)
{
    m_pCurOwner = m_Sitzung.FindTab(m_nOwnerCode);
    if (m_pCurOwner == nullptr) return nullptr;
    CElement* element = m_pCurOwner->FindMemElement(satz);
    m_pCurOwner->SetCurrentElement(element);
    return element;
}

std::string CDbTabUnterzeilen::GetKeyColumn(int i) const
{
    const CDbTab* owner = OwnerTab();
    return owner != nullptr ? owner->GetKeyColumn(i) : std::string();
}

std::int32_t CDbTabUnterzeilen::GetKeyValue(int i)
{
    CDbTab* owner = OwnerTab();
    return owner != nullptr ? owner->GetKeyValue(i) : 0;
}

std::int32_t CDbTabUnterzeilen::GetElementId()
{
    CDbTab* owner = OwnerTab();
    return owner != nullptr ? owner->GetElementId() : 0;
}

int CDbTabUnterzeilen::CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const
{
    return CDbTab::CompareRecords(a, b, flags & ~1);
}
