// The contents of the toolbars' period and department combo boxes and the
// department choice.
#include "app/leistencombos.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/untdatenbank.h"
#include "model/vtreinstellungen.h"
#include "support/periodenrechtdb.h"
#include "support/testenv.h"

namespace {

class LeistenCombosTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ThePeriodenVerw().DeleteAll();
        TheDaten().ClearData();
        testenv::SetSchuljahr(0, 0);
    }

    static CElement* Abteilung(const std::string& name, const std::string& lang, bool geloescht = false)
    {
        CElement* abt = TheDaten().GetListe('M')->Add(std::make_unique<CAbt>());
        abt->m_strName = name;
        abt->m_strLangname = lang;
        abt->SetGeloescht(geloescht);
        return abt;
    }
};

TEST_F(LeistenCombosTest, PeriodEntriesShowLongNameAndDaysAndSelectTheActivePeriod)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    const struct {
        const char* lang;
        int von, bis;
    } perioden[] = {{"Herbst", 20240902, 20250131}, {"Frühjahr", 20250203, 0}};
    for (const auto& p : perioden) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strLangName = p.lang;
        periode->m_Von = testenv::Datum(p.von);
        if (p.bis != 0) periode->m_Bis = testenv::Datum(p.bis);
        verw.m_apPerioden.push_back(std::move(periode));
    }
    verw.m_nAktivIndex = 1;
    const SComboInhalt inhalt = PeriodenComboInhalt(verw, false);
    ASSERT_EQ(inhalt.eintraege.size(), 2U);
    EXPECT_EQ(inhalt.eintraege[0].text, "Herbst (2.9.-31.1.)");
    EXPECT_EQ(inhalt.eintraege[1].text, "Frühjahr (3.2.-**.**.)");
    EXPECT_EQ(inhalt.eintraege[1].daten, 1);
    EXPECT_EQ(inhalt.auswahl, 1);
    EXPECT_EQ(PeriodeWaehlen(2, 0), 0);  // outside the list
}


TEST_F(LeistenCombosTest, APeriodWithoutTheUsersRightIsNotChosen)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CPeriodenVerw& verw = ThePeriodenVerw();
    for (const int nr : {7, 8}) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strName = "P" + std::to_string(nr);
        periode->m_nDbNr = nr;
        periode->m_Von = testenv::Datum(nr == 7 ? 20240902 : 20250203);
        periode->m_Bis = testenv::Datum(nr == 7 ? 20250131 : 20250630);
        verw.m_apPerioden.push_back(std::move(periode));
    }
    verw.ZahlAktualisieren();
    PeriodenRechtDb db;
    SetUntDbDienst(&db);
    testenv::Meldungen().Clear();
    EXPECT_EQ(PeriodeWaehlen(0, 0), 1);  // the active one
    EXPECT_EQ(PeriodeWaehlen(1, 0), 0);
    EXPECT_EQ(verw.m_nAktivIndex, 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    SetUntDbDienst(nullptr);
}

TEST_F(LeistenCombosTest, WhileSubstitutionsArePlannedTheCurrentDayMovesIntoTheChosenPeriod)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CPeriodenVerw& verw = ThePeriodenVerw();
    for (const int von : {20240902, 20250203}) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strName = std::to_string(von);
        periode->m_Von = testenv::Datum(von);
        periode->m_Bis = testenv::Datum(von == 20240902 ? 20250131 : 20250630);
        verw.m_apPerioden.push_back(std::move(periode));
    }
    verw.Uebernehmen(0);
    CKalender& kalender = TheKalender();
    kalender.Build();
    const CDatum erster = EchterPeriodenTag(*verw.GetPeriode(1), false);
    // Without the calendar shown or substitution planning the day stays.
    kalender.m_AktDatum = testenv::Datum(20241007);
    EXPECT_EQ(PeriodeWaehlen(1, 0), 1);
    EXPECT_EQ(kalender.m_AktDatum.GetYmd(), 20241007);
    EXPECT_EQ(PeriodeWaehlen(0, 0), 1);
    TheVtrEinstellungen().m_bVertretungsModus = true;
    EXPECT_EQ(PeriodeWaehlen(1, 0), 1);
    TheVtrEinstellungen().m_bVertretungsModus = false;
    EXPECT_EQ(verw.m_nAktivIndex, 1);
    EXPECT_EQ(kalender.m_AktDatum.GetTag(), erster.GetTag());
    EXPECT_EQ(erster.GetYmd(), 20250203);
    kalender.DeleteTage();
    kalender.m_AktDatum = CDatum{};
    kalender.m_Flags = 0;
}

