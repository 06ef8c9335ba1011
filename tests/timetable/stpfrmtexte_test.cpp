// The texts of a timetable window's header form: titles, hours, the
// description lines, the range and week texts with the date field shown or
// hidden, the filter button's text, and the steps of the week arrows.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/datum.h"
#include "base/periodenzahl.h"
#include "base/zeitbereich.h"
#include "base/schuljahrbasis.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "support/vertretungaktiv.h"
#include "timetable/stp.h"
#include "timetable/stpfrmtexte.h"
#include "timetable/stplayout.h"

namespace {

using testenv::Datum;

class StpFrmTexteTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        Ganzjahr(m_Stp);
    }
    static void Ganzjahr(CStp& stp)
    {
        stp.m_nVonTag = AktuellesSchuljahr().GetBeginn().GetTag();
        stp.m_nBisTag = AktuellesSchuljahr().GetEnde().GetTag();
    }
    // The layout shows the days from `von` to `bis` (yyyymmdd).
    void Zeitraum(int von, int bis)
    {
        m_Layout.m_nVonTag = Datum(von).GetTag();
        m_Layout.m_nBisTag = Datum(bis).GetTag();
    }
    void Bauen(CStpEl* element)
    {
        m_Layout.Build(m_Stp);
        m_Layout.m_pElement = element;
    }

    CStp m_Stp{'K', 1};
    CStpLayout m_Layout{m_Stp};
};

TEST_F(StpFrmTexteTest, TitlesNameTheElementTheGroupAndForListsTheFormat)
{
    Bauen(m_Schule.k1a);
    EXPECT_EQ(StpFrmElementTitel(m_Layout), "1a - Klasse 1a");
    EXPECT_EQ(StpFrmFensterTitel(m_Layout), "1a - Klasse 1a  Stundenplan");
    m_Layout.m_strGruppenText = "1a+1b";
    EXPECT_EQ(StpFrmElementTitel(m_Layout), "1a+1b 1a - Klasse 1a");
    m_Layout.m_bGruppenTextAus = true;
    EXPECT_EQ(StpFrmElementTitel(m_Layout), "1a - Klasse 1a");
    m_Stp.m_nFormat = 91;
    m_Stp.m_strName = "Liste";
    m_Stp.m_strLangname = "Klassenliste";
    EXPECT_EQ(StpFrmFensterTitel(m_Layout), "1a - Klasse 1a  Stundenplan - Liste  Klassenliste");
    // A teacher's first name follows the long name when there is one.
    m_Schule.hugo->m_strLangname = "Huber";
    m_Schule.hugo->m_strVorname = "Hugo";
    m_Layout.m_pElement = m_Schule.hugo;
    EXPECT_EQ(StpFrmElementTitel(m_Layout), "Hugo - Huber, Hugo");
    m_Schule.hugo->m_strVorname.clear();
    EXPECT_EQ(StpFrmElementTitel(m_Layout), "Hugo - Huber");
    m_Layout.m_pElement = nullptr;
    EXPECT_EQ(StpFrmElementTitel(m_Layout), "");
}

TEST_F(StpFrmTexteTest, HoursCountHalvesAndARoomWithACapacityShowsIt)
{
    Bauen(m_Schule.k1a);
    m_Layout.m_AktEintrag = {m_Schule.k1a, 3, true, 1, false};
    EXPECT_EQ(StpFrmWochenstunden(m_Layout), "4.5  Wochenstunden");
    EXPECT_EQ(StpFrmOffeneStunden(m_Layout), "1  Nicht verplante Std.");
    // Two halves make a whole hour.
    m_Layout.m_AktEintrag = {m_Schule.k1a, 3, true, 1, true};
    EXPECT_EQ(StpFrmWochenstunden(m_Layout), "5  Wochenstunden");
    EXPECT_EQ(StpFrmOffeneStunden(m_Layout), "1.5  Nicht verplante Std.");

    m_Layout.m_pElement = m_Schule.r101;
    m_Schule.r101->m_nKapazitaet = 30;
    m_Schule.r101->m_nRaumFlags &= static_cast<std::uint8_t>(~CRaum::kKapazitaetLeer);
    EXPECT_EQ(StpFrmOffeneStunden(m_Layout), "Raum-Kapazität: 30");
}

TEST_F(StpFrmTexteTest, DescriptionLinesSkipEmptyTexts)
{
    EXPECT_EQ(StpFrmBeschreibung(nullptr)[0], "");
    m_Schule.k1a->m_pBeschreibung = m_Schule.text1;
    auto zeilen = StpFrmBeschreibung(m_Schule.k1a);
    EXPECT_EQ(zeilen[0], "Beschreibung 1");
    EXPECT_EQ(zeilen[1], "");
    m_Schule.k1a->m_strText = "Stammklasse";
    zeilen = StpFrmBeschreibung(m_Schule.k1a);
    EXPECT_EQ(zeilen[0], "Stammklasse");
    EXPECT_EQ(zeilen[1], "Beschreibung 1");
}

