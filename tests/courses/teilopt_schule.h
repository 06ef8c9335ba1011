#pragma once
// The course school prepared for the partial band optimisation: a recording
// message collection and course lessons of grade 1 in the sub-area.

#include <string>
#include <string_view>
#include <vector>

#include "courses/kursbestand.h"
#include "courses/teilopt_ablauf.h"
#include "courses/teilopt_paare.h"
#include "courses/wahlschule.h"
#include "document/teilopt_fenster.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kursplanung.h"

struct MeldungsProtokoll : ITeilOptMeldungen {
    void Clear(int ueberschrift) override
    {
        texte.clear();
        this->ueberschrift = ueberschrift;
    }
    void Add(std::string_view text, int) override { texte.emplace_back(text); }
    int Show(int) override { return antwort; }
    [[nodiscard]] bool Enthaelt(std::string_view teil) const
    {
        for (const std::string& t : texte) {
            if (t.find(teil) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> texte;
    int ueberschrift = 0;
    int antwort = 1;
};

class TeilOptTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        TheKursBestand().Clear();
        KursPlanungAnmelden();
        testenv::Meldungen().Clear();
        m_Fenster.m_nJahrgang = 1;
    }
    void TearDown() override
    {
        m_Fenster.Grundstellung();
        TheBandBedingungen().clear();
        TheDaten().m_apUntFolgen.clear();
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        testenv::Meldungen().Clear();
        WahlSchulTest::TearDown();
    }
    // A course lesson of grade 1 in the sub-area.
    CUnt& TeilKurs(int nummer, CFa* fach, CLe* lehrer = nullptr)
    {
        CUnt& unt = Kurs(nummer, fach, {m_Schule.k1a}, lehrer);
        unt.m_nFlags |= CUnt::kFlagT;
        return unt;
    }
    static CKurs* K(CUnt& unt) { return kursplanung::FindKurs(&unt, unt.m_apFa.front()); }
    // Course list, then the preparation with the values of a dialog.
    int Vorbereiten(int baender = 3)
    {
        EXPECT_TRUE(TeilOptVorDialog(m_Fenster, false));
        m_Fenster.m_nBaender = baender;
        m_Fenster.m_bNeuZuordnen = true;
        return m_Fenster.Prepare(m_Meldungen);
    }
    CTeilOptStudent* Zeile(const CStudent& student)
    {
        for (CTeilOptStudent& zeile : m_Fenster.m_aStudenten) {
            if (zeile.m_pStudent == &student) return &zeile;
        }
        return nullptr;
    }
    int Paar(CUnt& a, CUnt& b) const
    {
        return teilopt::PaarRelationen(*m_Fenster.m_pPaare, K(a)->m_TeilOpt->m_nPosition, K(b)->m_TeilOpt->m_nPosition);
    }

    CFensterTeilOpt m_Fenster;
    MeldungsProtokoll m_Meldungen;
};

