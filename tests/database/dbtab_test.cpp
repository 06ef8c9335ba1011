// The table accessor base on both engines: a fixture accessor serves the
// model's class list from the table "Fixture". Filters, the full load with
// its placeholder and deleted rows, the per-term copies of three terms and
// the tracking of deleted rows over them, the day limits' BlankFlags, the
// common columns both ways, numbering and removing a school's rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "base/periodenzahl.h"
#include "database/datenbank.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/recordset.h"
#include "fixturesatz.h"
#include "fixturetab.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/kla.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace {

constexpr std::int32_t kSchule = 1;
constexpr std::int32_t kJahr = 2026;
constexpr std::int32_t kVersion = 1;

// The accessor of the tests: keys FIXTURE_ID and TERM_ID, and the day
// limits read with the row.
class CDbTabFixture : public CDbTabFixtureSchluessel {
public:
    explicit CDbTabFixture(CDbSitzung& sitzung) : CDbTabFixtureSchluessel(sitzung, 100) {}

    bool CreateMemCElement() override
    {
        if (!CDbTab::CreateMemCElement()) return false;
        ExchangeKlaLeFields(static_cast<CDbElementKlaLe&>(*GetRecord()), kSatzZuElement);
        return true;
    }
};

struct CZeile {
    std::int32_t id = 0;
    std::int32_t term = 0;
    std::string name;
    bool deleted = false;
    std::int32_t counter = 5;
    std::int32_t sortId = 0;
    std::int32_t schule = kSchule;
    std::int32_t version = kVersion;
};

class DbTab : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        m_Db.OpenEx(TestVerbindung(GetParam()));
        m_Db.ExecuteSQL("DELETE FROM \"Fixture\"");
        fixture::Leeren();
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        CDbSitzung& sitzung = TheDbSitzung();
        sitzung.m_SchoolId = kSchule;
        sitzung.m_SchoolYearId = kJahr;
        sitzung.m_Version = kVersion;
        sitzung.m_UserId = 9;
        sitzung.m_strUser = "Anna";
        sitzung.m_CounterNew = 17;
        sitzung.m_State = CDbSitzung::kAnmelden;
        testenv::Meldungen().Clear();
        m_Satz = std::make_unique<CDbFixture>(kDbDsn, &m_Db);
        m_Tab = std::make_unique<CDbTabFixture>(sitzung);
        m_Tab->Init(m_Satz.get(), &Klassen(), {});
    }

    void TearDown() override
    {
        m_Tab.reset();
        fixture::Leeren();
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        CDbSitzung& sitzung = TheDbSitzung();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Alone = false;
        sitzung.m_AloneAtLogin = false;
        testenv::Meldungen().Clear();
    }

    static CElListe& Klassen() { return *TheDaten().GetListe('K'); }

    void Einfuegen(const CZeile& zeile, const std::function<void(CDbFixture&)>& mehr = {})
    {
        CDbFixture satz(kDbDsn, &m_Db);
        satz.m_Filter = {{"FIXTURE_ID", DbVergleich::Gleich, -1}};
        satz.Open(CRecordset::dynaset);
        satz.AddNew();
        satz.m_SCHOOL_ID = zeile.schule;
        satz.m_SCHOOLYEAR_ID = kJahr;
        satz.m_VERSION_ID = static_cast<std::uint8_t>(zeile.version);
        satz.m_Id = zeile.id;
        satz.m_TERM_ID = zeile.term;
        satz.m_Name = zeile.name;
        satz.m_Deleted = zeile.deleted;
        satz.m_Counter = zeile.counter;
        satz.m_USER_ID = 2;
        satz.m_SortId = zeile.sortId;
        if (mehr) mehr(satz);
        satz.Update();
    }

    // Id, term, deleted, counter and writer of every row, in key order.
    std::vector<std::tuple<std::int32_t, std::int32_t, bool, std::int32_t, std::int32_t>> Zeilen()
    {
        CDbFixture satz(kDbDsn, &m_Db);
        satz.m_Sort = {"SCHOOL_ID", "VERSION_ID", "FIXTURE_ID", "TERM_ID"};
        satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
        std::vector<std::tuple<std::int32_t, std::int32_t, bool, std::int32_t, std::int32_t>> zeilen;
        for (; !satz.IsEOF(); satz.MoveNext())
            zeilen.emplace_back(satz.m_Id, satz.m_TERM_ID, satz.m_Deleted, satz.m_Counter, satz.m_USER_ID);
        return zeilen;
    }

    std::vector<std::string> Namen() const
    {
        std::vector<std::string> namen;
        for (const auto& element : Klassen().Elemente()) namen.push_back(element->m_strName);
        return namen;
    }

    // Class 12 "5a" in three terms, its Longname naming the term; the
    // second term current.
    void DreiTerme(bool zweiterGeloescht = false)
    {
        SetPeriodenZahl(3);
        SetAktuellePeriode(1);
        for (std::int32_t term : {1, 2, 3}) {
            Einfuegen({12, term, "5a", term == 2 && zweiterGeloescht},
                      [term](CDbFixture& s) { s.m_Longname = "Term " + std::to_string(term); });
        }
    }

    CDatabase m_Db;
    std::unique_ptr<CDbFixture> m_Satz;
    std::unique_ptr<CDbTabFixture> m_Tab;
};

