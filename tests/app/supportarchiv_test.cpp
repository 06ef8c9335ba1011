#include "app/supportarchiv.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

#include "base/meldung.h"
#include "support/testenv.h"

namespace {

namespace fs = std::filesystem;

void Schreiben(const fs::path& pfad, std::string_view inhalt)
{
    std::ofstream datei(pfad, std::ios::binary);
    datei << inhalt;
}

// Runs a command and gives its exit status and output.
std::pair<int, std::string> Ausfuehren(const std::string& befehl)
{
    std::string ausgabe;
    FILE* rohr = ::popen((befehl + " 2>&1").c_str(), "r");
    if (rohr == nullptr) return {-1, {}};
    std::array<char, 512> puffer{};
    while (std::fgets(puffer.data(), puffer.size(), rohr) != nullptr) ausgabe += puffer.data();
    return {::pclose(rohr), ausgabe};
}

std::string Eintrag(const fs::path& zip, const std::string& name)
{
    return Ausfuehren("unzip -p '" + zip.string() + "' '" + name + "'").second;
}

struct SupportUmgebung {
    fs::path ordner = testenv::FreshDir("supportarchiv");
    CSupportAngaben angaben;

    SupportUmgebung()
    {
        Schreiben(ordner / "schule.kvn", "AA01 kv-Horix\r\n");
        Schreiben(ordner / "horix.ini", "[Settings]\r\nCheckSalt=geheim\r\nLogMode=2\r\n[InfoMail]\r\nAuthPw = abc\r\n");
        Schreiben(ordner / "toolbars.ini", "[Bar]\nButtonIds=1,2\n");
        Schreiben(ordner / "views.ini", "[ElementWin]\nVisible=1");
        Schreiben(ordner / "horix.log", "Start\r\n");
        angaben.datenDatei = ordner / "schule.kvn";
        angaben.profil = ordner / "horix.ini";
        angaben.toolbars = ordner / "toolbars.ini";
        angaben.views = ordner / "views.ini";
        angaben.logDatei = ordner / "horix.log";
        angaben.konfigOrdner = ordner;
        angaben.estatOrdner = ordner / "estat";
        fs::create_directories(angaben.estatOrdner);
        Schreiben(angaben.estatOrdner / "estat.ini", "[x]\n");
        Schreiben(angaben.estatOrdner / "Studenten.dat", "1\n");
        angaben.benutzer = "planer";
        angaben.buildDatum = "Jan 1 2026";
        angaben.systemRelease = "6.1.0-18-amd64";
        angaben.systemVersion = "#1 SMP";
        angaben.systemName = "Debian GNU/Linux 12";
    }

    std::string Liste(const fs::path& zip) const { return Ausfuehren("unzip -Z1 '" + zip.string() + "'").second; }
};

TEST(SupportArchivTest, ArchivePassesUnzipAndHoldsTheEntriesInOrder)
{
    SupportUmgebung u;
    const fs::path zip = u.ordner / "support.zip";
    EXPECT_GE(CreateSupportArchive(zip, u.angaben), 0);
    const auto [status, ausgabe] = Ausfuehren("unzip -t '" + zip.string() + "'");
    EXPECT_EQ(status, 0) << ausgabe;
    EXPECT_EQ(u.Liste(zip), "schule.kvn\nhorix.ini\ntoolbars.ini\nviews.ini\nInfo.txt\nhorix.log\n");
    EXPECT_EQ(Eintrag(zip, "schule.kvn"), "AA01 kv-Horix\r\n");
    // Secrets are masked, everything else kept byte for byte.
    EXPECT_EQ(Eintrag(zip, "horix.ini"),
              "[Settings]\r\nCheckSalt=*****\r\nLogMode=2\r\n[InfoMail]\r\nAuthPw =*****\r\n");
    EXPECT_EQ(Eintrag(zip, "views.ini"), "[ElementWin]\nVisible=1");
    EXPECT_EQ(Eintrag(zip, "Info.txt"), SupportText(u.angaben));
    // No temporary file is left beside it.
    int dateien = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(u.ordner)) ++dateien;
    EXPECT_EQ(dateien, 7);
}

TEST(SupportArchivTest, MissingDataFileIsSkippedAndEStatFilesOnlyForBadenWuerttemberg)
{
    SupportUmgebung u;
    u.angaben.datenDatei.clear();
    u.angaben.logDatei = u.ordner / "fehlt.log";
    const fs::path zip = u.ordner / "ohne.zip";
    EXPECT_GE(CreateSupportArchive(zip, u.angaben), 0);
    EXPECT_EQ(u.Liste(zip), "horix.ini\ntoolbars.ini\nviews.ini\nInfo.txt\n");

    u.angaben.land = "DE";
    u.angaben.bundesland = "BAWU";
    const fs::path bawu = u.ordner / "bawu.zip";
    EXPECT_GE(CreateSupportArchive(bawu, u.angaben), 0);
    EXPECT_EQ(u.Liste(bawu), "horix.ini\ntoolbars.ini\nviews.ini\nInfo.txt\nestat.ini\nStudenten.dat\n");
    EXPECT_EQ(Ausfuehren("unzip -t '" + bawu.string() + "'").first, 0);
}

