// The band-condition window's edits: new conditions, courses in and out,
// the maximum and the linked number, resolving after the course list was
// rebuilt, and what the database queue receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/anzeigefarben.h"
#include "courses/kbd_raster.h"
#include "courses/kopplung_fenster.h"
#include "courses/kursbestand.h"
#include "courses/kursschule.h"
#include "grid/kurslistendienst.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "support/datenbankrecorder.h"

namespace {

class KbdFensterTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        TheKursBestand().Clear();
        KursPlanungAnmelden();
        KursDiensteAnmelden();
        m_pDe = &KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
        m_pMa = &KursUnt(2, {{m_Schule.ma, {m_Schule.k1a}, nullptr}});
        m_pSp = &KursUnt(3, {{m_Schule.sp, {m_Schule.k1a}, nullptr}});
    }
    void TearDown() override
    {
        m_Fenster.Reset();
        TheDaten().m_apUntFolgen.clear();
        SetBandBedKurse(nullptr);
        SetKursListenDienst(nullptr);
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        KursSchulTest::TearDown();
    }
    static CKurs* Kurs(CUnt* unt) { return kursplanung::FindKurs(unt, unt->m_apFa.front()); }
    static std::vector<int> Nummern()
    {
        std::vector<int> nummern;
        for (const CBandBed& bed : TheBandBedingungen()) nummern.push_back(bed.m_nNummer);
        return nummern;
    }
    CKbdFenster m_Fenster;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
};

TEST_F(KbdFensterTest, ResetGivesTheWindowDefaultsAndEmptiesTheList)
{
    TheBandBedingungen().emplace_back().m_nNummer = 4;
    CKbdFenster neues;  // a new window keeps the document's conditions
    EXPECT_EQ(TheBandBedingungen().size(), 1U);
    EXPECT_EQ(neues.m_nTyp, FensterTyp("Kb"));
    EXPECT_EQ(neues.GetBuchstabe(), 'B');
    EXPECT_EQ((std::array<int, 4>{neues.m_nX, neues.m_nY, neues.m_nBreite, neues.m_nHoehe}),
              (std::array<int, 4>{5, 5, 500, 500}));
    EXPECT_EQ(neues.m_aPane, (std::array<std::int32_t, 4>{15, 300, 300, 0}));
    EXPECT_EQ(neues.m_nJahrgang, -3);
    EXPECT_EQ(neues.GetAktuell(), nullptr);
    // A fresh descriptor writes no window record.
    CAsciZeilen zeilen;
    neues.WriteRecords(zeilen);
    EXPECT_TRUE(zeilen.Zeilen().empty());
    // The window's place and pane sizes go through its record.
    neues.m_nX = 40;
    neues.m_aPane = {20, 250, 180, 0};
    neues.WriteRecords(zeilen);
    ASSERT_EQ(zeilen.Zeilen().size(), 1U);
    EXPECT_TRUE(zeilen.Zeilen().front().starts_with("0DB")) << zeilen.Zeilen().front();
    CKbdFenster gelesen;
    gelesen.ReadMainRecord(zeilen.Zeilen().front());
    EXPECT_EQ(gelesen.m_nX, 40);
    EXPECT_EQ(gelesen.m_aPane, (std::array<std::int32_t, 4>{20, 250, 180, 0}));
    neues.m_nJahrgang = 2;
    neues.m_aPane[2] = 420;
    neues.m_apAngebot.push_back(nullptr);
    neues.Grundstellung();  // a new document: the window's defaults, the list stays
    EXPECT_EQ(neues.m_nJahrgang, -3);
    EXPECT_EQ(neues.m_aPane[2], 300);
    EXPECT_TRUE(neues.m_apAngebot.empty());
    EXPECT_EQ(TheBandBedingungen().size(), 1U);
    neues.Reset();
    EXPECT_TRUE(TheBandBedingungen().empty());
}

