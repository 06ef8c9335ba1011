// The lesson tables: the blank indicators of their recordsets, and the
// lesson groups written and loaded on both engines with their dates,
// week types and interruptions.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/datum.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtablessonsequence.h"
#include "database/dbunterrichtsaetze.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/bandbedingung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untperioden.h"
#include "model/untliste.h"
#include "testdatenbank.h"

namespace {

constexpr std::int32_t kUnterrichtSchule = 1;

TEST(DbLessonSatz, ClearingSetsTheLessonsIndicatorsAndKeepsTheGroups)
{
    CDbLesson lesson;
    lesson.m_DoubleMin = 3;
    lesson.m_LessonNr = 17;
    lesson.m_Leer.fill(false);
    lesson.CountFields();
    EXPECT_EQ(lesson.m_Leer.size(), 12U);
    for (const bool leer : lesson.m_Leer) EXPECT_TRUE(leer);
    EXPECT_EQ(lesson.m_DoubleMin, 0);
    EXPECT_EQ(lesson.m_LessonNr, 0);

    CDbLessonElement zeile;
    zeile.m_Leer.fill(false);
    zeile.CountFields();
    EXPECT_TRUE(zeile.m_Leer[CDbLessonElement::kNoStudentMale]);
    EXPECT_TRUE(zeile.m_Leer[CDbLessonElement::kNoStudentFemale]);

    CDbLessonGroup gruppe;
    gruppe.m_Leer = {true, false};
    gruppe.m_DateFrom = 20260901;
    gruppe.CountFields();
    EXPECT_TRUE(gruppe.m_Leer[CDbLessonGroup::kDateFrom]);
    EXPECT_FALSE(gruppe.m_Leer[CDbLessonGroup::kDateTo]);
    EXPECT_EQ(gruppe.m_DateFrom, 0);
}

TEST(DbLessonSatz, AValueCountsOnlyWhileItsIndicatorIsClear)
{
    CDbLesson a;
    CDbLesson b;
    a.m_DoubleMin = 1;
    b.m_DoubleMin = 2;
    EXPECT_TRUE(a.IsEqual(b));  // B unset in both
    a.m_Leer[CDbLesson::kDoubleMin] = false;
    EXPECT_FALSE(a.IsEqual(b));  // the indicators differ
    b.m_Leer[CDbLesson::kDoubleMin] = false;
    EXPECT_FALSE(a.IsEqual(b));  // now the values count
    b.m_DoubleMin = 1;
    EXPECT_TRUE(a.IsEqual(b));

    // The five block columns share the indicator C.
    a.m_Block5 = 4;
    EXPECT_TRUE(a.IsEqual(b));
    a.m_Leer[CDbLesson::kBloecke] = b.m_Leer[CDbLesson::kBloecke] = false;
    EXPECT_FALSE(a.IsEqual(b));

    CDbLesson kopie;
    kopie.CopyFrom(a);
    EXPECT_TRUE(kopie.IsEqual(a));
    EXPECT_EQ(kopie.m_Leer, a.m_Leer);
}

TEST(DbLessonSatz, PlacementRowsCompareTheirOwnColumns)
{
    CDbLesson_TT a;
    CDbLesson_TT b;
    a.m_RoomIds = b.m_RoomIds = ",3,0,7,";
    EXPECT_TRUE(a.IsEqual(b));
    b.m_Lesson = 2;
    EXPECT_FALSE(a.IsEqual(b));
    CDbLesson_TTMinut m;
    CDbLesson_TTMinut n;
    n.m_Duration = 45;
    EXPECT_FALSE(m.IsEqual(n));
    EXPECT_EQ(m.GetDefaultSQL(), "[Lesson_TTMinut]");
}

class DbUnterricht : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        ModellAnmelden(m_Sitzung, GetParam());
        for (CDbTab* tab : m_Sitzung.m_Tabs) ASSERT_TRUE(tab->DeleteRows(kUnterrichtSchule, 0, 0));
    }
    void TearDown() override
    {
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
        m_Sitzung.m_Database.Close();
    }

    // Loads the written rows into a school of its own; `pruefen` looks at
    // it while it is loaded.
    void InNeueSchuleLaden(const std::function<void()>& pruefen)
    {
        CSchule schule;
        CSchulAuswahl auswahl(schule);
        CDbSitzung& sitzung = TheDbSitzung();
        ModellAnmelden(sitzung, GetParam());
        ModellLaden(sitzung);
        pruefen();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Database.Close();
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(DbUnterricht, LessonGroupsKeepDatesWeeksAndInterruptions)
{
    CGru& herbst = NeuesElement<CGru>('G', "Herbst");
    herbst.m_Von.Set(20260914, 1);
    herbst.m_nDatumFlags = CGru::kBisLeer;  // the end follows the school year
    herbst.m_Bis.Set(20261120, 1);          // not given: not kept
    herbst.m_nWochentypen = 0xC000;
    for (const auto& [von, bis] : {std::pair{20261026, 20261030}, std::pair{20261102, 20261102}}) {
        CTeilbereich bereich;
        bereich.m_Von.Set(von, 1);
        bereich.m_Bis.Set(bis, 1);
        herbst.m_aUnterbrechungen.push_back(bereich);
    }
    CGru& ganz = NeuesElement<CGru>('G', "Ganz");
    ganz.m_strLangname = "ganzes Jahr";
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = AlleZeilen<CDbLessonGroup>(m_Sitzung.m_Database, {"LESSON_GROUP_ID"});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0]->m_InrerruptionsFrom, ",20261026,20261102,");
    EXPECT_EQ(zeilen[0]->m_InrerruptionsTo, ",20261030,20261102,");
    EXPECT_EQ(zeilen[0]->m_BlankFlags, "a");
    EXPECT_EQ(zeilen[0]->m_Week, 0xC000);
    EXPECT_EQ(zeilen[1]->m_InrerruptionsFrom, ",");
    EXPECT_EQ(zeilen[1]->m_BlankFlags, "Aa");

    const CDatum beginn = AktuellesSchuljahr().GetBeginn();
    const CDatum ende = AktuellesSchuljahr().GetEnde();
    InNeueSchuleLaden([&] {
        const auto* gru = dynamic_cast<const CGru*>(TheDaten().GetListe('G')->FindByName("Herbst", 0x10));
        ASSERT_NE(gru, nullptr);
        EXPECT_EQ(gru->m_Von.GetYmd(), 20260914);
        EXPECT_EQ(gru->m_Bis.GetYmd(), ende.GetYmd());
        EXPECT_EQ(gru->m_nDatumFlags, CGru::kBisLeer);
        EXPECT_EQ(gru->m_nWochentypen, 0xC000);
        ASSERT_EQ(gru->m_aUnterbrechungen.size(), 2U);
        EXPECT_EQ(gru->m_aUnterbrechungen[1].m_Von.GetYmd(), 20261102);
        EXPECT_EQ(gru->m_aUnterbrechungen[0].m_Bis.GetYmd(), 20261030);
        const auto* ganz2 = dynamic_cast<const CGru*>(TheDaten().GetListe('G')->FindByName("Ganz", 0x10));
        ASSERT_NE(ganz2, nullptr);
        EXPECT_EQ(ganz2->m_Von.GetYmd(), beginn.GetYmd());
        EXPECT_EQ(ganz2->m_strLangname, "ganzes Jahr");
        EXPECT_TRUE(ganz2->m_aUnterbrechungen.empty());
    });

    // An unchanged model writes no row again.
    ModellSchreiben(m_Sitzung, 6);
    for (const auto& satz : AlleZeilen<CDbLessonGroup>(m_Sitzung.m_Database, {"LESSON_GROUP_ID"}))
        EXPECT_EQ(satz->m_Counter, 5) << satz->m_Name;
}

