// The lesson field readers against the lesson import of the interchange
// record: coupling lines from class lists, student counts given by their
// mode letter alone, the bounds of date ranges and line texts by letter.

#include <gtest/gtest.h>

#include "base/datum.h"
#include "interfaces/imexsatz.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untfeldleser.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace untfeldleser_test {

class UntFeldLeserTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20260901, 20270630);
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
};

TEST_F(UntFeldLeserTest, AClassListUnderOption0x10GivesOneLineWithBothClasses)
{
    CUnt& unt = koppschule::NeuerUnt(7, {});
    CImExSatz satz(kImExUntZeile);
    satz.AddOptions(CImExSatz::kOptListen);
    satz.SetFeld(9, "Hugo");
    satz.SetFeld(10, "MA");
    satz.SetFeld(8, "1a,1b");
    EXPECT_EQ(ReadKoppZeilen(unt, satz), 0);
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(unt.m_apKla, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k1b}));
    EXPECT_EQ(FindKoppZeileByLehrer(&unt, "HUGO"), 0);
    EXPECT_EQ(FindKoppZeileByLehrer(&unt, "Maier"), -1);
    EXPECT_EQ(FindKoppZeileByLehrer(&unt, ""), -1);
    EXPECT_EQ(FindKoppZeileByLehrer(nullptr, "Hugo"), -1);
}

TEST_F(UntFeldLeserTest, CountsOfTheirLetterAloneAndLineTextsByLetter)
{
    CUnt& unt = koppschule::NeuerUnt(7, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
    CKoppZeile& zeile = unt.m_aKoppZeilen[0];
    zeile.m_nSchueler1 = 12;
    zeile.m_nFlags = CKoppZeile::kAnzahl2Leer;
    zeile.m_strText1 = "Lab";
    zeile.m_strText2 = "weg";
    CImExSatz satz(kImExUntZeile);
    satz.SetFeld(9, "Hugo");
    satz.SetFeld(10, "MA");
    satz.SetFeld(26, "");
    satz.SetFeld(27, "");
    satz.SetFeld(33, " 2", CImExSatzKern::kFeldAnhaengen);
    satz.SetFeld(38, "x", CImExSatzKern::kFeldLoeschen);
    ReadKoppZeilen(unt, satz);
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(zeile.m_nSchueler1, 12);
    EXPECT_EQ(zeile.m_nFlags & CKoppZeile::kAnzahl1Leer, 0);
    EXPECT_NE(zeile.m_nFlags & CKoppZeile::kAnzahl2Leer, 0);
    EXPECT_EQ(zeile.m_strText1, "Lab 2");
    EXPECT_EQ(zeile.m_strText2, "");

    satz.SetFeld(27, "8");
    ReadKoppZeilen(unt, satz);
    EXPECT_EQ(zeile.m_nSchueler2, 8);
    EXPECT_EQ(zeile.m_nFlags & CKoppZeile::kAnzahl2Leer, 0);
}

// A lesson record without rooms, line code or line value keeps the line's;
// a placement record changes none of the line's fields: its fields 20 to
// 28 are the placement's (occupied, room, times, count, line).
TEST_F(UntFeldLeserTest, ARecordChangesOnlyTheLineFieldsItGives)
{
    CUnt& unt = koppschule::NeuerUnt(7, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}});
    CKoppZeile& zeile = unt.m_aKoppZeilen[0];
    zeile.m_cCode = 'x';
    zeile.m_szWert = {'2', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    zeile.m_nSchueler1 = 12;
    zeile.m_nSchueler2 = 5;
    zeile.m_nFlags = 0;
    const auto teilung = unt.m_aKlaZeichen;
    for (const int art : {kImExUntZeile, kImExStunde}) {
        SCOPED_TRACE(art);
        CImExSatz satz(art);
        satz.SetFeld(8, "1a");
        satz.SetFeld(9, "Hugo");
        satz.SetFeld(10, "MA");
        if (art == kImExStunde) {
            for (const auto& [feld, text] : {std::pair{20, "1"}, {21, "R102"}, {25, "0800"}, {26, "0845"}, {27, "1"}, {28, "1"}}) {
                satz.SetFeld(feld, text);
            }
        }
        ReadKoppZeilen(unt, satz);
        ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
        EXPECT_EQ(unt.m_aRaumZeilen.size(), 1U);
        EXPECT_EQ(zeile.m_nRaumIndex, 1);
        EXPECT_EQ(zeile.m_cCode, 'x');
        EXPECT_EQ(zeile.m_szWert[0], '2');
        EXPECT_EQ(zeile.m_nSchueler1, 12);
        EXPECT_EQ(zeile.m_nSchueler2, 5);
        EXPECT_EQ(zeile.m_nFlags, 0);
        EXPECT_EQ(unt.m_aKlaZeichen, teilung);
    }
}

