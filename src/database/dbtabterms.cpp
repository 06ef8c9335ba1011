#include "database/dbtabterms.h"

#include <memory>

#include "base/kennbuchstaben.h"
#include "base/schuljahrbasis.h"
#include "calendar/periodensatz.h"
#include "database/dbsitzung.h"
#include "database/dbvergleich.h"
#include "model/periode.h"
#include "model/periodenverw.h"

namespace {


}  // namespace

CDbTabTerms::CDbTabTerms(CDbSitzung& sitzung) : CDbTab(sitzung, CDbSitzung::kTermsCode) {}

std::vector<std::string> CDbTabTerms::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.emplace_back("TERM_ID");
    return sort;
}

int CDbTabTerms::GetSortCount() const
{
    const auto anzahl = static_cast<int>(ThePeriodenVerw().m_apPerioden.size());
    return anzahl >= 2 ? anzahl : 0;
}

bool CDbTabTerms::First(int flags)
{
    m_pPeriode = nullptr;
    m_nPeriode = -1;
    if ((flags & kErstesSofort) != 0) return Next(0);
    return false;
}

bool CDbTabTerms::Next(int /*flags*/)
{
    const auto& perioden = ThePeriodenVerw().m_apPerioden;
    if (m_nPeriode + 1 >= GetSortCount()) return true;  // the last period stays current
    ++m_nPeriode;
    m_pPeriode = perioden[static_cast<std::size_t>(m_nPeriode)].get();
    return false;
}

std::int32_t CDbTabTerms::GetElementId() { return m_pPeriode != nullptr ? m_nPeriode + 1 : 0; }

void CDbTabTerms::SetElementId(std::int32_t id)
{
    if (m_pPeriode != nullptr) m_pPeriode->m_nDbNr = id;
}

bool CDbTabTerms::IsElementDeleted() const { return m_pPeriode == nullptr || m_pPeriode->IsGeloescht(); }

std::string CDbTabTerms::GetElementText() const { return m_pPeriode != nullptr ? m_pPeriode->m_strName : std::string(); }

int CDbTabTerms::CompareElementRecord(const CDbElement0& satz) { return DbOrdnung(GetElementId(), satz.m_Id); }

bool CDbTabTerms::ReadSatz()
{
    const auto* satz = dynamic_cast<const CDbTerms*>(GetRecord());
    if (satz == nullptr) return false;
    CPeriodenVerw& verw = ThePeriodenVerw();
    // A row read back in a running session brings its period up to date.
    CPeriode* vorhanden = nullptr;
    if (m_Sitzung.m_State == CDbSitzung::kOffen) {
        for (const auto& periode : verw.m_apPerioden) {
            if (periode->m_nDbNr == satz->m_Id) vorhanden = periode.get();
        }
    }
    auto neu = std::make_unique<CPeriode>();
    CPeriode& periode = vorhanden != nullptr ? *vorhanden : *neu;
    periode.m_strName = satz->m_Name;
    periode.m_strLangName = satz->m_Longname;
    // A date of 0 stands for the school year's first or last day, as an
    // empty date of the period record does.
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    if (satz->m_DateFrom != 0) periode.m_Von.Set(satz->m_DateFrom, 1);
    else periode.m_Von = schuljahr.m_Beginn;
    if (satz->m_DateTo != 0) periode.m_Bis.Set(satz->m_DateTo, 1);
    else periode.m_Bis = schuljahr.m_Ende;
    SetzeBits(periode.m_nFlags, CPeriode::kFixiert, HasFlagLetter(satz->m_Flags, 'F'));
    SetzeBits(periode.m_nFlags, CPeriode::kGeaendert, HasFlagLetter(satz->m_Flags, 'G'));
    periode.m_nDbNr = satz->m_Id;
    periode.m_nMutterDbNr = satz->m_TERM_ID_Mother;
    if (vorhanden == nullptr) PeriodeAufnehmen(std::move(neu), HasFlagLetter(satz->m_Flags, 'A'));
    LinkMutterPerioden();
    return true;
}

CDbElement0* CDbTabTerms::UpdateSatz(int /*zeile*/)
{
    CopyElementToSatz(m_Puffer, IsElementDeleted());
    if (m_pPeriode == nullptr) return &m_Puffer;
    const CPeriodenVerw& verw = ThePeriodenVerw();
    m_Puffer.m_Name = m_pPeriode->m_strName;
    m_Puffer.m_Longname = m_pPeriode->m_strLangName;
    m_Puffer.m_DateFrom = m_pPeriode->m_Von.GetYmd();
    m_Puffer.m_DateTo = m_pPeriode->m_Bis.GetYmd();
    m_Puffer.m_TERM_ID_Mother = m_pPeriode->m_pMutter != nullptr ? m_pPeriode->m_pMutter->m_nIndex + 1 : 0;
    m_Puffer.m_Flags.clear();
    AppendFlagLetter(m_Puffer.m_Flags, 'A', m_pPeriode == verw.m_pAktivePeriode);
    AppendFlagLetter(m_Puffer.m_Flags, 'F', (m_pPeriode->m_nFlags & CPeriode::kFixiert) != 0);
    AppendFlagLetter(m_Puffer.m_Flags, 'G', (m_pPeriode->m_nFlags & CPeriode::kGeaendert) != 0);
    return &m_Puffer;
}

bool CDbTabTerms::ReadAllRows(int modus)
{
    auto* satz = dynamic_cast<CDbTerms*>(GetRecord());
    if (satz == nullptr) return false;
    satz->m_Filter.clear();
    satz->m_Sort.clear();
    if (modus == 2) {
        satz->m_Filter = {{"SCHOOL_ID", DbVergleich::Gleich, m_Sitzung.m_SchoolId},
                          {"SCHOOLYEAR_ID", DbVergleich::Gleich, m_Sitzung.m_SchoolYearId},
                          {"VERSION_ID", DbVergleich::Gleich, m_Sitzung.m_Version}};
    }
    if (!OpenRecordset(1)) return false;
    std::vector<CDbNamensZeile> zeilen;
    for (; !satz->IsEOF(); satz->MoveNext())
        zeilen.push_back({satz->m_SCHOOL_ID, satz->m_SCHOOLYEAR_ID, satz->m_VERSION_ID, satz->m_Id, satz->m_Name});
    satz->Close();
    m_aZeilen = std::move(zeilen);
    return true;
}

std::string CDbTabTerms::GetNameList(std::int32_t school, std::int32_t year, std::int32_t version) const
{
    return DbNamensListe(m_aZeilen, school, year, version);
}
