// The absence header of the printed substitution day list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/progmodus.h"
#include "calendar/kalender.h"
#include "model/absenzgrund.h"
#include "model/zeitraster.h"
#include "report/liste.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "substitution/kalenderschule.h"
#include "views/ansichtenverw.h"
#include "model/feld.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"
#include "views/maskliste_abskopf.h"

namespace {

constexpr int kMontag = 20250303;

class AbsKopfTest : public KalenderSchulTest {
protected:
    void TearDown() override
    {
        TheTavero().m_Flags3 = 0;
        TheTavero().m_nAbsKopf1 = 100;
        TheZeitraster().m_nErsteNummer = 1;
        KalenderSchulTest::TearDown();
    }
    static CAbsenz& Absenz(CElement* element, int von, int bis, int stundeVon, int stundeBis, CAbsenzGrund* grund = nullptr)
    {
        CAbsenz& absenz = EingegebeneAbsenz(element, von, bis, stundeVon, stundeBis);
        absenz.m_pGrund = grund;
        absenz.Commit(CAbsenz::kOhneGrundMeldung);
        return absenz;
    }
    static CKalTag& Tag(int ymd) { return *TheKalender().GetTag(testenv::Datum(ymd).GetTag()); }

    // The rows of the printed list's absence part: label and text.
    static std::vector<std::pair<std::string, std::string>> KopfZeilen(CMaskListe& liste)
    {
        std::vector<std::pair<std::string, std::string>> zeilen;
        for (const auto& zeile : liste.m_zeilen) {
            if (zeile->nTeil != CMaskListe::kTeilAbsenzen) continue;
            const CListeZellText* links = MaskListeInhalt(*zeile, 0);
            const CListeZellText* rechts = MaskListeInhalt(*zeile, 1);
            zeilen.emplace_back(links != nullptr ? links->strText : "", rechts != nullptr ? rechts->strText : "");
        }
        return zeilen;
    }
};

using Zeilen = std::vector<std::pair<std::string, std::string>>;

// A small school's day list: free periods, the absent teachers with reasons
// and partial periods, classes and rooms; an absence whose reason has the
// letter A is left out. The reasons stand there whether the view lists
// releases or not (its option '0').
TEST_F(AbsKopfTest, ThePrintedDayListHeadsTheDayWithItsAbsences)
{
    auto* krank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR", "Krankheit"));
    auto* intern = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "IN", "Intern"));
    intern->m_nGrundFlags |= CAbsenzGrund::kA;
    Absenz(m_Schule.hugo, kMontag, kMontag, 1, 8, krank);
    Absenz(m_Schule.maier, kMontag, kMontag, 3, 4);
    CAbsenz& versteckt = Absenz(m_Schule.schmidt, kMontag, kMontag, 1, 8, intern);
    Absenz(m_Schule.k1a, kMontag, kMontag, 1, 8);
    Absenz(m_Schule.r101, kMontag, kMontag, 5, 8);
    Tag(kMontag).m_FreieStunden = {7, 8};

    CMask0 maske{'L', masktyp::kVt};
    for (const char option : {CMaskListe::kOptionKopfLehrer, CMaskListe::kOptionKopfKlassen, CMaskListe::kOptionKopfRaeume}) {
        maske.SetOption(option, true);
    }
    maske.SetOption(CMaskeVtr::kOptFreisetzungen, false);
    CMaskListe liste(&maske);
    liste.SetSpanne(testenv::Datum(kMontag).GetTag(), testenv::Datum(kMontag).GetTag());
    liste.Aufbauen();
    liste.Abschliessen();
    // (The list keeps its texts without trailing blanks.)
    EXPECT_EQ(KopfZeilen(liste), (Zeilen{{"Unterrichtsfrei:", "7-8 Std."},
                                         {"Abwesende Lehrer:", "Hugo(KR), Maier (3-4)"},
                                         {"Abwesende Klassen:", "1a"},
                                         {"Blockierte Räume:", "R101 (5-8)"}}));
    // It stays an absence.
    EXPECT_FALSE(versteckt.IsGeloescht());

    // Periods shown from 0; long names of teachers; releases listed; rooms
    // not shown; a range of two days starts each day with its date.
    TheZeitraster().m_nErsteNummer = 0;
    TheTavero().m_Flags3 |= CTavero::kKopfLangLehrer;
    maske.SetOption(CMaskeVtr::kOptFreisetzungen, true);
    maske.SetOption(CMaskListe::kOptionKopfRaeume, false);
    CMaskListe zwei(&maske);
    zwei.SetSpanne(testenv::Datum(kMontag).GetTag(), testenv::Datum(kMontag).GetTag() + 1);
    zwei.Aufbauen();
    zwei.Abschliessen();
    EXPECT_EQ(KopfZeilen(zwei), (Zeilen{{"", "3.3."},
                                        {"Unterrichtsfrei:", "6-7 Std."},
                                        {"Abwesende Lehrer:", "Victor Hugo(KR), Eva Maier (2-3)"},
                                        {"Abwesende Klassen:", "1a"},
                                        {"", "4.3."}}));
}

