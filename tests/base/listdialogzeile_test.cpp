// The optimisation log's line function: flags, key-replaced lines,
// scrolling and the heartbeat with its pause.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/listdialogzeile.h"

namespace {

class CTestListe final : public IListDialog {
public:
    [[nodiscard]] int GetCount() const override { return static_cast<int>(zeilen.size()); }
    void DeleteString(int index) override { zeilen.erase(zeilen.begin() + index); }
    void AddString(std::string_view text) override { zeilen.emplace_back(text); }
    [[nodiscard]] int GetTopIndex() const override { return oben; }
    void SetTopIndex(int index) override { oben = index; }
    std::vector<std::string> zeilen;
    int oben = 0;
};

class CTestOpt final : public IOptTakt {
public:
    [[nodiscard]] bool Laeuft() const override { return laeuft; }
    [[nodiscard]] bool Pausiert() const override { return pause; }
    [[nodiscard]] bool OhneDispatch() const override { return ohneDispatch; }
    void Sekunde(std::uint32_t s) override { sekunden.push_back(s); }
    bool laeuft = true;
    bool pause = false;
    bool ohneDispatch = false;
    std::vector<std::uint32_t> sekunden;
};

class ListDialogTest : public ::testing::Test {
protected:
    ListDialogTest() : takt([this] { return uhr; })
    {
        takt.SetOptTakt(&opt);
        takt.SetPumpe([this](bool /*warten*/) {
            ++pumpen;
            if (pumpen >= 3) opt.pause = false;  // a command handled in the dispatching resumes
            return true;
        });
    }

    std::uint32_t uhr = 10'000;
    CListDialogTakt takt;
    CTestListe liste;
    CTestOpt opt;
    int pumpen = 0;
};

TEST_F(ListDialogTest, NullWindowDoesNothing)
{
    takt.AddLine(nullptr, "x", 0, 0);
    EXPECT_EQ(pumpen, 0);
    EXPECT_TRUE(opt.sekunden.empty());
}

TEST_F(ListDialogTest, SameNonZeroKeyReplacesTheLastLine)
{
    takt.AddLine(&liste, "a", 0, 0);
    takt.AddLine(&liste, "b", 0, 0);  // key 0 never replaces
    takt.AddLine(&liste, "c1", 5, 0);
    takt.AddLine(&liste, "c2", 5, 0);
    takt.AddLine(&liste, "d", 6, 0);
    EXPECT_EQ(liste.zeilen, (std::vector<std::string>{"a", "b", "c2", "d"}));
}

TEST_F(ListDialogTest, FlagsDropLines)
{
    takt.AddLine(&liste, "erste", 0, kListeEinmalProSekunde);
    uhr += 999;
    takt.AddLine(&liste, "zu frueh", 0, kListeEinmalProSekunde);
    uhr += 1;
    takt.AddLine(&liste, "spaeter", 0, kListeEinmalProSekunde);
    for (const int flag : {kListeNurTakt, kListeOhneZeile8, kListeOhneZeile16}) takt.AddLine(&liste, "nie", 0, flag);
    EXPECT_EQ(liste.zeilen, (std::vector<std::string>{"erste", "spaeter"}));
}

TEST_F(ListDialogTest, EveryThirtyFirstCallWithFlag4Runs)
{
    for (int i = 1; i <= 62; ++i) takt.AddLine(&liste, std::to_string(i), 0, kListeJede31);
    EXPECT_EQ(liste.zeilen, (std::vector<std::string>{"31", "62"}));
}

TEST_F(ListDialogTest, NewestLinesStayInViewOnceTheListFilled)
{
    for (int i = 0; i < 9; ++i) takt.AddLine(&liste, "z", 0, 0);
    // With 8 lines before the ninth (8 > 0 + 7) the top becomes 8 - 3.
    EXPECT_EQ(liste.oben, 5);
}

TEST_F(ListDialogTest, DispatchesAtMostEvery200MsAndHandsOverSeconds)
{
    takt.AddLine(&liste, "", 0, kListeNurTakt);
    uhr += 200;
    takt.AddLine(&liste, "", 0, kListeNurTakt);  // not more than 200 ms
    uhr += 1;
    takt.AddLine(&liste, "", 0, kListeNurTakt);
    EXPECT_EQ(pumpen, 2);
    EXPECT_EQ(opt.sekunden, (std::vector<std::uint32_t>{10}));

    opt.ohneDispatch = true;
    uhr += 1000;
    takt.AddLine(&liste, "", 0, kListeNurTakt);
    EXPECT_EQ(pumpen, 2);
    EXPECT_EQ(opt.sekunden.back(), 11U);

    opt.laeuft = false;
    uhr += 1000;
    takt.AddLine(&liste, "", 0, kListeNurTakt);
    EXPECT_EQ(pumpen, 2);
}

TEST_F(ListDialogTest, APauseHoldsTheCallWhileDispatchingEvenWithX)
{
    opt.laeuft = false;
    opt.ohneDispatch = true;
    opt.pause = true;
    takt.AddLine(&liste, "nach der Pause", 0, 0);
    EXPECT_FALSE(opt.pause);
    EXPECT_EQ(pumpen, 3);
    EXPECT_EQ(liste.zeilen.size(), 1U);
}

TEST_F(ListDialogTest, APauseWithoutAPumpOrWhileQuittingDoesNotHang)
{
    opt.pause = true;
    takt.SetPumpe({});
    takt.AddLine(&liste, "ohne Pumpe", 0, 0);
    int aufrufe = 0;
    takt.SetPumpe([&aufrufe](bool /*warten*/) { return ++aufrufe, false; });
    takt.AddLine(&liste, "beim Beenden", 0, 0);
    EXPECT_EQ(aufrufe, 2);  // the 200 ms dispatch, then one in the pause
    EXPECT_EQ(liste.zeilen.size(), 2U);
}

TEST_F(ListDialogTest, AWrappedClockResetsTheTimes)
{
    takt.AddLine(&liste, "a", 0, kListeEinmalProSekunde);
    uhr = 1500;  // the clock wrapped: the last line counts from 0
    takt.AddLine(&liste, "b", 0, kListeEinmalProSekunde);
    EXPECT_EQ(liste.zeilen.size(), 2U);
}

}  // namespace
