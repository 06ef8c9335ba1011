// The commands of the classic DIF/ASCII files without widgets: which file
// each one handles, its caption and its file dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "document/befehle.h"
#include "app/difbefehle.h"
#include "support/dateidialogantwort.h"
#include "support/vorlagen_testapp.h"

namespace {

TEST(DifBefehle, EachCommandNamesItsFileAndCaption)
{
    struct Fall {
        int befehl;
        const char* datei;
        const char* titel;
    };
    const Fall faelle[] = {
        {befehl::kDifExportKlassen, "KVU003.TXT", "Export DIF-Datei Klassen"},
        {befehl::kDifExportRaeume, "KVU005.TXT", "Export DIF-Datei Räume"},
        {befehl::kDifExportFaecher, "KVU006.TXT", "Export DIF-Datei Fächer"},
        {befehl::kDifExportUnterricht, "KVU002.TXT", "Export DIF-Datei Unterricht"},
        {befehl::kDifExportStundenplan, "KVU001.TXT", "Export DIF-Datei Stundenplan"},
        {befehl::kDifExportAbteilungen, "KVU007.TXT", "Export DIF-Datei Abteilungen"},
        {befehl::kDifExportPausenaufsichten, "KVU009.TXT", "Export DIF-Datei Pausenaufsichten"},
        {befehl::kDifImportKlassen, "KVU003.TXT", "Import DIF-Datei Klassen"},
        {befehl::kDifImportRaeume, "KVU005.TXT", "Import DIF-Datei Räume"},
        {befehl::kDifImportFaecher, "KVU006.TXT", "Import DIF-Datei Fächer"},
        {befehl::kDifImportUnterricht, "KVU002.TXT", "Import DIF-Datei Unterricht"},
        {befehl::kDifImportAbteilungen, "KVU007.TXT", "Import DIF-Datei Abteilungen"},
    };
    ASSERT_EQ(DifBefehle().size(), std::size(faelle));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl);
        const SDifBefehl* befehl = FindDifBefehl(f.befehl);
        ASSERT_NE(befehl, nullptr);
        EXPECT_STREQ(befehl->datei, f.datei);
        EXPECT_EQ(DifBeschriftung(*befehl), f.titel);
        EXPECT_FALSE(IstBefehlOffen(f.befehl));
    }
    // Of the imports only the departments wait while an optimisation runs.
    for (const int befehl : {befehl::kDifImportKlassen, befehl::kDifImportRaeume, befehl::kDifImportFaecher, befehl::kDifImportUnterricht, befehl::kDifImportAbteilungen}) {
        const SBefehl* zeile = FindeBefehl(befehl);
        ASSERT_NE(zeile, nullptr);
        EXPECT_EQ((zeile->waechter & befehl::kG) != 0, befehl == befehl::kDifImportAbteilungen) << befehl;
    }
    // Teachers and teaching qualifications belong to the generic interface.
    for (const int befehl : {befehl::kDifExportLehrer, befehl::kDifExportLehrbefaehigung, befehl::kDifImportLehrer}) {
        EXPECT_EQ(FindDifBefehl(befehl), nullptr);
        EXPECT_FALSE(IstBefehlOffen(befehl));
    }
}

TEST(DifBefehle, TheFileDialogStartsInTheDifFolderWithTheDefaultName)
{
    CDateiDialogAntwort dialog;
    CVorlagenTestUmfeld umfeld{"difbefehle", &dialog};
    const CDateiAuswahl ohneOrdner = DifDateiAuswahl(*FindDifBefehl(befehl::kDifExportKlassen));
    EXPECT_TRUE(ohneOrdner.startOrdner.empty());

    umfeld.app->WriteSettingString("Dateiablage", "dif", "/schule/dif", 1);
    const CDateiAuswahl exportDatei = DifDateiAuswahl(*FindDifBefehl(befehl::kDifExportKlassen));
    EXPECT_FALSE(exportDatei.oeffnen);
    EXPECT_EQ(exportDatei.titel, "Export DIF-Datei Klassen");
    EXPECT_EQ(exportDatei.dateiName, "KVU003.TXT");
    EXPECT_EQ(exportDatei.standardEndung, "TXT");
    EXPECT_EQ(exportDatei.filter, (std::vector<CDateiFilter>{{"Export DIF-Datei Klassen (*.TXT)", "*.TXT"},
                                                             {"Alle Dateien (*.*)", "*.*"}}));
    EXPECT_EQ(exportDatei.flags, kOfnUeberschreibenFragen | kOfnPfadMussExistieren | kOfnNurLesenVerbergen);
    EXPECT_EQ(exportDatei.startOrdner, std::filesystem::path("/schule/dif"));

    const CDateiAuswahl importDatei = DifDateiAuswahl(*FindDifBefehl(befehl::kDifImportUnterricht));
    EXPECT_TRUE(importDatei.oeffnen);
    EXPECT_EQ(importDatei.dateiName, "KVU002.TXT");
    EXPECT_EQ(importDatei.flags, kOfnDateiMussExistieren | kOfnPfadMussExistieren | kOfnNurLesenVerbergen);
}

}  // namespace
