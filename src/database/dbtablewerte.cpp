// The reductions and the teachers' value corrections and smoothing entries.

#include "database/dbtablewerte.h"

#include <memory>

#include "base/datum.h"
#include "database/dbsitzung.h"
#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "values/leglaettung.h"

// ---- reductions -------------------------------------------------------------------

CDbTabCountValue::CDbTabCountValue(CDbSitzung& sitzung) : CDbTabStamm(sitzung, kCode, {"COUNT_VALUE_ID"}) {}

std::int32_t CDbTabCountValue::GetElementId()
{
    // The number is the reduction's id.
    return m_pCurElement != nullptr ? m_pCurElement->m_nNummer : 0;
}

bool CDbTabCountValue::ReadSatz()
{
    if (!CDbTab::ReadSatz()) return false;
    auto* anrechnung = dynamic_cast<CAnrechnung*>(m_pCurElement);
    auto* satz = dynamic_cast<CDbCountValue*>(GetRecord());
    if (anrechnung == nullptr || satz == nullptr) return false;
    anrechnung->m_nNummer = satz->m_Id;
    // The short name is not stored: it is the number.
    anrechnung->m_strName = std::to_string(satz->m_Id);
    const CElListe* gruende = TheDaten().GetListe('E');
    anrechnung->m_pGrund = gruende != nullptr ? dynamic_cast<CAnrechnungsGrund*>(gruende->FindByNr(satz->m_CV_REASON_ID, 0)) : nullptr;
    const CElListe* lehrer = TheDaten().GetListe('L');
    anrechnung->m_pLe = lehrer != nullptr ? dynamic_cast<CLe*>(lehrer->FindByNr(satz->m_TEACHER_ID, 1)) : nullptr;
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

CDbElement0* CDbTabCountValue::UpdateSatz(int /*zeile*/)
{
    auto* anrechnung = dynamic_cast<CAnrechnung*>(m_pCurElement);
    CopyElementToSatz(m_Puffer, anrechnung != nullptr && anrechnung->IsGeloescht());
    if (anrechnung != nullptr) {
        m_Puffer.m_CV_REASON_ID = DbNr(anrechnung->m_pGrund);
        m_Puffer.m_TEACHER_ID = DbNr(anrechnung->m_pLe);
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabCountValue::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbCountValue*>(&satz0);
    auto* anrechnung = dynamic_cast<CAnrechnung*>(m_pCurElement);
    if (satz == nullptr || anrechnung == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz->m_LESSON_ID = anrechnung->m_nUntNr;
        satz->m_Value = anrechnung->m_nWert;
        satz->m_Text = anrechnung->m_strText;
        satz->m_DateFrom = anrechnung->m_Von.GetYmd();
        satz->m_DateTo = anrechnung->m_Bis.GetYmd();
    } else if ((flags & kSatzZuElement) != 0) {
        anrechnung->m_nUntNr = satz->m_LESSON_ID;
        anrechnung->m_nWert = satz->m_Value;
        anrechnung->m_strText = satz->m_Text;
        anrechnung->m_Von.Set(satz->m_DateFrom, 1);
        anrechnung->m_Bis.Set(satz->m_DateTo, 1);
    }
}

// ---- teacher values ---------------------------------------------------------------

CDbTabLehrerWerte::CDbTabLehrerWerte(CDbSitzung& sitzung, std::uint8_t tabCode)
    : CDbTabUnterzeilen(sitzung, tabCode, CDbTabStamm::kCodeLehrer)
{
}

std::string CDbTabLehrerWerte::GetKeyColumn(int i) const { return i == 1 ? "TEACHER_ID" : std::string(); }

std::vector<std::string> CDbTabLehrerWerte::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.insert(sort.end(), {"TEACHER_ID", "Number"});
    return sort;
}

std::int32_t CDbTabLehrerWerte::GetKeyValue(int i) { return i == 1 ? GetElementId() : 0; }

std::int32_t CDbTabLehrerWerte::GetElementId() { return CDbTabStamm::DbNr(OwnerLehrer()); }

CLe* CDbTabLehrerWerte::OwnerLehrer() const
{
    const CDbTab* owner = OwnerTab();
    return owner != nullptr ? dynamic_cast<CLe*>(owner->GetCurElement()) : nullptr;
}

CElement* CDbTabLehrerWerte::FindOwnerElement(const CDbElement0& satz) { return FindOwnerByKey(satz); }

CLe* CDbTabLehrerWerte::SchreibLehrer()
{
    CLe* lehrer = OwnerLehrer();
    if (lehrer == nullptr || lehrer->IsGeloescht()) return nullptr;
    // The per-term copies of one teacher come one after the other.
    if (m_LastOwnerId != 0 && CDbTabStamm::DbNr(lehrer) == m_LastOwnerId) return nullptr;
    return lehrer;
}

CLeGlaettung* CDbTabLehrerWerte::ReReadWerte() const
{
    const CLe* lehrer = OwnerLehrer();
    return lehrer != nullptr ? FindLeGlaettung(lehrer->m_strName, kGlaettungNurSuchen) : nullptr;
}

CLe* CDbTabLehrerWerte::LeseLehrer(const CDbElement0& satz) { return dynamic_cast<CLe*>(FindOwnerElement(satz)); }

// ---- value corrections ------------------------------------------------------------

CDbTabValueCorrection::CDbTabValueCorrection(CDbSitzung& sitzung) : CDbTabLehrerWerte(sitzung, kCode) {}

bool CDbTabValueCorrection::HasSubRows() const
{
    const CLe* lehrer = OwnerLehrer();
    const CLeGlaettung* werte = lehrer != nullptr ? FindLeGlaettung(lehrer->m_strName, kGlaettungNurSuchen) : nullptr;
    return werte != nullptr && !werte->m_aWertKorr.empty();
}

int CDbTabValueCorrection::BuildSubSaetze()
{
    CLe* lehrer = SchreibLehrer();
    const CLeGlaettung* werte = lehrer != nullptr ? FindLeGlaettung(lehrer->m_strName, kGlaettungNurSuchen) : nullptr;
    if (werte == nullptr) return 0;
    std::int32_t nummer = 0;
    for (const CWertKorr& korr : werte->m_aWertKorr) {
        auto satz = std::make_unique<CDbValueCorrection>();
        CopyElementToSatz(*satz, false);
        satz->m_Number = ++nummer;
        satz->m_Date = korr.m_nDatum != 0 ? CDatum::FromTag(korr.m_nDatum).GetYmd() : 0;
        satz->m_Type1 = CDbTabStamm::ZeichenText(korr.m_cTyp);
        satz->m_Flags.clear();
        korr.WriteFlagLetters(satz->m_Flags);
        satz->m_Text = korr.m_strText;
        satz->m_Value = korr.m_nWert;
        m_apSubSaetze.push_back(std::move(satz));
    }
    return nummer;
}

void CDbTabValueCorrection::BeginSubRows()
{
    if (CLeGlaettung* werte = ReReadWerte()) werte->ClearWertKorr();
}

bool CDbTabValueCorrection::ReadSatz()
{
    const auto* satz = dynamic_cast<const CDbValueCorrection*>(GetRecord());
    if (satz == nullptr) return false;
    CLe* lehrer = LeseLehrer(*satz);
    if (lehrer == nullptr) return false;
    CDatum datum;
    if (satz->m_Date != 0) datum.Set(satz->m_Date, 1);
    const char typ = satz->m_Type1.empty() ? '\0' : satz->m_Type1.front();
    AddLeWert(kLeWertKorrektur, lehrer->m_strName, typ, satz->m_Date != 0 ? datum.GetTag() : 0, 0, 0, satz->m_Value,
              satz->m_Text, satz->m_Flags);
    return true;
}

// ---- smoothing entries ------------------------------------------------------------

CDbTabGlaettung::CDbTabGlaettung(CDbSitzung& sitzung) : CDbTabLehrerWerte(sitzung, kCode) {}

bool CDbTabGlaettung::HasSubRows() const
{
    const CLe* lehrer = OwnerLehrer();
    return lehrer != nullptr && GetGlaettung(*lehrer) != nullptr;
}

int CDbTabGlaettung::BuildSubSaetze()
{
    CLe* lehrer = SchreibLehrer();
    const std::vector<CGlaettung>* eintraege = lehrer != nullptr ? GetGlaettung(*lehrer) : nullptr;
    if (eintraege == nullptr) return 0;
    std::int32_t nummer = 0;
    for (const CGlaettung& eintrag : *eintraege) {
        auto satz = std::make_unique<CDbGlaettung>();
        CopyElementToSatz(*satz, false);
        satz->m_Number = ++nummer;
        satz->m_Glaettung = eintrag.m_nWert / CDbGlaettung::kTeiler;
        satz->m_WeekFrom = eintrag.m_nVonWoche;
        satz->m_WeekTo = eintrag.m_nBisWoche;
        m_apSubSaetze.push_back(std::move(satz));
    }
    return nummer;
}

void CDbTabGlaettung::BeginSubRows()
{
    if (CLeGlaettung* werte = ReReadWerte()) werte->ClearGlaettung();
}

bool CDbTabGlaettung::ReadSatz()
{
    const auto* satz = dynamic_cast<const CDbGlaettung*>(GetRecord());
    if (satz == nullptr) return false;
    CLe* lehrer = LeseLehrer(*satz);
    if (lehrer == nullptr) return false;
    // AddLeWert takes the value in hundreds.
    AddLeWert(kLeWertGlaettung, lehrer->m_strName, 0, 0, satz->m_WeekFrom, satz->m_WeekTo, satz->m_Glaettung, {}, {});
    return true;
}
