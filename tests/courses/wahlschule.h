#pragma once
// The small course school with helpers for choices: course lessons with a
// student list, students and their choices with alternatives.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "courses/kursschule.h"
#include "model/daten.h"
#include "model/kursdaten.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/koppschule.h"
#include "support/testenv.h"

class WahlSchulTest : public KursSchulTest {
protected:
    struct Alt {
        CUnt* unt = nullptr;
        CFa* fach = nullptr;
        std::uint8_t prioritaet = 1;
    };

    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        KursSchulTest::TearDown();
    }

    // A course lesson of one line (subject, classes, teacher) with an
    // empty student list.
    static CUnt& Kurs(int nummer, CFa* fach, std::initializer_list<CKla*> klassen, CLe* lehrer = nullptr)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, klassen, lehrer}});
        unt.SetSchuelerListe(1);
        return unt;
    }
    static CStudent& Student(const char* name, CKla* kla = nullptr) { return NeuerStudent(name, kla, name); }

    // A new current choice of the alternatives, assigned to `kurs` (with
    // its subject) when given; the student joins that course's list.
    static CWal& Waehle(CStudent& student, std::initializer_list<Alt> alternativen, CUnt* kurs = nullptr, CFa* fach = nullptr)
    {
        CWal& wal = *student.AddWahl(-1);
        for (const Alt& alt : alternativen) {
            const int i = wal.AddAlternative(alt.unt, alt.fach, nullptr);
            wal.m_aEintraege[static_cast<std::size_t>(i)].m_nFlags = alt.prioritaet;
        }
        if (kurs != nullptr) LinkKurs(wal, kurs, fach, student);
        return wal;
    }
    // A choice of another period with one alternative (none for a null
    // lesson), only in the student's list of all periods.
    static CWal& WahlDerPeriode(CStudent& student, int periode, CUnt* unt = nullptr, CFa* fach = nullptr)
    {
        auto wal = std::make_shared<CWal>();
        wal->m_nPeriode = periode;
        if (unt != nullptr) wal->AddAlternative(unt, fach, nullptr);
        student.m_apWahlenPerioden.push_back(wal);
        return *wal;
    }
    // A course band of the model with the lessons and weekly periods.
    static CUntFolg& ModellKursBand(const char* name, std::vector<CUnt*> unterrichte, int stunden = 1)
    {
        auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
        folge->m_strName = name;
        folge->m_apUnterrichte = std::move(unterrichte);
        folge->m_nGleichzeitig = static_cast<std::uint8_t>(stunden);
        return *TheDaten().m_apUntFolgen.emplace_back(std::move(folge));
    }
    static std::vector<CStudent*>& Liste(CUnt& unt) { return unt.m_pSchueler->m_apStudenten; }
    static std::vector<std::string> Namen(CUnt& unt) { return KursSchulTest::Namen(Liste(unt)); }
    using KursSchulTest::Namen;
    using SchulTest::Liste;
};
