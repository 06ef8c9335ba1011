// Runs the horix program itself with batch options on a copy of the demo
// school: no display is there, the run ends on its own, every failure has
// its line on stderr and its exit code, and the data file stays as it was.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/batch.h"
#include "app/kommandozeile.h"
#include "base/meldung.h"
#include "document/hdoc.h"
#include "document/speicherfehler.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/datenschule.h"
#include "support/prozessstart.h"
#include "support/schulbestand.h"
#include "support/testenv.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string InhaltBatchprozess(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The build folder of this test program (tests/app/ below it).
fs::path BauOrdner() { return fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path(); }

// The program beside this test in the build tree (tests/app/ -> src/app/).
fs::path Programm() { return BauOrdner() / "src/app/horix"; }

fs::path DemoSchule() { return testenv::DemoDatei(); }

struct Ergebnis {
    int code = -1;
    std::string fehler;
};

// Runs the program with the arguments in `ordner`, without any display,
// with its settings in a folder of its own; stderr is collected.
Ergebnis Starte(const std::vector<std::string>& argumente, const fs::path& ordner)
{
    std::vector<std::string> umgebung;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string eintrag = *e;
        const bool weg = eintrag.rfind("DISPLAY=", 0) == 0 || eintrag.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                         eintrag.rfind("QT_QPA_PLATFORM=", 0) == 0 || eintrag.rfind("HORIX_CONFIG_DIR=", 0) == 0;
        if (!weg) umgebung.push_back(eintrag);
    }
    fs::create_directories(ordner / "config");
    umgebung.push_back("HORIX_CONFIG_DIR=" + (ordner / "config").string());

    std::vector<std::string> args{Programm().string()};
    args.insert(args.end(), argumente.begin(), argumente.end());
    const fs::path fehlerDatei = ordner / "stderr.txt";
    const pid_t kind = ProzessStarten(std::move(args), std::move(umgebung), ordner, fehlerDatei);
    Ergebnis ergebnis;
    int status = 0;
    if (kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status)) ergebnis.code = WEXITSTATUS(status);
    ergebnis.fehler = InhaltBatchprozess(fehlerDatei);
    return ergebnis;
}

