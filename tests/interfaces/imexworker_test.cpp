// The text-file worker: the driver loops in their order, the file's code
// page and line ends, the field splitters and appenders, the error texts,
// progress and the small helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "interfaces/imexdatei.h"
#include "interfaces/imexhilfen.h"
#include "interfaces/imexsatz.h"
#include "interfaces/imextextdatei.h"
#include "model/detail/folgfragen.h"
#include "model/elliste.h"
#include "support/fixture.h"
#include "support/nachfragefake.h"

namespace fs = std::filesystem;

namespace {

std::string Lesen(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void Schreiben(const fs::path& pfad, const std::string& inhalt) { std::ofstream(pfad, std::ios::binary) << inhalt; }

// Records what the driver hands it; exports `m_nAnzahl` entities ("z1",
// ...), flags entity `m_nFlagI` with 'I' and fails at `m_nFehler`.
class TestWorker : public CImExFile {
public:
    using CImExFile::CImExFile;

    int Dispatch(CImExSatz& satz) override
    {
        m_aZeilen.push_back(m_strZeile);
        if (m_strZeile == m_strFehlerZeile) return -3;
        if (m_strZeile.empty()) return 0;
        satz.SetZeile(0, m_strZeile, 0);
        CElement* element = nullptr;
        return satz.ImportElement(element, 0) < 0 ? -1 : 0;
    }
    int IsExportEnd(CImExSatz&) override { return m_nSchritt >= m_nAnzahl ? 1 : 0; }
    int ExportStep(CImExSatz& satz) override
    {
        satz.ClearFelder();
        ++m_nSchritt;
        if (m_nSchritt == m_nFehler) return -5;
        if (m_nSchritt == m_nFlagI) satz.SetFeld(2, "I");
        m_strZeile = "z" + std::to_string(m_nSchritt);
        return 0;
    }

    std::vector<std::string> m_aZeilen;
    std::string m_strFehlerZeile = "\x01";
    int m_nAnzahl = 0;
    int m_nSchritt = 0;
    int m_nFlagI = 0;
    int m_nFehler = 0;
};

class ImExWorkerTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Ordner = fs::temp_directory_path() / ("imexworker_" + std::to_string(::getpid()));
        fs::remove_all(m_Ordner);
        fs::create_directories(m_Ordner);
    }
    void TearDown() override
    {
        fs::remove_all(m_Ordner);
        SchulTest::TearDown();
    }
    std::vector<std::string> Import(const std::string& inhalt)
    {
        Schreiben(m_Ordner / "ein.txt", inhalt);
        TestWorker w(CImExFile::kImport, m_Ordner / "ein.txt");
        w.SetBeforeImport(0);
        w.SetAfterImport(0);
        EXPECT_EQ(w.Run(kImExRaum, 0, 0), 0);
        return w.m_aZeilen;
    }
    fs::path m_Ordner;
};

TEST_F(ImExWorkerTest, ImportReadsEveryLineAndDispatchesTheEmptyReadAtTheEnd)
{
    using Zeilen = std::vector<std::string>;
    EXPECT_EQ(Import(""), Zeilen{""});
    EXPECT_EQ(Import("a\r\nb"), (Zeilen{"a", "b", ""}));
    EXPECT_EQ(Import("a\r\nb\r\n"), (Zeilen{"a", "b", ""}));
    EXPECT_EQ(Import("\xE4rger\r\n\r\nx"), (Zeilen{"\xC3\xA4rger", "", "x", ""}));
    EXPECT_NE(Liste('R').FindByName("x", CElListe::kNameStill), nullptr);
}

TEST_F(ImExWorkerTest, ImportStoppedByAnErrorKeepsWhatWasRead)
{
    Schreiben(m_Ordner / "ein.txt", "R1\r\nR2\r\nR3\r\n");
    TestWorker w(CImExFile::kImport, m_Ordner / "ein.txt");
    w.SetBeforeImport(0);
    w.SetAfterImport(0);
    w.m_strFehlerZeile = "R2";
    EXPECT_EQ(w.Run(kImExRaum, 0, 0), -3);
    EXPECT_EQ(w.m_aZeilen, (std::vector<std::string>{"R1", "R2"}));
    EXPECT_NE(Liste('R').FindByName("R1", CElListe::kNameStill), nullptr);
    EXPECT_EQ(Liste('R').FindByName("R3", CElListe::kNameStill), nullptr);
    // Neither the file nor a refused record says why: the failure names
    // the file and the line it stopped at, never "no error".
    EXPECT_EQ(w.GetLaufAblehnungen(), 0);
    EXPECT_EQ(w.GetFehlerText(), (m_Ordner / "ein.txt").string() +
                                     ", Zeile 2: der Import brach hier ab; nichts aus der Datei wurde \u00fcbernommen");
}

