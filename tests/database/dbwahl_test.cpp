// The course choices of students and the aliases in the database on both
// engines: choices come back with their course lists and assigned courses
// (also a course and subject that no alternative names),
// a row naming a missing alternative is refused, a re-read that no longer
// brings a choice hands it to the removed choices; aliases round-trip,
// read their element ids up to the first 0 and are written as deleted once
// their elements are gone. Without a database: how a changed alias keeps
// one id for its equals of other periods.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "database/dbschuelersaetze.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabalias.h"
#include "database/dbtabstudent.h"
#include "model/aktuelleperiode.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/schule.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/folgschule.h"
#include "testdatenbank.h"

namespace {

constexpr int kWahlCode = 170;
constexpr int kAliasCode = 7;

CUnt& Kurs(int nummer)
{
    CUnt& kurs = folgschule::NeuerUnt(nummer, 2, {});
    kurs.SetSchuelerListe(1);
    return kurs;
}

CWalEintrag Eintrag(CUnt& kurs, CFa& fach, std::uint8_t wert)
{
    CWalEintrag eintrag;
    eintrag.m_pKurs = &kurs;
    eintrag.m_nUntNummer = kurs.m_nNummer;
    eintrag.m_pFa = &fach;
    eintrag.m_nFlags = wert;
    return eintrag;
}

// What a choice holds, as one line.
std::string WahlBild(const CWal& wal)
{
    std::string text = std::to_string(wal.m_nSchluessel) + "/" + std::to_string(wal.m_nNummer) + " P" +
                       std::to_string(wal.m_nPeriode) + " '" + wal.m_strText + "' flags " + std::to_string(wal.m_nFlags) +
                       " alt " + CWal::FormatEntries(wal.m_aEintraege) + " stand-by " +
                       CWal::FormatEntries(wal.m_aUnterEintraege) + " course ";
    text += wal.m_pKurs != nullptr ? std::to_string(wal.m_pKurs->m_nNummer) + " " + wal.m_pFa->m_strName : "-";
    return text;
}

std::vector<std::string> WahlenBild(const CStudent& student)
{
    std::vector<std::string> bild;
    for (const auto& wal : student.m_apWahlen) bild.push_back(WahlBild(*wal));
    return bild;
}

class DbWahl : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        ModellAnmelden(m_Sitzung, GetParam());
        for (CDbTab* tab : m_Sitzung.m_Tabs) ASSERT_TRUE(tab->DeleteRows(1, 0, 0));
    }
    void TearDown() override
    {
        SetPeriodenZahl(1);
        SetAktuellePeriode(0);
        m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
        m_Sitzung.m_Database.Close();
    }

    void Schreiben(std::int32_t counter) { ModellSchreiben(m_Sitzung, counter); }

    // The full load of one table.
    int Laden(int code)
    {
        m_Sitzung.m_State = CDbSitzung::kAnmelden;
        CDbTab* tab = m_Sitzung.FindTab(code);
        const int zeilen = tab->ReadTable();
        tab->AfterRead();
        return zeilen;
    }

    template <class S>
    std::vector<std::unique_ptr<S>> Zeilen(const std::vector<std::string>& sort)
    {
        return AlleZeilen<S>(m_Sitzung.m_Database, sort);
    }

    void Sql(const std::string& text) { m_Sitzung.m_Database.ExecuteSQL(text); }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

// A student with two choices: the first with two alternatives (the second
// assigned), a stand-by course, a text and the X flag; the second bare.
CStudent& StudentMitWahlen(CFa& fach)
{
    CUnt& k7 = Kurs(7);
    CUnt& k9 = Kurs(9);
    CStudent& anna = NeuesElement<CStudent>('T', "Anna");
    CWal* erste = anna.AddWahl(-1);
    erste->m_aEintraege = {Eintrag(k7, fach, 0), Eintrag(k9, fach, 1)};
    erste->m_aUnterEintraege = {Eintrag(k7, fach, 2)};
    erste->m_strText = "LK";
    erste->m_nFlags = CWal::kNurKurs;
    EXPECT_TRUE(LinkKurs(*erste, &k9, &fach, anna));
    anna.AddWahl(-1)->m_strText = "GK";
    return anna;
}

