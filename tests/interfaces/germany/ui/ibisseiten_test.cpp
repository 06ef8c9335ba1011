// The sheet of the Ibis interface, driven as a user drives it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <fstream>

#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "deutschschule.h"
#include "grid/ui/elementcombos.h"
#include "interfaces/germany/ui/ibisseiten.h"
#include "model/kursplanung.h"
#include "model/student.h"
#include "support/ui/sheetreiter.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

class IbisSeitenTest : public DeutschSchulTest {
protected:
    void SetUp() override
    {
        DeutschSchulTest::SetUp();
        fixture::KursKlassen(m_Schule);
        testenv::Meldungen().Clear();
        m_pAnna = Student("Anna", m_Schule.k1a);
        m_pBert = Student("Bert", m_Schule.k2a);
    }
    void TearDown() override
    {
        TheKursPlanung().SetJahrgang(0);
        TheKursPlanung().SetKlasseElement(nullptr);
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        DeutschSchulTest::TearDown();
    }
    static CStudent* Student(const std::string& name, CKla* klasse)
    {
        auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', name));
        student->m_pKlasse = klasse;
        return student;
    }

    CStudent* m_pAnna = nullptr;
    CStudent* m_pBert = nullptr;
};

TEST_F(IbisSeitenTest, TheSheetShowsItsThreePagesAndTheTimetablePageWritesBothFiles)
{
    CImExPropertySheet sheet(49500, nullptr, 0, "Ibis");
    IbisSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle Ibis"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Export", "Import Kurse", "Export Kurse"}));
    auto* seite = qobject_cast<CExportIbisPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensModus(), 2);
    EXPECT_EQ(seite->AktionsKnopf().text(), QStringLiteral("&Exportieren"));
    const auto ordner = testenv::FreshDir("ibis_seite");
    seite->PfadFeld()->setText(QtText(ordner.string() + "/"));
    seite->AktionsKnopf().click();
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "ibisunt.dat"));
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "ibisvtr.dat"));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);

    // The folder comes back the next time.
    CImExPropertySheet wieder(49500, nullptr, 0, "Ibis");
    IbisSheetFuellen(wieder);
    EXPECT_EQ(qobject_cast<CExportIbisPage*>(wieder.Reiter().widget(0))->PfadFeld()->text(),
              QtText(ordner.string() + "/"));
}

TEST_F(IbisSeitenTest, DeletingAllChoicesIsConfirmedFirstAndTheImportReadsTheFolder)
{
    CImExPropertySheet sheet(49500, nullptr, 1, "Ibis");
    IbisSheetFuellen(sheet);
    auto* seite = qobject_cast<CImportIbisKursPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->WahlenLoeschen().text(), QStringLiteral("&Kurswahlen vor dem Import löschen"));
    EXPECT_EQ(seite->Alternativen().text(), QStringLiteral("Kurswahlen um &Alternativkurse ergänzen"));
    EXPECT_EQ(seite->ErsterParallel().text(), QStringLiteral("Zugeordneten Kurs durch &ersten Parallelkurs ersetzen"));
    for (const QCheckBox* box : {&seite->WahlenLoeschen(), &seite->Alternativen(), &seite->ErsterParallel()}) {
        EXPECT_FALSE(box->isChecked());
    }

    testenv::Meldungen().antwort = IDCANCEL;
    seite->WahlenLoeschen().click();
    EXPECT_FALSE(seite->WahlenLoeschen().isChecked());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_TRUE(testenv::Meldungen().boxes.front().text.ends_with(
        "Achtung ! Alle Kurswahlen aller Schüler werden gelöscht.\nBitte bestätigen Sie mit OK oder löschen Sie "
              "die Kurswahlen selektiv im Fenster Kurs-Studentenwahl."));
    testenv::Meldungen().antwort = IDOK;
    seite->WahlenLoeschen().click();
    EXPECT_TRUE(seite->WahlenLoeschen().isChecked());

    const auto ordner = testenv::FreshDir("ibis_import_seite");
    std::ofstream(ordner / "ibiskurs.dat", std::ios::binary) << "ST;Cora;Clausen;Cora;;;2a;1;\r\n";
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AktionsKnopf().click();
    const auto* cora = dynamic_cast<const CStudent*>(Liste('T').FindByName("Cora", CElListe::kNameStill));
    ASSERT_NE(cora, nullptr);
    EXPECT_EQ(cora->m_pKlasse, m_Schule.k2a);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(IbisSeitenTest, TheCourseExportStartsWithTheCoursePlanningsSelectionAndFollowsTheGrade)
{
    TheKursPlanung().SetJahrgang(1);
    TheKursPlanung().SetKlasseElement(m_Schule.k1a);
    CImExPropertySheet sheet(49500, nullptr, 2, "Ibis");
    IbisSheetFuellen(sheet);
    auto* seite = qobject_cast<CExportIbisKursPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->JahrgangCombo().currentText(), QStringLiteral("1"));
    EXPECT_EQ(seite->KlassenCombo().currentText(), QStringLiteral("1a"));
    EXPECT_EQ(seite->GetKlasse(), m_Schule.k1a);

    seite->JahrgangCombo().setCurrentIndex(seite->JahrgangCombo().findText(QStringLiteral("2")));
    EXPECT_EQ(seite->GetJahrgang(), 2);
    EXPECT_EQ(seite->KlassenCombo().findText(QStringLiteral("1a")), -1);
    seite->KlassenCombo().setCurrentIndex(seite->KlassenCombo().findText(QStringLiteral("2a")));
    EXPECT_EQ(seite->GetKlasse(), m_Schule.k2a);

    const auto ordner = testenv::FreshDir("ibis_kurs_seite");
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(Lesen(ordner / "kursibis.dat"), "ST;Bert;;;;2;2a;0;\r\n");
}

}  // namespace
