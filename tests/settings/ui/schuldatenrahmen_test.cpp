// The school-data window opened by command 30019 and the new-school-year
// dialog of command befehl::kNeuesSchuljahr, driven through their widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "app/ui/mainframe.h"
#include "app/ui/neuesschuljahrdlg.h"
#include "app/ui/periodencombo.h"
#include "base/standardbefehle.h"
#include "settings/ui/schuldatenrahmen.h"
#include "exams/klausur.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/landregeln.h"
#include "model/schuljahr.h"
#include "settings/ui/schuldaten_seiten.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"

namespace {

constexpr int kBefehlSchuldaten = 30019;

class SchuldatenRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        SchuldatenFensterAnmelden();
        m_Frame.show();
        testenv::SetSchuljahr(20240902, 20250630);
        TheDaten().SetLandCode("DE");
        SetBundeslandKz("BAY");
        CreateLandRegeln("DE", "BAY");
        testenv::Meldungen().boxes.clear();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
        TheKlausurListe().DeleteAll();
        TheDaten().SetLandCode("");
        SetBundeslandKz("");
        CreateLandRegeln("", "");
        testenv::SetSchuljahr(0, 0);
    }
    [[nodiscard]] int Fenster() const { return static_cast<int>(m_Frame.MdiArea()->subWindowList().size()); }
    static std::string LetzteMeldung()
    {
        const auto& boxes = testenv::Meldungen().boxes;
        return boxes.empty() ? std::string() : boxes.back().text;
    }
    CSchuldatenPropSheet* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(kBefehlSchuldaten));
        QApplication::processEvents();
        auto* rahmen = m_Frame.MdiArea()->findChild<CChildFrameSchuldaten*>();
        if (rahmen == nullptr) return nullptr;
        auto* form = rahmen->findChild<CSchuldatenForm*>();
        return form != nullptr ? form->Sheet() : nullptr;
    }

    CVorlagenTestUmfeld m_Umfeld{"schuldaten_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;  // the windows' commands
    CMainFrame m_Frame{*m_Umfeld.app};
};

TEST_F(SchuldatenRahmenTest, TheCommandOpensOneWindowWithTheModelsValues)
{
    CSchuldatenPropSheet* sheet = Oeffnen();
    ASSERT_NE(sheet, nullptr);
    auto* rahmen = m_Frame.MdiArea()->findChild<CChildFrameSchuldaten*>();
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Schuldaten"));
    // Tall enough for the sheet's buttons.
    EXPECT_GE(rahmen->height(), rahmen->minimumSizeHint().height());
    m_Frame.OnBefehl(kBefehlSchuldaten);
    QApplication::processEvents();
    EXPECT_EQ(Fenster(), 1);

    CPPSchuldaten& seite = sheet->Allgemein();
    EXPECT_EQ(seite.LandCombo().count(), 26);
    EXPECT_EQ(seite.LandCombo().currentText(), QStringLiteral("Deutschland"));
    EXPECT_EQ(seite.RegionCombo().count(), 16);
    EXPECT_EQ(seite.RegionCombo().currentText(), QStringLiteral("Bayern"));
    EXPECT_EQ(seite.VonDatum().date(), QDate(2024, 9, 2));
    EXPECT_EQ(seite.WochenTypen().value(), 1);
    // The countries are sorted by name: "Andere" first, "Österreich" among
    // the O's.
    EXPECT_EQ(seite.LandCombo().itemText(0), QStringLiteral("Andere"));
    EXPECT_LT(seite.LandCombo().findText(QStringLiteral("Österreich")), seite.LandCombo().findText(QStringLiteral("Polen")));

    sheet->Seiten().setCurrentIndex(1);
    EXPECT_TRUE(sheet->Ueberblick().Texte()[0]->text().endsWith(QStringLiteral(" Fächer")));
}

TEST_F(SchuldatenRahmenTest, ACountryChoiceActsAtOnceAndOkAppliesThePage)
{
    CSchuldatenPropSheet* sheet = Oeffnen();
    ASSERT_NE(sheet, nullptr);
    CPPSchuldaten& seite = sheet->Allgemein();
    seite.LandCombo().setCurrentIndex(seite.LandCombo().findText(QStringLiteral("Österreich")));
    EXPECT_EQ(seite.RegionCombo().count(), 9);
    EXPECT_EQ(seite.RegionCombo().currentIndex(), -1);
    EXPECT_TRUE(seite.Werte().m_strRegion.empty());
    EXPECT_NE(GetLandRegeln(), nullptr);

    // A year too short is refused with its message; the rest is applied.
    seite.BisDatum().setDate(QDate(2024, 9, 14));
    seite.Schulart().setText(QStringLiteral("AHS"));
    seite.WochenTypen().setValue(2);
    ASSERT_TRUE(sheet->OnApply());
    EXPECT_EQ(LetzteMeldung(), "Schuljahr zu kurz");
    EXPECT_EQ(TheSchuljahr().m_Ende.GetYmd(), 20250630);
    EXPECT_EQ(seite.BisDatum().date(), QDate(2025, 6, 30));
    EXPECT_EQ(TheDaten().GetLandCode(), "AT");
    EXPECT_EQ(TheDaten().m_strSchulart, "AHS");
    EXPECT_EQ(TheSchuljahr().m_nWochenTypen, 2);

    seite.BisDatum().setDate(QDate(2025, 7, 4));
    sheet->OkKnopf().click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fenster(), 0);
    EXPECT_EQ(TheSchuljahr().m_Ende.GetYmd(), 20250704);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(SchuldatenRahmenTest, ARefusedFieldKeepsTheWindowOpen)
{
    CSchuldatenPropSheet* sheet = Oeffnen();
    ASSERT_NE(sheet, nullptr);
    sheet->Allgemein().WochenTypen().setValue(0);
    sheet->OkKnopf().click();
    QApplication::processEvents();
    EXPECT_EQ(Fenster(), 1);
    EXPECT_NE(LetzteMeldung().find("zwischen 1 und 16"), std::string::npos);
}

TEST_F(SchuldatenRahmenTest, TheNewSchoolYearDialogProposesAndApplies)
{
    TheKlausurListe().NeueKlausur("KA", TheSchuljahr().m_Beginn.GetTag() + 30, 1, 2);
    CNeuesSchuljahrDlg dialog(&m_Frame);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neues Schuljahr"));
    EXPECT_EQ(dialog.VonDatum().date(), QDate(2025, 9, 1));
    EXPECT_EQ(dialog.BisDatum().date(), QDate(2026, 6, 29));
    // One period: no base period to choose.
    EXPECT_TRUE(dialog.Perioden().isHidden());
    EXPECT_TRUE(dialog.PeriodenLabel().isHidden());
    EXPECT_EQ(dialog.Werte().nBasisPeriode, -1);

    dialog.BisDatum().setDate(QDate(2025, 9, 10));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(LetzteMeldung(), "Schuljahr zu kurz");
    EXPECT_EQ(TheKlausurListe().m_apKlausuren.size(), 1U);

    dialog.BisDatum().setDate(QDate(2026, 6, 29));
    dialog.FerienLoeschen().setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(TheKlausurListe().m_apKlausuren.empty());
    EXPECT_EQ(TheSchuljahr().m_Beginn.GetYmd(), 20250901);
}

}  // namespace
