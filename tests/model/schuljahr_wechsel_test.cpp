#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/datum.h"
#include "base/wochentag.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/schuljahr.h"
#include "model/schuljahrhilfen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/testenv.h"
#include "support/fixture.h"

namespace {

using testenv::Datum;

class SchuljahrWechselTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        SetWochentagOffset(1);
        testenv::SetSchuljahr(20050901, 20060630);
    }
    void TearDown() override
    {
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
        testenv::SetSchuljahr(20240902, 20250711);
    }
};

TEST_F(SchuljahrWechselTest, EveryStoredDateFollowsTheNewSchoolYear)
{
    CKla& k1a = *m_Schule.k1a;
    k1a.m_DatumVon = Datum(20050901);  // the old start: the new start
    k1a.m_DatumBis = Datum(20060315);  // moves by the year shift
    k1a.m_nKlaFlagsA &= static_cast<std::uint8_t>(~(CKla::kVonLeer | CKla::kBisLeer));
    CKla& k1b = *m_Schule.k1b;
    k1b.m_DatumVon = Datum(20051010);
    k1b.m_DatumBis = Datum(20060630);
    k1b.m_nKlaFlagsA |= CKla::kVonLeer;  // not given: exactly the new start
    k1b.m_nKlaFlagsA &= static_cast<std::uint8_t>(~CKla::kBisLeer);
    CGru& wpf = *m_Schule.wpf;
    wpf.m_Von = Datum(20051003);
    wpf.m_Bis = Datum(20060331);
    wpf.m_nDatumFlags = 0;
    auto ferien = std::make_unique<CFerien>();
    ferien->m_strName = "Weihnacht";
    ferien->m_Von = Datum(20051224);
    ferien->m_Bis = Datum(20060106);
    CFerien* weihnacht = static_cast<CFerien*>(TheFerienListe().Add(std::move(ferien)));

    TheDaten().SetSchuljahr(Datum(20060901), Datum(20070630), 1);

    const CSchuljahr& sj = TheSchuljahr();
    EXPECT_EQ(sj.m_nJahresVerschiebung, 1);
    EXPECT_EQ(sj.m_VorBeginn.GetYmd(), 20050901);
    EXPECT_EQ(sj.m_VorEnde.GetYmd(), 20060630);
    EXPECT_EQ(std::string(sj.m_szBeginn.begin(), sj.m_szBeginn.end()), "20060901");
    EXPECT_EQ(std::string(sj.m_szEnde.begin(), sj.m_szEnde.end()), "20070630");
    EXPECT_EQ(k1a.m_DatumVon.GetYmd(), 20060901);
    EXPECT_EQ(k1a.m_DatumBis.GetYmd(), 20070315);
    EXPECT_EQ(k1b.m_DatumVon.GetYmd(), 20060901);
    EXPECT_EQ(k1b.m_DatumBis.GetYmd(), 20070630);
    EXPECT_EQ(wpf.m_Von.GetYmd(), 20061003);
    EXPECT_EQ(weihnacht->m_Von.GetYmd(), 20061224);
    EXPECT_EQ(weihnacht->m_Bis.GetYmd(), 20070106);
    EXPECT_NE(sj.GetTagRecord(Datum(20070629).GetTag()), nullptr);
    EXPECT_EQ(sj.m_Bereich.m_Von.GetYmd(), 20060901);
    EXPECT_EQ(sj.m_Bereich.m_Bis.GetYmd(), 20070630);
    EXPECT_GT(sj.m_Bereich.m_nSchultage, 0);
    EXPECT_EQ(sj.m_nSchulwochen, 44);
}

TEST_F(SchuljahrWechselTest, LessonDatesFollowTheNewSchoolYear)
{
    CUnt* gegeben = TheUntListe().NewUnt();
    gegeben->m_VonDatum = Datum(20051003);
    gegeben->m_BisDatum = Datum(20060331);
    gegeben->m_nLeer = 0;
    CUnt* offen = TheUntListe().NewUnt();
    offen->m_VonDatum = Datum(20051003);
    offen->m_BisDatum = Datum(20060331);
    offen->m_nLeer = CUnt::kLeerVon | CUnt::kLeerBis;

    TheDaten().SetSchuljahr(Datum(20060901), Datum(20070630), 1);

    EXPECT_EQ(gegeben->m_VonDatum.GetYmd(), 20061003);
    EXPECT_EQ(gegeben->m_BisDatum.GetYmd(), 20070331);
    // Dates not given take the new start and end.
    EXPECT_EQ(offen->m_VonDatum.GetYmd(), 20060901);
    EXPECT_EQ(offen->m_BisDatum.GetYmd(), 20070630);
}