TEST_F(KbdFensterTest, TheEmptyLastRowMakesOneNewConditionNumberedAboveTheLargest)
{
    DatenbankRecorder db;
    TheBandBedingungen().emplace_back().m_nNummer = 4;
    TheBandBedingungen().back().m_aNummern = {1};
    TheBandBedingungen().emplace_back().m_nNummer = 2;
    TheBandBedingungen().back().m_aNummern = {2};
    m_Fenster.SetAktuell(2);
    EXPECT_EQ(Nummern(), (std::vector<int>{4, 2, 5}));
    EXPECT_EQ(m_Fenster.GetAktuellIndex(), 2);
    m_Fenster.SetAktuell(3);  // still empty: nothing more
    EXPECT_EQ(Nummern(), (std::vector<int>{4, 2, 5}));
    EXPECT_EQ(m_Fenster.GetAktuellIndex(), 2);

    db.darf = 0;  // a refused edit adds nothing
    TheBandBedingungen().back().m_aNummern = {3};
    EXPECT_FALSE(m_Fenster.NeueBedingung());
    EXPECT_EQ(TheBandBedingungen().size(), 3U);
}

TEST_F(KbdFensterTest, CoursesAreAddedOnceAndTheLastRemovedDeletesTheCondition)
{
    DatenbankRecorder db;
    m_Fenster.SetAktuell(0);  // the empty row of an empty list
    ASSERT_NE(m_Fenster.GetAktuell(), nullptr);
    EXPECT_EQ(m_Fenster.GetAktuell()->m_nNummer, 1);
    ASSERT_TRUE(m_Fenster.AddKurse({Kurs(m_pDe), Kurs(m_pMa)}));
    ASSERT_TRUE(m_Fenster.AddKurse({Kurs(m_pMa)}));  // listed already
    const CBandBed& bed = TheBandBedingungen().front();
    EXPECT_EQ(bed.m_aNummern, (std::vector<std::uint16_t>{1, 2}));
    EXPECT_EQ(bed.m_aTexte, (std::vector<std::string>{"DE", "MA"}));
    EXPECT_EQ(bed.m_apKurse, (std::vector<CKurs*>{Kurs(m_pDe), Kurs(m_pMa)}));

    EXPECT_TRUE(m_Fenster.RemoveKurse(0, {0, 7}));  // a position beyond the courses is passed over
    EXPECT_EQ(TheBandBedingungen().front().m_aTexte, (std::vector<std::string>{"MA"}));
    EXPECT_TRUE(m_Fenster.RemoveKurse(0, {0}));
    EXPECT_TRUE(TheBandBedingungen().empty());
    EXPECT_EQ(m_Fenster.GetAktuell(), nullptr);
}

TEST_F(KbdFensterTest, MaximumAndLinkedNumberAreKeptWithAWarning)
{
    m_Fenster.SetAktuell(0);
    m_Fenster.AddKurse({Kurs(m_pDe), Kurs(m_pMa)});
    struct Fall {
        int maximum;
        int meldung;
    };
    for (const Fall& fall : {Fall{3, 10102}, Fall{2, 10102}, Fall{1, 0}, Fall{0, 0}}) {
        EXPECT_EQ(m_Fenster.SetMaximum(0, fall.maximum), fall.meldung) << fall.maximum;
        EXPECT_EQ(TheBandBedingungen().front().m_nMaxKurse, fall.maximum);
    }
    EXPECT_EQ(m_Fenster.SetVerknuepfung(0, 7), 10104);
    EXPECT_EQ(TheBandBedingungen().front().m_nVerknuepftNr, 7);
    EXPECT_EQ(TheBandBedingungen().front().m_pVerknuepft, nullptr);
    EXPECT_EQ(m_Fenster.SetVerknuepfung(0, 0), 0);

    // A row below the list makes the conditions up to it; the link finds
    // condition 2 once it exists and follows it when the list grows.
    m_Fenster.SetVerknuepfung(0, 2);
    m_Fenster.SetAktuell(1);
    m_Fenster.AddKurse({Kurs(m_pSp)});
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2}));
    m_Fenster.ResolveAll();
    EXPECT_EQ(TheBandBedingungen().front().m_pVerknuepft, &TheBandBedingungen()[1]);
}

