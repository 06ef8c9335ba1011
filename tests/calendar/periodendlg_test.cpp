// The periods dialog's rules without widgets: the list it starts with, the
// checks of edited cells, the new daughter period, the range check, the
// deletion and OK.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/meldung.h"
#include "calendar/periodendlgdaten.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "support/periodendlgumgebung.h"
#include "support/testenv.h"

namespace {

class PeriodenDlgTest : public PeriodenDlgUmgebung {
protected:
    // The texts of the boxes shown since the last call.
    static std::vector<std::string> Boxen()
    {
        std::vector<std::string> texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        testenv::Meldungen().Clear();
        return texte;
    }
    static bool Zeigt(const std::vector<std::string>& boxen, const std::string& teil)
    {
        for (const std::string& text : boxen) {
            if (text.find(teil) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(PeriodenDlgTest, AFileWithoutPeriodsShowsTheWholeSchoolYearWhichCannotBeDeleted)
{
    CPeriodenDlgDaten dlg(m_Verw);
    ASSERT_EQ(dlg.Zeilen(), 1);
    EXPECT_EQ(dlg.ZellText(0, CPeriodenDlgDaten::kName), "Schuljahr");
    EXPECT_EQ(dlg.ZellText(0, CPeriodenDlgDaten::kLangname), "Ganzes Schuljahr");
    EXPECT_EQ(dlg.ZellText(0, CPeriodenDlgDaten::kVon), "2.9.24");
    EXPECT_EQ(dlg.ZellText(0, CPeriodenDlgDaten::kBis), "30.6.25");
    EXPECT_EQ(dlg.ZellText(0, CPeriodenDlgDaten::kFixiert), "0");
    EXPECT_EQ(dlg.ZellText(0, CPeriodenDlgDaten::kMutter), "");
    EXPECT_EQ(dlg.AuswahlIndex(), 0);
    EXPECT_FALSE(dlg.KannLoeschen());
    EXPECT_FALSE(dlg.Loeschen());
}

TEST_F(PeriodenDlgTest, ANewPeriodStartsAWeekLaterAndDeletingTheOnlyDaughterLeavesOnePeriod)
{
    CPeriodenDlgDaten dlg(m_Verw);
    const auto [name, langname] = dlg.NeuerNameVorschlag();
    EXPECT_EQ(name, "Periode1");
    EXPECT_EQ(langname, "Periode1");
    ASSERT_TRUE(dlg.NeuePeriode(name, langname));
    ASSERT_EQ(dlg.Zeilen(), 2);
    const int neu = dlg.AuswahlIndex();
    EXPECT_EQ(dlg.ZellText(neu, CPeriodenDlgDaten::kVon), "9.9.24");
    EXPECT_EQ(dlg.ZellText(neu, CPeriodenDlgDaten::kBis), "30.6.25");
    EXPECT_EQ(dlg.ZellText(neu, CPeriodenDlgDaten::kMutter), "Schuljahr");
    EXPECT_TRUE(dlg.KannLoeschen());

    // A second daughter of the first period would have the same range: it
    // moves on by a week.
    ASSERT_TRUE(dlg.Waehlen(0));
    EXPECT_FALSE(dlg.NeuePeriode("Periode1", "x"));
    EXPECT_TRUE(Zeigt(Boxen(), "Name wurde mehrmals definiert"));
    ASSERT_TRUE(dlg.NeuePeriode("P2", "Zweite"));
    EXPECT_EQ(dlg.ZellText(dlg.AuswahlIndex(), CPeriodenDlgDaten::kVon), "16.9.24");
    ASSERT_TRUE(dlg.Waehlen(0));
    ASSERT_TRUE(dlg.Waehlen(2));

    // Deleting asks; No keeps the period.
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(dlg.Loeschen());
    EXPECT_TRUE(Zeigt(Boxen(), "Periode löschen ?"));
    testenv::Meldungen().antwort = IDYES;
    ASSERT_TRUE(dlg.Loeschen());
    EXPECT_EQ(dlg.AuswahlIndex(), 0);
    ASSERT_TRUE(dlg.Waehlen(1));
    ASSERT_TRUE(dlg.Loeschen());
    m_Verw.AenderungAbschliessen();
    EXPECT_EQ(m_Verw.m_apPerioden.size(), 1U);
    EXPECT_EQ(m_Verw.m_pAktivePeriode, nullptr);
}

TEST_F(PeriodenDlgTest, EditedCellsAreCheckedByColumn)
{
    CPeriodenDlgDaten dlg(m_Verw);
    ASSERT_TRUE(dlg.NeuePeriode("S2", "Halbjahr 2"));
    const int s2 = dlg.AuswahlIndex();
    Boxen();
    struct Fall {
        int spalte;
        std::string text;
        bool angenommen;
        std::string meldung;
    };
    const std::vector<Fall> faelle{
        {CPeriodenDlgDaten::kName, "  ", false, "Dieses Feld muß eingegeben werden."},
        {CPeriodenDlgDaten::kName, "Schuljahr", false, "Name wurde mehrmals definiert"},
        {CPeriodenDlgDaten::kName, " H2 ", true, ""},
        {CPeriodenDlgDaten::kLangname, "Zweites Halbjahr", true, ""},
        {CPeriodenDlgDaten::kVon, "", false, "Dieses Feld muß eingegeben werden."},
        {CPeriodenDlgDaten::kVon, "x", false, "Ungültige Datumseingabe."},
        {CPeriodenDlgDaten::kVon, "3.2.25", true, ""},
        {CPeriodenDlgDaten::kTage, "7", false, ""},
        {CPeriodenDlgDaten::kMutter, "S", false, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(dlg.SetzeZelle(s2, fall.spalte, fall.text), fall.angenommen);
        const auto boxen = Boxen();
        if (fall.meldung.empty()) {
            EXPECT_TRUE(boxen.empty());
        } else {
            EXPECT_TRUE(Zeigt(boxen, fall.meldung));
        }
    }
    EXPECT_EQ(dlg.ZellText(s2, CPeriodenDlgDaten::kName), "H2");
    EXPECT_EQ(dlg.ZellText(s2, CPeriodenDlgDaten::kLangname), "Zweites Halbjahr");
    EXPECT_EQ(dlg.ZellText(s2, CPeriodenDlgDaten::kVon), "3.2.25");
    EXPECT_TRUE(dlg.Geaendert());
    dlg.SetzeFixiert(s2, true);
    EXPECT_EQ(dlg.ZellText(s2, CPeriodenDlgDaten::kFixiert), "1");
    ASSERT_TRUE(dlg.Waehlen(0));
    EXPECT_FALSE(dlg.Geaendert());
    EXPECT_EQ(m_Verw.GetPeriode(1)->m_Von.GetYmd(), 20250203);
}

TEST_F(PeriodenDlgTest, TheRangeCheckRefusesAnEqualRangeAndReportsAPeriodWithoutDays)
{
    CPeriodenDlgDaten dlg(m_Verw);
    ASSERT_TRUE(dlg.NeuePeriode("S2", "S2"));
    ASSERT_TRUE(dlg.SetzeZelle(1, CPeriodenDlgDaten::kVon, "3.2.25"));
    ASSERT_TRUE(dlg.Waehlen(0));
    ASSERT_TRUE(dlg.NeuePeriode("S3", "S3"));
    const int s3 = dlg.AuswahlIndex();
    Boxen();

    // The same range as S2: leaving the row is refused.
    ASSERT_TRUE(dlg.SetzeZelle(s3, CPeriodenDlgDaten::kVon, "3.2.25"));
    EXPECT_FALSE(dlg.Waehlen(0));
    EXPECT_TRUE(Zeigt(Boxen(), "Es gibt bereits eine Periode mit diesem Zeitbereich."));
    EXPECT_EQ(dlg.Ausgewaehlt(), m_Verw.GetPeriode(s3));

    // Inside S2's range but before it in the list: no day is its own.
    ASSERT_TRUE(dlg.SetzeZelle(s3, CPeriodenDlgDaten::kVon, "1.2.25"));
    ASSERT_TRUE(dlg.SetzeZelle(s3, CPeriodenDlgDaten::kBis, "28.2.25"));
    ASSERT_TRUE(dlg.Waehlen(0));
    EXPECT_TRUE(Zeigt(Boxen(), "Diese Periode hat keine Schultage."));
    const CPeriode* s3Periode = nullptr;
    for (int i = 0; i < dlg.Zeilen(); ++i) {
        if (dlg.ZellText(i, CPeriodenDlgDaten::kName) == "S3") s3Periode = m_Verw.GetPeriode(i);
    }
    ASSERT_NE(s3Periode, nullptr);
    EXPECT_EQ(dlg.ZellText(s3Periode->m_nIndex, CPeriodenDlgDaten::kTage), "0");
}

TEST_F(PeriodenDlgTest, DatesAreHeldInsideTheSchoolYearAndOkMakesTheSelectionActive)
{
    CPeriodenDlgDaten dlg(m_Verw);
    ASSERT_TRUE(dlg.NeuePeriode("S2", "S2"));
    const int s2 = dlg.AuswahlIndex();
    ASSERT_TRUE(dlg.SetzeZelle(s2, CPeriodenDlgDaten::kVon, "1.8.24"));
    EXPECT_EQ(dlg.ZellText(s2, CPeriodenDlgDaten::kVon), "2.9.24");
    ASSERT_TRUE(dlg.SetzeZelle(s2, CPeriodenDlgDaten::kVon, "1.3.25"));
    ASSERT_TRUE(dlg.SetzeZelle(s2, CPeriodenDlgDaten::kBis, "1.2.25"));
    EXPECT_EQ(dlg.ZellText(s2, CPeriodenDlgDaten::kBis), "1.3.25");
    ASSERT_TRUE(dlg.Ok());
    m_Verw.AenderungAbschliessen();
    ASSERT_EQ(m_Verw.m_apPerioden.size(), 2U);
    ASSERT_NE(m_Verw.m_pAktivePeriode, nullptr);
    EXPECT_EQ(m_Verw.m_pAktivePeriode->m_strName, "S2");
}

}  // namespace
