#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dbbefehle.h"
#include "app/difbefehle.h"
#include "document/befehle.h"
#include "document/befehlsfreigabe.h"
#include "app/befehlsfreigabe_lage.h"
#include "document/menuetextgruppe.h"
#include "document/hdoc.h"
#include "interfaces/austria/austriabefehle.h"

namespace {

// A loaded, idle school outside database mode: every plain item enabled.
SBefehlsLage Geladen() {
    SBefehlsLage lage;
    lage.datenGeladen = true;
    lage.dokumentDa = true;
    lage.kindAktiv = true;
    lage.studentenDa = true;
    lage.aenderungenDa = true;
    return lage;
}

std::string OhneUnd(const std::optional<std::string>& text) {
    std::string s = text.value_or("");
    std::erase(s, '&');
    return s;
}

class Freigabe : public ::testing::Test {
protected:
    CMenuTextCache cache;
    CBefehlsFreigabe freigabe{cache};
};

}  // namespace

TEST(MenuTextGruppe, AccessKeysAreUniqueWithinAPopup) {
    struct Fall {
        std::vector<std::string> texte;
        std::string erwartet;  // the label of the last text
    };
    const Fall faelle[] = {
        {{"Speichern", "Schließen"}, "S&chließen"},        // no further word: first free of four
        {{"Stundenplan", "Stunden Lehrer"}, "Stunden &Lehrer"},  // next word after a blank
        {{"Klassen", "Kurs-Wahl"}, "Kurs-&Wahl"},          // next word after "-"
        {{"Klassen", "K/Lehrer"}, "K/&Lehrer"},            // after "/"
        {{"&Datei", "&Drucken"}, "D&rucken"},              // the own key is taken
        {{"Neu", "Ö&ffnen"}, "Ö&ffnen"},                   // the own key is free
        {{"Abc", "Bca", "Cab", "Abca"}, "&Abca"},          // all taken: the first character
        {{"Bern", "Eis", "Rad", "Bereit"}, "Bere&it"},     // first four taken: a later letter
        {{"Abc", "Bca", "Cab", "Abc d"}, "Abc& d"},        // the last character is never a word's key
        {{"Lehrer", "Lehrer"}, "&Lehrer"},                 // the same text comes back
        {{"Aa", "A 1xy"}, "A 1&xy"},                       // below "A" is skipped
    };
    for (const Fall& f : faelle) {
        CMenuTextGruppe gruppe;
        std::string letzter;
        for (std::size_t i = 0; i < f.texte.size(); ++i)
            letzter = gruppe.Beschriften(f.texte[i], static_cast<int>(i) + 1);
        EXPECT_EQ(letzter, f.erwartet) << f.texte.back();
    }
}

TEST(MenuTextGruppe, ReopeningAPopupGivesTheSameKeys) {
    CMenuTextCache cache;
    const auto beschriften = [&cache] {
        cache.FillMenuTexte(2, 8006);
        return cache.GetMenuText(2, 8035) + "|" + cache.GetMenuText(2, 8029);
    };
    const std::string erstes = beschriften();
    EXPECT_EQ(beschriften(), erstes);
    EXPECT_EQ(cache.GetMenuText(2, 0), "");
    // A text already labelled in the group is returned as it was.
    EXPECT_EQ(cache.GetMenuText(2, 8035), erstes.substr(0, erstes.find('|')));
}

