#pragma once
// The choice school with five course lessons of class 1a, one subject each
// (D1, D2, M1, M2, E1), and the school's course list built from them.

#include <vector>

#include "courses/kursbestand.h"
#include "courses/wahlschule.h"

class KurswahlSchulTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        TheKursBestand().Clear();
        m_pD1 = Fach("D1");
        m_pD2 = Fach("D2");
        m_pM1 = Fach("M1");
        m_pM2 = Fach("M2");
        m_pE1 = Fach("E1");
        m_pKd1 = &Kurs(1, m_pD1, {m_Schule.k1a}, m_Schule.hugo);
        m_pKd2 = &Kurs(2, m_pD2, {m_Schule.k1a});
        m_pKm1 = &Kurs(3, m_pM1, {m_Schule.k1a});
        m_pKm2 = &Kurs(4, m_pM2, {m_Schule.k1a});
        m_pKe1 = &Kurs(14, m_pE1, {m_Schule.k1a});
        TheKursBestand().RebuildKurse();
    }
    void TearDown() override
    {
        TheKursBestand().Clear();
        WahlSchulTest::TearDown();
    }
    // The courses of the list, in list order.
    static std::vector<CKurs*> KursListe()
    {
        std::vector<CKurs*> kurse;
        for (const auto& k : TheKursBestand().Kurse()) kurse.push_back(k.get());
        return kurse;
    }
    // D2 and M1 share a division mark: a student cannot take both.
    void GleicheTeilung()
    {
        m_pKd2->m_aKlaZeichen = {'1'};
        m_pKm1->m_aKlaZeichen = {'1'};
    }
    static CKurs& K(const CUnt* unt) { return *TheKursBestand().FindKurs(unt, nullptr); }

    CFa* m_pD1 = nullptr;
    CFa* m_pD2 = nullptr;
    CFa* m_pM1 = nullptr;
    CFa* m_pM2 = nullptr;
    CFa* m_pE1 = nullptr;
    CUnt* m_pKd1 = nullptr;
    CUnt* m_pKd2 = nullptr;
    CUnt* m_pKm1 = nullptr;
    CUnt* m_pKm2 = nullptr;
    CUnt* m_pKe1 = nullptr;
};
