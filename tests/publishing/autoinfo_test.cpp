// The AutoInfo scheduler: the rules by event and minute, the time field,
// loading the rule keys, and the thread's start and stop.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "../base/einstellungstest.h"
#include "base/happ.h"
#include "publishing/autoinfo_ausgabe.h"
#include "publishing/autoinfo_regeln.h"
#include "publishing/infoausgabe.h"
#include "support/testenv.h"

namespace {

using Block = CInfoAusgabe::CAutoInfoBlock;

class MelderAufnahme : public IAutoInfoMelder {
public:
    void AutoInfoMelden(int art, bool fragen) override
    {
        const std::lock_guard<std::mutex> sperre(mutex);
        meldungen.emplace_back(art, fragen);
    }
    std::vector<std::pair<int, bool>> Meldungen()
    {
        const std::lock_guard<std::mutex> sperre(mutex);
        return meldungen;
    }

private:
    std::mutex mutex;
    std::vector<std::pair<int, bool>> meldungen;
};

class AutoInfoTest : public ::testing::Test {
protected:
    void SetUp() override { info.SetAutoInfoMelder(&melder); }
    void TearDown() override
    {
        info.StopAutoInfoThread();
        info.SetAutoInfoMelder(nullptr);
        info.SetAutoInfoUhr(nullptr);
        info.SetAutoInfoTakt(std::chrono::milliseconds(1000));
        info.Reset();
        info.AutoInfoZustand() = CInfoAusgabe::kThreadStart;
    }

