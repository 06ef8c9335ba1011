// The recordsets of students, choices, aliases and periods on both engines:
// a row of each comes back equal, the long texts of the course lists and
// element ids whole, and the students' further classes have their columns.

#include <gtest/gtest.h>

#include <string>

#include "database/datenbank.h"
#include "database/dbschuelersaetze.h"
#include "testdatenbank.h"

namespace {

class DbSchuelerSaetze : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override { m_Db.OpenEx(TestVerbindung(GetParam())); }

    // Writes the row and reads the table's only row back into `zurueck`.
    template <class S>
    void HinUndZurueck(S& satz, S& zurueck)
    {
        m_Db.ExecuteSQL("DELETE FROM \"" + satz.TabellenName() + "\"");
        S neu(kDbDsn, &m_Db);
        neu.Open(CRecordset::dynaset);
        neu.AddNew();
        neu.CopyFrom(satz);
        neu.Update();
        neu.Close();
        S gelesen(kDbDsn, &m_Db);
        gelesen.Open(CRecordset::forwardOnly, CRecordset::readOnly);
        ASSERT_FALSE(gelesen.IsEOF());
        zurueck.CopyFrom(gelesen);
        gelesen.MoveNext();
        EXPECT_TRUE(gelesen.IsEOF());
        gelesen.Close();
        // The row belongs to no school the other tests clear.
        m_Db.ExecuteSQL("DELETE FROM \"" + satz.TabellenName() + "\"");
    }

    CDatabase m_Db;
};

TEST_P(DbSchuelerSaetze, RowsComeBackEqualWithTheirLongTextsWhole)
{
    std::string ids = ",";
    for (int i = 1; i <= 120; ++i) ids += std::to_string(1000 + i) + ",";
    ASSERT_GT(ids.size(), 255U);
    CDbAlias alias;
    alias.m_SCHOOL_ID = 1;
    alias.m_Type = 101;
    alias.m_Id = 7;
    alias.m_TERM_ID = 2;
    alias.m_Name = "Fachschaft";
    alias.m_ElementIds = ids;
    CDbAlias aliasZurueck;
    HinUndZurueck(alias, aliasZurueck);
    EXPECT_EQ(aliasZurueck.m_ElementIds, ids);
    EXPECT_TRUE(aliasZurueck.IsEqual(alias));

    std::string kurse;
    for (int i = 1; i <= 60; ++i) kurse += (i > 1 ? "," : "") + std::to_string(i) + "/3/" + std::to_string(i % 2);
    CDbStudentChoice wahl;
    wahl.m_Id = 40;
    wahl.m_Number = 4;
    wahl.m_NumberAlternativeGiven = 2;
    wahl.m_AlternativeCourses = kurse;
    wahl.m_StandByCourses = "9/3/1";
    wahl.m_Flags = "X";
    CDbStudentChoice wahlZurueck;
    HinUndZurueck(wahl, wahlZurueck);
    EXPECT_EQ(wahlZurueck.m_AlternativeCourses, kurse);
    EXPECT_TRUE(wahlZurueck.IsEqual(wahl));

    CDbStudent schueler;
    schueler.m_Id = 40;
    schueler.m_Name = "Anna";
    schueler.m_CLASS_ID = 3;
    for (int i = 0; i < CDbStudent::kWeitereKlassen; ++i) schueler.WeitereKlasse(i) = 10 + i;
    schueler.m_BirthDate = 20100304;
    CDbStudent schuelerZurueck;
    HinUndZurueck(schueler, schuelerZurueck);
    EXPECT_EQ(schuelerZurueck.m_CLASS_ID6, 14);
    EXPECT_TRUE(schuelerZurueck.IsEqual(schueler));
    // The birth date counts only while it is not blank.
    schuelerZurueck.m_BirthDate = 0;
    EXPECT_FALSE(schuelerZurueck.IsEqual(schueler));
    schuelerZurueck.m_Leer[CDbStudent::kBirthDate] = schueler.m_Leer[CDbStudent::kBirthDate] = true;
    EXPECT_TRUE(schuelerZurueck.IsEqual(schueler));

    CDbTerms periode;
    periode.m_Id = 2;
    periode.m_Name = "P2";
    periode.m_Flags = "A";
    periode.m_DateFrom = 20260901;
    periode.m_DateTo = 20270131;
    periode.m_TERM_ID_Mother = 1;
    CDbTerms periodeZurueck;
    HinUndZurueck(periode, periodeZurueck);
    EXPECT_TRUE(periodeZurueck.IsEqual(periode));
    EXPECT_EQ(periodeZurueck.m_TERM_ID_Mother, 1);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbSchuelerSaetze, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
