// The accessors of rooms, subjects, corridors, holidays, descriptions,
// absence reasons and departments.

#include "database/dbtabstammlisten.h"

#include <algorithm>
#include <vector>

#include "base/datum.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "model/abt.h"
#include "model/aktuelleperiode.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/raum.h"

// ---- rooms ------------------------------------------------------------------

CDbTabRoom::CDbTabRoom(CDbSitzung& sitzung) : CDbTabStamm(sitzung, 102, {"ROOM_ID", "TERM_ID"}) {}

bool CDbTabRoom::ReadSatz()
{
    if (!CDbTab::ReadSatz()) return false;
    auto* raum = dynamic_cast<CRaum*>(m_pCurElement);
    auto* satz = dynamic_cast<CDbRoom*>(GetRecord());
    if (raum == nullptr || satz == nullptr) return true;
    raum->m_pAbt = satz->m_DEPARTMENT_ID != 0 ? dynamic_cast<CAbt*>(FindElement(kCodeAbteilung, satz->m_DEPARTMENT_ID, 0))
                                              : nullptr;
    raum->m_strAbtName = raum->m_pAbt != nullptr ? raum->m_pAbt->m_strName : std::string();
    raum->m_cDisloz = TextZeichen(satz->m_Dislocation);
    ExchangeFields(*satz, kSatzZuElement);
    raum->Normalize();
    TermKopieAbgleichen();
    return true;
}

