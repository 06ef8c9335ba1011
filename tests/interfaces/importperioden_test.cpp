// Every import road carries what it read into both terms of the demo
// school: after saving and opening the school again the imported elements
// are there.

#include <gtest/gtest.h>

#include <string>

#include "interfaces/diffile.h"
#include "interfaces/difschnittstelle.h"
#include "interfaces/imexdif.h"
#include "interfaces/imexseite.h"
#include "interfaces/xmltransfer.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"

namespace {

using ImportPerioden = DemoImportTest;

TEST_F(ImportPerioden, TheXmlImportKeepsItsTeacherAndClass)
{
    const auto datei = testenv::FreshDir("import_perioden") / "neu.xml";
    DateiSchreiben(datei,
                   "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<document>\n"
                   "<teachers><teacher id=\"TR_Neu\"><surname>Nora Neu</surname></teacher></teachers>\n"
                   "<classes><class id=\"CL_9z\"><longname>Klasse 9z</longname></class></classes>\n"
                   "</document>\n");
    const int klassen = Anzahl('K');
    ASSERT_EQ(XmlImportTransfer(datei.string(), {}, {}), 0);
    ASSERT_TRUE(Gefunden('K', "9z"));
    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('L', "Neu"));
    EXPECT_TRUE(Gefunden('K', "9z"));
    EXPECT_EQ(Anzahl('K'), klassen + 1);
}

TEST_F(ImportPerioden, TheDifImportCommandKeepsItsTeacher)
{
    const auto datei = testenv::FreshDir("import_perioden") / "KVU004.TXT";
    DateiSchreiben(datei, "\"Neu\",\"Neue Lehrerin\"\r\n");
    const SDifErgebnis ergebnis = DifArtAusfuehren(3, CImExDif::kImport, datei, ',', '"');
    ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.fehler;
    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('L', "Neu"));
}

TEST_F(ImportPerioden, TheClassicReaderKeepsItsClass)
{
    const auto datei = testenv::FreshDir("import_perioden") / "KVU003.TXT";
    DateiSchreiben(datei, "\"9z\",\"Klasse 9z\"\r\n");
    CDifFile worker(CImExFile::kImport, datei);
    worker.SetElListe(TheDaten().GetListe('K'));
    ASSERT_EQ(worker.Import(), 0);
    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('K', "9z"));
}

TEST_F(ImportPerioden, AnImportSheetKeepsWhatItsTransferRead)
{
    // The sheet's transfer is any reader that leaves the carrying to the
    // sheet: here an element appended as a country reader appends it.
    const int ergebnis = ImportAusfuehren(imexseite::kOhneName, {}, [] {
        TheDaten().GetListe('R')->FindByName("R999", CElListe::kNameAnlegen | CElListe::kNameStill);
        return 0;
    });
    ASSERT_EQ(ergebnis, 0);
    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('R', "R999"));
}

}  // namespace
