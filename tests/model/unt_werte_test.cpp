#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/datum.h"
#include "base/land.h"
#include "base/werteinstellungen.h"
#include "base/wertcodes.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "model/anrechnung.h"
#include "model/daten.h"
#include "model/luxwerte.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/wertsummebasis.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;

// A school year of 16 weeks from Monday 1 September 2025.
constexpr int kWerteBeginn = 20250901;
constexpr int kWerteEnde = 20251221;

using testenv::Datum;

void SetCode(WertCode& code, std::string_view text)
{
    code = kWertCodeLeer;
    std::copy_n(text.begin(), std::min(text.size(), code.size()), code.begin());
}

class UntWerteTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(kWerteBeginn, kWerteEnde);
        m_Jahr = CZeitbereich();  // the school year set above
        m_Jahr.Recount();
        ASSERT_EQ(m_Jahr.m_nWochen, 16);
        ResetWertEinstellungen();
        SetLandKz("DE");
    }
    void TearDown() override
    {
        ResetWertEinstellungen();
        SetLandKz("DE");
        SetLuxWerte(nullptr);
        SetWertFix(false);
        TheDaten().m_strSchulart.clear();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    static void SetFlags(std::uint8_t flags)
    {
        WertEinstellungen e = GetWertEinstellungen();
        e.m_nFlags = flags;
        SetWertEinstellungen(e);
    }

    // Hugo teaches DE to 1a for `stunden` periods, the lesson valid the
    // whole school year.
    CUnt& Einfach(int stunden = 4)
    {
        CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, stunden);
        unt.m_pZeitbereich = &m_Jahr;
        unt.CalcWertFaktor();
        return unt;
    }

    CZeitbereich m_Jahr;
};

TEST_F(UntWerteTest, LineValueWithLineCodesAndFactors)
{
    CUnt& unt = Einfach();
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 400000);
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, CUnt::kWertOhneBereich), 400000);
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, CUnt::kWertJeStunde), 100000);
    EXPECT_EQ(CUnt::KoppZeileWert(nullptr, m_Schule.hugo, 0, 0), 0);

    SetCode(unt.m_aKoppZeilen[0].m_szWert, "500");
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 200000);

    // The teacher's factor scales the line unless the settings leave it out.
    SetCode(unt.m_aKoppZeilen[0].m_szWert, "");
    m_Schule.hugo->m_nFaktor = 80000;
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 320000);
    SetFlags(WertEinstellungen::kOhneLehrerFaktor);
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 400000);
}

TEST_F(UntWerteTest, LessonCodes)
{
    struct Fall {
        const char* lessonCode;
        const char* zeilenCode;
        int flags;
        int erwartet;
        bool fix;
    };
    const Fall faelle[] = {
        {"1500", "", 0, 150000, false},        // a number fixes the lesson's value
        {"=2000", "", 0, 200000, true},        // a fixed value, whatever the periods
        {"=2000", "", CUnt::kWertJeKlasse, 200000, true},
        {"+500", "", 0, 450000, false},        // 4 periods at 1.0 plus 0.5
        {"", "+250", 0, 425000, false},        // the line adds 0.25
        {"", "=500", 0, 50000, true},          // the line fixes its value
        {"", "500", 0, 200000, false},         // the line's factor 0.5
        {"*1500", "", 0, 600000, false},
        {"2/3", "", 0, 66666, false},          // a fraction is a fixed value
        {"", "1/4", CUnt::kWertOhneBereich, 100000, false},
    };
    for (const Fall& fall : faelle) {
        CUnt& unt = Einfach();
        SetCode(unt.m_szWert, fall.lessonCode);
        SetCode(unt.m_aKoppZeilen[0].m_szWert, fall.zeilenCode);
        unt.CalcWertFaktor();
        SetWertFix(false);
        EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, fall.flags), fall.erwartet)
            << fall.lessonCode << " / " << fall.zeilenCode;
        EXPECT_EQ(IsWertFix(), fall.fix) << fall.lessonCode << " / " << fall.zeilenCode;
    }
}

TEST_F(UntWerteTest, FixedLessonValueIsDividedAmongTheLessonsClasses)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}}, 4);
    SetCode(unt.m_szWert, "=2000");
    unt.CalcWertFaktor();
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, CUnt::kWertJeKlasse), 100000);
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 5, CUnt::kWertJeKlasse), 100000);  // beyond the lines
}

