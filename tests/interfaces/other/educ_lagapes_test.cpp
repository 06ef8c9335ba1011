// The import from Educ+ and the exchange with Lagapes: the columns of each
// Educ+ tag with their conversions, the folder the file is looked for in,
// and the order and files of the Lagapes import and export.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "interfaces/other/imexeduc.h"
#include "interfaces/other/lagapes.h"
#include "interfaces/other/schuljahrschultest.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

class EducLagapesTest : public SchuljahrSchulTest {
protected:
    CLe* Lehrer(const std::string& name) { return dynamic_cast<CLe*>(Liste('L').FindByName(name, 0)); }
};

TEST(EducDatum, TenCharactersOrMoreTurnDayMonthYearRound)
{
    EXPECT_EQ(EducDatumText("31.12.1970"), "19701231");
    EXPECT_EQ(EducDatumText("1.1.1970"), "");
    EXPECT_EQ(EducDatumText(""), "");
    EXPECT_EQ(EducDatumText("01.02.2003 "), "003 0201");
}

TEST(EducDatei, TheFileLiesInTheFolderBehindOneBackslash)
{
    EXPECT_EQ(educ::DateiImOrdner("/daten/educ"), "/daten/educ\\educho.txt");
    EXPECT_EQ(educ::DateiImOrdner("/daten/educ\\"), "/daten/educ\\educho.txt");
    EXPECT_EQ(educ::DateiImOrdner(""), "educho.txt");
}

TEST_F(EducLagapesTest, EducTakesEveryTagsColumnsAndSkipsOtherLines)
{
    const auto ordner = testenv::FreshDir("educ");
    DateiSchreiben(ordner / "educho.txt",
                   "EXFA;BIO;Biologie;NAT\r\n"
                   "EXAB;SEK;Sekundar\r\n"
                   "EXKL;3c;Dritte;11;12;3;Klassentext;SEK\r\n"
                   "EXRA;R9;Raum neun;24;Labor\r\n"
                   "EXLE;KR;Krause;Eva;Dr.;m;77;fest;1.1.1970;Notiz\r\n"
                   "EXLE;ZZ;Zeh;Max;;M;78;;31.12.1970;\r\n"
                   "XXLE;QQ;Niemand\r\n"
                   "\r\n"
                   "EXUN;900;U9;3c;BIO;KR;R9;2;;;erste\r\n"
                   "EXUN;900;U9;1a;BIO;ZZ;R9;2\r\n");
    EXPECT_EQ(EducImport((ordner / "").string()), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    const CElement* bio = Liste('F').FindByName("BIO", 0);
    ASSERT_NE(bio, nullptr);
    EXPECT_EQ(bio->m_strLangname, "Biologie");
    ASSERT_NE(Liste('M').FindByName("SEK", 0), nullptr);
    const auto* kla = dynamic_cast<CKla*>(Liste('K').FindByName("3c", 0));
    ASSERT_NE(kla, nullptr);
    EXPECT_EQ(kla->m_strText, "Klassentext");
    const CElement* raum = Liste('R').FindByName("R9", 0);
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(raum->m_strText, "Labor");

    const CLe* kr = Lehrer("KR");
    const CLe* zz = Lehrer("ZZ");
    ASSERT_NE(kr, nullptr);
    ASSERT_NE(zz, nullptr);
    EXPECT_EQ(kr->m_strVorname, "Eva");
    EXPECT_EQ(kr->m_strPersonalNr, "77");
    EXPECT_EQ(kr->m_strStatus, "fest");
    EXPECT_EQ(kr->m_strText, "Notiz");
    // "m" in lower case is no man; a short date is no date.
    EXPECT_EQ(kr->m_nLeFlagsA & CLe::kMaennlich, 0);
    EXPECT_NE(kr->m_nLeFlagsA & CLe::kWeiblich, 0);
    EXPECT_NE(kr->m_nLeFlagsC & CLe::kGeburtLeer, 0);
    EXPECT_NE(zz->m_nLeFlagsA & CLe::kMaennlich, 0);
    EXPECT_EQ(zz->m_Geburtsdatum.GetYmd(), 19701231);
    EXPECT_EQ(Lehrer("QQ"), nullptr);

    // The two lines of key 900 are one lesson of two coupling lines.
    std::vector<const CUnt*> neue;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht()) neue.push_back(unt.get());
    }
    ASSERT_EQ(neue.size(), 1U);
    EXPECT_EQ(neue[0]->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(neue[0]->m_nStunden, 2);
}

TEST_F(EducLagapesTest, EducShowsAFileItCannotReadWithItsName)
{
    const auto ordner = testenv::FreshDir("educ_leer");
    EXPECT_EQ(EducImport(ordner.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("educho.txt"), std::string::npos);
}

TEST_F(EducLagapesTest, LagapesReadsTheFilesThatAreThereWithOrWithoutAFinalBackslash)
{
    const auto ordner = testenv::FreshDir("lagapes_import");
    DateiSchreiben(ordner / "prof_lagapes.txt", "\"KR\",\"Eva Krause\"\r\n");
    EXPECT_EQ(LagapesImport(ordner.string() + "\\"), 0);
    const CLe* kr = Lehrer("KR");
    ASSERT_NE(kr, nullptr);
    EXPECT_EQ(kr->m_strLangname, "Eva Krause");

    DateiSchreiben(ordner / "prof_lagapes.txt", "\"ZZ\",\"Max Zeh\"\r\n");
    EXPECT_EQ(LagapesImport(ordner.string()), 0);
    EXPECT_NE(Lehrer("ZZ"), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(EducLagapesTest, LagapesExportsLessonsAndTimetableAfterItsNoteAlsoIntoAMissingFolder)
{
    koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 1);
    const auto ordner = testenv::FreshDir("lagapes_export");
    EXPECT_EQ(LagapesExport(ordner.string() + "\\"), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Lagapes"), std::string::npos);
    EXPECT_NE(DateiText(ordner / "cours.txt").find("\"Hugo\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ordner / "horaire.txt"));

    testenv::Meldungen().Clear();
    EXPECT_EQ(LagapesExport((ordner / "fehlt").string()), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt"));
}

}  // namespace
