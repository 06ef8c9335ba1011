// The change queue and the one-second synchronisation on both engines: the
// rules of a change report, the action table's hold on the queue, two users'
// copies of one school writing and re-reading each other's changes with a
// conflict, the timer's rhythm and its watch over a stuck cycle.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/dbtimerpause.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/programm.h"
#include "database/dbaktionen.h"
#include "database/dbformatsaetze.h"
#include "database/dbklalesaetze.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtab.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbtableinfo.h"
#include "database/dbversion.h"
#include "database/dbvertretungssaetze.h"
#include "database/recordset.h"
#include "document/bildschirmsatz.h"
#include "document/fensterliste.h"
#include "database/userverw.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/schule.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "dbsyncfixture.h"
#include "testdatenbank.h"

namespace dbsync_test {

using dbsyncfixture::kKlassen;

using DbSync = dbsyncfixture::DbSync;

TEST_P(DbSync, AReportQueuesOneEntryPerObjectByTheRulesOfTheQueue)
{
    const CSchulAuswahl auswahl(m_SchuleA);
    CKla* kla = Klasse(m_SchuleA, "1a");
    ASSERT_NE(kla, nullptr);
    auto& pending = Klassen(A()).m_aPending;
    // Code 150 of a class goes to the class table; bits collect.
    EXPECT_EQ(A().UpdateDbObjekt(*kla, CDb::kAktionElement, 0, 1, 0), 1);
    EXPECT_EQ(A().UpdateDbObjekt(*kla, kKlassen, 0, 4, 0), 5);
    ASSERT_EQ(pending.size(), 1U);
    EXPECT_EQ(pending[0].m_nBits, 5);
    pending.clear();

    // A change of an element without id is new; deleted again before the
    // write, nothing is left.
    CKla& neu = NeuesElement<CKla>('K', "2c");
    A().UpdateDbObjekt(neu, CDb::kAktionElement, 0, 1, 0);
    ASSERT_EQ(pending.size(), 1U);
    EXPECT_EQ(pending[0].m_nBits, 2);
    A().UpdateDbObjekt(neu, CDb::kAktionElement, 0, 4, 0);
    EXPECT_TRUE(pending.empty());

    // "." queues nothing with a non-zero result, an empty name with 0.
    neu.m_strName = ".";
    EXPECT_NE(A().UpdateDbObjekt(neu, kKlassen, 0, 1, 0), 0);
    neu.m_strName.clear();
    EXPECT_EQ(A().UpdateDbObjekt(neu, kKlassen, 0, 1, 0), 0);
    EXPECT_TRUE(pending.empty());

    // Wrong arguments show the literal boxes and queue anyway.
    A().UpdateDbObjekt(*kla, kKlassen, 0, 0x100, 0);
    A().UpdateDbObjekt(*kla, kKlassen, 0, 1, 3);
    EXPECT_EQ(Boxen(), "\nUpdateDb Falscher Parameter WasTun|\nUpdateDb Falscher Parameter Options|");
    EXPECT_EQ(pending.size(), 1U);

    // A changed order without object: one entry without object, which the
    // write turns into the sort numbers.
    EXPECT_EQ(A().UpdateDbListe('K', CDb::kAktionElement, 8, 0), 1);
    EXPECT_EQ(pending.size(), 2U);

    // A new school year needs the version alone: refused while Bert is
    // logged in, naming him.
    testenv::Meldungen().Clear();
    EXPECT_EQ(A().BeginAktion(dbaktion::kNeuesSchuljahr, 0, 0), 0);
    EXPECT_NE(Boxen().find("Bert"), std::string::npos) << Boxen();
    EXPECT_EQ(pending.size(), 2U);
    {
        const CSchulAuswahl schuleB(m_SchuleB);
        B().UserTab().LogoutUser();
    }
    // Alone, it empties the queue and holds it while it runs (flags 30).
    EXPECT_EQ(A().BeginAktion(dbaktion::kNeuesSchuljahr, 0, 0), 1);
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(A().m_PendingTabs.empty());
    EXPECT_NE(A().UpdateDbObjekt(*kla, kKlassen, 0, 1, 0), 0);
    EXPECT_TRUE(pending.empty());
}

TEST_P(DbSync, TheActionTableHasItsRows)
{
    const auto tabelle = dbaktion::Tabelle();
    ASSERT_EQ(tabelle.size(), 78U);
    int rows223 = 0;
    for (const CDbAktionDef& def : tabelle) {
        EXPECT_EQ(def.m_nSubItem, 0);
        if (def.m_nItem == dbaktion::kNeuesSchuljahr) rows223 |= def.m_nFlags;
    }
    EXPECT_EQ(rows223, 30);
}

TEST_P(DbSync, TwoCopiesWriteAndReadEachOthersChangesAndReportAConflict)
{
    CKla* a1a = Klasse(m_SchuleA, "1a");
    CKla* b1a = Klasse(m_SchuleB, "1a");
    ASSERT_NE(a1a, nullptr);
    ASSERT_NE(b1a, nullptr);
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        a1a->m_strLangname = "von Anna";
        A().UpdateDbObjekt(*a1a, CDb::kAktionElement, 0, 1, 0);
        CKla& neu = NeuesElement<CKla>('K', "2b");
        A().UpdateDbObjekt(neu, CDb::kAktionElement, 0, 2, 0);
        CKla* a1b = Klasse(m_SchuleA, "1b");
        a1b->SetGeloescht(true);
        A().UpdateDbObjekt(*a1b, CDb::kAktionElement, 0, 4, 0);
    }
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        b1a->m_strLangname = "von Bert";
        B().UpdateDbObjekt(*b1a, CDb::kAktionElement, 0, 1, 0);
    }
    // A writes at its first due tick; B's re-read comes after its own
    // write: its change of "1a" meets Anna's row and is named.
    Tick(A(), 10000);
    EXPECT_TRUE(A().m_PendingTabs.empty());
    EXPECT_NE(Klasse(m_SchuleA, "2b")->m_nNummer, 0);
    Tick(B(), 10000);
    Tick(B(), 15000);
    EXPECT_NE(Boxen().find("Daten wurden von anderem Benutzer geändert:"), std::string::npos) << Boxen();
    EXPECT_NE(Boxen().find("1a (Anna)"), std::string::npos) << Boxen();
    ASSERT_NE(Klasse(m_SchuleB, "2b"), nullptr);
    EXPECT_EQ(Klasse(m_SchuleB, "2b")->m_nNummer, Klasse(m_SchuleA, "2b")->m_nNummer);
    EXPECT_EQ(Klasse(m_SchuleB, "1b"), nullptr);
    EXPECT_EQ(Klasse(m_SchuleB, "1a")->m_strLangname, "von Anna");
    EXPECT_TRUE(B().m_strKonflikte.empty());
}

