// The total diagnosis of the demo school: every class is rated, unplanned
// periods count a thousand points each, the worst periods come in order,
// and the teachers' diagnosis holds teachers only.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/hdoc.h"
#include "model/optimiererdienste.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/totaldiag.h"
#include "planning/diagfenster.h"
#include "base/zeitbereich.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

TEST(TotalDiagDemo, ClassesAndTeachersOfTheDemoSchoolAreRated)
{
    const std::filesystem::path kopie = testenv::FreshDir("totaldiag_demo") / "demo.kvn";
    std::filesystem::copy_file(testenv::DemoDatei(), kopie);
    datenschule::Leeren();
    IOptimiererDienste* vorher = OptimiererAnmelden();
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        doc.SetTitelGesetzt(true);
        TheDiagFenster().FitWeek();
        CTotalDiag& d = TheTotalDiag();
        d.m_cArt = 'K';
        d.Recompute();
        EXPECT_FALSE(d.Aufzeichnen());
        ASSERT_FALSE(d.Eintraege().empty());
        int offen = 0;
        for (CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->CountOffeneStd();
        EXPECT_EQ(d.m_nOffen, offen);
        EXPECT_GE(d.m_nPunkte, 1000 * offen);
        int summe = 0;
        for (const CTotalDiagEintrag& e : d.Eintraege()) {
            ASSERT_NE(e.element, nullptr);
            EXPECT_EQ(e.element->m_cArt, 'K');
            summe += e.punkte;
            for (std::size_t i = 1; i < e.schlecht.size(); ++i) {
                EXPECT_LE(e.schlechtPunkte[i], e.schlechtPunkte[i - 1]);
                EXPECT_LE(e.schlechtPunkte[i], 1000);
            }
        }
        EXPECT_GE(summe, d.m_nPunkte - 1000 * offen);
        // the evaluation rated placed and free periods beyond the unplanned ones
        EXPECT_GT(d.m_nPunkte, 1000 * offen);
        int spruenge = 0;
        for (const CTotalDiagEintrag& e : d.Eintraege()) {
            for (const CTotalDiagPosten& p : e.posten) spruenge += p.sprung >= CTotalDiag::kMinSprung ? 1 : 0;
        }
        EXPECT_GT(spruenge, 0);  // jumps of the penalty level with their reasons

        d.m_cArt = 'L';
        d.Recompute();
        ASSERT_FALSE(d.Eintraege().empty());
        for (const CTotalDiagEintrag& e : d.Eintraege()) EXPECT_EQ(e.element->m_cArt, 'L');
        d.Close();
        d.m_cArt = 'K';
    }
    SetOptimiererDienste(vorher);
    datenschule::Leeren();
    testenv::Meldungen().Clear();
}

}  // namespace
