// The extra-duty window's and the salary window's views driven offscreen
// as a planner drives them: the month edit and its rules, the options, the
// PDF statements per teacher, the salary export and the settings pages.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <memory>
#include <string>

#include "base/happ.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgridex.h"
#include "interfaces/austria/atfenster.h"
#include "interfaces/austria/ppatmdl.h"
#include "interfaces/austria/ui/atmdlform.h"
#include "interfaces/austria/ui/atmdlseiten.h"
#include "interfaces/austria/ui/atsheet.h"
#include "model/daten.h"
#include "model/le.h"
#include "support/anwendung_testplattform.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

// A month page whose calculation gives every selected teacher an account,
// except the teacher named to fail.
class CHandLauf final : public CPPATMDL {
public:
    explicit CHandLauf(std::string fehlt) : m_strFehlt(std::move(fehlt)) {}
    int Rechnen(int monat) override
    {
        m_aKonten.clear();
        for (CLe* lehrer : m_apAuswahl) {
            if (lehrer->m_strName == m_strFehlt) return 0;
            m_aKonten.push_back(CMonatsKonto::FuerMonat(*lehrer, monat));
        }
        m_nRechenMonat = monat;
        m_bNeuRechnen = false;
        return static_cast<int>(m_aKonten.size());
    }

private:
    std::string m_strFehlt;
};

class ATMonatsFensterUiTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20070903, 20080627);
        testenv::Meldungen().Clear();
        m_Ordner = testenv::FreshDir("atmonatsfenster_ui");
        m_pApp = std::make_unique<CHApp>(AnwendungTestPlattform(m_Ordner / "app"));
        TheDaten().SetLandCode("AT");
        m_Schule.hugo->m_strPersonalNr = "1111";
        m_Schule.maier->m_strPersonalNr = "2222";
    }
    void TearDown() override
    {
        m_pApp.reset();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().SetLandCode("");
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    [[nodiscard]] static std::string Text(const QAbstractButton& knopf) { return knopf.text().toStdString(); }

    std::filesystem::path m_Ordner;
    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(ATMonatsFensterUiTest, MonthPageShowsItsControlsAndKeepsTheMonthRules)
{
    CATMDLForm form;
    form.OnInitialUpdate();
    form.resize(700, 560);
    CATSheet& sheet = *form.Sheet();
    ASSERT_EQ(sheet.Reiter().count(), 2);
    EXPECT_EQ(sheet.Reiter().tabText(0), QStringLiteral("Mehrdienstleistung"));
    EXPECT_EQ(sheet.Reiter().tabText(1), QStringLiteral("Einstellungen"));
    EXPECT_EQ(Text(sheet.SchliessenKnopf()), "Schließen");
    EXPECT_EQ(Text(sheet.HilfeKnopf()), "Hilfe");

    CATMDLMonatSeite& seite = *form.MonatSeite();
    m_pApp->WriteSettingString("AT-MDL", "pdf", "", 1);
    EXPECT_EQ(Text(seite.AuswahlKnopf()), "&Auswahl...");
    EXPECT_EQ(Text(seite.FremdlehrerBox()), "&Fremdlehrer");
    EXPECT_EQ(Text(seite.SummenBox()), "Nur &Summen");
    EXPECT_EQ(Text(seite.SeptemberBox()), "&Septemberausgabe (Nur O/K-File)");
    EXPECT_EQ(Text(seite.ArtKnopf(1)), "M&DL + Statistik");
    EXPECT_EQ(Text(seite.ArtKnopf(2)), "Nur &MDL");
    EXPECT_EQ(Text(seite.ArtKnopf(3)), "Nur Stat&istik");
    EXPECT_EQ(Text(seite.NeuRechnenKnopf()), "Neu rechnen");
    EXPECT_EQ(Text(seite.LadenKnopf()), "&Laden");
    EXPECT_EQ(Text(seite.SpeichernKnopf()), "&Speichern");
    EXPECT_EQ(Text(seite.VorschauKnopf()), "&Vorschau");
    EXPECT_EQ(Text(seite.DruckKnopf()), "Druck");
    EXPECT_EQ(Text(seite.ExportKnopf()), "&Exportieren");
    EXPECT_TRUE(seite.PdfKnopf().isHidden());  // "pdf" is empty
    // The co-used teachers' grid starts with its header only.
    EXPECT_EQ(seite.Grid().GetRows(), 1);
    EXPECT_EQ(seite.Grid().GetTextMatrix(0, 0), "Lehrer");
    // Both teachers with a personnel number are offered and chosen.
    EXPECT_EQ(seite.AuswahlText(), "Lehrer: 2/2");

    // A range: shown again as typed, the September output off and disabled,
    // both months stored.
    seite.m_fnKalenderMonat = [] { return 9; };
    seite.MonatFeld().setText(QStringLiteral("11-2"));
    seite.MonatVerlassen();
    EXPECT_EQ(seite.MonatFeld().text(), QStringLiteral("11-2"));
    EXPECT_FALSE(seite.SeptemberBox().isChecked());
    EXPECT_FALSE(seite.SeptemberBox().isEnabled());
    EXPECT_EQ(m_pApp->GetSettingInt("AT-MDL", "Monat", 0, 1), 11);
    EXPECT_EQ(m_pApp->GetSettingInt("AT-MDL", "Monat2", 0, 1), 2);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());  // the same period: no message

    // September in September: on although disabled; only "Nur MDL" may be chosen.
    seite.MonatFeld().setText(QStringLiteral("9"));
    seite.MonatVerlassen();
    EXPECT_TRUE(seite.SeptemberBox().isChecked());
    EXPECT_FALSE(seite.SeptemberBox().isEnabled());
    EXPECT_TRUE(seite.ArtKnopf(2).isChecked());
    EXPECT_FALSE(seite.ArtKnopf(1).isEnabled());
    EXPECT_FALSE(seite.ArtKnopf(3).isEnabled());
    EXPECT_EQ(seite.Lauf().m_nAusgabeArt, 2);
    // In October month 9 is off but may be switched on.
    seite.m_fnKalenderMonat = [] { return 10; };
    seite.SeptemberRegelAnwenden();
    EXPECT_FALSE(seite.SeptemberBox().isChecked());
    EXPECT_TRUE(seite.SeptemberBox().isEnabled());
    EXPECT_TRUE(seite.ArtKnopf(1).isChecked());

    // A month outside 1-12 is refused with the range message; nothing stored.
    seite.MonatFeld().setText(QStringLiteral("11-13"));
    EXPECT_FALSE(seite.Speichern());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Geben Sie eine ganze Zahl zwischen 1 und 12 ein."), std::string::npos);
    EXPECT_EQ(m_pApp->GetSettingInt("AT-MDL", "Monat", 0, 1), 9);

    // "Nur Summen" and "Fremdlehrer" go to the page's work.
    seite.MonatFeld().setText(QStringLiteral("10"));
    seite.SummenBox().click();
    EXPECT_TRUE(seite.Lauf().m_bNurSummen);
    EXPECT_EQ(m_pApp->GetSettingInt("AT-MDL", "Summe", 0, 1), 1);
    // "Nur MDL" tests the home school: the own teachers, then with
    // "Fremdlehrer" those of other schools, of whom there are none.
    seite.ArtKnopf(2).click();
    EXPECT_EQ(seite.Lauf().m_nAusgabeArt, 2);
    EXPECT_EQ(seite.AuswahlText(), "Lehrer: 2/2");
    seite.FremdlehrerBox().click();
    EXPECT_EQ(seite.Lauf().AuswahlOptionen(), 0x02);
    EXPECT_EQ(seite.AuswahlText(), "Lehrer: 0/0");
    EXPECT_TRUE(seite.Lauf().m_bNeuRechnen);

    // Help: the month page's context, then the settings page's.
    sheet.HilfeKnopf().click();
    EXPECT_EQ(sheet.LetzterHilfeKontext(), 0x20000 + 4044);
    sheet.Reiter().setCurrentIndex(1);
    sheet.HilfeKnopf().click();
    EXPECT_EQ(sheet.LetzterHilfeKontext(), 0x20000 + 4072);
}

