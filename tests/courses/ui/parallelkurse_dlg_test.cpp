// The parallel-courses dialog opened directly: one row per group, only the
// new-courses column takes 0 to 99, and the check box is kept.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>

#include "base/happ.h"
#include "courses/kursbestand.h"
#include "courses/parallelkurse.h"
#include "courses/ui/parallelkurse_dlg.h"
#include "courses/wahlschule.h"
#include "grid/ui/vsflexgridex.h"
#include "model/kurs.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/testenv.h"

namespace {

class ParallelKurseDlgTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        m_pApp = AnsichtenApp("parallelkursedlg");
        TheKursBestand().Clear();
        CFa* e1 = Fach("E1");
        CFa* e2 = Fach("E2");
        Kurs(10, e1, {m_Schule.k1a});
        Kurs(11, e2, {m_Schule.k1a});
        Kurs(12, m_Schule.ma, {m_Schule.k1a});
        TheKursBestand().RebuildKurse();
        m_apKurse = TheKursBestand().FillKurse(kursbestand::kAlle, nullptr, 0);
    }
    void TearDown() override
    {
        testenv::Meldungen().Clear();
        TheKursBestand().Clear();
        m_pApp.reset();
        WahlSchulTest::TearDown();
    }
    std::unique_ptr<CHApp> m_pApp;
    std::vector<CKurs*> m_apKurse;
};

TEST_F(ParallelKurseDlgTest, OnlyTheNewCoursesColumnTakesZeroToNinetyNine)
{
    CParallelKurseDlg dlg(m_apKurse);
    for (CKurs* kurs : m_apKurse) {
        if (kurs->m_nMarke != 1) dlg.AddGruppe(*kurs);
    }
    dlg.Fuellen();
    CVSFlexGridEx& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 3);  // E1 and E2 in one group, MA
    EXPECT_EQ(g.GetTextMatrix(0, 4), "Neue Kurse");
    EXPECT_EQ(g.GetTextMatrix(1, 0), "E");
    EXPECT_EQ(g.GetTextMatrix(1, 5), "E1, E2");
    EXPECT_EQ(dlg.Wahlen().text().toStdString(), "Neue Kurse in Studentenwahlen aufnehmen");

    const auto eingeben = [&](int spalte, const char* text) {
        g.Select(1, spalte);
        if (!g.BearbeitungBeginnen()) return false;
        g.SetEditText(text);
        const bool gut = g.BearbeitungBeenden(true);
        if (!gut) g.BearbeitungBeenden(false);
        return gut;
    };
    testenv::Meldungen().Clear();
    for (const char* falsch : {"100", "-1", "1a"}) EXPECT_FALSE(eingeben(4, falsch)) << falsch;
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 3U);
    EXPECT_TRUE(eingeben(4, "99"));
    EXPECT_EQ(dlg.Kern().Gruppen()[0]->m_nNeu, 99);
    EXPECT_TRUE(eingeben(4, ""));
    EXPECT_EQ(dlg.Kern().Gruppen()[0]->m_nNeu, 0);
    EXPECT_EQ(g.GetTextMatrix(1, 4), "0");
    EXPECT_FALSE(eingeben(0, "X"));
}

TEST_F(ParallelKurseDlgTest, TheCheckBoxIsKeptForTheNextDialog)
{
    {
        CParallelKurseDlg dlg(m_apKurse);
        EXPECT_FALSE(dlg.Wahlen().isChecked());
        dlg.Wahlen().setChecked(true);
    }
    EXPECT_EQ(m_pApp->GetSettingInt("CREPARLEKT", "AddSKW", 0, 3), 1);
    CParallelKurseDlg wieder(m_apKurse);
    EXPECT_TRUE(wieder.Wahlen().isChecked());
}

}  // namespace
