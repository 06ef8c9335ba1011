#include "database/dbtablessongroup.h"

#include <string>

#include "base/datenfeld.h"
#include "base/flagbits.h"
#include "base/kennbuchstaben.h"
#include "base/schuljahrbasis.h"
#include "model/gru.h"

namespace {

// The id list of the interruptions' first (or last) days.
std::string DatumsListe(const CGru& gru, CDatum CTeilbereich::*tag)
{
    std::string text = ",";
    for (const CTeilbereich& bereich : gru.m_aUnterbrechungen) text += std::to_string((bereich.*tag).GetYmd()) + ",";
    return text;
}

}  // namespace

CDbTabLessonGroup::CDbTabLessonGroup(CDbSitzung& sitzung) : CDbTabStamm(sitzung, kCode, {"LESSON_GROUP_ID"}) {}

bool CDbTabLessonGroup::ReadSatz()
{
    if (!CDbTab::ReadSatz()) return false;
    auto* gru = dynamic_cast<CGru*>(m_pCurElement);
    auto* satz = dynamic_cast<CDbLessonGroup*>(GetRecord());
    if (gru == nullptr || satz == nullptr) return true;
    gru->m_aUnterbrechungen.clear();
    for (int i = 2; i <= kMaxUnterbrechungen + 1; ++i) {
        const int von = SplitPartInt(satz->m_InrerruptionsFrom, i, ',');
        if (von == 0) break;
        CTeilbereich bereich;
        bereich.m_Von.Set(von, 1);
        bereich.m_Bis.Set(SplitPartInt(satz->m_InrerruptionsTo, i, ','), 1);
        gru->m_aUnterbrechungen.push_back(bereich);
    }
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

CDbElement0* CDbTabLessonGroup::UpdateSatz(int /*zeile*/)
{
    CopyElement1ToSatz(m_Puffer);
    if (const auto* gru = dynamic_cast<const CGru*>(m_pCurElement)) {
        m_Puffer.m_InrerruptionsFrom = DatumsListe(*gru, &CTeilbereich::m_Von);
        m_Puffer.m_InrerruptionsTo = DatumsListe(*gru, &CTeilbereich::m_Bis);
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabLessonGroup::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbLessonGroup*>(&satz0);
    if (satz == nullptr) return;
    auto* gru = dynamic_cast<CGru*>(m_pCurElement);
    if (gru != nullptr && (flags & kElementZuSatz) != 0) satz->m_Week = gru->m_nWochentypen;
    else if (gru != nullptr && (flags & kSatzZuElement) != 0) gru->m_nWochentypen = static_cast<std::uint16_t>(satz->m_Week);
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    LeerDatum(*satz, flags, gru, satz->m_Leer[CDbLessonGroup::kDateFrom], 'A', satz->m_DateFrom, &CGru::m_Von,
              &CGru::m_nDatumFlags, CGru::kVonLeer, schuljahr.GetBeginn());
    LeerDatum(*satz, flags, gru, satz->m_Leer[CDbLessonGroup::kDateTo], 'a', satz->m_DateTo, &CGru::m_Bis,
              &CGru::m_nDatumFlags, CGru::kBisLeer, schuljahr.GetEnde());
}
