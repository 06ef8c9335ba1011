#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "support/vertretungaktiv.h"
#include "base/zeitbereich.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/untelemente.h"
#include "model/untfolg.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "timetable/klassengruppe.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

int ZellSlot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

class StpZelleTest : public SchuljahrSchulTest {
protected:

    // The class timetable of 1a (days across, periods down), filled and
    // prepared for drawing.
    void Vorbereiten()
    {
        m_Layout.Build(m_Stp);
        m_Layout.m_pElement = m_Schule.k1a;
        m_Layout.m_pLetztesElement = nullptr;
        m_Layout.Fill();
        m_Layout.PrepareCells();
    }
    CStpZelle& Zelle(int zeile, int spalte)
    {
        CStpZelle* zelle = m_Layout.GetCell(zeile, spalte);
        EXPECT_NE(zelle, nullptr);
        return *zelle;
    }
    // A lesson of 1a with `stunden` hours placed from period 1 of Monday on.
    CUnt& Reihe(int stunden)
    {
        CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, stunden);
        for (int n = 0; n < stunden; ++n) Platziere(unt, n, ZellSlot(1, n + 1));
        return unt;
    }

    CStp m_Stp{'K', 1};
    CStpLayout m_Layout{m_Stp};
};

TEST_F(StpZelleTest, EqualNeighboursJoinIntoOneRun)
{
    const struct {
        const char* fall;
        std::function<void(CUnt&)> aendern;
        int spanne;
    } faelle[] = {
        {"double period", [](CUnt&) {}, 2},
        {"another room", [this](CUnt& u) { u.m_aStd[1].m_apRaeume = {m_Schule.r102}; }, 0},
        {"one room more", [this](CUnt& u) { u.m_aStd[1].m_apRaeume.push_back(m_Schule.r102); }, 0},
        {"Ctrl held", [this](CUnt&) { m_Layout.m_bStrg = true; }, 1},
        {"option D", [this](CUnt&) { m_Stp.SetFlag(CStp::kDoppelEinzeln, true); }, 1},
        {"star break", [](CUnt&) { TheZeitraster().GetStunde(ZellSlot(1, 1))->m_nMarken |= CZrStunde::kSternFolgt; }, 0},
    };
    for (const auto& fall : faelle) {
        m_Layout.m_bStrg = false;
        m_Stp.m_aFlags = {};
        CUnt& unt = Reihe(2);
        fall.aendern(unt);
        Vorbereiten();
        EXPECT_EQ(Zelle(1, 1).m_nSpanne, fall.spanne) << fall.fall;
        const bool gedeckt = fall.spanne == 2;
        EXPECT_EQ(Zelle(2, 1).IsGedeckt(), gedeckt) << fall.fall;
        EXPECT_EQ((Zelle(1, 1).m_nVerbund & CStpZelle::kDecktFolgende1) != 0, gedeckt) << fall.fall;
        TearDown();
        SetUp();
    }
}

TEST_F(StpZelleTest, RunEndsAfterSixteenCells)
{
    testenv::SetZeitraster(1, 17);
    Reihe(17);
    Vorbereiten();
    EXPECT_EQ(Zelle(1, 1).m_nSpanne, 16);
    EXPECT_TRUE(Zelle(16, 1).IsGedeckt());
    EXPECT_FALSE(Zelle(17, 1).IsGedeckt());
    EXPECT_EQ(Zelle(17, 1).m_nSpanne, 0);
}

// A printed overview divided into blocks of two rows: the run of three
// equal cells stops at the third row, which starts a block; on the screen
// there are no blocks.
TEST_F(StpZelleTest, RunsStopAtABlockStartOfAPrintedOverview)
{
    Reihe(3);
    for (const bool drucken : {false, true}) {
        CStp stp('K', 30);
        stp.m_nNachZeilen = 2;
        CStpLayout layout(stp);
        layout.Build(stp);
        if (drucken) layout.m_nFlags |= CStpLayout::kDrucken;
        layout.m_nZeilenProSeite = layout.m_nZeilen;
        layout.Fill();
        layout.PrepareCells();
        ASSERT_EQ(layout.Eintraege().front().pElement, m_Schule.k1a);
        CStpZelle* erste = layout.GetCell(1, 1);
        ASSERT_NE(erste, nullptr);
        EXPECT_EQ(erste->m_nSpanne, drucken ? 2 : 3) << drucken;
        EXPECT_TRUE(layout.GetCell(2, 1)->IsGedeckt()) << drucken;
        EXPECT_EQ(layout.GetCell(3, 1)->IsGedeckt(), !drucken) << drucken;
    }
}

