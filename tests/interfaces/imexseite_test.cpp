// The checks of the import and export buttons and the bracket around the
// transfer, without a window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/meldung.h"
#include "interfaces/imexordner.h"
#include "interfaces/imexseite.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

class ImExSeiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Ordner = testenv::FreshDir("imexseite");
        std::ofstream(m_Ordner / "da.txt") << "x";
        fs::create_directory(m_Ordner / "leer");
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
    }
    void TearDown() override { testenv::Meldungen().antwort = IDOK; }

    // The text of the only box shown, "" for none.
    static std::string EinzigeMeldung()
    {
        const auto& boxen = testenv::Meldungen().boxes;
        return boxen.size() == 1 ? boxen.front().text : std::to_string(boxen.size()) + " boxes";
    }
    // Runs the import button with a counting transfer: its result.
    int Import(int modus, const std::string& name)
    {
        testenv::Meldungen().Clear();
        return ImportAusfuehren(modus, name, [this] { ++m_nTransfers; return 0; });
    }
    int Export(int modus, const std::string& name)
    {
        testenv::Meldungen().Clear();
        return ExportAusfuehren(modus, name, [this] { ++m_nTransfers; return 0; });
    }

    fs::path m_Ordner;
    int m_nTransfers = 0;
};

TEST_F(ImExSeiteTest, TheImportChecksStopWithTheirMessage)
{
    struct Fall {
        int modus;
        std::string name;
        std::string meldung;  // "" when the transfer runs
    };
    const std::string ordner = m_Ordner.string();
    const Fall faelle[] = {
        {imexseite::kDatei, "", "Bitte geben Sie einen Importdateinamen an !"},
        {imexseite::kDatei, ordner + "/fehlt.txt", "Bitte geben Sie den Namen einer vorhandenen Importdatei an !"},
        {imexseite::kDatei, ordner + "/da.txt", ""},
        {imexseite::kOrdner, "", "Bitte geben Sie ein Importverzeichnis an !"},
        {imexseite::kOrdner, ordner + "/leer", "Bitte geben Sie ein vorhandenes Importverzeichnis an !"},
        {imexseite::kOrdner, ordner + "/leer/", "Bitte geben Sie ein vorhandenes Importverzeichnis an !"},
        {imexseite::kOrdner, ordner + "/fehlt", "Bitte geben Sie ein vorhandenes Importverzeichnis an !"},
        {imexseite::kOrdner, ordner, ""},
        {imexseite::kOrdner, ordner + "/", ""},
        {imexseite::kOhneName, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_nTransfers = 0;
        const int ergebnis = Import(f.modus, f.name);
        if (f.meldung.empty()) {
            EXPECT_EQ(ergebnis, 0);
            EXPECT_EQ(m_nTransfers, 1);
            EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        } else {
            EXPECT_EQ(ergebnis, imexseite::kGestoppt);
            EXPECT_EQ(m_nTransfers, 0);
            EXPECT_EQ(EinzigeMeldung(), f.meldung);
        }
    }
    // The transfer's own failure comes back as it is.
    EXPECT_EQ(ImportAusfuehren(imexseite::kDatei, ordner + "/da.txt", [] { return 3; }), 3);
}

TEST_F(ImExSeiteTest, AnExistingExportFileIsReplacedOnlyAfterYes)
{
    const std::string datei = (m_Ordner / "da.txt").string();
    testenv::Meldungen().antwort = IDNO;
    EXPECT_EQ(Export(imexseite::kDatei, datei), imexseite::kGestoppt);
    EXPECT_EQ(EinzigeMeldung(), "Diese Datei ist bereits vorhanden.\nVorhandene Datei ersetzen ?\n" + datei);
    EXPECT_EQ(testenv::Meldungen().boxes.front().style & MB_YESNO, MB_YESNO);
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(Export(imexseite::kDatei, datei), 0);
    EXPECT_EQ(m_nTransfers, 1);

    EXPECT_EQ(Export(imexseite::kDatei, ""), imexseite::kGestoppt);
    EXPECT_EQ(EinzigeMeldung(), "Bitte geben Sie einen Exportdateinamen an !");
    EXPECT_EQ(Export(imexseite::kDatei, (m_Ordner / "fehlt" / "a.txt").string()), imexseite::kGestoppt);
    EXPECT_EQ(EinzigeMeldung(), "Bitte geben Sie ein vorhandenes Exportverzeichnis an !");
    EXPECT_EQ(Export(imexseite::kDatei, (m_Ordner / "neu.txt").string()), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(ImExSeiteTest, AMissingExportFolderIsCreatedOnlyAfterYes)
{
    const fs::path neu = m_Ordner / "neu" / "tief";
    EXPECT_EQ(Export(imexseite::kOrdner, ""), imexseite::kGestoppt);
    EXPECT_EQ(EinzigeMeldung(), "Bitte geben Sie ein Exportverzeichnis an !");

    testenv::Meldungen().antwort = IDNO;
    EXPECT_EQ(Export(imexseite::kOrdner, neu.string() + "/"), imexseite::kGestoppt);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "Das angegebene Verzeichnis existiert nicht !\nWollen Sie dieses Verzeichnis neu anlegen ?\n" + neu.string() + "/");
    EXPECT_EQ(testenv::Meldungen().boxes[1].text, "Bitte geben Sie ein vorhandenes Exportverzeichnis an !");
    EXPECT_FALSE(fs::exists(neu));

    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(Export(imexseite::kOrdner, neu.string()), 0);
    EXPECT_TRUE(fs::is_directory(neu));
    EXPECT_EQ(m_nTransfers, 1);
    // An existing folder, empty or not, is taken without a question.
    EXPECT_EQ(Export(imexseite::kOrdner, (m_Ordner / "leer").string()), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // A folder that cannot be made: the system's message, then 40036.
    EXPECT_EQ(Export(imexseite::kOrdner, (m_Ordner / "da.txt" / "unter").string()), imexseite::kGestoppt);
    EXPECT_EQ(testenv::Meldungen().boxes.back().text, "Das Verzeichnis konnte nicht anlegen werden");
}

}  // namespace
