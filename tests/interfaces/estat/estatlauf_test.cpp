// The roads of the E-Stat pages without a window: the statistics package
// (names from the office id and the clock, the archive, the copy in the
// data folder, steps, diagnosis and log), and the three imports up to the
// worker's import (settings, unpacking, copies, "estat.ini", the load, the
// school branch, log and modified flag); the imports' own work is tested
// beside them.

#include <gtest/gtest.h>

#include <zip.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/inidatei.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/estatlauf.h"
#include "model/dokumentaenderung.h"
#include "planning/diagitem.h"
#include "support/anwendung_testplattform.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/prozessausgabe.h"
#include "support/meldungstexte.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

int g_nLaufGeaendert = 0;
void Geaendert() { ++g_nLaufGeaendert; }

// Monday, 5 March 2007, 10:00.
std::tm MaerzUhr()
{
    std::tm zeit{};
    zeit.tm_year = 107;
    zeit.tm_mon = 2;
    zeit.tm_mday = 5;
    zeit.tm_wday = 1;
    zeit.tm_yday = 63;
    zeit.tm_hour = 10;
    return zeit;
}

// The log's lines without their time: "result\ttext".
std::vector<std::string> LogZeilen(const fs::path& log)
{
    std::vector<std::string> zeilen;
    std::istringstream text(DateiText(log));
    for (std::string zeile; std::getline(text, zeile);) zeilen.push_back(zeile.substr(zeile.find('\t') + 1));
    return zeilen;
}

void ZipMit(const fs::path& datei, const std::string& name, const std::string& inhalt)
{
    zipFile zip = zipOpen64(datei.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, "", Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(zip, inhalt.data(), static_cast<unsigned>(inhalt.size()));
    zipCloseFileInZip(zip);
    zipClose(zip, "");
}

constexpr const char* kPaket = "<?xml version=\"1.0\"?><!DOCTYPE data SYSTEM \"estat.dtd\"><data/>";

}  // namespace

class EStatLaufTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        ASSERT_TRUE(m_App.WriteSettingString("BW-EStat", "datapath", m_Daten.string(), 1));
        fs::create_directories(m_Daten);
        GetEStatDaten().Reset();
        // Every value table counts as loaded; the school branch GYM is 900.
        CEStatDaten& daten = GetEStatDaten();
        daten.m_nGeladen = kEStatAlleEinzeln | kEStatBsstBldg | kEStatBildungsgang | kEStatJgstufe |
                           kEStatUkategorie | kEStatUfach;
        auto zweig = std::make_unique<CEStatWert>();
        zweig->Id = 900;
        zweig->Code = "GYM";
        daten.TabelleVonFlag(0x2000)->push_back(std::move(zweig));
        testenv::Meldungen().Clear();
        g_nLaufGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn(Geaendert);
        m_Vorher = SetEStatDiagOeffner([this](std::unique_ptr<CDiagItemList>& liste, bool export_) {
            m_nDiagEintraege = static_cast<int>(liste->size());
            m_bDiagExport = export_;
            liste.reset();
        });
    }
    void TearDown() override
    {
        SetEStatDiagOeffner(m_Vorher);
        SetDokumentGeaendertFn(m_pVorher);
        GetEStatDaten().Reset();
        TheDaten().m_strSchulart.clear();
        TheDaten().m_strSchulNummer.clear();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    [[nodiscard]] CIniDatei Ini() const { return CIniDatei(m_Daten / "estat.ini"); }
    [[nodiscard]] std::vector<std::string> Log() const { return LogZeilen(m_Daten / "estat.log"); }

    SEStatExportLauf ExportLauf(const std::string& ordner)
    {
        SEStatExportLauf lauf;
        lauf.ordner = ordner;
        lauf.mitStudenten = 0;
        lauf.uhr = MaerzUhr;
        lauf.info = [this](const std::string& text) { m_aSchritte.push_back(text); };
        return lauf;
    }

    fs::path m_Basis = testenv::FreshDir("estatlauf");
    fs::path m_Daten = m_Basis / "estat";
    CHApp m_App{AnwendungTestPlattform(m_Basis / "app")};
    DokumentGeaendertFn m_pVorher = nullptr;
    EStatDiagOeffner m_Vorher;
    int m_nDiagEintraege = -1;
    bool m_bDiagExport = false;
    std::vector<std::string> m_aSchritte;
};

