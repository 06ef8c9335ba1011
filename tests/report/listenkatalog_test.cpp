// The report catalogue's entries under its conditions, the makers the
// subsystems register, and the drawing state a preview installs around
// every drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/daten.h"
#include "model/elliste.h"
#include "report/bericht.h"
#include "report/druckkopffussdruck.h"
#include "report/listenkatalog.h"
#include "report/listenzustand.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class CLeererKatalogBericht final : public CBericht {
public:
    using CBericht::CBericht;
    void Aufbauen() override {}
    void Abschliessen() override {}
};

// The catalogue as "H:text" for headings and "text=value" for entries.
std::vector<std::string> KatalogText(const std::vector<CListenEintrag>& katalog)
{
    std::vector<std::string> text;
    for (const CListenEintrag& e : katalog) {
        if (e.IstUeberschrift())
            text.push_back("H:" + e.strText);
        else
            text.push_back(e.strText + "=" + (e.nArt == CListenEintrag::kFormatListe ? std::string(1, e.cFormatArt) : "") +
                           std::to_string(e.nWert));
    }
    return text;
}

class ListenKatalog : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int nummer = 1; nummer <= 15; ++nummer) SetKatalogBericht(nummer, {}, {});
        SetKatalogFormatListe({});
        testenv::Meldungen().Clear();
    }
};

TEST_F(ListenKatalog, FullCatalogueFollowsItsConditions)
{
    const auto alle = [](const CListenEintrag&) { return true; };
    SKatalogLage lage;
    const std::vector<std::string> voll = KatalogText(BuildKatalog(lage, alle));
    ASSERT_EQ(voll.size(), 28U);  // without "Erzieher" and the annual work
    EXPECT_EQ(voll[0], "H:Belegungs - Statistik");
    EXPECT_EQ(voll[1], "Klassen=K91");
    EXPECT_EQ(voll[4], "H:Freie Stunden");
    EXPECT_EQ(voll[8], "Studenten=T92");
    EXPECT_EQ(voll[12], "Fach-Zeit-Liste=6");
    EXPECT_EQ(voll[19], "Tage=5");
    EXPECT_EQ(voll[25], "Wochen-Statistik=14");
    EXPECT_EQ(voll[26], "H:Klausurpläne");
    EXPECT_EQ(voll[27], "Lehrer-Klausurplan=10");

    // Minute timetable: no free periods; "Erzieher" only for the setting 1;
    // the annual work with the value option.
    lage.bMinutenModus = true;
    lage.nErzieher = 1;
    lage.bJahreswerte = true;
    const std::vector<std::string> anders = KatalogText(BuildKatalog(lage, alle));
    ASSERT_EQ(anders.size(), 27U);
    EXPECT_EQ(anders[4], "H:Fach - Stunden - Liste");
    EXPECT_EQ(anders[20], "Wochen-Statistik=14");
    EXPECT_EQ(anders[21], "Erzieher=15");
    EXPECT_EQ(anders[22], "H:Jahresarbeit");
    EXPECT_EQ(anders[24], "Jahresarbeit / Aufgaben=9");
    lage.nErzieher = 0;
    EXPECT_EQ(KatalogText(BuildKatalog(lage, alle)).size(), 26U);
}

TEST_F(ListenKatalog, OnlyRegisteredMakersAreOfferedAndEmptyHeadingsGo)
{
    EXPECT_TRUE(BuildKatalog(SKatalogLage{}, KatalogEintragVorhanden).empty());

    SetKatalogBericht(
        4, [](CKatalogAuftrag&) { return 1; },
        [](const CKatalogAuftrag&) { return std::make_unique<CLeererKatalogBericht>(); });
    SetKatalogBericht(10, [](CKatalogAuftrag&) { return 1; }, {});  // incomplete: not registered
    EXPECT_EQ(KatalogText(BuildKatalog(SKatalogLage{}, KatalogEintragVorhanden)),
              (std::vector<std::string>{"H:Pausenaufsichten", "Lehrer=4"}));

    SetKatalogFormatListe([](const CListenEintrag&, CElementPtrListe&, bool&) { return nullptr; });
    const std::vector<std::string> mitFormaten = KatalogText(BuildKatalog(SKatalogLage{}, KatalogEintragVorhanden));
    ASSERT_EQ(mitFormaten.size(), 14U);
    EXPECT_EQ(mitFormaten[11], "Lehrer=L94");
    EXPECT_EQ(mitFormaten[12], "H:Pausenaufsichten");
}