TEST_F(Freigabe, EachConditionFlagDisablesItsItems) {
    struct Fall {
        int id;
        bool SBefehlsLage::*feld;
        bool wert;
    };
    const Fall faelle[] = {
        {befehl::kSpeichern, &SBefehlsLage::datenGeladen, false},   {befehl::kSpeichern, &SBefehlsLage::nurLesen, true},
        {befehl::kSpeichern, &SBefehlsLage::optimierung, true},     {befehl::kSpeichern, &SBefehlsLage::kursOptimierung, true},
        {30184, &SBefehlsLage::minutenModus, true},    {30184, &SBefehlsLage::vertretungsModus, true},
        {befehl::kFensterUntereinander, &SBefehlsLage::kindAktiv, false},      {befehl::kDifExportKurswahl, &SBefehlsLage::studentenDa, false},
        {befehl::kRueckgaengig, &SBefehlsLage::aenderungenDa, false},  {30007, &SBefehlsLage::leseFehler, true},
        {30007, &SBefehlsLage::periodenWechsel, true}, {30007, &SBefehlsLage::dokumentDa, false},
    };
    for (const Fall& f : faelle) {
        SBefehlsLage lage = Geladen();
        std::optional<std::string> text;
        const SBefehl* b = FindeBefehl(f.id);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(freigabe.UpdateMenuItem(lage, b->textRef, b->flags, {}, b->gruppe, b->recht, 0, f.id, &text))
            << f.id;
        lage.*f.feld = f.wert;
        EXPECT_FALSE(freigabe.UpdateMenuItem(lage, b->textRef, b->flags, {}, b->gruppe, b->recht, 0, f.id, &text))
            << f.id;
    }
}

TEST_F(Freigabe, EveryItemIsDisabledWhileAFileIsRead) {
    SBefehlsLage lage = Geladen();
    lage.liestOderSchreibt = true;
    lage.leisteSichtbar = [](int) { return true; };
    for (const SBefehl& b : Befehlstabelle()) {
        for (int id = b.id; id <= b.idBis; ++id) EXPECT_FALSE(freigabe.Aktualisieren(id, lage).enabled) << id;
    }
    lage.liestOderSchreibt = false;
    EXPECT_TRUE(freigabe.Aktualisieren(befehl::kBeenden, lage).enabled);
}

TEST_F(Freigabe, AnItemWithoutHandlerStaysDisabledWithItsOwnText) {
    const SBefehlsAnzeige a = freigabe.Aktualisieren(befehl::kUpisRapLight, Geladen());
    EXPECT_FALSE(a.enabled);
    EXPECT_FALSE(a.text.has_value());
}

TEST_F(Freigabe, RightsCountOnlyInDatabaseMode) {
    SBefehlsLage lage = Geladen();
    std::vector<std::pair<int, int>> gefragt;
    lage.hatRecht = [&gefragt](int recht, int sub) {
        gefragt.emplace_back(recht, sub);
        return false;
    };
    EXPECT_TRUE(freigabe.Aktualisieren(befehl::kSpeichern, lage).enabled);
    EXPECT_TRUE(gefragt.empty());
    lage.datenbankModus = true;
    EXPECT_FALSE(freigabe.Aktualisieren(befehl::kSpeichern, lage).enabled);
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0], std::make_pair(222, 0));
    // The right pair (0, 0) is never asked.
    EXPECT_TRUE(freigabe.Aktualisieren(befehl::kLightModus, lage).enabled);
    EXPECT_EQ(gefragt.size(), 1u);
}

TEST_F(Freigabe, LogoutOnlyInDatabaseModeWithData) {
    SBefehlsLage lage = Geladen();
    EXPECT_FALSE(freigabe.Aktualisieren(befehl::kDbLogout, lage).enabled);
    lage.datenbankModus = true;
    // Logout waits for the database layer, whose commands are not built yet.
    EXPECT_EQ(freigabe.Aktualisieren(befehl::kDbLogout, lage).enabled, !IstBefehlOffen(befehl::kDbLogout));
    EXPECT_TRUE(freigabe.Aktualisieren(befehl::kAngemeldeteBenutzer, lage).enabled);
    lage.datenGeladen = false;
    EXPECT_FALSE(freigabe.Aktualisieren(befehl::kAngemeldeteBenutzer, lage).enabled);
}