TEST_P(DbSync, AReportedSubstitutionReachesTheOtherCopyAndItsDeletedRowLeavesItThere)
{
    CVertretung* vtr = nullptr;
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        auto neu = std::make_unique<CVertretung>();
        neu->m_nNummer = 5;
        neu->m_Tag.Set(20261020, 1);
        neu->m_nStunde = 2;
        neu->m_nUntNr = 12;
        neu->m_strText = "Anna";
        vtr = &TheTavero().AddVertretung(std::move(neu));
        A().UpdateDbObjekt(*vtr, CVertretung::kDbAktion, 0, CDb::kModusNeu, 0);
    }
    Tick(A(), 10000);
    EXPECT_TRUE(A().m_PendingTabs.empty());
    Tick(B(), 10000);
    Tick(B(), 15000);
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        const CVertretung* gelesen = TheTavero().GetVertretung(5);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_EQ(gelesen->m_strText, "Anna");
        EXPECT_TRUE(gelesen->Hat(CVertretung::kErhalten));  // received from another user
    }
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        vtr->Setze(CVertretung::kEntfernt, true);
        A().UpdateDbObjekt(*vtr, CVertretung::kDbAktion, 0, CDb::kModusLoeschen, 0);
    }
    // A reads at its next tick and writes at the one after.
    Tick(A(), 20000);
    Tick(A(), 30000);
    EXPECT_TRUE(A().m_PendingTabs.empty());
    const auto zeilen = AlleZeilen<CDbSubstitution>(A().m_Database, {"SUBSTITUTION_ID"});
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_TRUE(zeilen[0]->m_Deleted);
    Tick(B(), 35000);
    Tick(B(), 45000);
    // B read the deleted row.
    EXPECT_GE(B().FindTab(CVertretung::kDbAktion)->m_CounterLast, zeilen[0]->m_Counter);
    const CSchulAuswahl auswahl(m_SchuleB);
    ASSERT_EQ(TheTavero().GetVertretungen().size(), 1U);
    EXPECT_FALSE(TheTavero().GetVertretung(5)->IsGeloescht());
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

