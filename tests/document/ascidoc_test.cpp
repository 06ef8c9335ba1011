#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/land.h"
#include "document/ascidoc.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void Schreibe(const fs::path& pfad, const std::string& bytes)
{
    std::ofstream(pfad, std::ios::binary) << bytes;
}

// A document that records what it reads and writes the batches it is given.
class CTestDoc : public CAsciDoc {
public:
    int ReadLine(const std::string& zeile) override
    {
        gelesen.push_back(zeile);
        ladenWaehrendLesen = IsLoading();
        return static_cast<int>(gelesen.size()) == stopNach ? 1 : 0;
    }

    void BeginWrite(CAsciArchiv& /*archiv*/) override { ablauf.push_back("begin"); }
    void ProduceLines() override
    {
        ablauf.push_back("batch");
        if (fehler) PutText(7, "x", 0);  // a writer's mistake: no line 7
        if (stapel.empty()) return;
        for (const std::string& zeile : stapel.front()) AddLine(zeile, 40);
        stapel.pop_front();
    }
    std::string NextExtraLine() override
    {
        if (extra.empty()) return {};
        std::string zeile = extra.front();
        extra.pop_front();
        return zeile;
    }
    void WriteTrailer(CAsciArchiv& archiv) override
    {
        ablauf.push_back("trailer");
        archiv.Write("RM1   abc\r\n");
    }
    std::string SetStatusText(const std::string& text) override
    {
        status.push_back(text);
        return "vorher";
    }

    std::vector<std::string> gelesen;
    int stopNach = 0;
    bool ladenWaehrendLesen = false;
    std::deque<std::vector<std::string>> stapel;
    std::deque<std::string> extra;
    std::vector<std::string> ablauf;
    std::vector<std::string> status;
    bool fehler = false;
};

// Keeps the country code of the test and gives the old one back.
class AsciDocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Land = GetLandKz();
        SetLandKz("DE");
        m_Ordner = testenv::FreshDir("ascidoc");
    }
    void TearDown() override { SetLandKz(m_Land); }

    [[nodiscard]] fs::path Datei(const std::string& name) const { return m_Ordner / name; }

    fs::path m_Ordner;

private:
    std::string m_Land;
};

// ---- Reading ------------------------------------------------------------------------

TEST_F(AsciDocTest, ReadsLinesWhateverTheirEndsAndSkipsEmptyOnes)
{
    const std::string bytes = "AA01 kv\r\nL2\nL3\rL4\r\n\r\n\n10x\tb\x1A" "0Kz";
    Schreibe(Datei("a.kvn"), bytes);
    CTestDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Datei("a.kvn")));
    const std::vector<std::string> erwartet{"AA01 kv", "L2", "L3", "L4", "10x\tb", "0Kz"};
    EXPECT_EQ(doc.gelesen, erwartet);
    EXPECT_EQ(doc.GetZeilenGelesen(), 6);
    EXPECT_EQ(doc.GetGruppenZeilen(), 1);  // "10x": its second character is '0'
    EXPECT_EQ(doc.GetBytesGelesen(), bytes.size());
    EXPECT_EQ(doc.GetDateiLaenge(), bytes.size());
    EXPECT_TRUE(doc.ladenWaehrendLesen);
    EXPECT_FALSE(doc.IsLoading());
    EXPECT_EQ(doc.NextLineNr(), 6);
    EXPECT_EQ(doc.NextLineNr(), 7);

    doc.DeleteContents();
    EXPECT_EQ(doc.GetZeilenGelesen(), 0);
    EXPECT_EQ(doc.GetGruppenZeilen(), 0);
}

