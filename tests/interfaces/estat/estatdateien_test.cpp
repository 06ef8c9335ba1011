// The file routines of the E-Stat pages: packing and unpacking archives
// (entries that would leave the archive's folder are refused), free names
// and copies into a folder.

#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/estat/estatdateien.h"
#include "interfaces/estat/estatlauf.h"
#include "support/dateitext.h"
#include "support/prozessausgabe.h"
#include "support/meldungstexte.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// An archive of (stored name, content) entries, in this order.
void Archiv(const fs::path& datei, const std::vector<std::pair<std::string, std::string>>& eintraege)
{
    zipFile zip = zipOpen64(datei.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, inhalt] : eintraege) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, "", Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        zipWriteInFileInZip(zip, inhalt.data(), static_cast<unsigned>(inhalt.size()));
        zipCloseFileInZip(zip);
    }
    ASSERT_EQ(zipClose(zip, ""), ZIP_OK);
}

// An archive of one entry of `groesse` zero bytes, written in blocks.
void NullenArchiv(const fs::path& datei, const std::string& name, std::size_t groesse)
{
    zipFile zip = zipOpen64(datei.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, "", Z_DEFLATED, Z_BEST_SPEED, 1),
              ZIP_OK);
    const std::string block(1 << 20, '\0');
    for (std::size_t rest = groesse; rest > 0;) {
        const std::size_t teil = std::min(rest, block.size());
        ASSERT_EQ(zipWriteInFileInZip(zip, block.data(), static_cast<unsigned>(teil)), ZIP_OK);
        rest -= teil;
    }
    zipCloseFileInZip(zip);
    ASSERT_EQ(zipClose(zip, ""), ZIP_OK);
}

class EStatDateienTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::Meldungen().Clear(); }
    void TearDown() override { testenv::Meldungen().Clear(); }

    fs::path m_Ordner = testenv::FreshDir("estatdateien");
};

}  // namespace

TEST(EStatEintragSicher, RefusesEveryNameThatLeavesTheFolder)
{
    const std::pair<const char*, bool> faelle[] = {
        {"paket.xml", true},       {"unter/paket.xml", true}, {"a..b.xml", true},      {"..xml", true},
        {"", false},               {"/abs/werte.xml", false},   {"\\paket.xml", false},  {"c:paket.xml", false},
        {"C:\\paket.xml", false},  {"../paket.xml", false},   {"..\\paket.xml", false}, {"a/../../b.xml", false},
        {"a\\..\\b.xml", false},   {"a/..", false},
    };
    for (const auto& [name, sicher] : faelle) EXPECT_EQ(EStatEintragSicher(name), sicher) << name;
}

TEST_F(EStatDateienTest, PackedDocumentPassesUnzipAndUnpacksByteForByte)
{
    const std::string inhalt = "<?xml version=\"1.0\"?>\r\n<data>" + std::string(40000, 'x') + "</data>\r\n";
    DateiSchreiben(m_Ordner / "doc.xml", inhalt);
    fs::create_directories(m_Ordner / "aus");
    const fs::path archiv = m_Ordner / "aus" / "svn_svsw_00001234_20070305.esi";
    ASSERT_EQ(ZipDatei(archiv, m_Ordner / "doc.xml", "svn_svsw_00001234_20070305.xml"), 0);
    EXPECT_EQ(std::system(("unzip -tq '" + archiv.string() + "' >/dev/null").c_str()), 0);
    EXPECT_EQ(ProzessAusgabe("unzip -Z1 '" + archiv.string() + "'"), "svn_svsw_00001234_20070305.xml\n");

    fs::path xml = "vorher";
    ASSERT_EQ(UnzipXmlDatei(archiv, xml), 0);
    EXPECT_EQ(xml, m_Ordner / "aus" / "svn_svsw_00001234_20070305.xml");
    EXPECT_EQ(DateiText(xml), inhalt);
    EXPECT_TRUE(MeldungsTexte().empty());
    // No temporary file is left beside the archive.
    std::size_t dateien = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(m_Ordner / "aus")) ++dateien;
    EXPECT_EQ(dateien, 2u);
}

