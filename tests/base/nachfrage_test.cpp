// Switchable questions: the three ways of switching off, the batch answer,
// the text of a numbered question and the dialog's text layout.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/happ.h"
#include "base/nachfrage.h"
#include "base/nachfragelayout.h"
#include "base/warnungen.h"
#include "einstellungstest.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

class CTestWarnungen final : public IWarnungsRegister {
public:
    [[nodiscard]] int IndexOf(int nr) const override { return an.contains(nr) ? 0 : -1; }
    [[nodiscard]] bool IsOn(int nr) const override { return !an.contains(nr) || an.at(nr); }
    void Register(int nr, bool wert) override { an.try_emplace(nr, wert); }
    void SetOn(int nr, bool wert) override { an[nr] = wert; }
    std::map<int, bool> an;
};

class NachfrageTest : public ::testing::Test {
protected:
    void SetUp() override { m_pVorher = SetWarnungsRegister(&warnungen); }
    void TearDown() override
    {
        SetWarnungsRegister(m_pVorher);
        CNachfrageKontext::Set(nullptr, {});
    }

    CNachfrageFake fake;
    CTestWarnungen warnungen;
    IWarnungsRegister* m_pVorher = nullptr;
};

TEST_F(NachfrageTest, BatchAnswersOneWithoutDialogOrStateChange)
{
    CPlattformAngaben plattform = einstellungstest::Plattform(testenv::FreshDir("nachfrage-batch"));
    CHApp app(plattform);
    app.m_bBatch = 1;
    fake.antwort = kNachfrageNein;
    CNachfrageObj frage(4, 48);
    int eins = 1;
    EXPECT_EQ(frage.Show("x"), 1);
    EXPECT_EQ(frage.AskFor(&eins, "x"), 1);
    EXPECT_EQ(frage.Ask(10244), 1);
    EXPECT_EQ(fake.erzeugt, 0);
    EXPECT_TRUE(warnungen.an.empty());
    EXPECT_FALSE(frage.IsAus());
}

TEST_F(NachfrageTest, ShowIsSilencedForTheObjectOnlyByATickedAnswer)
{
    CNachfrage frage(4, 32);
    fake.antwort = kNachfrageAbbrechen;
    fake.haken = true;  // a cancel does not take the box
    EXPECT_EQ(frage.Show("a"), kNachfrageAbbrechen);
    EXPECT_FALSE(frage.IsAus());

    fake.antwort = kNachfrageNein;
    EXPECT_EQ(frage.Show("b"), kNachfrageNein);
    EXPECT_TRUE(frage.IsAus());
    fake.antwort = kNachfrageOk;
    EXPECT_EQ(frage.Show("c"), kNachfrageNein);  // no window, the last answer
    ASSERT_EQ(fake.fragen.size(), 2U);
    EXPECT_EQ(fake.erzeugt, 2);  // a dialog for each question asked
    EXPECT_EQ(fake.fragen[1].buttons, 4);
    EXPECT_EQ(fake.fragen[1].icon, 32);

    // An empty text takes the context's text; another object asks again.
    CNachfrageKontext::Set(nullptr, "vom Kontext");
    CNachfrage andere;
    EXPECT_EQ(andere.Show(""), kNachfrageOk);
    EXPECT_EQ(fake.fragen.back().text, "vom Kontext");
}

TEST_F(NachfrageTest, AskForSilencesTickedItemsWhateverTheyAnswered)
{
    CNachfrageObj frage;
    int a = 0;
    int b = 0;
    fake.antwort = kNachfrageNein;
    fake.haken = true;
    EXPECT_EQ(frage.AskFor(&a, "A"), kNachfrageNein);
    EXPECT_EQ(frage.IndexOf(&a), 0);
    EXPECT_EQ(frage.AskFor(&a, "A"), 1);
    fake.haken = false;
    EXPECT_EQ(frage.AskFor(&b, "B"), kNachfrageNein);
    EXPECT_EQ(frage.AskFor(&b, "B"), kNachfrageNein);  // not ticked: asked again
    EXPECT_EQ(fake.fragen.size(), 3U);
    EXPECT_FALSE(frage.IsAus());

    // Without an item: the context's item and text; with neither, 1.
    EXPECT_EQ(frage.AskFor(nullptr, "ignored"), 1);
    CNachfrageKontext::Set(&b, "Student B");
    EXPECT_EQ(frage.AskFor(nullptr, "ignored"), kNachfrageNein);
    EXPECT_EQ(fake.fragen.back().text, "Student B");

    frage.ClearAsked();
    EXPECT_EQ(frage.IndexOf(&a), -1);
}

