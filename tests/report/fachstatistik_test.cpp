// The per-subject block of the substitution statistics report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/fa.h"
#include "base/statusleiste.h"
#include "report/druckfortschritt.h"
#include "report/fachstatistik.h"
#include "report/liste.h"

namespace {

std::vector<std::string> FachStatistikZeile(const CListeZeile& zeile)
{
    std::vector<std::string> texte;
    for (int i = 0; i < CFachStatistik::kSpalten; ++i) {
        const CListeZellText* t = zeile.Text(i);
        texte.push_back(t != nullptr ? t->strText : "");
    }
    return texte;
}

TEST(FachStatistik, RowsTotalsAndPercentages)
{
    EXPECT_EQ(CFachStatistik::ProzentText(3, 4), "75.0");
    EXPECT_EQ(CFachStatistik::ProzentText(1, 3), "33.3");
    EXPECT_EQ(CFachStatistik::ProzentText(5, 0), "---");

    CFa de;
    de.m_strName = "DE";
    CFa ma;
    ma.m_strName = "MA";
    CListe liste;
    liste.Beginn(0);
    CFachStatistik statistik;
    statistik.FachStatistikSpalten(liste);
    statistik.FachStatistikBlock(liste, {});  // no entries: no block
    EXPECT_TRUE(liste.m_zeilen.empty());

    statistik.FachStatistikBlock(liste, {{&de, 'A', 3, 4, 1, 0}, {&ma, 'B', 2, 0, 0, 2}});
    ASSERT_EQ(liste.m_zeilen.size(), 3U);
    EXPECT_EQ(FachStatistikZeile(*liste.m_zeilen[0]),
              (std::vector<std::string>{"A", "DE", "4", "0", "1", "3", "75.0"}));
    EXPECT_EQ(FachStatistikZeile(*liste.m_zeilen[1]), (std::vector<std::string>{"B", "MA", "0", "2", "0", "2", "---"}));
    EXPECT_EQ(FachStatistikZeile(*liste.m_zeilen[2]),
              (std::vector<std::string>{"Summe", "", "4", "2", "1", "5", "125.0"}));

    statistik.FachStatistikBlock(liste, {{&de, 'A', 0, 0, 0, 0}});
    EXPECT_EQ(FachStatistikZeile(*liste.m_zeilen.back())[6], "---");  // all planned 0
    EXPECT_EQ(statistik.GetGesamt().gehalten, 5);
    EXPECT_EQ(statistik.GetGesamt().geplant, 4);
}

}  // namespace

namespace {

class CTestLeiste final : public CStatusLeiste {
public:
    void StartProgress(int maximum, int /*textNr*/) override { max = maximum; }
    void StartProgressText(int maximum, std::string_view t) override
    {
        max = maximum;
        titel = t;
    }
    void StepProgress(int position, std::string_view /*detail*/) override { pos = position; }
    void HideProgress() override { versteckt = true; }
    void SetProgressText(std::string_view /*text*/) override {}
    void ShowAlert(std::string_view /*text*/, int /*flags*/) override {}
    void SetPaneTextId(int /*textNr*/, int /*zeile*/, int /*flags*/) override {}
    int max = 0;
    int pos = 0;
    std::string titel;
    bool versteckt = false;
};

TEST(DruckFortschritt, GoesToTheStatusBar)
{
    CTestLeiste leiste;
    CStatusDruckFortschritt fortschritt(&leiste);
    fortschritt.Oeffnen(50, "Seiten");
    fortschritt.Setzen(7);
    fortschritt.Schliessen();
    EXPECT_EQ(leiste.max, 50);
    EXPECT_EQ(leiste.titel, "Seiten");
    EXPECT_EQ(leiste.pos, 7);
    EXPECT_TRUE(leiste.versteckt);
    CStatusDruckFortschritt ohne(nullptr);
    ohne.Oeffnen(1, "x");  // nothing without a bar
    ohne.Setzen(1);
    ohne.Schliessen();
}

}  // namespace
