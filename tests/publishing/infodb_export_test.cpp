// The InfoDB text files: the week range, "date.txt", the lessons with
// their week patterns and the supervisions.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../substitution/kalenderschule.h"
#include "model/zeitraster.h"
#include "publishing/infodb_export.h"
#include "substitution/vertretung.h"
#include "support/paaufsicht.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> InfoDbZeilen(const fs::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// The pattern with '0' at the given calendar weeks and the marks at theirs.
std::string Muster(int von, int bis, std::vector<std::pair<int, char>> marken = {})
{
    std::string muster(53, '-');
    for (int kw = von; kw <= bis; ++kw) muster[static_cast<std::size_t>(kw - 1)] = '0';
    for (const auto& [kw, zeichen] : marken) muster[static_cast<std::size_t>(kw - 1)] = zeichen;
    return muster;
}

class InfoDbExportTest : public VtrDiensteTest {
protected:
    void SetUp() override
    {
        VtrDiensteTest::SetUp();
        ordner = testenv::FreshDir("infodb_export");
        werte.m_strOrdner = ordner.string();
        werte.m_nWochen = 2;
        werte.m_strLeer = "---";
        testpa::SlotsDimensionieren(m_Schule);
    }
    void TearDown() override
    {
        TheZeitraster().m_nErsteNummer = 1;
        VtrDiensteTest::TearDown();
    }
    int Export(int start) { return InfoDbExport(werte, testenv::Datum(start), nullptr, nullptr); }

    fs::path ordner;
    CInfoDbEinstellungen werte;
    stpelschule::Unterrichte m_Unt;
};

// The weeks from the start's week: a number of weeks, or to the school
// year's last week; the same files with a trailing separator.
TEST_F(InfoDbExportTest, DateLinesPerWeekOfTheRange)
{
    struct Fall {
        int start;
        int wochen;
        std::size_t zeilen;
        const char* erste;
    } faelle[] = {
        {20240904, 1, 1, "36\t2.9.\t20240902\t6\t"},
        {20240904, 2, 2, "36\t2.9.\t20240902\t6\t"},
        {20250723, 4, 2, "30\t21.7.\t20250721\t52\t"},  // clipped to the last week 28.7.
        {20250410, 0, 17, "15\t7.4.\t20250407\t37\t"},
    };
    for (const Fall& fall : faelle) {
        werte.m_nWochen = fall.wochen;
        werte.m_strOrdner = ordner.string() + (fall.wochen == 2 ? "/" : "");
        ASSERT_EQ(Export(fall.start), 0) << fall.start;
        const std::vector<std::string> zeilen = InfoDbZeilen(ordner / "date.txt");
        ASSERT_EQ(zeilen.size(), fall.zeilen) << fall.start;
        EXPECT_EQ(zeilen.front(), fall.erste) << fall.start;
        EXPECT_TRUE(fs::exists(ordner / "lesson.txt"));
        EXPECT_TRUE(fs::exists(ordner / "supervision.txt"));
    }
    EXPECT_EQ(InfoDbZeilen(ordner / "date.txt").back(), "31\t28.7.\t20250728\t53\t");
    // date.txt, the seven master-data files, lesson.txt and supervision.txt.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(ordner), fs::directory_iterator()).size(), 10U);
}

TEST_F(InfoDbExportTest, StartOutsideTheSchoolYearWritesNothing)
{
    EXPECT_EQ(Export(20240731), 2);
    EXPECT_EQ(Export(20250801), 2);
    EXPECT_TRUE(fs::is_empty(ordner));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(testenv::Meldungen().boxes.front().text, "Datum außerhalb des Schuljahres");
}

TEST_F(InfoDbExportTest, WeekPatternMarksTheRangeAlsoAcrossTheYear)
{
    EXPECT_EQ(InfoDbWochenMuster(testenv::Datum(20240902), testenv::Datum(20240916)), Muster(36, 38));
    // 31.12.2024 lies in week 1 of 2025: the first year's weeks end at 52.
    std::string muster = Muster(1, 3);
    muster.replace(50, 2, "00");
    EXPECT_EQ(InfoDbWochenMuster(testenv::Datum(20241216), testenv::Datum(20250113)), muster);
}

// Hugo's Monday lesson as planned in week 36 and cancelled in week 37; a
// substitution Maier gives; a teacher beginning with "?" ends the file.
TEST_F(InfoDbExportTest, LessonLinesWithWeekPatterns)
{
    auto& s = m_Schule;
    testpa::Stunde(m_Unt, s, s.hugo, s.r101, 2);
    CUnt& unt = *s.hugo->m_apUnterrichte.back();
    unt.m_nNummer = 11;
    CVertretung& entfall = TheTavero().NeueVertretung(testenv::Datum(20240909), 2);
    entfall.m_nUntNr = 11;
    entfall.m_pLehrer = s.hugo;
    entfall.m_apKlassen = {s.k1a};
    entfall.SetEntfall(CVertretung::kEntfallBenutzer);
    CVertretung& vtr = TheTavero().NeueVertretung(testenv::Datum(20240910), 3);
    vtr.m_nUntNr = 12;
    vtr.m_pLehrer = s.schmidt;
    vtr.m_pVertreter = s.maier;
    vtr.m_pFach = s.ma;
    vtr.m_apKlassen = {s.k2a};
    vtr.Setze(CVertretung::kVertretung, true);
    fixture::NeuesElement('L', "?1");
    auto* spaeter = static_cast<CLe*>(fixture::NeuesElement('L', "Zorn"));
    spaeter->m_aSlots.Dimensionieren(30);
    testpa::Stunde(m_Unt, s, spaeter, nullptr, 4);

    ASSERT_EQ(Export(20240904), 0);
    EXPECT_EQ(InfoDbZeilen(ordner / "lesson.txt"),
              (std::vector<std::string>{
                  "Hugo\t1\t2\t---\tR101\t11\t0\t1a\t" + Muster(36, 37, {{36, '1'}, {37, 'x'}}),
                  "Maier\t2\t3\tMA\t---\t0\t2\t2a\t" + Muster(36, 37, {{37, '1'}}),
              }));

    // With lesson 0 in the time grid the positions count from 0.
    TheZeitraster().m_nErsteNummer = 0;
    werte.m_bStunde0 = 1;
    ASSERT_EQ(Export(20240904), 0);
    EXPECT_EQ(InfoDbZeilen(ordner / "lesson.txt").front().substr(0, 10), "Hugo\t1\t1\t-");
}