TEST_F(StpZelleTest, CellsSharingTheSelectedLessonAreMarked)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    Platziere(unt, 0, ZellSlot(1, 1));
    Platziere(unt, 1, ZellSlot(3, 1)).m_nFlags = CUntStd::kZweiteHaelfte;
    CUnt& andere = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    Platziere(andere, 0, ZellSlot(2, 1));
    Vorbereiten();
    EXPECT_EQ(m_Layout.m_pSelZelle, &Zelle(1, 1));
    EXPECT_NE(Zelle(1, 1).m_nVerbund & CStpZelle::kAusgewaehlt, 0);
    EXPECT_EQ(Zelle(1, 2).m_nVerbund & CStpZelle::kVerwandt, 0);
    EXPECT_NE(Zelle(1, 3).m_nVerbund & CStpZelle::kVerwandt, 0);
    EXPECT_NE(Zelle(1, 3).m_nVerbund & CStpZelle::kVerwandtZweite, 0);
}

TEST_F(StpZelleTest, HalvesAndValidityReorderTheLessons)
{
    CUnt& ganz = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& halb = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    halb.m_nFlags |= CUnt::kHalbeStunde;
    CUntStd& std = Platziere(halb, 0, ZellSlot(1, 1));
    std.m_nFlags = CUntStd::kErsteHaelfte;
    CStpZelle zelle;
    zelle.m_nStunde = ZellSlot(1, 1);
    zelle.Add(&ganz, &ganz.m_aStd[0]);
    zelle.Add(&halb, &std);
    EXPECT_EQ(zelle.ClassifyHalves(), CStpZelle::kHalbGanz);
    EXPECT_EQ(zelle.GetHalbCode(1), CStpZelle::kCodeErste);
    zelle.HalvesToFront(CStpZelle::kNurErste);
    EXPECT_EQ(zelle.m_apUnt, (std::vector<CUnt*>{&halb, &ganz}));
    EXPECT_EQ(zelle.m_apStd.front(), &std);

    // Only the half lesson: the cell is a first half.
    CStpZelle nurHalb;
    nurHalb.CopyHalf(zelle, CStpZelle::kOhneHalbe);
    EXPECT_EQ(nurHalb.m_apUnt, std::vector<CUnt*>{&ganz});
    nurHalb.CopyHalf(zelle, CStpZelle::kNurErste);
    EXPECT_EQ(nurHalb.m_apUnt.size(), 2U);
    zelle.m_apUnt.erase(zelle.m_apUnt.begin() + 1);
    zelle.m_apStd.erase(zelle.m_apStd.begin() + 1);
    EXPECT_EQ(zelle.ClassifyHalves(), CStpZelle::kHalbErste | CStpZelle::kHalbIrgendeine);
}

TEST_F(StpZelleTest, StandByLessonsGoLastOnlyInSubstitutionPlanning)
{
    CUnt& t1 = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& a = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    CUnt& t2 = NeuerUnt(3, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}});
    for (CUnt* unt : {&t1, &a, &t2}) Platziere(*unt, 0, ZellSlot(1, 1));
    t1.m_nZustand2 |= CUnt::kZ2Bereitschaft;
    t2.m_nZustand2 |= CUnt::kZ2Bereitschaft;
    Vorbereiten();
    EXPECT_EQ(Zelle(1, 1).m_apUnt, (std::vector<CUnt*>{&t1, &a, &t2}));
    {
        CVertretungAktiv vertretung;
        Vorbereiten();
        EXPECT_EQ(Zelle(1, 1).m_apUnt, (std::vector<CUnt*>{&a, &t1, &t2}));
        EXPECT_EQ(Zelle(1, 1).m_apStd.front(), &a.m_aStd[0]);
    }
    // The collection puts the first stand-by lesson last.
    Vorbereiten();
    m_Layout.m_pAktZelle = &Zelle(1, 1);
    m_Layout.FillCellCollection();
    ASSERT_EQ(m_Layout.m_ZellUnt.GetAnzahl(), 3U);
    EXPECT_EQ(m_Layout.m_ZellUnt.GetEintrag(0)->m_pUnt, &t2);
    EXPECT_EQ(m_Layout.m_ZellUnt.GetEintrag(2)->m_pUnt, &t1);
}

