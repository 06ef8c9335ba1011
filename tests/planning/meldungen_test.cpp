// The collection of automatic messages: repetition limits, pairs reported
// once, counted lines, lesson messages and the immediate box.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/land.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/unt.h"
#include "optimiser/optvorpruefung.h"
#include "planning/meldungen.h"
#include "planning/planungsdienste.h"
#include "support/testenv.h"

namespace {

class MeldungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.Clear(0);
        testenv::Meldungen().Clear();
    }

    std::vector<std::string> Texte() const
    {
        std::vector<std::string> texte;
        for (const CMeldEintrag& e : m.GetEintraege()) texte.push_back(e.m_strText);
        return texte;
    }

    CMeldungen m;
};

TEST_F(MeldungenTest, RepetitionLimitsDropTheKeyAfterOneTwoOrThreeReports)
{
    struct Fall {
        int flags;
        int behalten;
    };
    for (const Fall fall : {Fall{0x04, 1}, Fall{0x20, 2}, Fall{0x40, 3}, Fall{0x24, 1}, Fall{0x00, 5}}) {
        m.Clear(0);
        for (int i = 0; i < 5; ++i) m.AddIdText(10148, "Nr " + std::to_string(i), fall.flags);
        EXPECT_EQ(static_cast<int>(m.GetEintraege().size()), 2 * fall.behalten) << "flags " << fall.flags;
    }
}

TEST_F(MeldungenTest, AddIdTextReportsTheSamePairOnceAndCountsOneLine)
{
    m.AddIdText(10149, "Unterricht: 7", 3);
    m.AddIdText(10149, "Unterricht: 7", 3);
    m.AddIdText(10149, "Unterricht: 8", 1);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Unterricht ohne Lehrer, Klasse und Fach wurde gelöscht",
                                                 "Unterricht: 7",
                                                 "Unterricht ohne Lehrer, Klasse und Fach wurde gelöscht",
                                                 "Unterricht: 8"}));
    EXPECT_EQ(m.GetWarnungen(), 1);
    EXPECT_EQ(m.GetFehler(), 1);
    EXPECT_EQ(m.GetFlags(), (std::vector<std::uint16_t>{3, 2, 1, 0}));
}

TEST_F(MeldungenTest, EveryLineOfTheTextIsAddedAndEmptyTextsAreDropped)
{
    m.AddById(10096, 0x41);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Achtung: Widersprüchliche Eingabe",
                                                 "In einem Unterricht sind Klassen mit verschiedenen Klassengruppen gekoppelt.",
                                                 "Bitte korrigieren Sie dies unbedingt !!!"}));
    EXPECT_EQ(m.GetFehler(), 1);
    EXPECT_EQ(m.Add("", 1), 0);
    EXPECT_EQ(m.GetEintraege().size(), 3U);
}

TEST_F(MeldungenTest, OnlyDuringLoadingAndAustriaFlagsDrop)
{
    m.AddById(10148, 0x10);
    EXPECT_TRUE(m.GetEintraege().empty());
    m.m_bLaden = 1;
    m.AddById(10148, 0x10);
    EXPECT_EQ(m.GetEintraege().size(), 1U);

    const std::string land = GetLandKz();
    SetLandKz("AT");
    m.AddById(10148, 0x80);
    SetLandKz(land);
    EXPECT_EQ(m.GetEintraege().size(), 1U);
}

TEST_F(MeldungenTest, ImmediateFlagShowsABoxOutsideLoadingAndCollectsWhileLoading)
{
    m.AddIdText(10144, "Unterricht: 3", 9);
    EXPECT_TRUE(m.GetEintraege().empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    m.m_bPruefen = 1;
    m.AddIdText(10144, "Unterricht: 4", 9);
    EXPECT_EQ(m.GetEintraege().size(), 2U);
}

TEST_F(MeldungenTest, LessonMessageOncePerLessonWithElementsAndNotForExcludedLessons)
{
    CUnt unt;
    unt.m_nNummer = 12;
    CLe le;
    le.m_strName = "Hu";
    const std::array<CElement*, 3> elemente{&le, nullptr, &le};
    m.AddUnt(10150, &unt, elemente, 0x42);
    m.AddUnt(10152, &unt, elemente, 0x42);
    ASSERT_EQ(m.GetEintraege().size(), 2U);
    EXPECT_EQ(m.GetEintraege()[0].m_strText, "Unterricht: 12 ");
    EXPECT_EQ(m.GetEintraege()[1].m_strText, "Lehrer ohne Raum");
    EXPECT_TRUE(m.GetEintraege()[0].m_apElemente.empty());
    EXPECT_EQ(m.GetEintraege()[1].m_apElemente, (std::vector<CElement*>{&le}));
    EXPECT_NE(unt.m_nZustand1 & CUnt::kZ1Meldung, 0);
    EXPECT_EQ(m.GetWarnungen(), 1);

    CUnt ausgenommen;
    ausgenommen.m_nFlags |= CUnt::kKeineAnalyse;
    m.AddUnt(10150, &ausgenommen, elemente, 0x42);
    CUnt fixiert;
    fixiert.m_nZustand2 |= CUnt::kZ2AlleFix;
    m.AddPlanung(10098, fixiert, nullptr);
    EXPECT_EQ(m.GetEintraege().size(), 2U);
}

}  // namespace