TEST_F(EStatDateienTest, PackingFailuresLeaveNoArchive)
{
    // The source cannot be read.
    EXPECT_EQ(ZipDatei(m_Ordner / "a.esi", m_Ordner / "fehlt.xml", "a.xml"), estatdateien::kQuelleFehler);
    EXPECT_FALSE(fs::exists(m_Ordner / "a.esi"));
    ASSERT_EQ(MeldungsTexte().size(), 1u);
    EXPECT_NE(MeldungsTexte()[0].find("fehlt.xml kann nicht gelesen werden"), std::string::npos) << MeldungsTexte()[0];
    // The archive's folder does not exist.
    testenv::Meldungen().Clear();
    DateiSchreiben(m_Ordner / "doc.xml", "<data/>");
    EXPECT_EQ(ZipDatei(m_Ordner / "kein" / "a.esi", m_Ordner / "doc.xml", "a.xml"), estatdateien::kArchivFehler);
    EXPECT_EQ(MeldungsTexte(), std::vector<std::string>{"Zip-Archiv kann nicht angelegt werden."});
}

TEST_F(EStatDateienTest, UnpackingTakesTheFirstXmlEntryAndRefusesNamesOutsideTheFolder)
{
    fs::create_directories(m_Ordner / "paket");
    const fs::path archiv = m_Ordner / "paket" / "werte.ZIP";
    Archiv(archiv, {{"liesmich.txt", "text"},
                    {"../boese.xml", "b"},
                    {"/tmp/absolut.xml", "c"},
                    {"c:\\laufwerk.xml", "d"},
                    {"Erste.XML", "eins"},
                    {"unter\\..\\..\\weg.xml", "e"},
                    {"zweite.xml", "zwei"}});
    fs::path xml = "vorher";
    ASSERT_EQ(UnzipXmlDatei(archiv, xml), 0);
    EXPECT_EQ(xml, m_Ordner / "paket" / "Erste.XML");
    EXPECT_EQ(DateiText(m_Ordner / "paket" / "liesmich.txt"), "text");
    EXPECT_EQ(DateiText(m_Ordner / "paket" / "zweite.xml"), "zwei");
    EXPECT_FALSE(fs::exists(m_Ordner / "boese.xml"));
    EXPECT_FALSE(fs::exists(m_Ordner / "weg.xml"));
    std::size_t dateien = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::recursive_directory_iterator(m_Ordner)) ++dateien;
    EXPECT_EQ(dateien, 5u);  // the folder, the archive and the three safe entries
    const std::vector<std::string> texte = MeldungsTexte();
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_NE(texte[0].find("../boese.xml"), std::string::npos) << texte[0];
    EXPECT_NE(texte[3].find("unter\\..\\..\\weg.xml"), std::string::npos) << texte[3];
}

TEST_F(EStatDateienTest, UnpackingWithoutXmlOrArchiveKeepsThePath)
{
    Archiv(m_Ordner / "a.zip", {{"liesmich.txt", "text"}});
    fs::path xml = "vorher";
    EXPECT_EQ(UnzipXmlDatei(m_Ordner / "a.zip", xml), 0);
    EXPECT_EQ(xml, "vorher");
    EXPECT_EQ(MeldungsTexte(), std::vector<std::string>{"Das zip-Archiv enthält keine XML-Datei."});

    testenv::Meldungen().Clear();
    DateiSchreiben(m_Ordner / "kein.zip", "kein Archiv");
    EXPECT_EQ(UnzipXmlDatei(m_Ordner / "kein.zip", xml), estatdateien::kArchivFehler);
    EXPECT_EQ(xml, "vorher");
    EXPECT_EQ(MeldungsTexte(), std::vector<std::string>{"Kein Zip-Archiv oder Fehler beim Öffnen"});
}

TEST_F(EStatDateienTest, AnEntryThatCannotBeCreatedEndsTheRun)
{
    // The entry's folder does not exist; nothing after it is written.
    Archiv(m_Ordner / "a.zip", {{"erste.xml", "1"}, {"fehlt/x.xml", "2"}, {"danach.txt", "3"}});
    fs::path xml = "vorher";
    EXPECT_EQ(UnzipXmlDatei(m_Ordner / "a.zip", xml), estatdateien::kEintragFehler);
    EXPECT_EQ(xml, "vorher");
    EXPECT_FALSE(fs::exists(m_Ordner / "danach.txt"));
    ASSERT_EQ(MeldungsTexte().size(), 1u);
    EXPECT_NE(MeldungsTexte()[0].find("fehlt/x.xml kann nicht angelegt werden: "), std::string::npos) << MeldungsTexte()[0];
}

