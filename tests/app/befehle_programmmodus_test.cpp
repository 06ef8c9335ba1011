#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/befehle.h"
#include "app/menues.h"
#include "app/programmmodus.h"
#include "base/ascizeilen.h"
#include "base/progmodus.h"
#include "document/kopfsaetze.h"
#include "support/testenv.h"

namespace {

// A frame that records what the switch does to it.
struct Rahmen : IProgModusRahmen {
    bool info = false;
    int menue = menue::kVoll;
    std::string hilfe = "HORIXS.HLP";
    std::vector<std::string> schritte;

    bool InfoModus() const override { return info; }
    void UpdateToolbars() override { schritte.push_back("leisten"); }
    int AktivesMenue() const override { return menue; }
    void MenueSetzen(int id) override {
        menue = id;
        schritte.push_back("menue " + std::to_string(id));
    }
    void FensterSchliessen() override { schritte.push_back("schliessen"); }
    void StartFensterOeffnen() override { schritte.push_back("oeffnen"); }
    std::string Hilfedatei() const override { return hilfe; }
    void SetHilfedatei(const std::string& name) override { hilfe = name; }
};

class Programmmodus : public ::testing::Test {
protected:
    void SetUp() override { CProgModus::SetLightModus(false); }
    void TearDown() override { CProgModus::SetLightModus(false); }
};

// "AA01" as a file written by another program: its Light column blank or "1".
std::string Aa01(char light) {
    std::string z = "AA01 kv-Horix    2007 0";
    z.resize(24, ' ');
    z[23] = light;
    return z;
}

}  // namespace

TEST(Hilfedatei, FollowsTheMenuOnlyForItsTwoEndings) {
    struct Fall {
        const char* name;
        int menue;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"HORIXS.HLP", menue::kLight, "HORIXSL.HLP"}, {"horixs.hlp", menue::kLight, "horixsL.hlp"},
        {"HORIXSL.HLP", menue::kVoll, "HORIXS.HLP"},  {"HORIX.HLP", menue::kLight, "HORIX.HLP"},
        {"HORIXS.HLP", menue::kVoll, "HORIXS.HLP"},   {"HLP", menue::kLight, "HLP"},
        {"", menue::kVoll, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(progmodus::HilfedateiFuerMenue(f.name, f.menue), f.erwartet) << f.name;
}

TEST_F(Programmmodus, TogglingTwiceReturnsToTheSameMenuAndHelpFile) {
    Rahmen r;
    progmodus::OnLightModus(r);
    EXPECT_TRUE(CProgModus::IsLightModus());
    EXPECT_EQ(r.menue, menue::kLight);
    EXPECT_EQ(r.hilfe, "HORIXSL.HLP");
    EXPECT_EQ(r.schritte, (std::vector<std::string>{"leisten", "schliessen", "menue 137", "oeffnen"}));
    progmodus::OnLightModus(r);
    EXPECT_FALSE(CProgModus::IsLightModus());
    EXPECT_EQ(r.menue, menue::kVoll);
    EXPECT_EQ(r.hilfe, "HORIXS.HLP");
}

TEST_F(Programmmodus, InInfoModeTheFlagChangesButNotTheMenuOrToolbars) {
    Rahmen r;
    r.info = true;
    progmodus::OnLightModus(r);
    EXPECT_TRUE(CProgModus::IsLightModus());
    EXPECT_EQ(r.menue, menue::kVoll);
    EXPECT_TRUE(r.schritte.empty());
}

TEST_F(Programmmodus, SwitchToTheInstalledMenuOnlyRebuildsToolbarsAndOption4KeepsWindows) {
    Rahmen r;
    progmodus::ApplyMenu(r, 0);
    EXPECT_EQ(r.schritte, std::vector<std::string>{"leisten"});
    r.schritte.clear();
    progmodus::SwitchMenu(r, menue::kLight, progmodus::kFensterLassen);
    EXPECT_EQ(r.schritte, (std::vector<std::string>{"leisten", "menue 137"}));
}

TEST_F(Programmmodus, TheHeaderRecordCarriesTheLightFlag) {
    CKopfDokumentWerte werte;
    CProgModus::SetLightModus(true);
    ReadKopfSatz(1, Aa01(' '), werte);
    EXPECT_FALSE(CProgModus::IsLightModus());  // a blank column reads as full mode
    ReadKopfSatz(1, "AA01 kv-Horix    2007", werte);
    EXPECT_FALSE(CProgModus::IsLightModus());
    ReadKopfSatz(1, Aa01('1'), werte);
    EXPECT_TRUE(CProgModus::IsLightModus());

    testenv::SetSchuljahr(20240902, 20250711);
    for (const bool light : {true, false}) {
        CProgModus::SetLightModus(light);
        CAsciZeilen zeilen;
        ASSERT_TRUE(WriteKopfSaetze(zeilen, werte));
        const std::string aa01 = zeilen.Zeilen().at(0);
        ASSERT_EQ(aa01.rfind("AA01", 0), 0u);
        CProgModus::SetLightModus(!light);
        ReadKopfSatz(1, aa01, werte);
        EXPECT_EQ(CProgModus::IsLightModus(), light);
    }
}