TEST(EStatPaketName, OfficeIdFilledWithZerosAndTheDate)
{
    EXPECT_EQ(EStatPaketName("1234", MaerzUhr()), "svn_svsw_00001234_20070305");
    EXPECT_EQ(EStatPaketName("12345678", MaerzUhr()), "svn_svsw_12345678_20070305");
    EXPECT_EQ(EStatPaketName("123456789", MaerzUhr()), "svn_svsw_123456789_20070305");
    EXPECT_EQ(EStatPaketName("", MaerzUhr()), "svn_svsw_00000000_20070305");
    EXPECT_EQ(EStatPaketName("12a4", MaerzUhr()), "");
    EXPECT_EQ(EStatPaketName("../1", MaerzUhr()), "");
    EXPECT_TRUE(EStatIstArchiv("a.ESE"));
    EXPECT_TRUE(EStatIstArchiv("a.Zip"));
    EXPECT_FALSE(EStatIstArchiv("a.xml"));
    EXPECT_FALSE(EStatIstArchiv("ip"));
}

TEST_F(EStatLaufTest, ExportWritesDocumentArchiveAndACopyUnderAFreeName)
{
    Ini().WriteString("Schule", "DST_DIENSTSTELLE_ID", "1234");
    TheDaten().m_strSchulNummer = "04711";
    const fs::path aus = m_Basis / "aus";
    fs::create_directories(aus);
    ASSERT_EQ(EStatStatistikExport(ExportLauf(aus.string() + "/")), 0);
    EXPECT_EQ(m_App.GetSettingString("BW-EStat", "Exportpath04711", "", 1), aus.string() + "/");

    const fs::path dokument = aus / "svn_svsw_00001234_20070305.xml";
    const fs::path archiv = aus / "svn_svsw_00001234_20070305.esi";
    ASSERT_TRUE(fs::exists(dokument));
    EXPECT_EQ(std::system(("unzip -tq '" + archiv.string() + "' >/dev/null").c_str()), 0);
    EXPECT_EQ(ProzessAusgabe("unzip -Z1 '" + archiv.string() + "'"), "svn_svsw_00001234_20070305.xml\n");
    EXPECT_EQ(ProzessAusgabe("unzip -p '" + archiv.string() + "'"), DateiText(dokument));
    EXPECT_TRUE(fs::exists(m_Daten / "svn_svsw_00001234_20070305.esi"));
    // Without students nothing fills the address table, and it goes.
    EXPECT_EQ(DateiText(dokument).find("SVN_ADRESSE"), std::string::npos);
    EXPECT_EQ(DateiText(dokument).find("name=\"SVN_SCHUELER\""), std::string::npos);

    const std::vector<std::string> schritte{"Export Klassen",   "Export Klammerungen", "Vorbereitung Unterricht",
                                            "Export Unterricht vorbereiten", "Export Klassenstundentafeln",
                                            "XML-Datei schreiben", "XML-Datei kopieren", "Diagnose aufbauen"};
    EXPECT_EQ(m_aSchritte, schritte);
    ASSERT_GT(m_nDiagEintraege, 0);
    EXPECT_TRUE(m_bDiagExport);
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "0\tExport Statistikpaket\t" + dokument.string() + "\t" +
                          (m_Daten / "svn_svsw_00001234_20070305.esi").string());
    EXPECT_EQ(log[1], "0\tExport Statistikpaket\tMeldungen: " + std::to_string(m_nDiagEintraege) + "\t");

    // The same day again: the export folder holds the newer pair, the data
    // folder both archives.
    m_aSchritte.clear();
    ASSERT_EQ(EStatStatistikExport(ExportLauf(aus.string())), 0);
    std::size_t dateien = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(aus)) ++dateien;
    EXPECT_EQ(dateien, 2u);
    EXPECT_TRUE(fs::exists(m_Daten / "svn_svsw_00001234_20070305_001.esi"));
    EXPECT_EQ(Log()[2], "0\tExport Statistikpaket\t" + dokument.string() + "\t" +
                            (m_Daten / "svn_svsw_00001234_20070305_001.esi").string());
}