TEST_F(NachfrageTest, AskJoinsTheLinesByBlanksAndSwitchesTheNumberOff)
{
    // 10245 has lines 1 to 4; the text starts with a blank.
    const std::string text = CNachfrage::AskText(10245, "!");
    EXPECT_EQ(text, " Menü: Einstellungen Light-Modus Wollen Sie jetzt in den Light-Modus wechseln ?!");
    EXPECT_EQ(CNachfrage::AskText(987654, "nur"), "nur");  // no text: only the extra text

    CNachfrage frage(4, 48);
    fake.antwort = kNachfrageNein;
    fake.haken = true;
    EXPECT_EQ(frage.Ask(10245), kNachfrageNein);
    EXPECT_TRUE(fake.fragen[0].dauerhaft);
    EXPECT_FALSE(warnungen.IsOn(10245));
    // Switched off: the last answer, also for another object that has none
    // (its default answer 1).
    EXPECT_EQ(frage.Ask(10245), kNachfrageNein);
    CNachfrage neu;
    EXPECT_EQ(neu.Ask(10245), 1);
    EXPECT_EQ(fake.fragen.size(), 1U);
}

TEST_F(NachfrageTest, APersistingQuestionKeepsItsAnswerInTheProfile)
{
    CPlattformAngaben plattform = einstellungstest::Plattform(testenv::FreshDir("nachfrage-persist"));
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    {
        CNachfrage frage(4, 48);
        frage.SetPersist(true);
        fake.antwort = kNachfrageNein;
        fake.haken = true;
        EXPECT_EQ(frage.Ask(10244), kNachfrageNein);
    }
    EXPECT_EQ(app.GetSettingInt("Messages", "10244", 0, 1), kNachfrageNein);
    CNachfrage spaeter(4, 48);
    spaeter.SetPersist(true);
    EXPECT_EQ(spaeter.Ask(10244), kNachfrageNein);  // from the profile, no window
    EXPECT_EQ(fake.fragen.size(), 1U);
}

TEST(NachfrageOhneDialog, AnswersMinusOne)
{
    CNachfrage frage;
    EXPECT_EQ(frage.Show("x"), kNachfrageKeinDialog);
}

TEST(NachfrageLayout, WrapsWordsBelow501AndCountsLineFeeds)
{
    const auto breite = [](std::string_view wort) { return static_cast<int>(wort.size()) * 10; };
    // 40 words of 4 characters: 40 + 10 blank = 50 units per word; ten
    // words fit (500 < 501), the eleventh starts a new line.
    std::string text;
    for (int i = 0; i < 40; ++i) text += i == 0 ? "wort" : " wort";
    const SNachfrageTextMass mass = TextLineCount(text, breite, 10);
    EXPECT_EQ(mass.zeilen, 4);
    EXPECT_EQ(mass.breite, 500);
    // Two line feeds in a row make an empty line.
    EXPECT_EQ(TextLineCount("a\n\nb", breite, 10).zeilen, 3);
    EXPECT_EQ(TextLineCount("", breite, 10).zeilen, 1);
    // Three buttons in a window of 300: gaps of 18.
    EXPECT_EQ(NachfrageKnopfX(300, 3, 0), 18);
    EXPECT_EQ(NachfrageKnopfX(300, 3, 2), 18 + 2 * 93);
}

// A question object that outlives the dialogs registered when it asked
// (the window that owned them is gone) asks through the ones registered now.
TEST_F(NachfrageTest, AQuestionAsksThroughTheDialogRegisteredNow)
{
    CNachfrage frage;
    {
        CNachfrageFake erste;
        erste.antwort = kNachfrageNein;
        EXPECT_EQ(frage.Show("a"), kNachfrageNein);
        EXPECT_EQ(erste.fragen.size(), 1U);
    }
    fake.antwort = kNachfrageOk;
    EXPECT_EQ(frage.Show("b"), kNachfrageOk);
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_EQ(fake.fragen[0].text, "b");
}

}  // namespace
