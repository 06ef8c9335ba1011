// The print steps of the grid views: the pre-dialog skipped when printing
// from the preview and both flags cleared, a cancelled pre-dialog printing
// nothing, an HTML list never entering the print loop, the refresh only
// for the active frame, and the header range of a lesson mask.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/druckkopffussdruck.h"
#include "substitution/paplan.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "views/ansichtenverw.h"
#include "views/griddruck.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeunt.h"

namespace {

class GridDruckTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Def.m_strName = "Lehrer-1";
    }
    CGridDruckDienste Dienste()
    {
        CGridDruckDienste d;
        d.listeAnlegen = [this] { m_Ablauf.push_back("liste"); };
        d.vordialog = [this] {
            m_Ablauf.push_back(m_Zustand.bDirektDruck ? "direkt" : "dialog");
            return m_bDialogOk;
        };
        d.listeDrucken = [this] { m_Ablauf.push_back("drucken"); };
        d.listeVorschau = [this] { m_Ablauf.push_back("html"); };
        d.berichtVorschau = [this] { m_Ablauf.push_back("vorschau"); };
        d.schoolTalk = [this](const std::string& name) { m_Ablauf.push_back("export " + name); };
        d.istAktiverRahmen = [this] { return m_bAktiv; };
        d.ansichtenAktualisieren = [this] { m_Ablauf.push_back("update"); };
        return d;
    }

    CMask0 m_Def{'L', masktyp::kSd};
    CMaske m_Maske{m_Def};
    CGridDruckZustand m_Zustand;
    std::vector<std::string> m_Ablauf;
    bool m_bDialogOk = true;
    bool m_bAktiv = true;
};

using Ablauf = std::vector<std::string>;

TEST_F(GridDruckTest, DruckenMitUndOhneVordialog)
{
    CGridDruck druck(m_Maske, m_Zustand, Dienste());
    bool ausVorschau = true;
    EXPECT_TRUE(druck.FilePrint(ausVorschau));
    EXPECT_EQ(m_Ablauf, (Ablauf{"liste", "direkt", "drucken", "export Lehrer-1"}));
    EXPECT_FALSE(ausVorschau);
    EXPECT_FALSE(m_Zustand.bDirektDruck);

    m_Ablauf.clear();
    EXPECT_TRUE(druck.FilePrint(ausVorschau));
    EXPECT_EQ(m_Ablauf, (Ablauf{"liste", "dialog", "drucken", "export Lehrer-1"}));

    m_Ablauf.clear();
    m_bDialogOk = false;
    EXPECT_FALSE(druck.FilePrint(ausVorschau));
    EXPECT_FALSE(druck.FilePrintPreview());
    EXPECT_EQ(m_Ablauf, (Ablauf{"liste", "dialog", "liste", "dialog"}));
}

TEST_F(GridDruckTest, VorschauUndHtml)
{
    CGridDruck druck(m_Maske, m_Zustand, Dienste());
    EXPECT_TRUE(druck.FilePrintPreview());
    m_Zustand.bHtml = true;
    EXPECT_TRUE(druck.FilePrintPreview());
    EXPECT_EQ(m_Ablauf, (Ablauf{"liste", "dialog", "vorschau", "liste", "dialog", "html"}));
    // An HTML list never runs the print dialog step.
    bool gefragt = false;
    EXPECT_EQ(druck.OnPreparePrinting([&gefragt] {
        gefragt = true;
        return 1;
    }),
              0);
    EXPECT_FALSE(gefragt);
    EXPECT_FALSE(m_Zustand.bDruckLaeuft);
}

TEST_F(GridDruckTest, EndeAktualisiertNurDenAktivenRahmen)
{
    CGridDruck druck(m_Maske, m_Zustand, Dienste());
    EXPECT_EQ(druck.OnPreparePrinting([] { return 0; }), 0);  // print dialog cancelled
    EXPECT_FALSE(m_Zustand.bDruckLaeuft);
    druck.OnEndPrinting();
    EXPECT_TRUE(m_Ablauf.empty());

    EXPECT_EQ(druck.OnPreparePrinting([] { return 1; }), 1);
    EXPECT_TRUE(m_Zustand.bDruckLaeuft);
    m_bAktiv = false;
    druck.OnEndPrinting();
    EXPECT_FALSE(m_Zustand.bDruckLaeuft);
    EXPECT_TRUE(m_Ablauf.empty());

    druck.OnPreparePrinting([] { return 1; });
    m_bAktiv = true;
    druck.OnEndPrinting();
    EXPECT_EQ(m_Ablauf, (Ablauf{"update"}));

    // The break-supervision grid in the same way, on the plan's flag.
    CPaPlan plan;
    EXPECT_EQ(PaOnPreparePrinting(plan, [] { return 1; }), 1);
    EXPECT_TRUE(plan.m_bDruckLaeuft);
    int updates = 0;
    PaOnEndPrinting(plan, true, [&updates] { ++updates; });
    PaOnEndPrinting(plan, true, [&updates] { ++updates; });
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(plan.m_bDruckLaeuft);
}

TEST_F(GridDruckTest, KopfSpanneDerUnterrichtsmaske)
{
    testenv::SetSchuljahr(20240801, 20250731);
    CMaskeUnt* unt = UntMaskeAnlegen(*m_Schule.k1a, false);
    if (unt == nullptr) {
        // Without an open document the mask of the definition is made here.
        CMask0& def = *TheAnsichtenVerw().GetMasken().back();
        def.SetMaske(std::make_unique<CMaskeUnt>(def));
        unt = dynamic_cast<CMaskeUnt*>(def.GetMaske());
    }
    ASSERT_NE(unt, nullptr);
    // One period and no week option: no range.
    EXPECT_FALSE(GridDruckSpanne(*unt).has_value());
    EXPECT_FALSE(GridDruckSpanne(m_Maske).has_value());

    unt->m_bWoche = true;
    unt->m_dWocheVon = testenv::Datum(20240902);
    const auto spanne = GridDruckSpanne(*unt);
    ASSERT_TRUE(spanne.has_value());
    EXPECT_EQ(spanne->bis - spanne->von, 6);
    CDruckKopfFussDruck kopf;
    CGridDruck druck(*unt, m_Zustand, Dienste());
    druck.OnBeginPrinting(kopf);
    EXPECT_EQ(kopf.GetZeitraumText().find(" - ") != std::string::npos, true);
    TheAnsichtenVerw().DeleteAll();
    UntMaskenZustandLeeren();
    testenv::SetSchuljahr(0, 0);
}

}  // namespace