TEST_P(DbWahl, ChoicesComeBackWithTheirCourseListsAndAssignedCourse)
{
    CFa& ma = NeuesElement<CFa>('F', "MA");
    CStudent& anna = StudentMitWahlen(ma);
    Schreiben(5);
    const auto vorher = WahlenBild(anna);  // numbered by the write

    const auto zeilen = Zeilen<CDbStudentChoice>({"Number"});
    ASSERT_EQ(zeilen.size(), 2U);
    const std::string fach = std::to_string(ma.m_nNummer);
    EXPECT_EQ(zeilen[0]->m_AlternativeCourses, "7/" + fach + "/0,9/" + fach + "/1");
    EXPECT_EQ(zeilen[0]->m_StandByCourses, "7/" + fach + "/2");
    EXPECT_EQ(zeilen[0]->m_NumberAlternativeGiven, 2);
    EXPECT_EQ(zeilen[0]->m_Flags, "X");
    EXPECT_EQ(zeilen[0]->m_Statistics, "LK");
    EXPECT_EQ(zeilen[0]->m_TERM_ID, 0);  // one period
    EXPECT_EQ(zeilen[0]->m_Id, anna.m_nNummer);
    EXPECT_EQ(zeilen[1]->m_NumberAlternativeGiven, 0);
    EXPECT_EQ(zeilen[1]->m_AlternativeCourses, "");
    EXPECT_EQ(zeilen[1]->m_SortId, 2);

    // Loaded into the student again, in reverse sort order first.
    anna.ClearWahlen(CStudent::kWahlenAlle);
    CUnt* k9 = TheUntListe().FindByNr(9, 0);
    ASSERT_TRUE(k9->m_pSchueler->m_apStudenten.empty());
    Sql("UPDATE \"StudentChoice\" SET \"SortId\" = 3 - \"SortId\"");
    EXPECT_EQ(Laden(kWahlCode), 2);
    dynamic_cast<CDbTabStudent&>(*m_Sitzung.FindTab(103)).SortWahlListen();
    ASSERT_EQ(anna.m_apWahlen.size(), 2U);
    EXPECT_EQ(anna.m_apWahlen[0]->m_strText, "GK");
    std::swap(anna.m_apWahlen[0], anna.m_apWahlen[1]);
    anna.m_apWahlen[0]->m_nNummer = 1;
    anna.m_apWahlen[1]->m_nNummer = 2;
    EXPECT_EQ(WahlenBild(anna), vorher);
    EXPECT_EQ(k9->m_pSchueler->m_apStudenten, std::vector<CStudent*>{&anna});
}

// A choice as a data file gives it: a course and a subject that no
// alternative names, or a subject alone. Both come back, and the student
// joins the course again.
TEST_P(DbWahl, AChoicesOwnCourseAndSubjectComeBackWithoutAnAlternative)
{
    CFa& ma = NeuesElement<CFa>('F', "MA");
    CFa& en = NeuesElement<CFa>('F', "EN");
    CUnt& k7 = Kurs(7);
    CStudent& anna = NeuesElement<CStudent>('T', "Anna");
    ASSERT_TRUE(LinkKurs(*anna.AddWahl(-1), &k7, &ma, anna));
    anna.AddWahl(-1)->m_pFa = &en;
    Schreiben(5);
    const auto vorher = WahlenBild(anna);

    const auto zeilen = Zeilen<CDbStudentChoice>({"Number"});
    ASSERT_EQ(zeilen.size(), 2U);
    // A reader that does not know the letter still assigns the course.
    EXPECT_EQ(zeilen[0]->m_AlternativeCourses, "7/" + std::to_string(ma.m_nNummer) + "/0");
    EXPECT_EQ(zeilen[0]->m_NumberAlternativeGiven, 1);
    EXPECT_EQ(zeilen[1]->m_AlternativeCourses, "0/" + std::to_string(en.m_nNummer) + "/0");
    EXPECT_EQ(zeilen[1]->m_NumberAlternativeGiven, 0);

    anna.ClearWahlen(CStudent::kWahlenAlle);
    ASSERT_TRUE(k7.m_pSchueler->m_apStudenten.empty());
    EXPECT_EQ(Laden(kWahlCode), 2);
    EXPECT_EQ(WahlenBild(anna), vorher);
    EXPECT_EQ(anna.m_apWahlen[1]->m_pFa, &en);
    EXPECT_TRUE(anna.m_apWahlen[0]->m_aEintraege.empty());
    EXPECT_EQ(k7.m_pSchueler->m_apStudenten, std::vector<CStudent*>{&anna});
}

