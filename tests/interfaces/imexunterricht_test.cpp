// Lessons in the interchange record: kind-5 records per coupling line or
// class, kind-11 records per placement, and lines read back into the
// lesson. Records are positioned by hand.

#include <gtest/gtest.h>

#include <string>

#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

class ImExUnterrichtTest : public SchulTest {
protected:
    // A kind-5 record at line `zeile`, class position `klasse`.
    static void Schreibe(CUnt& unt, CImExSatz& satz, int zeile, int klasse = 0)
    {
        satz.ClearFelder();
        satz.SetSubPositionen(zeile, klasse, -1);
        unt.WriteImEx(satz);
    }
};

TEST_F(ImExUnterrichtTest, LinesAndClassMarkers)
{
    CUnt& unt = NeuerUnt(7, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo, m_Schule.r101},
                             {m_Schule.sp, {m_Schule.k2a}, m_Schule.maier}},
                         3);
    CImExSatz satz(kImExUntZeile);
    Schreibe(unt, satz, 0, 1);
    int zeilenArt = -1;
    EXPECT_EQ(satz.GetZeile(zeilenArt), "7");
    EXPECT_EQ(zeilenArt, 0);
    EXPECT_EQ(satz.GetFeld(0), "7");
    EXPECT_EQ(satz.GetFeld(5), "36");
    EXPECT_EQ(satz.GetFeld(10), "DE");
    EXPECT_EQ(satz.GetFeld(16), "K");
    EXPECT_EQ(satz.GetFeld(8), "1b");
    EXPECT_EQ(satz.GetFeld(9), "Hugo");
    EXPECT_EQ(satz.GetFeld(20), "R101");
    EXPECT_EQ(satz.GetFeld(11), "T");
    EXPECT_EQ(satz.GetFeld(36), "");
    const int erste = std::stoi(satz.GetFeld(18));
    EXPECT_GT(erste, 0);
    // The line keeps its number; the next line gets the next one.
    Schreibe(unt, satz, 0, 0);
    EXPECT_EQ(satz.GetFeld(18), std::to_string(erste));
    Schreibe(unt, satz, 1, 0);
    EXPECT_EQ(satz.GetFeld(18), std::to_string(erste + 1));

    // Half period: 30; option 0x10 lists the classes with marker M.
    unt.m_nFlags |= CUnt::kHalbeStunde;
    satz.AddOptions(0x10);
    Schreibe(unt, satz, 0, 0);
    EXPECT_EQ(satz.GetFeld(5), "30");
    EXPECT_EQ(satz.GetFeld(16), "M");
    EXPECT_EQ(satz.GetFeld(8), "1a,1b");
    // A line of one class stays K.
    Schreibe(unt, satz, 1, 0);
    EXPECT_EQ(satz.GetFeld(16), "K");
    EXPECT_EQ(satz.GetFeld(8), "2a");
    // The foreign key is the line.
    unt.m_strText2 = "U-7";
    Schreibe(unt, satz, 1, 0);
    EXPECT_EQ(satz.GetZeile(zeilenArt), "U-7");
    EXPECT_EQ(zeilenArt, 1);
    EXPECT_EQ(satz.GetFeld(0), "7");
    EXPECT_EQ(CImExSatz::FindUnterricht("U-7", 1), &unt);
    EXPECT_EQ(CImExSatz::FindUnterricht("U-8", 1), nullptr);
}

TEST_F(ImExUnterrichtTest, ClassAliasWithOption0x1)
{
    CUnt& unt = NeuerUnt(11, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo},
                              {m_Schule.ma, {m_Schule.k2a}, m_Schule.maier}});
    auto alias = std::make_unique<CAlias>('K');
    alias->m_strName = "1ab";
    alias->m_apElemente = {m_Schule.k1a, m_Schule.k1b};
    CAlias* gesetzt = AddAlias(std::move(alias));
    CImExSatz satz(kImExUntZeile);
    satz.AddOptions(0x1 | 0x10);
    Schreibe(unt, satz, 0, 0);
    EXPECT_EQ(satz.GetFeld(16), "A");
    EXPECT_EQ(satz.GetFeld(8), "1ab");
    // A line of one class looks for an alias only with option 0x4.
    Schreibe(unt, satz, 1, 0);
    EXPECT_EQ(satz.GetFeld(16), "K");
    CAliasIter iter('K', CAliasIter::kAllePerioden, CAliasIter::kMitGeloeschten);
    while (CAlias* a = iter.Next()) {
        if (a == gesetzt) iter.Remove(a);
    }
}