TEST(BatchProzess, RunsWithoutDisplayAndFailsWhereNothingWasDone)
{
    ASSERT_TRUE(fs::exists(Programm())) << "build the horix program first: " << Programm();
    ASSERT_TRUE(fs::exists(DemoSchule())) << DemoSchule();
    const fs::path ordner = testenv::FreshDir("batchprozess");
    const fs::path schule = ordner / "demo.kvn";
    fs::copy_file(DemoSchule(), schule);
    const std::string vorher = InhaltBatchprozess(schule);
    const fs::path aus = ordner / "aus";
    fs::create_directory(aus);
    const fs::path lesbar = ordner / "KVU003.TXT";
    std::ofstream(lesbar) << "1a;Klasse 1a\n";
    fs::create_directory(ordner / "unlesbar.txt");
    std::ofstream(ordner / "keine.kvn") << "Dies ist keine Datei des Programms\n";
    std::ofstream(ordner / "leer.kvn").flush();
    const fs::path doppelt = ordner / "doppelt.txt";
    std::ofstream(doppelt, std::ios::binary) << "\"NEU\",\"Neu Eins\"\r\n\"NEU\",\"Neu Zwei\"\r\n";

    struct Fall {
        std::vector<std::string> argumente;
        int code;
        const char* zeile;  // a part of the error line
    };
    const std::string s = schule.string();
    const Fall faelle[] = {
        // The output folder of a site must be there.
        {{"--html=" + (ordner / "fehlt").string() + ",9", s}, kBatchFehler, "Betriebssystemfehler 2"},
        // A command line the program cannot read runs nothing.
        {{"--frobnicate", "--html=" + aus.string(), s}, kKommandozeilenFehler, "unbekannte Option --frobnicate"},
        {{"--date=garbage", "--html=" + aus.string(), s}, kKommandozeilenFehler, "das Datum 'garbage' lässt sich nicht lesen"},
        // Without a batch option the window needs a display.
        {{s}, 1, "keine Anzeige"},
        {{"--xml=" + (ordner / "fehlt" / "t.xml").string(), s}, kBatchFehler, "Nicht spezifizierter Fehler: "},
        {{"--imp3=" + (ordner / "unlesbar.txt").string(), s}, kBatchFehler, "lässt sich nicht lesen"},
        {{"--imp3=" + (ordner / "fehlt.txt").string(), s}, kBatchFehler, "gibt es nicht"},
        // A file that fails over a refused line names that line.
        {{"--imp4=" + doppelt.string(), s}, kBatchFehler, "Zeile 2: der Schlüssel 'NEU' stand schon in Zeile 1"},
        // A folder that is not there is no file to write.
        {{"--exp4=" + (ordner / "fehlt").string() + "/", s}, kBatchFehler, "wurde nicht geschrieben"},
        // Without a file named, number 5 reads its default file, which is
        // not there.
        {{"--imp5", s}, kBatchFehler, "Schnittstelle 5 fand keine Datei"},
        {{"--ro", "--imp3=" + lesbar.string(), s}, kBatchFehler, "schreibgeschützt"},
        {{"--imp3=" + lesbar.string()}, kBatchNichtsZuTun, "braucht eine Datendatei"},
        {{"--exp=" + aus.string(), s}, kBatchNichtsZuTun, "fehlt die Nummer der Schnittstelle"},
        {{"--exp3=" + aus.string(), (ordner / "fehlt.kvn").string()}, kBatchDateiFehlt, "lässt sich nicht öffnen"},
        {{"--exp3=" + aus.string(), "keine.kvn"}, kBatchDateiFehlt, "lässt sich nicht öffnen"},
        {{"--exp3=" + aus.string(), "leer.kvn"}, kBatchDateiFehlt, "lässt sich nicht öffnen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.front());
        const Ergebnis e = Starte(f.argumente, ordner);
        EXPECT_EQ(e.code, f.code);
        EXPECT_NE(e.fehler.find(f.zeile), std::string::npos) << e.fehler;
        EXPECT_EQ(e.fehler.find("Kein Fehler"), std::string::npos) << e.fehler;
        EXPECT_EQ(InhaltBatchprozess(schule), vorher);
        EXPECT_TRUE(fs::is_empty(aus));
    }

    // The demo school's static Info profile: the site is written, silently.
    const Ergebnis html = Starte({"--html=" + aus.string() + ",9", s}, ordner);
    EXPECT_EQ(html.code, kBatchErledigt);
    EXPECT_EQ(html.fehler, "");
    for (const char* datei : {"default.htm", "frames/navbar.htm", "frames/kvlogo.gif", "horixinfo.css"})
        EXPECT_TRUE(fs::exists(aus / datei)) << datei;
    // Every class, teacher and room has its timetable page, none a warning
    // page in its place.
    int seiten = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(aus)) {
        const std::string name = e.path().filename().string();
        if (name.size() != 10 || name.find_first_of("ctr") != 0) continue;
        ++seiten;
        EXPECT_EQ(InhaltBatchprozess(e.path()).find("class=\"warn\""), std::string::npos) << e.path();
    }
    EXPECT_EQ(seiten, 14 + 31 + 28);
    EXPECT_EQ(InhaltBatchprozess(schule), vorher);

    // The XML document of the demo school, silently.
    const fs::path xml = ordner / "schule.xml";
    const Ergebnis xmlExport = Starte({"--xml=" + xml.string(), s}, ordner);
    EXPECT_EQ(xmlExport.code, kBatchErledigt);
    EXPECT_EQ(xmlExport.fehler, "");
    EXPECT_NE(InhaltBatchprozess(xml).find("<lessons>"), std::string::npos);
    EXPECT_EQ(InhaltBatchprozess(schule), vorher);
}