TEST_F(EStatLaufTest, ExportWithStudentsShowsItsStepFirst)
{
    Ini().WriteString("Schule", "DST_DIENSTSTELLE_ID", "1234");
    SEStatExportLauf lauf = ExportLauf(m_Basis.string());
    lauf.mitStudenten = 1;
    ASSERT_EQ(EStatStatistikExport(lauf), 0);
    ASSERT_FALSE(m_aSchritte.empty());
    EXPECT_EQ(m_aSchritte.front(), "Export Schüler");
    EXPECT_EQ(m_App.GetSettingString("BW-EStat", "Exportpath", "", 1), m_Basis.string());
}

TEST_F(EStatLaufTest, OfficeIdOfOtherThanDigitsWritesNoFile)
{
    Ini().WriteString("Schule", "DST_DIENSTSTELLE_ID", "../12");
    const fs::path aus = m_Basis / "aus";
    fs::create_directories(aus);
    EXPECT_EQ(EStatStatistikExport(ExportLauf(aus.string())), -1);
    EXPECT_TRUE(fs::is_empty(aus));
    ASSERT_EQ(MeldungsTexte().size(), 1u);
    EXPECT_NE(MeldungsTexte()[0].find("Die Dienststellennummer ../12 in estat.ini besteht nicht nur aus Ziffern."),
              std::string::npos);
    EXPECT_EQ(Log(), (std::vector<std::string>{"-1\tExport Statistikpaket\t" + aus.string(),
                                               "0\tExport Statistikpaket\tMeldungen: 0\t"}));
    EXPECT_EQ(m_nDiagEintraege, -1);  // nothing to show: the window closes
}

TEST_F(EStatLaufTest, ValuePackageArchiveIsUnpackedCopiedAndNamedInTheIni)
{
    TheDaten().m_strSchulart = "gym";
    const fs::path paket = m_Basis / "paket";
    fs::create_directories(paket);
    ZipMit(paket / "WERTE.ESE", "werte.xml", kPaket);
    DateiSchreiben(paket / "estat.dtd", "<!ELEMENT data ANY>");
    SEStatWertepaketLauf lauf;
    lauf.datei = (paket / "WERTE.ESE").string();
    lauf.nurSchulzweig = 1;
    lauf.uhr = MaerzUhr;
    EXPECT_EQ(EStatWertepaketImport(lauf), 0);

    EXPECT_EQ(m_App.GetSettingString("BW-EStat", "Importpath", "", 1), lauf.datei);
    EXPECT_EQ(m_App.GetSettingInt("BW-EStat", "FachFilter", 0, 1), 1);
    EXPECT_EQ(DateiText(m_Daten / "werte.xml"), kPaket);
    EXPECT_EQ(DateiText(m_Daten / "estat.dtd"), "<!ELEMENT data ANY>");
    EXPECT_EQ(Ini().GetString("xml", "importfile"), (m_Daten / "werte.xml").string());
    EXPECT_EQ(TheDaten().m_strSchulart, "GYM");
    EXPECT_EQ(Log(), std::vector<std::string>{"0\tImport Wertepaket\t" + (paket / "werte.xml").string()});
    EXPECT_EQ(g_nLaufGeaendert, 2);  // by the import and by the road
}

