#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/appmodul.h"
#include "app/dbbefehle.h"
#include "app/difbefehle.h"
#include "document/befehle.h"
#include "app/menues.h"
#include "app/menuebaum.h"
#include "app/menuebaum_erwartet.h"
#include "app/kernmodule.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "interfaces/austria/austriabefehle.h"
#include "interfaces/estat/estatbefehle.h"
#include "interfaces/germany/germanybefehle.h"
#include "interfaces/other/otherbefehle.h"
#include "planning/planningbefehle.h"
#include "publishing/publishingbefehle.h"

namespace {

// Every command item of a menu, depth first, with the group of its popup.
void Sammeln(std::span<const SMenuEintrag> eintraege, int gruppe,
             std::vector<std::pair<int, int>>& punkte) {
    for (const SMenuEintrag& e : eintraege) {
        if (e.art == MenuArt::Befehl) punkte.emplace_back(e.id, gruppe);
        if (e.art == MenuArt::Popup) Sammeln(e.kinder, e.gruppe, punkte);
    }
}

std::vector<std::pair<int, int>> Punkte(int menueId) {
    std::vector<std::pair<int, int>> punkte;
    Sammeln(Hauptmenue(menueId).Popups(), 0, punkte);
    return punkte;
}

std::vector<int> Ids(std::span<const SMenuEintrag> popup) {
    std::vector<int> ids;
    for (const SMenuEintrag& e : popup) ids.push_back(e.art == MenuArt::Befehl ? e.id : 0);
    return ids;
}

}  // namespace

TEST(Befehlstabelle, RowsAreOrderedWithoutOverlapAndFoundByAnyNumberOfTheirRange) {
    const auto tabelle = Befehlstabelle();
    for (std::size_t i = 1; i < tabelle.size(); ++i) EXPECT_GT(tabelle[i].id, tabelle[i - 1].idBis);
    ASSERT_NE(FindeBefehl(70), nullptr);
    EXPECT_EQ(FindeBefehl(70)->id, 61);
    EXPECT_EQ(FindeBefehl(35270)->id, befehl::kFensterSatzErster);
    EXPECT_EQ(FindeBefehl(90), nullptr);
    ASSERT_NE(FindeBefehl(befehl::kUpisRapLight), nullptr);  // the Light-only item without handler
    EXPECT_TRUE(FindeBefehl(befehl::kUpisRapLight)->ohneHandler);
    ASSERT_NE(FindeBefehl(35191), nullptr);
    EXPECT_EQ(FindeBefehl(35191)->aliasVon, 30014);
    EXPECT_EQ(FindeBefehl(35309)->aliasVon, 35256);
}

TEST(Befehlstabelle, RowsCarryTheirTextFlagsGroupRightAndGuards) {
    using namespace befehl;
    struct Fall {
        int id, ref;
        std::uint32_t flags;
        int gruppe, recht;
        std::uint8_t waechter;
        int waechterRecht;
    };
    const Fall faelle[] = {
        {befehl::kSpeichern, 8006, kData | kNoRo | kIdle, 2, 222, 0, 0},
        {befehl::kBeenden, 8013, 0, 2, 0, 0, 0},
        {30025, -1602008, kData | kNoSubst, 15, 235, kR, 235},
        {befehl::kOptimierung, 16016, kData | kNoRo | kNoSubst | kNoMin | kIdle, 15, 234, kM | kR, 234},
        {30287, 11633, kData | kNoRo | kNoSubst | kNoMin | kIdle, 15, 234, kR, 14},
        {30023, 8104, kData | kNoMin, 15, 234, kR, 12},
        {30072, 16302, kData | kNoSubst, 20, 245, kG | kX | kR, 245},
        {30120, 11546, kData | kNoRo | kNoSubst | kNoMin | kIdle | kStud, 22, 251, kH | kR, 251},
        {befehl::kDifImportLehrbefaehigung, 49618, kData, 11, 225, 0, 0},
        {30160, 16126, kData | kNoRo, 15, 244, 0, 0},
        {befehl::kEStat, 40627, kData | kLineById, 5, 225, 0, 0},
        {befehl::kDbLogout, 11628, kData | kDb, 2, 0, 0, 0},
        {befehl::kAlleFensterSchliessen, 8115, kData | kChild | kIdle, 24, 0, 0, 0},
        {befehl::kRueckgaengig, 8011, kData | kUndo, 0, 0, 0, 0},
        {befehl::kLightModus, -1900003, kData, 17, 0, 0, 0},
        {befehl::kDrucken, 0, 0, 2, 239, 0, 0},
        {befehl::kDifExportAbteilungen, 16150, kData, 11, 225, kG, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.id);
        const SBefehl* b = FindeBefehl(f.id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->textRef, f.ref);
        EXPECT_EQ(b->flags, f.flags);
        EXPECT_EQ(b->gruppe, f.gruppe);
        EXPECT_EQ(b->recht, f.recht);
        EXPECT_EQ(b->waechter, f.waechter);
        EXPECT_EQ(b->waechterRecht, f.waechterRecht);
    }
}