// ---- The automatic diagnosis -------------------------------------------------------

namespace {

int g_nDialogModus = -1;
int AntwortOk(CMeldungen& /*meldungen*/, int modus)
{
    g_nDialogModus = modus;
    return 1;
}

TEST(MeldungenCheck, ShowsOnlyWhatThereIsAndErrorsOnlyLetTheUserCancel)
{
    CMeldungen& m = TheMeldungen();
    m.Clear(0);
    // With option 0 the list is shown even when empty, with OK and
    // "Abbrechen", under the heading of the analysis; OK lets the caller go on.
    const MeldungenDialogFn vorher = SetMeldungenDialog(&AntwortOk);
    g_nDialogModus = -1;
    EXPECT_TRUE(m.Check(0));
    EXPECT_EQ(g_nDialogModus, 1);
    EXPECT_EQ(m.GetUeberschrift(), kMeldungenAnalyse);
    EXPECT_EQ(m.m_bPruefen, 0);
    SetMeldungenDialog(vorher);
    // Outside a check an empty collection shows nothing.
    m.Clear(0);
    EXPECT_EQ(m.Show(1), 1);

    // The stand-in: OK is disabled while errors exist.
    m.Clear(0);
    m.Add("Fehler", CMeldungen::kGezaehlt);
    EXPECT_EQ(m.Show(1), 2);
    EXPECT_TRUE(m.GetEintraege().empty());
    m.Add("Hinweis", CMeldungen::kGezaehlt | CMeldungen::kHinweis);
    EXPECT_EQ(m.Show(1), 1);
    // Messages of a file load stay hidden unless the user asked for them.
    m.LadenBeginnen();
    m.Add("Fehler", CMeldungen::kGezaehlt);
    EXPECT_EQ(m.Show(0), 1);
    EXPECT_EQ(m.GetEintraege().size(), 1U);
    EXPECT_TRUE(m.LadenBeenden());
    m.Clear(0);
}

TEST(MeldungenCheck, ThePlanningRegistersItAsTheExaminationBeforeAnOptimisation)
{
    EXPECT_FALSE(GetOptVorpruefung());
    PlanungDiensteAnmelden();
    const FnOptVorpruefung pruefung = GetOptVorpruefung();
    ASSERT_TRUE(pruefung);
    g_nDialogModus = -1;
    // It runs the data analysis (its heading) and, with OK in a list that
    // shows only what was found, lets the run start.
    TheMeldungen().Clear(0);
    const MeldungenDialogFn vorher = SetMeldungenDialog(&AntwortOk);
    EXPECT_TRUE(pruefung());
    EXPECT_EQ(TheMeldungen().GetUeberschrift(), kMeldungenAnalyse);
    EXPECT_EQ(TheMeldungen().m_bPruefen, 0);
    if (g_nDialogModus != -1) {
        EXPECT_EQ(g_nDialogModus, 1);  // OK and "Abbrechen"
    }
    SetMeldungenDialog(vorher);
    PlanungDiensteAbmelden();
    EXPECT_FALSE(GetOptVorpruefung());
}

TEST(MeldungenCheck, ShortMessageBoxShowsTheSecondTextAsItsExtraPart)
{
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(ShowMeldungNr(10155, 10156, MB_YESNO), IDYES);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    const MeldungBox& box = testenv::Meldungen().boxes[0];
    EXPECT_EQ(box.text, MeldungText(10155) + "\n" + MeldungText(10156));
    EXPECT_EQ(box.style, static_cast<unsigned>(MB_YESNO));
    testenv::Meldungen().antwort = IDOK;
    testenv::Meldungen().Clear();
}

}  // namespace