TEST_P(DbSync, AReportedMaskIsWrittenWithItsFieldsAndNotReReadByTheOther)
{
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        auto neu = std::make_unique<CMask0>('K', masktyp::kSd);
        neu->m_strName = "Neu";
        CMask0& maske = TheAnsichtenVerw().AppendMask0(std::move(neu));
        EXPECT_NE(A().UpdateDbObjekt(maske, CDb::kAktionMaske, 0, 2, 0), 0);
    }
    Tick(A(), 10000);
    EXPECT_TRUE(A().m_PendingTabs.empty());
    const auto masken = AlleZeilen<CDbInputFormat>(A().m_Database, {"INPUT_FORMAT_ID"});
    ASSERT_EQ(masken.size(), 1U);
    EXPECT_EQ(masken[0]->m_Name, "Neu");
    EXPECT_NE(masken[0]->m_Id, 0);
    EXPECT_FALSE(AlleZeilen<CDbInputFormatField>(A().m_Database, {"INPUT_FORMAT_ID", "Number"}).empty());
    Tick(B(), 10000);
    Tick(B(), 15000);
    const CSchulAuswahl auswahl(m_SchuleB);
    EXPECT_TRUE(TheAnsichtenVerw().GetMasken().empty());
}

TEST_P(DbSync, AReportedScreenSetIsWrittenWithItsWindowsAndReReadInPlace)
{
    // The window groups are each school's own.
    struct CSetsZurueck {
        CSchule& a;
        CSchule& b;
        ~CSetsZurueck()
        {
            for (CSchule* schule : {&a, &b}) {
                const CSchulAuswahl auswahl(*schule);
                ResetFensterRecords();
            }
        }
    } zurueck{m_SchuleA, m_SchuleB};
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        auto& sets = TheFensterFenGru().m_aSets;
        sets.emplace_back();
        sets.back().m_strName = "Gruppe";
        sets.back().m_aEintraege.resize(2);
        EXPECT_NE(A().UpdateDbObjekt(sets.back(), 20, 0, 2, 0), 0);
    }
    Tick(A(), 10000);
    EXPECT_TRUE(A().m_PendingTabs.empty());
    const auto zeilen = AlleZeilen<CDbScreenSet>(A().m_Database, {"SCREENSET_ID"});
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_NE(zeilen[0]->m_Id, 0);
    auto fenster = AlleZeilen<CDbWindows>(A().m_Database, {"Type", "ID", "Owner", "Number"});
    std::erase_if(fenster, [](const auto& w) { return w->m_Type != 5; });
    EXPECT_EQ(fenster.size(), 4U);  // two windows, shared and Anna's own
    // B reads the set; a second read takes the row into the set of that id
    // and adds none.
    Tick(B(), 10000);
    Tick(B(), 15000);
    B().m_Timer.readFaellig = true;
    Tick(B(), 30000);
    const CSchulAuswahl auswahl(m_SchuleB);
    const auto& sets = TheFensterFenGru().m_aSets;
    ASSERT_EQ(sets.size(), 1U);
    EXPECT_EQ(sets[0].m_strName, "Gruppe");
    EXPECT_EQ(sets[0].m_nId, zeilen[0]->m_Id);
}