// Two lessons with database ids and the subjects of the band conditions;
// the same in a school that loads them.
void KursUnterricht()
{
    NeuesElement<CFa>('F', "DE").m_nNummer = 7;
    NeuesElement<CFa>('F', "MA").m_nNummer = 8;
    for (const auto& [nummer, id] : {std::pair{12, 1012}, std::pair{13, 1013}}) {
        auto unt = std::make_unique<CUnt>();
        unt->m_nNummer = nummer;
        unt->m_nDbNummer = id;
        TheUntListe().Add(std::move(unt));
    }
}

TEST_P(DbUnterricht, BandConditionsNameTheirCoursesByIdAndLinkTheirConflict)
{
    KursUnterricht();
    CBandBed erste;
    erste.m_nNummer = 1;
    erste.m_nMaxKurse = 2;
    erste.m_aNummern = {12, 13, 99};  // lesson 99 does not exist
    erste.m_aTexte = {"DE", "MA", "DE"};
    erste.m_nVerknuepftNr = 2;
    CBandBed zweite;
    zweite.m_nNummer = 2;
    zweite.m_aNummern = {13};
    zweite.m_aTexte = {"MA"};
    TheBandBedingungen() = {erste, zweite};
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = AlleZeilen<CDbCouplCond>(m_Sitzung.m_Database, {"COUPL_COND_ID"});
    ASSERT_EQ(zeilen.size(), 2U);
    const CDbCouplCond& z1 = zeilen[0]->m_SortId == 1 ? *zeilen[0] : *zeilen[1];
    const CDbCouplCond& z2 = zeilen[0]->m_SortId == 1 ? *zeilen[1] : *zeilen[0];
    EXPECT_EQ(z1.m_LessonIds, ",1012,1013,0,");
    EXPECT_EQ(z1.m_SubjectIds, ",7,8,7,");
    EXPECT_EQ(z1.m_MaxCourses, 2);
    EXPECT_EQ(z1.m_Conflict_COUPL_COND_ID, z2.m_Id);
    EXPECT_NE(z2.m_Id, 0);
    EXPECT_EQ(z2.m_Flags, "");

    // A school of its own with the same lessons loads the rows.
    CSchule schule;
    CSchulAuswahl auswahl(schule);
    KursUnterricht();
    CDbSitzung& sitzung = TheDbSitzung();
    ModellAnmelden(sitzung, GetParam());
    sitzung.m_State = CDbSitzung::kAnmelden;
    for (CDbTab* tab : sitzung.m_Tabs) {
        if (tab->GetTabCode() != 9) continue;
        tab->ReadTable();
        tab->AfterRead();
    }
    auto& geladen = TheBandBedingungen();
    ASSERT_EQ(geladen.size(), 2U);
    const CBandBed& g1 = geladen[0].m_nNummer == 1 ? geladen[0] : geladen[1];
    const CBandBed& g2 = geladen[0].m_nNummer == 1 ? geladen[1] : geladen[0];
    // The pair whose lesson is gone is skipped, the loop goes on after it.
    EXPECT_EQ(g1.m_aNummern, (std::vector<std::uint16_t>{12, 13}));
    EXPECT_EQ(g1.m_aTexte, (std::vector<std::string>{"DE", "MA"}));
    EXPECT_EQ(g1.m_nMaxKurse, 2);
    EXPECT_EQ(g1.m_pVerknuepft, &g2);
    EXPECT_EQ(g1.m_nVerknuepftNr, 2);
    EXPECT_EQ(g2.m_pVerknuepft, nullptr);

    // Written again in another order than their ids: the first condition
    // lost its missing lesson and is rewritten, the second stays as it was.
    std::swap(geladen[0], geladen[1]);
    ModellSchreiben(sitzung, 6);
    const auto wieder = AlleZeilen<CDbCouplCond>(sitzung.m_Database, {"COUPL_COND_ID"});
    ASSERT_EQ(wieder.size(), 2U);
    for (const auto& satz : wieder) {
        EXPECT_EQ(satz->m_Counter, satz->m_SortId == 1 ? 6 : 5) << satz->m_SortId;
        if (satz->m_SortId == 1) {
            EXPECT_EQ(satz->m_LessonIds, ",1012,1013,");
        }
    }
    sitzung.m_State = CDbSitzung::kKeineSitzung;
    sitzung.m_Database.Close();
}