TEST_F(StpZelleTest, OptionYSortsTheLessonsByTheirFirstDay)
{
    CUnt& spaet = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& frueh = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    Platziere(spaet, 0, ZellSlot(1, 1));
    Platziere(frueh, 0, ZellSlot(1, 1));
    CZeitbereich ab10;
    CZeitbereich ab3;
    ab10.m_Von = testenv::Datum(20241001);
    ab3.m_Von = testenv::Datum(20240903);
    spaet.m_pZeitbereich = &ab10;
    frueh.m_pZeitbereich = &ab3;
    CStpZelle zelle;
    zelle.Add(&spaet, &spaet.m_aStd[0]);
    zelle.Add(&frueh, &frueh.m_aStd[0]);
    zelle.SortByValidity();
    EXPECT_EQ(zelle.m_apUnt, (std::vector<CUnt*>{&frueh, &spaet}));
    EXPECT_EQ(zelle.m_apStd.front(), &frueh.m_aStd[0]);
    spaet.m_pZeitbereich = nullptr;
    frueh.m_pZeitbereich = nullptr;
}

TEST_F(StpZelleTest, ClassGroupListsAndTexts)
{
    const struct {
        const char* liste;
        const char* name;
        const char* gruppe;
    } faelle[] = {{"A,B", "", "A"}, {"A,B", "B", "B"}, {"A,B", "C", ""}, {"A", "", "A"}, {"", "", ""}, {"A,B", "A,B", ""}};
    for (const auto& fall : faelle) {
        m_Schule.k1a->m_strHauptklasse = fall.liste;
        EXPECT_EQ(m_Schule.k1a->GetGruppe(fall.name), fall.gruppe) << fall.liste << " " << fall.name;
    }

    // 1a leads A; 1b (B,A) belongs to A; 2a leads its own group alone.
    m_Schule.k1a->m_strHauptklasse = "A,B";
    m_Schule.k1b->m_strHauptklasse = "B,A";
    m_Schule.k2a->m_strHauptklasse = "C";
    std::vector<CKla*> weitere;
    CKlassenGruppe::SammleGruppen(weitere);
    EXPECT_EQ(weitere, std::vector<CKla*>{m_Schule.k1b});
    EXPECT_EQ(m_Schule.k1a->m_nKlaFlagsC & (CKla::kGruppeErste | CKla::kGruppeWeitere), CKla::kGruppeErste);
    EXPECT_EQ(m_Schule.k1b->m_nKlaFlagsC & (CKla::kGruppeErste | CKla::kGruppeWeitere), CKla::kGruppeWeitere);
    EXPECT_EQ(m_Schule.k2a->m_nKlaFlagsC & (CKla::kGruppeErste | CKla::kGruppeWeitere), CKla::kGruppeErste);
    EXPECT_EQ(CKlassenGruppe::Text("A"), "1a+1b");
    EXPECT_EQ(CKlassenGruppe::Text("C"), "2a");
    EXPECT_EQ(CKlassenGruppe::Text(""), "");
    // While HTML output runs every class keeps a page of its own.
    CKlassenGruppe::SammleGruppen(weitere, true);
    EXPECT_EQ(m_Schule.k1b->m_nKlaFlagsC & (CKla::kGruppeErste | CKla::kGruppeWeitere), CKla::kGruppeErste);
    // A class left out of evaluation is no member of any group.
    m_Schule.k1b->m_nFlags1 |= CElement::kIgnoriert;
    EXPECT_EQ(CKlassenGruppe::Text("A"), "1a");
}

TEST_F(StpZelleTest, AGroupWalkGoesOnWhileAHeadingAsksForAnotherGroup)
{
    m_Schule.k1a->m_strHauptklasse = "A";
    m_Schule.k1b->m_strHauptklasse = "A";
    m_Schule.k2a->m_strHauptklasse = "C";
    CKlassenGruppe gruppen;
    gruppen.NaechsteKlasse("A", CKlassenGruppe::kNeuBeginnen);
    EXPECT_EQ(gruppen.NaechsteKlasse("A", CKlassenGruppe::kNaechste), m_Schule.k1a);
    EXPECT_EQ(CKlassenGruppe::Text("C"), "2a");
    EXPECT_EQ(gruppen.NaechsteKlasse("A", CKlassenGruppe::kNaechste), m_Schule.k1b);
    EXPECT_EQ(gruppen.NaechsteKlasse("A", CKlassenGruppe::kNaechste), nullptr);
}

