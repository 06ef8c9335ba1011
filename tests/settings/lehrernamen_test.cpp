#include "settings/lehrernamen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/element.h"
#include "model/le.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

class LehrernamenTest : public ::testing::Test {
protected:
    LehrernamenTest() { datenschule::Leeren(); }
    ~LehrernamenTest() override
    {
        datenschule::Leeren();
        testenv::Meldungen().Clear();
    }

    static std::filesystem::path Datei(const std::string& inhalt)
    {
        const std::filesystem::path pfad = testenv::FreshDir("lehrernamen") / kLehrernamenDatei;
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }
};

}  // namespace

TEST_F(LehrernamenTest, LineNGivesTheNthTeacherItsNamesAndClassesGetPlainLongNames)
{
    auto* erster = dynamic_cast<CLe*>(datenschule::Neu('L', "Hub", "Huber"));
    auto* geloescht = datenschule::Neu('L', "Alt", "Alter");
    geloescht->m_nFlags2 |= CElement::kGeloescht;
    auto* zweiter = dynamic_cast<CLe*>(datenschule::Neu('L', "Mai", "Maier"));
    auto* dritter = datenschule::Neu('L', "Ohn", "Ohne Zeile");
    CElement* kla = datenschule::Neu('K', "5a", "Die Fünfte");
    ASSERT_NE(erster, nullptr);
    ASSERT_NE(zweiter, nullptr);
    erster->m_strVorname = "Anna";
    erster->m_strTitel = "Dr.";
    erster->m_strPersonalNr = "4711";
    erster->m_strEmail = "a@schule.example";
    // A quoted field keeps its separator; an empty field leaves the name.
    ASSERT_TRUE(LehrernamenUebernehmen(TheDaten(), Datei("L1,\"Lehrer, Eins\"\r\n,Lehrer Zwei\r\n")));
    EXPECT_EQ(erster->m_strName, "L1");
    EXPECT_EQ(erster->m_strLangname, "Lehrer, Eins");
    EXPECT_EQ(erster->m_strVorname, "");
    EXPECT_EQ(erster->m_strTitel, "");
    EXPECT_EQ(erster->m_strPersonalNr, "");
    EXPECT_EQ(erster->m_strEmail, "a@schule.example");
    EXPECT_EQ(geloescht->m_strName, "Alt");  // deleted teachers take no line
    EXPECT_EQ(zweiter->m_strName, "Mai");
    EXPECT_EQ(zweiter->m_strLangname, "Lehrer Zwei");
    EXPECT_EQ(dritter->m_strName, "Ohn");  // more teachers than lines
    EXPECT_EQ(kla->m_strName, "5a");
    EXPECT_EQ(kla->m_strLangname, "Klasse 5a");
    EXPECT_NE(erster->m_nFlags1 & 0x40, 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(LehrernamenTest, AMissingFileIsReportedAndChangesNothing)
{
    CElement* le = datenschule::Neu('L', "Hub", "Huber");
    CElement* kla = datenschule::Neu('K', "5a", "Die Fünfte");
    const std::filesystem::path fehlt = testenv::FreshDir("lehrernamen") / kLehrernamenDatei;
    EXPECT_FALSE(LehrernamenUebernehmen(TheDaten(), fehlt));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Datei " + fehlt.string() + " wurde nicht gefunden !"), std::string::npos);
    EXPECT_EQ(le->m_strName, "Hub");
    EXPECT_EQ(kla->m_strLangname, "Die Fünfte");
}
