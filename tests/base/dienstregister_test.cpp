#include "base/dienstregister.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/meldung.h"
#include "support/dienstsicherung.h"

namespace {

struct IErster {
    virtual ~IErster() = default;
    virtual int Wert() const = 0;
};
struct IZweiter {
    virtual ~IZweiter() = default;
};
struct CErster final : IErster {
    explicit CErster(int wert) : m_nWert(wert) {}
    int Wert() const override { return m_nWert; }
    int m_nWert;
};

int Eins() { return 1; }
int Zwei() { return 2; }

struct ZahlHaken {
    using Typ = int (*)();
};
struct AndererZahlHaken {
    using Typ = int (*)();
};
struct TabellenHaken {
    using Typ = std::map<int, std::string>;
};

TEST(DienstRegister, KeysByTypeAndTagAreSeparateAndSetReturnsThePrevious)
{
    CDienstRegister reg;
    EXPECT_EQ(reg.Get<IErster>(), nullptr);
    EXPECT_EQ(reg.GetFn<ZahlHaken>(), nullptr);
    EXPECT_EQ(reg.Anzahl(), 0u) << "reading makes no slot";

    CErster a(1);
    CErster b(2);
    EXPECT_EQ(reg.Set<IErster>(&a), nullptr);
    EXPECT_EQ(reg.Set<IErster>(&b), &a);
    EXPECT_EQ(reg.Get<IErster>()->Wert(), 2);
    EXPECT_EQ(reg.Get<IZweiter>(), nullptr);

    EXPECT_EQ(reg.SetFn<ZahlHaken>(&Eins), nullptr);
    EXPECT_EQ(reg.GetFn<AndererZahlHaken>(), nullptr) << "two tags of one type are two slots";
    EXPECT_EQ(reg.SetFn<ZahlHaken>(&Zwei), &Eins);
    EXPECT_EQ(reg.GetFn<ZahlHaken>()(), 2);

    reg.Wert<TabellenHaken>()[7] = "sieben";
    EXPECT_EQ(reg.GetFn<TabellenHaken>().at(7), "sieben");
    EXPECT_EQ(reg.Anzahl(), 3u);
}

TEST(DienstRegister, RestoreGivesBackEveryValueAndEmptiesSlotsMadeSince)
{
    CDienstRegister reg;
    CErster a(1);
    CErster b(2);
    reg.Set<IErster>(&a);
    reg.Wert<TabellenHaken>()[1] = "eins";
    const CDienstRegister::CStand stand = reg.Sichern();

    reg.Set<IErster>(&b);
    reg.Wert<TabellenHaken>()[2] = "zwei";
    reg.SetFn<ZahlHaken>(&Eins);
    reg.Zuruecksetzen(stand);

    EXPECT_EQ(reg.Get<IErster>(), &a);
    EXPECT_EQ(reg.GetFn<TabellenHaken>(), (std::map<int, std::string>{{1, "eins"}}));
    EXPECT_EQ(reg.GetFn<ZahlHaken>(), nullptr);
}

// Threads that make and find slots at once: each key has one slot, whoever
// made it (run under ThreadSanitizer too).
template <int N>
struct ZaehlHaken {
    using Typ = int;
};

template <int... N>
std::vector<const int*> AlleSlots(CDienstRegister& reg, std::integer_sequence<int, N...> /*folge*/)
{
    return {&reg.Wert<ZaehlHaken<N>>()...};
}

TEST(DienstRegister, ThreadsMakingSlotsAtOnceShareOneSlotPerKey)
{
    CDienstRegister reg;
    constexpr auto kFolge = std::make_integer_sequence<int, 64>{};
    std::vector<std::vector<const int*>> gesehen(4);
    std::vector<std::thread> faeden;
    for (auto& slots : gesehen) {
        faeden.emplace_back([&reg, &slots, kFolge] { slots = AlleSlots(reg, kFolge); });
    }
    for (std::thread& t : faeden) t.join();
    for (const auto& slots : gesehen) EXPECT_EQ(slots, gesehen.front());
    EXPECT_EQ(reg.Anzahl(), 64u);
}

// The test main's guard: what a test registers ends with the test, and what
// was registered before comes back.
class CStummeSenke final : public IMeldungSink {
public:
    int Show(const MeldungBox& /*box*/) override { return 0; }
};

TEST(DienstSicherung, AHookRegisteredDuringATestEndsWithIt)
{
    IMeldungSink* vorher = GetMeldungSink();
    CStummeSenke senke;
    CDienstSicherung sicherung;
    const ::testing::TestInfo& info = *::testing::UnitTest::GetInstance()->current_test_info();
    sicherung.OnTestStart(info);
    SetMeldungSink(&senke);
    sicherung.OnTestEnd(info);
    EXPECT_EQ(GetMeldungSink(), vorher);
}

}  // namespace