TEST_F(EStatLaufTest, ValuePackageRoadStopsWithoutLogOnABadFileOrSchoolType)
{
    // A file that is no XML: the copy is made, the load fails.
    DateiSchreiben(m_Basis / "kaputt.xml", "<data>");
    SEStatWertepaketLauf lauf;
    lauf.datei = (m_Basis / "kaputt.xml").string();
    EXPECT_EQ(EStatWertepaketImport(lauf), -1);
    EXPECT_EQ(Ini().GetString("xml", "importfile"), (m_Daten / "kaputt.xml").string());
    ASSERT_FALSE(MeldungsTexte().empty());
    EXPECT_NE(MeldungsTexte().back().find(lauf.datei), std::string::npos);
    EXPECT_FALSE(fs::exists(m_Daten / "estat.log"));
    EXPECT_EQ(g_nLaufGeaendert, 0);

    // A school type that names no school branch.
    testenv::Meldungen().Clear();
    TheDaten().m_strSchulart = "xyz";
    DateiSchreiben(m_Basis / "gut.xml", kPaket);
    lauf.datei = (m_Basis / "gut.xml").string();
    EXPECT_EQ(EStatWertepaketImport(lauf), -1);
    EXPECT_EQ(TheDaten().m_strSchulart, "XYZ");
    EXPECT_EQ(MeldungsTexte().back(), "Bitte tragen Sie unter Schuldaten im Feld Schulart einen gültigen Schulzweig "
                              "(siehe EStat_Horix.pdf) ein.");
    EXPECT_FALSE(fs::exists(m_Daten / "estat.log"));
    EXPECT_EQ(g_nLaufGeaendert, 0);
}

TEST_F(EStatLaufTest, MissingFileIsReportedAndLeavesAnEmptyPath)
{
    SEStatSeitenLauf seite;
    EXPECT_EQ(EStatSchuelerImport((m_Basis / "fehlt.xml").string(), seite), -1);
    EXPECT_EQ(Ini().GetString("xml", "studxml", "x"), "");
    ASSERT_GE(MeldungsTexte().size(), 2u);
    EXPECT_EQ(MeldungsTexte()[0], "\nKopierfehler: " + (m_Basis / "fehlt.xml").string() + ": Die Datei wurde nicht gefunden.");
    EXPECT_EQ(m_App.GetSettingString("BW-EStat", "ImportStudpath", "", 1), (m_Basis / "fehlt.xml").string());
}

TEST_F(EStatLaufTest, CorrectionPackagesOfOneNameAreAllKept)
{
    TheDaten().m_strSchulNummer = "04711";
    DateiSchreiben(m_Basis / "svn_korr.xml", kPaket);
    SEStatSeitenLauf seite;
    seite.uhr = MaerzUhr;
    const std::string datei = (m_Basis / "svn_korr.xml").string();
    EXPECT_EQ(EStatKorrekturImport(datei, seite), 0);
    EXPECT_EQ(EStatKorrekturImport(datei, seite), 0);
    EXPECT_EQ(DateiText(m_Daten / "svn_korr.xml"), kPaket);
    EXPECT_EQ(DateiText(m_Daten / "svn_korr_001.xml"), kPaket);
    EXPECT_EQ(Ini().GetString("xml", "korrekturfile"), (m_Daten / "svn_korr_001.xml").string());
    EXPECT_EQ(m_App.GetSettingString("BW-EStat", "Korrekturpath04711", "", 1), datei);
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "0\tImport Korrekturpaket\t" + datei + "\t(" + (m_Daten / "svn_korr_001.xml").string() + ")");
}

TEST_F(EStatLaufTest, StudentFileIsCopiedLoggedAndTheStudentFilesWritten)
{
    DateiSchreiben(m_Basis / "svsw.xml", kPaket);
    SEStatSeitenLauf seite;
    const std::string datei = (m_Basis / "svsw.xml").string();
    EXPECT_EQ(EStatSchuelerImport(datei, seite), 0);
    EXPECT_EQ(Ini().GetString("xml", "studxml"), (m_Daten / "svsw.xml").string());
    EXPECT_EQ(Log(), std::vector<std::string>{"0\tImport Schülerpaket\t" + datei + "\t(" +
                                              (m_Daten / "svsw.xml").string() + ")"});
    EXPECT_TRUE(fs::exists(m_Daten / "Studenten.dat"));
    EXPECT_EQ(g_nLaufGeaendert, 0);
}
