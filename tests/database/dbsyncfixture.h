#pragma once
// The fixture of the sync tests: two users' copies of one school, each with
// its own school in memory and its own session, on both engines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dbtimerpause.h"
#include "base/periodenzahl.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/userverw.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "support/platzierungen.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace dbsyncfixture {

constexpr int kKlassen = 100;

// Two copies of school 1, school year 2026, version 1: user A (id 1) and
// user B (id 2), each with its own school in memory, both loaded from the
// rows A wrote of classes "1a" and "1b".
class DbSync : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        SetPeriodenZahl(1);
        testenv::Meldungen().Clear();
        {
            const CSchulAuswahl auswahl(m_SchuleA);
            ModellAnmelden(A(), GetParam());
            A().m_UserId = 1;
            CDatabase& db = A().m_Database;
            for (CDbTab* tab : A().m_Tabs) ASSERT_TRUE(tab->DeleteRows(1, 0, 0));
            for (const char* tabelle : {"User", "UserGroup", "Version", "TableInfo"}) {
                db.ExecuteSQL(std::string("DELETE FROM \"") + tabelle + "\"");
            }
            ASSERT_TRUE(A().UserGroupTab().ReadUserGroups());
            ASSERT_TRUE(NeuerUserAnlegen(A(), CNeuerUserEingabe{"Anna", 1, "a", "a"}));
            ASSERT_TRUE(NeuerUserAnlegen(A(), CNeuerUserEingabe{"Bert", 1, "b", "b"}));
            VersionZeileAnlegen(db, 1);
            NeuesElement<CKla>('K', "1a").m_strLangname = "erste";
            NeuesElement<CKla>('K', "1b");
            ModellSchreiben(A(), 5);
            A().TableInfoTab().CheckTableInfo();
        }
        Oeffnen(A(), m_SchuleA, 1, "Anna", "a");
        {
            const CSchulAuswahl auswahl(m_SchuleB);
            ModellAnmelden(B(), GetParam());
        }
        Oeffnen(B(), m_SchuleB, 2, "Bert", "b");
        {
            const CSchulAuswahl auswahl(m_SchuleB);
            ModellLaden(B());
            B().TableInfoTab().CheckTableInfo();
            B().m_State = CDbSitzung::kOffen;
        }
        // A knows what the tables hold, as after its login's load: its
        // changes are found by comparison from here on.
        {
            const CSchulAuswahl auswahl(m_SchuleA);
            A().FingerabdrueckeErfassen();
        }
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        for (CDbSitzung* s : {&A(), &B()}) {
            s->m_DbMode = false;
            s->m_State = CDbSitzung::kKeineSitzung;
            s->m_Database.Close();
        }
        g_nDbTimerPause = 0;
        testenv::Meldungen().Clear();
    }

    static void Oeffnen(CDbSitzung& s, CSchule& schule, std::int32_t user, const char* name, const char* passwort)
    {
        const CSchulAuswahl auswahl(schule);
        s.m_UserId = user;
        s.m_strUser = name;
        ASSERT_TRUE(s.UserTab().LoadUsers());
        ASSERT_EQ(s.UserTab().LoginUser(name, passwort), 1);
        s.m_DbMode = true;
        s.m_State = CDbSitzung::kOffen;
    }

    // One timer tick of the copy, in its school; with m_bModellDienst the
    // copy's session answers the model's reports during the tick, as the
    // logged-in program's does.
    void Tick(CDbSitzung& s, std::int64_t tick)
    {
        const CSchulAuswahl auswahl(&s == &A() ? m_SchuleA : m_SchuleB);
        if (m_bModellDienst) SetUntDbDienst(&s);
        s.DbTimerProc(tick);
        if (m_bModellDienst) SetUntDbDienst(nullptr);
    }

    // A writes at its next due tick, then B reads at its next due ones; A's
    // own read comes after, so that its next tick writes again.
    void AschreibtBLiest()
    {
        m_nTick += 10000;
        Tick(A(), m_nTick);
        EXPECT_TRUE(A().m_PendingTabs.empty());
        Tick(B(), m_nTick);
        Tick(B(), m_nTick + 5000);
        m_nTick += 10000;
        Tick(A(), m_nTick);
        m_nTick += 10000;
    }

    static CKla* Klasse(CSchule& schule, const std::string& name)
    {
        const CSchulAuswahl auswahl(schule);
        for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
            if (element->m_strName == name && !element->IsGeloescht()) return static_cast<CKla*>(element.get());
        }
        return nullptr;
    }

    // The lesson of the number in the school, null when none or deleted.
    static CUnt* Unterricht(CSchule& schule, int nummer)
    {
        const CSchulAuswahl auswahl(schule);
        CUnt* unt = TheUntListe().FindByNr(nummer, 0);
        return unt != nullptr && !unt->IsGeloescht() ? unt : nullptr;
    }

    // The placements of the lesson as day * 100 + period.
    static std::vector<int> Platzierungen(CSchule& schule, CUnt& unt)
    {
        const CSchulAuswahl auswahl(schule);
        return testenv::Platzierungen(unt);
    }

    std::string Boxen() const
    {
        std::string text;
        for (const auto& box : testenv::Meldungen().boxes) text += box.text + "|";
        return text;
    }

    // Each school's own session, which the rows' stamps read.
    CDbSitzung& A()
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        return TheDbSitzung();
    }
    CDbSitzung& B()
    {
        const CSchulAuswahl auswahl(m_SchuleB);
        return TheDbSitzung();
    }
    CDbTab& Klassen(CDbSitzung& s) { return *s.FindTab(kKlassen); }

    CSchule m_SchuleA;
    CSchule m_SchuleB;
    std::int64_t m_nTick = 0;
    bool m_bModellDienst = false;
};

}  // namespace dbsyncfixture
