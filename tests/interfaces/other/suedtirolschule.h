#pragma once
// A school for the South Tyrol staffing plan: the subject groups MINT,
// Sprachen, MINT again, mint and none; teachers of the statuses U, u, x and
// none, one of them without any value, one only in an ignored lesson; a
// line with the classes 1A and 1B. The program's settings live in a fresh
// folder with the South Tyrol library's folder as the program folder.

#include <memory>
#include <string>

#include "base/happ.h"
#include "base/pfade.h"
#include "base/werteinstellungen.h"
#include "bibliothekspfade.h"
#include "model/druckkopffuss.h"
#include "model/unt.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/testenv.h"

class SuedtirolSchule : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        ResetWertEinstellungen();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        m_Ordner = testenv::FreshDir("suedtirol");
        CPlattformAngaben plattform;
        plattform.programmDatei = SuedtirolOrdner() / "horix";
        plattform.konfigOrdner = m_Ordner;
        m_pApp = std::make_unique<CHApp>(plattform);
        TheDruckKopfFuss().m_strSchule = "Mittelschule Meran";

        CFa* ma = Fach("MA", "Mathematik", "MINT");
        CFa* it = Fach("IT", "", "Sprachen");
        CFa* ph = Fach("PH", "Physik", "MINT");
        CFa* ch = Fach("CH", "Chemie", "mint");
        CFa* re = Fach("RE", "Religion", "");
        CKla* k1a = static_cast<CKla*>(datenschule::Neu('K', "1A"));
        CKla* k1b = static_cast<CKla*>(datenschule::Neu('K', "1B"));
        CLe* xaver = Lehrer("XA", "Xaver", "Paul", "x");
        CLe* anna = Lehrer("AN", "Anna", "Maria", "U");
        CLe* berta = Lehrer("BE", "", "Berta", "u");
        CLe* null = Lehrer("NU", "Null", "Nora", "u");
        CLe* ohne = Lehrer("OH", "Ohne", "Otto", "");
        CLe* ignoriert = Lehrer("IG", "Ignaz", "Ida", "u");
        Unt(2, {{ma, {k1a, k1b}, xaver}});
        Unt(3, {{it, {k1a}, anna}});
        Unt(1, {{ph, {k1a}, ohne}});
        Unt(2, {{ma, {k1b}, berta}});
        Unt(1, {{ch, {k1a}, anna}});
        Unt(0, {{ma, {k1a}, null}});
        Unt(4, {{ph, {k1b}, ignoriert}}).m_nFlags |= CUnt::kIgnoriert;
        Unt(2, {{re, {k1b}, ohne}});
    }
    void TearDown() override
    {
        m_pApp.reset();
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        ResetWertEinstellungen();
        DatenDateiTest::TearDown();
    }

    static CFa* Fach(const std::string& name, const std::string& langname, const std::string& gruppe)
    {
        auto* fach = static_cast<CFa*>(datenschule::Neu('F', name, langname));
        fach->m_strFachgruppe = gruppe;
        return fach;
    }
    static CLe* Lehrer(const std::string& name, const std::string& langname, const std::string& vorname,
                       const std::string& status)
    {
        auto* lehrer = static_cast<CLe*>(datenschule::Neu('L', name, langname));
        lehrer->m_strVorname = vorname;
        lehrer->m_strStatus = status;
        return lehrer;
    }
    CUnt& Unt(int stunden, std::initializer_list<koppschule::Zeile> zeilen)
    {
        CUnt& unt = koppschule::NeuerUnt(++m_nNummer, zeilen, stunden);
        unt.CalcWertFaktor();
        return unt;
    }

    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
    int m_nNummer = 0;
};
