#include <gtest/gtest.h>

#include <atomic>

#include "base/dbtimerpause.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "support/testenv.h"

class CMainFrame;

namespace {

class MeldungTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::Meldungen().Clear(); }
    static const std::vector<MeldungBox>& Boxes() { return testenv::Meldungen().boxes; }
};

TEST_F(MeldungTest, MeldungTextJoinsLinesAndNamesSingleLines)
{
    EXPECT_EQ(MeldungText(0), "");
    EXPECT_EQ(MeldungText(-1000508), "Das Feld kann nicht geändert werden");
    EXPECT_EQ(MeldungText(-1000502), "Optimierung läuft; Verarbeitung nicht möglich.");
    EXPECT_EQ(MeldungText(10034),
              "Bitte Entfernen Sie aus der Datei im alten Format (.KVU) das Passwort\n"
              "(mit Horix 14.x), und lesen Sie diese Datei dann wieder ein.");
    // Lines 1 and 2 exist, line 3 is missing: the join stops there although line 4 exists.
    EXPECT_EQ(MeldungText(6615), "vorher\nvor Optimierung");
    EXPECT_EQ(MeldungText(987654), "");  // no such text: the table's number is not taken
}

TEST_F(MeldungTest, JoiningRules)
{
    struct Fall {
        int nr;
        const char* text1;
        int nr1;
        const char* text2;
        int nr2;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {-1000508, "", 0, "", 0, "Das Feld kann nicht geändert werden"},
        {20010, "7a", 0, "", 0, "Veranstaltungs-Absenz ist nicht änderbar\n7a"},
        // An empty text1 still brings the line feed when number1 is given.
        {10515, "", 6505, "", 0, "Auch in Folgeperioden ändern ?\nUnterricht löschen ?"},
        // The literal and the text of its number run together.
        {3, "x", 6505, "y", 0, "Datumfehler: Jahr\nxUnterricht löschen ?\ny"},
        {0, "nur Text", 0, "", 0, "\nnur Text"},
        {0, "", 0, "", 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        testenv::Meldungen().Clear();
        EXPECT_EQ(ShowMeldung(f.nr, f.text1, f.nr1, f.text2, f.nr2, MB_YESNO), IDOK);
        ASSERT_EQ(Boxes().size(), 1U);
        EXPECT_EQ(Boxes()[0].text, f.erwartet);
        EXPECT_EQ(Boxes()[0].style, MB_YESNO);
    }
}

TEST_F(MeldungTest, ShortFormsFollowTheSameRules)
{
    ShowMeldungText("Hallo");
    ShowMeldungKurz(16, MB_ICONEXCLAMATION);
    ASSERT_EQ(Boxes().size(), 2U);
    EXPECT_EQ(Boxes()[0].text, "\nHallo");
    EXPECT_EQ(Boxes()[1].text, "Vor Schulbeginn");
    EXPECT_EQ(Boxes()[1].style, MB_ICONEXCLAMATION);
}

TEST_F(MeldungTest, BatchRunsShowNothingAndReturnZero)
{
    CHApp app;
    app.m_bBatch = 1;
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(ShowMeldung(16, "a", 17, "b", 3, MB_YESNO), 0);
    EXPECT_EQ(ShowMeldungText("x", MB_YESNO), 0);
    EXPECT_EQ(ShowMeldungKurz(16, MB_YESNO), 0);
    EXPECT_TRUE(Boxes().empty());
    testenv::Meldungen().antwort = IDOK;
}

TEST_F(MeldungTest, CaptionIsTheTitleUntilTheMainFrameExists)
{
    CHApp app;
    ShowMeldungKurz(16);
    app.m_pMainFrame = reinterpret_cast<CMainFrame*>(&app);  // only tested against null
    ShowMeldungKurz(16);
    app.m_pMainFrame = nullptr;
    ASSERT_EQ(Boxes().size(), 2U);
    EXPECT_EQ(Boxes()[0].caption, CHApp::ProgramTitle());
    EXPECT_FALSE(Boxes()[0].ownedByMainFrame);
    EXPECT_EQ(Boxes()[1].caption, "");
    EXPECT_TRUE(Boxes()[1].ownedByMainFrame);
}

class FlagProbe final : public IMeldungSink {
public:
    int Show(const MeldungBox&) override
    {
        offen = g_bMeldungOffen.load();
        pause = g_nDbTimerPause.load();
        return IDNO;
    }
    int offen = -1;
    int pause = -1;
};

TEST_F(MeldungTest, OpenBoxAndDatabasePauseFlagsAreSetOnlyWhileShown)
{
    FlagProbe probe;
    IMeldungSink* vorher = GetMeldungSink();
    SetMeldungSink(&probe);
    EXPECT_EQ(ShowMeldungKurz(16, MB_YESNO), IDNO);
    SetMeldungSink(vorher);
    EXPECT_EQ(probe.offen, 1);
    EXPECT_EQ(probe.pause, 1);
    EXPECT_EQ(g_bMeldungOffen.load(), 0);
    EXPECT_EQ(g_nDbTimerPause.load(), 0);
}

TEST_F(MeldungTest, WithoutSinkNothingIsShown)
{
    IMeldungSink* vorher = GetMeldungSink();
    SetMeldungSink(nullptr);
    EXPECT_EQ(ShowMeldungKurz(16, MB_YESNO), 0);
    SetMeldungSink(vorher);
}

}  // namespace