TEST_F(InfoDbExportTest, SupervisionPlanThenDatedChanges)
{
    auto& s = m_Schule;
    testpa::Aufsicht(*s.aula, 1, 2, 10, s.hugo);
    testpa::Aufsicht(*s.aula, 3, 1, 10);
    CVertretung& vtr = TheTavero().NeueVertretung(testenv::Datum(20240903), 4);
    vtr.m_pGang = s.aula;
    vtr.m_pLehrer = s.hugo;
    vtr.m_pVertreter = s.maier;
    CVertretung& zweite = TheTavero().NeueVertretung(testenv::Datum(20240909), 1);
    zweite.m_pGang = s.aula;
    zweite.m_nFlags |= 0x01;
    // The changes end with the first day of the range's last week.
    TheTavero().NeueVertretung(testenv::Datum(20240910), 1).m_pGang = s.aula;
    ASSERT_EQ(Export(20240904), 0);
    EXPECT_EQ(InfoDbZeilen(ordner / "supervision.txt"), (std::vector<std::string>{
                                                            "1\t2\tAula\tHugo\t\t0",
                                                            "3\t1\tAula\t\t\t0",
                                                            "20240903\t4\tAula\tHugo\tMaier\t1\t",
                                                            "20240909\t1\tAula\t\t\t2\t",
                                                        }));
}

TEST_F(InfoDbExportTest, FieldsReplaceTabsAndSubstitutionsOnlyWhenAsked)
{
    std::string zeile;
    const CInfoDbFile datei(ordner.string(), "date.txt", 0);
    datei.AppendFeld(zeile, "a\tb", 0, 0);
    datei.AppendFeld(zeile, "c", 0, 1);
    EXPECT_EQ(zeile, "a^b\tc");

    werte.m_nTage = 3;
    ASSERT_EQ(Export(20240904), 0);
    EXPECT_FALSE(fs::exists(ordner / "substitution.txt"));
    werte.m_bVertretungen = 1;
    ASSERT_EQ(Export(20240904), 0);
    EXPECT_TRUE(fs::exists(ordner / "substitution.txt"));
}

// The seven master-data files: the fields of each kind's records, rooms
// blocked in every slot and "?" teachers left out.
TEST_F(InfoDbExportTest, MasterDataFilesOfTheSchool)
{
    m_Schule.hugo->m_strLangname = "Hugo Huber";
    m_Schule.hugo->m_strVorname = "Hugo";
    fixture::NeuesElement('L', "?1");
    for (int slot = 0; slot <= TheZeitraster().GetStunden(); ++slot) m_Schule.turnhalle->m_Zeitwunsch.Set(slot, 1);
    ASSERT_TRUE(m_Schule.turnhalle->IsAllesGesperrt());
    fixture::NeuesElement('T', "Anna", "Berger");
    ASSERT_EQ(Export(20240904), 0);

    const std::vector<std::string> zeit = InfoDbZeilen(ordner / "time.txt");
    ASSERT_EQ(zeit.size(), static_cast<std::size_t>(TheZeitraster().GetStunden()));
    EXPECT_EQ(zeit.front(), "1\t1\t1\t0800\t0845");
    EXPECT_EQ(zeit[1], "1\t2\t1\t0855\t0940");
    EXPECT_EQ(InfoDbZeilen(ordner / "teacher.txt"),
              (std::vector<std::string>{"Hugo\tHugo Huber\t\tHugo", "Maier\tEva Maier\t\t", "Schmidt\t\t\t"}));
    EXPECT_EQ(InfoDbZeilen(ordner / "class.txt"), (std::vector<std::string>{"1a\tKlasse 1a\t", "1b\tKlasse 1b\t", "2a\tKlasse 2a\t"}));
    EXPECT_EQ(InfoDbZeilen(ordner / "room.txt"), (std::vector<std::string>{"R101\tRaum 101\t0", "R102\tRaum 102\t0"}));
    EXPECT_EQ(InfoDbZeilen(ordner / "subject.txt"), (std::vector<std::string>{"DE\tDeutsch\t", "MA\tMathematik\t", "SP\tSport\t"}));
    EXPECT_EQ(InfoDbZeilen(ordner / "corridor.txt"), (std::vector<std::string>{"Aula\t"}));
    EXPECT_EQ(InfoDbZeilen(ordner / "student.txt"), (std::vector<std::string>{"Anna\tBerger\t\t\t"}));

    // With the lesson-0 box and a grid counting from 0 the periods move down.
    TheZeitraster().m_nErsteNummer = 0;
    werte.m_bStunde0 = 1;
    ASSERT_EQ(Export(20240904), 0);
    EXPECT_EQ(InfoDbZeilen(ordner / "time.txt").front(), "1\t0\t1\t0800\t0845");
}

}  // namespace