TEST_F(UntWerteTest, ClassViewDividesAmongTheLinesClasses)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo},
                             Zeile{m_Schule.ma, {m_Schule.k2a}, m_Schule.maier}}, 4);
    unt.CalcWertFaktor();
    constexpr int kFlags = CUnt::kWertJeKlasse | CUnt::kWertOhneBereich;
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.k1a, 0, kFlags), 200000);
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.k1a, 1, kFlags), 0);  // not in that line
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.k2a, 1, kFlags), 400000);
    // Without a range and without flags 4 and 8 the lesson's own value counts.
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.k1a, 0, CUnt::kWertJeKlasse), 400000);
    EXPECT_EQ(CUnt::WertZeilenSumme(&unt, m_Schule.k1a), 100000);
}

TEST_F(UntWerteTest, HalfTheSchoolWeeksHalfTheValue)
{
    CUnt& ganz = Einfach();
    const int jahr = CUnt::KoppZeileWert(&ganz, m_Schule.hugo, 0, 0);
    CZeitbereich haelfte;
    haelfte.m_Von = Datum(kWerteBeginn);
    haelfte.m_Bis = Datum(20251026);
    haelfte.Recount();
    ASSERT_EQ(haelfte.m_nWochen * 2, m_Jahr.m_nWochen);
    ganz.m_pZeitbereich = &haelfte;
    EXPECT_EQ(CUnt::KoppZeileWert(&ganz, m_Schule.hugo, 0, 0), jahr / 2);
    // Weekly values ignore the range.
    EXPECT_EQ(CUnt::KoppZeileWert(&ganz, m_Schule.hugo, 0, CUnt::kWertWoche), jahr);
    // Annual values: the weekly value times the range's weeks.
    SetFlags(WertEinstellungen::kJahreswerte);
    EXPECT_EQ(CUnt::KoppZeileWert(&ganz, m_Schule.hugo, 0, 0), 400000 * haelfte.m_nWochen);
}

TEST_F(UntWerteTest, TheAnnualCountOfTheDataGivesTheAnnualValue)
{
    CUnt& unt = Einfach();
    unt.m_nFeld15Nr = 1;
    unt.m_nFeld15Wert = 30;
    SetFlags(WertEinstellungen::kJahreswerte);
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 30 * 100000);
}

TEST_F(UntWerteTest, LessonGroupScalesTheFactor)
{
    CUnt& unt = Einfach();
    m_Schule.wpf->m_nFaktor = 150000;
    unt.m_pGru = m_Schule.wpf;
    unt.CalcWertFaktor();
    EXPECT_EQ(unt.m_nWertFaktor, 150000);
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 600000);
    EXPECT_EQ(CUnt::WertAnteil(&unt, -1), 600000);
}

TEST_F(UntWerteTest, StandByLessonsCountOnlyForWorkloadSubjects)
{
    CUnt& unt = Einfach();
    unt.m_nZustand2 |= CUnt::kZ2Bereitschaft;
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 0);
    m_Schule.de->m_nCodes2 |= CFa::kBereitschaftWert;
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 400000);
}

TEST_F(UntWerteTest, AustrianRules)
{
    SetLandKz("AT");
    CUnt& unt = Einfach();
    unt.m_pStatistikAT = std::make_unique<CUnt::CStatistikAT>();
    unt.m_pStatistikAT->m_astrFelder = {"Xx"};
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 0);
    EXPECT_GT(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, CUnt::kWertMitATX | CUnt::kWertWoche), 0);
    unt.m_pStatistikAT->m_astrFelder = {"O"};
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, CUnt::kWertMitATX), 0);
    unt.m_pStatistikAT.reset();

    // A vocational school counts a teacher with an employment code by the periods.
    TheDaten().m_strSchulart = "BS";
    m_Schule.hugo->m_strStatus = "K1";
    SetCode(unt.m_aKoppZeilen[0].m_szWert, "500");
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, CUnt::kWertWoche), 400000);
    m_Schule.hugo->m_strStatus = "A1";
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, CUnt::kWertWoche), 200000);
}

class LuxWerte final : public CLuxWerte {
public:
    int ZeilenWert(CUnt& /*unt*/, const CElement* /*element*/) override { return 4711; }
    int LehrerSumme(CLe& /*le*/) override { return 815; }
};

TEST_F(UntWerteTest, LuxembourgAsksTheRegisteredValueLines)
{
    CUnt& unt = Einfach();
    SetLandKz("LU");
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 0);
    LuxWerte lux;
    SetLuxWerte(&lux);
    EXPECT_EQ(CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0), 4711);
}

