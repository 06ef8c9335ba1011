// The lessons in the database on both engines: their rows, coupling lines
// and placements written and loaded into a school of its own, the blank
// letters, the part list, lessons without number, two periods, and the
// coupling lines another user cut read back into the open session.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/datum.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtablesson.h"
#include "database/dbtablessonelement.h"
#include "database/dbtablessontt.h"
#include "database/dbtabtimerequestunt.h"
#include "database/dbunterrichtsaetze.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/untschueler.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace {

constexpr std::int32_t kLessonSchule = 1;

// A lesson of three weekly periods without elements (a lesson without
// elements is deleted when the list is recalculated).
CUnt& NeuerUnterricht(int nummer)
{
    auto unt = std::make_unique<CUnt>();
    unt->m_nNummer = nummer;
    unt->m_nStunden = 3;
    unt->m_nZustand1 = CUnt::kZ1FolgeKlaLeer | CUnt::kZ1FolgeLeLeer;
    unt->EnsureStdAnzahl();
    return *TheUntListe().Add(std::move(unt));
}

// Lesson `nummer` with `zeilen` coupling lines: teacher Mey in the first,
// subjects DE and MA, classes 1a (every line) and 1b (the first), room R1
// (wanted R2) for the first line's room row.
CUnt& UnterrichtMitZeilen(int nummer, int zeilen)
{
    auto* le = dynamic_cast<CLe*>(TheDaten().GetListe('L')->FindByName("Mey", 0x10));
    CUnt& unt = NeuerUnterricht(nummer);
    unt.m_apLe = {le};
    unt.m_apFa = {dynamic_cast<CFa*>(TheDaten().GetListe('F')->FindByName("DE", 0x10)),
                  dynamic_cast<CFa*>(TheDaten().GetListe('F')->FindByName("MA", 0x10))};
    unt.m_apKla = {dynamic_cast<CKla*>(TheDaten().GetListe('K')->FindByName("1a", 0x10)),
                   dynamic_cast<CKla*>(TheDaten().GetListe('K')->FindByName("1b", 0x10))};
    CUntRaumZeile raumZeile;
    raumZeile.m_pRaum = dynamic_cast<CRaum*>(TheDaten().GetListe('R')->FindByName("R1", 0x10));
    raumZeile.m_pWunschRaum = dynamic_cast<CRaum*>(TheDaten().GetListe('R')->FindByName("R2", 0x10));
    unt.m_aRaumZeilen = {raumZeile};
    for (int i = 0; i < zeilen; ++i) {
        CKoppZeile zeile;
        zeile.m_nLeIndex = i == 0 ? 1 : 0;
        zeile.m_nFaIndex = static_cast<std::uint8_t>(i == 0 ? 1 : 2);
        zeile.m_aKlaIndex = i == 0 ? std::vector<std::uint8_t>{1, 2} : std::vector<std::uint8_t>{1};
        zeile.m_nRaumIndex = i == 0 ? 1 : 0;
        zeile.m_strText1 = "Zeile " + std::to_string(i + 1);
        unt.m_aKoppZeilen.push_back(zeile);
    }
    return unt;
}

void LessonElemente()
{
    NeuesElement<CLe>('L', "Mey");
    NeuesElement<CFa>('F', "DE");
    NeuesElement<CFa>('F', "MA");
    NeuesElement<CKla>('K', "1a");
    NeuesElement<CKla>('K', "1b");
    NeuesElement<CRaum>('R', "R1");
    NeuesElement<CRaum>('R', "R2");
}