TEST_P(DbSync, TheSetOfAModeLeftReachesTheDatabaseWithItsWindows)
{
    const CSchulAuswahl auswahl(m_SchuleA);
    struct CSetsZurueck {
        ~CSetsZurueck() { ResetFensterRecords(); }
    } zurueck;
    SetUntDbDienst(&A());
    TheFensterFenGru().SwitchModus(0, 1);
    SetUntDbDienst(nullptr);
    Tick(A(), 10000);
    EXPECT_TRUE(A().m_PendingTabs.empty());
    const auto zeilen = AlleZeilen<CDbScreenSet>(A().m_Database, {"SCREENSET_ID"});
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_EQ(zeilen[0]->m_Name, TheFensterFenGru().m_aSets.at(0).m_strName);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

TEST_P(DbSync, ARowOfAnElementDeletedHereDropsTheQueuedDeleteAndBringsItBack)
{
    CKla* a1a = Klasse(m_SchuleA, "1a");
    CKla* b1a = Klasse(m_SchuleB, "1a");
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        b1a->SetGeloescht(true);
        B().UpdateDbObjekt(*b1a, kKlassen, 0, 4, 0);
    }
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        a1a->m_strLangname = "von Anna";
        A().UpdateDbObjekt(*a1a, kKlassen, 0, 1, 0);
    }
    Tick(A(), 10000);
    // B reads before it writes: its re-read meets Anna's row of the class
    // B deleted; the delete is dropped and named by the same cycle, the
    // class is back with Anna's data.
    B().m_Timer.readFaellig = true;
    Tick(B(), 10000);
    EXPECT_TRUE(Klassen(B()).m_aPending.empty());
    ASSERT_NE(Klasse(m_SchuleB, "1a"), nullptr);
    EXPECT_EQ(Klasse(m_SchuleB, "1a")->m_strLangname, "von Anna");
    EXPECT_NE(Boxen().find("1a (Anna)"), std::string::npos) << Boxen();
    EXPECT_TRUE(Klassen(B()).GetKonflikte().empty());
    CDbClass zeile(kDbDsn, &A().m_Database);
    zeile.m_Filter = {{"Name", DbVergleich::Gleich, std::string("1a")}};
    zeile.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    ASSERT_FALSE(zeile.IsEOF());
    EXPECT_FALSE(zeile.m_Deleted);
}

TEST_P(DbSync, ADeleteOfARowAnotherUserChangedSinceTheReadIsNamedAndTheRowStays)
{
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        CKla* b1a = Klasse(m_SchuleB, "1a");
        b1a->m_strLangname = "von Bert";
        B().UpdateDbObjekt(*b1a, kKlassen, 0, 1, 0);
    }
    Tick(B(), 10000);
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        CKla* a1a = Klasse(m_SchuleA, "1a");
        a1a->SetGeloescht(true);
        A().UpdateDbObjekt(*a1a, kKlassen, 0, 4, 0);
    }
    Tick(A(), 10000);
    EXPECT_TRUE(Klassen(A()).m_aPending.empty());
    EXPECT_NE(Boxen().find("1a (Bert)"), std::string::npos) << Boxen();
    CDbClass zeile(kDbDsn, &A().m_Database);
    zeile.m_Filter = {{"Name", DbVergleich::Gleich, std::string("1a")}};
    zeile.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    ASSERT_FALSE(zeile.IsEOF());
    EXPECT_FALSE(zeile.m_Deleted);
    EXPECT_EQ(zeile.m_Longname, "von Bert");
    EXPECT_EQ(zeile.m_USER_ID, 2);
    zeile.Close();
    // Anna's re-read brings the class back with Bert's data.
    Tick(A(), 15000);
    ASSERT_NE(Klasse(m_SchuleA, "1a"), nullptr);
    EXPECT_EQ(Klasse(m_SchuleA, "1a")->m_strLangname, "von Bert");
}

