#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "interfaces/other/masterliste.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/landregeln_hinweis.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class MasterListeTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().m_apAliases.clear();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    // A list file of the lines (tab-separated fields) in a fresh folder.
    static std::filesystem::path Datei(const std::string& inhalt)
    {
        const std::filesystem::path pfad = testenv::FreshDir("masterliste") / "mastersu.txt";
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }

    static CMasterSubject Eintrag(const std::string& code, const std::string& name, const std::string& kurz = {})
    {
        return CMasterSubject(kurz, name, "Gaeilge", code);
    }

    CElListe& m_Faecher = *TheDaten().GetListe('F');
};

TEST_F(MasterListeTest, ShortNamesTakeThreeCharactersOfEveryWord)
{
    for (const auto& [name, kurz] : std::vector<std::pair<std::string, std::string>>{
             {"Art & Design", "Art&Des"},
             {"Home Economics (Junior)", "HomEcoJun"},
             {"Physics/Chemistry", "PhyChe"},
             {"Pre-Vocational", "PreVoc"},
             {"Ma", "Ma"},
             {"", ""}}) {
        EXPECT_EQ(CMasterSubject::MakeShortName(name), kurz) << name;
    }
}

TEST_F(MasterListeTest, LoadKeepsNumberedAndNonClassLines)
{
    CMasterSubjectList liste;
    ASSERT_EQ(liste.Load(Datei("Code\tName\tIrish\r\n"
                               "3\tMathematics\tMata\r\n"
                               "0\tNothing\tX\r\n"
                               "\r\n"
                               "N3\tTutorial\r\n"
                               "12a\tArt & Design\tEala\xEDn\n")),
              CMasterSubjectList::kGeladen);
    ASSERT_EQ(liste.Eintraege().size(), 3U);
    const CMasterSubject& kunst = *liste.Eintraege()[2];
    EXPECT_EQ(kunst.m_strCode, "12a");
    EXPECT_EQ(kunst.m_strKurzname, "Art&Des");
    EXPECT_EQ(kunst.m_strIrischerName, "Ealaín");
    EXPECT_EQ(liste.Eintraege()[1]->m_strIrischerName, "");
    EXPECT_TRUE(liste.Eintraege()[1]->IsNonClassContact());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // A missing file: the three lines of message 41530 and no list.
    const std::filesystem::path fehlt = testenv::FreshDir("masterliste_fehlt") / "mastersu.txt";
    EXPECT_EQ(liste.Load(fehlt), CMasterSubjectList::kFehler);
    EXPECT_TRUE(liste.Eintraege().empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    // The box of a literal text starts with a line end.
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "\nThe file " + fehlt.string() + " with the Master List of Subjects was not found.\n"
              "Please copy the file to the defined location.\n"
              "If you do not have this file, please contact your local kv-Horix distributor.");
}

TEST_F(MasterListeTest, ChecksOfCodesAndNames)
{
    CMasterSubjectList liste;
    liste.Add(std::make_unique<CMasterSubject>(Eintrag("3", "German, Literature")));
    liste.Add(std::make_unique<CMasterSubject>(Eintrag("N4", "Tutorial")));
    CFa& de = *m_Schule.de;
    CFa& ma = *m_Schule.ma;
    EXPECT_EQ(liste.CheckSubject(de), 0);  // no code
    SetAliasName(&de, -1, "3");
    de.m_strLangname = "german; literature";
    EXPECT_EQ(liste.CheckSubject(de), 0);
    EXPECT_EQ(de.m_strLangname, "german; literature");  // compared on a copy
    de.m_strLangname = "German";
    EXPECT_EQ(liste.CheckSubject(de), 37);
    SetAliasName(&de, -1, "4");
    EXPECT_EQ(liste.CheckSubject(de), 36);

    ma.m_strLangname = "TUTORIAL";
    ma.m_aMerkmale = {'N'};
    EXPECT_EQ(liste.CheckNonClassContact(ma), 9);
    ma.m_aMerkmale = {'N', '5'};
    EXPECT_EQ(liste.CheckNonClassContact(ma), 9);
    ma.m_aMerkmale = {'N', '4'};
    EXPECT_EQ(liste.CheckNonClassContact(ma), 0);
    ma.m_strLangname = "Tutor";
    EXPECT_EQ(liste.CheckNonClassContact(ma), 37);

    // Through the subject checks of the country rules.
    CRegelHinweisListe hinweise;
    CheckFaecherIE(hinweise, liste);
    std::vector<std::pair<int, CElement*>> codes;
    for (const auto& hinweis : hinweise.Hinweise()) codes.emplace_back(hinweis->m_nCode, hinweis->m_pElement);
    EXPECT_EQ(codes, (std::vector<std::pair<int, CElement*>>{{36, &de}, {37, &ma}}));
}

