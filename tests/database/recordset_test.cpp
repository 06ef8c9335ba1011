// The recordsets on both engines through the ODBC data sources of
// scripts/testdb: texts and numbers round trip whole, filters bind their
// values, Edit/Update and Delete reach exactly the row read, a change that
// reaches no row and a row another connection holds are errors, and a
// refused write leaves the row as read in the members.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/datenbank.h"
#include "database/dbfehler.h"
#include "database/detail/odbcanweisung.h"
#include "fixturesatz.h"
#include "testdatenbank.h"

namespace {

class DbRecordset : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        m_Db.OpenEx(TestVerbindung(GetParam()));
        m_Db.ExecuteSQL("DELETE FROM \"Fixture\"");
    }

    // A row of school 1 with the key and name given.
    void Einfuegen(std::int32_t id, const std::string& name, std::int32_t term = 0)
    {
        CDbFixture satz(kDbDsn, &m_Db);
        satz.Open();
        satz.AddNew();
        satz.m_SCHOOL_ID = 1;
        satz.m_Id = id;
        satz.m_TERM_ID = term;
        satz.m_Name = name;
        satz.Update();
    }

    // The rows of school 1 by key.
    void Oeffnen(CDbFixture& satz)
    {
        satz.m_Filter = {{"SCHOOL_ID", DbVergleich::Gleich, 1}};
        satz.m_Sort = {"SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "FIXTURE_ID", "TERM_ID"};
        satz.Open();
    }

    std::vector<std::int32_t> Schluessel()
    {
        CDbFixture satz(kDbDsn, &m_Db);
        Oeffnen(satz);
        std::vector<std::int32_t> ids;
        for (; !satz.IsEOF(); satz.MoveNext()) ids.push_back(satz.m_Id);
        return ids;
    }

    CDatabase m_Db;
};

// An id list in the stored form: a comma, then each number and a comma.
std::string IdListe(std::size_t mindestens)
{
    std::string liste = ",";
    for (int nr = 10000; liste.size() < mindestens; ++nr) liste += std::to_string(nr) + ",";
    return liste;
}

TEST_P(DbRecordset, ConnectsToTheEngineItNames)
{
    EXPECT_EQ(m_Db.Maschine(), GetParam());
}

TEST_P(DbRecordset, TextsComeBackWhole)
{
    const std::string liste = IdListe(300);
    ASSERT_GE(liste.size(), 300u);
    ASSERT_NE(liste[255], ',');  // the 255th character falls inside a number
    const std::vector<std::string> texte = {
        "Müller", liste, "O'Brien \"der\" Ältere; --", "", std::string(5000, 'x') + "ß"};
    std::int32_t id = 0;
    for (const auto& text : texte) {
        CDbFixture satz(kDbDsn, &m_Db);
        satz.Open();
        satz.AddNew();
        satz.m_SCHOOL_ID = 1;
        satz.m_Id = ++id;
        satz.m_Elements = text;
        satz.m_Name = text;
        satz.Update();
    }
    CDbFixture satz(kDbDsn, &m_Db);
    Oeffnen(satz);
    for (const auto& text : texte) {
        ASSERT_FALSE(satz.IsEOF());
        EXPECT_EQ(satz.m_Elements, text);
        EXPECT_EQ(satz.m_Name, text);
        satz.MoveNext();
    }
    EXPECT_TRUE(satz.IsEOF());
}

