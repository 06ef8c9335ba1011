// The data file holds the lessons' placements, never the occupancy cells:
// the reader builds every cell from the lessons, so that the timetable of a
// class, a teacher or a room shows exactly the periods its lessons have.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "document/hdoc.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untzellen.h"
#include "support/automeldungenrecorder.h"
#include "support/datenschule.h"
#include "support/testenv.h"
#include "support/zellenpruefung.h"

namespace {

namespace fs = std::filesystem;

class UntZellenLadenTest : public DatenDateiTest {
protected:
    void TearDown() override
    {
        m_Doc.OnCloseDocument();
        DatenDateiTest::TearDown();
    }
    void Laden()
    {
        const fs::path kopie = testenv::FreshDir("untzellen_laden") / "demo.kvn";
        fs::copy_file(testenv::DemoDatei(), kopie);
        datenschule::Leeren();
        ASSERT_TRUE(m_Doc.OnOpenDocument(kopie));
    }
    CHDoc m_Doc;
};

TEST_F(UntZellenLadenTest, TheReaderBuildsTheCellsFromTheLessonsPlacements)
{
    const AutoMeldungenRecorder meldungen;
    Laden();
    int platziert = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) platziert += static_cast<int>(zellenpruefung::UntSlots(*unt).size());
    ASSERT_GT(platziert, 0) << "the demo school has placements";
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
    EXPECT_TRUE(UntZellenPruefen().empty());
    for (const auto& eintrag : meldungen.eintraege) EXPECT_NE(eintrag.nr, kMeldungUntZellen) << eintrag.text;
}

TEST_F(UntZellenLadenTest, ADisagreementIsReportedAndTheRebuildMendsIt)
{
    Laden();
    // A lesson whose placement went without its cells, as the hours field
    // left it before.
    CUnt* placed = nullptr;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht() && !zellenpruefung::UntSlots(*unt).empty() && !unt->m_apKla.empty()) placed = unt.get();
    }
    ASSERT_NE(placed, nullptr);
    const int slot = zellenpruefung::UntSlots(*placed).front();
    CUntStd* std = placed->GetStd(slot);
    ASSERT_NE(std, nullptr);
    std->m_nStunde = 0;
    std->m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
    EXPECT_NE(zellenpruefung::Abweichungen(), "");
    const AutoMeldungenRecorder meldungen;
    EXPECT_GT(UntZellenMelden(), 0);
    ASSERT_FALSE(meldungen.eintraege.empty());
    EXPECT_EQ(meldungen.eintraege.front().nr, kMeldungUntZellen);
    EXPECT_NE(meldungen.eintraege.front().text.find(placed->m_apKla.front()->m_strName), std::string::npos);
    UntZellenNeuAufbauen();
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
}

}  // namespace