TEST_F(KbdFensterTest, RebuildingTheCourseListDropsConditionsWithoutCoursesButTheFirst)
{
    for (int nummer : {1, 2, 3}) {
        CBandBed& bed = TheBandBedingungen().emplace_back();
        bed.m_nNummer = static_cast<std::int16_t>(nummer);
        bed.m_aNummern = {static_cast<std::uint16_t>(nummer == 2 ? 2 : 9)};
        bed.m_aTexte = {nummer == 2 ? "MA" : "XX"};
        bed.m_nVerknuepftNr = 2;
    }
    TheKursBestand().RebuildKurse();
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2}));
    EXPECT_EQ(TheBandBedingungen()[0].m_pVerknuepft, &TheBandBedingungen()[1]);
    EXPECT_EQ(TheBandBedingungen()[1].m_apKurse, (std::vector<CKurs*>{Kurs(m_pMa)}));
}

TEST_F(KbdFensterTest, TheTestColumnShowsTheFirstBandTheConditionFails)
{
    m_Fenster.SetAktuell(0);
    m_Fenster.AddKurse({Kurs(m_pDe), Kurs(m_pMa), Kurs(m_pSp)});
    m_Fenster.SetMaximum(0, 1);
    auto& folgen = TheDaten().m_apUntFolgen;
    folgen.push_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
    folgen.back()->m_strName = "B1";
    folgen.back()->m_apUnterrichte = {m_pSp};
    folgen.push_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
    folgen.back()->m_strName = "B2";
    folgen.back()->m_apUnterrichte = {m_pDe, m_pMa};
    const CBandBed& bed = TheBandBedingungen().front();
    EXPECT_EQ(KbdPruefText(bed, m_pSp), "");
    const std::string text = KbdPruefText(bed, m_pDe);
    EXPECT_NE(text.find("B2"), std::string::npos) << text;
    EXPECT_NE(text.find("Zu viele Kurse"), std::string::npos) << text;
    m_Fenster.SetMaximum(0, 2);
    EXPECT_EQ(KbdPruefText(bed, m_pDe), "");
}

