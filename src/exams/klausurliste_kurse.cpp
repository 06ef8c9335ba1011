// What the exam lists ask of the exams: a student's courses of an exam,
// the exam lists' page layout and font, and the shown date range.

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "exams/klausur.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/wal.h"

std::string CKlausur::KurseVonStudent(const CStudent& student, std::string_view trenner) const
{
    std::string text;
    for (const CKlausurKurs& kurs : m_aKurse) {
        const CWal* wahl = student.FindWahl(kurs.pUnt, kurs.pFach, -1);
        if (wahl == nullptr || kurs.pFach == nullptr) continue;
        if (!m_strStatistik.empty() && wahl->m_strText.find_first_of(m_strStatistik) == std::string::npos) continue;
        if (!text.empty()) text += trenner;
        text += kurs.pFach->m_strName;
    }
    return text;
}

CSeitenLayout& CKlausurListe::DruckLayout()
{
    if (!m_pDruckLayout) m_pDruckLayout = std::make_unique<CSeitenLayout>();
    return *m_pDruckLayout;
}

CSchrift& CKlausurListe::DruckSchrift()
{
    if (!m_pDruckSchrift) {
        m_pDruckSchrift = std::make_unique<CSchrift>();
        m_pDruckSchrift->m_nGroesse = 100;  // 10 points
    }
    return *m_pDruckSchrift;
}

void CKlausurListe::ZeitraumSetzen(CKlausurIter& iter) const
{
    if (!m_ZeitraumVon.IsEmpty() && !m_ZeitraumBis.IsEmpty()) iter.SetZeitraum(&m_ZeitraumVon, &m_ZeitraumBis);
}