TEST_F(Freigabe, TextsFollowTheModeThePopupAndTheShortcut) {
    SBefehlsLage lage = Geladen();
    EXPECT_EQ(freigabe.Aktualisieren(befehl::kSpeichern, lage).text.value_or(""), "&Daten speichern\tStrg+S");
    EXPECT_EQ(OhneUnd(freigabe.Aktualisieren(befehl::kFormate, lage).text), "Stundenplan/Eingabeformat");
    const std::vector<int> berichte{befehl::kListenAuswahl, befehl::kBerichteEinstellungen};
    const std::vector<int> einstellungen{befehl::kZeitraster, 30019, befehl::kBerichteEinstellungen};
    EXPECT_NE(freigabe.Aktualisieren(befehl::kBerichteEinstellungen, lage, {berichte, {}}).text.value_or("").find("instellungen"),
              std::string::npos);
    EXPECT_NE(freigabe.Aktualisieren(befehl::kBerichteEinstellungen, lage, {einstellungen, {}}).text.value_or("").find("Druck"),
              std::string::npos);
    lage.lightModus = true;
    EXPECT_EQ(OhneUnd(freigabe.Aktualisieren(befehl::kFormate, lage).text), "Stundenplanformat");
    EXPECT_NE(freigabe.Aktualisieren(befehl::kBerichteEinstellungen, lage, {berichte, {}}).text.value_or("").find("Druck"),
              std::string::npos);
    // Without the text table only the state is set.
    lage.sprachtabelle = false;
    EXPECT_FALSE(freigabe.Aktualisieren(befehl::kSpeichern, lage).text);
}

TEST_F(Freigabe, LightModeItemIsCheckedInLightMode) {
    SBefehlsLage lage = Geladen();
    EXPECT_FALSE(freigabe.Aktualisieren(befehl::kLightModus, lage).checked);
    lage.lightModus = true;
    const SBefehlsAnzeige a = freigabe.Aktualisieren(befehl::kLightModus, lage);
    EXPECT_TRUE(a.checked);
    EXPECT_TRUE(a.enabled);
    EXPECT_NE(a.text.value_or("").find("Light-Modus"), std::string::npos);
}

TEST_F(Freigabe, ToolbarTogglesAreCheckedWhileTheBarShows) {
    SBefehlsLage lage;
    lage.leisteSichtbar = [](int id) { return id == 59474 || id == befehl::kStatusleiste; };
    EXPECT_FALSE(freigabe.Aktualisieren(59474, lage).enabled);
    EXPECT_TRUE(freigabe.Aktualisieren(befehl::kModulleisteErste, lage).enabled);
    lage.vertretungsModus = true;
    EXPECT_TRUE(freigabe.Aktualisieren(59474, lage).enabled);
    EXPECT_TRUE(freigabe.Aktualisieren(59474, lage).checked);
    EXPECT_FALSE(freigabe.Aktualisieren(befehl::kModulleisteErste, lage).enabled);
    const SBefehlsAnzeige status = freigabe.Aktualisieren(befehl::kStatusleiste, lage);
    EXPECT_TRUE(status.enabled);
    EXPECT_TRUE(status.checked);
    EXPECT_FALSE(freigabe.Aktualisieren(befehl::kSymbolleiste, lage).checked);
}

TEST_F(Freigabe, DynamicEntriesKeepTheirNameAndGetAKey) {
    SBefehlsLage lage = Geladen();
    // The popup's first item empties the group and takes "K" for "&Klassen".
    EXPECT_EQ(freigabe.Aktualisieren(30014, lage).text.value_or(""), "&Klassen");
    const SBefehlsAnzeige a = freigabe.Aktualisieren(61, lage, {{}, "Klassenplan"});
    EXPECT_EQ(a.text.value_or(""), "K&lassenplan");
    EXPECT_EQ(freigabe.Aktualisieren(62, lage, {{}, "Klassenplan 2"}).text.value_or(""), "Kl&assenplan 2");
    // Reopening the popup empties its group: the keys come out the same.
    EXPECT_EQ(freigabe.Aktualisieren(30014, lage).text.value_or(""), "&Klassen");
    EXPECT_EQ(freigabe.Aktualisieren(61, lage, {{}, "K&lassenplan"}).text.value_or(""), "K&lassenplan");
    EXPECT_FALSE(freigabe.Aktualisieren(63, lage).text);
}