TEST_F(ATMonatsFensterUiTest, PdfStatementsGoOnePerTeacherIntoTheMailFolder)
{
    m_pApp->WriteSettingString("AT-MDL", "pdf", "/opt/pdf995", 1);
    m_pApp->WriteSettingString("Dateiablage", "dif", (m_Ordner / "imex").string(), 1);
    m_Schule.hugo->m_strName = "../Hu";
    {
        CATMDLForm form;
        form.m_fnLauf = [] { return std::make_unique<CHandLauf>(""); };
        form.OnInitialUpdate();
        CATMDLMonatSeite& seite = *form.MonatSeite();
        EXPECT_FALSE(seite.PdfKnopf().isHidden());
        EXPECT_EQ(Text(seite.PdfKnopf()), "&PDF");
        const std::vector<CElement*> vorher = seite.Auswahl().m_apElemente;
        ASSERT_EQ(vorher.size(), 2U);
        EXPECT_EQ(form.PdfDrucken(), 2);
        const std::filesystem::path mail = m_Ordner / "imex" / "Mail";
        EXPECT_GT(std::filesystem::file_size(mail / "___Hu.pdf"), 0U);
        EXPECT_GT(std::filesystem::file_size(mail / "Maier.pdf"), 0U);
        EXPECT_EQ(seite.Auswahl().m_apElemente, vorher);
        EXPECT_EQ(seite.Lauf().m_apAuswahl.size(), 2U);
    }
    // The loop stops at the first teacher without statement.
    std::filesystem::remove_all(m_Ordner / "imex");
    CATMDLForm form;
    form.m_fnLauf = [] { return std::make_unique<CHandLauf>("../Hu"); };
    form.OnInitialUpdate();
    const std::vector<CElement*> vorher = form.MonatSeite()->Auswahl().m_apElemente;
    ASSERT_EQ(vorher.front()->m_strName, "../Hu");
    EXPECT_EQ(form.PdfDrucken(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_Ordner / "imex" / "Mail" / "Maier.pdf"));
    EXPECT_EQ(form.MonatSeite()->Auswahl().m_apElemente, vorher);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("keine Lehrer"), std::string::npos);
}

