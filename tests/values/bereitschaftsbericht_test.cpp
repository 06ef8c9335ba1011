// The stand-by plan of one element: a line per weekday with the element's
// stand-by periods, the teachers named for elements other than teachers,
// under the element's title.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/fa.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "report/liste.h"
#include "support/fixture.h"
#include "support/stpelschule.h"
#include "values/bereitschaftsbericht.h"

namespace {

class BereitschaftsBerichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        for (CLe* le : {m_Schule.hugo, m_Schule.maier})
            if (le->m_aSlots.size() < 31) le->m_aSlots.Dimensionieren(30);
        m_pBer = static_cast<CFa*>(fixture::NeuesElement('F', "BER"));
    }
    // A lesson of the list of the teacher and subject at the slots (5 days
    // of 6 periods); a stand-by lesson when `bereitschaft`.
    CUnt& Lektion(CLe* lehrer, CFa* fach, const std::vector<int>& slots, bool bereitschaft = true)
    {
        CUnt& unt = *TheUntListe().Add(std::make_unique<CUnt>());
        unt.m_nStunden = static_cast<std::uint8_t>(slots.size());
        unt.m_aStd.resize(slots.size());
        unt.m_apLe.push_back(lehrer);
        unt.m_apFa.push_back(fach);
        lehrer->m_apUnterrichte.push_back(&unt);
        if (bereitschaft) unt.m_nZustand2 |= CUnt::kZ2Bereitschaft;
        for (std::size_t n = 0; n < slots.size(); ++n)
            stpelschule::Unterrichte::Platziere(unt, static_cast<int>(n), slots[n], {lehrer});
        return unt;
    }
    static std::vector<std::string> Zeilen(const CElement& element)
    {
        std::vector<std::string> texte;
        for (const CBerPlanZeile& z : CBereitschaftsBericht::PlanZeilen(element))
            texte.push_back(std::to_string(z.nTag) + "|" + z.strStunden);
        return texte;
    }

    CFa* m_pBer = nullptr;
};

TEST_F(BereitschaftsBerichtTest, ThePlanListsTheStandByPeriodsOfEachDay)
{
    // Hugo: Monday 5 and 3, Wednesday 2; Maier: Monday 3; a lesson of Hugo
    // that is no stand-by and a deleted stand-by lesson do not count.
    Lektion(m_Schule.hugo, m_pBer, {5, 3, 14});
    Lektion(m_Schule.maier, m_pBer, {3});
    Lektion(m_Schule.hugo, m_Schule.de, {1}, false);
    Lektion(m_Schule.hugo, m_pBer, {20}).m_nFlags2 |= CUnt::kGeloescht;

    EXPECT_EQ(Zeilen(*m_Schule.hugo), (std::vector<std::string>{"1|3, 5", "3|2"}));
    EXPECT_EQ(Zeilen(*m_pBer), (std::vector<std::string>{"1|3 (Hugo, Maier), 5 (Hugo)", "3|2 (Hugo)"}));
    EXPECT_TRUE(Zeilen(*m_Schule.schmidt).empty());

    // The report: the title line, then one line per day.
    CBereitschaftsBericht bericht;
    bericht.SetElement(m_Schule.hugo);
    bericht.Erstellen();
    ASSERT_EQ(bericht.m_zeilen.size(), 3U);
    ASSERT_FALSE(bericht.m_zeilen[0]->texte.empty());
    EXPECT_NE(bericht.m_zeilen[0]->texte[0].strText.find("Hugo"), std::string::npos);
    ASSERT_EQ(bericht.m_zeilen[2]->texte.size(), 2U);
    EXPECT_EQ(bericht.m_zeilen[2]->texte[1].strText, "2");
}

}  // namespace