TEST_F(Freigabe, AustrianReportsOnlyForTheirSchoolType) {
    SBefehlsLage lage = Geladen();
    SBefehlsAnzeige a = freigabe.Aktualisieren(befehl::kUpisRap, lage);
    EXPECT_FALSE(a.enabled);
    EXPECT_TRUE(a.text);
    lage.schulart = 1;
    a = freigabe.Aktualisieren(befehl::kUpisRap, lage);
    EXPECT_EQ(a.enabled, !IstBefehlOffen(befehl::kUpisRap));
}

TEST_F(Freigabe, ScreenSetButtonsShowTheirSetsName) {
    SBefehlsLage lage = Geladen();
    EXPECT_FALSE(freigabe.Aktualisieren(35266, lage).enabled);
    lage.fensterSatz = [](int knopf) -> std::optional<std::string> {
        if (knopf == 2) return "Plan";
        return std::nullopt;
    };
    EXPECT_EQ(freigabe.Aktualisieren(35266, lage).text.value_or(""), "Plan\nPlan");
    EXPECT_FALSE(freigabe.Aktualisieren(35267, lage).text);
}

TEST_F(Freigabe, OpeningPopupsLabelsItemsWithoutHandler) {
    SBefehlsLage lage = Geladen();
    const std::vector<int> datei{befehl::kNeu, befehl::kOeffnen};
    const auto texte = freigabe.PopupTexte(datei, lage);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].first, befehl::kSeitenansicht);
    EXPECT_NE(texte[0].second.find("\tStrg+W"), std::string::npos);
    EXPECT_NE(texte[1].second.find("\tStrg+P"), std::string::npos);
    const std::vector<int> fenster{befehl::kFensterGruppen, 0, befehl::kFensterUeberlappend};
    const auto f = freigabe.PopupTexte(fenster, lage);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].first, befehl::kAlleFensterSchliessen);
}

TEST_F(Freigabe, CommandsOfMissingSubsystemsStayDisabled) {
    SBefehlsLage lage = Geladen();
    ASSERT_TRUE(IstBefehlOffen(30189));
    EXPECT_FALSE(freigabe.Aktualisieren(30189, lage).enabled);
    EXPECT_TRUE(freigabe.Aktualisieren(30189, lage).text);
    EXPECT_FALSE(freigabe.Aktualisieren(befehl::kUpisRapLight, lage).enabled);
}

TEST(BefehlsLage, FollowsTheCurrentDocument) {
    ASSERT_EQ(CHDoc::GetAktuell(), nullptr);
    CMenuTextCache cache;
    const CBefehlsFreigabe freigabe(cache);
    EXPECT_FALSE(freigabe.Aktualisieren(befehl::kSpeichern, BefehlsLageVomDokument()).enabled);
    EXPECT_TRUE(freigabe.Aktualisieren(befehl::kOeffnen, BefehlsLageVomDokument()).enabled);
    {
        CHDoc doc;
        EXPECT_TRUE(freigabe.Aktualisieren(befehl::kSpeichern, BefehlsLageVomDokument()).enabled);
        doc.SetNurLesen(true);
        EXPECT_FALSE(freigabe.Aktualisieren(befehl::kSpeichern, BefehlsLageVomDokument()).enabled);
        doc.SetNurLesen(false);
        doc.SetLoading(true);
        EXPECT_FALSE(freigabe.Aktualisieren(befehl::kBeenden, BefehlsLageVomDokument()).enabled);
        doc.SetLoading(false);
        doc.SetLeseFehler(true);
        EXPECT_FALSE(freigabe.Aktualisieren(befehl::kSpeichern, BefehlsLageVomDokument()).enabled);
    }
    EXPECT_EQ(CHDoc::GetAktuell(), nullptr);
}