TEST_P(DbTab, FiltersTakeTheScopeTheCounterLimitAndTheCurrentTerm)
{
    struct CFall {
        const char* was;
        std::int32_t limit;
        int terme;
        std::uint8_t zustand;
        bool nurAktuelle;
        const char* ende;
    };
    const std::string scope = "SCHOOL_ID = 1 and SCHOOLYEAR_ID = 2026 and VERSION_ID = 1";
    const CFall faelle[] = {
        {"limit 0", 0, 1, CDbSitzung::kOffen, false, ""},
        {"no limit", -1, 1, CDbSitzung::kOffen, false, ""},
        {"limit 17", 17, 1, CDbSitzung::kOffen, false, " and Counter < 17"},
        {"current term only, second term", 0, 3, CDbSitzung::kOffen, true, " and TERM_ID = 2"},
        {"current term only, but loading", 0, 3, CDbSitzung::kAnmelden, true, ""},
        {"current term only, one term", 0, 1, CDbSitzung::kOffen, true, ""},
        {"three terms, flag clear", 0, 3, CDbSitzung::kOffen, false, ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        SetPeriodenZahl(fall.terme);
        SetAktuellePeriode(1);
        TheDbSitzung().m_State = fall.zustand;
        m_Tab->m_bNurAktuellePeriode = fall.nurAktuelle;
        EXPECT_EQ(m_Tab->GetFilter(fall.limit), scope + fall.ende);
    }
}

TEST_P(DbTab, KeyFilterSelectsTheRowsOfClass12InTheSecondTerm)
{
    DreiTerme();
    Einfuegen({13, 2, "5b"});
    TheDbSitzung().m_State = CDbSitzung::kOffen;
    auto kla = CElListe::NewElement('K');
    auto& kopie = static_cast<CKla&>(*kla);
    kopie.m_nNummer = 12;
    kopie.m_nPeriode = 1;

    m_Tab->SetKeyFilter(&kopie);
    EXPECT_EQ(FilterText(m_Satz->m_Filter),
              "SCHOOL_ID = 1 and SCHOOLYEAR_ID = 2026 and VERSION_ID = 1 and FIXTURE_ID = 12 and TERM_ID = 2");
    ASSERT_TRUE(m_Tab->OpenRecordset(1));
    EXPECT_EQ(m_Satz->GetRecordCount(), 1);
    EXPECT_EQ(m_Satz->m_Longname, "Term 2");
    m_Satz->Close();
}

// A load only reads: placeholders and rows marked deleted make nothing and
// stay as they are, also for a user working alone; their ids stay taken.
TEST_P(DbTab, FullLoadSkipsPlaceholdersAndDeletedRowsAndWritesNothing)
{
    using Z = std::tuple<std::int32_t, std::int32_t, bool, std::int32_t, std::int32_t>;
    const std::vector<Z> unberuehrt{{1, 0, false, 5, 2}, {2, 0, false, 9, 2}, {3, 0, false, 4, 2}, {4, 0, true, 11, 2},
                                    {5, 0, false, 4, 2}, {7, 0, false, 30, 2}, {6, 0, false, 30, 2}};
    for (const bool allein : {false, true}) {
        SCOPED_TRACE(allein);
        SetUp();
        TheDbSitzung().m_Alone = allein;
        TheDbSitzung().m_AloneAtLogin = allein;
        Einfuegen({1, 0, "1a", false, 5, 2});
        Einfuegen({2, 0, "1b", false, 9, 1});
        Einfuegen({3, 0, ".", false, 4, 3});
        Einfuegen({4, 0, "alt", true, 11, 4});
        Einfuegen({5, 0, "", false, 4, 5});
        Einfuegen({6, 0, "fremd", false, 30, 6, 2});
        Einfuegen({7, 0, "v2", false, 30, 7, kSchule, 2});

        EXPECT_EQ(m_Tab->ReadTable(), 5);
        // Ordered by SortId; nothing made of placeholders or deleted rows.
        EXPECT_EQ(Namen(), (std::vector<std::string>{"1b", "1a"}));
        EXPECT_EQ(m_Tab->m_CounterLast, 11);
        EXPECT_EQ(m_Tab->m_MaxId, 5);
        EXPECT_FALSE(m_Satz->IsOpen());
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        EXPECT_EQ(Zeilen(), unberuehrt);
        TearDown();
    }
}

TEST_P(DbTab, CommonColumnsGoIntoTheElementAndBackUnchanged)
{
    // The room comes from the list of the registered room accessor.
    CElement* raum = TheDaten().GetListe('R')->Add(CElListe::NewElement('R'));
    raum->Reset();
    raum->m_strName = "R1";
    raum->m_nNummer = 40;
    CDbTab raeume(TheDbSitzung(), 102);
    raeume.Init(nullptr, TheDaten().GetListe('R'), {});
    TheDbSitzung().m_Tabs.push_back(&raeume);
    struct CAbmelden {
        ~CAbmelden() { TheDbSitzung().m_Tabs.pop_back(); }
    } abmelden;

    Einfuegen({1, 0, "1a"}, [](CDbFixture& s) {
        s.m_ROOM_ID = 40;
        s.m_Longname = "Klasse 1a";
        s.m_Text = "Text";
        s.m_Statistics = "AB";
        s.m_Flags = "XN";
        s.m_ForeColor = 255;
        s.m_BackColor = 0;
        s.m_Factor = "1500";
        s.m_ForeignKey = "K-1";
        s.m_ForeignData = "daten";
    });
    ASSERT_EQ(m_Tab->ReadTable(), 1);
    ASSERT_EQ(Klassen().GetSize(), 1);
    const CElement& kla = *Klassen().GetAt(0);
    EXPECT_EQ(kla.m_nNummer, 1);
    EXPECT_EQ(kla.m_strLangname, "Klasse 1a");
    EXPECT_EQ(kla.m_strText, "Text");
    EXPECT_EQ(kla.m_aMerkmale, (std::vector<std::uint8_t>{'A', 'B'}));
    EXPECT_TRUE(kla.m_nFlags1 & CElement::kFixiert);
    EXPECT_TRUE(kla.m_nFlags1 & CElement::kNichtDrucken);
    EXPECT_TRUE(kla.m_nFlags1 & CElement::kEigeneFarben);
    EXPECT_EQ(kla.m_nVordergrund, 255U);
    EXPECT_EQ(kla.m_nFaktor, 150000);
    EXPECT_EQ(kla.m_strFremdschluessel, "K-1");
    EXPECT_EQ(kla.m_pRaum, raum);

    // Written back, the row compares equal to the one read.
    CDbFixture gelesen(kDbDsn, &m_Db);
    gelesen.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    CDbFixture geschrieben;
    m_Tab->SetCurrentElement(Klassen().GetAt(0));
    m_Tab->CopyTermElementToSatz(geschrieben);
    m_Tab->ExchangeKlaLeFields(geschrieben, CDbTab::kElementZuSatz);
    EXPECT_TRUE(geschrieben.IsEqual(gelesen));
    EXPECT_EQ(geschrieben.m_Counter, 17);
    EXPECT_EQ(geschrieben.m_USER_ID, 9);
}

TEST_P(DbTab, WriteSortIdsNumbersTheRowsInListOrder)
{
    Einfuegen({1, 0, "1a", false, 5, 20});
    Einfuegen({2, 0, "1b", false, 5, 10});
    Einfuegen({3, 0, ".", false, 5, 30});
    ASSERT_EQ(m_Tab->ReadTable(), 3);
    m_Tab->WriteSortIds();
    EXPECT_FALSE(m_Satz->IsOpen());

    CDbFixture satz(kDbDsn, &m_Db);
    satz.m_Sort = {"FIXTURE_ID"};
    satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    std::vector<std::int32_t> sortIds;
    for (; !satz.IsEOF(); satz.MoveNext()) sortIds.push_back(satz.m_SortId);
    // The row without element in the model gets 0.
    EXPECT_EQ(sortIds, (std::vector<std::int32_t>{2, 1, 0}));
}

TEST_P(DbTab, BlankFlagsThreeReadsTheDailyMaximumAsAWholeDay)
{
    Einfuegen({1, 0, "1a"}, [](CDbFixture& s) {
        s.m_BlankFlags = "3";
        s.m_MinutMinutesPerDayMax = 500;
        s.m_MinutMinutesPerDayMin = 200;
        s.m_LssnPerDayMax = 6;
    });
    ASSERT_EQ(m_Tab->ReadTable(), 1);
    const auto& kla = static_cast<const CKla&>(*Klassen().GetAt(0));
    EXPECT_EQ(kla.m_nMinutenProTagMax, 1440);
    EXPECT_TRUE(kla.m_nGrenzFlags2 & CKlaLe::kMinutenMaxLeer);
    EXPECT_EQ(kla.m_nMinutenProTagMin, 200);
    EXPECT_FALSE(kla.m_nGrenzFlags & CKlaLe::kMinutenMinLeer);
    EXPECT_EQ(kla.m_nStdProTagMax, 6);

    // Written back: only the letter of the unset limit; before a write the
    // record's not-set marks follow the letters.
    CDbFixture satz;
    m_Tab->SetCurrentElement(Klassen().GetAt(0));
    m_Tab->ExchangeKlaLeFields(satz, CDbTab::kElementZuSatz);
    EXPECT_EQ(satz.m_BlankFlags, "3");
    satz.m_NichtGesetzt = {};
    m_Tab->ExchangeKlaLeFields(satz, 0);
    for (int i = 0; i < CDbElementKlaLe::kNichtGesetztAnzahl; ++i) EXPECT_EQ(satz.m_NichtGesetzt[i], i == 6) << i;
}

TEST_P(DbTab, ThreeTermsLoadIntoOneContainerAndTheWalkVisitsEachCopy)
{
    DreiTerme();
    EXPECT_EQ(m_Tab->ReadTable(), 3);
    ASSERT_EQ(Klassen().GetSize(), 1);
    CElement* basis = Klassen().GetAt(0);
    EXPECT_EQ(basis->m_strLangname, "Term 2");
    EXPECT_FALSE(basis->IsGeloescht());
    ASSERT_EQ(PeriodenGruppen('K')->size(), 1U);
    for (std::int32_t term : {1, 2, 3}) {
        const CElement* kopie = m_Tab->FindElement(100, 12, term);
        ASSERT_NE(kopie, nullptr) << term;
        EXPECT_EQ(kopie->m_strLangname, "Term " + std::to_string(term));
        EXPECT_EQ(kopie->GetPeriodNr(), term);
    }

    std::vector<CElement*> kopien;
    EXPECT_EQ(m_Tab->CollectTermCopies(100, 12, kopien), 4);
    EXPECT_EQ(kopien.back(), basis);

    m_Tab->FillSortArray();
    std::vector<std::string> besucht;
    for (bool ende = m_Tab->First(CDbTab::kErstesSofort | CDbTab::kPerioden); !ende; ende = m_Tab->Next(0))
        besucht.push_back(m_Tab->GetCurElement()->m_strLangname);
    EXPECT_EQ(besucht, (std::vector<std::string>{"Term 1", "Term 2", "Term 3"}));
}

TEST_P(DbTab, TrackingDeletesAnElementOnlyWhenAllItsTermRowsAreDeleted)
{
    for (const bool einerLebt : {false, true}) {
        SCOPED_TRACE(einerLebt ? "one term's row live" : "all rows deleted");
        SetUp();
        DreiTerme();
        ASSERT_EQ(m_Tab->ReadTable(), 3);
        m_Db.ExecuteSQL("UPDATE \"Fixture\" SET \"Deleted\" = 1 WHERE \"TERM_ID\" <> ?",
                        std::vector<CDbWert>{einerLebt ? 3 : 0});

        m_Tab->m_bModelChanged = false;
        m_Tab->SetFilter(-1, 0);
        ASSERT_TRUE(m_Tab->OpenRecordset(1));
        m_Tab->TrackDeletedRows(1);
        while (!m_Tab->IsEndOfTable()) {
            m_Tab->TrackDeletedRows(0);
            m_Tab->MoveNext();
        }
        m_Tab->TrackDeletedRows(0);
        m_Satz->Close();

        EXPECT_EQ(Klassen().GetAt(0)->IsGeloescht(), !einerLebt);
        EXPECT_EQ(m_Tab->FindElement(100, 12, 1)->IsGeloescht(), !einerLebt);
        EXPECT_EQ(m_Tab->m_bModelChanged, !einerLebt);
        TearDown();
    }
}

TEST_P(DbTab, DeleteRowsRemovesTheScopeAndLeavesTheConnectionOpen)
{
    struct CFall {
        const char* was;
        std::int32_t jahr;
        std::int32_t version;
        std::vector<std::int32_t> bleiben;
    };
    const CFall faelle[] = {
        {"one version", kJahr, 1, {2, 3}},
        {"every version of the year", kJahr, 0, {3}},
        {"the whole school", 0, 0, {3}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        SetUp();
        Einfuegen({1, 0, "v1"});
        Einfuegen({2, 0, "v2", false, 5, 0, kSchule, 2});
        Einfuegen({3, 0, "andere", false, 5, 0, 2});
        EXPECT_TRUE(m_Tab->DeleteRows(kSchule, fall.jahr, fall.version));
        EXPECT_TRUE(m_Db.IsOpen());
        std::vector<std::int32_t> ids;
        for (const auto& zeile : Zeilen()) ids.push_back(std::get<0>(zeile));
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, fall.bleiben);
        TearDown();
    }
    SetUp();
    m_Db.Close();
    EXPECT_FALSE(m_Tab->DeleteRows(kSchule, 0, 0));
}

TEST_P(DbTab, OpenFailureShowsTheErrorBoxWithCodeAndTable)
{
    m_Db.Close();
    m_Tab->SetCurrentElement(nullptr);
    EXPECT_FALSE(m_Tab->OpenRecordset(0));
    EXPECT_TRUE(m_Tab->IsEndOfTable());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("\n801 [Fixture] - "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbTab, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

// ---- without a database ------------------------------------------------------

class DbTabModell : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::Leeren();
        SetPeriodenZahl(1);
        testenv::Meldungen().Clear();
        m_Tab.Init(nullptr, TheDaten().GetListe('K'), {});
    }
    void TearDown() override
    {
        fixture::Leeren();
        testenv::Meldungen().Clear();
    }

    CElement* Klasse(const std::string& name, std::int32_t id)
    {
        CElement* kla = TheDaten().GetListe('K')->Add(CElListe::NewElement('K'));
        kla->Reset();
        kla->m_strName = name;
        kla->m_nNummer = id;
        return kla;
    }

    std::vector<std::int32_t> Ids() const
    {
        std::vector<std::int32_t> ids;
        for (const CElement* element : m_Tab.SortArrayEntries()) ids.push_back(element->m_nNummer);
        return ids;
    }

    CDbTabFixture m_Tab{TheDbSitzung()};
};

TEST_F(DbTabModell, SortArrayNarrowsEachPassToTheSwappedRange)
{
    struct CFall {
        std::vector<std::int32_t> ids;
        int vergleiche;
    };
    const CFall faelle[] = {
        {{7}, 0},
        {{1, 2, 3, 4}, 3},
        {{2, 1, 3, 4}, 6},
        {{4, 3, 2, 1}, 12},
        {{2, 1, 3, 4, 5, 6, 7, 8}, 10},
        {{1, 2, 3, 4, 5, 6, 0}, 26},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.ids));
        fixture::Leeren();
        for (std::int32_t id : fall.ids) Klasse("k" + std::to_string(id), id);
        m_Tab.FillSortArray();
        EXPECT_EQ(m_Tab.SortArray(1), fall.vergleiche);
        auto sortiert = fall.ids;
        std::sort(sortiert.begin(), sortiert.end());
        EXPECT_EQ(Ids(), sortiert);
    }
}