TEST_F(AsciDocTest, ShortLinesArePaddedAndLongLinesComeWhole)
{
    const std::string lang(1500, 'a');
    Schreibe(Datei("b.kvn"), "abcde\r\nx\r\n" + lang + "\r\nB1\r\n");
    CTestDoc doc;
    doc.SetMinZeilenBreite(100);
    ASSERT_TRUE(doc.OnOpenDocument(Datei("b.kvn")));
    ASSERT_EQ(doc.gelesen.size(), 4u);
    EXPECT_EQ(doc.gelesen[0], "abcde" + std::string(95, ' '));
    EXPECT_EQ(doc.gelesen[1], "x" + std::string(99, ' '));
    EXPECT_EQ(doc.gelesen[2], lang);  // one line, not split into two records
    EXPECT_EQ(doc.gelesen[3], "B1" + std::string(98, ' '));

    CTestDoc breit;
    breit.SetMinZeilenBreite(300);
    ASSERT_TRUE(breit.OnOpenDocument(Datei("b.kvn")));
    EXPECT_EQ(breit.gelesen[1].size(), 101u);  // at most 100 blanks are added
}

TEST_F(AsciDocTest, LinesArriveAsUtf8FromTheCountrysCodePage)
{
    Schreibe(Datei("c.kvn"), "00L  ,Gr\xFC\xDF\r\n00L  ,\x8A\xE8\r\n");
    CTestDoc westen;
    ASSERT_TRUE(westen.OnOpenDocument(Datei("c.kvn")));
    EXPECT_EQ(westen.gelesen, (std::vector<std::string>{"00L  ,Grüß", "00L  ,Šè"}));

    SetLandKz("CZ");
    CTestDoc tschechisch;
    ASSERT_TRUE(tschechisch.OnOpenDocument(Datei("c.kvn")));
    EXPECT_EQ(tschechisch.gelesen, (std::vector<std::string>{"00L  ,Grüß", "00L  ,Šč"}));

    CTestDoc roh;
    roh.SetRohLesen(true);
    ASSERT_TRUE(roh.OnOpenDocument(Datei("c.kvn")));
    EXPECT_EQ(roh.gelesen[1], "00L  ,\x8A\xE8");
}

TEST_F(AsciDocTest, ANonZeroReadLineStopsTheRead)
{
    Schreibe(Datei("d.kvn"), "L1\r\nL2\r\nL3\r\n");
    CTestDoc doc;
    doc.stopNach = 2;
    ASSERT_TRUE(doc.OnOpenDocument(Datei("d.kvn")));
    EXPECT_EQ(doc.gelesen, (std::vector<std::string>{"L1", "L2"}));
    EXPECT_EQ(doc.GetZeilenGelesen(), 2);
    EXPECT_FALSE(doc.IsLoading());
    EXPECT_FALSE(doc.OnOpenDocument(Datei("fehlt.kvn")));
}

// ---- Writing ------------------------------------------------------------------------

TEST_F(AsciDocTest, WritesBatchesWithCrLfExtraLinesAndTrailer)
{
    CTestDoc doc;
    doc.stapel = {{"AA01 kv-Horix", "XY ,a,,", "Z"}, {"ZA ,"}, {"Müller,"}};
    doc.extra = {"E1", "", "E2 ", ""};
    ASSERT_TRUE(doc.OnSaveDocument(Datei("w.kvn")));

    const std::string zeilen = "AA01 kv-Horix\r\nXY ,a\r\nE1\r\nE2\r\nM\xFCller\r\n";
    EXPECT_EQ(Inhalt(Datei("w.kvn")), zeilen + "RM1   abc\r\n");
    // The batch of "ZA ," stores nothing, but writing goes on after it.
    EXPECT_EQ(doc.ablauf, (std::vector<std::string>{"begin", "batch", "batch", "batch", "batch", "trailer"}));
    EXPECT_EQ(doc.GetZeilenGespeichert(), 5);
    std::string ohneEnden;
    for (const char c : zeilen) {
        if (c != '\r' && c != '\n') ohneEnden += c;
    }
    EXPECT_EQ(doc.GetSumme(), CAsciZeilen::ZeichenSumme(ohneEnden));
    EXPECT_EQ(doc.status.size(), 2u);
    EXPECT_EQ(doc.status.back(), "vorher");  // the former status text comes back

    SetLandKz("PL");
    CTestDoc polnisch;
    polnisch.stapel = {{"Łódź"}};
    ASSERT_TRUE(polnisch.OnSaveDocument(Datei("p.kvn")));
    EXPECT_EQ(Inhalt(Datei("p.kvn")), "\xA3\xF3\x64\x9F\r\nRM1   abc\r\n");
    EXPECT_EQ(polnisch.GetSumme(), CAsciZeilen::ZeichenSumme("\xA3\xF3\x64\x9F"));
}

