// The shipped DDL against the recordset classes: every table a class reads
// exists on both engines with the class's columns in its order, each of the
// type its kind needs, NOT NULL with the empty default, and a primary key;
// every table of the DDL has its class.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "database/dbcommondata.h"
#include "database/dbformatsaetze.h"
#include "database/dbklalesaetze.h"
#include "database/dbschool.h"
#include "database/dbschuelersaetze.h"
#include "database/dbstammsaetze.h"
#include "database/dbtableinfo.h"
#include "database/dbuntersaetze.h"
#include "database/dbunterrichtsaetze.h"
#include "database/dbuser.h"
#include "database/dbusergroup.h"
#include "database/dbversion.h"
#include "database/dbvertretungssaetze.h"
#include "database/dbzeitwunschsaetze.h"
#include "ddlpfade.h"
#include "fixturesatz.h"

namespace {

struct CDdlSpalte {
    std::string name;
    std::string typ;
    std::string rest;
};

struct CDdlTabelle {
    std::vector<CDdlSpalte> spalten;
    std::vector<std::string> schluessel;
};

std::string DateiText(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad);
    std::stringstream text;
    text << datei.rdbuf();
    return text.str();
}

// The CREATE TABLE statements of a DDL text, one column or key per line.
std::map<std::string, CDdlTabelle> DdlLesen(const std::string& text)
{
    std::map<std::string, CDdlTabelle> tabellen;
    const std::regex kopf(R"re(^CREATE TABLE "([^"]+)" \($)re");
    const std::regex spalte(R"re(^\s*"([^"]+)"\s+(\w+)\s+(.*?),?$)re");
    const std::regex schluessel(R"re(^\s*PRIMARY KEY \((.*)\)$)re");
    std::istringstream zeilen(text);
    std::string zeile;
    CDdlTabelle* aktuell = nullptr;
    std::smatch treffer;
    while (std::getline(zeilen, zeile)) {
        if (std::regex_match(zeile, treffer, kopf)) {
            aktuell = &tabellen[treffer[1]];
        } else if (aktuell != nullptr && std::regex_match(zeile, treffer, schluessel)) {
            const std::string liste = treffer[1];
            const std::regex name(R"re("([^"]+)")re");
            for (auto it = std::sregex_iterator(liste.begin(), liste.end(), name); it != std::sregex_iterator(); ++it)
                aktuell->schluessel.push_back((*it)[1]);
        } else if (aktuell != nullptr && std::regex_match(zeile, treffer, spalte)) {
            aktuell->spalten.push_back({treffer[1], treffer[2], treffer[3]});
        } else if (zeile.starts_with(");")) {
            aktuell = nullptr;
        }
    }
    return tabellen;
}

std::string ErwarteterTyp(DbArt art, bool gross)
{
    const char* typ = art == DbArt::Byte ? "smallint" : art == DbArt::Text ? "text" : "integer";
    std::string text = typ;
    if (gross)
        for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The recordset classes of the shipped tables; each new table class joins
// this list.
std::vector<std::unique_ptr<CRecordset>> SchemaTabellen()
{
    std::vector<std::unique_ptr<CRecordset>> tabellen;
    tabellen.push_back(std::make_unique<CDbSchool>());
    tabellen.push_back(std::make_unique<CDbSchoolYear>());
    tabellen.push_back(std::make_unique<CDbVersion>());
    tabellen.push_back(std::make_unique<CDbUser>());
    tabellen.push_back(std::make_unique<CDbUserGroup>());
    tabellen.push_back(std::make_unique<CDbTableInfo>());
    tabellen.push_back(std::make_unique<CDbCommonData>());
    tabellen.push_back(std::make_unique<CDbClass>());
    tabellen.push_back(std::make_unique<CDbTeacher>());
    tabellen.push_back(std::make_unique<CDbRoom>());
    tabellen.push_back(std::make_unique<CDbSubjects>());
    tabellen.push_back(std::make_unique<CDbCorridor>());
    tabellen.push_back(std::make_unique<CDbDepartment>());
    tabellen.push_back(std::make_unique<CDbDescription>());
    tabellen.push_back(std::make_unique<CDbAbsenceReason>());
    tabellen.push_back(std::make_unique<CDbCV_Reason>());
    tabellen.push_back(std::make_unique<CDbHolliday>());
    tabellen.push_back(std::make_unique<CDbPeriodsTable>());
    tabellen.push_back(std::make_unique<CDbPerTabElement>());
    tabellen.push_back(std::make_unique<CDbAddress>());
    tabellen.push_back(std::make_unique<CDbTeachQuali>());
    tabellen.push_back(std::make_unique<CDbStudent>());
    tabellen.push_back(std::make_unique<CDbStudentChoice>());
    tabellen.push_back(std::make_unique<CDbAlias>());
    tabellen.push_back(std::make_unique<CDbTerms>());
    tabellen.push_back(std::make_unique<CDbLesson>());
    tabellen.push_back(std::make_unique<CDbLessonElement>());
    tabellen.push_back(std::make_unique<CDbLesson_TT>());
    tabellen.push_back(std::make_unique<CDbLesson_TTMinut>());
    tabellen.push_back(std::make_unique<CDbLessonGroup>());
    tabellen.push_back(std::make_unique<CDbLessonSequence>());
    tabellen.push_back(std::make_unique<CDbCouplCond>());
    tabellen.push_back(std::make_unique<CDbTimeRequest>());
    tabellen.push_back(std::make_unique<CDbSubstPlGrid>());
    tabellen.push_back(std::make_unique<CDbBreakSVRequest>());
    tabellen.push_back(std::make_unique<CDbTimeRequestMinut>());
    tabellen.push_back(std::make_unique<CDbDayRequest>());
    tabellen.push_back(std::make_unique<CDbCountValue>());
    tabellen.push_back(std::make_unique<CDbValueCorrection>());
    tabellen.push_back(std::make_unique<CDbGlaettung>());
    tabellen.push_back(std::make_unique<CDbAbsence>());
    tabellen.push_back(std::make_unique<CDbBreakSupervision>());
    tabellen.push_back(std::make_unique<CDbCalendar>());
    tabellen.push_back(std::make_unique<CDbCalendarDay>());
    tabellen.push_back(std::make_unique<CDbEvent>());
    tabellen.push_back(std::make_unique<CDbEventElement>());
    tabellen.push_back(std::make_unique<CDbExam>());
    tabellen.push_back(std::make_unique<CDbExamElement>());
    tabellen.push_back(std::make_unique<CDbSubstitution>());
    tabellen.push_back(std::make_unique<CDbTransfer>());
    tabellen.push_back(std::make_unique<CDbInputFormat>());
    tabellen.push_back(std::make_unique<CDbInputFormatField>());
    tabellen.push_back(std::make_unique<CDbTT_Format>());
    tabellen.push_back(std::make_unique<CDbTT_FormatField>());
    tabellen.push_back(std::make_unique<CDbScreenSet>());
    tabellen.push_back(std::make_unique<CDbViews>());
    tabellen.push_back(std::make_unique<CDbWindows>());
    return tabellen;
}

void TabelleVergleichen(CRecordset& satz, const std::map<std::string, CDdlTabelle>& ddl, bool gross)
{
    SCOPED_TRACE(satz.GetDefaultSQL());
    const auto it = ddl.find(satz.TabellenName());
    ASSERT_NE(it, ddl.end()) << "no CREATE TABLE for " << satz.TabellenName();
    const auto spalten = satz.Spalten();
    const auto& tabelle = it->second;
    ASSERT_EQ(tabelle.spalten.size(), spalten.size());
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        SCOPED_TRACE(spalten[i].name);
        EXPECT_EQ(tabelle.spalten[i].name, spalten[i].name);
        EXPECT_EQ(tabelle.spalten[i].typ, ErwarteterTyp(spalten[i].art, gross));
        EXPECT_EQ(tabelle.spalten[i].rest, spalten[i].art == DbArt::Text ? "NOT NULL DEFAULT ''" : "NOT NULL DEFAULT 0");
    }
    ASSERT_GE(tabelle.schluessel.size(), 1u);
    for (const auto& name : tabelle.schluessel) {
        bool gefunden = false;
        for (const auto& spalte : spalten) gefunden = gefunden || spalte.name == name;
        EXPECT_TRUE(gefunden) << "key column " << name;
    }
}

struct CMaschinenDdl {
    const char* name;
    bool gross;
};

TEST(DbSchema, EveryTableOnBothEnginesMatchesItsRecordset)
{
    for (const auto& maschine : {CMaschinenDdl{"sqlite", true}, CMaschinenDdl{"postgresql", false}}) {
        SCOPED_TRACE(maschine.name);
        const auto ddl = DdlLesen(DateiText(DdlOrdner() / ("horix." + std::string(maschine.name) + ".sql")));
        auto tabellen = SchemaTabellen();
        EXPECT_EQ(ddl.size(), tabellen.size());
        for (auto& satz : tabellen) TabelleVergleichen(*satz, ddl, maschine.gross);

        const auto fixture = DdlLesen(DateiText(FixtureOrdner() / ("fixture." + std::string(maschine.name) + ".sql")));
        CDbFixture satz;
        TabelleVergleichen(satz, fixture, maschine.gross);
    }
}

TEST(DbSchema, SqliteSharesTheFileThroughTheWriteAheadLog)
{
    EXPECT_NE(DateiText(DdlOrdner() / "horix.sqlite.sql").find("PRAGMA journal_mode = WAL;"), std::string::npos);
}

TEST(DbSchema, ReaderFindsColumnsKeysAndTypes)
{
    const auto ddl = DdlLesen("CREATE TABLE \"T\" (\n  \"A\" integer NOT NULL DEFAULT 0,\n  \"B\"  text NOT NULL DEFAULT '',\n"
                              "  PRIMARY KEY (\"A\")\n);\n");
    ASSERT_EQ(ddl.count("T"), 1u);
    const auto& t = ddl.at("T");
    ASSERT_EQ(t.spalten.size(), 2u);
    EXPECT_EQ(t.spalten[1].name, "B");
    EXPECT_EQ(t.spalten[1].typ, "text");
    EXPECT_EQ(t.spalten[1].rest, "NOT NULL DEFAULT ''");
    EXPECT_EQ(t.schluessel, std::vector<std::string>{"A"});
}

}  // namespace