TEST_F(KbdFensterTest, TheConditionsGridShowsEveryConditionAndColoursWhatItsBandsBreak)
{
    m_Fenster.SetAktuell(0);
    m_Fenster.AddKurse({Kurs(m_pDe), Kurs(m_pMa)});
    m_Fenster.SetMaximum(0, 1);
    m_Fenster.SetAktuell(1);
    m_Fenster.AddKurse({Kurs(m_pSp)});
    m_Fenster.SetVerknuepfung(1, 1);
    TheBandBedingungen().front().m_aNummern.push_back(9);  // a key without a course keeps its column
    TheBandBedingungen().front().m_aTexte.push_back("XX");
    TheBandBedingungen().front().Resolve();
    auto& folgen = TheDaten().m_apUntFolgen;
    folgen.push_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
    folgen.back()->m_strName = "B1";
    folgen.back()->m_apUnterrichte = {m_pDe, m_pMa, m_pSp};

    const SKbdRaster raster = KbdBedingungenRaster(10, 4);
    ASSERT_EQ(raster.zeilen, 3 + 2 + 1);
    EXPECT_EQ(raster.spalten, 10);
    EXPECT_EQ(KbdBedingungenRaster(2, -1).spalten, 6);  // three more than the most courses
    const std::vector<std::string> koepfe{raster.Zelle(0, 0).text, raster.Zelle(1, 0).text, raster.Zelle(2, 0).text,
                                          raster.Zelle(0, 1).text, raster.Zelle(0, 2).text, raster.Zelle(1, 3).text,
                                          raster.Zelle(0, 3).text};
    EXPECT_EQ(koepfe, (std::vector<std::string>{"Nr.", "der", "Bdg.", "max.", "nicht", "Kurse der Bedingung", ""}));

    const std::uint32_t weiss = AnzeigeFarben().m_nZelle;
    const std::uint32_t rot = kKbdKollision;
    struct Fall {
        int zeile;
        int spalte;
        const char* text;
        std::uint32_t farbe;
    };
    for (const Fall& fall : {Fall{3, 0, "1", weiss}, Fall{3, 1, "1", rot}, Fall{3, 2, "", weiss}, Fall{3, 3, "DE", rot},
                             Fall{3, 4, "MA", rot}, Fall{3, 5, "XX", weiss}, Fall{4, 0, "2", AnzeigeFarben().m_nAuswahl},
                             Fall{4, 1, "", weiss}, Fall{4, 2, "1", rot}, Fall{4, 3, "SP", rot}, Fall{5, 0, "", weiss}}) {
        EXPECT_EQ(raster.Zelle(fall.zeile, fall.spalte).text, fall.text) << fall.zeile << "/" << fall.spalte;
        EXPECT_EQ(raster.Zelle(fall.zeile, fall.spalte).hintergrund, fall.farbe) << fall.zeile << "/" << fall.spalte;
    }

    // The courses pane's extra columns and the form's label.
    const SKbdKursZusatz zusatz = KbdKursZusatz(TheBandBedingungen().front(), *Kurs(m_pDe));
    EXPECT_EQ(zusatz.baender, "B1");
    EXPECT_NE(zusatz.pruefung.find("Zu viele Kurse"), std::string::npos) << zusatz.pruefung;
    EXPECT_EQ(KbdFormText(&TheBandBedingungen().front()), "Bedingung: 1,    Kurse der Bedingung: 2");
    EXPECT_EQ(KbdFormText(nullptr), "Bedingung: 0,    Kurse der Bedingung: 0");
}

TEST_F(KbdFensterTest, TheOfferFollowsClassOrGradeAndCountsTheCoursesTheConditionLacks)
{
    CUnt& zwei = KursUnt(4, {{m_Schule.de, {m_Schule.k2a}, nullptr}});
    EXPECT_EQ(m_Fenster.FillAuswahl(nullptr, 0), 4);  // every grade
    CKurs* erster = m_Fenster.m_apAngebot.front();
    EXPECT_EQ(m_Fenster.m_pErsterAngebot, erster);
    EXPECT_EQ(m_Fenster.FillAuswahl(nullptr, 2), 1);
    EXPECT_EQ(m_Fenster.m_apAngebot.front(), Kurs(&zwei));
    EXPECT_EQ(m_Fenster.m_pErsterAngebot, erster);  // remembered once
    EXPECT_EQ(m_Fenster.FillAuswahl(m_Schule.k1a, 2), 3);  // a class before the grade
    EXPECT_EQ(m_Fenster.m_pKlasse, m_Schule.k1a);
    EXPECT_EQ(m_Fenster.m_nJahrgang, 2);
    EXPECT_EQ(m_Fenster.MarkAngebot(), 3);  // no condition yet
    m_Fenster.SetAktuell(0);
    m_Fenster.AddKurse({Kurs(m_pMa)});
    EXPECT_EQ(m_Fenster.MarkAngebot(), 2);
    EXPECT_NE(Kurs(m_pMa)->m_nFlags & CKurs::kInListe, 0);
    EXPECT_TRUE(m_Fenster.AngebotGueltig());
    TheKursBestand().RebuildKurse();  // the offered courses are gone
    EXPECT_FALSE(m_Fenster.AngebotGueltig());
    EXPECT_EQ(m_Fenster.MarkAngebot(), 0);
}

}  // namespace
