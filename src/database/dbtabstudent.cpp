#include "database/dbtabstudent.h"

#include "model/aktuelleperiode.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/periodenverw.h"
#include "model/student.h"

namespace {

constexpr int kKlassenCode = 100;

}  // namespace

CDbTabStudent::CDbTabStudent(CDbSitzung& sitzung) : CDbTabStamm(sitzung, 103, {"STUDENT_ID"}) {}

bool CDbTabStudent::ReadSatz()
{
    if (!CDbTab::ReadSatz()) return false;
    auto* student = dynamic_cast<CStudent*>(m_pCurElement);
    auto* satz = dynamic_cast<CDbStudent*>(GetRecord());
    if (student == nullptr || satz == nullptr) return true;
    student->m_pKlasse = dynamic_cast<CKla*>(FindElement(kKlassenCode, satz->m_CLASS_ID, 0));
    // The row names all further classes: a row read back replaces them.
    student->m_apKlassen.clear();
    for (int i = 0; i < CDbStudent::kWeitereKlassen; ++i) {
        const std::int32_t id = satz->WeitereKlasse(i);
        if (id == 0) continue;
        if (auto* kla = dynamic_cast<CKla*>(FindElement(kKlassenCode, id, 0))) student->m_apKlassen.push_back(kla);
    }
    student->m_cOptimierung = TextZeichen(satz->m_OptSign);
    ExchangeFields(*satz, kSatzZuElement);
    return true;
}

CDbElement0* CDbTabStudent::UpdateSatz(int /*zeile*/)
{
    CopyElement1ToSatz(m_Puffer);
    if (auto* student = dynamic_cast<CStudent*>(m_pCurElement)) {
        m_Puffer.m_CLASS_ID = DbNr(student->m_pKlasse);
        // Only the first five further classes have a column.
        for (int i = 0; i < CDbStudent::kWeitereKlassen; ++i) {
            const auto n = static_cast<std::size_t>(i);
            m_Puffer.WeitereKlasse(i) = n < student->m_apKlassen.size() ? DbNr(student->m_apKlassen[n]) : 0;
        }
        m_Puffer.m_OptSign = ZeichenText(student->m_cOptimierung);
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabStudent::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbStudent*>(&satz0);
    if (satz == nullptr) return;
    auto* student = dynamic_cast<CStudent*>(m_pCurElement);
    if (student != nullptr && (flags & kElementZuSatz) != 0) {
        satz->m_FirstName = student->m_strVorname;
        satz->m_StudNumber = student->m_strIdNummer;
        satz->m_Email = student->m_strEmail;
    } else if (student != nullptr && (flags & kSatzZuElement) != 0) {
        student->m_strVorname = satz->m_FirstName;
        student->m_strIdNummer = satz->m_StudNumber;
        student->m_strEmail = satz->m_Email;
    }
    bool& leer = satz->m_Leer[CDbStudent::kBirthDate];
    if (student == nullptr || (flags & (kElementZuSatz | kSatzZuElement)) == 0) {
        leer = HasFlagLetter(satz->m_BlankFlags, 'A');
        return;
    }
    Datum(*satz, flags, true, 'A', satz->m_BirthDate, student->m_Geburtsdatum, student->m_nStudentFlags,
          CStudent::kGeburtLeer);
    leer = (student->m_nStudentFlags & CStudent::kGeburtLeer) != 0;
}

void CDbTabStudent::FillSortArray()
{
    if (CElListe* liste = GetListe()) {
        for (const auto& element : liste->Elemente()) {
            auto* student = dynamic_cast<CStudent*>(element.get());
            if (student == nullptr) continue;
            CStudent::NummeriereWahlen(student->m_apWahlen);
            CStudent::NummeriereWahlen(student->m_apWahlenPerioden);
        }
    }
    CDbTabStamm::FillSortArray();
}

void CDbTabStudent::PeriodeGeladen()
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.m_nWahlPeriode = AktuellePeriode();
    verw.m_nFolgenPeriode = AktuellePeriode();
}

void CDbTabStudent::AfterRead() { PeriodeGeladen(); }

void CDbTabStudent::AfterWriteTable() { PeriodeGeladen(); }

void CDbTabStudent::SortWahlListen()
{
    CElListe* liste = GetListe();
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        auto* student = dynamic_cast<CStudent*>(element.get());
        if (student == nullptr) continue;
        CStudent::SortiereNachNummer(student->m_apWahlen);
        CStudent::SortiereNachNummer(student->m_apWahlenPerioden);
    }
}
