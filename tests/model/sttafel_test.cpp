#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture.h"
#include "model/elementdatei.h"
#include "model/lesezustand.h"
#include "model/sttafel.h"

namespace {

// A "TT" record: the head of 16 columns, then the fields.
std::string TT(const std::string& kopf, const std::string& felder)
{
    std::string line = kopf;
    line.resize(16, ' ');
    return line + felder;
}

TEST(SttFach, ReadsTheTTRecord)
{
    struct Fall {
        const char* was;
        std::string line;
        int wochenMin, wochenMax, doppelMin, doppelMax;
        int flagI, flagA;
        std::uint8_t flags;
        const char* name;
        char art;
        std::vector<std::uint8_t> bloecke;
        int wert1, wert2;
    };
    const Fall faelle[] = {
        {"every field", TT("TT  2  4  1  21", ",MA,F,2~3~0~4,5~6~1~0~1,X{1{2{3{4{"), 2, 4, 1, 2, 1, 0,
         CSttFach::kSchalter1 | CSttFach::kSchalter3, "MA", 'F', {2, 3}, 5, 6},
        {"blank numbers and field 4", TT("TT             1", ",D*,G,,"), 0, 99, 0, 99, 0, 1, 0x7F, "D*", 'G', {}, 0,
         0},
        {"maxima below the minima are raised", TT("TT  5  3  4  1  ", ",SP"), 5, 5, 4, 4, 0, 0,
         CSttFach::kSchalterBits, "SP", 'F', {}, 0, 0},
        {"too large numbers are lowered", TT("TT150  0  0  0", ",X,,,0~0~0~0~0"), 99, 99, 0, 0, 0, 0, 0, "X",
         'F', {}, 0, 0},
        {"a short line", "TT  1", 1, 99, 0, 99, 0, 0, 0x7E, "", 'F', {}, 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const CSttFach zeile = CSttFach::FromRecord(fall.line);
        EXPECT_EQ(zeile.m_nWochenMin, fall.wochenMin);
        EXPECT_EQ(zeile.m_nWochenMax, fall.wochenMax);
        EXPECT_EQ(zeile.m_nDoppelMin, fall.doppelMin);
        EXPECT_EQ(zeile.m_nDoppelMax, fall.doppelMax);
        EXPECT_EQ(zeile.m_nFlagI, fall.flagI);
        EXPECT_EQ(zeile.m_nFlagA, fall.flagA);
        EXPECT_EQ(zeile.m_nFlags, fall.flags);
        EXPECT_EQ(zeile.m_strFach, fall.name);
        EXPECT_EQ(zeile.m_cArt, fall.art);
        EXPECT_EQ(zeile.m_aBloecke, fall.bloecke);
        EXPECT_EQ(zeile.m_nWert1, fall.wert1);
        EXPECT_EQ(zeile.m_nWert2, fall.wert2);
    }
    const CSttFach zeile = CSttFach::FromRecord(faelle[0].line);
    EXPECT_EQ(zeile.m_cStatistik, 'X');
    EXPECT_EQ(zeile.m_aStatistik, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
}

TEST(SttFach, StatisticsText)
{
    struct Fall {
        char buchstabe;
        std::array<std::int32_t, 4> zahlen;
        const char* text;
    };
    const Fall faelle[] = {
        {0, {0, 0, 0, 0}, ""},
        {'X', {0, 0, 0, 0}, "X{0{0{0{0{"},
        {0, {0, 0, 7, 0}, " {0{0{7{0{"},
        {'a', {1, -2, 30, 400}, "a{1{-2{30{400{"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        CSttFach zeile;
        zeile.m_cStatistik = fall.buchstabe;
        zeile.m_aStatistik = fall.zahlen;
        EXPECT_EQ(zeile.GetStatistik(), fall.text);
        CSttFach gelesen;
        gelesen.m_cStatistik = 'Q';
        gelesen.m_aStatistik = {9, 9, 9, 9};
        gelesen.SetStatistik(fall.text);
        EXPECT_EQ(gelesen.m_cStatistik, fall.buchstabe);
        EXPECT_EQ(gelesen.m_aStatistik, fall.zahlen);
    }
    // Missing fields read as 0.
    CSttFach zeile;
    zeile.SetStatistik("B{5{");
    EXPECT_EQ(zeile.m_cStatistik, 'B');
    EXPECT_EQ(zeile.m_aStatistik, (std::array<std::int32_t, 4>{5, 0, 0, 0}));
}

TEST(SttFach, FlagLettersAndAtoiText)
{
    CSttFach zeile;
    zeile.ReadFlagLetters("AI");
    EXPECT_EQ(zeile.m_nFlagA, 1);
    EXPECT_EQ(zeile.m_nFlagI, 1);
    zeile.ReadFlagLetters("X A");
    EXPECT_EQ(zeile.m_nFlagA, 1);
    EXPECT_EQ(zeile.m_nFlagI, 0);

    const std::pair<const char*, int> faelle[] = {
        {"", 0}, {"42", 42}, {"  -17x3", -17}, {"+8", 8}, {"abc", 0}, {"99999999999", 2147483647}, {"-", 0},
    };
    for (const auto& [text, wert] : faelle) EXPECT_EQ(AtoiText(text), wert) << text;
}

TEST_F(SchulTest, SubjectLineMatchesSubjects)
{
    m_Schule.de->m_strFachgruppe = "SPR";
    m_Schule.ma->m_strFachgruppe = "MINT";
    struct Fall {
        const char* name;
        char art;
        std::vector<std::string> passend;
    };
    const Fall faelle[] = {
        {"MA", 'F', {"MA"}},
        {"M*", 'F', {"MA"}},
        {"?P", 'F', {"SP"}},
        {"MINT", 'G', {"MA"}},
        {"*", 'G', {"DE", "MA"}},  // never a subject without a group
        {"*", 'F', {"DE", "MA", "SP"}},
        {"SPR", 'F', {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.name) + " " + fall.art);
        CSttFach zeile;
        zeile.m_strFach = fall.name;
        zeile.m_cArt = fall.art;
        std::vector<std::string> passend;
        for (const CFa* fach : {m_Schule.de, m_Schule.ma, m_Schule.sp}) {
            if (zeile.PasstFach(*fach)) passend.push_back(fach->m_strName);
        }
        EXPECT_EQ(passend, fall.passend);
    }
}

TEST_F(SchulTest, CurriculumReadsItsLinesAndCopies)
{
    const auto gelesen = fixture::AusSatz<CStTafel>('S', "00S  ,OS,Oberstufe");
    CStTafel& tafel = *gelesen;
    EXPECT_EQ(tafel.m_cArt, 'S');
    EXPECT_EQ(TheLeseZustand().m_pStTafel, &tafel);
    EXPECT_EQ(TheLeseZustand().m_pListe, &Liste('S'));
    ReadStTafelTT(tafel, TT("TT  3", ",DE"));
    ReadStTafelTT(tafel, TT("TT  4", ",MA,,2~2"));
    tafel.m_nWert1 = 5;
    ASSERT_EQ(tafel.m_aFaecher.size(), 2U);
    EXPECT_EQ(tafel.m_aFaecher[1].m_strFach, "MA");

    // A copy onto itself changes nothing.
    const std::vector<CSttFach> vorher = tafel.m_aFaecher;
    tafel.CopyFrom(tafel, 0);
    EXPECT_EQ(tafel.m_aFaecher, vorher);

    CStTafel& ahs = *m_Schule.ahs;
    ReadStTafelTT(ahs, TT("TT  1", ",SP"));
    ahs.CopyFrom(tafel, 0);
    EXPECT_EQ(ahs.m_strName, "OS");
    EXPECT_EQ(ahs.m_aFaecher, vorher);
    EXPECT_EQ(ahs.m_nWert1, 5);
    ahs.ClearData();
    EXPECT_TRUE(ahs.m_aFaecher.empty());
    EXPECT_EQ(tafel.m_aFaecher.size(), 2U);
}

}  // namespace
