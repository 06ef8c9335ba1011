// The calendar days' and the absences' records of the data file: written
// byte for byte, read back, and the lines of a day outside the school year
// passed over.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "kalenderschule.h"

namespace {

int Tag(int ymd) { return testenv::Datum(ymd).GetTag(); }

class TagesSaetzeTest : public KalenderSchulTest {
protected:
    void SetUp() override
    {
        KalenderSchulTest::SetUp();
        SetKalenderTag(testenv::Datum(20240801));
        krank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "krank"));
    }
    void TearDown() override
    {
        TheDaten().SetLandCode("");
        KalenderSchulTest::TearDown();
    }
    static std::vector<std::string> Kalenderzeilen()
    {
        CAsciZeilen zeilen;
        TheKalender().WriteRecords(zeilen);
        zeilen.FinishLines();
        return zeilen.Zeilen();
    }
    static void Lesen(const std::vector<std::string>& zeilen)
    {
        CKalender& kalender = TheKalender();
        for (const std::string& zeile : zeilen) {
            if (zeile.starts_with("0K")) {
                kalender.ReadRecord(zeile);
            } else {
                kalender.ReadUnterSatz(zeile);
            }
        }
        kalender.Normalize();
    }
    CAbsenzGrund* krank = nullptr;
};

const std::vector<std::string> kTage = {
    "0K ,,20240910,,krank,,Konferenz; Aula",
    "Ks ,,,5,6",
    "Kt             Elternabend~ab 19 Uhr",
    "Kt             Lehrer",
    "KnLHugo, Maier",
};

TEST_F(TagesSaetzeTest, ADayWritesItsNoteFreePeriodsAndTextsByteForByte)
{
    CKalTag& tag = *TheKalender().GetTag(Tag(20240910));
    tag.m_Text = "Konferenz, Aula";
    tag.m_pGrund = krank;
    tag.m_FreieStunden = {5, 6};
    tag.m_Texte.push_back({' ', "Elternabend\r\nab 19 Uhr", {}});
    tag.m_Texte.push_back({'L', "Lehrer", {m_Schule.hugo, m_Schule.maier}});
    // A day with only its marks writes nothing.
    TheKalender().GetTag(Tag(20240911))->m_Flags = CKalTag::kUnterrichtsfrei | CKalTag::kFeiertag;
    EXPECT_EQ(Kalenderzeilen(), kTage);

    TheKalender().Build();
    Lesen(kTage);
    const CKalTag& gelesen = *TheKalender().GetTag(Tag(20240910));
    EXPECT_EQ(gelesen.m_Text, "Konferenz; Aula");
    EXPECT_EQ(gelesen.m_pGrund, krank);
    EXPECT_EQ(gelesen.m_FreieStunden, (WordArray{5, 6}));
    ASSERT_EQ(gelesen.m_Texte.size(), 2U);
    EXPECT_EQ(gelesen.m_Texte[0].m_Text, "Elternabend\r\nab 19 Uhr");
    EXPECT_EQ(gelesen.m_Texte[1].m_cArt, 'L');
    EXPECT_EQ(gelesen.m_Texte[1].m_Elemente, (std::vector<CElement*>{m_Schule.hugo, m_Schule.maier}));
    EXPECT_EQ(Kalenderzeilen(), (std::vector<std::string>{kTage[0], kTage[1], kTage[2], kTage[3], kTage[4]}));
}

TEST_F(TagesSaetzeTest, ReadingSkipsWhatDoesNotFit)
{
    Lesen({
        // Outside the school year: the day and its lines are passed over.
        "0K ,,20240731,,,,Sommer,,,",
        "Ks ,,,1,",
        "Kt             Ferien",
        // Periods beyond the day's are dropped; a text without a text line
        // before takes no elements; an old text becomes the first day text.
        "0K ,,20240902,,,Alter Text,,,,U",
        "KnLHugo",
        "Ks ,,,0,9,3,",
    });
    const CKalTag& erster = *TheKalender().GetTag(Tag(20240801));
    EXPECT_TRUE(erster.m_Text.empty());
    EXPECT_TRUE(erster.m_FreieStunden.empty());
    EXPECT_TRUE(erster.m_Texte.empty());
    const CKalTag& tag = *TheKalender().GetTag(Tag(20240902));
    EXPECT_EQ(tag.m_FreieStunden, (WordArray{3}));
    ASSERT_EQ(tag.m_Texte.size(), 1U);
    EXPECT_EQ(tag.m_Texte[0].m_Text, "Alter Text");
    EXPECT_EQ(tag.m_Texte[0].m_cArt, ' ');
    EXPECT_TRUE(tag.IstUnterrichtsfrei());
}