TEST_P(DbWahl, AChoiceNamingAnAlternativeItLacksIsRefusedAndItsRowStays)
{
    CFa& ma = NeuesElement<CFa>('F', "MA");
    CStudent& anna = StudentMitWahlen(ma);
    Schreiben(5);
    anna.ClearWahlen(CStudent::kWahlenAlle);
    // Two alternatives: 2 is the valid extreme, 3 the first invalid.
    Sql("UPDATE \"StudentChoice\" SET \"NumberAlternativeGiven\" = 3 WHERE \"Number\" = 1");
    EXPECT_EQ(Laden(kWahlCode), 2);
    const auto zeilen = Zeilen<CDbStudentChoice>({"Number"});
    // The load only reads: the refused row stays as it is.
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_FALSE(zeilen[0]->m_Deleted);
    EXPECT_FALSE(zeilen[1]->m_Deleted);
    const CWal* erste = anna.FindWahlNr(1, 0);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->m_pKurs, nullptr);
}

// The re-read of a running session: the choice no row brings any more
// leaves the student, detached from its course, for the removed choices.
TEST_P(DbWahl, AReReadThatNoLongerBringsAChoiceRemovesIt)
{
    CFa& ma = NeuesElement<CFa>('F', "MA");
    CStudent& anna = NeuesElement<CStudent>('T', "Anna");
    CUnt& kurs = Kurs(11);
    for (int i = 1; i <= 4; ++i) anna.AddWahl(-1)->m_aEintraege = {Eintrag(kurs, ma, 1)};
    CWal* vierte = anna.m_apWahlen[3].get();
    ASSERT_TRUE(LinkKurs(*vierte, &kurs, &ma, anna));
    Schreiben(5);
    ASSERT_EQ(vierte->m_nSchluessel, 4);
    Sql("DELETE FROM \"StudentChoice\" WHERE \"Number\" = 4");

    m_Sitzung.m_State = CDbSitzung::kOffen;
    CDbTab* tab = m_Sitzung.FindTab(kWahlCode);
    m_Sitzung.FindTab(103)->SetCurrentElement(&anna);
    tab->BeginSubRows();
    tab->SetFilter(-1, 0);
    ASSERT_TRUE(tab->OpenRecordset(1));
    for (; !tab->IsEndOfTable(); tab->MoveNext()) ASSERT_TRUE(tab->ReadSatz());
    tab->GetRecord()->Close();
    tab->EndSubRows();

    ASSERT_EQ(anna.m_apWahlen.size(), 3U);
    const auto& entfernt = TheDaten().m_apEntfernteWahlen;
    ASSERT_EQ(entfernt.size(), 1U);
    EXPECT_EQ(entfernt[0].get(), vierte);
    EXPECT_EQ(vierte->m_pKurs, nullptr);
    EXPECT_TRUE(kurs.m_pSchueler->m_apStudenten.empty());
}

// Two periods: the rows carry the period + 1, and a row of period 2 reads
// into a choice of period index 1.
TEST_P(DbWahl, ChoicesOfTwoPeriodsKeepTheirPeriods)
{
    SetPeriodenZahl(2);
    SetAktuellePeriode(0);
    CStudent& anna = NeuesElement<CStudent>('T', "Anna");
    anna.AddWahl(-1)->m_strText = "erste";
    SetAktuellePeriode(1);
    CWal* zweite = anna.AddWahl(-1);
    zweite->m_strText = "zweite";
    SetAktuellePeriode(0);
    std::erase_if(anna.m_apWahlen, [zweite](const auto& wal) { return wal.get() == zweite; });
    Schreiben(5);
    const auto zeilen = Zeilen<CDbStudentChoice>({"TERM_ID"});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0]->m_TERM_ID, 1);
    EXPECT_EQ(zeilen[1]->m_TERM_ID, 2);
    EXPECT_EQ(zeilen[1]->m_Statistics, "zweite");

    anna.ClearWahlen(CStudent::kWahlenAlle);
    EXPECT_EQ(Laden(kWahlCode), 2);
    ASSERT_EQ(anna.m_apWahlenPerioden.size(), 2U);
    ASSERT_EQ(anna.m_apWahlen.size(), 1U);  // the current period's
    EXPECT_EQ(anna.m_apWahlen[0]->m_strText, "erste");
    const CWal* gelesen = anna.FindWahlNr(zeilen[1]->m_Number, 1);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->m_strText, "zweite");
}

// ---- aliases ------------------------------------------------------------------------

CAlias& NeuerAlias(char art, const std::string& name, std::vector<CElement*> elemente, int periode = 0)
{
    auto alias = std::make_unique<CAlias>(art);
    alias->m_strName = name;
    alias->m_apElemente = std::move(elemente);
    alias->m_nPeriode = static_cast<std::int16_t>(periode);
    CAlias& ergebnis = *alias;
    TheDaten().m_apAliases.push_back(std::move(alias));
    return ergebnis;
}

