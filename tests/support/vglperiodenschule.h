#pragma once
// Two periods, "P1" (active) and "P2", over the lessons of the test school,
// for the comparison of the lesson mask: lesson 1 (class 1a, German, Hugo,
// R101) whose copy in P2 plans R102; lesson 2 (1a, maths, Maier) the same
// in both; lesson 3 (2a) the same in both; lesson 5 (1a, sport, Schmidt) in
// P1 only; lesson 4 (as 5, two periods a week) in P2 only.

#include <memory>

#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "support/fixture.h"
#include "support/koppschule.h"

struct CVglPeriodenSchule {
    CUnt* u1 = nullptr;
    CUnt* u2 = nullptr;
    CUnt* u3 = nullptr;
    CUnt* u5 = nullptr;
    CUnt* dort1 = nullptr;
    CUnt* dort2 = nullptr;
    CUnt* dort4 = nullptr;

    explicit CVglPeriodenSchule(const fixture::Schule& schule)
    {
        CPeriodenVerw& verw = ThePeriodenVerw();
        for (const char* name : {"P1", "P2"}) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = name;
            verw.m_apPerioden.push_back(std::move(periode));
        }
        verw.CheckPerioden(1);
        verw.m_pAktivePeriode = verw.GetPeriode(0);
        SetPeriodenZahl(2);
        SetAktuellePeriode(0);
        using koppschule::NeuerUnt;
        u1 = &NeuerUnt(1, {{schule.de, {schule.k1a}, schule.hugo, schule.r101}}, 4);
        u2 = &NeuerUnt(2, {{schule.ma, {schule.k1a}, schule.maier}}, 3);
        u3 = &NeuerUnt(3, {{schule.sp, {schule.k2a}, schule.hugo}}, 2);
        u5 = &NeuerUnt(5, {{schule.sp, {schule.k1a}, schule.schmidt}}, 1);
        dort1 = Kopie(*u1);
        dort1->m_aRaumZeilen.front().m_pRaum = schule.r102;
        dort2 = Kopie(*u2);
        Kopie(*u3);
        Tabelle(nullptr, u5);
        dort4 = TheUntListe().AddKopie(std::make_unique<CUnt>());
        dort4->CopyFrom(*u5);
        dort4->m_nNummer = 4;
        dort4->m_nStunden = 2;
        Tabelle(dort4, nullptr);
    }
    ~CVglPeriodenSchule()
    {
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        TheUntListe().DeleteAll();
        ThePeriodenVerw().DeleteAll();
    }
    CVglPeriodenSchule(const CVglPeriodenSchule&) = delete;
    CVglPeriodenSchule& operator=(const CVglPeriodenSchule&) = delete;

    // A period table for the lesson with a copy of it for P2.
    static CUnt* Kopie(CUnt& unt)
    {
        CUnt* kopie = TheUntListe().AddKopie(std::make_unique<CUnt>());
        kopie->CopyFrom(unt);
        kopie->m_nNummer = unt.m_nNummer;
        Tabelle(kopie, &unt);
        return kopie;
    }
    static void Tabelle(CUnt* dort, CUnt* hier)
    {
        auto tabelle = std::make_unique<CUntPerioden>(2);
        if (hier != nullptr) tabelle->SetUnt(hier, 0);
        if (dort != nullptr) tabelle->SetUnt(dort, 1);
        ThePeriodenVerw().m_apUntPerioden.push_back(std::move(tabelle));
    }
};