TEST_F(ListenKatalog, ReportIsMadeAfterTheDialogWithItsKindCaptionAndFont)
{
    CElementPtrListe liste;
    int gefragt = 0;
    int antwort = 0;
    SetKatalogBericht(
        15,
        [&](CKatalogAuftrag& auftrag) {
            ++gefragt;
            EXPECT_EQ(auftrag.liste.GetArt(), 'L');
            EXPECT_EQ(auftrag.strTitel, "Erzieher");
            EXPECT_EQ(auftrag.schrift.m_nGroesse, 100);
            auftrag.optionen[0] = 7;
            return antwort;
        },
        [](const CKatalogAuftrag& auftrag) {
            auto bericht = std::make_unique<CLeererKatalogBericht>(&auftrag.layout, &auftrag.schrift);
            bericht->m_strTitel = std::to_string(auftrag.optionen[0]);
            return bericht;
        });

    // Cancelled: no report; OK and HTML: the report and the answer.
    for (const int dialog : {0, 1, kKatalogHtml}) {
        antwort = dialog;
        const SKatalogErgebnis ergebnis = KatalogBerichtErstellen(15, liste);
        EXPECT_EQ(ergebnis.nAntwort, dialog);
        EXPECT_EQ(ergebnis.bericht != nullptr, dialog != 0);
        if (ergebnis.bericht) {
            EXPECT_EQ(ergebnis.bericht->m_strTitel, "7");
        }
    }
    EXPECT_EQ(gefragt, 3);
    // Numbers outside 1 to 15 and numbers nobody registered make nothing.
    EXPECT_EQ(KatalogBerichtErstellen(16, liste).bericht, nullptr);
    EXPECT_EQ(KatalogBerichtErstellen(3, liste).bericht, nullptr);
    EXPECT_EQ(gefragt, 3);
}

class ListenKatalogSchule : public SchulTest {
protected:
    void TearDown() override
    {
        SetKatalogFormatListe({});
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
};

TEST_F(ListenKatalogSchule, FormatListWithoutElementsOfItsKindSaysSo)
{
    int gerufen = 0;
    SetKatalogFormatListe([&gerufen](const CListenEintrag&, CElementPtrListe& liste, bool& html) {
        ++gerufen;
        EXPECT_EQ(liste.GetArt(), 'R');
        html = true;
        return std::make_unique<CLeererKatalogBericht>();
    });
    CElementPtrListe liste;
    bool html = false;
    CListenEintrag studenten{CListenEintrag::kFormatListe, "Studenten", 92, 'T'};
    testenv::Meldungen().Clear();
    EXPECT_EQ(KatalogFormatListeErstellen(studenten, liste, html), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(gerufen, 0);

    CListenEintrag raeume{CListenEintrag::kFormatListe, "Räume", 91, 'R'};
    EXPECT_NE(KatalogFormatListeErstellen(raeume, liste, html), nullptr);
    EXPECT_TRUE(html);
    EXPECT_EQ(gerufen, 1);
}

TEST(ListenZustand, FrameInstallsTheOwnStateAndPutsBackThePreviousOne)
{
    CSchrift klein;
    klein.m_nGroesse = 80;
    CSchrift gross;
    gross.m_nGroesse = 140;
    CDruckKopfFussDruck& kopf = TheDruckKopfFussDruck();
    const CDruckKopfFussDruck::SDruckStand vorher = kopf.GetDruckStand();

    CLeererKatalogBericht eigener;  // current list from here on
    eigener.Teil(0, 0);
    kopf.Begin(gross, 1);
    kopf.m_strTitel = "Eigener";
    kopf.SetSeitenFormat("S. %d");
    const CListenZustand zustand = CListenZustand::Nehmen();
    EXPECT_EQ(zustand.aktuell.pListe, &eigener);

    CLeererKatalogBericht andere;
    andere.Teil(2, 0);
    kopf.Begin(klein, 0);
    kopf.m_strTitel = "Andere";
    kopf.SetSeitenFormat("Seite %d");
    {
        const CListenZustandRahmen rahmen(zustand);
        EXPECT_EQ(ListeAktuell().pListe, &eigener);
        EXPECT_EQ(ListeAktuell().pTeil, &eigener.TeilAt(0));
        EXPECT_EQ(kopf.GetListenSchrift().m_nGroesse, 140);
        EXPECT_EQ(kopf.GetUeberschriftSchrift().m_nGroesse, 140);
        EXPECT_EQ(kopf.m_strTitel, "Eigener");
        EXPECT_EQ(kopf.GetSeitenText(2), "S. 2");
        EXPECT_EQ(kopf.GetModus(), 1);
    }
    EXPECT_EQ(ListeAktuell().pListe, &andere);
    EXPECT_EQ(ListeAktuell().pTeil, &andere.TeilAt(2));
    EXPECT_EQ(kopf.GetListenSchrift().m_nGroesse, 80);
    EXPECT_EQ(kopf.m_strTitel, "Andere");
    EXPECT_EQ(kopf.GetSeitenText(2), "Seite 2");
    kopf.SetDruckStand(vorher);
}

}  // namespace
