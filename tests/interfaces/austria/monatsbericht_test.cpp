// The monthly statements of salary and extra duty, built headless from
// hand-made accounts: the teacher table with its sums, the pro-rated sums,
// the detailed variant's entry and legend lines and the closing lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calendar/kalender.h"
#include "interfaces/austria/atmonatsbericht.h"
#include "model/le.h"
#include "report/liste.h"
#include "support/fixture.h"
#include "support/kalenderuhr.h"
#include "support/testenv.h"

namespace monatsberichttest {

using testenv::Datum;

// The line's cell texts joined by "|", empty cells kept, trailing ones cut.
std::string Text(const CListeZeile& zeile)
{
    std::vector<std::string> zellen;
    for (const CListeZellText& t : zeile.texte) {
        const auto i = static_cast<std::size_t>(t.nZelle);
        if (zellen.size() <= i) zellen.resize(i + 1);
        zellen[i] = t.strText;
    }
    std::string text;
    for (std::size_t i = 0; i < zellen.size(); ++i) text += (i > 0 ? "|" : "") + zellen[i];
    return text;
}

// The lines of a part, in order.
std::vector<std::string> Teil(const CListe& liste, int teil)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        if (zeile->nTeil == teil) zeilen.push_back(Text(*zeile));
    }
    return zeilen;
}

class MonatsBerichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        // Friday 6 October 2006 is a public holiday.
        testenv::SetZeitraster(5, 8);
        testenv::SetSchuljahr(20060904, 20070629, 0, {{20061006, 20061006, true}});
        CLe& hugo = *m_Schule.hugo;
        hugo.m_strLangname = "Hugenberg";
        hugo.m_strVorname = "Hans";
        hugo.m_strPersonalNr = "1234";
        hugo.m_strStatus = "L2";

        // October 2006: a week of which one day (Sunday 1 October) lies in
        // the month, then a week with more reduction than MDL.
        auto konto = std::make_unique<CMonatsKonto>(hugo, Datum(20061001).GetTag());
        CLeVtrKonto w1(Datum(20060925).GetTag(), Datum(20061001).GetTag(), 4, 1);
        w1.m_nMdl = 350000;
        w1.m_nMdlAbzug = 50000;
        w1.m_nEntfallstage = 2;
        w1.m_cHinweis = 'W';
        w1.m_nSoll = 1800000;
        w1.m_nIst = 2150000;
        w1.m_nErzN = 40000;
        w1.m_nErzZ = 25000;
        w1.m_nVtrBezahlt = 200000;
        w1.m_nVtrSchwelle = 100000;
        w1.m_nHalbVtr = 1;
        w1.m_nGlaettung = -150000;
        w1.m_aEintraege = {{150000, 'V', "M 1a", "I", 1, 3, "krank"}, {0, 'V', "D 1a", "II", 2, 1, ""},
                           {20000, 'E', "S 1a", "III", 3, 5, ""}};
        CLeVtrKonto w2(Datum(20061002).GetTag(), Datum(20061008).GetTag(), 5, 7);
        w2.m_nMdl = 100000;
        w2.m_nMdlAbzug = 300000;
        w2.m_nVtrBezahlt = 10000;
        w2.m_nVtrSchwelle = 50000;
        w2.m_cHinweis = ' ';
        konto->m_aWochen = {w1, w2};
        konto->m_nOrd = 123000;
        konto->m_nFortbildungstage = 3;
        konto->m_nJahresUnterbeschaeftigung = 11;
        konto->m_nMdlBisher = 22;
        m_Konten.push_back(std::move(konto));
    }
    void TearDown() override
    {
        m_Konten.clear();
        TheKalender().DeleteTage();
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
        SchulTest::TearDown();
    }

    CMonatsKonten m_Konten;
};

TEST_F(MonatsBerichtTest, ExtraDutySumsOnlyTableWeighsThePartWeekByItsDaysInTheMonth)
{
    CATMDLBericht bericht(m_Konten, nullptr);
    bericht.SetDetailliert(false);
    bericht.Erstellen();

    const std::vector<std::string> lehrer = Teil(bericht, 1);
    ASSERT_EQ(lehrer.size(), 1U);
    EXPECT_EQ(lehrer[0], "Hugo|Hugenberg Hans|1234|Besoldr.St.: L2");
    EXPECT_EQ(bericht.m_zeilen.front()->nHalten, 2 + 4);

    // von bis MDL (E) MDL-Red. QuasiVb MDL-bez bez.Vert Ord LVG Kust Warn
    const std::vector<std::string> erwartet = {
        "25.9.|1.10.| 3.500| 2| 0.500| 0.400| 3.000| 1.500||I| 1.500|W",
        "|||||||||III| 0.200",
        // More reduction than MDL pays nothing; substitutions below the
        // threshold show 0.000 (and 0.000 unpaid in the legend); a blank
        // warning letter leaves Warn empty.
        "2.10.|8.10.| 1.000| 0| 3.000| 0.000| 0.000| 0.000",
        "||||||----------|----------|----------",
        "|||||| 3.000| 1.500| 1.230",
        "",
        // 3.000 / 7 and 1.500 / 7 for the week with one day in October.
        "nach Aliquotierung:|||||| 0.429| 0.214",
        "",
    };
    EXPECT_EQ(Teil(bericht, 2), erwartet);
    EXPECT_EQ(bericht.m_zeilen[1]->nFlags & liste::kZeileTeilKopfVerlangt, liste::kZeileTeilKopfVerlangt);
    EXPECT_TRUE(Teil(bericht, 3).empty());

    // Not quasi-full-time: only the training days.
    EXPECT_EQ(Teil(bericht, 5), (std::vector<std::string>{"3|Bisherige Fortbildungstage", ""}));
}

