// The write engine of the accessor base on both engines: the merge of the
// class list with the table "Fixture" (inserts, updates, rows of vanished
// and of deleted elements, rows written earlier in the same cycle), the
// conflict test against other users' writes, and sub-rows numbered under
// their owners.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/periodenzahl.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabuser.h"
#include "database/dbuser.h"
#include "fixturesatz.h"
#include "fixturetab.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace dbschreiben_test {

constexpr std::int32_t kNeu = 17;
constexpr std::int32_t kIch = 9;
constexpr std::int32_t kAndere = 2;

// The classes written to "Fixture", keyed and sorted by FIXTURE_ID and
// TERM_ID; deleted classes stay in the element array, so that their rows
// are removed.
class CSchreibTab final : public CDbTabFixtureSchluessel {
public:
    explicit CSchreibTab(CDbSitzung& sitzung) : CDbTabFixtureSchluessel(sitzung, 100) {}

    void FillSortArray() override
    {
        m_aSortArray.clear();
        for (const auto& element : GetListe()->Elemente()) m_aSortArray.push_back(element.get());
        std::sort(m_aSortArray.begin(), m_aSortArray.end(),
                  [](const CElement* a, const CElement* b) { return a->m_nNummer < b->m_nNummer; });
    }
    CDbElement0* UpdateSatz(int /*zeile*/) override
    {
        CopyTermElementToSatz(m_Soll);
        return &m_Soll;
    }

private:
    CDbFixture m_Soll;
};

struct CZeile {
    std::int32_t id = 0;
    std::string name;
    std::int32_t counter = 5;
    std::int32_t user = kIch;
    bool deleted = false;
    std::int32_t number = 0;
    bool operator==(const CZeile&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CZeile& z)
{
    return os << "{" << z.id << " " << z.name << " c" << z.counter << " u" << z.user << (z.deleted ? " deleted" : "") << "}";
}

struct CKlasse {
    std::int32_t id = 0;
    std::string name;
    bool geloescht = false;
};

class DbSchreiben : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        fixture::Leeren();
        SetPeriodenZahl(1);
        testenv::Meldungen().Clear();
        CDbSitzung& sitzung = TheDbSitzung();
        sitzung.m_Database.Close();
        TestAnmelden(sitzung, GetParam(), kIch);
        sitzung.m_Database.ExecuteSQL("DELETE FROM \"Fixture\"");
        sitzung.SetCounterNew(kNeu);
        sitzung.m_strKonflikte.clear();
        sitzung.m_strLetzterKonflikt.clear();
        CDbUser ben;
        ben.m_USER_ID = kAndere;
        ben.m_Name = "Ben";
        sitzung.UserTab().m_aUsers = {ben};
        m_Satz = std::make_unique<CDbFixture>(kDbDsn, &sitzung.m_Database);
        m_Tab = std::make_unique<CSchreibTab>(sitzung);
        m_Tab->Init(m_Satz.get(), TheDaten().GetListe('K'), {});
    }

    void TearDown() override
    {
        m_Tab.reset();
        m_Satz.reset();
        CDbSitzung& sitzung = TheDbSitzung();
        sitzung.UserTab().m_aUsers.clear();
        sitzung.m_Database.Close();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        fixture::Leeren();
        testenv::Meldungen().Clear();
    }

    void Einfuegen(const CZeile& zeile)
    {
        CDbFixture satz(kDbDsn, &TheDbSitzung().m_Database);
        satz.m_Filter = {{"FIXTURE_ID", DbVergleich::Gleich, -1}};
        satz.Open();
        satz.AddNew();
        satz.m_SCHOOL_ID = 1;
        satz.m_SCHOOLYEAR_ID = 2026;
        satz.m_VERSION_ID = 1;
        satz.m_Id = zeile.id;
        satz.m_Name = zeile.name;
        satz.m_Counter = zeile.counter;
        satz.m_USER_ID = zeile.user;
        satz.m_Deleted = zeile.deleted;
        satz.m_Number = zeile.number;
        satz.Update();
    }

    std::vector<CZeile> Zeilen()
    {
        CDbFixture satz(kDbDsn, &TheDbSitzung().m_Database);
        satz.m_Sort = {"FIXTURE_ID"};
        satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
        std::vector<CZeile> zeilen;
        for (; !satz.IsEOF(); satz.MoveNext())
            zeilen.push_back({satz.m_Id, satz.m_Name, satz.m_Counter, satz.m_USER_ID, satz.m_Deleted});
        return zeilen;
    }

    static void Klasse(const CKlasse& klasse)
    {
        CElement* kla = TheDaten().GetListe('K')->Add(CElListe::NewElement('K'));
        kla->Reset();
        kla->m_strName = klasse.name;
        kla->m_nNummer = klasse.id;
        if (klasse.geloescht) kla->SetGeloescht(true);
    }

    std::unique_ptr<CDbFixture> m_Satz;
    std::unique_ptr<CSchreibTab> m_Tab;
};