TEST_P(DbSync, AWriteWhoseRowAnotherUsersWriteChangedAfterTheReadNamesItAsAConflict)
{
    const CSchulAuswahl auswahl(m_SchuleA);
    CKla* kla = Klasse(m_SchuleA, "1a");
    kla->m_strLangname = "von Anna";
    CDbTab& tab = Klassen(A());
    tab.SetKeyFilter(kla);
    ASSERT_TRUE(tab.OpenRecordset(0));
    // Bert's write reaches the row after Anna's program read it, so the
    // row as read passes the test before the write. Bert also changed a
    // limit that class 1b shares: the writer is looked up by the class's
    // key, not by the first column after the common ones.
    A().m_Database.ExecuteSQL(
        "UPDATE \"Class\" SET \"Longname\" = 'von Bert', \"MinutBreakMin\" = 45, \"USER_ID\" = 2, "
        "\"Counter\" = \"Counter\" + 100 "
        "WHERE \"Name\" = '1a'");
    EXPECT_EQ(tab.WriteElement(), 0);
    tab.GetRecord()->Close();
    EXPECT_EQ(tab.GetKonflikte(), "1a (Bert)");
    EXPECT_EQ(Boxen(), "");
    CDbClass zeile(kDbDsn, &A().m_Database);
    zeile.m_Filter = {{"Name", DbVergleich::Gleich, std::string("1a")}};
    zeile.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    ASSERT_FALSE(zeile.IsEOF());
    EXPECT_EQ(zeile.m_Longname, "von Bert");
}

TEST_P(DbSync, AnEntryWhoseWriteFailsStaysQueuedAndShowsItsBoxOnceNotEveryCycle)
{
    CKla* kla = Klasse(m_SchuleA, "1a");
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        kla->m_strLangname = "von Anna";
        A().UpdateDbObjekt(*kla, kKlassen, 0, 1, 0);
    }
    // No class row takes a change.
    CZeilenSperre sperre(A().m_Database, GetParam(), "KlassenGesperrt", "UPDATE", "Class");
    Tick(A(), 10000);
    ASSERT_EQ(Klassen(A()).m_aPending.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U) << Boxen();
    EXPECT_NE(Boxen().find("502"), std::string::npos) << Boxen();
    Tick(A(), 15000);  // the read between
    Tick(A(), 20000);
    EXPECT_EQ(Klassen(A()).m_aPending.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U) << Boxen();
    // Once the rows take changes again, the next write stores it.
    sperre.Aufheben();
    Tick(A(), 25000);
    Tick(A(), 30000);
    EXPECT_TRUE(Klassen(A()).m_aPending.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U) << Boxen();
    CDbClass zeile(kDbDsn, &A().m_Database);
    zeile.m_Filter = {{"Name", DbVergleich::Gleich, std::string("1a")}};
    zeile.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    ASSERT_FALSE(zeile.IsEOF());
    EXPECT_EQ(zeile.m_Longname, "von Anna");
}

TEST_P(DbSync, AStampOvertakenByAHigherOneMovesTheCyclesRowsAboveIt)
{
    const CSchulAuswahl auswahl(m_SchuleA);
    CKla* kla = Klasse(m_SchuleA, "1a");
    kla->m_strLangname = "geaendert";
    Tick(A(), 10000);
    const std::int32_t zyklus = A().m_CounterNew;
    ASSERT_EQ(Klassen(A()).m_CounterGeschrieben, zyklus);
    // Another user's cycle with a higher counter stamped the table while
    // this one still wrote: a re-read up to that stamp passes this cycle's
    // rows over, so they move above it.
    CDatabase& db = A().m_Database;
    const std::int32_t fremd = zyklus + 5;
    db.ExecuteSQL("UPDATE \"Version\" SET \"CounterLast\" = ?", std::vector<CDbWert>{fremd});
    db.ExecuteSQL("UPDATE \"TableInfo\" SET \"Counter\" = ?, \"USER_ID\" = 2 WHERE \"Type\" = ?",
                  std::vector<CDbWert>{fremd, kKlassen});
    A().TableInfoTab().StampTable(Klassen(A()));
    const std::int32_t neu = Klassen(A()).m_CounterGeschrieben;
    EXPECT_GT(neu, fremd);
    CDbClass zeile(kDbDsn, &db);
    zeile.m_Filter = {{"Name", DbVergleich::Gleich, std::string("1a")}};
    zeile.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    ASSERT_FALSE(zeile.IsEOF());
    EXPECT_EQ(zeile.m_Counter, neu);
    zeile.Close();
    for (const auto& info : AlleZeilen<CDbTableInfo>(db, {"Type"})) {
        if (info->m_Type == kKlassen) {
            EXPECT_EQ(info->m_Counter, neu);
        }
    }
    // A lower stamp never takes a higher one back.
    A().m_CounterNew = zyklus;
    db.ExecuteSQL("UPDATE \"TableInfo\" SET \"Counter\" = ? WHERE \"Type\" = 1", std::vector<CDbWert>{fremd});
    A().TableInfoTab().StampTable(*A().FindTab(1));
    for (const auto& info : AlleZeilen<CDbTableInfo>(db, {"Type"})) {
        if (info->m_Type == 1) {
            EXPECT_GE(info->m_Counter, fremd);
        }
    }
}