TEST_F(MonatsBerichtTest, DetailedVariantsPutEntriesAndLegendBeforeTheTable)
{
    CLe& hugo = *m_Schule.hugo;
    hugo.m_nWochenSoll = 19600;
    hugo.m_aMerkmale = {'Q'};
    ASSERT_TRUE(hugo.IstQuasi());

    CKalender& kalender = TheKalender();
    kalender.SetUhr([] { return testenv::Mittag(2030, 10, 15); });
    kalender.Build();
    kalender.UpdateTagFlags();

    CATMDLBericht mdl(m_Konten, nullptr);
    mdl.Erstellen();
    const std::vector<std::string> wochen = Teil(mdl, 1);
    ASSERT_EQ(wochen.size(), 3U);
    EXPECT_EQ(wochen[0], "25.9. - 1.10|Hugenberg Hans|1234|Besoldr.St.: L2");
    EXPECT_EQ(wochen[1], "2.10. - 8.10|Hugenberg Hans|1234|Besoldr.St.: L2");
    EXPECT_EQ(wochen[2], "Hugo|Hugenberg Hans|1234|Besoldr.St.: L2");

    const std::vector<std::string> eintraege = Teil(mdl, 3);
    ASSERT_EQ(eintraege.size(), 5U);
    EXPECT_EQ(eintraege[0].substr(0, 16), " 1.500|V|M 1a|I|");
    EXPECT_TRUE(eintraege[0].ends_with("/3|krank")) << eintraege[0];
    EXPECT_EQ(eintraege[3], "");
    EXPECT_EQ(eintraege[4], "");

    const std::vector<std::string> legende = Teil(mdl, 4);
    const std::vector<std::string> ersteWoche(legende.begin(), legende.begin() + 8);
    EXPECT_EQ(ersteWoche, (std::vector<std::string>{
                              "18.000|(S)|Wochen-Soll",
                              "21.500|(L)|Wochen-Ist",
                              " 3.500||(Dauer-)MDL = Ist - Soll",
                              // The list drops the text's trailing blank.
                              " 2.000|(E)|Entfallstage:",
                              " 0.500||MDL-Reduktion",
                              "-1.500|(G)|Glättung",
                              " 1.500||bezahlte Vertretungen",
                              " 1.000||nicht bezahlte Vertretungen",
                          }));
    // The second week names the lesson-free day after its Entfallstage.
    ASSERT_EQ(legende.size(), 17U);
    EXPECT_EQ(legende[11], " 0.000|(E)|Entfallstage:");
    EXPECT_EQ(legende[12], "||Unterrichtsfrei: Fr 6.10.");
    EXPECT_EQ(legende[15], " 0.000||bezahlte Vertretungen");
    EXPECT_EQ(legende[16], " 0.000||nicht bezahlte Vertretungen");
    EXPECT_EQ(Teil(mdl, 5), (std::vector<std::string>{"11|Jahresunterbeschäftigung aus Quasi-Vollbeschäftigung",
                                                      "22|Bisher abgerechnete MDL", "3|Bisherige Fortbildungstage",
                                                      ""}));

    CATBesoldungBericht besoldung(m_Konten, nullptr);
    besoldung.Erstellen();
    const std::vector<std::string> legendeB = Teil(besoldung, 4);
    ASSERT_EQ(legendeB.size(), 16U);
    EXPECT_EQ(legendeB[3], " 2.000|(E)|Entfallstage");
    EXPECT_EQ(legendeB[5], " 2.000||bezahlte Vertretungen");
    EXPECT_EQ(legendeB[6], " 0.400|(N)|Erzieher nicht begünstigt");
    EXPECT_EQ(legendeB[7], " 0.250|(Z)|Erzieher begünstigt");
    // von bis MDL (E) MDL-Red. MDL-bez bez.Vert Erz(N) Erz(Z) Warn
    EXPECT_EQ(Teil(besoldung, 2), (std::vector<std::string>{
                                      "25.9.|1.10.| 3.500| 2| 0.500| 3.000| 2.000| 0.400| 0.250|W",
                                      "2.10.|8.10.| 1.000| 0| 3.000| 0.000| 0.100| 0.000| 0.000",
                                      "|||||----------|----------|----------|----------",
                                      "||||| 3.000| 2.100| 0.400| 0.250",
                                      "",
                                      "",
                                  }));
    EXPECT_EQ(Teil(besoldung, 5), (std::vector<std::string>{"3|Bisherige Fortbildungstage", ""}));
}

TEST(ATStundenTextTest, ThreeDecimalsInSixCharactersWithAPoint)
{
    EXPECT_EQ(ATStundenText(std::int32_t{250000}), " 2.500");
    EXPECT_EQ(ATStundenText(std::int32_t{0}), " 0.000");
    EXPECT_EQ(ATStundenText(std::int32_t{-150000}), "-1.500");
    EXPECT_EQ(ATStundenText(std::int32_t{123456789}), "1234.568");
}

}  // namespace monatsberichttest
