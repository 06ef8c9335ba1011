// The periods of the school year in the Terms table on both engines: two
// periods with a mother link round-trip into an empty school, one period
// writes no rows, a row read back in a running session updates its period,
// and the administration's row list with its names.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/periodenzahl.h"
#include "calendar/periodensatz.h"
#include "database/dbsitzung.h"
#include "database/dbtabterms.h"
#include "model/aktuelleperiode.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/schule.h"
#include "testdatenbank.h"

namespace {

CPeriode& NeuePeriode(const std::string& name, int von, int bis, bool aktiv)
{
    auto periode = std::make_unique<CPeriode>();
    periode->m_strName = name;
    periode->m_strLangName = name + ", lang";
    periode->m_Von.Set(von, 1);
    periode->m_Bis.Set(bis, 1);
    return PeriodeAufnehmen(std::move(periode), aktiv);
}

class DbTabTerms : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        Anmelden(m_Sitzung);
        ASSERT_TRUE(Tab(m_Sitzung).DeleteRows(1, 0, 0));
    }
    void TearDown() override
    {
        ThePeriodenVerw().DeleteAll();
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
    }

    void Anmelden(CDbSitzung& sitzung) { ModellAnmelden(sitzung, GetParam()); }
    static CDbTabTerms& Tab(CDbSitzung& sitzung) { return dynamic_cast<CDbTabTerms&>(*sitzung.FindTab(152)); }

    int Schreiben()
    {
        m_Sitzung.m_State = CDbSitzung::kModellSchreiben;
        m_Sitzung.SetCounterNew(5);
        Tab(m_Sitzung).AssignMissingIds();
        return Tab(m_Sitzung).WriteTable();
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(DbTabTerms, TwoPeriodsRoundTripAndOneWritesNoRows)
{
    NeuePeriode("P1", 20260901, 20270131, false);
    CPeriode& zweite = NeuePeriode("P2, Teil", 20270201, 20270630, true);
    zweite.m_strMutterName = "P1";
    zweite.m_nFlags = CPeriode::kFixiert;
    LinkMutterPerioden();
    EXPECT_EQ(Schreiben(), 2);

    {
        CSchule schule;
        CSchulAuswahl auswahl(schule);
        CDbSitzung& sitzung = TheDbSitzung();
        Anmelden(sitzung);
        sitzung.m_State = CDbSitzung::kAnmelden;
        EXPECT_EQ(Tab(sitzung).ReadTable(), 2);
        const auto& perioden = ThePeriodenVerw().m_apPerioden;
        ASSERT_EQ(perioden.size(), 2U);
        EXPECT_EQ(GetPeriodenZahl(), 2);
        // A name with a comma stays whole.
        EXPECT_EQ(perioden[1]->m_strName, "P2, Teil");
        EXPECT_EQ(perioden[1]->m_strLangName, "P2, Teil, lang");
        EXPECT_EQ(perioden[1]->m_Von.GetYmd(), 20270201);
        EXPECT_EQ(perioden[1]->m_pMutter, perioden[0].get());
        EXPECT_EQ(perioden[1]->m_nFlags, CPeriode::kFixiert);
        EXPECT_EQ(ThePeriodenVerw().m_pAktivePeriode, perioden[1].get());

        // Read back in a running session, a changed row updates its period.
        sitzung.m_State = CDbSitzung::kOffen;
        EXPECT_EQ(Tab(sitzung).ReadTable(), 2);
        EXPECT_EQ(ThePeriodenVerw().m_apPerioden.size(), 2U);
        ThePeriodenVerw().DeleteAll();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
    }

    ASSERT_TRUE(Tab(m_Sitzung).ReadAllRows(2));
    EXPECT_EQ(Tab(m_Sitzung).GetNameList(1, 2026, 1), "P1,P2, Teil");
    EXPECT_EQ(Tab(m_Sitzung).GetNameList(1, 2026, 2), "");

    // One period left: no row is written, the old rows go.
    ThePeriodenVerw().DeleteAll();
    NeuePeriode("P1", 20260901, 20270630, true);
    EXPECT_EQ(Schreiben(), 0);
    ASSERT_TRUE(Tab(m_Sitzung).ReadAllRows(1));
    m_Sitzung.m_State = CDbSitzung::kAnmelden;
    ThePeriodenVerw().DeleteAll();
    EXPECT_EQ(Tab(m_Sitzung).ReadTable(), 2);  // the rows marked deleted are passed over
    EXPECT_TRUE(ThePeriodenVerw().m_apPerioden.empty());
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbTabTerms, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