// The main frame's timer and window as the forced log-off meets them.
class CLogoffZeitgeber final : public IDbZeitgeber {
public:
    std::uint32_t Start(std::uint32_t id, int, std::function<void()>) override { return id; }
    void Kill(std::uint32_t id) override { getoetet.push_back(id); }
    void HauptfensterSchliessen() override { ++geschlossen; }
    std::vector<std::uint32_t> getoetet;
    int geschlossen = 0;
};

TEST_P(DbSync, AForcedLogOffWritesOnceMoreEvenWhileTheVersionIsHeldAndClosesTheMainWindow)
{
    CLogoffZeitgeber zeitgeber;
    TheDienste().Set<IDbZeitgeber>(&zeitgeber);
    CKla* kla = Klasse(m_SchuleA, "1a");
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        kla->m_strLangname = "zuletzt";
        A().UpdateDbObjekt(*kla, kKlassen, 0, 1, 0);
    }
    // Bert holds the version row for his write.
    A().m_Database.ExecuteSQL("UPDATE \"Version\" SET \"UpdateDb\" = 1");
    A().m_TimerId = CDbSitzung::kTimerId;
    A().m_LogoffRequest = true;
    Tick(A(), 1000);
    TheDienste().Set<IDbZeitgeber>(nullptr);
    EXPECT_TRUE(A().m_PendingTabs.empty());
    EXPECT_EQ(zeitgeber.getoetet, std::vector<std::uint32_t>{CDbSitzung::kTimerId});
    EXPECT_EQ(A().m_TimerId, 0U);
    EXPECT_EQ(zeitgeber.geschlossen, 1);
    EXPECT_EQ(A().m_Step, 54);
    CDbClass zeile(kDbDsn, &A().m_Database);
    zeile.m_Filter = {{"Name", DbVergleich::Gleich, std::string("1a")}};
    zeile.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    ASSERT_FALSE(zeile.IsEOF());
    EXPECT_EQ(zeile.m_Longname, "zuletzt");
}

TEST_P(DbSync, WriteAndReadAlternateAndTheTickWrapResetsTheirTimes)
{
    CKla* kla = Klasse(m_SchuleA, "1a");
    const auto aendern = [&] {
        const CSchulAuswahl auswahl(m_SchuleA);
        A().UpdateDbObjekt(*kla, kKlassen, 0, 1, 0);
    };
    aendern();
    Tick(A(), 9999);
    EXPECT_FALSE(A().m_PendingTabs.empty());
    Tick(A(), 10000);
    EXPECT_TRUE(A().m_PendingTabs.empty());
    EXPECT_TRUE(A().m_Timer.readFaellig);
    aendern();
    Tick(A(), 14999);  // the read waits 5 s after the write
    EXPECT_TRUE(A().m_Timer.readFaellig);
    Tick(A(), 15000);
    EXPECT_FALSE(A().m_Timer.readFaellig);
    Tick(A(), 19999);  // no write within 10 s of the last one
    EXPECT_FALSE(A().m_PendingTabs.empty());
    Tick(A(), 20000);
    EXPECT_TRUE(A().m_PendingTabs.empty());

    // The tick count wrapped: both times restart at 0.
    aendern();
    A().m_Timer.readFaellig = false;
    Tick(A(), 500);
    EXPECT_EQ(A().m_Timer.letzterWrite, 0);
    EXPECT_EQ(A().m_Timer.letzterRead, 0);
    EXPECT_FALSE(A().m_PendingTabs.empty());
    Tick(A(), 10000);
    EXPECT_TRUE(A().m_PendingTabs.empty());
}