// The fields of the cell at (row, column) of 1a's timetable.
class StpFeldTest : public StpZelleTest {
protected:
    void TearDown() override
    {
        TheDaten().m_apAliases.clear();
        TheDaten().m_apUntFolgen.clear();
        StpZelleTest::TearDown();
    }
    std::string Text(CStpFeld& feld, int zeile, int spalte)
    {
        m_Layout.m_pAktZelle = m_Layout.GetCell(zeile, spalte);
        m_Layout.FillCellCollection();
        CStpFeldKontext kontext(m_Layout, *m_Layout.m_pAktZelle);
        return feld.GetText(kontext);
    }
    static std::unique_ptr<CStpFeld> Feld(char art, int index = 1, std::uint8_t optionen = 0)
    {
        auto feld = std::make_unique<CStpFeld>(art);
        feld->m_nIndex = static_cast<std::uint8_t>(index);
        feld->m_nOptionen = optionen;
        return feld;
    }
};

TEST_F(StpFeldTest, FieldsShowTheElementOfTheirKindAndIndex)
{
    CUnt& unt = NeuerUnt(17, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}, m_Schule.hugo, m_Schule.r101}});
    Platziere(unt, 0, ZellSlot(1, 2));
    unt.m_pGru = m_Schule.wpf;
    unt.m_pBeschreibung = m_Schule.text1;
    unt.m_aKoppZeilen[0].m_strText1 = "Projekt";
    Vorbereiten();
    const struct {
        char art;
        int index;
        std::uint8_t optionen;
        const char* text;
    } faelle[] = {
        {'K', 1, CStpFeld::kOhneAlias, "1a"}, {'K', 2, CStpFeld::kOhneAlias, "1b"},
        {'K', 4, CStpFeld::kOhneAlias, ""},   {'L', 1, 0, "Hugo"},
        {'L', 1, CStpFeld::kLangname, "Victor Hugo"}, {'L', 2, 0, ""},
        {'F', 1, CStpFeld::kLangname, "Deutsch"},     {'R', 1, 0, "R101"},
        {'U', 1, 0, "17"},                    {')', 1, 0, "1)"},  // three classes, no class field
        {'Z', 1, 0, ""},                      {'u', 1, 0, "WPF"},
        {'=', 1, CStpFeld::kLangname, "Beschreibung 1"}, {'X', 1, 0, "Projekt"},
    };
    for (const auto& fall : faelle) {
        auto feld = Feld(fall.art, fall.index, fall.optionen);
        EXPECT_EQ(Text(*feld, 2, 1), fall.text) << fall.art << fall.index;
    }
    // An empty cell shows nothing, a footnote number its number.
    auto klasse = Feld('K', 1, CStpFeld::kOhneAlias);
    EXPECT_EQ(Text(*klasse, 1, 1), "");
    m_Layout.GetCell(2, 1)->m_nFussnote = 3;
    auto fussnote = Feld(')');
    EXPECT_EQ(Text(*fussnote, 2, 1), "3)");

    // The element offset shifts every field by one element.
    m_Layout.m_nElementOffset = 1;
    EXPECT_EQ(Text(*klasse, 2, 1), "1b");
    // A cut to the maximum characters.
    m_Layout.m_nElementOffset = 0;
    auto lehrer = Feld('L', 1, CStpFeld::kLangname);
    lehrer->m_nMaxZeichen = 6;
    EXPECT_EQ(Text(*lehrer, 2, 1), "Victor");
}

