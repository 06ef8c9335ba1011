// The recordset bases without a database: column order and count, the
// comparison that ignores who wrote a row, the copy with its cuts.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/dbelement.h"
#include "database/dbmasken.h"
#include "fixturesatz.h"

namespace {

template <class T>
class CDbTabelle : public T {
public:
    [[nodiscard]] std::string GetDefaultSQL() const override { return "[Probe]"; }
    void DoFieldExchange(CFeldAustausch& fx) override
    {
        T::DoFieldExchange(fx);
        RFX_Long(fx, "PROBE_ID", this->m_Id);
    }
};

std::vector<std::string> SpaltenNamen(CRecordset& satz)
{
    std::vector<std::string> namen;
    for (const auto& spalte : satz.Spalten()) namen.push_back(spalte.name);
    return namen;
}

TEST(DbElementSpalten, EachBaseBindsExactlyItsColumnsAndCountsThem)
{
    CDbNurKern kern;
    CDbTabelle<CDbElement> element;
    CDbTabelle<CDbElement1> element1;
    CDbTabelle<CDbElementKlaLe> klaLe;
    CDbTabelle<CDbMasken> masken;
    const struct {
        CDbElement0* satz;
        int spalten;
    } faelle[] = {{&kern, 7}, {&element, 9}, {&element1, 19}, {&klaLe, 32}, {&masken, 14}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.spalten);
        EXPECT_EQ(fall.satz->CountFields(), fall.spalten);
        EXPECT_EQ(fall.satz->m_nFields, fall.spalten);
        EXPECT_EQ(static_cast<int>(fall.satz->Spalten().size()), fall.spalten);
    }
}

TEST(DbElementSpalten, FieldExchangeOrderFollowsTheCommonColumnsThenTheTablesOwn)
{
    CDbTabelle<CDbElement1> satz;
    const std::vector<std::string> erwartet = {
        "SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Counter", "USER_ID", "Deleted", "Name", "Text", "Statistics",
        "Longname", "Flags", "ROOM_ID", "DESCRIPTION_ID", "ForeColor", "BackColor", "Factor", "ForeignData",
        "ForeignKey", "PROBE_ID"};
    EXPECT_EQ(SpaltenNamen(satz), erwartet);

    CDbFixture fixture;
    const auto namen = SpaltenNamen(fixture);
    ASSERT_EQ(namen.size(), 39u);
    EXPECT_EQ(namen[6], "Type");
    EXPECT_EQ(namen[25], "MinutBreakMin");
    EXPECT_EQ(namen[37], "FIXTURE_ID");
}

TEST(DbElementSpalten, CountFieldsClearsEveryValue)
{
    CDbFixture satz;
    satz.m_SCHOOL_ID = 3;
    satz.m_Name = "5a";
    satz.m_BackColor = 7;
    satz.m_LunchBreakMax = 9;
    satz.m_NichtGesetzt[2] = true;
    satz.m_Elements = ",1,";
    satz.m_Id = 4;
    EXPECT_EQ(satz.CountFields(), 39);
    EXPECT_EQ(satz.m_SCHOOL_ID, 0);
    EXPECT_EQ(satz.m_Name, "");
    EXPECT_EQ(satz.m_BackColor, 0);
    EXPECT_EQ(satz.m_LunchBreakMax, 0);
    EXPECT_FALSE(satz.m_NichtGesetzt[2]);
    EXPECT_EQ(satz.m_Elements, "");
    EXPECT_EQ(satz.m_Id, 0);
}

TEST(DbElementSpalten, DefaultConnectNamesTheDataSource)
{
    CDbTabelle<CDbElement> satz;
    EXPECT_EQ(satz.GetDefaultConnect(), "DSN=;");
    CDbFixture global(kDbDsn, nullptr);
    EXPECT_EQ(global.GetDefaultConnect(), "DSN=kvHorix;");
    EXPECT_EQ(global.GetDefaultSQL(), "[Fixture]");
    EXPECT_EQ(global.TabellenName(), "Fixture");
}

// One change to the second record, and whether the two still count as equal.
struct CGleichFall {
    const char* was;
    std::function<void(CDbFixture&)> aendern;
    bool gleich;
};