TEST_P(DbSync, AStuckCycleIsAbandonedAndOneInTheWritePhaseLogsOut)
{
    // A tick while a box of the cycle is open counts nothing.
    A().m_CycleRunning = true;
    A().m_Phase = 1;
    g_nDbTimerPause = 1;
    for (int i = 0; i < 50; ++i) Tick(A(), 1000 + i);
    EXPECT_EQ(A().m_Timer.ticksImZyklus, 0);
    EXPECT_TRUE(A().m_CycleRunning);
    g_nDbTimerPause = 0;
    for (int i = 0; i < 30; ++i) Tick(A(), 2000 + i);
    EXPECT_TRUE(Boxen().empty());
    Tick(A(), 3000);  // the 31st: abandoned, a new cycle runs
    EXPECT_NE(Boxen().find("Die Verbindung zur Datenbank wurde unterbrochen.\n\n Status="), std::string::npos) << Boxen();
    EXPECT_EQ(A().m_Timer.abgebrochen, 1);
    EXPECT_FALSE(A().m_CycleRunning);
    EXPECT_TRUE(A().m_DbMode);

    testenv::Meldungen().Clear();
    A().m_CycleRunning = true;
    A().m_Phase = 3;
    for (int i = 0; i <= 30; ++i) Tick(A(), 4000 + i);
    EXPECT_FALSE(Boxen().empty());
    EXPECT_FALSE(A().m_DbMode);
}

// A box that lets the message loop deliver timer ticks while it is open.
class CTickSink final : public IMeldungSink {
public:
    explicit CTickSink(std::function<void()> tick) : m_Tick(std::move(tick)) {}
    int Show(const MeldungBox& box) override
    {
        texte.push_back(box.text);
        if (texte.size() == 1) {
            for (int i = 0; i < 50; ++i) m_Tick();
        }
        return IDOK;
    }
    std::vector<std::string> texte;

private:
    std::function<void()> m_Tick;
};

TEST_P(DbSync, TicksDuringABoxOfTheCycleNeitherStartACycleNorCount)
{
    std::int64_t tick = 1000;
    CTickSink sink([&] {
        Tick(A(), ++tick);
        const CSchulAuswahl auswahl(m_SchuleA);
        A().TimerTick();
    });
    SetMeldungSink(&sink);
    A().m_strKonflikte = "\nKlasse: 1a (Bert)";
    Tick(A(), 1000);
    SetMeldungSink(&testenv::Meldungen());
    ASSERT_EQ(sink.texte.size(), 1U);
    EXPECT_NE(sink.texte[0].find("1a (Bert)"), std::string::npos);
    EXPECT_EQ(A().m_Timer.ticksImZyklus, 0);
    EXPECT_FALSE(A().m_CycleRunning);
    EXPECT_TRUE(A().m_strKonflikte.empty());
    EXPECT_EQ(g_nDbTimerPause.load(), 0);

    // Outside a cycle a tick during a box starts none.
    CKla* kla = Klasse(m_SchuleA, "1a");
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        A().UpdateDbObjekt(*kla, kKlassen, 0, 1, 0);
        g_nDbTimerPause = 1;
        A().TimerTick();
        g_nDbTimerPause = 0;
    }
    EXPECT_FALSE(A().m_PendingTabs.empty());
}

TEST(DbSyncMeldung, ABoxPutsBackTheEarlierPauseOfTheTimer)
{
    g_nDbTimerPause = 1;
    ShowMeldungText("innen");
    EXPECT_EQ(g_nDbTimerPause.load(), 1);
    g_nDbTimerPause = 0;
    ShowMeldungText("innen");
    EXPECT_EQ(g_nDbTimerPause.load(), 0);
    testenv::Meldungen().Clear();
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbSync, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbsync_test