class DbLesson : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        testenv::SetZeitraster(5, 8, 3);
        ModellAnmelden(m_Sitzung, GetParam());
        for (CDbTab* tab : m_Sitzung.m_Tabs) ASSERT_TRUE(tab->DeleteRows(kLessonSchule, 0, 0));
        LessonElemente();
    }
    void TearDown() override
    {
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
        m_Sitzung.m_Database.Close();
    }

    // Loads the written rows (with `nurUnterricht` only the lesson tables)
    // into a school of its own with the same time grid; `pruefen` looks at
    // it while it is loaded.
    void InNeueSchuleLaden(const std::function<void(CDbSitzung&)>& pruefen, bool nurUnterricht = false)
    {
        const int perioden = GetPeriodenZahl();
        CSchule schule;
        CSchulAuswahl auswahl(schule);
        testenv::SetZeitraster(5, 8, 3);
        SetPeriodenZahl(perioden);
        CDbSitzung& sitzung = TheDbSitzung();
        ModellAnmelden(sitzung, GetParam());
        sitzung.m_State = CDbSitzung::kAnmelden;
        for (CDbTab* tab : sitzung.m_Tabs) {
            if (tab->m_bLoadedWithOwner) continue;
            if (nurUnterricht && (tab->GetTabCode() < CDbTabLesson::kCode || tab->GetTabCode() > CDbTabLessonTTMinut::kCode))
                continue;
            tab->AfterLoginRead();
            tab->ReadTable();
            tab->AfterRead();
        }
        pruefen(sitzung);
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Database.Close();
    }

    template <class S>
    std::vector<std::unique_ptr<S>> Zeilen()
    {
        std::vector<std::string> sort{"LESSON_ID", "TERM_ID"};
        if (!std::is_same_v<S, CDbLesson>) sort.emplace_back("Number");
        return AlleZeilen<S>(m_Sitzung.m_Database, sort);
    }

    // Changes the rows of the table the condition selects as another
    // program would.
    void Aendern(const std::string& sql) { m_Sitzung.m_Database.ExecuteSQL(sql); }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(DbLesson, LessonsKeepLinesPlacementsAndTheirBlankLetters)
{
    CUnt& unt = UnterrichtMitZeilen(12, 2);
    unt.m_VonDatum.Set(20261005, 1);  // A stays set: the date is not given
    unt.m_nDoppelMin = 1;
    unt.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerDoppelMin);
    unt.m_aBloecke = {2, 3, 2, 2, 2, 4, 4};
    unt.m_aKlaZeichen = {'2', ' ', '3'};
    unt.m_strText1 = std::string(97, 'a') + "äöü";  // as long as the column takes
    unt.m_Zeitwunsch.Clear();
    unt.m_Zeitwunsch.Set(TheZeitraster().GetStundenNr(2, 3), 3);
    unt.m_Zeitwunsch.Set(TheZeitraster().GetStundenNr(4, 1), 1);
    bool neu = false;
    CUntStd* erste = unt.PlaceAt(1, 2, 0, neu);
    ASSERT_NE(erste, nullptr);
    erste->m_apRaeume = {unt.m_aRaumZeilen[0].m_pRaum};
    ASSERT_NE(unt.PlaceAt(2, TheZeitraster().m_nStundenProTag, 0, neu), nullptr);  // the last period of a day
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    unt.m_pMinStd->m_nMinuten = 135;
    for (const int beginn : {100, 0}) {
        auto std = std::make_unique<CUntStd>();
        std->m_nTag = 3;
        std->m_nBeginn = static_cast<std::uint16_t>(beginn);
        std->m_nLaenge = 9;
        unt.m_pMinStd->m_apStd.push_back(std::move(std));
    }
    CUnt& kurs = UnterrichtMitZeilen(13, 1);
    kurs.SetSchuelerListe(1);
    kurs.m_pSchueler->m_nMinimum = 5;
    kurs.m_pSchueler->m_nLeer = CUntSchueler::kMaximumLeer;
    NeuerUnterricht(0);  // no number: no row
    ModellSchreiben(m_Sitzung, 5);

    const auto lessons = Zeilen<CDbLesson>();
    ASSERT_EQ(lessons.size(), 2U);
    const CDbLesson& l12 = lessons[0]->m_LessonNr == 12 ? *lessons[0] : *lessons[1];
    const CDbLesson& l13 = lessons[0]->m_LessonNr == 12 ? *lessons[1] : *lessons[0];
    EXPECT_EQ(l12.m_Id, 12);  // a new lesson takes its number as id
    EXPECT_EQ(l12.m_SortId, 1);
    EXPECT_EQ(l13.m_SortId, 2);
    EXPECT_EQ(l12.m_TERM_ID, 0);
    EXPECT_EQ(l12.m_DateFrom, 20261005);
    for (const char buchstabe : {'A', 'a', 'H', 'h', 'e'})
        EXPECT_NE(l12.m_BlankFlags.find(buchstabe), std::string::npos) << buchstabe;
    EXPECT_EQ(l12.m_BlankFlags.find('B'), std::string::npos);
    EXPECT_EQ(l12.m_DoubleMin, 1);
    EXPECT_EQ((std::vector<int>{l12.m_Block1, l12.m_Block2, l12.m_Block3, l12.m_Block4, l12.m_Block5}),
              (std::vector<int>{2, 3, 2, 2, 2}));
    EXPECT_EQ(l12.m_PartNos, ",2,0,3,");
    EXPECT_EQ(l12.m_PlannedWeekMinut, 135);
    EXPECT_EQ(l13.m_BlankFlags.find('H'), std::string::npos);
    EXPECT_NE(l13.m_BlankFlags.find('h'), std::string::npos);
    EXPECT_EQ(l13.m_NoStudentMin, 5);

    auto zeilen = Zeilen<CDbLessonElement>();
    std::erase_if(zeilen, [&](const auto& z) { return z->m_Id != l12.m_Id; });
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0]->m_Number, 1);
    EXPECT_EQ(zeilen[0]->m_Text, "Zeile 1");
    EXPECT_NE(zeilen[0]->m_TEACHER_ID, 0);
    EXPECT_NE(zeilen[0]->m_LINE_ROOM_ID, 0);
    EXPECT_NE(zeilen[0]->m_CLASS_ROOM_ID, zeilen[0]->m_LINE_ROOM_ID);
    EXPECT_EQ(std::count(zeilen[0]->m_ClassIds.begin(), zeilen[0]->m_ClassIds.end(), ','), 3);
    EXPECT_EQ(zeilen[1]->m_TEACHER_ID, 0);
    EXPECT_EQ(std::count(zeilen[1]->m_ClassIds.begin(), zeilen[1]->m_ClassIds.end(), ','), 2);

    const auto stunden = Zeilen<CDbLesson_TT>();
    ASSERT_EQ(stunden.size(), 2U);
    EXPECT_EQ(stunden[0]->m_Day, 1);
    EXPECT_EQ(stunden[0]->m_Lesson, 2);
    EXPECT_EQ(stunden[0]->m_RoomIds, "," + std::to_string(zeilen[0]->m_LINE_ROOM_ID) + ",");
    EXPECT_EQ(stunden[1]->m_RoomIds, ",0,");
    const auto minuten = Zeilen<CDbLesson_TTMinut>();
    ASSERT_EQ(minuten.size(), 1U);  // an entry without start has no row
    EXPECT_EQ(minuten[0]->m_Start, 100);

    const CDatum beginn = AktuellesSchuljahr().GetBeginn();
    const int letzte = TheZeitraster().m_nStundenProTag;
    InNeueSchuleLaden([&](CDbSitzung& sitzung) {
        CUnt* geladen = TheUntListe().FindByNr(12, 0);
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(geladen->m_strText1, unt.m_strText1);
        EXPECT_EQ(geladen->m_VonDatum.GetYmd(), beginn.GetYmd());
        EXPECT_NE(geladen->m_nLeer & CUnt::kLeerVon, 0);
        EXPECT_EQ(geladen->m_nDoppelMin, 1);
        EXPECT_EQ(geladen->m_pSchueler, nullptr);  // H and h create no student list
        EXPECT_EQ(geladen->m_aBloecke, (std::vector<std::uint8_t>{2, 3, 2, 2, 2}));
        EXPECT_EQ(geladen->m_aKlaZeichen, (std::vector<std::uint8_t>{'2', ' ', '3'}));
        ASSERT_EQ(geladen->m_aKoppZeilen.size(), 2U);
        EXPECT_EQ(geladen->m_apKla.size(), 2U);
        EXPECT_EQ(geladen->m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1, 2}));
        EXPECT_EQ(geladen->m_aKoppZeilen[1].m_strText1, "Zeile 2");
        ASSERT_EQ(geladen->m_aRaumZeilen.size(), 1U);
        EXPECT_EQ(geladen->m_aRaumZeilen[0].m_pWunschRaum->m_strName, "R2");
        int tag = 0;
        int periode = 0;
        ASSERT_EQ(geladen->GetTagStunde(0, tag, periode), 0);
        EXPECT_EQ(tag * 100 + periode, 102);
        ASSERT_EQ(geladen->GetTagStunde(1, tag, periode), 0);
        EXPECT_EQ(tag * 100 + periode, 200 + letzte);
        ASSERT_EQ(geladen->m_aStd[0].m_apRaeume.size(), 1U);
        EXPECT_EQ(geladen->m_aStd[0].m_apRaeume[0]->m_strName, "R1");
        ASSERT_NE(geladen->m_pMinStd, nullptr);
        ASSERT_EQ(geladen->m_pMinStd->GetAnzahl(), 1);
        EXPECT_EQ(geladen->m_pMinStd->m_nMinuten, 135);
        // The lesson's time requests come with the time-request rows.
        EXPECT_TRUE(CDbTabTimeRequestUnt::IsEqualUnt(*geladen, unt));
        EXPECT_EQ(geladen->m_Zeitwunsch.Get(TheZeitraster().GetStundenNr(2, 3)), 3);
        const CUnt* kurs2 = TheUntListe().FindByNr(13, 0);
        ASSERT_NE(kurs2, nullptr);
        ASSERT_NE(kurs2->m_pSchueler, nullptr);
        EXPECT_EQ(kurs2->m_pSchueler->m_nMinimum, 5);
        // The lessons keep their order.
        EXPECT_LT(TheUntListe().IndexOf(geladen), TheUntListe().IndexOf(kurs2));

        // Written again from what was loaded, no lesson, line or placement
        // row changes (a lesson's second line sorted after the next lesson's
        // first was marked deleted).
        ModellSchreiben(sitzung, 6);
        for (const auto& satz : AlleZeilen<CDbLesson>(sitzung.m_Database, {"LESSON_ID"})) EXPECT_EQ(satz->m_Counter, 5);
        for (const auto& satz : AlleZeilen<CDbLesson_TT>(sitzung.m_Database, {"Number"})) EXPECT_EQ(satz->m_Counter, 5);
        for (const auto& satz : AlleZeilen<CDbLessonElement>(sitzung.m_Database, {"LESSON_ID", "Number"}))
            EXPECT_EQ(satz->m_Counter, 5) << satz->m_Id << "/" << satz->m_Number;
    });

    // Another program left DateFrom blank with a number in the column, and
    // an empty part in the part list.
    Aendern("UPDATE \"Lesson\" SET \"DateFrom\" = 20270101, \"PartNos\" = ',4,0,6,,5,' WHERE \"LessonNr\" = 12");
    InNeueSchuleLaden([&](CDbSitzung&) {
        CUnt* geladen = TheUntListe().FindByNr(12, 0);
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(geladen->m_VonDatum.GetYmd(), beginn.GetYmd());
        EXPECT_EQ(geladen->m_aKlaZeichen, (std::vector<std::uint8_t>{'4', ' ', '6'}));
    });

    // The lesson loses its number: its row goes.
    unt.m_nNummer = 0;
    ModellSchreiben(m_Sitzung, 7);
    const auto danach = Zeilen<CDbLesson>();
    ASSERT_EQ(danach.size(), 2U);
    for (const auto& satz : danach) EXPECT_EQ(satz->m_Deleted, satz->m_LessonNr == 12) << satz->m_LessonNr;
}