TEST_F(UntWerteTest, ValueForElementAddsToTheTotals)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo},
                             Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo},
                             Zeile{m_Schule.sp, {m_Schule.k2a}, m_Schule.maier}}, 2);
    unt.m_pZeitbereich = &m_Jahr;
    unt.CalcWertFaktor();
    EXPECT_EQ(CUnt::WertFuerElement(&unt, m_Schule.hugo, nullptr, 0), 400000);
    EXPECT_EQ(CUnt::WertFuerElement(&unt, nullptr, nullptr, 0), 0);

    CWertSummeBasis summe;
    EXPECT_EQ(CUnt::WertFuerElement(&unt, m_Schule.hugo, &summe, 0), 400000);
    EXPECT_EQ(summe.m_nWert, 400000);
    EXPECT_EQ(summe.m_nJahresWert, 40 * m_Jahr.m_nWochen);
    EXPECT_EQ(summe.m_nJahresStunden, 0);
    unt.m_nZustand2 |= CUnt::kZ2Inaktiv;
    CWertSummeBasis inaktiv;
    CUnt::WertFuerElement(&unt, m_Schule.hugo, &inaktiv, 0);
    EXPECT_EQ(inaktiv.m_nJahresStunden, 400000);

    // A class's lines through their teachers.
    CWertSummeBasis klasse;
    EXPECT_EQ(CUnt::KlassenWerte(&unt, m_Schule.k1a, &klasse), 400000);
    EXPECT_EQ(klasse.m_nWert, 400000);
    EXPECT_EQ(CUnt::KlassenWerte(&unt, m_Schule.k2a, nullptr), 200000);
    EXPECT_EQ(CUnt::KlassenWerte(&unt, m_Schule.k1a, nullptr), 200000);

    // The teachers of the subject.
    CWertSummeBasis fach;
    EXPECT_EQ(CUnt::LehrerWerteFuerFach(&unt, m_Schule.sp, &fach), 200000);
    EXPECT_EQ(fach.m_nWert, 200000);
}

TEST_F(UntWerteTest, ShareOfTheSchoolYear)
{
    CUnt& unt = Einfach();
    SetCode(unt.m_szWert, "*1500");
    unt.CalcWertFaktor();
    m_Schule.hugo->m_nFaktor = 80000;
    SetCode(unt.m_aKoppZeilen[0].m_szWert, "500");
    EXPECT_EQ(CUnt::WertAnteil(&unt, -1), 600000);
    // The line's own code without the teacher's factor; the settings stay.
    EXPECT_EQ(CUnt::WertAnteil(&unt, 0), 200000);
    EXPECT_EQ(GetWertEinstellungen().m_nFlags, 0);
    CZeitbereich haelfte;
    haelfte.m_Von = Datum(kWerteBeginn);
    haelfte.m_Bis = Datum(20251026);
    unt.m_pZeitbereich = &haelfte;
    EXPECT_NEAR(CUnt::WertAnteil(&unt, -1), 600000.0 * 56 / 112, 1);
}

TEST_F(UntWerteTest, AddWertAndAddJahresWert)
{
    CWertSummeBasis summe;
    EXPECT_EQ(summe.AddWert(133335, "Hugo", nullptr), 133335);
    EXPECT_EQ(summe.m_nWert, 133340);
    EXPECT_EQ(summe.m_nOffen, 0);
    summe.AddWert(133335, "?", nullptr);
    EXPECT_EQ(summe.m_nWert, 266680);
    EXPECT_EQ(summe.m_nOffen, 133335);

    EXPECT_EQ(summe.AddJahresWert(400000, "Hugo", &m_Jahr), 40 * m_Jahr.m_nWochen);
    SetWertFix(true);
    EXPECT_EQ(summe.AddJahresWert(400000, "Hugo", &m_Jahr), 0);
}

struct FaktorFall {
    const char* text;
    int erwartet;
};

TEST_F(UntWerteTest, ElementFactorFromItsText)
{
    const FaktorFall faelle[] = {
        {"         ", 100000}, {"-2", -200}, {"1/3", 33333}, {"2,5", 2500}, {"1.5/2", 75000},
        {"F1", 100000},        {"f", 100000}, {"L3H", 52500}, {"1000", 100000}, {"1.000", 100000},
    };
    for (const FaktorFall& fall : faelle) {
        m_Schule.maier->m_szFaktor.fill(' ');
        std::copy_n(fall.text, std::string_view(fall.text).size(), m_Schule.maier->m_szFaktor.begin());
        m_Schule.maier->CalcFaktor(0);
        EXPECT_EQ(m_Schule.maier->m_nFaktor, fall.erwartet) << fall.text;
    }
}