TEST_P(DbWahl, AliasesRoundTripAndReadTheirElementsUpToTheFirstZero)
{
    std::vector<CElement*> klassen;
    for (const char* name : {"5a", "5b", "5c"}) klassen.push_back(&NeuesElement<CKla>('K', name));
    CAlias& alle = NeuerAlias('K', "5abc", klassen);
    alle.m_nFlags = CAlias::kStundenplan | CAlias::kBehoerde;
    NeuerAlias('K', "A", {klassen[1]});
    CUnt& kurs = Kurs(21);
    kurs.m_nDbNummer = 41;
    auto& unt = *TheDaten().m_apAliases.emplace_back(std::make_unique<CAlias>('U'));
    unt.m_strName = "Chor";
    unt.m_apUnt = {&kurs};
    Schreiben(5);

    const auto zeilen = Zeilen<CDbAlias>({"Type", "ALIAS_ID"});
    ASSERT_EQ(zeilen.size(), 3U);
    EXPECT_EQ(zeilen[0]->m_Name, "5abc");
    EXPECT_EQ(zeilen[0]->m_Type, 100);
    EXPECT_EQ(zeilen[0]->m_Flags, "SB");
    EXPECT_EQ(zeilen[0]->m_ElementIds, ",1,2,3,");
    EXPECT_EQ(zeilen[2]->m_Type, 200);
    EXPECT_EQ(zeilen[2]->m_ElementIds, ",41,");

    // The second alias lists 1, 0 and 3: only the first is read.
    Sql("UPDATE \"Alias\" SET \"ElementIds\" = ',1,0,3,' WHERE \"Name\" = 'A'");
    TheDaten().m_apAliases.clear();
    EXPECT_EQ(Laden(kAliasCode), 3);
    const auto& aliases = TheDaten().m_apAliases;
    ASSERT_EQ(aliases.size(), 3U);
    EXPECT_EQ(aliases[0]->m_strName, "5abc");  // in sort order
    EXPECT_EQ(aliases[0]->m_apElemente, klassen);
    EXPECT_EQ(aliases[0]->m_nFlags, CAlias::kStundenplan | CAlias::kBehoerde);
    EXPECT_EQ(aliases[1]->m_apElemente, std::vector<CElement*>{klassen[0]});
    EXPECT_EQ(aliases[2]->m_cArt, 'U');
    EXPECT_EQ(aliases[2]->m_apUnt, std::vector<CUnt*>{&kurs});
    EXPECT_EQ(aliases[2]->m_nDbId, zeilen[2]->m_Id);

    // Read back in a running session, a row names all the alias's elements.
    Sql("UPDATE \"Alias\" SET \"ElementIds\" = ',2,' WHERE \"Name\" = '5abc'");
    m_Sitzung.m_State = CDbSitzung::kOffen;
    EXPECT_EQ(m_Sitzung.FindTab(kAliasCode)->ReadTable(), 3);
    ASSERT_EQ(aliases.size(), 3U);
    EXPECT_EQ(aliases[0]->m_apElemente, std::vector<CElement*>{klassen[1]});
}