TEST(DbElementIsEqual, WhoWroteTheRowLastIsNoDifference)
{
    const CGleichFall faelle[] = {
        {"nothing", [](CDbFixture&) {}, true},
        {"Counter", [](CDbFixture& s) { s.m_Counter = 99; }, true},
        {"USER_ID", [](CDbFixture& s) { s.m_USER_ID = 7; }, true},
        {"SCHOOL_ID", [](CDbFixture& s) { s.m_SCHOOL_ID = 2; }, false},
        {"VERSION_ID", [](CDbFixture& s) { s.m_VERSION_ID = 2; }, false},
        {"Deleted", [](CDbFixture& s) { s.m_Deleted = true; }, false},
        {"key", [](CDbFixture& s) { s.m_Id = 8; }, false},
        {"Name", [](CDbFixture& s) { s.m_Name = "5b"; }, false},
        {"BackColor", [](CDbFixture& s) { s.m_BackColor = 1; }, false},
        {"BlocksLssnTo", [](CDbFixture& s) { s.m_BlocksLssnTo = 4; }, false},
        {"a limit", [](CDbFixture& s) { s.m_MinutMinutesPerDayMax = 300; }, false},
        {"a not-set mark", [](CDbFixture& s) { s.m_NichtGesetzt[6] = true; }, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        CDbFixture a;
        a.m_SCHOOL_ID = 1;
        a.m_Id = 5;
        a.m_Name = "5a";
        a.m_MinutMinutesPerDayMax = 400;
        CDbFixture b;
        b.CopyFrom(a);
        fall.aendern(b);
        EXPECT_EQ(a.IsEqual(b), fall.gleich);
    }
}

TEST(DbElementIsEqual, AnUnsetLimitTakesNoPartInTheComparison)
{
    CDbFixture a;
    CDbFixture b;
    a.m_NichtGesetzt[6] = b.m_NichtGesetzt[6] = true;  // MinutMinutesPerDayMax
    a.m_MinutMinutesPerDayMax = 1440;
    b.m_MinutMinutesPerDayMax = 17;
    EXPECT_TRUE(a.IsEqual(b));
    // The blocks have no not-set mark: they always count.
    b.m_BlocksNoDays = 2;
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(DbElementIsEqual, ColumnsNotBoundInTheTableAreNotCompared)
{
    CDbNurKern a;
    CDbNurKern b;
    b.m_Name = "anders";
    b.m_Flags = "X";
    EXPECT_TRUE(a.IsEqual(b));
}

TEST(DbElementCopyFrom, CutsNameTextLongnameAndFlagsAndCopiesTheRestWhole)
{
    CDbFixture quelle;
    quelle.m_Name = std::string(25, 'N');
    quelle.m_Flags = std::string(60, 'F');
    quelle.m_Text = std::string(120, 'T');
    quelle.m_Longname = std::string(101, 'L');
    quelle.m_Statistics = std::string(300, 'S');
    quelle.m_ForeignData = std::string(300, 'D');
    quelle.m_Counter = 12;
    quelle.m_USER_ID = 3;
    quelle.m_Deleted = true;
    quelle.m_Id = 44;
    quelle.m_LssnPerDayMax = 8;
    quelle.m_NichtGesetzt[0] = true;

    CDbFixture ziel;
    ziel.CopyFrom(quelle);
    EXPECT_EQ(ziel.m_Name, std::string(20, 'N'));
    EXPECT_EQ(ziel.m_Flags, std::string(50, 'F'));
    EXPECT_EQ(ziel.m_Text, std::string(100, 'T'));
    EXPECT_EQ(ziel.m_Longname, std::string(100, 'L'));
    EXPECT_EQ(ziel.m_Statistics, quelle.m_Statistics);
    EXPECT_EQ(ziel.m_ForeignData, quelle.m_ForeignData);
    EXPECT_EQ(ziel.m_Counter, 12);
    EXPECT_EQ(ziel.m_USER_ID, 3);
    EXPECT_TRUE(ziel.m_Deleted);
    EXPECT_EQ(ziel.m_Id, 44);
    EXPECT_EQ(ziel.m_LssnPerDayMax, 8);
    EXPECT_TRUE(ziel.m_NichtGesetzt[0]);
}

TEST(DbElementCopyFrom, CutsCountLettersAndNeverSplitOne)
{
    CDbFixture quelle;
    // 20 letters exactly stay whole; the 21st goes.
    quelle.m_Name = "Müllerstraße-Schüler";
    CDbFixture ziel;
    ziel.CopyFrom(quelle);
    EXPECT_EQ(ziel.m_Name, "Müllerstraße-Schüler");
    quelle.m_Name += "ä";
    ziel.CopyFrom(quelle);
    EXPECT_EQ(ziel.m_Name, "Müllerstraße-Schüler");
}

TEST(DbElementCopyFrom, CopiesOnlyTheColumnsTheTargetBinds)
{
    CDbFixture quelle;
    quelle.m_Name = "5a";
    quelle.m_Owner = 3;
    CDbNurKern ziel;
    ziel.CopyFrom(quelle);
    EXPECT_EQ(ziel.m_Name, "");
    EXPECT_EQ(ziel.m_Owner, 0);
}

}  // namespace