TEST_F(MasterListeTest, ApplyUpdatesTheLinkedSubject)
{
    SetAliasName(m_Schule.de, -1, "3");
    bool gefragt = false;
    const KurznameFrageFn frage = [&](std::string&, const std::string&) { return gefragt = true; };

    CMasterSubject eintrag = Eintrag("3", "Mathematics");
    ApplyMasterSubject(eintrag, false, frage);
    EXPECT_EQ(m_Schule.de->m_strLangname, "Mathematics");
    EXPECT_EQ(m_Schule.de->m_strName, "DE");
    // The short name "MA" belongs to another subject: it stays.
    eintrag.m_strKurzname = "MA";
    ApplyMasterSubject(eintrag, true, frage);
    EXPECT_EQ(m_Schule.de->m_strName, "DE");
    eintrag.m_strKurzname = "Mat";
    ApplyMasterSubject(eintrag, true, frage);
    EXPECT_EQ(m_Schule.de->m_strName, "Mat");
    EXPECT_FALSE(gefragt);
}

TEST_F(MasterListeTest, ApplyLinksOrMakesSubjectsAndAsksForTakenShortNames)
{
    // MA has no alias: it takes the code. DE stands for code 3: an entry
    // of short name DE asks for another name; Cancel skips it.
    SetAliasName(m_Schule.de, -1, "3");
    std::vector<std::string> antworten{"Ger"};
    int fragen = 0;
    const KurznameFrageFn frage = [&](std::string& kurz, const std::string& name) {
        EXPECT_EQ(name, "German Two");
        ++fragen;
        if (antworten.empty()) return false;
        kurz = antworten.front();
        antworten.erase(antworten.begin());
        return true;
    };
    CMasterSubject ma = Eintrag("7", "Mathematics", "MA");
    ApplyMasterSubject(ma, false, frage);
    EXPECT_EQ(GetAliasName(m_Schule.ma, -1, 0), "7");
    EXPECT_EQ(m_Schule.ma->m_strLangname, "Mathematics");

    CMasterSubject de2 = Eintrag("8", "German Two", "DE");
    ApplyMasterSubject(de2, false, frage);
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(de2.m_strKurzname, "Ger");
    auto* ger = m_Faecher.FindByName("Ger", 0);
    ASSERT_NE(ger, nullptr);
    EXPECT_EQ(ger->m_strLangname, "German Two");
    EXPECT_EQ(GetAliasName(ger, -1, 0), "8");

    CMasterSubject de3 = Eintrag("9", "German Two", "DE");
    const int vorher = m_Faecher.GetSize();
    ApplyMasterSubject(de3, false, frage);
    EXPECT_EQ(fragen, 2);
    EXPECT_EQ(m_Faecher.GetSize(), vorher);
    EXPECT_EQ(FindElementByAliasName('F', "9"), nullptr);
}

TEST_F(MasterListeTest, NonClassContactsAreLinkedByAttributeLetters)
{
    const KurznameFrageFn frage = [](std::string&, const std::string&) { return false; };
    CMasterSubject n3 = Eintrag("N3", "Tutorial");
    ApplyMasterNonClassContact(n3, false, frage);
    auto* tut = m_Faecher.FindByName("Tut", 0);
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(tut->m_aMerkmale, (std::vector<std::uint8_t>{'N', '3'}));
    EXPECT_EQ(tut->m_strLangname, "Tutorial");
    EXPECT_EQ(GetAliasName(tut, -1, 0), "");

    n3.m_strName = "Tutorial Time";
    n3.m_strKurzname = "TT";
    const int vorher = m_Faecher.GetSize();
    ApplyMasterNonClassContact(n3, true, frage);
    EXPECT_EQ(m_Faecher.GetSize(), vorher);
    EXPECT_EQ(tut->m_strLangname, "Tutorial Time");
    EXPECT_EQ(tut->m_strName, "TT");

    // SP without alias is taken over and gets the letters.
    CMasterSubject n5 = Eintrag("N5", "Sport", "SP");
    ApplyMasterNonClassContact(n5, false, frage);
    EXPECT_EQ(m_Schule.sp->m_aMerkmale, (std::vector<std::uint8_t>{'N', '5'}));
}

}  // namespace