TEST_P(DbRecordset, NumbersKeepTheirRangeAtTheLimits)
{
    CDbFixture satz(kDbDsn, &m_Db);
    satz.Open();
    satz.AddNew();
    satz.m_SCHOOL_ID = 1;
    satz.m_SCHOOLYEAR_ID = std::numeric_limits<std::int32_t>::max();
    satz.m_Counter = std::numeric_limits<std::int32_t>::min();
    satz.m_VERSION_ID = 255;
    satz.m_USER_ID = 70000;  // no 16-bit column: ids only grow
    satz.m_Owner = 32768;
    satz.m_Deleted = true;
    satz.m_ForeColor = 0xFFFFFF;
    satz.m_BlocksLssnTo = 255;
    satz.m_Id = 1;
    satz.Update();

    CDbFixture gelesen(kDbDsn, &m_Db);
    Oeffnen(gelesen);
    ASSERT_EQ(gelesen.GetRecordCount(), 1);
    EXPECT_EQ(gelesen.m_SCHOOLYEAR_ID, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(gelesen.m_Counter, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(gelesen.m_VERSION_ID, 255);
    EXPECT_EQ(gelesen.m_USER_ID, 70000);
    EXPECT_EQ(gelesen.m_Owner, 32768);
    EXPECT_TRUE(gelesen.m_Deleted);
    EXPECT_EQ(gelesen.m_ForeColor, 0xFFFFFF);
    EXPECT_EQ(gelesen.m_BlocksLssnTo, 255);
    // Booleans are stored as 1 and 0.
    COdbcAnweisung anweisung(m_Db);
    anweisung.Ausfuehren("SELECT \"Deleted\" FROM \"Fixture\"", {});
    ASSERT_TRUE(anweisung.Naechste());
    EXPECT_EQ(anweisung.Zahl(1), 1);
}

TEST_P(DbRecordset, NullReadsAsZeroAndEmptyText)
{
    COdbcAnweisung anweisung(m_Db);
    anweisung.Ausfuehren("SELECT CAST(NULL AS INTEGER), CAST(NULL AS TEXT)", {});
    ASSERT_TRUE(anweisung.Naechste());
    EXPECT_EQ(anweisung.Zahl(1), 0);
    EXPECT_EQ(anweisung.Text(2), "");
}

TEST_P(DbRecordset, FilterValuesAreBoundAndRowsComeInSortOrder)
{
    Einfuegen(3, "Müller");
    Einfuegen(1, "Müller");
    Einfuegen(2, "Meier");
    Einfuegen(4, "Müller", 2);
    Einfuegen(4, "Müller", 1);

    CDbFixture satz(kDbDsn, &m_Db);
    satz.m_Filter = {{"Name", DbVergleich::Gleich, std::string("Müller")}, {"FIXTURE_ID", DbVergleich::Groesser, 1}};
    satz.m_Sort = {"FIXTURE_ID", "TERM_ID"};
    satz.Open();
    std::vector<std::pair<std::int32_t, std::int32_t>> gelesen;
    for (; !satz.IsEOF(); satz.MoveNext()) gelesen.emplace_back(satz.m_Id, satz.m_TERM_ID);
    EXPECT_EQ(gelesen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 0}, {4, 1}, {4, 2}}));

    // A value is never statement text.
    CDbFixture boese(kDbDsn, &m_Db);
    boese.m_Filter = {{"Name", DbVergleich::Gleich, std::string("x' OR '1'='1")}};
    boese.Open();
    EXPECT_TRUE(boese.IsEOF());
    EXPECT_TRUE(boese.IsBOF());
    EXPECT_EQ(Schluessel().size(), 5u);
}

TEST_P(DbRecordset, EditAndDeleteReachOnlyTheRowRead)
{
    Einfuegen(1, "1a");
    Einfuegen(2, "2a");
    Einfuegen(3, "3a");
    CDbFixture satz(kDbDsn, &m_Db);
    Oeffnen(satz);
    satz.MoveNext();
    satz.Edit();
    satz.m_Name = "2b";
    satz.m_Elements = ",7,";
    satz.Update();
    EXPECT_EQ(satz.m_Name, "2b");

    satz.MoveFirst();
    satz.Delete();
    satz.MoveNext();  // the row after the deleted one
    EXPECT_EQ(satz.m_Id, 2);
    EXPECT_EQ(satz.GetRecordCount(), 2);

    CDbFixture gelesen(kDbDsn, &m_Db);
    Oeffnen(gelesen);
    ASSERT_EQ(gelesen.GetRecordCount(), 2);
    EXPECT_EQ(gelesen.m_Id, 2);
    EXPECT_EQ(gelesen.m_Name, "2b");
    EXPECT_EQ(gelesen.m_Elements, ",7,");
    gelesen.MoveNext();
    EXPECT_EQ(gelesen.m_Name, "3a");
}

TEST_P(DbRecordset, AddNewLeavesTheCurrentRowCurrent)
{
    Einfuegen(1, "1a");
    CDbFixture satz(kDbDsn, &m_Db);
    Oeffnen(satz);
    satz.AddNew();
    satz.m_SCHOOL_ID = 1;
    satz.m_Id = 2;
    satz.Update();
    EXPECT_EQ(satz.m_Id, 1);
    EXPECT_EQ(satz.m_Name, "1a");
    EXPECT_EQ(Schluessel(), (std::vector<std::int32_t>{1, 2}));
}

TEST_P(DbRecordset, ARefusedWriteLeavesTheMembersWithTheRowAsRead)
{
    // A merge that walks on after a refused row compares with the row it
    // stands on, not with the values it tried to write.
    Einfuegen(1, "1a");
    Einfuegen(2, "2a");
    CDbFixture satz(kDbDsn, &m_Db);
    Oeffnen(satz);
    satz.AddNew();
    satz.m_SCHOOL_ID = 1;
    satz.m_Id = 2;
    satz.m_Name = "doppelt";
    EXPECT_THROW(satz.Update(), CDbFehler);
    EXPECT_EQ(satz.m_Id, 1);
    EXPECT_EQ(satz.m_Name, "1a");

    m_Db.ExecuteSQL("DELETE FROM \"Fixture\" WHERE \"FIXTURE_ID\" = ?", std::vector<CDbWert>{1});
    satz.Edit();
    satz.m_Id = 3;
    satz.m_Name = "1b";
    EXPECT_THROW(satz.Update(), CDbFehler);
    EXPECT_EQ(satz.m_Id, 1);
    EXPECT_EQ(satz.m_Name, "1a");
    satz.MoveNext();
    EXPECT_EQ(satz.m_Id, 2);
    EXPECT_EQ(Schluessel(), (std::vector<std::int32_t>{2}));
}