TEST(Hauptmenue, EveryItemHasARowWhoseGroupIsItsPopupsUnlessNamedOtherwise) {
    const std::set<int> eigeneGruppe{befehl::kDifImportLehrbefaehigung, befehl::kDifExportFerien, befehl::kDifExportUnterrichtsfolgen, befehl::kDifExportKlausuren, befehl::kDifImportKlausuren, befehl::kDifImportUnterrichtsfolge, 30253, 30206, 30160,
                                     befehl::kDbLogin, befehl::kDbModellSchreiben, befehl::kDbLogout, befehl::kAngemeldeteBenutzer, befehl::kBenutzergruppen, befehl::kBenutzer, 30290,
                                     30151, 30093,   // these two stand in two popups
                                     befehl::kRueckgaengig, befehl::kWiederholen};  // labelled without an access key
    for (const auto& [id, gruppe] : Punkte(menue::kVoll)) {
        SCOPED_TRACE(id);
        const SBefehl* b = FindeBefehl(id);
        ASSERT_NE(b, nullptr);
        if (!eigeneGruppe.contains(id)) {
            EXPECT_EQ(b->gruppe, gruppe);
        }
    }
}

TEST(Hauptmenue, LightMenuHoldsOnlyItemsOfTheFullMenuBesidesItsOwnTwo) {
    std::set<int> voll;
    for (const auto& p : Punkte(menue::kVoll)) voll.insert(p.first);
    for (const auto& [id, gruppe] : Punkte(menue::kLight)) {
        if (id != befehl::kUpisRapLight && id != befehl::kLightModus) {
            EXPECT_TRUE(voll.contains(id)) << id;
        }
    }
    EXPECT_FALSE(voll.contains(befehl::kUpisRapLight));
    EXPECT_TRUE(Hauptmenue(1).empty());
}

TEST(Hauptmenue, ImportExportPopupStandsWhereTheRebuildLooksForIt) {
    const CMenueBaum voll = Hauptmenue(menue::kVoll);
    const auto datei = voll[0].kinder;
    EXPECT_EQ(datei[9].art, MenuArt::Popup);
    EXPECT_TRUE(IstImExPopup(9, datei[9].kinder[0].id, false));
    const CMenueBaum light = Hauptmenue(menue::kLight);
    const auto dateiLight = light[0].kinder;
    EXPECT_TRUE(IstImExPopup(6, dateiLight[6].kinder[0].id, true));
    EXPECT_FALSE(IstImExPopup(6, dateiLight[6].kinder[0].id, false));
}

TEST(Hauptmenue, OpeningPopupsInsertsMailAndLightModeOnce) {
    std::vector<int> datei = Ids(Hauptmenue(menue::kVoll)[0].kinder);
    const auto mail = PopupEinfuegung(datei, false);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->befehl, befehl::kMailen);
    EXPECT_EQ(mail->position, 13);
    EXPECT_EQ(datei[12], befehl::kSeitenansicht);
    datei.insert(datei.begin() + 13, befehl::kMailen);
    EXPECT_FALSE(PopupEinfuegung(datei, false));
    EXPECT_FALSE(PopupEinfuegung(Ids(Hauptmenue(menue::kLight)[0].kinder), true));

    std::vector<int> einst = Ids(Hauptmenue(menue::kVoll)[7].kinder);
    ASSERT_EQ(einst.front(), befehl::kZeitraster);
    const auto light = PopupEinfuegung(einst, false);
    ASSERT_TRUE(light);
    EXPECT_EQ(light->befehl, befehl::kLightModus);
    EXPECT_EQ(light->position, -1);
    EXPECT_FALSE(PopupEinfuegung(Ids(Hauptmenue(menue::kLight)[6].kinder), true));
}