TEST_P(DbWahl, AnAliasWhoseElementsAreAllGoneIsWrittenDeleted)
{
    CKla& k5a = NeuesElement<CKla>('K', "5a");
    CKla& k5b = NeuesElement<CKla>('K', "5b");
    NeuerAlias('K', "beide", {&k5a, &k5b});
    CAlias& nur = NeuerAlias('K', "nur", {&k5b});
    Schreiben(5);
    k5b.SetGeloescht(true);

    auto& tab = dynamic_cast<CDbTabAlias&>(*m_Sitzung.FindTab(kAliasCode));
    std::vector<std::string> besucht;
    for (bool ende = tab.First(CDbTab::kErstesSofort | CDbTabAlias::kMitZeilen); !ende; ende = tab.Next(0))
        besucht.push_back(tab.GetAlias()->m_strName);
    EXPECT_EQ(besucht, std::vector<std::string>{"beide"});
    EXPECT_TRUE(nur.m_apElemente.empty());

    Schreiben(6);
    const auto zeilen = Zeilen<CDbAlias>({"ALIAS_ID"});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_FALSE(zeilen[0]->m_Deleted);
    EXPECT_EQ(zeilen[0]->m_ElementIds, ",1,");
    EXPECT_TRUE(zeilen[1]->m_Deleted);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbWahl, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

// ---- one id for equal aliases, without a database ------------------------------------

class AliasIds : public ::testing::Test {
protected:
    void SetUp() override { m_Tab.InitListe(); }

    CAlias& Alias(const std::string& name, int periode, std::int32_t id)
    {
        CAlias& alias = NeuerAlias('K', name, {m_pKla}, periode);
        alias.m_nDbId = id;
        return alias;
    }
    // Queues the alias with the bits and selects entry 0.
    bool Waehlen(CAlias& alias, std::int32_t bits)
    {
        m_Tab.m_aPending = {CDbAenderung{&alias, bits, 0}};
        return m_Tab.SelectPending(0);
    }
    [[nodiscard]] std::vector<std::int32_t> Bits() const
    {
        std::vector<std::int32_t> bits;
        for (const CDbAenderung& eintrag : m_Tab.m_aPending) bits.push_back(eintrag.m_nBits);
        return bits;
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CKla* m_pKla = &NeuesElement<CKla>('K', "5a");
    CDbTabAlias m_Tab{TheDbSitzung()};
};

TEST_F(AliasIds, ANewOrDeletedAliasTakesOrLeavesTheSharedId)
{
    // Without id and without an equal one: a new id.
    CAlias& p = Alias("A", 0, 0);
    EXPECT_TRUE(Waehlen(p, 2));
    // An equal alias of another period lends its id.
    CAlias& q = Alias("A", 1, 7);
    EXPECT_FALSE(Waehlen(p, 2));
    EXPECT_EQ(p.m_nDbId, 7);
    EXPECT_EQ(Bits(), std::vector<std::int32_t>{1});
    // Unchanged equals of one id stay as they are.
    EXPECT_FALSE(Waehlen(q, 1));
    EXPECT_EQ(Bits(), std::vector<std::int32_t>{1});
    // Deleted while its id lives on in the other period: rewritten.
    p.m_nFlags |= CAlias::kGeloescht;
    EXPECT_FALSE(Waehlen(p, 4));
    EXPECT_EQ(Bits(), std::vector<std::int32_t>{1});
    // A deleted alias without id has nothing to share.
    CAlias& r = Alias("R", 0, 0);
    r.m_nFlags |= CAlias::kGeloescht;
    EXPECT_FALSE(Waehlen(r, 4));
}

TEST_F(AliasIds, ARenamedAliasMovesToANewIdOrToTheIdOfItsNewEquals)
{
    // Equal aliases of periods 1 and 2 share id 5; the period-2 one is
    // renamed: it gets a new id, the period-1 alias is rewritten under 5.
    CAlias& p1 = Alias("A", 0, 5);
    CAlias& p2 = Alias("A", 1, 5);
    p2.m_strName = "B";
    EXPECT_TRUE(Waehlen(p2, 1));
    EXPECT_EQ(p2.m_nDbId, 0);
    EXPECT_EQ(Bits(), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(m_Tab.m_aPending[1].m_Objekt.Element(), &p1);

    // Alone with its id and renamed to no equal: its id and its rows stay.
    p2.m_nDbId = 6;
    p2.m_strName = "C";
    EXPECT_FALSE(Waehlen(p2, 1));
    EXPECT_EQ(p2.m_nDbId, 6);
    EXPECT_EQ(Bits(), std::vector<std::int32_t>{1});

    // Alone with id 6 and renamed equal to the alias of id 5: it takes 5,
    // and a deleted copy under 6 takes its old rows away.
    p2.m_nDbId = 6;
    p2.m_strName = "A";
    const std::size_t vorher = TheDaten().m_apAliases.size();
    EXPECT_FALSE(Waehlen(p2, 1));
    EXPECT_EQ(p2.m_nDbId, 5);
    EXPECT_EQ(Bits(), (std::vector<std::int32_t>{1, 4}));
    ASSERT_EQ(TheDaten().m_apAliases.size(), vorher + 1);
    const CAlias& kopie = *TheDaten().m_apAliases.back();
    EXPECT_EQ(m_Tab.m_aPending[1].m_Objekt.Element(), &kopie);
    EXPECT_EQ(kopie.m_nDbId, 6);
    EXPECT_TRUE(kopie.IsGeloescht());

    // Sharing its id with p1 but renamed equal to an alias of id 8.
    Alias("D", 1, 8);
    p2.m_strName = "D";
    EXPECT_FALSE(Waehlen(p2, 1));
    EXPECT_EQ(p2.m_nDbId, 8);
    EXPECT_EQ(Bits(), (std::vector<std::int32_t>{1, 1}));
}

}  // namespace
