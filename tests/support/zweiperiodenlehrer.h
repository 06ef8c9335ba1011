#pragma once
// Two periods "P1" (loaded) and "P2" over the test school's teachers: each
// teacher has one copy that stands for both periods (period group number
// 20 onward). The destructor takes the periods and the links away again.

#include <memory>

#include "base/periodenzahl.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"

struct CZweiPeriodenLehrer {
    CZweiPeriodenLehrer()
    {
        CPeriodenVerw& verw = ThePeriodenVerw();
        for (const char* name : {"P1", "P2"}) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = name;
            verw.m_apPerioden.push_back(std::move(periode));
        }
        SetPeriodenZahl(2);
        int nummer = 20;
        for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
            auto gruppe = std::make_unique<CElPerioden>();
            CElPerioden* g = gruppe.get();
            PeriodenGruppen('L')->push_back(std::move(gruppe));
            auto kopie = CElListe::NewElement('L');
            kopie->CopyFrom(*element, 0);
            static_cast<CLe*>(kopie.get())->m_pPerioden = g;
            g->m_aEintraege = {{0, kopie.get()}, {0, kopie.get()}};
            g->m_apKopien.push_back(std::move(kopie));
            g->m_nGeladen = 0;
            g->m_pListenElement = element.get();
            g->m_nNummer = nummer++;
            static_cast<CLe*>(element.get())->m_pPerioden = g;
        }
    }
    ~CZweiPeriodenLehrer()
    {
        for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
            static_cast<CLe*>(element.get())->m_pPerioden = nullptr;
        }
        PeriodenGruppen('L')->clear();
        ThePeriodenVerw().DeleteAll();
        SetPeriodenZahl(1);
    }
    CZweiPeriodenLehrer(const CZweiPeriodenLehrer&) = delete;
    CZweiPeriodenLehrer& operator=(const CZweiPeriodenLehrer&) = delete;

    // The teacher's copy for the period.
    static CElement* Kopie(const CLe& le, int periode)
    {
        return le.m_pPerioden->m_aEintraege[static_cast<std::size_t>(periode)].m_pKopie;
    }
};
