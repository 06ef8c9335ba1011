// The sheet of SICE (command befehl::kSice) driven as a user drives it: the import
// of a folder's nine files, the sheet that stays open when the last file
// is missing, and the export of the timetable file into a folder.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "base/ui/qttext.h"
#include "interfaces/other/ui/siceseiten.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/zeitraster.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

class SiceSeitenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    // The nine files, the sessions and subjects with a line each.
    static std::filesystem::path Ordner(const std::string& name)
    {
        const auto ordner = testenv::FreshDir(name);
        for (const char* datei : {"SICE_ACTIVIDADES.TXT", "SICE_CURSO.TXT", "SICE_GRUPO.TXT", "SICE_PROF.TXT",
                                  "SICE_AULAS.TXT", "SICE_ASIGNATCURSO.TXT", "SICE_ASIGNATGRUPO.TXT"}) {
            DateiSchreiben(ordner / datei, "");
        }
        DateiSchreiben(ordner / "SICE_SESIONES.TXT", "11     1L08000855\r\n11     2L09000955\r\n");
        DateiSchreiben(ordner / "SICE_ASIGNAT.TXT", "1MUS Musica\r\n");
        return ordner;
    }
};

TEST_F(SiceSeitenTest, TheImportPageReadsTheFolder)
{
    const auto ordner = Ordner("sice_seiten");
    CImExPropertySheet sheet(49526, nullptr, 0, "SICE");
    SiceSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("ES SICE"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Import SICE", "Export SICE"}));
    auto* seite = qobject_cast<CImportSICEPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensLabel()->text(), QStringLiteral("Importverzeichnis"));
    EXPECT_EQ(seite->AktionsKnopf().text(), QStringLiteral("&Importieren"));
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(seite->FortschrittText().text(), QStringLiteral("SICE_ASIGNATGRUPO.TXT"));
    EXPECT_NE(TheDaten().GetListe('F')->FindByName("MUS", 0), nullptr);
    EXPECT_EQ(TheZeitraster().GetTage(), 1);
    EXPECT_EQ(TheZeitraster().m_nStundenProTag, 2);
}

TEST_F(SiceSeitenTest, AMissingLastFileKeepsTheSheetOpen)
{
    const auto ordner = Ordner("sice_seiten_fehlt");
    std::filesystem::remove(ordner / "SICE_ASIGNATGRUPO.TXT");
    CImExPropertySheet sheet(49526, nullptr, 0, "SICE");
    SiceSheetFuellen(sheet);
    auto* seite = qobject_cast<CImportSICEPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AktionsKnopf().click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("SICE_ASIGNATGRUPO.TXT"), std::string::npos);
}

TEST_F(SiceSeitenTest, TheExportPageWritesTheTimetableFile)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 1);
    koppschule::Platziere(unt, 0, 1);
    const auto ordner = testenv::FreshDir("sice_seiten_export");
    CImExPropertySheet sheet(49526, nullptr, 1, "SICE");
    SiceSheetFuellen(sheet);
    auto* seite = qobject_cast<CExportSICEPropertyPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->NamensLabel()->text(), QStringLiteral("Exportverzeichnis"));
    seite->PfadFeld()->setText(QtText(ordner.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    const auto zeilen = CrLfZeilen(DateiText(ordner / "SICE_HORARIO.TXT"));
    ASSERT_EQ(zeilen.size(), 3U);
    EXPECT_EQ(zeilen[1], "11   LHugo1a      DE  R101");
    EXPECT_EQ(zeilen[2].substr(zeilen[2].size() - 5), "00001");
}

}  // namespace