TEST_F(AsciDocTest, FixedRecordModeWritesThirtyDosCharactersPerLine)
{
    CTestDoc doc;
    doc.SetFestSatz(true);
    doc.stapel = {{"K1Müller"}};
    ASSERT_TRUE(doc.OnSaveDocument(Datei("alt.kvu")));
    EXPECT_EQ(Inhalt(Datei("alt.kvu")), "K1M\x81ller" + std::string(21, ' ') + ";\r\nRM1   abc\r\n");
}

TEST_F(AsciDocTest, AFailedWriteKeepsTheOldFileWhole)
{
    Schreibe(Datei("x.kvn"), "ALT\r\n");
    CTestDoc doc;
    doc.stapel = {{"NEU"}};
    doc.fehler = true;
    EXPECT_FALSE(doc.OnSaveDocument(Datei("x.kvn")));
    EXPECT_EQ(Inhalt(Datei("x.kvn")), "ALT\r\n");
    EXPECT_TRUE(doc.Zeilen().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Ordner), fs::directory_iterator()), 1);  // no leftovers

    CTestDoc ohneOrdner;
    EXPECT_FALSE(ohneOrdner.OnSaveDocument(m_Ordner / "fehlt" / "y.kvn"));
}

// ---- LoadFile ---------------------------------------------------------------------

TEST_F(AsciDocTest, LoadFileReadsAndHoldsTheFile)
{
    const fs::path pfad = Datei("l.kvn");
    Schreibe(pfad, "L1\r\n");

    CTestDoc a;
    EXPECT_EQ(a.LoadFile(pfad), 1);
    EXPECT_EQ(a.gelesen, std::vector<std::string>{"L1"});
    EXPECT_TRUE(a.HaeltDatei());
    ASSERT_EQ(a.status.size(), 2u);
    EXPECT_EQ(a.status[0].substr(a.status[0].size() - pfad.string().size() - 2), ": " + pfad.string());
    EXPECT_EQ(a.status[1], "vorher");

    // An exclusive holder keeps a second one out; the file is still read.
    CTestDoc b;
    EXPECT_EQ(b.LoadFile(pfad, CAsciDoc::kLadenOhneStatus), 1);
    EXPECT_TRUE(b.status.empty());
    EXPECT_FALSE(b.HaeltDatei());

    // Saving closes the held file.
    a.stapel = {{"L22"}};
    ASSERT_TRUE(a.OnSaveDocument(pfad));
    EXPECT_FALSE(a.HaeltDatei());

    // Shared holders hold together.
    CTestDoc c;
    CTestDoc d;
    c.SetNaechstesGeteilt(true);
    d.SetNaechstesGeteilt(true);
    EXPECT_EQ(c.LoadFile(pfad), 1);
    EXPECT_EQ(d.LoadFile(pfad), 1);
    EXPECT_TRUE(c.HaeltDatei());
    EXPECT_TRUE(d.HaeltDatei());
    EXPECT_EQ(d.gelesen, (std::vector<std::string>{"L22", "RM1   abc"}));
    d.DeleteContents();
    EXPECT_FALSE(d.HaeltDatei());

    CTestDoc e;
    EXPECT_EQ(e.LoadFile(Datei("fehlt.kvn")), 0);
    e.ResetState();
    EXPECT_EQ(e.LoadFile(Datei("fehlt.kvn")), 0);
    EXPECT_FALSE(e.HaeltDatei());
}

}  // namespace
