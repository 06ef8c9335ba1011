// What the message list shows of the collection, the setting its OK
// writes, and the message window as the collection sees it.
#include <gtest/gtest.h>

#include <array>

#include "base/happ.h"
#include "model/kla.h"
#include "model/le.h"
#include "planning/meldliste.h"
#include "planning/meldungen.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"

namespace {

class CMeldFensterFake : public IMeldFenster {
public:
    void Fuellen() override { ++gefuellt; }
    void Zerstoeren() override { ++zerstoert; }
    int gefuellt = 0;
    int zerstoert = 0;
};

TEST(MeldListe, OnlyCountedEntriesAreNumberedAndErrorsMarked)
{
    CMeldungen m;
    m.Clear(11557);
    m.Add("erster", CMeldungen::kGezaehlt);
    m.Add("Folgezeile", 0);
    m.Add("Hinweis", CMeldungen::kGezaehlt | CMeldungen::kHinweis);
    const CMeldListe liste = MeldListeAus(m);
    ASSERT_EQ(liste.zeilen.size(), 3U);
    EXPECT_EQ(liste.zeilen[0].nummer, "1");
    EXPECT_TRUE(liste.zeilen[0].fehler);
    EXPECT_EQ(liste.zeilen[1].nummer, "");
    EXPECT_FALSE(liste.zeilen[1].fehler);
    EXPECT_EQ(liste.zeilen[2].nummer, "2");
    EXPECT_FALSE(liste.zeilen[2].fehler);
    EXPECT_EQ(liste.zeilen[0].text, "erster    ");
    EXPECT_EQ(liste.fehlerZeile, "Fehler: 1");
    EXPECT_EQ(liste.hinweisZeile, "Hinweise: 1");
    EXPECT_EQ(liste.nrKopf, "Nr.");
    EXPECT_EQ(liste.titel, "Daten - Analyse");
    EXPECT_EQ(MeldFehlerFarbe(), 0x8080FFU);
}

TEST(MeldListe, ElementsFollowTheTextWithTheirKindLabel)
{
    CMeldungen m;
    m.Clear(11557);
    CKla kla;
    kla.m_strName = "5a";
    CLe le;
    le.m_strName = "Hu";
    CUnt* keine = nullptr;
    const std::array<CElement*, 3> elemente{&kla, nullptr, &le};
    m.AddUnt(10150, keine, elemente, 0);
    const CMeldListe liste = MeldListeAus(m);
    ASSERT_FALSE(liste.zeilen.empty());
    EXPECT_EQ(liste.zeilen.back().text, "Lehrer ohne Raum, Klasse: 5a, Lehrer: Hu    ");
    std::string leer;
    AppendElementText(leer, &kla);
    EXPECT_EQ(leer, "Klasse: 5a");
}

// Outside a check or load the box is ticked and nothing is written; in one
// it shows the setting, so that Ok as shown keeps it, and writes it.
TEST(MeldListe, TheCheckBoxShowsAndWritesTheSettingOnlyInACheckOrLoad)
{
    CHApp app(AnwendungTestPlattform(testenv::FreshDir("meldliste")));
    app.SetupSettingsStores(std::nullopt);
    CMeldungen m;
    m.m_bBoxAktiv = 0;
    EXPECT_TRUE(MeldListeAus(m).kastenAn);
    app.WriteSettingInt("Settings", "ShowAutoDiagnose", 7, 1);
    MeldListeOk(m, true);  // the course optimisation's list stores nothing
    EXPECT_EQ(app.GetSettingInt("Settings", "ShowAutoDiagnose", 0, 1), 7);
    m.m_bBoxAktiv = 1;
    app.WriteSettingInt("Settings", "ShowAutoDiagnose", 0, 1);
    EXPECT_TRUE(MeldListeAus(m).kastenAn);
    MeldListeOk(m, MeldListeAus(m).kastenAn);
    EXPECT_EQ(app.GetSettingInt("Settings", "ShowAutoDiagnose", 0, 1), 0);
    MeldListeOk(m, false);
    EXPECT_EQ(app.GetSettingInt("Settings", "ShowAutoDiagnose", 0, 1), 1);
    EXPECT_FALSE(MeldListeAus(m).kastenAn);
}

TEST(MeldFenster, OpeningAgainClosesTheWindowAndClearsTheCollection)
{
    CMeldungen& m = TheMeldungen();
    m.Clear(11577);
    CMeldFensterFake erstes;
    CMeldFensterFake zweites;
    CMeldFensterFake* naechstes = &erstes;
    const MeldFensterOeffner vorher = SetMeldFensterOeffner([&]() -> IMeldFenster* { return naechstes; });
    m.OpenWindow();
    EXPECT_EQ(m.m_pFenster, &erstes);
    m.Add("Kurswahl", CMeldungen::kGezaehlt);
    m.FensterFuellen();
    EXPECT_EQ(erstes.gefuellt, 1);
    naechstes = &zweites;
    m.OpenWindow();
    EXPECT_EQ(erstes.zerstoert, 1);
    EXPECT_TRUE(m.GetEintraege().empty());
    EXPECT_EQ(m.GetUeberschrift(), 11577);
    EXPECT_EQ(m.m_pFenster, &zweites);
    // the partial optimisation's close without a window clears only
    m.FensterSchliessen();
    EXPECT_EQ(zweites.zerstoert, 1);
    m.Add("x", 0);
    m.FensterSchliessen();
    EXPECT_TRUE(m.GetEintraege().empty());
    EXPECT_EQ(zweites.zerstoert, 1);
    SetMeldFensterOeffner(vorher);
}

}  // namespace