// Long lists wrap at the characters per line; the label starts only the
// first line of its group.
TEST_F(AbsKopfTest, HeaderLinesWrapAtTheComputedWidth)
{
    for (int i = 0; i < 12; ++i) Absenz(fixture::NeuesElement('L', "lehrer" + std::to_string(i)), kMontag, kMontag, 1, 8);
    abskopf::CAuswahl auswahl;
    const auto zeilen = abskopf::AbsenzZeilen(Tag(kMontag), auswahl, 40);
    ASSERT_GE(zeilen.size(), 3U);
    EXPECT_EQ(zeilen[0].first, "Abwesende Lehrer: ");
    EXPECT_EQ(zeilen[1].first, "");
    std::string alle;
    for (const auto& [links, rechts] : zeilen) {
        EXPECT_LE(rechts.size(), 40U) << rechts;
        EXPECT_FALSE(rechts.ends_with(", ")) << rechts;
        alle += rechts + ", ";
    }
    EXPECT_NE(alle.find("lehrer0, lehrer1"), std::string::npos);
    EXPECT_NE(alle.find("lehrer11, "), std::string::npos);
    // A day without absences has no rows.
    EXPECT_TRUE(abskopf::AbsenzZeilen(Tag(kMontag + 1), auswahl, 40).empty());
    EXPECT_FALSE(CMaskListe::TagHatAbsenzen(testenv::Datum(kMontag + 1).GetTag()));
    EXPECT_TRUE(CMaskListe::TagHatAbsenzen(testenv::Datum(kMontag).GetTag()));
}

TEST(AbsKopfZeichen, CharactersPerLineFollowTheHeaderSize)
{
    struct Fall {
        int prozent;
        bool schmaler;
        int zeichen;
    };
    // 800 / (7 + 1) = 100; 100 * 0.85 - 7 = 78.
    for (const Fall fall : {Fall{100, false, 78}, Fall{50, false, 156}, Fall{299, false, 26}, Fall{100, true, 68},
                            // Out of range: as 100, never a division by 0.
                            Fall{0, false, 78}, Fall{49, false, 78}, Fall{300, false, 78}, Fall{-5, false, 78}}) {
        EXPECT_EQ(abskopf::ZeichenProZeile(800, 7, fall.prozent, fall.schmaler), fall.zeichen) << fall.prozent;
    }
    EXPECT_EQ(abskopf::ZeichenProZeile(0, 0, 100, true), 1);
}

}  // namespace

namespace {

// The end of a load checks the absences: an unnumbered one gets a number.
TEST_F(AbsKopfTest, TheEndOfALoadChecksTheAbsences)
{
    CAbsenz& absenz = Absenz(m_Schule.hugo, kMontag, kMontag, 1, 8);
    absenz.SetFlag(CAbsenz::kNeu, false);
    absenz.m_nNummer = CAbsenz::kOhneNummer;
    TheAnsichtenVerw().PrepareMaskenLoad();
    TheAnsichtenVerw().FinishMaskenLoad();
    EXPECT_NE(absenz.m_nNummer, CAbsenz::kOhneNummer);
    EXPECT_GT(absenz.m_nNummer, 0);
    EXPECT_FALSE(TheAnsichtenVerw().m_bAenderungenAus);
}

// A load in Light mode leaves the master-data masks with their reduced
// columns; other masks and a load in full mode keep theirs.
TEST_F(AbsKopfTest, TheEndOfALoadInLightModeReducesTheMasks)
{
    CMask0& lehrer = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', masktyp::kSd));
    CMask0& absenzen = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', masktyp::kAb));
    const auto gezeigt = [](const CMask0& maske) {
        std::vector<int> ids;
        for (const auto& feld : maske.GetFelder()) {
            if (feld->IsGezeigt()) ids.push_back(feld->m_nId);
        }
        return ids;
    };
    for (const auto& feld : lehrer.GetFelder()) feld->SetAnzeige(CFeld::kGezeigt, true);
    const std::vector<int> alle = gezeigt(lehrer);
    const std::vector<int> absenzFelder = gezeigt(absenzen);
    TheAnsichtenVerw().PrepareMaskenLoad();
    TheAnsichtenVerw().FinishMaskenLoad();
    EXPECT_EQ(gezeigt(lehrer), alle);
    CProgModus::SetLightModus(true);
    TheAnsichtenVerw().PrepareMaskenLoad();
    TheAnsichtenVerw().FinishMaskenLoad();
    CProgModus::SetLightModus(false);
    const std::vector<int> reduziert = gezeigt(lehrer);
    EXPECT_LT(reduziert.size(), alle.size());
    ASSERT_GE(reduziert.size(), 3u);
    EXPECT_TRUE(std::equal(alle.begin(), alle.begin() + 3, reduziert.begin()));
    EXPECT_EQ(gezeigt(absenzen), absenzFelder);
}

}  // namespace