// The commands still greyed, each with what it waits for: the interfaces
// (the general formats and the countries' interfaces, the department
// timetables that travel by them), the database, the help content, and two
// items whose description is too thin to build from.
TEST(Befehlstabelle, TheGreyedCommandsAreExactlyThoseWhoseSubsystemIsMissing) {
    struct SWarten {
        int von;
        int bis;
        const char* worauf;
    };
    const SWarten offen[] = {
        {30189, 30189, "too thin: the teacher assignment"},
        {befehl::kVertretungenMailen, befehl::kVertretungenMailen, "too thin: substitution messages by mail"},
        {befehl::kHilfethemen, befehl::kHilfethemen, "help content"},
        {befehl::kHilfeErster, befehl::kHilfeLetzter, "help content"},
    };
    std::set<int> erwartet;
    for (const SWarten& w : offen) {
        for (int id = w.von; id <= w.bis; ++id) erwartet.insert(id);
    }
    std::set<int> gelistet;
    for (int id = 1; id < 65536; ++id) {
        if (IstBefehlOffen(id)) gelistet.insert(id);
    }
    EXPECT_EQ(gelistet, erwartet);
    // Substitution planning, the grid commands, the printer set-up and the
    // stored plans are built.
    for (const int id : {30095, 30085, 30113, 30076, 30078, 30079, 30146, 30160, 30253, 35203, 18205, 35256, 35257,
                         35310, befehl::kDruckereinrichtung, 30165, 35302, 30268, 30277, 30022, befehl::kNeu, befehl::kSpeichern, befehl::kAlleFensterSchliessen, befehl::kAenderungsListe, befehl::kOptimierung,
                         befehl::kDbLogin, befehl::kDbModellSchreiben, befehl::kDbLogout, befehl::kSchuldatentransfer, befehl::kMagellan, befehl::kMdlAbrechnung, befehl::kPdak, befehl::kJanos, befehl::kZeus, befehl::kSice, befehl::kBromcom, befehl::kSims, befehl::kPhoenix,
                         befehl::kIstAnbindung, befehl::kSuedtirolSollplan, befehl::kEscada, befehl::kMagister})
        EXPECT_FALSE(IstBefehlOffen(id)) << id;
    EXPECT_EQ(IstBefehlOffen(35191), IstBefehlOffen(30014));
}

// The menus and rows as they stood before the commands moved to their
// modules' records: moving a command changes none of them.
TEST(Hauptmenue, BothMenusAndEveryRowStandAsRecorded) {
    const std::string text = MenueBaumText();
    EXPECT_EQ(text, kMenueBaumErwartet);
}

// The program's path: the modules, loaded into an empty register, hand over
// their records (the shell's last), and the menus and rows come out the
// same; unloaded, their commands are gone.
TEST(Hauptmenue, TheModulesRecordsGiveTheSameMenusAndGoWithThem) {
    CDienstRegister& dienste = TheDienste();
    dienste.Zuruecksetzen(CDienstRegister::CStand{});
    ASSERT_EQ(FindeBefehl(befehl::kTotalDiagnose), nullptr);
    ASSERT_EQ(FindeBefehl(befehl::kSpeichern), nullptr);
    CDbShell dbShell;
    {
        CModulListe liste(dienste);
        liste.Laden(KernModule());
        liste.Laden(std::make_unique<CAppModul>(dbShell, [] {}, [] {}));
        EXPECT_EQ(MenueBaumText(), kMenueBaumErwartet);
    }
    // The countries' interface commands as well, whose records their
    // folders' modules hand over.
    for (const int id : {befehl::kTotalDiagnose, befehl::kBayernDedUD, befehl::kSice, befehl::kSchueSta, befehl::kEStat})
        EXPECT_EQ(FindeBefehl(id), nullptr) << id;
    EXPECT_EQ(FindeBefehl(befehl::kSpeichern), nullptr);
}
