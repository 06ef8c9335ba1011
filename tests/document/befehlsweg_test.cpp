#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dbbefehle.h"
#include "app/raumoptbefehl.h"
#include "document/befehle.h"
#include "document/befehlsfreigabe.h"
#include "document/befehlsweg.h"
#include "support/testenv.h"
#include "calendar/calendarbefehle.h"

namespace {

struct Pruefung : IBefehlsPruefung {
    bool recht = true, aendern = true, allein = true;
    std::vector<std::string> gefragt;
    bool HatRecht(int n) override {
        gefragt.push_back("H" + std::to_string(n));
        return recht;
    }
    bool CheckRecht(int n) override {
        gefragt.push_back("R" + std::to_string(n));
        return recht;
    }
    bool CanModify() override {
        gefragt.push_back("M");
        return aendern;
    }
    bool CheckAlleinBenutzer() override {
        gefragt.push_back("X");
        return allein;
    }
};

struct Station : IBefehlsZiel {
    int nimmt = 0;
    std::vector<int> gesehen;
    bool BefehlAusfuehren(int id) override {
        gesehen.push_back(id);
        return id == nimmt;
    }
};

}  // namespace

TEST(CheckCommandAllowed, MessageFollowsTheRunningWorkAndTheFieldWording) {
    struct Fall {
        bool opt, konflikt, teil, kurs;
        int ohneFeld, mitFeld;
    };
    const Fall faelle[] = {
        {false, false, false, false, 0, 0},
        {true, false, false, false, -1000502, -1000502},
        {false, true, false, false, -1000502, -1000501},
        {false, false, true, false, -1013301, -1013303},
        {false, false, false, true, -1013302, -1013303},
        {true, false, false, true, -1013302, -1013303},
        {false, true, true, true, -1013302, -1000501},  // the analysis wins with the field wording
    };
    for (const Fall& f : faelle) {
        SBefehlsLage lage;
        lage.optimierung = f.opt;
        lage.konfliktAnalyse = f.konflikt;
        lage.teilOptimierung = f.teil;
        lage.kursOptimierung = f.kurs;
        EXPECT_EQ(CheckCommandAllowedMeldung(lage, 0), f.ohneFeld);
        EXPECT_EQ(CheckCommandAllowedMeldung(lage, befehl::kFeldWortlaut), f.mitFeld);
    }
}

TEST(CheckCommandAllowed, ShowsTheRefusalOnlyWhenAsked) {
    testenv::Meldungen().Clear();
    SBefehlsLage lage;
    EXPECT_EQ(CheckCommandAllowed(lage, befehl::kMeldungZeigen), 0);
    lage.kursOptimierung = true;
    EXPECT_EQ(CheckCommandAllowed(lage, 0), 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(CheckCommandAllowed(lage, befehl::kMeldungZeigen), 1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Kurs-Optimierung läuft; Verarbeitung nicht möglich");
    testenv::Meldungen().Clear();
}

TEST(Waechter, RunInOrderAndStopAtTheFirstRefusal) {
    SBefehl perioden = *FindeBefehl(befehl::kPeriodenBefehl);  // G, X, R 245
    SBefehlsLage lage;
    Pruefung p;
    EXPECT_TRUE(WaechterBestehen(perioden, lage, p));
    EXPECT_EQ(p.gefragt, std::vector<std::string>{"X"});  // rights only in database mode
    lage.datenbankModus = true;
    p.gefragt.clear();
    EXPECT_TRUE(WaechterBestehen(perioden, lage, p));
    EXPECT_EQ(p.gefragt, (std::vector<std::string>{"X", "R245"}));

    SBefehl teil = *FindeBefehl(30120);  // H 251, R 251
    p.gefragt.clear();
    p.recht = false;
    EXPECT_FALSE(WaechterBestehen(teil, lage, p));
    EXPECT_EQ(p.gefragt, std::vector<std::string>{"H251"});

    SBefehl raum = *FindeBefehl(raumopt::kBefehl);  // G, M, R 234
    p = Pruefung{};
    p.aendern = false;
    EXPECT_FALSE(WaechterBestehen(raum, lage, p));
    EXPECT_EQ(p.gefragt, std::vector<std::string>{"M"});

    testenv::Meldungen().Clear();
    lage.optimierung = true;
    p.gefragt.clear();
    EXPECT_FALSE(WaechterBestehen(raum, lage, p));
    EXPECT_TRUE(p.gefragt.empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Optimierung läuft; Verarbeitung nicht möglich.");
    testenv::Meldungen().Clear();
}

TEST(BefehlsWeg, StationsComeFirstThenTheMainFrame) {
    CBefehlsWeg weg;
    std::vector<int> gelaufen;
    weg.Registrieren(befehl::kSpeichern, [&gelaufen](int id) { gelaufen.push_back(id); });
    Station ansicht, dokument;
    dokument.nimmt = befehl::kSpeichern;
    IBefehlsZiel* const stationen[] = {&ansicht, &dokument};
    SBefehlsLage lage;
    Pruefung p;
    EXPECT_TRUE(weg.Ausfuehren(befehl::kSpeichern, stationen, lage, p));
    EXPECT_TRUE(gelaufen.empty());
    EXPECT_EQ(ansicht.gesehen, std::vector<int>{befehl::kSpeichern});

    dokument.nimmt = 0;
    EXPECT_TRUE(weg.Ausfuehren(befehl::kSpeichern, stationen, lage, p));
    EXPECT_EQ(gelaufen, std::vector<int>{befehl::kSpeichern});
    // Nobody takes a command without a handler.
    EXPECT_FALSE(weg.Ausfuehren(befehl::kSchliessen, stationen, lage, p));
}

TEST(BefehlsWeg, GuardsEndTheCommandAndMissingSubsystemsDoNothing) {
    CBefehlsWeg weg;
    std::vector<int> gelaufen;
    const auto merken = [&gelaufen](int id) { gelaufen.push_back(id); };
    weg.Registrieren(30189, merken);
    weg.Registrieren(befehl::kAngemeldeteBenutzer, befehl::kBenutzer, merken);
    weg.Registrieren(35256, merken);
    SBefehlsLage lage;
    Pruefung p;
    ASSERT_TRUE(IstBefehlOffen(30189));
    EXPECT_FALSE(weg.Ausfuehren(30189, {}, lage, p));
    EXPECT_TRUE(p.gefragt.empty());

    EXPECT_TRUE(weg.Ausfuehren(befehl::kBenutzergruppen, {}, lage, p));
    EXPECT_EQ(gelaufen, std::vector<int>{befehl::kBenutzergruppen});

    // A toolbar alias runs the command it stands for.
    ASSERT_FALSE(IstBefehlOffen(35256) && !IstBefehlOffen(35309));
    gelaufen.clear();
    weg.Ausfuehren(35309, {}, lage, p);
    EXPECT_EQ(gelaufen.empty(), IstBefehlOffen(35256));
}
