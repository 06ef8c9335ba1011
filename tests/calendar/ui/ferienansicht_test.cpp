// The holiday list pane over the holidays calendar pane: edits after a
// heading sort reach the holiday the row shows, the new holiday joins the
// pane's holidays, marks in the calendar count as changes, and closing asks
// to take changes over unless the pane's OK or "Abbrechen" closed it.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>

#include "base/happ.h"
#include "base/winstil.h"
#include "calendar/ui/ferienansicht.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "calendar/ui/sjkal_testferien.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/gittermaus.h"

namespace {

class FerienAnsichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("ferienansicht");
        testenv::SetSchuljahr(20260907, 20270604, 2, {{20261102, 20261106, false}, {20261222, 20270105, false}});
        SjKalTestFerien("Herbst", 20261102, 20261106, false);
        SjKalTestFerien("Weihn", 20261222, 20270105, false);
        testenv::Meldungen().Clear();
        m_pKalender = std::make_unique<CSchuljKalenderFerien>();
        m_pKalender->resize(1200, 500);
        m_pKalender->SetDokument(&m_Doc);
        m_pKalender->OnInitialUpdate(nullptr, nullptr);
        m_pListe = std::make_unique<CViewFerien>();
        m_pListe->SetKalender(m_pKalender.get());
        m_pListe->SetDokument(&m_Doc);
        m_pKalender->SetListe(m_pListe.get());
        m_pListe->OnInitialUpdate();
    }
    void TearDown() override
    {
        m_pListe.reset();
        m_pKalender.reset();
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(0, 0);
        m_pApp.reset();
        SchulTest::TearDown();
    }

    void Tippen(int spalte, const char* text)
    {
        m_pListe->Feld(spalte)->setText(QString::fromUtf8(text));
        m_pListe->OnFeldVerlassen(spalte);
    }

    std::string Zelle(int zeile, int spalte) const { return m_pListe->Grid().GetTextMatrix(zeile, spalte); }

    std::unique_ptr<CHApp> m_pApp;
    CHDoc m_Doc;
    std::unique_ptr<CSchuljKalenderFerien> m_pKalender;
    std::unique_ptr<CViewFerien> m_pListe;
};

TEST_F(FerienAnsichtTest, EditAfterSortReachesTheRowsHolidayAndNewOneJoins)
{
    CVSFlexGridEx& grid = m_pListe->Grid();
    ASSERT_EQ(grid.GetRows(), 4);
    EXPECT_EQ(Zelle(1, 0), "Herbst");
    EXPECT_EQ(m_pListe->Feld(0)->text(), QStringLiteral("Herbst"));
    EXPECT_EQ(Zelle(0, 4), "Woche danach (A,B,..)");
    EXPECT_TRUE(m_pListe->LoeschenKnopf()->isEnabled());

    ASSERT_TRUE(grid.KopfKlick(0));
    ASSERT_TRUE(grid.KopfKlick(0));  // descending
    EXPECT_EQ(Zelle(1, 0), "Weihn");
    EXPECT_EQ(Zelle(3, 0), "");  // the empty row stays last

    grid.ZelleWaehlen(1, 1);
    Tippen(CFerienListe::kLangname, "Weihnachten");
    Tippen(CFerienListe::kWoche, "b");
    const auto liste = m_pKalender->FerienSammeln();
    ASSERT_EQ(liste.size(), 2U);
    EXPECT_EQ(liste[1]->m_strLangname, "Weihnachten");
    EXPECT_EQ(liste[1]->m_nWocheNach, 2);
    EXPECT_NE(liste[0]->m_strLangname, "Weihnachten");
    EXPECT_EQ(TheFerienListe().Elemente().size(), 2U);

    grid.ZelleWaehlen(3, 0);
    Tippen(CFerienListe::kKurzname, "Ostern");
    Tippen(CFerienListe::kVon, "29.3.2027");
    EXPECT_EQ(m_pKalender->FerienSammeln().size(), 2U);
    Tippen(CFerienListe::kBis, "2.4.2027");
    ASSERT_EQ(m_pKalender->FerienListe().size(), 3U);
    EXPECT_EQ(grid.GetRows(), 5);
    EXPECT_EQ(Zelle(3, 0), "Ostern");
    EXPECT_EQ(Zelle(3, 2), "29.3.");

    // "Löschen" on the sorted list removes the holiday of the row.
    ASSERT_TRUE(grid.KopfKlick(0));
    grid.ZelleWaehlen(2, 0);
    const std::string name = Zelle(2, 0);
    m_pListe->LoeschenKnopf()->click();
    const auto rest = m_pKalender->FerienSammeln();
    ASSERT_EQ(rest.size(), 2U);
    for (const CFerien* f : rest) EXPECT_NE(f->m_strName, name);
}

TEST_F(FerienAnsichtTest, ClosingWithChangesAsksAndTakesOverOnYes)
{
    m_pListe->SchliessenFragen();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());  // nothing changed

    Tippen(CFerienListe::kKurzname, "Herbstf");  // a name alone counts
    ASSERT_TRUE(m_pListe->Geaendert());
    testenv::Meldungen().antwort = IDYES;
    m_pListe->SchliessenFragen();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Ferien: Änderungen speichern?"), std::string::npos);
    EXPECT_EQ(TheFerienListe().Elemente().front()->m_strName, "Herbstf");
}

TEST_F(FerienAnsichtTest, NoQuestionAfterTheCalendarsCancelOrWithoutChanges)
{
    m_pListe->Grid().ZelleWaehlen(1, 2);
    Tippen(CFerienListe::kVon, "3.11.2026");
    ASSERT_TRUE(m_pListe->Geaendert());
    m_pKalender->Abbrechen();
    m_pListe->SchliessenFragen();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(static_cast<const CFerien*>(TheFerienListe().Elemente().front().get())->m_Von.GetYmd(), 20261102);
}

TEST_F(FerienAnsichtTest, ChangesFromTheCalendarRefillTheListAndCount)
{
    EXPECT_FALSE(m_pListe->Geaendert());
    m_pKalender->FerienEntfernen(m_pKalender->FerienSammeln().front());
    m_Doc.UpdateAllViews(m_pKalender.get(), CSchuljKalenderFerien::kHintFerien);
    EXPECT_TRUE(m_pListe->Geaendert());
    EXPECT_EQ(m_pListe->Grid().GetRows(), 3);
    EXPECT_EQ(Zelle(1, 0), "Weihn");
}

TEST_F(FerienAnsichtTest, ActivationSetsTheHelpAndANewDatabaseRegistrationCopiesAgain)
{
    TheDaten().m_nHilfeKontext = 0;
    SjKalTestFerien("Ostern", 20270329, 20270402, false);
    m_pListe->OnActivateView();  // outside database mode only the help
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 0x2138E);
    EXPECT_EQ(m_pListe->Grid().GetRows(), 4);

    DatenbankRecorder db;
    m_pListe->OnActivateView();
    ASSERT_EQ(m_pListe->Grid().GetRows(), 5);
    EXPECT_EQ(Zelle(3, 0), "Ostern");
    // Registered already: the pane keeps its copies.
    SjKalTestFerien("Pfingst", 20270517, 20270521, false);
    m_pListe->OnActivateView();
    EXPECT_EQ(m_pListe->Grid().GetRows(), 5);
}

}  // namespace