TEST_P(DbUnterricht, LessonSequencesKeepKindLessonsAndAUniqueName)
{
    KursUnterricht();
    CUnt* u12 = GetUntPerById(1012, 0);
    CUnt* u13 = GetUntPerById(1013, 0);
    ASSERT_NE(u12, nullptr);
    auto& folgen = TheDaten().m_apUntFolgen;
    for (const char art : {CUntFolg::kKursband, CUntFolg::kFolge}) {
        auto folge = std::make_unique<CUntFolg>(art);
        folge->m_strName = "Band";
        folge->m_nGleichzeitig = 2;
        folge->m_apUnterrichte = {u13, u12};
        folgen.push_back(std::move(folge));
    }
    folgen[0]->m_nFlags1 |= CUntFolg::kFixiert;
    ModellSchreiben(m_Sitzung, 5);

    auto zeilen = AlleZeilen<CDbLessonSequence>(m_Sitzung.m_Database, {"Type"});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0]->m_Type, 1);
    EXPECT_EQ(zeilen[1]->m_Type, 2);
    EXPECT_EQ(zeilen[1]->m_LessonIds, ",1013,1012,");
    EXPECT_EQ(zeilen[1]->m_Flags, "F");
    EXPECT_EQ(zeilen[0]->m_Flags, "");
    EXPECT_EQ(zeilen[0]->m_TERM_ID, 0);
    // Another program named a lesson twice.
    ASSERT_TRUE(m_Sitzung.m_Database.IsOpen());
    {
        CDbLessonSequence satz(kDbDsn, &m_Sitzung.m_Database);
        satz.m_Filter = {{"Type", DbVergleich::Gleich, 1}};
        satz.Open();
        satz.Edit();
        satz.m_LessonIds = ",1012,1012,1013,";
        satz.Update();
        satz.Close();
    }

    CSchule schule;
    CSchulAuswahl auswahl(schule);
    KursUnterricht();
    CDbSitzung& sitzung = TheDbSitzung();
    ModellAnmelden(sitzung, GetParam());
    sitzung.m_State = CDbSitzung::kAnmelden;
    sitzung.m_Alone = true;
    for (CDbTab* tab : sitzung.m_Tabs) {
        if (tab->GetTabCode() != CDbTabLessonSequence::kCode) continue;
        tab->ReadTable();
        tab->AfterRead();
    }
    sitzung.m_Alone = false;
    const auto& geladen = TheDaten().m_apUntFolgen;
    ASSERT_EQ(geladen.size(), 2U);
    const CUntFolg& folge = geladen[0]->m_cArt == CUntFolg::kFolge ? *geladen[0] : *geladen[1];
    const CUntFolg& band = geladen[0]->m_cArt == CUntFolg::kFolge ? *geladen[1] : *geladen[0];
    EXPECT_EQ(folge.m_apUnterrichte, (std::vector<CUnt*>{GetUntPerById(1012, 0), GetUntPerById(1013, 0)}));
    EXPECT_EQ(band.m_nGleichzeitig, 2);
    EXPECT_NE(band.m_nFlags1 & CUntFolg::kFixiert, 0);
    // The second of the two names was made unique, in the model and the row.
    EXPECT_EQ(folge.m_strName, "Band");
    EXPECT_EQ(band.m_strName, "Band1");
    zeilen = AlleZeilen<CDbLessonSequence>(sitzung.m_Database, {"Type"});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[1]->m_Name, "Band1");
    sitzung.m_State = CDbSitzung::kKeineSitzung;
    sitzung.m_Database.Close();
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbUnterricht, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
