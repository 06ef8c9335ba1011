// The lessons the export counts for a curriculum line: which lessons and
// coupling lines are collected, the rows and the five sums of the lesson
// dialog, and the weeks of the year of "estat.ini".

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/inidatei.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatgruppen.h"
#include "interfaces/estat/estatsttunt.h"
#include "model/sttfach.h"
#include "support/anwendung_testplattform.h"
#include "support/estatschuljahr.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

using SttUntSpalten = std::array<std::string, 7>;

CSttFach SttUntLinie(const std::string& fach, int stunden)
{
    CSttFach zeile;
    zeile.m_strFach = fach;
    zeile.m_nWochenMin = static_cast<std::uint8_t>(stunden);
    zeile.m_nFlags = 0;
    return zeile;
}

std::vector<SttUntSpalten> SttUntZeilen(const SEStatSttUntAnzeige& anzeige)
{
    std::vector<SttUntSpalten> zeilen;
    for (const SEStatSttUntZeile& zeile : anzeige.zeilen) zeilen.push_back(zeile.spalten);
    return zeilen;
}

}  // namespace

class EStatSttUntTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        GetEStatDaten().Reset();
        EStatSchuljahr(38);
        m_Schule.k1a->m_strFremdschluessel = "-1";
        m_Schule.k1b->m_strFremdschluessel = "-2";
        m_Schule.hugo->m_strFremdschluessel = "101";
        m_Schule.schmidt->m_strFremdschluessel = "103";
    }
    void TearDown() override
    {
        GetEStatDaten().Reset();
        EStatSchuljahrZurueck();
        SchulTest::TearDown();
    }
};

TEST_F(EStatSttUntTest, LessonsOfTheLineWithTheirRowsAndSums)
{
    using koppschule::NeuerUnt;
    CKla* k1a = m_Schule.k1a;
    NeuerUnt(1, {{m_Schule.de, {k1a}, m_Schule.hugo}}, 3);
    NeuerUnt(2, {{m_Schule.de, {k1a, m_Schule.k1b}, m_Schule.schmidt}}, 2);
    NeuerUnt(3, {{m_Schule.de, {m_Schule.k2a, m_Schule.k1b}, m_Schule.hugo}});  // not a lesson of 1a
    NeuerUnt(4, {{m_Schule.ma, {k1a}, m_Schule.hugo}});                         // another subject
    NeuerUnt(5, {{m_Schule.de, {k1a}, m_Schule.hugo}}).m_strCodes = "-";        // left out of the statistics
    // Two lines of the subject: listed once, with the first line's index;
    // both teachers count.
    NeuerUnt(6, {{m_Schule.sp, {k1a}}, {m_Schule.de, {k1a}, m_Schule.maier}, {m_Schule.de, {k1a}, m_Schule.schmidt}});
    // Its subject's line joins only a class without E-Stat id.
    NeuerUnt(7, {{m_Schule.de, {m_Schule.k2a}, m_Schule.hugo}, {m_Schule.sp, {k1a}}});
    NeuerUnt(8, {{m_Schule.de, {k1a}, m_Schule.hugo}}).m_nZustand2 |= CUnt::kZ2Inaktiv;  // suspended
    NeuerUnt(9, {{m_Schule.de, {k1a}, m_Schule.hugo}}).m_aKoppZeilen[0].m_szWert[0] = '0';

    const CSttFach zeile = SttUntLinie("DE", 5);
    CEStatKlassen gruppen({k1a});
    EStatSttUntSammeln(zeile, *k1a, gruppen);
    ASSERT_EQ(gruppen.m_aFaecher.size(), 1U);
    EXPECT_EQ(gruppen.m_aFaecher[0]->m_aLe.size(), 2U);  // Hugo, Schmidt (Maier has no id)

    const SEStatSttUntAnzeige anzeige = EStatSttUntAnzeigen(zeile, gruppen, 38);
    EXPECT_EQ(anzeige.fach, "DE");
    EXPECT_EQ(SttUntZeilen(anzeige), (std::vector<SttUntSpalten>{{"DE", "", "", "", "", "6.0", "38"},
                                                     {"", "1 / 0", "Hugo", "1a", "3", "3.0", "38"},
                                                     {"", "2 / 0", "Schmidt", "1a,1b", "2", "2.0", "38"},
                                                     {"", "6 / 1", "Maier", "1a", "1", "1.0", "38"}}));
    EXPECT_TRUE(anzeige.zeilen[0].gruppe);
    // S-Soll 5; L-Soll 6 hours for each of the two teachers; S-Ist 6 for
    // one group; L-Ist 3 + 2/2 + 1.
    EXPECT_EQ(anzeige.summen, (std::array<std::string, 5>{"5.00", "12.00", "6.00", "5.00", "1"}));

    // A group line matches through the subject's group; a half hour less.
    CSttFach gruppenZeile = SttUntLinie("D*", 3);
    gruppenZeile.m_cArt = CSttFach::kGruppenZeile;
    gruppenZeile.m_nFlagI = 1;
    m_Schule.de->m_strFachgruppe = "DEU";
    EStatSttUntSammeln(gruppenZeile, *k1a, gruppen);
    EXPECT_EQ(gruppen.m_aFaecher.size(), 1U);
    EXPECT_EQ(EStatSttUntAnzeigen(gruppenZeile, gruppen, 38).summen[0], "2.50");
}

TEST_F(EStatSttUntTest, ALineWithoutLessonsShowsZeroSums)
{
    koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
    CSttFach zeile = SttUntLinie("KU", 2);
    zeile.m_nFlags = CSttFach::kWochenMinLeer;
    CEStatKlassen gruppen({m_Schule.k1a});
    EStatSttUntSammeln(zeile, *m_Schule.k1a, gruppen);
    const SEStatSttUntAnzeige anzeige = EStatSttUntAnzeigen(zeile, gruppen, 38);
    EXPECT_TRUE(anzeige.zeilen.empty());
    EXPECT_EQ(anzeige.summen, (std::array<std::string, 5>{"0.00", "0.00", "0.00", "0.00", "0"}));
}

TEST_F(EStatSttUntTest, WeeksOfTheYearFromTheSettingsFile)
{
    const fs::path ordner = testenv::FreshDir("estatsttunt");
    EXPECT_EQ(EStatJahresWochen(ordner), 38);  // no file
    const struct {
        const char* wert;
        int wochen;
    } faelle[] = {{"40", 40}, {"1", 1}, {"0", 38}, {"-3", 38}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        CIniDatei(ordner / "estat.ini").WriteString("Schule", "wochen", fall.wert);
        EXPECT_EQ(EStatJahresWochen(ordner), fall.wochen);
    }
    // No weeks given to the sums: they count 38 rather than dividing by 0.
    koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    const CSttFach zeile = SttUntLinie("DE", 2);
    CEStatKlassen gruppen({m_Schule.k1a});
    EStatSttUntSammeln(zeile, *m_Schule.k1a, gruppen);
    EXPECT_EQ(EStatSttUntAnzeigen(zeile, gruppen, 0).summen, EStatSttUntAnzeigen(zeile, gruppen, 38).summen);
}
