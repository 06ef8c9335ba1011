#include <gtest/gtest.h>

#include "app/mruliste.h"
#include "app/tasten.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "support/testenv.h"

namespace {

TEST(MruListe, NewestFirstNineAtMostAndAnEntryMovesUp)
{
    CMruListe liste;
    for (int i = 1; i <= 11; ++i) liste.Hinzufuegen("/s/" + std::to_string(i) + ".kvn");
    ASSERT_EQ(liste.Eintraege().size(), CMruListe::kGroesse);
    EXPECT_EQ(liste.Erster(), "/s/11.kvn");
    EXPECT_EQ(liste.Eintraege().back(), "/s/3.kvn");

    liste.Hinzufuegen("/s/5.kvn");
    EXPECT_EQ(liste.Erster(), "/s/5.kvn");
    EXPECT_EQ(liste.Eintraege().size(), CMruListe::kGroesse);
    EXPECT_EQ(std::count(liste.Eintraege().begin(), liste.Eintraege().end(), "/s/5.kvn"), 1);

    liste.Hinzufuegen("");
    liste.Entfernen(99);
    EXPECT_EQ(liste.Erster(), "/s/5.kvn");
    liste.Entfernen(0);
    EXPECT_EQ(liste.Erster(), "/s/11.kvn");
}

TEST(MruListe, StoredInTheProfileAndShrinkingClearsOldKeys)
{
    const std::filesystem::path ordner = testenv::FreshDir("mru");
    CPlattformAngaben plattform;
    plattform.konfigOrdner = ordner;
    plattform.tempOrdner = ordner;
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);

    CMruListe liste;
    liste.Hinzufuegen("/s/a.kvn");
    liste.Hinzufuegen("DB~1~2007~1");
    liste.Hinzufuegen("/s/b.kvn");
    liste.Speichern(app);
    CIniDatei profil(app.ProfilDatei());
    EXPECT_EQ(profil.GetString("Recent File List", "File1"), "/s/b.kvn");
    EXPECT_EQ(profil.GetString("Recent File List", "File2"), "DB~1~2007~1");
    EXPECT_EQ(profil.GetString("Recent File List", "File3"), "/s/a.kvn");

    CMruListe gelesen;
    gelesen.Laden(app);
    EXPECT_EQ(gelesen.Eintraege(), liste.Eintraege());
    gelesen.Entfernen(0);
    gelesen.Entfernen(0);
    gelesen.Speichern(app);
    CMruListe wieder;
    wieder.Laden(app);
    EXPECT_EQ(wieder.Eintraege(), std::vector<std::string>{"/s/a.kvn"});
}

TEST(MruListe, DatabaseEntryNeedsDbPrefixAndNoFullStop)
{
    EXPECT_TRUE(IstDatenbankEintrag("DB~12~2007-2008~1"));
    EXPECT_FALSE(IstDatenbankEintrag("DB~12~2007.kvn"));
    EXPECT_FALSE(IstDatenbankEintrag("db~12"));
    EXPECT_FALSE(IstDatenbankEintrag("/s/DB~12"));
}

TEST(GehalteneTasten, NamesFromTheEnvironmentText)
{
    EXPECT_EQ(TastenAusText(""), CGehalteneTasten{});
    EXPECT_EQ(TastenAusText("shift"), (CGehalteneTasten{true, false, false, false}));
    EXPECT_EQ(TastenAusText(" Ctrl, R d"), (CGehalteneTasten{false, true, true, true}));
    EXPECT_EQ(TastenAusText("shifty,x,rr"), CGehalteneTasten{});
}

}  // namespace