TEST(SupportArchivTest, ProfileWithoutFolderIsTakenFromTheSettingsFolder)
{
    SupportUmgebung u;
    u.angaben.profil = "horix.ini";
    EXPECT_EQ(SupportDateienVorInfo(u.angaben)[1], u.ordner / "horix.ini");
}

TEST(SupportArchivTest, UnwritableTargetAndBadPathsFail)
{
    SupportUmgebung u;
    EXPECT_EQ(CreateSupportArchive(u.ordner / "fehlt" / "support.zip", u.angaben), -1);
    EXPECT_EQ(AddFileToZip(nullptr, "ohneordner.ini"), -5);
    EXPECT_EQ(AddFileToZip(nullptr, "c:\\horix\\"), -5);
    EXPECT_EQ(AddFileToZip(nullptr, u.ordner / "fehlt.kvn"), -4);
}

TEST(SupportArchivTest, InfoTextLines)
{
    SupportUmgebung u;
    u.angaben.programmDatei = u.ordner / "horix.log";
    u.angaben.drucker = std::string(300, 'p');
    const std::string text = SupportText(u.angaben);
    EXPECT_TRUE(text.starts_with("Support Information\r\n\r\nkv-Horix 2007 Jan 1 2026\r\n\r\nOS:\t6 1 0 0 #1 SMP\r\n"
                                 "OS:\tLinux Debian GNU/Linux 12\r\nPrinter:\t" + std::string(256, 'p') +
                                 "\r\nUser:\tplaner\r\nGrid:\tVsflex8L.ocx, {0F026C11-5A66-4C2B-87B5-88DDEBAE72A1}, "))
        << text;
    EXPECT_NE(text.find("\r\nVsflex8L.ocx:\t7, "), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nHelpfile:\t\r\nkvn file:\t" + u.angaben.datenDatei.string() + "\r\n"), std::string::npos);
    u.angaben.benutzer.clear();
    u.angaben.programmDatei.clear();
    const std::string ohne = SupportText(u.angaben);
    EXPECT_EQ(ohne.find("User:"), std::string::npos);
    EXPECT_NE(ohne.find("Grid:\tVsflex8L.ocx, {0F026C11-5A66-4C2B-87B5-88DDEBAE72A1} not found!\r\n"), std::string::npos);
}

TEST(SupportArchivTest, CommandAsksFirstAndWritesOnlyAfterOkAndAChosenFile)
{
    const fs::path ordner = testenv::FreshDir("supportbefehl");
    int gewaehlt = 0;
    const auto waehlen = [&](const fs::path& pfad) {
        return [&gewaehlt, pfad] {
            ++gewaehlt;
            return pfad;
        };
    };
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_EQ(SupportDatenBefehl(waehlen(ordner / "a.zip")), 0);
    EXPECT_EQ(gewaehlt, 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].style, static_cast<unsigned>(MB_OKCANCEL));
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Diese Funktion dient zur Unterstützung bei Supportanfragen. "
                                                      "Es wird eine zip-Datei"),
              std::string::npos);
    EXPECT_TRUE(testenv::Meldungen().boxes[0].text.ends_with("Support übermitteln.\n\nBitte wählen Sie im folgenden Dialog "
                                                    "einen Namen und das Ausgabeverzeichnis für die zip-Datei."));
    testenv::Meldungen().antwort = IDOK;
    EXPECT_EQ(SupportDatenBefehl(waehlen({})), 0);
    EXPECT_EQ(SupportDatenBefehl(waehlen(ordner / "b.zip")) >= 0, true);
    EXPECT_TRUE(fs::exists(ordner / "b.zip"));
    EXPECT_FALSE(fs::exists(ordner / "a.zip"));
    EXPECT_EQ(Ausfuehren("unzip -t '" + (ordner / "b.zip").string() + "'").first, 0);
}

TEST(SupportArchivTest, MaskingKeepsCommentsEmptyValuesAndOtherKeys)
{
    EXPECT_EQ(EinstellungenMaskieren("; pw=x\npw=\nPW=1\nkeypw=2\n[pw]\n"), "; pw=x\npw=\nPW=*****\nkeypw=2\n[pw]\n");
}

}  // namespace