TEST_F(EStatDateienTest, AnEntryIsUnpackedUpTo256MegabytesAndOneByteMoreIsRefused)
{
    constexpr std::size_t kGrenze = std::size_t{256} << 20;
    NullenArchiv(m_Ordner / "gross.zip", "werte.xml", kGrenze);
    fs::path xml = "vorher";
    ASSERT_EQ(UnzipXmlDatei(m_Ordner / "gross.zip", xml), 0);
    EXPECT_EQ(xml, m_Ordner / "werte.xml");
    EXPECT_EQ(fs::file_size(m_Ordner / "werte.xml"), kGrenze);
    fs::remove(m_Ordner / "werte.xml");
    fs::remove(m_Ordner / "gross.zip");

    // One byte more: nothing is written, not even part of it, and the
    // message names the entry and the limit.
    NullenArchiv(m_Ordner / "zugross.zip", "werte.xml", kGrenze + 1);
    xml = "vorher";
    EXPECT_EQ(UnzipXmlDatei(m_Ordner / "zugross.zip", xml), estatdateien::kEintragFehler);
    EXPECT_EQ(xml, "vorher");
    std::size_t dateien = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(m_Ordner)) ++dateien;
    EXPECT_EQ(dateien, 1u);  // the archive only
    ASSERT_EQ(MeldungsTexte().size(), 1u);
    EXPECT_NE(MeldungsTexte()[0].find("werte.xml"), std::string::npos) << MeldungsTexte()[0];
    EXPECT_NE(MeldungsTexte()[0].find("256"), std::string::npos) << MeldungsTexte()[0];
    fs::remove(m_Ordner / "zugross.zip");
}

// An archive of entries that say they unpack to the sizes given, though
// each holds a few stored bytes only.
void AngabenArchiv(const fs::path& datei, const std::vector<std::uint64_t>& groessen)
{
    zipFile zip = zipOpen64(datei.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    const std::string inhalt = "<a/>";
    for (std::size_t i = 0; i < groessen.size(); ++i) {
        zip_fileinfo info{};
        const std::string name = "teil" + std::to_string(i) + ".xml";
        ASSERT_EQ(zipOpenNewFileInZip2_64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, "", 0, 0, 1, 1), ZIP_OK);
        zipWriteInFileInZip(zip, inhalt.data(), static_cast<unsigned>(inhalt.size()));
        // The check sum is never reached: the entry ends before its size.
        zipCloseFileInZipRaw64(zip, groessen[i], 0);
    }
    ASSERT_EQ(zipClose(zip, ""), ZIP_OK);
}

// The whole archive unpacks to 512 MB at most: one whose entries say they
// hold more (six of 250 MB; two of 256 MB and one byte) writes nothing and
// says so; at the limit the entries are unpacked.
TEST_F(EStatDateienTest, AnArchiveThatUnpacksToMoreThan512MegabytesWritesNothing)
{
    constexpr std::uint64_t kMb = std::uint64_t{1} << 20;
    const std::vector<std::uint64_t> zuViel[] = {{250 * kMb, 250 * kMb, 250 * kMb, 250 * kMb, 250 * kMb, 250 * kMb},
                                                 {256 * kMb, 256 * kMb, 1}};
    for (const std::vector<std::uint64_t>& groessen : zuViel) {
        SCOPED_TRACE(groessen.size());
        testenv::Meldungen().Clear();
        AngabenArchiv(m_Ordner / "bombe.zip", groessen);
        fs::path xml = "vorher";
        EXPECT_EQ(UnzipXmlDatei(m_Ordner / "bombe.zip", xml), estatdateien::kZuVielInhalt);
        EXPECT_EQ(xml, "vorher");
        EXPECT_EQ(MeldungsTexte(),
                  std::vector<std::string>{"\nDas zip-Archiv bombe.zip entpackt zu mehr als 512 MB und wird nicht entpackt."});
        std::size_t dateien = 0;
        for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(m_Ordner)) ++dateien;
        EXPECT_EQ(dateien, 1u);  // the archive only
        fs::remove(m_Ordner / "bombe.zip");
    }

    testenv::Meldungen().Clear();
    AngabenArchiv(m_Ordner / "knapp.zip", {256 * kMb, 256 * kMb});
    fs::path xml = "vorher";
    UnzipXmlDatei(m_Ordner / "knapp.zip", xml);
    for (const std::string& text : MeldungsTexte()) EXPECT_EQ(text.find("512 MB"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(m_Ordner / "teil0.xml"));
}