TEST_F(SchuljahrWechselTest, ANotGivenDateTakesTheNewStartWithoutAYearShift)
{
    CKla& k1a = *m_Schule.k1a;
    k1a.m_DatumVon = Datum(20051010);
    k1a.m_nKlaFlagsA |= CKla::kVonLeer;
    TheDaten().SetSchuljahr(Datum(20050905), Datum(20060630), 1);
    EXPECT_EQ(TheSchuljahr().m_nJahresVerschiebung, 0);
    EXPECT_EQ(k1a.m_DatumVon.GetYmd(), 20050905);
}

TEST_F(SchuljahrWechselTest, TheYearShiftRoundsAtHalfAYear)
{
    struct Fall {
        int tage;
        int verschiebung;
    };
    for (const Fall& fall : {Fall{365, 1}, Fall{183, 1}, Fall{182, 0}, Fall{-182, 0}, Fall{-183, -1}, Fall{-730, -2}}) {
        testenv::SetSchuljahr(20050901, 20060630);
        CDatum beginn = Datum(20050901);
        CDatum ende = Datum(20060630);
        beginn.AddTage(fall.tage);
        ende.AddTage(fall.tage);
        TheDaten().SetSchuljahr(beginn, ende, 1);
        EXPECT_EQ(TheSchuljahr().m_nJahresVerschiebung, fall.verschiebung) << fall.tage;
    }
}

TEST_F(SchuljahrWechselTest, TheSameDatesChangeNothing)
{
    CKla& k1a = *m_Schule.k1a;
    k1a.m_DatumVon = Datum(20051010);
    TheSchuljahr().m_nJahresVerschiebung = 7;
    TheDaten().SetSchuljahr(Datum(20050901), Datum(20060630), 1);
    EXPECT_EQ(TheSchuljahr().m_nJahresVerschiebung, 7);
    EXPECT_EQ(k1a.m_DatumVon.GetYmd(), 20051010);
    EXPECT_EQ(TheSchuljahr().m_VorBeginn.GetYmd(), 20050901);
}

TEST_F(SchuljahrWechselTest, MonthsAndWeeksOfTheSchoolYear)
{
    auto ymd = [](int tag) { return CDatum::FromTag(tag).GetYmd(); };
    EXPECT_EQ(ymd(MonthStartDay(9)), 20050901);
    EXPECT_EQ(ymd(MonthStartDay(1)), 20060101);
    EXPECT_EQ(ymd(MonthEndDay(2)), 20060228);
    EXPECT_EQ(ymd(MonthEndDay(12)), 20051231);
    testenv::SetSchuljahr(20050801, 20060731);
    // August follows July: its first day is not after the start.
    EXPECT_EQ(ymd(MonthEndDay(7)), 20060731);
    testenv::SetSchuljahr(20050901, 20060630);

    int erste = 0;
    int letzte = 0;
    MonatsWochen(9, 5, erste, letzte, 0);  // 1.9.2005 a Thursday, 30.9. a Friday
    EXPECT_EQ(erste, 35);
    EXPECT_EQ(letzte, 39);
    MonatsWochen(9, 2005, erste, letzte, kLetzteVolleWoche);
    EXPECT_EQ(letzte, 38);
    MonatsWochen(9, 2005, erste, letzte, kSchulwochen);
    EXPECT_EQ(erste, 1);
    EXPECT_EQ(letzte, 5);
    MonatsWochen(8, 2005, erste, letzte, kImSchuljahr);
    EXPECT_EQ(erste, 0);
    EXPECT_EQ(letzte, 0);
    EXPECT_EQ(WochenImJahr(2005, 0), 52);
    EXPECT_EQ(WochenImJahr(5, kSchulwochen), 18);

    EXPECT_EQ(TagStundeText(Datum(20050905).GetTag(), 3), "5.9. / Mo-3");
    EXPECT_EQ(TagStundeText(Datum(20050905).GetTag(), 99), "5.9. / 99");
    EXPECT_GT(HeuteYmd(), 20200101);
}

TEST_F(SchuljahrWechselTest, AFromToPairIsMadeValid)
{
    CDatum von = Datum(20050801);
    CDatum bis = Datum(20050910);
    VonBisAnpassen(von, bis, 0);
    EXPECT_EQ(von.GetYmd(), 20050901);
    EXPECT_EQ(bis.GetYmd(), 20050910);

    von = Datum(20051020);
    bis = Datum(20051010);
    VonBisAnpassen(von, bis, 0);
    EXPECT_EQ(von.GetYmd(), 20051010);
    EXPECT_EQ(bis.GetYmd(), 20051020);

    von = Datum(20051012);  // a Wednesday
    VonBisAnpassen(von, bis, 2);
    EXPECT_EQ(von.GetYmd(), 20051010);
    EXPECT_EQ(bis.GetYmd(), 20051017);

    von = Datum(20060720);
    VonBisAnpassen(von, bis, 1);
    EXPECT_EQ(von.GetYmd(), 20060630);
    EXPECT_EQ(bis.GetYmd(), 20060630);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace
