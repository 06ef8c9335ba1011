// Parallel courses: grouping, the proposal, creating subjects and course
// lessons, widening the equal choices with undo and the message.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/happ.h"
#include "courses/kursbestand.h"
#include "courses/parallelkurse.h"
#include "courses/wahlschule.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/undostapel.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/nachfragefake.h"

namespace {

class ParallelkurseTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        m_pApp = AnsichtenApp("parallelkurse");
        TheKursBestand().Clear();
        m_pD1 = Fach("D1");
        m_pD2 = Fach("D2");
        m_pU1 = &Kurs(10, m_pD1, {m_Schule.k1a});
        m_pU2 = &Kurs(11, m_pD2, {m_Schule.k1a});
        m_pU1->m_nStunden = 3;
        Grenzen(*m_pU1, 5, 20);
        Grenzen(*m_pU2, 5, 20);
    }
    void TearDown() override
    {
        TheKursBestand().Clear();
        m_pApp.reset();
        WahlSchulTest::TearDown();
    }
    static void Grenzen(CUnt& unt, int minimum, int maximum)
    {
        unt.m_pSchueler->m_nMinimum = static_cast<std::int16_t>(minimum);
        unt.m_pSchueler->m_nMaximum = static_cast<std::int16_t>(maximum);
        unt.m_pSchueler->m_nLeer = 0;
    }
    // `anzahl` students of 1a, each choosing D1 or D2 and assigned to `unt`.
    std::vector<CStudent*> Studenten(int anzahl, CUnt& unt, CFa* fach, const std::string& praefix)
    {
        std::vector<CStudent*> neu;
        for (int i = 0; i < anzahl; ++i) {
            const std::string name = praefix + std::to_string(i);
            CStudent& s = NeuerStudent(name.c_str(), m_Schule.k1a, name.c_str());
            Waehle(s, {{m_pU1, m_pD1}, {m_pU2, m_pD2}}, &unt, fach);
            neu.push_back(&s);
        }
        return neu;
    }
    std::vector<CKurs*> Kurse()
    {
        TheKursBestand().RebuildKurse();
        return TheKursBestand().FillKurse(kursbestand::kAlle, nullptr, 0);
    }
    static CKurs* Finde(const std::vector<CKurs*>& kurse, const std::string& fach)
    {
        for (CKurs* k : kurse) {
            if (k->GetFachName() == fach) return k;
        }
        return nullptr;
    }

    std::unique_ptr<CHApp> m_pApp;
    CFa* m_pD1 = nullptr;
    CFa* m_pD2 = nullptr;
    CUnt* m_pU1 = nullptr;
    CUnt* m_pU2 = nullptr;
};

TEST_F(ParallelkurseTest, GroupProposesTheCoursesTheExcessNeeds)
{
    Studenten(25, *m_pU1, m_pD1, "a");
    Studenten(20, *m_pU2, m_pD2, "b");
    const std::vector<CKurs*> kurse = Kurse();
    CParallelkurse dlg(kurse);
    dlg.AddGruppe(*Finde(kurse, "D1"));
    // D2 is marked as part of the first group: selecting it adds nothing.
    EXPECT_EQ(Finde(kurse, "D2")->m_nMarke, 1);
    ASSERT_EQ(dlg.Gruppen().size(), 1U);
    const CParallelkursGruppe& g = *dlg.Gruppen()[0];
    EXPECT_EQ(CParallelkurse::Zeile(g), (std::vector<std::string>{"D", "45", "40", "2", "1", "D1, D2"}));
    EXPECT_EQ(g.m_nNummer, 2);

    // A model course without maximum gives 999 places: nothing proposed.
    m_pU1->m_pSchueler->m_nLeer = CUntSchueler::kMaximumLeer;
    CParallelkurse ohne(kurse);
    ohne.AddGruppe(*Finde(kurse, "D1"));
    EXPECT_EQ(ohne.Gruppen()[0]->m_nKapazitaet, 999);
    EXPECT_EQ(ohne.Gruppen()[0]->m_nNeu, 0);
}

TEST_F(ParallelkurseTest, CreatingNumbersSubjectsAndLessonsOnAndReusesASubject)
{
    Studenten(2, *m_pU1, m_pD1, "a");
    const std::vector<CKurs*> kurse = Kurse();
    CParallelkurse dlg(kurse);
    dlg.AddGruppe(*Finde(kurse, "D1"));
    CParallelkursGruppe& g = *dlg.Gruppen()[0];
    CFa* vorhanden = Fach("D3");  // made by hand before
    const int hoechste = TheUntListe().GetMaxNr();
    g.m_nNeu = 2;
    CUndoStapel undo;
    EXPECT_TRUE(dlg.Ausfuehren(false, nullptr, 0, undo));
    ASSERT_EQ(g.m_apNeu.size(), 2U);
    EXPECT_EQ(g.m_apNeu[0]->m_nNummer, hoechste + 1);
    EXPECT_EQ(g.m_apNeu[1]->m_nNummer, hoechste + 2);
    EXPECT_EQ(g.m_apNeu[0]->m_apFa.front(), vorhanden);
    EXPECT_EQ(g.m_apNeu[1]->m_apFa.front()->m_strName, "D4");
    EXPECT_EQ(g.m_apNeu[1]->m_nStunden, 3);
    EXPECT_EQ(g.m_apNeu[1]->m_pSchueler->m_nMaximum, 20);
    EXPECT_EQ(g.m_apNeu[1]->m_pSchueler->m_nMinimum, 5);
    EXPECT_EQ(g.m_apNeu[1]->m_apKla, std::vector<CKla*>{m_Schule.k1a});
    int d3 = 0;
    for (const auto& e : TheDaten().GetListe('F')->Elemente()) d3 += e->m_strName == "D3" ? 1 : 0;
    EXPECT_EQ(d3, 1);
    // Without the check box no choice changed and nothing is undoable.
    EXPECT_TRUE(undo.IsEmpty());
    // A count of 0 creates nothing.
    g.m_nNeu = 0;
    EXPECT_FALSE(dlg.Ausfuehren(true, nullptr, 0, undo));
    EXPECT_EQ(dlg.Meldung(), "");
}

TEST_F(ParallelkurseTest, WideningExtendsOnlyEqualChoicesAndUndoTakesItBack)
{
    const std::vector<CStudent*> a = Studenten(2, *m_pU1, m_pD1, "a");
    CStudent& anders = NeuerStudent("x", m_Schule.k1a, "x");
    Waehle(anders, {{m_pU1, m_pD1}}, m_pU1, m_pD1);  // one entry less than the group
    const std::vector<CKurs*> kurse = Kurse();
    CParallelkurse dlg(kurse);
    CNachfrageFake fake;
    CNachfrage nachfrage(0, 48);
    dlg.SetNachfrage(&nachfrage);
    dlg.AddGruppe(*Finde(kurse, "D2"));
    dlg.Gruppen()[0]->m_nNeu = 1;
    CUndoStapel undo;
    EXPECT_TRUE(dlg.Ausfuehren(true, m_Schule.k1a, 0, undo));
    EXPECT_EQ(a[0]->m_apWahlen[0]->m_aEintraege.size(), 3U);
    EXPECT_EQ(anders.m_apWahlen[0]->m_aEintraege.size(), 1U);
    EXPECT_EQ(dlg.Meldung(), "Bei 2 Studenten wurden die Schülerwahlen um die Kurse D3 erweitert.\n(a0, a1)");
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_EQ(fake.fragen[0].icon, 64);
    undo.UndoLast();
    EXPECT_EQ(a[0]->m_apWahlen[0]->m_aEintraege.size(), 2U);
    EXPECT_EQ(a[1]->m_apWahlen[0]->m_aEintraege.size(), 2U);
}

TEST_F(ParallelkurseTest, StudentNamesStopAfterFiveHundredTwelveCharacters)
{
    std::vector<CStudent*> viele;
    for (int i = 0; i < 200; ++i) {
        const std::string name = "Langername" + std::to_string(1000 + i);
        CStudent& s = NeuerStudent(name.c_str(), m_Schule.k1a, name.c_str());
        Waehle(s, {{m_pU1, m_pD1}, {m_pU2, m_pD2}}, m_pU1, m_pD1);
        viele.push_back(&s);
    }
    const std::vector<CKurs*> kurse = Kurse();
    CParallelkurse dlg(kurse);
    dlg.AddGruppe(*Finde(kurse, "D1"));
    CParallelkursGruppe& g = *dlg.Gruppen()[0];
    g.m_nNeu = 1;
    g.KurseAnlegen();
    CUndoStapel undo;
    EXPECT_EQ(dlg.WahlenErweitern(g, viele, undo), 200);
    const std::string& text = dlg.Meldung();
    EXPECT_EQ(text.rfind("Bei 200 Studenten", 0), 0U);
    const std::string namen = text.substr(text.find('('));
    EXPECT_GE(namen.size(), CParallelkurse::kNamenLaenge);
    EXPECT_LT(namen.size(), CParallelkurse::kNamenLaenge + 20);
    EXPECT_EQ(namen.back(), ')');
}

}  // namespace