TEST_F(ImExWorkerTest, ExportWritesFlaggedEntitiesOnlyWithTheAllFlag)
{
    for (const int alle : {0, 1}) {
        TestWorker w(CImExFile::kExport, m_Ordner / "aus.txt");
        w.m_nAnzahl = 3;
        w.m_nFlagI = 2;
        EXPECT_EQ(w.Run(kImExRaum, alle, 0), 0);
        EXPECT_EQ(Lesen(m_Ordner / "aus.txt"), alle != 0 ? "z1\r\nz2\r\nz3\r\n" : "z1\r\nz3\r\n");
    }
}

TEST_F(ImExWorkerTest, FailedExportLeavesThePreviousFileAndEmptyExportAnEmptyOne)
{
    Schreiben(m_Ordner / "aus.txt", "alt\r\n");
    TestWorker fehler(CImExFile::kExport, m_Ordner / "aus.txt");
    fehler.m_nAnzahl = 3;
    fehler.m_nFehler = 2;
    EXPECT_EQ(fehler.Run(kImExRaum, 1, 0), -5);
    EXPECT_EQ(Lesen(m_Ordner / "aus.txt"), "alt\r\n");

    // The record's own walk over a list without entries (the school has no
    // periods): nothing to export.
    CImExFile leer(CImExFile::kExport, m_Ordner / "aus.txt");
    EXPECT_EQ(leer.Run(kImExPeriode, 1, 0), 0);
    EXPECT_TRUE(fs::exists(m_Ordner / "aus.txt"));
    EXPECT_EQ(Lesen(m_Ordner / "aus.txt"), "");
    CImExFile schleife(CImExFile::kExport, m_Ordner / "aus.txt");
    ASSERT_EQ(schleife.Open(kImExPeriode), 0);
    EXPECT_EQ(schleife.ExportLoop(kImExPeriode, 1, 0), 0);
    EXPECT_EQ(schleife.Close(), 0);

    CImExFile ohneOrdner(CImExFile::kExport, m_Ordner / "fehlt" / "aus.txt");
    EXPECT_EQ(ohneOrdner.Run(kImExRaum, 1, 0), -1);
    EXPECT_EQ(ohneOrdner.GetFehlerText(), "Der Ordner der Datei ist nicht vorhanden.");
}

TEST_F(ImExWorkerTest, ErrorTextsAndCountingLines)
{
    CImExFile fehlt(CImExFile::kImport, m_Ordner / "fehlt.txt");
    EXPECT_EQ(fehlt.Open(0), -1);
    EXPECT_EQ(fehlt.GetFehlerText(), "Die Datei wurde nicht gefunden.");
    EXPECT_EQ(fehlt.CountLines(), -1);
    CImExFile ordner(CImExFile::kImport, m_Ordner);
    EXPECT_EQ(ordner.Open(0), -1);
    EXPECT_EQ(ordner.GetFehlerText(), "Auf die Datei konnte nicht zugegriffen werden.");

    Schreiben(m_Ordner / "zwei.txt", "a\r\nb\r\n");
    // Counting only reads, whatever the mode.
    CImExFile export_(CImExFile::kExport, m_Ordner / "zwei.txt");
    EXPECT_EQ(export_.CountLines(), 3);
    EXPECT_EQ(Lesen(m_Ordner / "zwei.txt"), "a\r\nb\r\n");
}

TEST_F(ImExWorkerTest, ProgressAndBusyPointerGoToTheCallbacks)
{
    Schreiben(m_Ordner / "ein.txt", "a\r\nb\r\n");
    TestWorker w(CImExFile::kImport, m_Ordner / "ein.txt");
    w.SetBeforeImport(0);
    w.SetAfterImport(0);
    std::vector<std::string> aufnahme;
    w.SetFortschritt([&](int pos, int von, int bis) {
        aufnahme.push_back(std::to_string(pos) + "/" + std::to_string(von) + ".." + std::to_string(bis));
    });
    w.SetSanduhr([&](bool an) { aufnahme.push_back(an ? "busy" : "idle"); });
    w.InitProgress(0, 100000, 1);  // more than 16 bits
    EXPECT_EQ(w.Run(kImExRaum, 0, 0), 0);
    EXPECT_EQ(aufnahme, (std::vector<std::string>{"0/0..100000", "busy", "1/0..100000", "2/0..100000",
                                                  "3/0..100000", "idle"}));
}

