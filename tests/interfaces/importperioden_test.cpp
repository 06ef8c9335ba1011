// Every import road carries what it read into both terms of the demo
// school: after saving and opening the school again the imported elements
// are there. A road that fails leaves the school as it was, saved and
// opened again too.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "interfaces/diffile.h"
#include "interfaces/difschnittstelle.h"
#include "interfaces/imexdif.h"
#include "interfaces/imexseite.h"
#include "interfaces/xmltransfer.h"
#include "model/elperioden.h"
#include "model/stpel.h"
#include "model/imexsatzkern.h"
#include "support/automeldungenrecorder.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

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

// The school's own element files read back change nothing: a teacher (or
// class, room) both terms share stays one shared copy, the terms get none
// of their own, also after saving and opening the school again.
TEST_F(ImportPerioden, TheOwnElementFilesReadBackKeepWhatTheTermsShare)
{
    auto* lehrer = dynamic_cast<CStpEl*>(TheDaten().GetListe('L')->GetAt(0));
    ASSERT_NE(lehrer, nullptr);
    ASSERT_NE(lehrer->m_pPerioden, nullptr);
    ASSERT_EQ(lehrer->m_pPerioden->m_apKopien.size(), 1U);
    ASSERT_EQ(lehrer->m_pPerioden->ZaehlePerioden(lehrer->m_pPerioden->m_apKopien.front().get()), 2);
    const std::string name = lehrer->m_strName;
    const std::string vorher = schulstand::Stand();
    const auto ordner = testenv::FreshDir("import_perioden_eigen");
    for (const int art : {kImExRaum, kImExFach, kImExLehrer, kImExKlasse}) {
        SCOPED_TRACE(art);
        const auto datei = ordner / ("art" + std::to_string(art) + ".txt");
        ASSERT_EQ(DifArtAusfuehren(art, CImExDif::kExport, datei, ',', '"').ergebnis, 0);
        const SDifErgebnis ergebnis = DifArtAusfuehren(art, CImExDif::kImport, datei, ',', '"');
        ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.fehler;
        EXPECT_EQ(schulstand::Abweichung(vorher), "");
    }
    SpeichernUndOeffnen();
    EXPECT_EQ(schulstand::Abweichung(vorher), "");
    lehrer = dynamic_cast<CStpEl*>(TheDaten().GetListe('L')->FindByName(name, CElListe::kNameStill));
    ASSERT_NE(lehrer, nullptr);
    ASSERT_NE(lehrer->m_pPerioden, nullptr);
    EXPECT_EQ(lehrer->m_pPerioden->m_apKopien.size(), 1U);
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

// The message list says that the import was taken back.
bool Zurueckgenommen(const AutoMeldungenRecorder& meldungen)
{
    for (const auto& eintrag : meldungen.eintraege) {
        if (eintrag.nr == CImExSatzKern::kTextAblehnung && eintrag.text.find("zurückgenommen") != std::string::npos) return true;
    }
    return false;
}

TEST_F(ImportPerioden, AFailingImportSheetLeavesTheSchoolAsItWas)
{
    const AutoMeldungenRecorder meldungen;
    const int raeume = Anzahl('R');
    const int ergebnis = ImportAusfuehren(imexseite::kOhneName, {}, [] {
        TheDaten().GetListe('R')->FindByName("R999", CElListe::kNameAnlegen | CElListe::kNameStill);
        return -2;
    });
    EXPECT_EQ(ergebnis, -2);
    EXPECT_FALSE(Gefunden('R', "R999"));
    EXPECT_TRUE(Zurueckgenommen(meldungen));
    SpeichernUndOeffnen();
    EXPECT_FALSE(Gefunden('R', "R999"));
    EXPECT_EQ(Anzahl('R'), raeume);
}

TEST_F(ImportPerioden, AnImportLeftByAnExceptionLeavesTheSchoolAsItWas)
{
    const int raeume = Anzahl('R');
    EXPECT_THROW(ImportAusfuehren(imexseite::kOhneName, {},
                                  []() -> int {
                                      TheDaten().GetListe('R')->FindByName("R999", CElListe::kNameAnlegen | CElListe::kNameStill);
                                      throw std::runtime_error("reader broke");
                                  }),
                 std::runtime_error);
    EXPECT_FALSE(Gefunden('R', "R999"));
    SpeichernUndOeffnen();
    EXPECT_EQ(Anzahl('R'), raeume);
}

TEST_F(ImportPerioden, AFileFailingInItsSecondLineTakesBackItsFirst)
{
    // Line 2 divides its columns with ";" while the file's separator is ",":
    // the file fails, and the teacher of line 1 goes again.
    const AutoMeldungenRecorder meldungen;
    const auto datei = testenv::FreshDir("import_perioden") / "KVU004.TXT";
    DateiSchreiben(datei, "\"Neu\",\"Neue Lehrerin\"\r\n\"Neu2\";\"Zweite Lehrerin\"\r\n");
    const int lehrer = Anzahl('L');
    const SDifErgebnis ergebnis = DifArtAusfuehren(3, CImExDif::kImport, datei, ',', '"');
    EXPECT_LT(ergebnis.ergebnis, 0);
    EXPECT_FALSE(Gefunden('L', "Neu"));
    EXPECT_TRUE(Zurueckgenommen(meldungen));
    bool zeile2 = false;
    for (const auto& eintrag : meldungen.eintraege) {
        zeile2 = zeile2 || eintrag.text.find(datei.string() + ", Zeile 2: ") != std::string::npos;
    }
    EXPECT_TRUE(zeile2);
    SpeichernUndOeffnen();
    EXPECT_FALSE(Gefunden('L', "Neu"));
    EXPECT_EQ(Anzahl('L'), lehrer);
}

}  // namespace