// The band field names the band that holds the lesson at the slot; the
// student counts are summed over the shown teacher's lines, in teacher and
// room timetables only.
TEST_F(StpFeldTest, BandAndStudentCountFields)
{
    CUnt& unt = NeuerUnt(17, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo},
                              {m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo},
                              {m_Schule.sp, {m_Schule.k1a}, m_Schule.maier}});
    unt.m_aKoppZeilen[0].m_nSchueler1 = 12;
    unt.m_aKoppZeilen[1].m_nSchueler1 = 8;
    unt.m_aKoppZeilen[1].m_nSchueler2 = 3;
    unt.m_aKoppZeilen[2].m_nSchueler1 = 20;
    Platziere(unt, 0, ZellSlot(1, 2));
    auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
    folge->m_strName = "Band";
    folge->m_apUnterrichte = {&unt};
    CUntFolg& band = *TheDaten().m_apUntFolgen.emplace_back(std::move(folge));
    Vorbereiten();
    auto bandFeld = Feld('b');
    auto anzahl = Feld('s');
    EXPECT_EQ(Text(*bandFeld, 2, 1), "");  // the band is not complete at the slot
    band.m_aStunden = {static_cast<std::uint16_t>(ZellSlot(1, 2))};
    EXPECT_EQ(Text(*bandFeld, 2, 1), "Band");
    EXPECT_EQ(Text(*anzahl, 2, 1), "");  // a class timetable

    CStp lehrerPlan('L', 1);
    CStpLayout layout(lehrerPlan);
    layout.Build(lehrerPlan);
    layout.m_pElement = m_Schule.hugo;
    layout.Fill();
    layout.PrepareCells();
    layout.m_pAktZelle = layout.GetCell(2, 1);
    layout.FillCellCollection();
    CStpFeldKontext kontext(layout, *layout.m_pAktZelle);
    EXPECT_EQ(anzahl->GetText(kontext), "20 (3)");
}

TEST_F(StpFeldTest, TimetableAliasOfTheLineClassesTakesTheFirstClassField)
{
    CUnt& unt = NeuerUnt(5, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}, m_Schule.hugo}});
    Platziere(unt, 0, ZellSlot(1, 1));
    auto alias = std::make_unique<CAlias>('K');
    alias->m_strName = "Chor";
    alias->m_apElemente = {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a};
    alias->m_nFlags = CAlias::kStundenplan;
    AddAlias(std::move(alias));
    Vorbereiten();
    auto erstes = Feld('K', 1);
    auto zweites = Feld('K', 2);
    EXPECT_EQ(Text(*erstes, 1, 1), "Chor");
    EXPECT_EQ(Text(*zweites, 1, 1), "");
    // Without aliases each field shows its own class.
    erstes->m_nOptionen = CStpFeld::kOhneAlias;
    zweites->m_nOptionen = CStpFeld::kOhneAlias;
    EXPECT_EQ(Text(*erstes, 1, 1), "1a");
    EXPECT_EQ(Text(*zweites, 1, 1), "1b");
    // Classes together: one sorted set, the alias winning.
    m_Stp.SetFlag(CStp::kKlassenZusammen, true);
    EXPECT_EQ(Text(*erstes, 1, 1), "Chor");
    TheDaten().m_apAliases.clear();
    EXPECT_EQ(Text(*erstes, 1, 1), "1ab2a");
}

TEST_F(StpFeldTest, BeginAndEndTimesFollowTheHalves)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    Platziere(unt, 0, ZellSlot(1, 1));
    Vorbereiten();
    const CZrStunde* stunde = TheZeitraster().GetStunde(ZellSlot(1, 1));
    auto beginn = Feld('B');
    auto ende = Feld('E');
    EXPECT_EQ(Text(*beginn, 1, 1), stunde->m_strVon);
    EXPECT_EQ(Text(*ende, 1, 1), stunde->m_strBis);
    unt.m_aStd[0].m_nFlags = CUntStd::kZweiteHaelfte;
    EXPECT_EQ(Text(*beginn, 1, 1), stunde->GetMitteText());
    unt.m_aStd[0].m_nFlags = CUntStd::kErsteHaelfte;
    EXPECT_EQ(Text(*ende, 1, 1), stunde->GetMitteText());
    EXPECT_EQ(Text(*beginn, 2, 1), "");
}

TEST_F(StpFeldTest, OtherLessonDataCyclesPastTheShownKind)
{
    const struct {
        char art;
        char gezeigt;
        char neu;
    } faelle[] = {{'F', 'K', 'L'}, {'K', 'L', 'R'}, {'R', 'F', 'K'}, {'L', 'K', 'R'}, {'U', 'K', 'U'}, {'F', 'R', 'K'}};
    for (const auto& fall : faelle) {
        CStpFeld feld(fall.art);
        feld.NextKind(fall.gezeigt);
        EXPECT_EQ(feld.m_cArt, fall.neu) << fall.art << " in " << fall.gezeigt;
    }
}

}  // namespace