    CInfoAusgabe& info = TheInfoAusgabe();
    MelderAufnahme melder;
};

void Leeren(Block& block)
{
    for (auto& feld : block) feld = 0;
    block[CInfoAusgabe::kZeit] = -1;
    block[CInfoAusgabe::kZuletzt] = -1;
    block[CInfoAusgabe::kFaellig] = -1;
}

// Fires of the clock rules over a sequence of checked minutes.
std::vector<int> Feuert(Block& block, const std::vector<int>& minuten)
{
    std::vector<int> gefeuert;
    for (const int minute : minuten) {
        if (AutoInfoBlockFaellig(block, kAutoInfoUhr, minute)) gefeuert.push_back(minute);
    }
    return gefeuert;
}

TEST(AutoInfoRegeln, TimeRuleFiresOncePerMatchingMinuteAndAgainNextDay)
{
    Block block;
    Leeren(block);
    block[CInfoAusgabe::kZurZeit] = 1;
    block[CInfoAusgabe::kZeit] = 450;  // 07:30
    EXPECT_EQ(Feuert(block, {449, 450, 450, 450, 450, 451, 700, 449, 450, 450}), (std::vector<int>{450, 450}));
    // Off: the minute passes without firing.
    block[CInfoAusgabe::kZurZeit] = 0;
    EXPECT_TRUE(Feuert(block, {450, 451}).empty());
}

TEST(AutoInfoRegeln, IntervalRuleFromItsStartAndAcrossMidnight)
{
    struct Fall {
        int start;
        int intervall;
        std::vector<int> minuten;
        std::vector<int> erwartet;
    };
    const Fall faelle[] = {
        {605, 60, {605, 664, 665, 665, 666, 725, 785}, {665, 725, 785}},
        // Below a day the next due time wraps at midnight and the rule goes
        // on the next day.
        {1415, 60, {1415, 1439, 0, 35, 35, 95}, {35, 95}},
        {1439, 1, {1439, 0, 1}, {0, 1}},
        // A day or more is added as it is and no minute reaches it.
        {600, 1440, {600, 1439, 0, 600}, {}},
        // No interval: nothing, however often the minute is checked.
        {600, 0, {600, 601}, {}},
    };
    for (const Fall& fall : faelle) {
        Block block;
        Leeren(block);
        block[CInfoAusgabe::kImIntervall] = 1;
        block[CInfoAusgabe::kIntervall] = fall.intervall;
        AutoInfoFaelligkeitSetzen(block, fall.start);
        EXPECT_EQ(Feuert(block, fall.minuten), fall.erwartet) << fall.start << "+" << fall.intervall;
    }
}

TEST(AutoInfoRegeln, StartKeepsANextDueTimeStillAhead)
{
    Block block;
    Leeren(block);
    block[CInfoAusgabe::kImIntervall] = 1;
    block[CInfoAusgabe::kIntervall] = 30;
    AutoInfoFaelligkeitSetzen(block, 600);
    EXPECT_EQ(block[CInfoAusgabe::kFaellig], 630);
    AutoInfoFaelligkeitSetzen(block, 620);
    EXPECT_EQ(block[CInfoAusgabe::kFaellig], 630);
    AutoInfoFaelligkeitSetzen(block, 640);
    EXPECT_EQ(block[CInfoAusgabe::kFaellig], 670);
    block[CInfoAusgabe::kImIntervall] = 0;
    AutoInfoFaelligkeitSetzen(block, 700);
    EXPECT_EQ(block[CInfoAusgabe::kFaellig], 670);
}

TEST(AutoInfoRegeln, TimeField)
{
    const std::pair<const char*, int> gut[] = {{"7:5", 425}, {"7:30", 450}, {"", -1}, {"0:00", 0}, {"23:59", 1439},
                                               {"07:05", 425}};
    for (const auto& [text, minuten] : gut) EXPECT_EQ(AutoInfoZeitLesen(text), minuten) << text;
    for (const char* text : {"24:00", "7", ":30", "7:", "7:60", "7.30", "7:3a", "-1:00", " 7:30", "7:30:00"}) {
        EXPECT_FALSE(AutoInfoZeitLesen(text).has_value()) << text;
    }
    EXPECT_EQ(AutoInfoZeitText(425), "7:05");
    EXPECT_EQ(AutoInfoZeitText(1439), "23:59");
    EXPECT_EQ(AutoInfoZeitText(-1), "");
}

TEST_F(AutoInfoTest, SaveAndCloseReportTheOutputsInOrder)
{
    info.AutoInfoStatisch()[CInfoAusgabe::kBeimSpeichern] = 1;
    info.AutoInfoMonitor()[CInfoAusgabe::kBeimSpeichern] = 1;
    info.AutoInfoMonitor()[CInfoAusgabe::kBestaetigen] = 1;
    info.AutoInfoMonitor()[CInfoAusgabe::kBeimSchliessen] = 1;
    EXPECT_EQ(info.AutoInfoCheck(kAutoInfoGespeichert), 0);
    EXPECT_EQ(melder.Meldungen(), (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
    info.AutoInfoCheck(kAutoInfoSchliessen);
    info.AutoInfoCheck(3);
    EXPECT_EQ(melder.Meldungen().size(), 3U);
    EXPECT_EQ(melder.Meldungen().back(), std::make_pair(2, true));

    // Rules all off: nothing.
    info.Reset();
    for (const int ereignis : {kAutoInfoGespeichert, kAutoInfoSchliessen, kAutoInfoUhr}) info.AutoInfoCheck(ereignis);
    EXPECT_EQ(melder.Meldungen().size(), 3U);
}

TEST_F(AutoInfoTest, LoadingReadsTheKeysAndRunsTheThreadOnlyForClockRules)
{
    const std::filesystem::path basis = testenv::FreshDir("autoinfo_laden");
    CHApp app(einstellungstest::Plattform(basis));
    app.SetupSettingsStores(std::nullopt);
    app.WriteSettingInt("InfoHtml", "AIOnSave", 1, 1);
    app.WriteSettingInt("InfoHtml", "AIOnClose", 2, 1);  // only 1 is on
    app.WriteSettingInt("InfoHtml", "AIConfirmExport", 1, 1);
    app.WriteSettingInt("InfoMail", "logging", 0, 1);
    info.SetAutoInfoUhr([] { return 605; });

    info.LadeAutoInfo();
    EXPECT_EQ(info.AutoInfoStatisch()[CInfoAusgabe::kBeimSpeichern], 1);
    EXPECT_EQ(info.AutoInfoStatisch()[CInfoAusgabe::kBeimSchliessen], 0);
    EXPECT_EQ(info.AutoInfoStatisch()[CInfoAusgabe::kBestaetigen], 1);
    EXPECT_EQ(info.AutoInfoStatisch()[CInfoAusgabe::kZeit], -1);
    EXPECT_EQ(info.AutoInfoMonitor()[CInfoAusgabe::kIntervall], -1);
    EXPECT_EQ(info.m_nMailMethode, 1);  // no mail layer bound: SMTP
    EXPECT_EQ(info.m_bMailLog, 0);
    EXPECT_FALSE(info.m_strMailLogDatei.empty());
    EXPECT_FALSE(info.AutoInfoThreadLaeuft());

    app.WriteSettingInt("InfoMonitor", "AIOnInterval", 1, 1);
    app.WriteSettingInt("InfoMonitor", "AIInterval", 60, 1);
    info.LadeAutoInfo();
    EXPECT_EQ(info.AutoInfoMonitor()[CInfoAusgabe::kFaellig], 665);
    EXPECT_TRUE(info.AutoInfoThreadLaeuft());
    // A second start while the first runs (or has not begun) keeps it.
    info.StartAutoInfoThread();
    EXPECT_TRUE(info.AutoInfoThreadLaeuft());

    // Every clock rule off: the thread stops.
    info.AutoInfoMonitor()[CInfoAusgabe::kImIntervall] = 0;
    info.StartAutoInfoThread();
    EXPECT_FALSE(info.AutoInfoThreadLaeuft());
    EXPECT_EQ(info.AutoInfoZustand().load(), CInfoAusgabe::kThreadGestoppt);
}

TEST_F(AutoInfoTest, ThreadChecksTheClockAndStopsAtOnce)
{
    std::atomic<int> minute{449};
    info.SetAutoInfoUhr([&minute] { return minute.load(); });
    info.SetAutoInfoTakt(std::chrono::milliseconds(1));
    info.AutoInfoMonitor()[CInfoAusgabe::kZurZeit] = 1;
    info.AutoInfoMonitor()[CInfoAusgabe::kZeit] = 450;
    info.StartAutoInfoThread();
    minute = 450;
    for (int i = 0; i < 5000 && melder.Meldungen().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(melder.Meldungen(), (std::vector<std::pair<int, bool>>{{2, false}}));

    // A thread with a tick of an hour still ends at once when stopped.
    info.StopAutoInfoThread();
    info.SetAutoInfoTakt(std::chrono::hours(1));
    info.StartAutoInfoThread();
    EXPECT_TRUE(info.AutoInfoThreadLaeuft());
    info.StopAutoInfoThread();
    EXPECT_FALSE(info.AutoInfoThreadLaeuft());
    EXPECT_EQ(info.AutoInfoZustand().load(), CInfoAusgabe::kThreadGestoppt);
}

}  // namespace

namespace {

class AutoInfoAusgabeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::SetSchuljahr(20240902, 20250630);
        app.SetupSettingsStores(std::nullopt);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        info.Reset();
        info.Einstellungen() = CInfoEinstellungen();
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(0, 0);
    }

    CHApp app{einstellungstest::Plattform(testenv::FreshDir("autoinfo_ausgabe"))};
    CInfoAusgabe& info = TheInfoAusgabe();
};

TEST_F(AutoInfoAusgabeTest, GuardsStartDateAndSkippedProfiles)
{
    SAutoInfoLauf lauf;
    lauf.heute = testenv::Datum(20241015);
    lauf.gesperrt = true;
    EXPECT_EQ(AutoInfoAusgabe(info, kAutoInfoStatisch, lauf), 1);
    lauf.gesperrt = false;
    // An output of the same kind still runs: the second is dropped.
    info.AutoInfoMonitor()[CInfoAusgabe::kBusy] = 1;
    EXPECT_EQ(AutoInfoAusgabe(info, 0, lauf), 1);
    info.AutoInfoMonitor()[CInfoAusgabe::kBusy] = 0;
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // The stored last date lies after the school year.
    app.WriteSettingInt("InfoMonitor", "DefaultDateSel", 3, 1);
    app.WriteSettingInt("InfoMonitor", "LastDate", testenv::Datum(20250701).GetTag(), 1);
    EXPECT_EQ(AutoInfoAusgabe(info, kAutoInfoMonitor, lauf), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(info.AutoInfoMonitor()[CInfoAusgabe::kBusy], 0);

    // Profile 1 inactive, profile 2 active without a folder (40019).
    testenv::Meldungen().Clear();
    app.WriteSettingInt("InfoMonitor", "DefaultDateSel", 0, 1);
    info.Monitor(0).m_nZustand = 1;
    info.Monitor(0).m_strExportPfad = "/nirgends/eins";
    info.Monitor(1).m_nZustand = 2;
    EXPECT_EQ(AutoInfoAusgabe(info, kAutoInfoMonitor, lauf), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes.back().text, "Bitte geben Sie ein Exportverzeichnis an !");
    EXPECT_EQ(info.AutoInfoMonitor()[CInfoAusgabe::kBusy], 0);
}

}  // namespace
