// Supplement items, a lesson group's week types and the coupling line's
// factor from the value-factor tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/taginfo.h"
#include "model/daten.h"
#include "model/gru.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/zuschlag.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

using testenv::Datum;

TEST(ZuschlagTest, BerechneDividesFirstForLessonShares)
{
    struct Fall {
        char art;
        int prozent;
        int wert;
        int erwartet;
    };
    const Fall faelle[] = {
        {'U', 10, 0, 20},   // 250 / 100 = 2, times 10 (not 25)
        {'S', 10, 0, 25},   // 250 * 10 / 100
        {' ', 10, 7, 7},    // fixed values stay
        {'Z', 10, -3, -3},
        {'U', -10, 0, -20},
    };
    for (const Fall& fall : faelle) {
        CZuschlag zuschlag{fall.art, fall.wert, fall.prozent, "x"};
        EXPECT_EQ(zuschlag.Berechne(250, 250), fall.erwartet) << fall.art << fall.prozent;
        EXPECT_EQ(zuschlag.m_nWert, fall.erwartet);
    }
    const CZuschlag neu;
    EXPECT_EQ(neu.m_nArt, ' ');
    EXPECT_TRUE(neu.IsEqual(CZuschlag{' ', 0, 0, ""}));
    EXPECT_FALSE(neu.IsEqual(CZuschlag{' ', 0, 0, "t"}));
    EXPECT_FALSE(neu.IsEqual(CZuschlag{'U', 0, 0, ""}));
}

TEST_F(SchulTest, JahresZuschlaegeTruncateTheLessonShareBeforeTheRate)
{
    m_Schule.hugo->m_aZusatz = {{'U', 0, 10, ""}, {'S', 0, 10, ""}};
    EXPECT_EQ(m_Schule.hugo->JahresZuschlaege(250, 250, CLe::kZuschlagU), 20);
    EXPECT_EQ(m_Schule.hugo->JahresZuschlaege(250, 250, CLe::kZuschlagAlle), 45);
}

// ---- Week types ------------------------------------------------------------

class WochentypTest : public SchulTest {
protected:
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    // A day of the first school week whose week type is `typ`.
    static int TagVomTyp(char typ)
    {
        const int beginn = Datum(20250901).GetTag();
        for (int tag = beginn; tag < beginn + 7 * 16; ++tag) {
            if (CTagInfo(tag).m_cWochenTyp == typ) return tag;
        }
        return 0;
    }
};

TEST_F(WochentypTest, AnzahlWochentypenCountsTheCalendarsTypesOnly)
{
    CGru& gru = *m_Schule.wpf;
    gru.m_nWochentypen = 0xA001;  // A, C and P
    testenv::SetSchuljahr(20250901, 20251221, 0);
    EXPECT_EQ(gru.AnzahlWochentypen(), 0);
    testenv::SetSchuljahr(20250901, 20251221, 1);
    EXPECT_EQ(gru.AnzahlWochentypen(), 1);
    testenv::SetSchuljahr(20250901, 20251221, 3);
    EXPECT_EQ(gru.AnzahlWochentypen(), 2);
    testenv::SetSchuljahr(20250901, 20251221, 16);
    EXPECT_EQ(gru.AnzahlWochentypen(), 3);
}

TEST_F(WochentypTest, GiltAmTagFollowsTheDaysWeekType)
{
    testenv::SetSchuljahr(20250901, 20251221, 2);
    const int a = TagVomTyp('A');
    const int b = TagVomTyp('B');
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    CGru& gru = *m_Schule.wpf;
    EXPECT_EQ(CGru::GiltAmTag(nullptr, b), 1);
    for (const std::uint16_t maske : {std::uint16_t{0}, std::uint16_t{0xFFFF}}) {
        gru.m_nWochentypen = maske;
        EXPECT_EQ(CGru::GiltAmTag(&gru, a), 1);
        EXPECT_EQ(CGru::GiltAmTag(&gru, b), 1);
    }
    gru.m_nWochentypen = 0x8000;  // A only
    EXPECT_EQ(CGru::GiltAmTag(&gru, a), 1);
    EXPECT_EQ(CGru::GiltAmTag(&gru, b), 0);

    // With one week type every group applies.
    testenv::SetSchuljahr(20250901, 20251221, 1);
    EXPECT_EQ(CGru::GiltAmTag(&gru, b), 1);
}

TEST_F(WochentypTest, UmfasstZeitraumNeedsOneRangeOverTheWholeSpan)
{
    CGru& gru = *m_Schule.wpf;
    const int t = Datum(20251006).GetTag();
    EXPECT_EQ(CGru::UmfasstZeitraum(nullptr, t, t), 0);
    EXPECT_EQ(CGru::UmfasstZeitraum(&gru, t, t), 0);
    gru.m_aUnterbrechungen = {{Datum(20251001), Datum(20251005)}, {Datum(20251006), Datum(20251010)}};
    EXPECT_EQ(CGru::UmfasstZeitraum(&gru, t, t + 4), 1);      // the second range exactly
    EXPECT_EQ(CGru::UmfasstZeitraum(&gru, t - 5, t - 1), 1);  // the first
    EXPECT_EQ(CGru::UmfasstZeitraum(&gru, t - 1, t), 0);      // over both
    EXPECT_EQ(CGru::UmfasstZeitraum(&gru, t, t + 5), 0);      // beyond the last day
}