TEST_F(UntFeldLeserTest, DateBoundsStayInsideTheSchoolYear)
{
    CDatum datum = testenv::Datum(20261015);
    EXPECT_EQ(ReadDatumsgrenze("R", datum, 7, datumsgrenze::kOffenerAnfang), 7);
    EXPECT_EQ(datum.GetTag(), testenv::Datum(20261015).GetTag());
    EXPECT_EQ(ReadDatumsgrenze("R20260801", datum, 7, datumsgrenze::kOffenerAnfang), 1);
    EXPECT_EQ(datum.GetTag(), testenv::Datum(20260901).GetTag());
    EXPECT_EQ(ReadDatumsgrenze("R20260901", datum, 7, datumsgrenze::kOffenesEnde), 0);
    EXPECT_EQ(ReadDatumsgrenze("R20261112", datum, 7, datumsgrenze::kOffenerAnfang), 0);
    EXPECT_EQ(datum.GetTag(), testenv::Datum(20261112).GetTag());
    EXPECT_EQ(ReadDatumsgrenze("R20270630", datum, 7, datumsgrenze::kOffenesEnde), 1);
    EXPECT_EQ(datum.GetTag(), testenv::Datum(20270630).GetTag());
    EXPECT_EQ(ReadDatumsgrenze("R20270629", datum, 7, datumsgrenze::kOffenesEnde), 0);
    EXPECT_EQ(ReadDatumsgrenze("R20280101", datum, 7, datumsgrenze::kOffenerAnfang), 0);
    EXPECT_EQ(datum.GetTag(), testenv::Datum(20270630).GetTag());
}

TEST_F(UntFeldLeserTest, NumberFieldsTakeTheNumberAfterTheLetter)
{
    std::int32_t i = 5;
    std::int16_t s = 5;
    std::intptr_t p = 5;
    EXPECT_EQ(ReadZahlFeldInt("", i, 9), 9);
    EXPECT_EQ(ReadZahlFeldShort("R", s, 9), 9);
    EXPECT_EQ(ReadZahlFeldPtr("N", p, 9), 9);
    EXPECT_EQ(i + s + p, 15);
    EXPECT_EQ(ReadZahlFeldInt("R123", i, 9), 0);
    EXPECT_EQ(ReadZahlFeldShort("R-4", s, 9), 0);
    EXPECT_EQ(ReadZahlFeldPtr("Rabc", p, 9), 0);
    EXPECT_EQ(i, 123);
    EXPECT_EQ(s, -4);
    EXPECT_EQ(p, 0);
}

TEST_F(UntFeldLeserTest, TheLessonImportKeepsADateBeforeTheYearAsOpenStart)
{
    CUnt& unt = koppschule::NeuerUnt(7, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
    CImExSatz satz(kImExUntZeile);
    satz.SetFeld(9, "Hugo");
    satz.SetFeld(13, "20250101");
    satz.SetFeld(14, "20261201");
    unt.ReadImEx(satz);
    EXPECT_EQ(unt.m_VonDatum.GetTag(), testenv::Datum(20260901).GetTag());
    EXPECT_NE(unt.m_nLeer & CUnt::kLeerVon, 0);
    EXPECT_EQ(unt.m_BisDatum.GetTag(), testenv::Datum(20261201).GetTag());
    EXPECT_EQ(unt.m_nLeer & CUnt::kLeerBis, 0);
}

}  // namespace untfeldleser_test