TEST_P(DbRecordset, ChangeThatReachesNoRowIsAnError)
{
    Einfuegen(1, "1a");
    Einfuegen(2, "2a");
    CDbFixture satz(kDbDsn, &m_Db);
    Oeffnen(satz);
    // Another writer changes the first row and removes the second.
    m_Db.ExecuteSQL("UPDATE \"Fixture\" SET \"Name\" = ? WHERE \"FIXTURE_ID\" = ?",
                    std::vector<CDbWert>{std::string("1x"), 1});
    m_Db.ExecuteSQL("DELETE FROM \"Fixture\" WHERE \"FIXTURE_ID\" = ?", std::vector<CDbWert>{2});

    satz.Edit();
    satz.m_Name = "1b";
    try {
        satz.Update();
        ADD_FAILURE() << "Update of a row changed meanwhile succeeded";
    } catch (const CDbFehler& fehler) {
        EXPECT_TRUE(fehler.IstKeineZeile());
        EXPECT_FALSE(fehler.IstBeschaeftigt());
    }
    satz.MoveNext();
    EXPECT_THROW(satz.Delete(), CDbFehler);
    CDbFixture gelesen(kDbDsn, &m_Db);
    Oeffnen(gelesen);
    EXPECT_EQ(gelesen.m_Name, "1x");
}

TEST_P(DbRecordset, RequeryShowsAnAddingUpdate)
{
    Einfuegen(1, "1a");
    CDbFixture satz(kDbDsn, &m_Db);
    Oeffnen(satz);
    EXPECT_EQ(satz.m_Counter, 0);
    // A shared counter is raised by one statement that adds to the value.
    const long zeilen = m_Db.ExecuteSQL("UPDATE \"Fixture\" SET \"Counter\" = \"Counter\" + ? WHERE \"FIXTURE_ID\" = ?",
                                        std::vector<CDbWert>{5, 1});
    EXPECT_EQ(zeilen, 1);
    EXPECT_EQ(satz.m_Counter, 0);
    satz.Requery();
    EXPECT_EQ(satz.m_Counter, 5);
}

TEST_P(DbRecordset, RowHeldByAnotherConnectionIsBusy)
{
    Einfuegen(1, "1a");
    CDbFixture satz(kDbDsn, &m_Db);
    Oeffnen(satz);

    CDatabase andere;
    andere.OpenEx(TestVerbindung(GetParam()));
    andere.BeginTrans();
    andere.ExecuteSQL("UPDATE \"Fixture\" SET \"Owner\" = 1");
    satz.Edit();
    satz.m_Name = "1b";
    try {
        satz.Update();
        ADD_FAILURE() << "Update of a locked row succeeded";
    } catch (const CDbFehler& fehler) {
        EXPECT_TRUE(fehler.IstBeschaeftigt()) << fehler.what();
    }
    andere.Rollback();
    satz.Edit();
    satz.m_Name = "1b";
    satz.Update();
    EXPECT_EQ(Schluessel(), (std::vector<std::int32_t>{1}));
}

TEST_P(DbRecordset, ClosingTheDatabaseClosesItsRecordsetsAndReadOnlyRefusesWrites)
{
    Einfuegen(1, "1a");
    CDbFixture lesen(kDbDsn, &m_Db);
    lesen.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    EXPECT_EQ(lesen.m_Name, "1a");
    EXPECT_THROW(lesen.Edit(), std::logic_error);
    EXPECT_THROW(lesen.AddNew(), std::logic_error);
    m_Db.Close();
    EXPECT_FALSE(lesen.IsOpen());
}

TEST_P(DbRecordset, ErrorKeepsStateNativeCodeAndText)
{
    try {
        m_Db.ExecuteSQL("SELECT * FROM \"Fehlt\"");
        ADD_FAILURE() << "no error for a missing table";
    } catch (const CDbFehler& fehler) {
        EXPECT_FALSE(fehler.SqlState().empty());
        EXPECT_NE(fehler.Text().find("Fehlt"), std::string::npos) << fehler.Text();
        EXPECT_EQ(fehler.StateNativeOrigin().rfind("State:" + fehler.SqlState() + ",Native:", 0), 0u);
        EXPECT_FALSE(fehler.IstBeschaeftigt());
    }
}

INSTANTIATE_TEST_SUITE_P(BeideMaschinen, DbRecordset, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