// The KVU files by number: written into a folder given with or without a
// final separator or into the working folder, read from a file named or
// from the default files, and the data file saved after an import.
TEST(BatchProzess, ExportsAndImportsTheKvuFiles)
{
    ASSERT_TRUE(fs::exists(Programm())) << "build the horix program first: " << Programm();
    const fs::path ordner = testenv::FreshDir("batchprozess_kvu");
    const fs::path schule = ordner / "demo.kvn";
    fs::copy_file(DemoSchule(), schule);
    const std::string s = schule.string();
    const std::string vorher = InhaltBatchprozess(schule);
    const fs::path aus = ordner / "aus";
    const fs::path alle = ordner / "alle";
    const fs::path leer = ordner / "leer";
    for (const fs::path& o : {aus, alle, leer}) fs::create_directory(o);
    const auto datei = [](const fs::path& o, int nummer) {
        char name[16];
        std::snprintf(name, sizeof name, "KVU%03d.TXT", nummer);
        return o / name;
    };

    Ergebnis e = Starte({"--exp4=" + aus.string() + "/", s}, ordner);
    EXPECT_EQ(e.code, kBatchErledigt);
    EXPECT_EQ(e.fehler, "");
    EXPECT_TRUE(fs::exists(datei(aus, 4)));
    EXPECT_EQ(std::distance(fs::directory_iterator(aus), fs::directory_iterator()), 1);
    for (const auto& [argumente, ziel] : {std::pair{std::vector<std::string>{"--exp*=" + alle.string(), s}, alle},
                                          std::pair{std::vector<std::string>{"--exp*", s}, leer}}) {
        e = Starte(argumente, ziel);
        EXPECT_EQ(e.code, kBatchErledigt) << argumente.front();
        EXPECT_EQ(e.fehler, "");
        for (int nummer = 1; nummer <= 19; ++nummer) EXPECT_TRUE(fs::exists(datei(ziel, nummer))) << nummer;
    }
    EXPECT_EQ(InhaltBatchprozess(schule), vorher);
    EXPECT_EQ(InhaltBatchprozess(datei(alle, 4)), InhaltBatchprozess(datei(aus, 4)));

    // One file named: its teacher is in the saved data file.
    const fs::path neu = ordner / "neu.txt";
    std::ofstream(neu, std::ios::binary) << "\"NEULEHRER\",\"Neuer Lehrer\"\r\n";
    e = Starte({"--imp4=" + neu.string(), s}, ordner);
    EXPECT_EQ(e.code, kBatchErledigt);
    EXPECT_EQ(e.fehler, "");
    EXPECT_NE(InhaltBatchprozess(schule).find("NEULEHRER"), std::string::npos);
    e = Starte({"--exp4=" + aus.string() + "/", s}, ordner);
    EXPECT_NE(InhaltBatchprozess(datei(aus, 4)).find("\"NEULEHRER\",\"Neuer Lehrer\""), std::string::npos);

    // Every number from its default file in the working folder.
    std::ofstream(datei(alle, 4), std::ios::binary | std::ios::app) << "\"IMPSTERN\",\"Aus allen Dateien\"\r\n";
    e = Starte({"--imp*", s}, alle);
    EXPECT_EQ(e.code, kBatchErledigt);
    EXPECT_EQ(e.fehler, "");
    const std::string nachher = InhaltBatchprozess(schule);
    EXPECT_NE(nachher.find("IMPSTERN"), std::string::npos);
    EXPECT_NE(nachher.find("NEULEHRER"), std::string::npos);
}

}  // namespace

namespace {

using schulbestand::Bestand;

Bestand BestandVon(const fs::path& schule)
{
    datenschule::Leeren();
    CHDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(schule));
    const Bestand b = schulbestand::BestandJetzt();
    doc.OnCloseDocument();
    datenschule::Leeren();
    return b;
}