TEST_F(ImExWorkerTest, SplittersAndAppenders)
{
    CImExFile datei(CImExFile::kImport, "x.txt");
    std::string feld;
    struct Split {
        const char* zeile;
        int n;
        const char* feld;
        const char* quoted;
    };
    const Split splits[] = {
        {"a;;c", 3, "c", "c"}, {"a;;c", 2, "", ""}, {"a;;c", 5, "", ""}, {"a;;c", 0, "", ""},
        {"1;\"x;y\";3", 2, "\"x", "x;y"}, {"1;\"x;y\";3", 3, "y\"", "3"}, {"", 1, "", ""},
    };
    for (const Split& s : splits) {
        SCOPED_TRACE(std::string(s.zeile) + " #" + std::to_string(s.n));
        datei.m_strZeile = s.zeile;
        EXPECT_EQ(datei.GetFeld(s.n, feld), 0);
        EXPECT_EQ(feld, s.feld);
        EXPECT_EQ(datei.GetQuotedFeld(s.n, feld), 0);
        EXPECT_EQ(feld, s.quoted);
    }
    datei.m_strZeile = "\xC3\xA4x  cd";
    EXPECT_EQ(datei.GetFixFeld(0, 4), "\xC3\xA4x");
    EXPECT_EQ(datei.GetFixFeld(4, 9), "cd");
    EXPECT_EQ(datei.GetFixFeld(6, 2), "");

    struct Append {
        char trenner;
        const char* text;
        int breite;
        char ohne;
        const char* zeile;
    };
    const Append appends[] = {
        {';', "abc", 5, 0, "abc  ;"}, {';', "abc", 3, 0, "abc;"}, {';', "abcdef", 3, 0, "abc;"},
        {';', "ab", -3, 0, "ab;"}, {';', "abcd", -3, 1, "abc"}, {';', "a;b", 0, 0, "a,b;"},
        {',', "a,b", 0, 0, "a;b,"}, {'\t', "a\tb", 0, 1, "a^b"}, {';', "\xC3\xA4" "bc", 2, 0, "\xC3\xA4" "b;"},
    };
    for (const Append& a : appends) {
        SCOPED_TRACE(a.text);
        datei.SetTrennzeichen(a.trenner, '"');
        std::string zeile;
        datei.AppendFeld(zeile, a.text, a.breite, a.ohne);
        EXPECT_EQ(zeile, a.zeile);
    }
    datei.SetTrennzeichen(';', '"');
    std::string zeile;
    datei.AppendQuotedFeld(zeile, "  x ", 1, 0);
    datei.AppendQuotedFeld(zeile, "   ", 1, 0);
    datei.AppendQuotedFeld(zeile, "a;b", 0, 1);
    EXPECT_EQ(zeile, "\"x\";;a;b");
}

TEST_F(ImExWorkerTest, ANewWorkerAsksTheInterfaceQuestionAgain)
{
    CNachfrageFake fake;
    fake.haken = true;
    const void* schluessel = NachfrageSchluessel(1002);
    GleichzeitigFrage().AskFor(schluessel, "Frage");
    ASSERT_GE(GleichzeitigFrage().IndexOf(schluessel), 0);
    const CImExFile worker(CImExFile::kImport, "x.txt");
    EXPECT_LT(GleichzeitigFrage().IndexOf(schluessel), 0);
}

TEST_F(ImExWorkerTest, Helpers)
{
    Schreiben(m_Ordner / "KVU001.TXT", "");
    EXPECT_TRUE(FileExists((m_Ordner / "KVU001.TXT").string()));
    EXPECT_TRUE(FileExists((m_Ordner / "KVU0*.TXT").string()));
    EXPECT_TRUE(FileExists((m_Ordner / "KVU00?.TXT").string()));
    EXPECT_FALSE(FileExists((m_Ordner / "KVU1*.TXT").string()));
    EXPECT_FALSE(FileExists((m_Ordner / "fehlt" / "*").string()));

    EXPECT_EQ(GetImExName(m_Schule.hugo), "Hugo");
    EXPECT_EQ(GetImExName(nullptr), "");
    EXPECT_EQ(ImExFixed5(150000), "1.50000");
    EXPECT_EQ(ImExFixed5(-5), "-0.00005");

    CImExTextFile text(CImExFile::kExport, "x.txt");
    EXPECT_EQ(text.GetElementName(m_Schule.hugo), "Hugo");
    EXPECT_EQ(text.GetElementName(nullptr), "");
}

}  // namespace