TEST_F(DbTabModell, NumberingFillsMissingIdsAboveTheHighest)
{
    for (std::int32_t id : {5, 0, 3, 0}) Klasse("k", id);
    m_Tab.AssignMissingIds();
    std::vector<std::int32_t> ids;
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) ids.push_back(element->m_nNummer);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5, 6, 3, 7}));

    fixture::Leeren();
    for (std::int32_t id : {5, 0, 3, 0}) Klasse("k", id);
    m_Tab.RenumberIds();
    std::vector<std::pair<std::int32_t, std::int32_t>> nummern;
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) nummern.emplace_back(element->m_nNummer, element->m_nNummer2);
    EXPECT_EQ(nummern, (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 1}, {6, 2}, {3, 3}, {7, 4}}));
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{3, 5, 6, 7}));
}

TEST_F(DbTabModell, WithoutAReservedBlockNoIdIsHandedOut)
{
    // No connection: nothing can be reserved, and nothing is made up.
    std::int32_t id = -1;
    std::int32_t sortId = -1;
    std::string text = "x";
    EXPECT_FALSE(m_Tab.GetNewId(id, text, sortId));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(sortId, -1);
    EXPECT_EQ(text, "x");
}

TEST_F(DbTabModell, PlaceholdersAreMarkedDeletedAfterTheLoadWhenOthersExist)
{
    Klasse(".", 1);
    Klasse("", 2);
    Klasse("1a", 3);
    m_Tab.AfterRead();
    std::vector<bool> geloescht;
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) geloescht.push_back(element->IsGeloescht());
    EXPECT_EQ(geloescht, (std::vector<bool>{true, true, false}));

    fixture::Leeren();
    CElement* allein = Klasse("", 2);
    m_Tab.AfterRead();
    EXPECT_FALSE(allein->IsGeloescht());
}