TEST_F(UntWerteTest, TypedElementFactorIsStoredAndItsLessonsFollow)
{
    CUnt& unt = Einfach();
    m_Schule.hugo->m_szFaktor.fill(' ');
    std::copy_n("0,8", 3, m_Schule.hugo->m_szFaktor.begin());
    m_Schule.hugo->CalcFaktor(CElement::kFaktorAusEingabe);
    EXPECT_EQ(std::string(m_Schule.hugo->m_szFaktor.data(), 9), "800      ");
    EXPECT_EQ(m_Schule.hugo->m_nFaktor, 80000);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nWertFaktor, 80000);
}

TEST_F(UntWerteTest, LineMembership)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}});
    const CKoppZeile& zeile = unt.m_aKoppZeilen[0];
    EXPECT_TRUE(zeile.HatKlasse(2));
    EXPECT_FALSE(zeile.HatKlasse(3));
    EXPECT_TRUE(zeile.HatElement(unt, m_Schule.de));
    EXPECT_TRUE(zeile.HatElement(unt, m_Schule.k1b));
    EXPECT_TRUE(zeile.HatElement(unt, m_Schule.hugo));
    EXPECT_FALSE(zeile.HatElement(unt, m_Schule.maier));
    EXPECT_FALSE(zeile.HatElement(unt, m_Schule.k2a));
    EXPECT_FALSE(zeile.HatElement(unt, m_Schule.r101));
    EXPECT_FALSE(zeile.HatElement(unt, nullptr));
}

TEST_F(UntWerteTest, TeacherServices)
{
    CUnt& unt = Einfach();
    m_Schule.k1a->m_nJahrgang = 7;
    CLe& hugo = *m_Schule.hugo;
    EXPECT_FALSE(hugo.IstLehrbefaehigt(unt, 0));
    CLbef lbef;
    lbef.m_strFach = "Sprachen";
    lbef.m_nVon = 5;
    lbef.m_nBis = 8;
    hugo.m_aLbef.push_back(lbef);
    EXPECT_FALSE(hugo.IstLehrbefaehigt(unt, 0));
    m_Schule.de->m_strFachgruppe = "Sprachen";
    EXPECT_TRUE(hugo.IstLehrbefaehigt(unt, 0));
    m_Schule.k1a->m_nJahrgang = 9;
    EXPECT_FALSE(hugo.IstLehrbefaehigt(unt, 0));
    EXPECT_FALSE(hugo.IstLehrbefaehigt(unt, 1));

    hugo.m_strStatus = "k";
    EXPECT_FALSE(hugo.TestAtDienstKz());
    SetLandKz("AT");
    EXPECT_TRUE(hugo.TestAtDienstKz());
    EXPECT_TRUE(hugo.TestAtDienstKz("2LL3x"));
    EXPECT_FALSE(hugo.TestAtDienstKz("2LL4"));

    auto* a = static_cast<CAnrechnung*>(fixture::NeuesElement('C', "1"));
    a->m_pLe = &hugo;
    a->m_nWert = 150000;
    auto* b = static_cast<CAnrechnung*>(fixture::NeuesElement('C', "2"));
    b->m_pLe = &hugo;
    b->m_nWert = 50000;
    b->m_nGrenze = 1;
    static_cast<CAnrechnung*>(fixture::NeuesElement('C', "3"))->m_nWert = 70000;
    EXPECT_EQ(hugo.SummeAnrechnungen(0), 200000);
    EXPECT_EQ(hugo.SummeAnrechnungen(CLe::kOhneBegrenzte), 150000);

    hugo.m_aZusatz = {{'U', 0, 10, ""}, {'S', 0, 50, ""}, {'Z', 7, 0, ""}};
    EXPECT_EQ(hugo.JahresZuschlaege(2000, 300, CLe::kZuschlagAlle), 200 + 150 + 7);
    EXPECT_EQ(hugo.m_aZusatz[0].m_nWert, 200);
    EXPECT_EQ(hugo.m_aZusatz[1].m_nWert, 150);
    EXPECT_EQ(hugo.JahresZuschlaege(2000, 300, CLe::kZuschlagAndere), 7);
    EXPECT_EQ(hugo.JahresZuschlaege(2000, 300, CLe::kZuschlagU), 200);
    EXPECT_EQ(hugo.JahresZuschlaege(2000, 300, CLe::kZuschlagS), 150);
}

}  // namespace