TEST_F(ImExUnterrichtTest, LinesReadBackIntoALesson)
{
    CUnt& quelle = NeuerUnt(8, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101, m_Schule.r102},
                                {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}},
                            3);
    quelle.m_aKoppZeilen[0].m_strText1 = "Zeilentext";
    quelle.m_aKoppZeilen[0].m_cCode = 'Q';
    quelle.m_aKlaZeichen[0] = '2';
    quelle.m_strText1 = "Unterrichtstext";
    quelle.m_strCodes = "ab";
    CImExSatz satz(kImExUntZeile);
    CUnt ziel;
    for (int zeile = 0; zeile < 2; ++zeile) {
        Schreibe(quelle, satz, zeile, 0);
        EXPECT_EQ(satz.GetFeld(5), "36");
        satz.SetFeld(5, "3");  // read as whole periods
        satz.SetSubPositionen(-1, -1, -1);
        satz.SetZeilenZaehler(zeile + 1);
        ziel.ReadImEx(satz);
    }
    EXPECT_EQ(ziel.m_nStunden, 3);
    ASSERT_EQ(ziel.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(ziel.m_apFa, quelle.m_apFa);
    EXPECT_EQ(ziel.m_apKla, quelle.m_apKla);
    EXPECT_EQ(ziel.m_apLe, quelle.m_apLe);
    ASSERT_EQ(ziel.m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(ziel.m_aRaumZeilen[0].m_pRaum, m_Schule.r101);
    EXPECT_EQ(ziel.m_aRaumZeilen[0].m_pWunschRaum, m_Schule.r102);
    EXPECT_EQ(ziel.m_aKoppZeilen[0].m_nRaumIndex, 1);
    EXPECT_EQ(ziel.m_aKoppZeilen[1].m_nRaumIndex, 0);
    EXPECT_EQ(ziel.m_aKoppZeilen[0].m_strText1, "Zeilentext");
    EXPECT_EQ(ziel.m_aKoppZeilen[0].m_cCode, 'Q');
    EXPECT_EQ(ziel.m_aKoppZeilen[0].m_nNummer, quelle.m_aKoppZeilen[0].m_nNummer);
    ASSERT_GE(ziel.m_aKlaZeichen.size(), 1U);
    EXPECT_EQ(ziel.m_aKlaZeichen[0], '2');
    // Field 23 only from the first line; a statistics letter the lesson
    // has is not appended again.
    EXPECT_EQ(ziel.m_strText1, "Unterrichtstext");
    EXPECT_EQ(ziel.m_strCodes, "ab");
    // An empty field 36 sets nine blanks.
    EXPECT_EQ(std::string(ziel.m_szWert.begin(), ziel.m_szWert.end()), "         ");

    // Without field 18 the teacher's line without subject is completed; a
    // number no line has appends a line with it.
    CUnt offen;
    offen.m_apLe = {m_Schule.hugo};
    offen.m_aKoppZeilen.emplace_back();
    offen.m_aKoppZeilen[0].m_nLeIndex = 1;
    CImExSatz zeile(kImExUntZeile);
    zeile.SetZeile(0, "9", CImExSatz::kFeldErsetzen);
    zeile.SetFeld(9, "Hugo");
    zeile.SetFeld(10, "SP");
    offen.ReadImEx(zeile);
    ASSERT_EQ(offen.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(offen.m_aKoppZeilen[0].m_nFaIndex, 1);
    zeile.SetFeld(18, "4711");
    offen.ReadImEx(zeile);
    ASSERT_EQ(offen.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(offen.m_aKoppZeilen[1].m_nNummer, 4711);
    // Option 0x10 reads a class list into one line.
    zeile.AddOptions(0x10);
    zeile.SetFeld(8, "1a,2a");
    offen.ReadImEx(zeile);
    ASSERT_EQ(offen.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(offen.m_aKoppZeilen[1].m_aKlaIndex.size(), 2U);
    EXPECT_EQ(offen.m_apKla, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k2a}));
}

TEST_F(ImExUnterrichtTest, DatesStayInsideTheSchoolYear)
{
    testenv::SetSchuljahr(20240902, 20250630);
    const int anfang = 20240902;
    const int ende = 20250630;
    struct Fall {
        int feld;
        int ymd;
        int erwartet;
        bool leer;
    };
    const Fall faelle[] = {
        {13, anfang - 10000, anfang, true},  // before the start: the start, unset
        {13, ende + 10000, ende, false},     // after the end: the end, set
        {14, ende + 10000, ende, true},
        {14, anfang - 10000, anfang, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld * 100000000 + f.ymd);
        CUnt unt;
        CImExSatz satz(kImExUntZeile);
        satz.SetFeldInt(f.feld, f.ymd);
        unt.ReadImEx(satz);
        const CDatum& datum = f.feld == 13 ? unt.m_VonDatum : unt.m_BisDatum;
        const std::uint8_t bit = f.feld == 13 ? CUnt::kLeerVon : CUnt::kLeerBis;
        EXPECT_EQ(datum.GetYmd(), f.erwartet);
        EXPECT_EQ((unt.m_nLeer & bit) != 0, f.leer);
    }
    // A single character after the letter leaves date and mark.
    CUnt unt;
    const int vorher = unt.m_VonDatum.GetYmd();
    const std::uint8_t leer = unt.m_nLeer;
    CImExSatz satz(kImExUntZeile);
    satz.SetFeld(13, "1");
    unt.ReadImEx(satz);
    EXPECT_EQ(unt.m_VonDatum.GetYmd(), vorher);
    EXPECT_EQ(unt.m_nLeer, leer);
    testenv::SetSchuljahr(0, 0);
}

TEST_F(ImExUnterrichtTest, PlacementsMergedWithOption0x100)
{
    CUnt& unt = NeuerUnt(9, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 3);
    const CZeitraster& raster = TheZeitraster();
    for (int n = 0; n < 3; ++n) Platziere(unt, n, raster.GetStundenNr(2, n + 2));
    CImExSatz satz(11);
    satz.SetSubPositionen(0, 0, 0);
    unt.WriteImEx(satz);
    EXPECT_EQ(satz.GetFeld(20), "1");
    EXPECT_EQ(satz.GetFeld(21), "R101");
    EXPECT_EQ(satz.GetFeld(22), "2");
    EXPECT_EQ(satz.GetFeld(23), "12");
    EXPECT_EQ(satz.GetFeld(27), "1");
    EXPECT_EQ(satz.GetFeld(28), "1");
    satz.AddOptions(0x100);
    unt.WriteImEx(satz);
    EXPECT_EQ(satz.GetFeld(27), "3");
    // A room changing in the run ends it.
    unt.m_aStd[2].m_apRaeume = {m_Schule.r102};
    unt.WriteImEx(satz);
    EXPECT_EQ(satz.GetFeld(27), "2");
}

TEST_F(ImExUnterrichtTest, PlacementReadAtDayAndPeriodFromOne)
{
    CUnt& unt = NeuerUnt(10, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 2);
    const CZeitraster& raster = TheZeitraster();
    CImExSatz satz(11);
    satz.SetFeld(8, "1a");
    satz.SetFeld(9, "Hugo");
    satz.SetFeld(10, "DE");
    satz.SetFeld(22, "2");
    satz.SetFeld(23, "3");
    satz.SetFeld(27, "");
    satz.SetFeld(21, "R102");
    unt.ReadImEx(satz);
    const CUntStd* std = unt.GetStd(raster.GetStundenNr(2, 3));
    ASSERT_NE(std, nullptr);
    // Field 21 is the placement's room: the line keeps its room row, whose
    // column the placement fills.
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
    const int raumZeile = unt.m_aKoppZeilen[0].m_nRaumIndex;
    ASSERT_EQ(raumZeile, 1);
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 1U);
    ASSERT_EQ(std->m_apRaeume.size(), 1U);
    EXPECT_EQ(std->m_apRaeume[0], m_Schule.r102);
    EXPECT_EQ(unt.GetStd(raster.GetStundenNr(2, 4)), nullptr) << "field 27 empty: one period";
    // The export writes twelfths for that placement.
    CImExSatz aus(11);
    const auto index = static_cast<int>(std - unt.m_aStd.data());
    aus.SetSubPositionen(0, 0, index);
    unt.WriteImEx(aus);
    EXPECT_EQ(aus.GetFeld(23), "24");
}

}  // namespace