TEST_F(TagesSaetzeTest, AbsenceRecordsWrittenAndRead)
{
    CAbsenz& absenz = TheTavero().CAbsenzNeu();
    absenz.SetElement(m_Schule.hugo);
    absenz.SetBis(testenv::Datum(20240913));
    absenz.SetStundeVon(3);
    absenz.m_pGrund = krank;
    absenz.m_strText = "Kur, Reha";
    absenz.SetMarke(CAbsenz::kUeberlappung, true);
    CAsciZeilen zeilen;
    absenz.WriteRecord(zeilen);
    zeilen.FinishLines();
    const std::string satz = "0A ,1,L,Hugo,20240801,20240913,krank,Kur; Reha,3,8,,,,U";
    EXPECT_EQ(zeilen.Zeilen(), (std::vector<std::string>{satz}));

    struct Fall {
        std::string zeile;
        int nummer;
        int von;
        int bis;
        int stundeVon;
        int stundeBis;
        bool inaktiv;
    };
    const Fall faelle[] = {
        {satz, 1, 20240801, 20240913, 3, 8, false},
        {"0A ,,L,Hugo,20240905,20240905,,,0,99,,,,", CAbsenz::kOhneNummer, 20240905, 20240905, 1, 8, false},
        {"0A ,7,K,1a,20240728,20240805,,,,,,,,", 7, 20240801, 20240805, 1, 8, false},
        {"0A ,8,K,1a,20240701,20240720,,,,,,,,", 8, 20240701, 20240720, 1, 8, true},
    };
    for (const Fall& fall : faelle) {
        const auto gelesen = CAbsenz::CAbsenzFromRecord(fall.zeile);
        EXPECT_EQ(gelesen->m_nNummer, fall.nummer) << fall.zeile;
        EXPECT_EQ(gelesen->m_Von.GetYmd(), fall.von) << fall.zeile;
        EXPECT_EQ(gelesen->m_Bis.GetYmd(), fall.bis) << fall.zeile;
        EXPECT_EQ(gelesen->m_nStundeVon, fall.stundeVon) << fall.zeile;
        EXPECT_EQ(gelesen->m_nStundeBis, fall.stundeBis) << fall.zeile;
        EXPECT_EQ(gelesen->IsGeloescht(), fall.inaktiv) << fall.zeile;
        EXPECT_FALSE(gelesen->IsNeu()) << fall.zeile;  // stored already
        EXPECT_EQ(gelesen->IsWritable(), !fall.inaktiv && gelesen->m_pElement != nullptr) << fall.zeile;
    }
    const auto gelesen = CAbsenz::CAbsenzFromRecord(satz);
    EXPECT_EQ(gelesen->m_pElement, m_Schule.hugo);
    EXPECT_EQ(gelesen->m_pGrund, krank);
    EXPECT_EQ(gelesen->m_strText, "Kur; Reha");
    EXPECT_EQ(gelesen->m_nMarken, CAbsenz::kUeberlappung);
}

TEST_F(TagesSaetzeTest, ReasonsOfSchoolTypeOneAndRenumberingOnImport)
{
    auto* achtundzwanzig = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "028"));
    TheDaten().SetLandCode("AT");
    const auto absenz = CAbsenz::CAbsenzFromRecord("0A ,3,L,Hugo,20240902,20240902,128,,,,,,,");
    EXPECT_EQ(absenz->m_pGrund, achtundzwanzig);
    EXPECT_EQ(absenz->GetATBezugsCode(), "250");
    TheDaten().SetLandCode("");

    CTavero& tavero = TheTavero();
    tavero.AddAbsenz(CAbsenz::CAbsenzFromRecord("0A ,3,L,Hugo,20240902,20240902,,,,,,,,"));
    tavero.m_Flags2 |= CTavero::kLaden | CTavero::kImport;
    const auto importiert = CAbsenz::CAbsenzFromRecord("0A ,3,L,Maier,20240903,20240903,,,,,,,,");
    tavero.m_Flags2 = 0;
    EXPECT_EQ(importiert->m_nNummer, 4);
    EXPECT_EQ(tavero.m_Umnummerung.at(3), 4);
    EXPECT_NE(importiert->m_nMarken & CAbsenz::kImportiert, 0);
}

TEST_F(TagesSaetzeTest, StatisticsCodesAndWorkingCopies)
{
    CTavero& tavero = TheTavero();
    struct Fall {
        std::string text;
        std::vector<char> buchstaben;
        std::vector<std::int32_t> punkte;
    };
    const Fall faelle[] = {
        {"X=20;a=-45;;b=3", {'X', 'a'}, {20, -45}},
        {"=5;X=1", {'X'}, {1}},
        {"a=1;b=2;c=3;d=4;e=5;f=6;g=7;h=8;i=9;j=10", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'},
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"", {}, {}},
    };
    for (const Fall& fall : faelle) {
        tavero.m_StatKzText = fall.text;
        tavero.ParseStatKzPunkte();
        EXPECT_EQ(tavero.m_StatKzBuchst, fall.buchstaben) << fall.text;
        EXPECT_EQ(tavero.m_StatKzPunkte, fall.punkte) << fall.text;
    }

    // The working copy is made once and kept by the manager.
    CVertretung& vertretung = tavero.NeueVertretung(testenv::Datum(20240902), 2);
    CVertretung* kopie = tavero.GetVtrKopie(&vertretung);
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(kopie, &vertretung);
    EXPECT_EQ(tavero.GetVtrKopie(&vertretung), kopie);
    EXPECT_EQ(tavero.GetVtrKopie(nullptr), nullptr);

    // The reset lock keeps everything.
    tavero.m_Flags3 |= CTavero::kResetSperre;
    tavero.Reset(CTavero::kResetNeu);
    EXPECT_EQ(tavero.GetVertretungen().size(), 1U);
    tavero.m_Flags3 = 0;
    tavero.Reset(CTavero::kResetNeu);
    EXPECT_TRUE(tavero.GetVertretungen().empty());
    EXPECT_NE(tavero.m_Flags2 & CTavero::kLaden, 0);
    EXPECT_EQ(tavero.m_Gewichte, CTavero::kStandardGewichte);
}

}  // namespace