TEST_P(DbSchreiben, TheMergeBringsTheTableInLineWithTheModel)
{
    struct CFall {
        const char* was;
        std::vector<CZeile> vorher;
        std::vector<CKlasse> modell;
        std::uint8_t zustand;
        int geschrieben;
        std::vector<CZeile> nachher;
    };
    const std::uint8_t offen = CDbSitzung::kOffen;
    const std::uint8_t schreiben = CDbSitzung::kModellSchreiben;
    const CFall faelle[] = {
        {"an empty model marks every row Deleted",
         {{1, "1a"}, {2, "2a", 5, kAndere}},
         {},
         offen,
         0,
         {{1, "1a", kNeu, kIch, true}, {2, "2a", kNeu, kIch, true}}},
        {"changed row updated, new element inserted, vanished row deleted",
         {{1, "1a"}, {3, "3a"}},
         {{1, "1b"}, {2, "2a"}},
         offen,
         2,
         {{1, "1b", kNeu}, {2, "2a", kNeu}, {3, "3a", kNeu, kIch, true}}},
        // The unchanged row of 4a is left as it is.
        {"a deleted element gets no row and loses the one it had",
         {{1, "1a"}, {4, "4a"}},
         {{1, "1a", true}, {2, "2a", true}, {4, "4a"}},
         offen,
         1,
         {{4, "4a"}}},
        {"a row inserted earlier in the cycle is passed over when met again",
         {{2, "2a"}},
         {{1, "1a"}, {3, "3a"}},
         offen,
         2,
         {{1, "1a", kNeu}, {2, "2a", kNeu, kIch, true}, {3, "3a", kNeu}}},
        // The unchanged row of 1a is left as it is.
        {"elements after the last row are inserted, rows after the last element deleted",
         {{1, "1a"}, {5, "5a"}, {6, "6a"}},
         {{1, "1a"}, {2, "2a"}, {3, "3a"}},
         offen,
         2,
         {{1, "1a"}, {2, "2a", kNeu}, {3, "3a", kNeu}, {5, "5a", kNeu, kIch, true}, {6, "6a", kNeu, kIch, true}}},
        {"the whole-model write leaves unchanged rows alone",
         {{1, "1a"}, {2, "2a"}},
         {{1, "1a"}, {2, "2b"}},
         schreiben,
         1,
         {{1, "1a", 5}, {2, "2b", kNeu}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TheDbSitzung().m_Database.ExecuteSQL("DELETE FROM \"Fixture\"");
        fixture::Leeren();
        for (const auto& zeile : fall.vorher) Einfuegen(zeile);
        for (const auto& klasse : fall.modell) Klasse(klasse);
        TheDbSitzung().m_State = fall.zustand;
        m_Tab->m_CounterLast = 5;
        m_Tab->FillSortArray();
        TheDbSitzung().m_Step = 0;
        EXPECT_EQ(m_Tab->WriteTable(), fall.geschrieben);
        EXPECT_EQ(Zeilen(), fall.nachher);
        // The last element's write marks its end for the stuck-cycle report.
        EXPECT_EQ(TheDbSitzung().m_Step, fall.modell.empty() ? 0 : 138);
        EXPECT_EQ(m_Tab->GetKonflikte(), "");
        EXPECT_FALSE(m_Satz->IsOpen());
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_P(DbSchreiben, ARowAnotherUserWroteSinceTheLoadIsLeftAloneAndNamedOnce)
{
    // Row 1: Ben after this program's load; row 2: Ben before it; row 3:
    // this user after it.
    Einfuegen({1, "1a", 12, kAndere});
    Einfuegen({2, "2a", 8, kAndere});
    Einfuegen({3, "3a", 12, kIch});
    for (const CKlasse& klasse : {CKlasse{1, "1b"}, CKlasse{2, "2b"}, CKlasse{3, "3b"}}) Klasse(klasse);
    TheDbSitzung().m_State = CDbSitzung::kOffen;
    m_Tab->m_CounterLast = 10;
    m_Tab->FillSortArray();
    EXPECT_EQ(m_Tab->WriteTable(), 2);
    EXPECT_EQ(Zeilen(), (std::vector<CZeile>{{1, "1a", 12, kAndere}, {2, "2b", kNeu}, {3, "3b", kNeu}}));
    EXPECT_EQ(m_Tab->GetKonflikte(), "1b (Ben)");
    // The same conflict again directly after adds nothing.
    m_Tab->WriteTable();
    EXPECT_EQ(m_Tab->GetKonflikte(), "1b (Ben)");
    m_Tab->AddConflictUser("4a", 0);
    EXPECT_EQ(m_Tab->GetKonflikte(), "1b (Ben), 4a");
    // A table never re-read collects no conflicts.
    m_Tab->m_bNoReRead = true;
    m_Tab->AddConflictUser("5a", kAndere);
    EXPECT_EQ(m_Tab->GetKonflikte(), "1b (Ben), 4a");
}

TEST_P(DbSchreiben, ABusyRowIsNotedTwiceAndShownTheThirdTime)
{
    Einfuegen({1, "1a"});
    Klasse({1, "1b"});
    TheDbSitzung().m_State = CDbSitzung::kOffen;
    m_Tab->m_CounterLast = 5;
    m_Tab->FillSortArray();
    // Another connection holds the row.
    CDatabase andere;
    andere.OpenEx(TestVerbindung(GetParam()));
    andere.BeginTrans();
    andere.ExecuteSQL("UPDATE \"Fixture\" SET \"Owner\" = \"Owner\"");
    const auto& boxen = testenv::Meldungen().boxes;
    for (int versuch = 1; versuch <= 2; ++versuch) {
        EXPECT_EQ(m_Tab->WriteTable(), 0) << versuch;
        EXPECT_EQ(m_Tab->GetKonflikte(), "1b");
        EXPECT_TRUE(boxen.empty());
    }
    EXPECT_EQ(m_Tab->WriteTable(), 0);
    ASSERT_EQ(boxen.size(), 1U);
    EXPECT_NE(boxen[0].text.find("\n402 [Fixture] - "), std::string::npos) << boxen[0].text;
    andere.Rollback();
    EXPECT_EQ(m_Tab->WriteTable(), 1);
    EXPECT_EQ(m_Tab->m_nUpdateFehler, 0);
    EXPECT_EQ(Zeilen(), (std::vector<CZeile>{{1, "1b", kNeu}}));
}

// Numbered sub-rows of the classes: Number is the row's place under its
// class; the desired rows come from the class's name, one per letter.
class CUnterTab final : public CDbTab {
public:
    explicit CUnterTab(CDbSitzung& sitzung) : CDbTab(sitzung, 51) { m_bNumberSubSaetze = true; }

    [[nodiscard]] std::vector<std::string> GetOrderBy() const override
    {
        auto sort = CDbTab::GetOrderBy();
        sort.insert(sort.end(), {"FIXTURE_ID", "TERM_ID", "Number"});
        return sort;
    }
    int BuildSubSaetze() override
    {
        CDbTab* owner = GetCurOwner();
        const std::string name = owner->GetElementText();
        // Written in reverse: the sort puts them in order.
        for (std::size_t i = name.size(); i-- > 0;) {
            auto satz = std::make_unique<CDbFixture>();
            owner->CopyElementToSatz(*satz, false);
            satz->m_bNumber1 = false;
            satz->m_Number = 10 * static_cast<std::int32_t>(i + 1);
            satz->m_Name = std::string(1, name[i]);
            m_apSubSaetze.push_back(std::move(satz));
        }
        return static_cast<int>(m_apSubSaetze.size());
    }
};

TEST_P(DbSchreiben, SubRowsAreWrittenOwnerByOwnerAndNumberedFromOne)
{
    CDbSitzung& sitzung = TheDbSitzung();
    CDbFixture unterSatz(kDbDsn, &sitzung.m_Database);
    CUnterTab unter(sitzung);
    m_Tab->Init(m_Satz.get(), TheDaten().GetListe('K'), {&unter});
    unter.Init(&unterSatz, nullptr, {});
    // Class 1 had three sub-rows, class 2 one written in this cycle, class
    // 7 (gone from the model) one older.
    Einfuegen({1, "x", 5, kIch, false, 1});
    Einfuegen({1, "y", 5, kIch, false, 2});
    Einfuegen({1, "z", 5, kIch, false, 3});
    Einfuegen({2, "q", kNeu, kIch, false, 9});
    Einfuegen({7, "w", 5, kIch, false, 1});
    Klasse({1, "ab"});
    Klasse({2, "c"});
    sitzung.m_State = CDbSitzung::kOffen;
    m_Tab->m_CounterLast = 5;
    unter.m_CounterLast = 5;
    m_Tab->FillSortArray();
    EXPECT_EQ(unter.WriteSubTable(-1), 3);

    CDbFixture satz(kDbDsn, &sitzung.m_Database);
    satz.m_Sort = {"FIXTURE_ID", "Number"};
    satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    std::vector<std::tuple<std::int32_t, std::int32_t, std::string, bool>> zeilen;
    for (; !satz.IsEOF(); satz.MoveNext()) zeilen.emplace_back(satz.m_Id, satz.m_Number, satz.m_Name, satz.m_Deleted);
    EXPECT_EQ(zeilen, (std::vector<std::tuple<std::int32_t, std::int32_t, std::string, bool>>{
                          {1, 1, "a", false},
                          {1, 2, "b", false},
                          {1, 3, "z", true},
                          {2, 1, "c", false},
                          {2, 9, "q", false},
                          {7, 1, "w", true},
                      }));
    EXPECT_FALSE(unterSatz.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbSchreiben, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbschreiben_test