// An import whose archive is refused ends there, with the archive's
// message only (no box about a document that was never unpacked).
TEST_F(EStatDateienTest, AnImportWhoseArchiveIsRefusedEndsWithItsOwnMessage)
{
    constexpr std::uint64_t kMb = std::uint64_t{1} << 20;
    AngabenArchiv(m_Ordner / "korrektur.zip", {300 * kMb, 300 * kMb});
    EXPECT_EQ(EStatKorrekturImport((m_Ordner / "korrektur.zip").string(), {}), -1);
    EXPECT_EQ(MeldungsTexte(),
              std::vector<std::string>{"\nDas zip-Archiv korrektur.zip entpackt zu mehr als 512 MB und wird nicht entpackt."});
}

TEST_F(EStatDateienTest, FreeNamesCountBeforeTheExtension)
{
    EXPECT_EQ(GetFreierDateiname(m_Ordner / "a.esi"), m_Ordner / "a.esi");
    DateiSchreiben(m_Ordner / "a.esi", "");
    EXPECT_EQ(GetFreierDateiname(m_Ordner / "a.esi"), m_Ordner / "a_001.esi");
    DateiSchreiben(m_Ordner / "a_001.esi", "");
    EXPECT_EQ(GetFreierDateiname(m_Ordner / "a.esi"), m_Ordner / "a_002.esi");
    fs::create_directories(m_Ordner / "o.d");
    DateiSchreiben(m_Ordner / "o.d" / "ohne", "");
    EXPECT_EQ(GetFreierDateiname(m_Ordner / "o.d" / "ohne"), m_Ordner / "o.d" / "ohne_001");
    DateiSchreiben(m_Ordner / "x.tar.gz", "");
    EXPECT_EQ(GetFreierDateiname(m_Ordner / "x.tar.gz"), m_Ordner / "x.tar_001.gz");
}

TEST_F(EStatDateienTest, CopiesReplaceOrTakeAFreeNameAndNeverTruncateTheSource)
{
    fs::create_directories(m_Ordner / "ziel");
    DateiSchreiben(m_Ordner / "paket.xml", "neu");
    DateiSchreiben(m_Ordner / "ziel" / "paket.xml", "alt");
    fs::path ziel = "x";
    EXPECT_EQ(CopyDateiInOrdner(m_Ordner / "fehlt.xml", m_Ordner / "ziel", ziel, false), 2);
    EXPECT_TRUE(ziel.empty());

    EXPECT_EQ(CopyDateiInOrdner(m_Ordner / "paket.xml", m_Ordner / "ziel", ziel, true), 0);
    EXPECT_EQ(ziel, m_Ordner / "ziel" / "paket_001.xml");
    EXPECT_EQ(DateiText(ziel), "neu");
    EXPECT_EQ(DateiText(m_Ordner / "ziel" / "paket.xml"), "alt");

    EXPECT_EQ(CopyDateiInOrdner(m_Ordner / "paket.xml", m_Ordner / "ziel", ziel, false), 0);
    EXPECT_EQ(ziel, m_Ordner / "ziel" / "paket.xml");
    EXPECT_EQ(DateiText(ziel), "neu");

    // A package chosen inside the folder stays whole.
    EXPECT_EQ(CopyDateiInOrdner(m_Ordner / "ziel" / "paket.xml", m_Ordner / "ziel", ziel, false), 0);
    EXPECT_EQ(DateiText(m_Ordner / "ziel" / "paket.xml"), "neu");

    // A folder that does not exist.
    EXPECT_EQ(CopyDateiInOrdner(m_Ordner / "paket.xml", m_Ordner / "fehlt", ziel, false), 3);
    EXPECT_EQ(ziel, m_Ordner / "fehlt" / "paket.xml");
}