TEST_F(LeistenCombosTest, TrueDaysAreTheFirstAndLastDaysTheCalendarGivesThePeriod)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CPeriodenVerw& verw = ThePeriodenVerw();
    // The first period's stored range runs into the second one's; the third
    // gets no day at all.
    const struct {
        int von, bis;
    } perioden[] = {{20240802, 20250630}, {20250203, 20250630}, {20250701, 20250801}};
    for (const auto& p : perioden) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strLangName = "P";
        periode->m_Von = testenv::Datum(p.von);
        periode->m_Bis = testenv::Datum(p.bis);
        verw.m_apPerioden.push_back(std::move(periode));
    }
    verw.UpdateTage(0);
    const SComboInhalt inhalt = PeriodenComboInhalt(verw, true);
    ASSERT_EQ(inhalt.eintraege.size(), 3U);
    EXPECT_EQ(inhalt.eintraege[0].text, "P (2.9.-2.2.)");
    EXPECT_EQ(inhalt.eintraege[1].text, "P (3.2.-30.6.)");
    EXPECT_EQ(inhalt.eintraege[2].text, "P (1.7.-1.7.)");
}

TEST_F(LeistenCombosTest, DepartmentEntriesLeaveOutDeletedOnesAndSelectTheCurrent)
{
    EXPECT_FALSE(AbteilungenDa(TheDaten()));
    Abteilung("GY", "Gymnasium");
    Abteilung("alt", "", true);
    EXPECT_TRUE(AbteilungenDa(TheDaten()));
    CElement* rs = Abteilung("RS", "Realschule");

    SComboInhalt inhalt = AbteilungsComboInhalt(TheDaten());
    ASSERT_EQ(inhalt.eintraege.size(), 3U);
    EXPECT_EQ(inhalt.eintraege[0].text, LinguaText(6029, 2));
    EXPECT_EQ(inhalt.eintraege[0].daten, -1);
    EXPECT_EQ(inhalt.eintraege[2].text, "RS Realschule");
    EXPECT_EQ(inhalt.eintraege[2].daten, 2);  // its index in the department list
    EXPECT_EQ(inhalt.auswahl, 0);

    // A window that moves the current department element leaves the
    // department the planner chose.
    TheDaten().SetAktElement(rs);
    EXPECT_EQ(AbteilungsComboInhalt(TheDaten()).auswahl, 0);
    SetAktAbteilung(rs);
    EXPECT_EQ(AbteilungsComboInhalt(TheDaten()).auswahl, 2);
    rs->SetGeloescht(true);
    EXPECT_EQ(GetAktAbteilung(), nullptr);
}

TEST_F(LeistenCombosTest, ChoosingAllLeavesNoCurrentDepartmentAndKeepsTheOtherCurrentElements)
{
    CElement* gy = Abteilung("GY", "Gymnasium");
    CElement* le = TheDaten().GetListe('L')->Add(std::make_unique<CLe>());
    TheDaten().SetAktElement(le);

    AbteilungWaehlen(TheDaten(), 0);
    EXPECT_EQ(GetAktAbteilung(), gy);
    AbteilungWaehlen(TheDaten(), -1);
    EXPECT_EQ(GetAktAbteilung(), nullptr);
    EXPECT_EQ(TheDaten().GetAktElemente()[0], le);
}

}  // namespace