// The demo school through its own "*" files: read back into itself nothing
// is doubled and every placement stays; read into an empty school the
// elements, lessons, placements and exams arrive.
TEST(BatchProzess, TheOwnKvuSetReadsBackWithoutLoss)
{
    ASSERT_TRUE(fs::exists(Programm())) << "build the horix program first: " << Programm();
    const fs::path ordner = testenv::FreshDir("batchprozess_rundreise");
    const fs::path schule = ordner / "demo.kvn";
    fs::copy_file(DemoSchule(), schule);
    const Bestand demo = BestandVon(schule);
    ASSERT_GT(demo.platzierungen, 0);

    Ergebnis e = Starte({"--exp*=" + ordner.string() + "/", schule.string()}, ordner);
    ASSERT_EQ(e.code, kBatchErledigt) << e.fehler;
    e = Starte({"--imp*", schule.string()}, ordner);
    ASSERT_EQ(e.code, kBatchErledigt) << e.fehler;
    // Read back into itself every placement stays and nothing is doubled,
    // also the substitution planning's unused teacher "?" the teacher file
    // names.
    EXPECT_EQ(BestandVon(schule), demo);
    std::ifstream datei(schule, std::ios::binary);
    for (std::string zeile; std::getline(datei, zeile);) {
        EXPECT_FALSE(zeile.starts_with("00L") && zeile.find(",?,") != std::string::npos) << zeile;
    }

    const fs::path leer = ordner / "leer.kvn";
    std::ofstream(leer, std::ios::binary) << "AA01 kv-Horix    2006\r\nRM1   x\r\n";
    e = Starte({"--imp*", leer.string()}, ordner);
    ASSERT_EQ(e.code, kBatchErledigt) << e.fehler;
    const Bestand neu = BestandVon(leer);
    EXPECT_EQ(neu.klassen, demo.klassen);
    EXPECT_EQ(neu.lehrer, demo.lehrer);
    EXPECT_EQ(neu.raeume, demo.raeume);
    EXPECT_EQ(neu.faecher, demo.faecher);
    EXPECT_EQ(neu.unterrichte, demo.unterrichte);
    EXPECT_EQ(neu.platzierungen, demo.platzierungen);
    EXPECT_EQ(neu.klausuren, demo.klausuren);
}

// A save whose records cannot hold a value names the lesson, the record
// and the value (the batch run prints it), and the file stays as it was.
TEST(BatchProzess, ASaveThatCannotWriteARecordNamesItAndKeepsTheFile)
{
    const fs::path schule = testenv::FreshDir("batchprozess_speicherfehler") / "schule.kvn";
    const std::string vorher = "AA01 kv-Horix    2006\r\nRM1   x\r\n";
    std::ofstream(schule, std::ios::binary) << vorher;
    datenschule::Leeren();
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(schule));
    // A coupling line of the 100th teacher has no two columns for its number.
    CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
    unt->m_nNummer = 7;
    unt->m_nStunden = 1;
    for (int t = 0; t < 100; ++t) unt->m_apLe.push_back(static_cast<CLe*>(datenschule::Neu('L', "T" + std::to_string(t))));
    CKoppZeile zeile;
    zeile.m_nLeIndex = 100;
    unt->m_aKoppZeilen.push_back(zeile);

    EXPECT_FALSE(doc.OnSaveDocument(schule));
    const std::string ursache = SpeicherUrsache();
    EXPECT_NE(ursache.find(MeldungText(-1096105)), std::string::npos) << ursache;
    EXPECT_NE(ursache.find("0U 7, Uz: 100"), std::string::npos) << ursache;
    std::ifstream datei(schule, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(datei), {}), vorher);

    // The next save that succeeds forgets the cause.
    unt->m_aKoppZeilen.front().m_nLeIndex = 1;
    EXPECT_TRUE(doc.OnSaveDocument(schule));
    EXPECT_EQ(SpeicherUrsache(), "");
    doc.OnCloseDocument();
    datenschule::Leeren();
}

}  // namespace