CDbElement0* CDbTabRoom::UpdateSatz(int /*zeile*/)
{
    CopyElement1ToSatz(m_Puffer);
    m_Puffer.m_TERM_ID = GetElementTerm();
    if (auto* raum = dynamic_cast<CRaum*>(m_pCurElement)) {
        raum->m_nAusweichNr = DbNr(raum->m_pRaum);
        m_Puffer.m_DEPARTMENT_ID = DbNr(raum->m_pAbt);
        // The dislocation keeps a blank as " ".
        m_Puffer.m_Dislocation = ZeichenText(raum->m_cDisloz, true);
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabRoom::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbRoom*>(&satz0);
    if (satz == nullptr) return;
    auto* raum = dynamic_cast<CRaum*>(m_pCurElement);
    if (raum != nullptr && (flags & kElementZuSatz) != 0) {
        satz->m_ALTERNATE_ROOM_ID = raum->m_nAusweichNr;
        satz->m_Corridor1 = raum->m_strGang1;
        satz->m_Corridor2 = raum->m_strGang2;
    } else if (raum != nullptr && (flags & kSatzZuElement) != 0) {
        raum->m_nAusweichNr = satz->m_ALTERNATE_ROOM_ID;
        raum->m_strGang1 = satz->m_Corridor1;
        raum->m_strGang2 = satz->m_Corridor2;
    }
    auto& leer = satz->m_Leer;
    Leerwert<CRaum>(*satz, flags, raum, &leer[CDbRoom::kCapacity], 'A', satz->m_Capacity, &CRaum::m_nKapazitaet,
                    &CRaum::m_nRaumFlags, CRaum::kKapazitaetLeer, 0);
    Leerwert<CRaum>(*satz, flags, raum, &leer[CDbRoom::kWeighting], 'a', satz->m_Weighting, &CRaum::m_nGewicht,
                    &CRaum::m_nRaumFlags, CRaum::kGewichtLeer, CRaum::kStandardGewicht);
    Leerwert(*satz, flags, raum != nullptr ? &raum->m_nMinPause : nullptr, raum != nullptr ? &raum->m_nStpFlags : nullptr,
             CStpEl::kPauseLeer, &leer[CDbRoom::kMinutBreakMin], 'B', satz->m_MinutBreakMin, CStpEl::kStandardPause);
}

void CDbTabRoom::CreateTermCopy()
{
    const CElListe* liste = GetListe();
    if (liste != nullptr && liste->m_pPeriodenGruppen != nullptr)
        SyncPeriodenKopien(*liste->m_pPeriodenGruppen, AktuellePeriode());
}

void CDbTabRoom::AfterRead()
{
    CElListe* liste = GetListe();
    if (liste == nullptr) return;
    std::vector<CElement*> kopien;
    for (int i = 0; i < liste->GetSize(); ++i) {
        CollectTermCopies(GetTabCode(), liste->GetAt(i)->GetNummer(), kopien);
        for (CElement* element : kopien) {
            auto* raum = dynamic_cast<CRaum*>(element);
            if (raum == nullptr) continue;
            raum->m_pRaum = raum->m_nAusweichNr != 0 ? liste->FindByNr(raum->m_nAusweichNr, 1) : nullptr;
        }
    }
}

// ---- subjects -----------------------------------------------------------------

CDbTabSubjects::CDbTabSubjects(CDbSitzung& sitzung) : CDbTabStamm(sitzung, 1, {"SUBJECT_ID"}) {}

bool CDbTabSubjects::ReadSatz()
{
    if (!CDbTab::ReadSatz()) return false;
    auto* fach = dynamic_cast<CFa*>(m_pCurElement);
    auto* satz = dynamic_cast<CDbSubjects*>(GetRecord());
    if (fach == nullptr || satz == nullptr) return true;
    fach->m_cFolgeKla = TextZeichen(satz->m_SubjectSeqCla);
    fach->m_cFolgeLe = TextZeichen(satz->m_SubjectSeqTea);
    ExchangeFields(*satz, kSatzZuElement);
    fach->Normalize();
    SechsAktuelle();
    return true;
}

CDbElement0* CDbTabSubjects::UpdateSatz(int /*zeile*/)
{
    CopyElement1ToSatz(m_Puffer);
    if (const auto* fach = dynamic_cast<const CFa*>(m_pCurElement)) {
        m_Puffer.m_SubjectSeqCla = ZeichenText(fach->m_cFolgeKla);
        m_Puffer.m_SubjectSeqTea = ZeichenText(fach->m_cFolgeLe);
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabSubjects::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbSubjects*>(&satz0);
    if (satz == nullptr) return;
    auto* fach = dynamic_cast<CFa*>(m_pCurElement);
    if (fach != nullptr && (flags & kElementZuSatz) != 0) satz->m_SujectGroup = fach->m_strFachgruppe;
    else if (fach != nullptr && (flags & kSatzZuElement) != 0) fach->m_strFachgruppe = satz->m_SujectGroup;

    using S = CDbSubjects;
    auto& leer = satz->m_Leer;
    // The not-given bits: afternoon limits and the weekly maximum in codes
    // 2, the weekly minimum and the minute limits in m_nLeer.
    constexpr std::uint8_t kNachmittagMinLeer = 0x01;
    constexpr std::uint8_t kNachmittagMaxLeer = 0x02;
    constexpr std::uint8_t kWochenMinLeer = 0x01;
    Leerwert<CFa>(*satz, flags, fach, &leer[S::kLssnPMmin], 'a', satz->m_LssnPMmin, &CFa::m_nNachmittagMin, &CFa::m_nCodes2,
                  kNachmittagMinLeer, 0);
    Leerwert<CFa>(*satz, flags, fach, &leer[S::kLssnPMmax], 'A', satz->m_LssnPMmax, &CFa::m_nNachmittagMax, &CFa::m_nCodes2,
                  kNachmittagMaxLeer, CFa::kKeineGrenze);
    Leerwert<CFa>(*satz, flags, fach, &leer[S::kLssnWeekMin], 'B', satz->m_LssnWeekMin, &CFa::m_nWochenMin, &CFa::m_nLeer,
                  kWochenMinLeer, 0);
    Leerwert<CFa>(*satz, flags, fach, &leer[S::kLssnWeekMax], 'b', satz->m_LssnWeekMax, &CFa::m_nWochenMax, &CFa::m_nCodes2,
                  CFa::kWochenMaxLeer, CFa::kKeineGrenze);
    struct CMinuten {
        char buchstabe;
        std::int32_t S::*spalte;
        int leer;
    };
    constexpr CMinuten kMinuten[] = {
        {'C', &S::m_MinutPMmin, S::kMinutPMmin},     {'c', &S::m_MinutPMmax, S::kMinutPMmax},
        {'D', &S::m_MinutBreak1, S::kMinutBreak1},   {'d', &S::m_MinutBreak2, S::kMinutBreak2},
        {'E', &S::m_MinutLssn, S::kMinutLssn},       {'e', &S::m_MinutLssnWeekMin, S::kMinutLssnWeekMin},
        {'F', &S::m_MinutLssnWeekMax, S::kMinutLssnWeekMax},
    };
    static_assert(std::size(kMinuten) == CFa::kMinutenGrenzen);
    for (std::size_t i = 0; i < CFa::kMinutenGrenzen; ++i) {
        const CMinuten& minuten = kMinuten[i];
        // Bit of minute limit i in m_nLeer.
        const auto maske = static_cast<std::uint8_t>(0x02U << i);
        Leerwert(*satz, flags, fach != nullptr ? &fach->m_aMinuten[i] : nullptr, fach != nullptr ? &fach->m_nLeer : nullptr,
                 maske, &leer[static_cast<std::size_t>(minuten.leer)], minuten.buchstabe, satz->*minuten.spalte,
                 CFa::kMinutenStandard[i]);
    }
}

// ---- corridors ----------------------------------------------------------------

CDbTabCorridor::CDbTabCorridor(CDbSitzung& sitzung) : CDbTabStamm(sitzung, 5, {"CORRIDOR_ID"}) {}

bool CDbTabCorridor::ReadSatz()
{
    if (!CDbTab::ReadSatz()) return false;
    auto* gang = dynamic_cast<CGang*>(m_pCurElement);
    const auto* satz = dynamic_cast<const CDbCorridor*>(GetRecord());
    if (gang != nullptr && satz != nullptr) gang->m_cDisloz = TextZeichen(satz->m_Dislocation);
    return true;
}

CDbElement0* CDbTabCorridor::UpdateSatz(int /*zeile*/)
{
    CopyElementToSatz(m_Puffer, m_pCurElement != nullptr && m_pCurElement->IsGeloescht());
    if (const auto* gang = dynamic_cast<const CGang*>(m_pCurElement)) m_Puffer.m_Dislocation = ZeichenText(gang->m_cDisloz);
    return &m_Puffer;
}

// ---- holidays -----------------------------------------------------------------

CDbTabHoliday::CDbTabHoliday(CDbSitzung& sitzung) : CDbTabStamm(sitzung, 3, {"HOLIDAY_ID"}) {}

bool CDbTabHoliday::ReadSatz()
{
    if (!CDbTab::ReadSatz()) return false;
    auto* ferien = dynamic_cast<CFerien*>(m_pCurElement);
    auto* satz = dynamic_cast<CDbHolliday*>(GetRecord());
    if (ferien == nullptr || satz == nullptr) return true;
    // The flag letters came with the common columns.
    ferien->m_Von.Set(satz->m_DateFrom, 1);
    ferien->m_Bis.Set(satz->m_DateTo, 1);
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

CDbElement0* CDbTabHoliday::UpdateSatz(int /*zeile*/)
{
    CopyElementToSatz(m_Puffer, m_pCurElement != nullptr && m_pCurElement->IsGeloescht());
    if (const auto* ferien = dynamic_cast<const CFerien*>(m_pCurElement)) {
        m_Puffer.m_DateFrom = ferien->m_Von.GetYmd();
        m_Puffer.m_DateTo = ferien->m_Bis.GetYmd();
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabHoliday::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbHolliday*>(&satz0);
    auto* ferien = dynamic_cast<CFerien*>(m_pCurElement);
    if (satz == nullptr || ferien == nullptr) return;
    if ((flags & kElementZuSatz) != 0) satz->m_NextWeek = ferien->m_nWocheNach;
    else if ((flags & kSatzZuElement) != 0) ferien->m_nWocheNach = satz->m_NextWeek;
}

void CDbTabHoliday::BeforeWriteTable()
{
    FillSortArray();
    std::vector<std::int32_t> ids;
    for (const CElement* ferien : SortArrayEntries()) {
        if (ferien->m_nNummer != 0) ids.push_back(ferien->m_nNummer);
    }
    std::sort(ids.begin(), ids.end());
    std::int32_t hoechste = ids.empty() ? 0 : ids.back();
    std::size_t naechste = 0;
    for (bool ende = First(2) || Next(0); !ende; ende = Next(0)) {
        SetElementId(naechste < ids.size() ? ids[naechste++] : ++hoechste);
    }
}

// ---- descriptions and absence reasons ---------------------------------------------

bool CDbTabDescription::ReadSatz()
{
    CDbTab::ReadSatz();
    return true;
}

bool CDbTabAbsenceReason::ReadSatz()
{
    const CDbElement0* satz = Satz();
    if (m_Sitzung.m_State == CDbSitzung::kAnmelden && satz != nullptr && GetListe() != nullptr &&
        GetListe()->FindByNr(satz->m_Id, 1) != nullptr) {
        return true;
    }
    return CDbTab::ReadSatz();
}

// ---- departments ----------------------------------------------------------------

bool CDbTabDepartment::ReadAllRows()
{
    auto* satz = dynamic_cast<CDbDepartment*>(GetRecord());
    if (satz == nullptr) return false;
    satz->m_Filter.clear();
    satz->m_Sort.clear();
    if (!OpenRecordset(1)) return false;
    std::vector<CDbNamensZeile> zeilen;
    for (; !satz->IsEOF(); satz->MoveNext()) {
        zeilen.push_back({satz->m_SCHOOL_ID, satz->m_SCHOOLYEAR_ID, satz->m_VERSION_ID, satz->m_Id, satz->m_Name});
    }
    satz->Close();
    m_aZeilen = std::move(zeilen);
    return true;
}

std::string CDbTabDepartment::GetNameList(std::int32_t school, std::int32_t year, std::int32_t version) const
{
    return DbNamensListe(m_aZeilen, school, year, version);
}