TEST_F(DbTabModell, ErrorBoxNamesTheElementAndAsksForOkAgain)
{
    m_Tab.SetCurrentElement(Klasse("1a", 1));
    m_Tab.ShowDbError("Fehler", "State:23000", 401, CDbTab::kMitElement | CDbTab::kNochmalsOk);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    // The box puts a line break before a text of its own.
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "\nFehler\n401  - State:23000\n\n1a\n\nBitte nochmals OK drücken");
}

// A step's database error is shown with the first code, another one the
// call names with the second; what the call leaves out passes on unshown.
TEST_F(DbTabModell, AStepsErrorIsShownWithItsCodeOrPassesOn)
{
    using Auch = CDbTab::Auch;
    const auto db = [] { throw CDbFehler(CDbFehler::Art::Treiber, "42000", 7, "kaputt"); };
    const auto logik = [] { throw std::logic_error("logik"); };
    const auto laufzeit = [] { throw std::runtime_error("laufzeit"); };
    struct Fall {
        std::function<void()> schritt;
        Auch auch;
        const char* gezeigt;  // the start of the box's code line; null: passes on
    };
    const std::vector<Fall> faelle{
        {db, Auch::Keine, "\n401 "},        {db, Auch::Logikfehler, "\n401 "},
        {logik, Auch::Alle, "\n402 "},      {logik, Auch::Logikfehler, "\n402 "},
        {logik, Auch::Keine, nullptr},      {laufzeit, Auch::Alle, "\n402 "},
        {laufzeit, Auch::Logikfehler, nullptr},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(i);
        testenv::Meldungen().Clear();
        const Fall& fall = faelle[i];
        if (fall.gezeigt == nullptr) {
            EXPECT_THROW(m_Tab.AusfuehrenOderMelden(fall.schritt, 401, 402, 0, fall.auch), std::exception);
            EXPECT_TRUE(testenv::Meldungen().boxes.empty());
            continue;
        }
        EXPECT_FALSE(m_Tab.AusfuehrenOderMelden(fall.schritt, 401, 402, 0, fall.auch));
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find(fall.gezeigt), std::string::npos);
    }
    testenv::Meldungen().Clear();
    bool gelaufen = false;
    EXPECT_TRUE(m_Tab.AusfuehrenOderMelden([&] { gelaufen = true; }, 401, 402));
    EXPECT_TRUE(gelaufen);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(DbTabModell, AWritingTableWithoutItsOwnRecordIsReported)
{
    EXPECT_EQ(m_Tab.UpdateSatz(1), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "\nvirtuelle Methode UpdateSatz (CElement *pEl) sollte nicht aufgerufgen werden");
}

TEST_F(DbTabModell, OwnersOfASubTableStayAscendingByCode)
{
    CDbTab sub(TheDbSitzung(), 60);
    CDbTab hoch(TheDbSitzung(), 103);
    CDbTab tief(TheDbSitzung(), 2);
    hoch.Init(nullptr, nullptr, {&sub, nullptr});
    tief.Init(nullptr, nullptr, {&sub});
    hoch.Init(nullptr, nullptr, {&sub});
    EXPECT_TRUE(sub.m_bIsSubTable);
    EXPECT_EQ(sub.Owners(), (std::vector<CDbTab*>{&tief, &hoch}));
    EXPECT_EQ(hoch.SubTabs(), (std::vector<CDbTab*>{&sub}));
}

}  // namespace
