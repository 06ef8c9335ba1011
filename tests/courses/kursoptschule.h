#pragma once
// The small course school of the course optimisation tests: the course
// planning registered, the run values reset, and a progress recorder that
// can cancel the run at a step.

#include <string>
#include <vector>

#include "courses/kursbestand.h"
#include "courses/kursopt.h"
#include "courses/wahlschule.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kursplanung.h"

struct KursOptProtokoll : IKursOptMelder {
    std::vector<int> schritte;
    std::vector<std::string> zeilen;
    int fertig = 0;
    int abbrechenBei = -1;
    void Schritt(int nummer) override
    {
        schritte.push_back(nummer);
        if (nummer == abbrechenBei) TheKursPlanung().m_OptLauf.m_bAbbruch = true;
    }
    void Baender(const CKursOptFortschritt&) override {}
    void Zeile(const std::string& text) override { zeilen.push_back(text); }
    void Fertig() override { ++fertig; }
};

class KursOptSchulTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        TheKursBestand().Clear();
        KursPlanungAnmelden();
        TheKursPlanung().m_OptLauf.Reset();
    }
    void TearDown() override
    {
        TheBandBedingungen().clear();
        TheDaten().m_apUntFolgen.clear();
        TheKursPlanung().m_OptLauf.Reset();
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        WahlSchulTest::TearDown();
    }
    // Each student chooses German with its two parallel courses and maths
    // without alternatives.
    void DeutschUndMathe(int studenten)
    {
        CUnt* de1 = &Kurs(1, m_Schule.de, {m_Schule.k1a}, m_Schule.hugo);
        CUnt* de2 = &Kurs(2, m_Schule.de, {m_Schule.k1a}, m_Schule.maier);
        CUnt* ma = &Kurs(3, m_Schule.ma, {m_Schule.k1a}, m_Schule.schmidt);
        for (int i = 0; i < studenten; ++i) {
            const std::string name = "S" + std::to_string(i);
            CStudent& s = Student(name.c_str(), m_Schule.k1a);
            Waehle(s, {{de1, m_Schule.de}, {de2, m_Schule.de}});
            Waehle(s, {{ma, m_Schule.ma}});
        }
    }
    CKursOptEinstellungen m_Einst;
    KursOptProtokoll m_Protokoll;
};
