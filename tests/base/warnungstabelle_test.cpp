// The table of switchable messages: its profile storage in [Messages], the
// two states of each entry and how a question uses it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/happ.h"
#include "base/nachfrage.h"
#include "base/warnungstabelle.h"
#include "einstellungstest.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

struct WarnFall {
    const char* name;
    const char* anzahl;  // null: key absent
    const char* nummern;
    const char* zustaende;
    std::vector<int> erwarteteNr;
    std::vector<bool> erwarteteAn;
};

TEST(WarnungsTabelle, LoadReadsTheStoredEntries)
{
    const std::vector<WarnFall> faelle = {
        {"leer", nullptr, nullptr, nullptr, {}, {}},
        {"drei", "3", "10244,40012,7,", "1,0,1,", {10244, 40012, 7}, {true, false, true}},
        {"ohne_komma_am_ende", "2", "5,6", "0,0", {5, 6}, {false, false}},
        {"mehr_nummern_als_anzahl", "2", "5,6,7,", "0,0,0,", {5, 6}, {false, false}},
        {"anzahl_fehlt", nullptr, "5,6,", "0,0,", {}, {}},
        {"weniger_zustaende", "3", "5,6,7,", "0,", {5, 6, 7}, {false, true, true}},
        {"kein_onoff", "2", "5,6,", nullptr, {5, 6}, {true, true}},
        {"zustand_nicht_eins_ist_aus", "2", "5,6,", "2,1,", {5, 6}, {false, true}},
        {"doppelte_bleiben", "2", "5,5,", "0,1,", {5, 5}, {false, true}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CHApp app(einstellungstest::Plattform(testenv::FreshDir(std::string("warntab-") + fall.name)));
        app.SetupSettingsStores(std::nullopt);
        if (fall.anzahl) app.WriteSettingString("Messages", "ErrorAnz", fall.anzahl, 1);
        if (fall.nummern) app.WriteSettingString("Messages", "ErrorNrs", fall.nummern, 1);
        if (fall.zustaende) app.WriteSettingString("Messages", "OnOff", fall.zustaende, 1);
        CWarnungsTabelle tabelle;
        tabelle.Load(app);
        ASSERT_EQ(tabelle.Eintraege().size(), fall.erwarteteNr.size());
        for (std::size_t i = 0; i < fall.erwarteteNr.size(); ++i) {
            EXPECT_EQ(tabelle.Eintraege()[i].nr, fall.erwarteteNr[i]) << i;
            EXPECT_EQ(tabelle.Eintraege()[i].an, fall.erwarteteAn[i]) << i;
            EXPECT_EQ(tabelle.Eintraege()[i].bearbeitet, fall.erwarteteAn[i]) << i;
        }
    }
}

TEST(WarnungsTabelle, SaveWritesEveryEntryWithATrailingCommaAndLoadsBack)
{
    CHApp app(einstellungstest::Plattform(testenv::FreshDir("warntab-save")));
    app.SetupSettingsStores(std::nullopt);
    CWarnungsTabelle tabelle;
    tabelle.Register(10244, true);
    tabelle.Register(40012, false);
    tabelle.Register(10244, false);  // already there: unchanged
    tabelle.Register(7, true);
    tabelle.SetOn(7, false);
    tabelle.SetOn(7, true);  // switched on again: the entry stays
    tabelle.SetOn(99, false);  // not registered: nothing
    tabelle.Save(app);
    EXPECT_EQ(app.GetSettingString("Messages", "ErrorAnz", "", 1), "3");
    EXPECT_EQ(app.GetSettingString("Messages", "ErrorNrs", "", 1), "10244,40012,7,");
    EXPECT_EQ(app.GetSettingString("Messages", "OnOff", "", 1), "1,0,1,");

    CWarnungsTabelle wieder;
    wieder.Load(app);
    ASSERT_EQ(wieder.Eintraege().size(), 3U);
    EXPECT_TRUE(wieder.IsOn(10244));
    EXPECT_FALSE(wieder.IsOn(40012));
    EXPECT_TRUE(wieder.IsOn(99));
    EXPECT_EQ(wieder.IndexOf(99), -1);
    EXPECT_EQ(wieder.IndexOf(7), 2);
}

TEST(WarnungsTabelle, EditsCountOnlyOnceTakenOver)
{
    CWarnungsTabelle tabelle;
    tabelle.Register(1, false);
    tabelle.Register(2, true);
    tabelle.SetBearbeitet(0, true);
    tabelle.SetBearbeitet(1, false);
    tabelle.SetBearbeitet(5, false);  // outside: nothing
    EXPECT_FALSE(tabelle.IsOn(1));
    tabelle.DropEdits();
    EXPECT_FALSE(tabelle.Eintraege()[0].bearbeitet);
    EXPECT_TRUE(tabelle.Eintraege()[1].bearbeitet);

    tabelle.SetBearbeitet(0, true);
    tabelle.SetBearbeitet(1, false);
    tabelle.TakeEdits();
    EXPECT_TRUE(tabelle.IsOn(1));
    EXPECT_FALSE(tabelle.IsOn(2));
}

TEST(WarnungsTabelle, ATickedQuestionIsSwitchedOffAndSilentUntilSwitchedOnAgain)
{
    CHApp app(einstellungstest::Plattform(testenv::FreshDir("warntab-frage")));
    app.SetupSettingsStores(std::nullopt);
    CWarnungsTabelle tabelle;
    IWarnungsRegister* vorher = SetWarnungsRegister(&tabelle);
    CNachfrageFake fake;
    fake.antwort = kNachfrageNein;
    fake.haken = true;
    CNachfrage frage(4, 32);
    frage.SetPersist(true);
    EXPECT_EQ(frage.Ask(10244), kNachfrageNein);
    EXPECT_EQ(fake.erzeugt, 1);
    ASSERT_EQ(tabelle.IndexOf(10244), 0);
    EXPECT_FALSE(tabelle.IsOn(10244));

    CNachfrage spaeter(4, 32);
    spaeter.SetPersist(true);
    EXPECT_EQ(spaeter.Ask(10244), kNachfrageNein);
    EXPECT_EQ(fake.erzeugt, 1);

    tabelle.SetBearbeitet(0, true);
    tabelle.TakeEdits();
    fake.haken = false;
    CNachfrage wieder(4, 32);
    wieder.Ask(10244);
    EXPECT_EQ(fake.erzeugt, 2);
    SetWarnungsRegister(vorher);
}

}  // namespace
