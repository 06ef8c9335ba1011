#pragma once
// A school for the teacher-team optimisation: the team {A, B} holds four
// two-teacher lessons (1-4), the team {C, D} one (5, two periods); A and B
// each have a one-teacher lesson of two periods (6, 7) that can take C and
// D in exchange. Every teacher may teach the subject "M".

#include <gtest/gtest.h>

#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/koppschule.h"

class TeamSchuleTest : public ::testing::Test {
public:
    void SetUp() override
    {
        fixture::Leeren();
        m_apLe.clear();
        m_pFa = static_cast<CFa*>(fixture::NeuesElement('F', "M"));
        m_pKla = static_cast<CKla*>(fixture::NeuesElement('K', "1a"));
        for (const char* name : {"A", "B", "C", "D"}) {
            auto* le = static_cast<CLe*>(fixture::NeuesElement('L', name));
            CLbef lbef;
            lbef.m_strFach = "M";
            lbef.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
            le->m_aLbef.push_back(lbef);
            m_apLe.push_back(le);
        }
        for (int n = 1; n <= 4; ++n) Paar(n, A(), B(), 1);
        Paar(5, C(), D(), 2);
        Einzeln(6, A(), 2);
        Einzeln(7, B(), 2);
    }
    void TearDown() override { fixture::Leeren(); }

    CUnt& Paar(int nummer, CLe* x, CLe* y, int stunden)
    {
        return koppschule::NeuerUnt(nummer, {{m_pFa, {m_pKla}, x}, {m_pFa, {m_pKla}, y}}, stunden);
    }
    CUnt& Einzeln(int nummer, CLe* x, int stunden) { return koppschule::NeuerUnt(nummer, {{m_pFa, {m_pKla}, x}}, stunden); }
    static CUnt& Unt(int nummer) { return *TheUntListe().FindByNr(nummer, 0); }

    CLe* A() const { return m_apLe[0]; }
    CLe* B() const { return m_apLe[1]; }
    CLe* C() const { return m_apLe[2]; }
    CLe* D() const { return m_apLe[3]; }

    CFa* m_pFa = nullptr;
    CKla* m_pKla = nullptr;
    std::vector<CLe*> m_apLe;
};