// ---- Table factors -----------------------------------------------------------

class TabellenFaktorTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().m_strSchulart.clear();
        SchulTest::TearDown();
    }
    static CKoppZeile Zeile(const std::string& code, std::int32_t faktor = 77777)
    {
        CKoppZeile zeile;
        zeile.m_szWert = kWertCodeLeer;
        std::copy_n(code.begin(), std::min<std::size_t>(code.size(), 9), zeile.m_szWert.begin());
        zeile.m_nWertFaktor = faktor;
        return zeile;
    }
    CLe& Lehrer(const std::string& gruppe, int spalte, bool aus = false)
    {
        CLe& le = *m_Schule.hugo;
        le.m_WertTabelle = {gruppe, static_cast<std::uint8_t>(spalte), aus};
        return le;
    }
};

TEST_F(TabellenFaktorTest, ReadsRowFromTheCodeAndColumnFromTheTeacher)
{
    struct Fall {
        const char* code;
        const char* gruppe;
        int spalte;
        std::int32_t erwartet;
    };
    const Fall faelle[] = {
        {"F1", "H.", 7, 160000},   // table H row 1 column 7
        {"F1", "I.", 6, 150000},   // table I row 1 column 2
        {"f9", "GY", 13, 190000},  // 'G' then the letter: Y row 9 column 9
        {"L 1 1", "R.", 10, 140000},  // digits 11: R row 11 column 6
        {"F12", "H.", 7, 135000},  // row 12 and above read row 0
        {"F-3", "H.", 9, 135000},  // a negative row reads row 0
        {"F1", "H.", 12, 100000},  // H beyond column 9 reads column 0
        {"F1", "R.", 11, 100000},  // R beyond column 10 reads column 0
        {"F1", "Q.", 5, 0},        // no table for the letter
    };
    for (const Fall& fall : faelle) {
        const CLe& le = Lehrer(fall.gruppe, fall.spalte);
        EXPECT_EQ(Zeile(fall.code).TabellenFaktor(&le), fall.erwartet) << fall.code << " " << fall.gruppe;
    }
}

TEST_F(TabellenFaktorTest, OtherCodesKeepTheStoredFactor)
{
    const CLe& le = Lehrer("H.", 7);
    EXPECT_EQ(Zeile("1,5", 150000).TabellenFaktor(&le), 150000);
    EXPECT_EQ(Zeile("=3", 300000).TabellenFaktor(&le), 300000);
    EXPECT_EQ(Zeile("", 100000).TabellenFaktor(nullptr), 100000);
}

TEST_F(TabellenFaktorTest, SchoolTypeStandsInForATeacherWithoutLetter)
{
    TheDaten().m_strSchulart = "hs";  // upper-cased: table H
    EXPECT_EQ(Zeile("F1").TabellenFaktor(&Lehrer("", 7)), 160000);
    EXPECT_EQ(Zeile("F1").TabellenFaktor(&Lehrer("G1", 7)), 160000);  // a digit sends it back
    EXPECT_EQ(Zeile("F1").TabellenFaktor(&Lehrer(" x", 7)), 160000);  // so does a blank
    EXPECT_EQ(Zeile("F1").TabellenFaktor(&Lehrer("Yx", 7)), 170000);  // a letter is taken: Y column 3
    // The switched-off column and a column above 13 count as column 0.
    EXPECT_EQ(Zeile("F1").TabellenFaktor(&Lehrer("", 7, true)), 100000);
    EXPECT_EQ(Zeile("F1").TabellenFaktor(&Lehrer("", 14)), 100000);
    TheDaten().m_strSchulart.clear();
    EXPECT_EQ(Zeile("F1").TabellenFaktor(nullptr), 0);  // neither a teacher nor a school type
}

TEST_F(TabellenFaktorTest, ShiftedTablesGiveOneBelowTheirFirstColumn)
{
    // Tables I, Y and R begin at teacher column 4; below it (and without a
    // teacher) the factor is 1.0.
    for (const char* gruppe : {"I.", "Y.", "R."}) {
        for (const int spalte : {0, 3}) {
            EXPECT_EQ(Zeile("F1").TabellenFaktor(&Lehrer(gruppe, spalte)), 100000) << gruppe << spalte;
        }
        EXPECT_EQ(Zeile("F1").TabellenFaktor(&Lehrer(gruppe, 4)), 100000) << gruppe;  // column 0
        EXPECT_EQ(Zeile("F1").TabellenFaktor(&Lehrer(gruppe, 0, true)), 100000) << gruppe;
    }
    TheDaten().m_strSchulart = "I";
    EXPECT_EQ(Zeile("F1").TabellenFaktor(nullptr), 100000);
}

}  // namespace