// Placement rows with the flags another program wrote: "E" and "B"
// together place the lesson (first half); a slot outside the time grid is
// not read.
TEST_P(DbLesson, PlacementRowsOfOtherProgramsAreReadOrLeft)
{
    CUnt& unt = UnterrichtMitZeilen(21, 1);
    unt.m_nFlags |= CUnt::kHalbeStunde;
    bool neu = false;
    ASSERT_NE(unt.PlaceAt(1, 1, 0, neu), nullptr);
    ASSERT_NE(unt.PlaceAt(1, 2, 0, neu), nullptr);
    ModellSchreiben(m_Sitzung, 5);
    Aendern("UPDATE \"Lesson_TT\" SET \"Flags\" = 'EB' WHERE \"Number\" = 1");
    Aendern("UPDATE \"Lesson_TT\" SET \"Day\" = 99 WHERE \"Number\" = 2");
    InNeueSchuleLaden([&](CDbSitzung&) {
        CUnt* geladen = TheUntListe().FindByNr(21, 0);
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(geladen->GetPlaziertAnzahl(0), 1);
        EXPECT_NE(geladen->m_aStd[0].m_nFlags & CUntStd::kErsteHaelfte, 0);
    });
}

// Two periods: one period table, a row per period with the same id, and
// only the current period's copy in the lesson list.
TEST_P(DbLesson, TwoPeriodsGiveTwoRowsAndOneTable)
{
    SetPeriodenZahl(2);
    SetAktuellePeriode(0);
    auto tabelle = std::make_unique<CUntPerioden>(2);
    for (int periode = 0; periode < 2; ++periode) {
        auto kopie = std::make_unique<CUnt>();
        kopie->m_nNummer = 4;
        kopie->m_nStunden = static_cast<std::uint8_t>(2 + periode);
        kopie->m_nPeriode = static_cast<std::uint8_t>(periode);
        CUnt* unt = periode == 0 ? TheUntListe().Add(std::move(kopie)) : TheUntListe().AddKopie(std::move(kopie));
        tabelle->SetUnt(unt, periode);
    }
    ThePeriodenVerw().m_apUntPerioden.push_back(std::move(tabelle));
    ModellSchreiben(m_Sitzung, 5);
    const auto zeilen = Zeilen<CDbLesson>();
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0]->m_TERM_ID, 1);
    EXPECT_EQ(zeilen[1]->m_TERM_ID, 2);
    EXPECT_EQ(zeilen[0]->m_Id, zeilen[1]->m_Id);
    EXPECT_EQ(zeilen[1]->m_Periods, 3);

    InNeueSchuleLaden([&](CDbSitzung&) {
        ASSERT_EQ(ThePeriodenVerw().m_apUntPerioden.size(), 1U);
        EXPECT_EQ(TheUntListe().GetCount(), 1);
        CUnt* zweite = GetUntPer(4, 1);
        ASSERT_NE(zweite, nullptr);
        EXPECT_EQ(zweite->m_nStunden, 3);
        EXPECT_EQ(TheUntListe().GetUnt(0)->m_nStunden, 2);
    }, true);
}

// Another user cut the lesson's coupling lines from three to two and
// changed the first: the open session reads them back into the lesson.
TEST_P(DbLesson, LinesCutByAnotherUserAreReadBack)
{
    CUnt& unt = UnterrichtMitZeilen(31, 3);
    ModellSchreiben(m_Sitzung, 5);
    ASSERT_EQ(Zeilen<CDbLessonElement>().size(), 3U);
    Aendern("UPDATE \"LessonElement\" SET \"Counter\" = 7, \"USER_ID\" = 9");
    Aendern("UPDATE \"LessonElement\" SET \"Deleted\" = 1 WHERE \"Number\" = 3");
    Aendern("UPDATE \"LessonElement\" SET \"Text\" = 'neu' WHERE \"Number\" = 1");
    m_Sitzung.m_State = CDbSitzung::kOffen;
    CDbTab* tab = m_Sitzung.FindTab(CDbTabLessonElement::kCode);
    ASSERT_NE(tab, nullptr);
    tab->m_CounterLast = 5;
    tab->m_CounterLastNae = 7;
    tab->DbUpdateMemTable();
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_strText1, "neu");
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_strText1, "Zeile 2");
    EXPECT_EQ(unt.m_apKla.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbLesson, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
