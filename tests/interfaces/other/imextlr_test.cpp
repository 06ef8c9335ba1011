#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "interfaces/imexsatz.h"
#include "interfaces/other/imextlr.h"
#include "interfaces/other/masterliste.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/landregeln_hinweis.h"
#include "model/unt.h"
#include "support/testenv.h"
#include "interfaces/other/tlrschule.h"

namespace {

// The file's bytes split at CR LF; a line end of another form stays in
// the line.
std::vector<std::string> Zeilen(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    const std::string text = inhalt.str();
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t ende = text.find("\r\n"); ende != std::string::npos; ende = text.find("\r\n", anfang)) {
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    EXPECT_EQ(anfang, text.size()) << "the file ends with CR LF";
    return zeilen;
}

// A list without entries that records nothing.
class LeereStammliste final : public IFachCodeListeIE {
public:
    void CheckKlassenFach(CRegelHinweisListe& /*liste*/, CFa& /*fa*/, int /*code*/) override {}
    void CheckNichtKlassenFach(CRegelHinweisListe& /*liste*/, CFa& /*fa*/, int /*code*/) override {}
};

}  // namespace

class TlrTest : public TlrSchulTest {
protected:
    // The lines of one export run of the kind word.
    std::vector<std::string> Export(int art)
    {
        const std::filesystem::path pfad = testenv::FreshDir("tlr") / "TU012345.06X";
        CImExTLR tlr(CImExBase::kExport, pfad);
        tlr.m_strJahr = "2006";
        tlr.m_nLauf = 5;
        tlr.m_strDatum = "01092006";
        EXPECT_EQ(tlr.CollectEintraege(nullptr), 0);
        EXPECT_GE(tlr.Run(art, 1, 0), 0);
        return Zeilen(pfad);
    }
};

TEST_F(TlrTest, RecordsOfTheFiveFiles)
{
    testenv::SetSchuljahr(20060901, 20070630);
    EXPECT_EQ(CImExTLR::BasisName("12345", 2006), "TU012345.06");
    EXPECT_EQ(CImExTLR::BasisName("12345X", 2006), "TU12345X.06");
    EXPECT_EQ(Export(kImExSchule), (std::vector<std::string>{"TH112345 2006kv-Horix    07 00500101092006"}));

    const std::string leer35(35, ' ');
    EXPECT_EQ(Export(kImExLehrer),
              (std::vector<std::string>{
                  "T2200612345 007Hugo                     Huber                         F" + std::string("QMA") +
                      std::string(32, ' ') + leer35 + leer35 + leer35 + "PN1       1234567T 13 PTY61234T71234X            ",
                  "T2200612345 012" + std::string(25, ' ') + "Schmidt" + std::string(23, ' ') + "M" + leer35 + leer35 +
                      leer35 + leer35 + std::string(19, ' ') + "6" + std::string(29, ' ')}));

    // Lesson 1: classes 1a and 1b make the new class group AA.
    EXPECT_EQ(Export(kImExLehrer | CImExTLR::kOptT3),
              (std::vector<std::string>{"T32006012345007021AA251003German                   101G",
                                        "T32006012345007021AA251003German                   302G"}));
    EXPECT_EQ(Export(kImExLehrer | CImExTLR::kOptT4),
              (std::vector<std::string>{"T4200601234500705Club, A                            2020120",
                                        "T4200601234501205Duty                               2  0130"}));
    const std::vector<std::string> t5 = Export(kImExZeitraster);
    ASSERT_EQ(t5.size(), 30U);
    EXPECT_EQ(t5[0], "T5200612345 110108:0008:40");
    EXPECT_EQ(t5[29], "T5200612345 510611:4512:25");
}

TEST_F(TlrTest, FieldsAreCutAfterEncodingAndSchoolsOf7HaveNoPayrollNumber)
{
    TheDaten().m_strSchulNummer = "71234X";
    m_Schule.hugo->m_strVorname = "Ülrich-Maximilian Johannes";  // 26 characters
    m_Schule.hugo->m_strTitel = "";
    const std::vector<std::string> t2 = Export(kImExLehrer);
    ASSERT_EQ(t2.size(), 2U);
    ASSERT_EQ(t2[0].size(), 260U);
    EXPECT_EQ(t2[0].substr(15, 25), "\xDClrich-Maximilian Johanne");
    EXPECT_EQ(t2[0].substr(211, 10), std::string(10, ' '));
    EXPECT_EQ(t2[0].substr(230, 3), "6  ");
    EXPECT_EQ(t2[1].size(), 260U);

    // 100 students: the "1" behind the count is cut.
    m_apUnt[0]->m_aKoppZeilen[0].m_nSchueler1 = 95;
    const std::vector<std::string> t3 = Export(kImExLehrer | CImExTLR::kOptT3);
    ASSERT_EQ(t3.size(), 2U);
    EXPECT_EQ(t3[0].substr(20, 3), "100");
    EXPECT_EQ(t3[0].substr(0, 15), "T3200671234X007");
}

TEST_F(TlrTest, TeachersWithoutReferenceNumberAndUnreadableTimesWriteNoLines)
{
    SetAliasName(m_Schule.hugo, -1, "0");
    m_apUnt[2]->m_strText1 = "XX 1:30";
    EXPECT_EQ(Export(kImExLehrer).size(), 1U);
    EXPECT_TRUE(Export(kImExLehrer | CImExTLR::kOptT3).empty());
    EXPECT_TRUE(Export(kImExLehrer | CImExTLR::kOptT4).empty());
}

TEST_F(TlrTest, CollectionGroupsTheLinesAndNamesNewClassGroups)
{
    // A second teacher on lesson 1 with the same classes shares the group;
    // lesson 4's class 2a gets the next name. A Q line and a deleted lesson
    // stay out.
    CUnt& de = *m_apUnt[0];
    CKoppZeile zweite = de.m_aKoppZeilen[0];
    de.m_apLe.push_back(m_Schule.schmidt);
    zweite.m_nLeIndex = 2;
    de.m_aKoppZeilen.push_back(zweite);
    m_apUnt[3]->m_apFa.push_back(m_pQma);
    CKoppZeile q = m_apUnt[3]->m_aKoppZeilen[0];
    q.m_nFaIndex = 2;
    m_apUnt[3]->m_aKoppZeilen.push_back(q);
    m_apUnt[1]->m_nFlags2 |= CUnt::kGeloescht;

    CImExTLR tlr(CImExBase::kExport, "unused");
    LeereStammliste stammliste;
    tlr.SetStammliste(&stammliste);
    CRegelHinweisListe liste;
    tlr.CollectEintraege(&liste);
    ASSERT_NE(tlr.Gruppe("Hugo"), nullptr);
    ASSERT_EQ(tlr.Gruppe("Hugo")->m_aPosten.size(), 1U);
    const CTLRPosten& hugo = tlr.Gruppe("Hugo")->m_aPosten[0];
    EXPECT_EQ(hugo.m_strKlassenGruppe, "AA");
    EXPECT_EQ(hugo.m_nKlassen, 2);
    EXPECT_EQ(hugo.m_nFachNummer, 3);
    ASSERT_EQ(tlr.Gruppe("Schmidt")->m_aPosten.size(), 2U);
    EXPECT_EQ(tlr.Gruppe("Schmidt")->m_aPosten[0].m_strKlassenGruppe, "AA");
    EXPECT_EQ(tlr.Gruppe("Schmidt")->m_aPosten[1].m_nArt, CTLRPosten::kNichtKlassenkontakt);
    ASSERT_EQ(tlr.Gruppe("Maier")->m_aPosten.size(), 1U);
    EXPECT_EQ(tlr.Gruppe("Maier")->m_aPosten[0].m_strKlassenGruppe, "AB");
    EXPECT_NE(FindAliasByName('K', "AB", {}, 0), nullptr);

    // A second run finds the aliases it made.
    tlr.CollectEintraege(nullptr);
    EXPECT_EQ(tlr.Gruppe("Maier")->m_aPosten[0].m_strKlassenGruppe, "AB");
    EXPECT_EQ(FindAliasByName('K', "AC", {}, 0), nullptr);
}

TEST_F(TlrTest, RuleBreaksAndTheirCodes)
{
    CImExTLR tlr(CImExBase::kExport, "unused");
    LeereStammliste stammliste;
    tlr.SetStammliste(&stammliste);
    const auto codes = [&](int kategorie) {
        CRegelHinweisListe liste;
        tlr.CollectEintraege(&liste);
        std::vector<int> ergebnis;
        for (const auto& hinweis : liste.Hinweise()) {
            if (hinweis->m_nKategorie == kategorie) ergebnis.push_back(hinweis->m_nCode);
        }
        return ergebnis;
    };
    EXPECT_EQ(codes(1), (std::vector<int>{30}));  // lesson 4 has no student counts
    EXPECT_EQ(codes(2), (std::vector<int>{}));
    EXPECT_EQ(codes(4), (std::vector<int>{26}));  // 12345 is no valid roll number

    struct Fall {
        const char* was;
        std::function<void()> aendern;
        int kategorie;
        std::vector<int> erwartet;
    };
    const std::vector<Fall> faelle{
        {"class contact without class", [&] { m_apUnt[3]->m_aKoppZeilen[0].m_aKlaIndex.clear(); }, 1,
         {1, 30}},
        {"class without curriculum", [&] { m_Schule.k2a->m_pStTafel = nullptr; }, 1, {2, 30}},
        {"invalid programme", [&] { m_Schule.ahs->m_strName = "99"; }, 1, {3, 3, 30}},
        {"invalid programme for activity 5", [&] { m_Schule.ahs->m_strName = "99"; }, 2, {3}},
        {"no programme for activity 5", [&] { m_Schule.k1a->m_pStTafel = nullptr; }, 2, {}},
        {"subject number above 999", [&] { SetAliasName(m_Schule.de, -1, "1000"); }, 1, {8, 8, 30}},
        {"activity without digit", [&] { m_Schule.sp->m_aMerkmale = {'N'}; }, 5, {9, 9}},
        {"activity 4 without class", [&] { m_Schule.sp->m_aMerkmale = {'n', '4'}; }, 2, {1}},
        {"activity 5 without text", [&] { m_apUnt[1]->m_aKoppZeilen[0].m_strText1.clear(); }, 2, {10}},
        {"no time", [&] { m_apUnt[2]->m_strText1.clear(); }, 2, {31}},
        {"bad time", [&] { m_apUnt[2]->m_strText1 = "XX 1:00"; }, 2, {32}},
        {"placed and timed", [&] { m_apUnt[1]->m_strText1 = "MO 1:00"; }, 2, {39}},
        {"more than a day, two lines of one lesson",
         [&] {
             m_apUnt[2]->m_strText1 = "TU 12:01";
             m_apUnt[2]->m_aKoppZeilen.push_back(m_apUnt[2]->m_aKoppZeilen[0]);
         },
         2, {38}},
        {"a whole day", [&] { m_apUnt[2]->m_strText1 = "TU 24:00"; }, 2, {}},
        {"qualification subject taught", [&] { m_apUnt[3]->m_apFa[0] = m_pQma; }, 4, {26, 7}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TearDown();
        SetUp();
        fall.aendern();
        EXPECT_EQ(codes(fall.kategorie), fall.erwartet);
    }
}

TEST_F(TlrTest, AnEmptyReferenceNumberIsMissing)
{
    CAlias* alias = FindAliasEl(m_Schule.schmidt, "", -1, kAliasAnlegen);
    ASSERT_NE(alias, nullptr);
    alias->m_strName.clear();
    CImExTLR tlr(CImExBase::kExport, "unused");
    LeereStammliste stammliste;
    tlr.SetStammliste(&stammliste);
    CRegelHinweisListe liste;
    tlr.CollectEintraege(&liste);
    std::vector<int> codes;
    for (const auto& hinweis : liste.Hinweise()) {
        if (hinweis->m_pElement == m_Schule.schmidt && (hinweis->m_nCode == 22 || hinweis->m_nCode == 23))
            codes.push_back(hinweis->m_nCode);
    }
    EXPECT_EQ(codes, (std::vector<int>{22}));
    EXPECT_EQ(Export(kImExLehrer).size(), 1U);
}

TEST_F(TlrTest, SubjectFileImport)
{
    const std::filesystem::path pfad = testenv::FreshDir("tlrimport") / "DATAUK.TXT";
    std::ofstream(pfad, std::ios::binary) << "SU;MA;Mathematics;3\r\n"
                                             "SU;HE;Home Economics;;N;4;stat;fd\r\n"
                                             "su;XX;lower case\r\n"
                                             "\r\n"
                                             "DE;T9;Text nine\r\n"
                                             "XY;YY;other\r\n";
    CImExTLR tlr(CImExBase::kImport, pfad);
    EXPECT_EQ(tlr.Run(0, 1, 0), 0);
    CElListe& faecher = *TheDaten().GetListe('F');
    auto* ma = faecher.FindByName("MA", 0);
    ASSERT_NE(ma, nullptr);
    EXPECT_EQ(ma->m_strLangname, "Mathematics");
    EXPECT_EQ(GetAliasName(ma, -1, 0), "3");
    EXPECT_TRUE(ma->m_aMerkmale.empty());
    auto* he = faecher.FindByName("HE", 0);
    ASSERT_NE(he, nullptr);
    EXPECT_EQ(he->m_aMerkmale, (std::vector<std::uint8_t>{'N', '4'}));
    EXPECT_EQ(he->m_strText, "stat");
    EXPECT_EQ(he->m_strFremddaten, "fd");
    EXPECT_EQ(faecher.FindByName("XX", 0), nullptr);
    EXPECT_EQ(faecher.FindByName("YY", 0), nullptr);
    ASSERT_NE(TheDaten().GetListe('=')->FindByName("T9", 0), nullptr);
    EXPECT_EQ(TheDaten().GetListe('=')->FindByName("T9", 0)->m_strLangname, "Text nine");
}