TEST_F(StpFrmTexteTest, AWeekShowsTheDateFieldAndItsWeekTexts)
{
    Bauen(m_Schule.k1a);
    // The whole school year: no date field, the range and "Zeitbereich".
    CStpFrmDatum d = StpFrmDatumTexte(m_Layout);
    EXPECT_FALSE(d.bWahlZeigen);
    EXPECT_EQ(d.strWoche, "Zeitbereich");
    EXPECT_EQ(d.strBereich, "02.09.2024 - 30.06.2025");
    // Within three days of the format's range still counts as whole.
    Zeitraum(20240904, 20250628);
    EXPECT_FALSE(StpFrmDatumTexte(m_Layout).bWahlZeigen);
    Zeitraum(20240906, 20250630);
    EXPECT_TRUE(StpFrmDatumTexte(m_Layout).bWahlZeigen);

    // The third school week, calendar week 38.
    Zeitraum(20240916, 20240920);
    d = StpFrmDatumTexte(m_Layout);
    EXPECT_TRUE(d.bWahlZeigen);
    EXPECT_EQ(d.erster, Datum(20240916));
    EXPECT_NE(d.strWoche.find(" 38. Kalenderwoche"), std::string::npos) << d.strWoche;
    EXPECT_EQ(d.strBereich.rfind("3. Schulwoche ", 0), 0U) << d.strBereich;
    EXPECT_EQ(StpFrmKalenderwoche(Datum(20241230)), 1);
}

std::optional<CPeriodenSpanne> StpFrmTestPeriode()
{
    return CPeriodenSpanne{Datum(20241104), Datum(20250131)};
}

TEST_F(StpFrmTexteTest, AFormatOverTheWholePeriodShowsTheCurrentPeriodsDays)
{
    m_Stp.m_nOption1 = 1;
    Bauen(m_Schule.k1a);
    Zeitraum(20240916, 20240920);
    const AktuellePeriodenSpanneFn vorher = SetAktuellePeriodenSpanneFn(&StpFrmTestPeriode);
    // One period: the layout's own days.
    EXPECT_EQ(StpFrmDatumTexte(m_Layout).erster, Datum(20240916));
    SetPeriodenZahl(2);
    const CStpFrmDatum d = StpFrmDatumTexte(m_Layout);
    m_Stp.m_nOption1 = 0;
    const CStpFrmDatum woche = StpFrmDatumTexte(m_Layout);
    SetPeriodenZahl(1);
    SetAktuellePeriodenSpanneFn(vorher);
    EXPECT_EQ(d.erster, Datum(20241104));
    EXPECT_EQ(d.letzter, Datum(20250131));
    EXPECT_FALSE(d.bWahlZeigen);
    EXPECT_EQ(d.strBereich, "04.11.2024 - 31.01.2025");
    // A format not over the whole period keeps the layout's week.
    EXPECT_EQ(woche.erster, Datum(20240916));
    EXPECT_TRUE(woche.bWahlZeigen);
}

TEST_F(StpFrmTexteTest, WeekStepsStayInTheSchoolYearAndDayStepsSkipFreeDays)
{
    testenv::SetSchuljahr(20240902, 20250630, 0, {{20240917, 20240917}});
    Ganzjahr(m_Stp);
    Bauen(m_Schule.k1a);
    Zeitraum(20240916, 20240920);
    EXPECT_EQ(StpFrmSchritt(m_Layout, 1), Datum(20240923));
    EXPECT_EQ(StpFrmSchritt(m_Layout, -2), Datum(20240902));
    EXPECT_TRUE(StpFrmSchritt(m_Layout, -3).IsEmpty());
    Zeitraum(20250630, 20250704);
    EXPECT_TRUE(StpFrmSchritt(m_Layout, 1).IsEmpty());

    // A one-day format steps over the free Tuesday; a longer step onto it
    // is not taken.
    m_Stp.m_nOption2 = 1;
    Zeitraum(20240916, 20240916);
    EXPECT_EQ(StpFrmSchritt(m_Layout, 1), Datum(20240918));
    Zeitraum(20240918, 20240918);
    EXPECT_EQ(StpFrmSchritt(m_Layout, -1), Datum(20240916));
    Zeitraum(20240915, 20240915);
    EXPECT_TRUE(StpFrmSchritt(m_Layout, 2).IsEmpty());
}

TEST_F(StpFrmTexteTest, TheFilterOffersSubstitutionElementsInOverviewsOfClassesAndTeachers)
{
    CStp uebersicht('L', 20);
    Ganzjahr(uebersicht);
    CStpLayout layout(uebersicht);
    layout.Build(uebersicht);
    layout.Fill();
    bool vertretung = true;
    EXPECT_EQ(StpFrmFilterText(layout, false, vertretung), "Nur geänderte Pläne");
    EXPECT_FALSE(vertretung);
    CVertretungAktiv aktiv;
    EXPECT_EQ(StpFrmFilterText(layout, false, vertretung), "Nur Elem. mit Vertr.-Plng.");
    EXPECT_TRUE(vertretung);
    // With the comparison on, or in a single timetable, it filters changes.
    EXPECT_EQ(StpFrmFilterText(layout, true, vertretung), "Nur geänderte Pläne");
    Bauen(m_Schule.k1a);
    EXPECT_EQ(StpFrmFilterText(m_Layout, false, vertretung), "Nur geänderte Pläne");
}

TEST_F(StpFrmTexteTest, HelpTopicsOfTheControlsFallBackToTheForms)
{
    const struct {
        int control;
        int thema;
    } faelle[] = {{10007, 0x22717}, {10184, 0x227c8}, {10010, 0x2271a}, {10008, 0x2271a}, {10011, 0x1000c}, {0, 0x1000c}};
    for (const auto& fall : faelle) EXPECT_EQ(StpFrmHilfeThema(fall.control), fall.thema) << fall.control;
}

}  // namespace