namespace {

struct WacheHaken {
    using Typ = int;
};
struct WacheTabelleHaken {
    using Typ = int;
};

TEST(DienstRegister, TheWatchNamesEachSlotSetOutsideARecordOnce)
{
    CDienstRegister reg;
    reg.SetFn<WacheHaken>(1);  // before the watch: not seen
    reg.WacheBeginnen();
    reg.MitschriftBeginnen();
    reg.SetFn<WacheTabelleHaken>(2);  // a module's record: not seen
    (void)reg.MitschriftBeenden();
    reg.SetFn<WacheHaken>(3);
    reg.SetFn<WacheHaken>(4);
    const std::vector<std::string> fremd = reg.WacheBeenden();
    ASSERT_EQ(fremd.size(), 1u);
    EXPECT_NE(fremd[0].find("WacheHaken"), std::string::npos) << fremd[0];
    reg.SetFn<WacheHaken>(5);  // after the watch: not seen
    reg.WacheBeginnen();
    EXPECT_TRUE(reg.WacheBeenden().empty());
}

struct WacheListeHaken {
    using Typ = std::vector<int>;
};
struct WacheFnHaken {
    using Typ = std::function<void()>;
};

// A table filled through Wert is seen as a registration when it changed
// outside a record, whether between two records or after the last one; a
// table only read, filled inside a record or emptied as its module unloads
// is not.
TEST(DienstRegister, TheWatchSeesATableWrittenThroughWertOutsideARecord)
{
    CDienstRegister reg;
    reg.Wert<WacheListeHaken>().push_back(1);  // before the watch: not seen
    reg.WacheBeginnen();
    reg.MitschriftBeginnen();
    reg.Wert<WacheListeHaken>().push_back(2);  // a module's record: not seen
    const CDienstRegister::CMitschrift mitschrift = reg.MitschriftBeenden();
    EXPECT_EQ(reg.Wert<WacheListeHaken>().size(), 2u);  // read only
    reg.Zuruecknehmen(mitschrift);  // the module unloads: not seen either
    EXPECT_EQ(reg.Wert<WacheListeHaken>().size(), 1u);
    EXPECT_TRUE(reg.WacheBeenden().empty());

    reg.WacheBeginnen();
    reg.Wert<WacheListeHaken>().push_back(3);  // outside, before a record
    reg.MitschriftBeginnen();
    (void)reg.MitschriftBeenden();
    reg.Wert<WacheFnHaken>() = [] {};  // outside, after the last record
    std::vector<std::string> fremd = reg.WacheBeenden();
    std::ranges::sort(fremd);
    ASSERT_EQ(fremd.size(), 2u) << ::testing::PrintToString(fremd);
    EXPECT_NE(fremd[0].find("WacheFnHaken"), std::string::npos) << fremd[0];
    EXPECT_NE(fremd[1].find("WacheListeHaken"), std::string::npos) << fremd[1];
}

}  // namespace