TEST_F(ATMonatsFensterUiTest, SettingsPagesStoreTheirFilesAndTheMdlFontAtOnce)
{
    CATMDLForm form;
    form.OnInitialUpdate();
    CATMDLEinstSeite& einst = *form.EinstSeite();
    EXPECT_EQ(einst.MdlFeld().text(), QStringLiteral("KVMDL.BRZ"));
    einst.MdlFeld().setText(QStringLiteral("/x/MDL.BRZ"));
    einst.FmdFeld().setText(QStringLiteral("/x/fmd"));
    form.Sheet()->SchliessenKnopf().click();
    EXPECT_EQ(m_pApp->GetSettingString("AT-MDL", "MDLFile", "", 1), "/x/MDL.BRZ");
    EXPECT_EQ(m_pApp->GetSettingString("AT-MDL", "FMDPath", "", 1), "/x/fmd");
    EXPECT_EQ(form.m_Schrift.m_nGroesse, 90);

    // The external teachers' page: the month 1-12 and the folder.
    CATFremdlehrerMDLSeite fremd;
    fremd.MonatFeld().setText(QStringLiteral("13"));
    EXPECT_FALSE(fremd.Speichern());
    fremd.MonatFeld().setText(QStringLiteral("4"));
    fremd.SetPfad((m_Ordner / "fmd").string());
    EXPECT_TRUE(fremd.Speichern());
    EXPECT_EQ(m_pApp->GetSettingInt("AT-MDL", "Monat", 0, 1), 4);
    EXPECT_EQ(m_pApp->GetSettingString("AT-FMD", "Exportpath", "", 1), (m_Ordner / "fmd").string());
}

TEST_F(ATMonatsFensterUiTest, VocationalSchoolWindowExportsAndMainSchoolWindowCannot)
{
    TheDaten().m_strSchulNummer = "123456789";
    m_pApp->WriteSettingString("AT-BS", "MDLFile", (m_Ordner / "alt.txt").string(), 1);
    {
        CFensterBesoldung fenster(3);
        CATBesoldungForm form(fenster);
        form.OnInitialUpdate();
        ASSERT_EQ(form.Sheet()->Reiter().count(), 2);
        CATBesoldungMonatSeite& seite = *form.MonatSeite();
        EXPECT_EQ(seite.AuswahlText(), "Lehrer: 2/2");
        EXPECT_EQ(form.EinstSeite()->DateiFeld().text().toStdString(), (m_Ordner / "alt.txt").string());
        seite.MonatFeld().setText(QStringLiteral("0"));
        seite.ExportKnopf().click();
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_FALSE(std::filesystem::exists(m_Ordner / "123456.IPA"));
        seite.MonatFeld().setText(QStringLiteral("12"));
        seite.ExportKnopf().click();
        // No teacher has a figure due in the month: the window says so
        // instead of handing in an empty file.
        EXPECT_FALSE(std::filesystem::exists(m_Ordner / "123456.IPA"));
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
        EXPECT_NE(testenv::Meldungen().boxes[1].text.find("keine abzurechnenden Werte"), std::string::npos);
        EXPECT_EQ(m_pApp->GetSettingInt("AT-BS", "Monat", 0, 1), 12);
        EXPECT_EQ(seite.Lauf().m_aKonten.size(), 2U);
        form.Sheet()->Reiter().setCurrentIndex(1);
        form.Sheet()->HilfeKnopf().click();
        EXPECT_EQ(form.Sheet()->LetzterHilfeKontext(), 0x20000 + 4072);
    }
    CFensterBesoldung fenster(2);
    CATBesoldungForm form(fenster);
    form.OnInitialUpdate();
    EXPECT_FALSE(form.MonatSeite()->ExportKnopf().isEnabled());
    EXPECT_FALSE(form.MonatSeite()->DruckKnopf().isEnabled());
    EXPECT_FALSE(form.MonatSeite()->VorschauKnopf().isEnabled());
    EXPECT_EQ(form.EinstSeite()->DateiFeld().text(), QStringLiteral("KVMDL.BRZ"));
}

TEST(ATSheetLayout, ButtonsKeepTheirMarginsAndTheTabsTheirWidth)
{
    // Help's right edge 10 left of the edge, close beside it.
    const SATKnopfLage lage = ATKnoepfeLegen(600, 0, 90, 80);
    EXPECT_EQ(lage.hilfeX + 80, 590);
    EXPECT_EQ(lage.hilfeX - lage.schliessenX, 90);
    // A narrow view never pushes the close button beyond 10.
    EXPECT_EQ(ATKnoepfeLegen(100, 0, 90, 80).schliessenX, 10);
    EXPECT_EQ(ATReiterBreite(800, 7), 778);
    EXPECT_EQ(ATReiterBreite(200, 7), 328);
}

}  // namespace
