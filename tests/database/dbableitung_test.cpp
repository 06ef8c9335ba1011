// Changes of the model no editing routine reported reach the other copy on
// both engines: the session finds them by comparing the model with what
// the tables held (new, changed and deleted classes, teachers and
// holidays; elements made by name or as a copy; what the windows store;
// a lesson made, changed, moved and deleted), and what a copy read from the
// other is not written back. A list's new order goes with its report.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "database/dbklalesaetze.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbunterrichtsaetze.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/gru.h"
#include "model/sttafel.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/koppzeile.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "support/platzierungen.h"
#include "dbsyncfixture.h"
#include "testdatenbank.h"

namespace dbableitung_test {

class DbAbleitung : public dbsyncfixture::DbSync {
protected:
    void SetUp() override
    {
        DbSync::SetUp();
        if (HasFatalFailure()) return;
        // As after the login's load: both copies know what the tables hold.
        for (CSchule* schule : {&m_SchuleA, &m_SchuleB}) {
            const CSchulAuswahl auswahl(*schule);
            TheDbSitzung().FingerabdrueckeErfassen();
        }
    }

    static CElement* Element(CSchule& schule, char art, const std::string& name)
    {
        const CSchulAuswahl auswahl(schule);
        for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
            if (element->m_strName == name && !element->IsGeloescht()) return element.get();
        }
        return nullptr;
    }

    // Each school's change made in its own school.
    template <class F>
    void In(CSchule& schule, F&& tun)
    {
        const CSchulAuswahl auswahl(schule);
        tun();
    }

    std::int32_t HoechsterZaehler()
    {
        std::int32_t hoechster = 0;
        for (const auto& zeile : AlleZeilen<CDbClass>(A().m_Database, {"CLASS_ID"})) {
            hoechster = std::max(hoechster, zeile->m_Counter);
        }
        for (const auto& zeile : AlleZeilen<CDbTeacher>(A().m_Database, {"TEACHER_ID"})) {
            hoechster = std::max(hoechster, zeile->m_Counter);
        }
        return hoechster;
    }
};

TEST_P(DbAbleitung, NewChangedAndDeletedElementsReachTheOtherCopyWithoutAReport)
{
    In(m_SchuleA, [&] {
        Element(m_SchuleA, 'K', "1a")->m_strLangname = "von Anna";
        Element(m_SchuleA, 'K', "1b")->SetGeloescht(true);
        NeuesElement<CLe>('L', "Mei").m_strLangname = "Meier";
        auto& herbst = NeuesElement<CFerien>('I', "Herbst");
        herbst.m_Von.Set(20261019, 1);
        herbst.m_Bis.Set(20261030, 1);
    });
    AschreibtBLiest();
    ASSERT_NE(Element(m_SchuleB, 'K', "1a"), nullptr);
    EXPECT_EQ(Element(m_SchuleB, 'K', "1a")->m_strLangname, "von Anna");
    EXPECT_EQ(Element(m_SchuleB, 'K', "1b"), nullptr);
    ASSERT_NE(Element(m_SchuleB, 'L', "Mei"), nullptr);
    EXPECT_EQ(Element(m_SchuleB, 'L', "Mei")->m_strLangname, "Meier");
    EXPECT_EQ(Element(m_SchuleB, 'L', "Mei")->m_nNummer, Element(m_SchuleA, 'L', "Mei")->m_nNummer);
    auto* herbstB = dynamic_cast<CFerien*>(Element(m_SchuleB, 'I', "Herbst"));
    ASSERT_NE(herbstB, nullptr);
    EXPECT_EQ(herbstB->m_Bis.GetYmd(), 20261030);

    // A holiday changed in place and a teacher's field changed by a routine
    // that reports nothing; then both deleted.
    In(m_SchuleA, [&] {
        auto* herbst = dynamic_cast<CFerien*>(Element(m_SchuleA, 'I', "Herbst"));
        herbst->m_Bis.Set(20261102, 1);
        herbst->m_nWocheNach = 2;
        Element(m_SchuleA, 'L', "Mei")->m_strLangname = "Meier-Lang";
    });
    AschreibtBLiest();
    EXPECT_EQ(herbstB->m_Bis.GetYmd(), 20261102);
    EXPECT_EQ(herbstB->m_nWocheNach, 2);
    EXPECT_EQ(Element(m_SchuleB, 'L', "Mei")->m_strLangname, "Meier-Lang");

    In(m_SchuleA, [&] {
        Element(m_SchuleA, 'I', "Herbst")->SetGeloescht(true);
        Element(m_SchuleA, 'L', "Mei")->SetGeloescht(true);
    });
    AschreibtBLiest();
    EXPECT_EQ(Element(m_SchuleB, 'I', "Herbst"), nullptr);
    EXPECT_EQ(Element(m_SchuleB, 'L', "Mei"), nullptr);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

TEST_P(DbAbleitung, WhatACopyReadIsNotWrittenBackAndAReportedChangeIsQueuedOnce)
{
    In(m_SchuleA, [&] {
        Element(m_SchuleA, 'K', "1a")->m_strLangname = "von Anna";
        NeuesElement<CLe>('L', "Mei");
        // Reported as well as found: one entry.
        CElement* eins = Element(m_SchuleA, 'K', "1a");
        A().UpdateDbObjekt(*eins, CDb::kAktionElement, 0, CDb::kModusAendern, 0);
        A().AenderungenAbleiten();
        EXPECT_EQ(Klassen(A()).m_aPending.size(), 1U);
    });
    AschreibtBLiest();
    const std::int32_t vorher = HoechsterZaehler();
    In(m_SchuleB, [&] {
        B().AenderungenAbleiten();
        EXPECT_TRUE(B().m_PendingTabs.empty());
    });
    // B's next write finds nothing to write: no row gets its stamp.
    m_nTick += 10000;
    Tick(B(), m_nTick);
    EXPECT_EQ(HoechsterZaehler(), vorher);
    for (const auto& zeile : AlleZeilen<CDbClass>(A().m_Database, {"CLASS_ID"})) EXPECT_NE(zeile->m_USER_ID, 2);
    // The same model change made in B afterwards is B's own again.
    In(m_SchuleB, [&] { Element(m_SchuleB, 'K', "1a")->m_strLangname = "von Bert"; });
    m_nTick += 10000;
    Tick(B(), m_nTick);
    m_nTick += 10000;
    Tick(B(), m_nTick);
    CDbClass zeile(kDbDsn, &A().m_Database);
    zeile.m_Filter = {{"Name", DbVergleich::Gleich, std::string("1a")}};
    zeile.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    ASSERT_FALSE(zeile.IsEOF());
    EXPECT_EQ(zeile.m_Longname, "von Bert");
    EXPECT_EQ(zeile.m_USER_ID, 2);
}

TEST_P(DbAbleitung, ElementsMadeByNameOrAsACopyReachTheOtherCopy)
{
    In(m_SchuleA, [&] {
        ASSERT_NE(TheDaten().GetListe('L')->GetOrCreate("Neu", 0, nullptr), nullptr);
        ASSERT_NE(TheDaten().GetListe('K')->Duplikat("1a", Element(m_SchuleA, 'K', "1a"), 0), nullptr);
    });
    AschreibtBLiest();
    ASSERT_NE(Element(m_SchuleB, 'L', "Neu"), nullptr);
    EXPECT_NE(Element(m_SchuleB, 'L', "Neu")->m_nNummer, 0);
    ASSERT_NE(Element(m_SchuleB, 'K', "1a2"), nullptr);
    EXPECT_EQ(Element(m_SchuleB, 'K', "1a2")->m_strLangname, "erste");
    EXPECT_NE(Element(m_SchuleB, 'K', "1a2")->m_nNummer, Element(m_SchuleB, 'K', "1a")->m_nNummer);
}

// What the windows store without a report of their own (a class's
// curriculum, its statistics text, a group's week types) reaches the other
// copy; so does a list's new order.
TEST_P(DbAbleitung, WindowStoresAndAReorderedListReachTheOtherCopy)
{
    In(m_SchuleA, [&] {
        NeuesElement<CStTafel>('S', "ST");
        NeuesElement<CGru>('G', "WPF");
    });
    AschreibtBLiest();
    In(m_SchuleA, [&] {
        dynamic_cast<CKla*>(Element(m_SchuleA, 'K', "1a"))->m_pStTafel =
            dynamic_cast<CStTafel*>(Element(m_SchuleA, 'S', "ST"));
        Element(m_SchuleA, 'K', "1b")->m_strFremddaten = "DEBRAN  {BG1{{";
        dynamic_cast<CGru*>(Element(m_SchuleA, 'G', "WPF"))->m_nWochentypen = 0x8000;
    });
    AschreibtBLiest();
    auto* klasseB = dynamic_cast<CKla*>(Element(m_SchuleB, 'K', "1a"));
    ASSERT_NE(klasseB, nullptr);
    ASSERT_NE(klasseB->m_pStTafel, nullptr);
    EXPECT_EQ(klasseB->m_pStTafel->m_strName, "ST");
    EXPECT_EQ(Element(m_SchuleB, 'K', "1b")->m_strFremddaten, "DEBRAN  {BG1{{");
    auto* gruppeB = dynamic_cast<CGru*>(Element(m_SchuleB, 'G', "WPF"));
    ASSERT_NE(gruppeB, nullptr);
    EXPECT_EQ(gruppeB->m_nWochentypen, 0x8000);

    const auto reihenfolge = [&] {
        std::vector<std::string> namen;
        for (const auto& zeile : AlleZeilen<CDbClass>(A().m_Database, {"SortId"})) namen.push_back(zeile->m_Name);
        return namen;
    };
    ASSERT_EQ(reihenfolge(), (std::vector<std::string>{"1a", "1b"}));
    In(m_SchuleA, [&] {
        CElListe& klassen = *TheDaten().GetListe('K');
        CElement* zweite = Element(m_SchuleA, 'K', "1b");
        ASSERT_TRUE(klassen.MoveBefore(zweite, Element(m_SchuleA, 'K', "1a")));
        // The comparison sees the new order: one entry of the list.
        A().AenderungenAbleiten();
        ASSERT_EQ(Klassen(A()).m_aPending.size(), 1U);
        EXPECT_TRUE(Klassen(A()).m_aPending.front().m_Objekt.Leer());
    });
    AschreibtBLiest();
    EXPECT_EQ(reihenfolge(), (std::vector<std::string>{"1b", "1a"}));
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

// A copy of the school (as an optimiser run works on) is no part of the
// session: what is done in it reaches nothing, also when the session's
// cycle runs while it is current. An element queued and then taken out of
// its list before the write leaves no entry behind.
TEST_P(DbAbleitung, ACopyOfTheSchoolAndAnObjectThatWentReachNothing)
{
    CSchule kopie;
    SetUntDbDienst(&A());
    In(kopie, [&] {
        EXPECT_FALSE(IsUntDbModus());
        CElement& fremd = NeuesElement<CLe>('L', "Kop");
        EXPECT_EQ(CDb::UpdateDb(fremd, CDb::kAktionElement, 0, CDb::kModusNeu, 0), 0);
        A().AenderungenAbleiten();
        EXPECT_TRUE(A().m_PendingTabs.empty());
    });
    SetUntDbDienst(nullptr);
    In(m_SchuleA, [&] {
        CElListe& lehrer = *TheDaten().GetListe('L');
        CElement& weg = NeuesElement<CLe>('L', "Weg");
        EXPECT_GT(A().UpdateDbObjekt(weg, CDb::kAktionElement, 0, CDb::kModusNeu, 0), 0);
        EXPECT_FALSE(A().m_PendingTabs.empty());
        lehrer.Remove(&weg);
    });
    AschreibtBLiest();
    EXPECT_EQ(Element(m_SchuleB, 'L', "Kop"), nullptr);
    EXPECT_EQ(Element(m_SchuleB, 'L', "Weg"), nullptr);
    In(m_SchuleA, [&] { EXPECT_TRUE(A().m_PendingTabs.empty()); });
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

TEST_P(DbAbleitung, ALessonMadeChangedMovedAndDeletedWithoutAReportReachesTheOtherCopy)
{
    for (CSchule* schule : {&m_SchuleA, &m_SchuleB}) {
        const CSchulAuswahl auswahl(*schule);
        testenv::SetZeitraster(5, 8, 3);
        TheDbSitzung().FingerabdrueckeErfassen();
    }
    CUnt* a = nullptr;
    In(m_SchuleA, [&] {
        auto neu = std::make_unique<CUnt>();
        neu->m_nNummer = 12;
        neu->m_nStunden = 2;
        neu->m_apKla = {Klasse(m_SchuleA, "1a")};
        CKoppZeile zeile;
        zeile.m_aKlaIndex = {1};
        zeile.m_strText1 = "Zeile 1";
        neu->m_aKoppZeilen.push_back(zeile);
        neu->EnsureStdAnzahl();
        neu->m_strText1 = "neu";
        a = TheUntListe().Add(std::move(neu));
        bool platziert = false;
        ASSERT_NE(a->PlaceAt(1, 8, 0, platziert), nullptr);
    });
    AschreibtBLiest();
    EXPECT_NE(a->GetDbNr(), 0);
    CUnt* b = Unterricht(m_SchuleB, 12);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_strText1, "neu");
    ASSERT_EQ(b->m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(b->m_aKoppZeilen[0].m_strText1, "Zeile 1");
    EXPECT_EQ(Platzierungen(m_SchuleB, *b), std::vector<int>{108});
    // What B read is not B's change.
    In(m_SchuleB, [&] {
        B().AenderungenAbleiten();
        EXPECT_TRUE(B().m_PendingTabs.empty());
    });

    // Each part alone: the line's text, then the placement, then the
    // lesson's own field.
    const auto aendern = [&](auto&& tun) {
        In(m_SchuleA, tun);
        AschreibtBLiest();
        b = Unterricht(m_SchuleB, 12);
        ASSERT_NE(b, nullptr);
    };
    aendern([&] { a->m_aKoppZeilen[0].m_strText1 = "Zeile 1 neu"; });
    EXPECT_EQ(b->m_aKoppZeilen[0].m_strText1, "Zeile 1 neu");
    aendern([&] {
        a->ClearStunden();
        bool platziert = false;
        ASSERT_NE(a->PlaceAt(2, 3, 0, platziert), nullptr);
    });
    EXPECT_EQ(Platzierungen(m_SchuleB, *b), std::vector<int>{203});
    aendern([&] { a->m_strText1 = "geändert"; });
    EXPECT_EQ(b->m_strText1, "geändert");
    EXPECT_EQ(Platzierungen(m_SchuleB, *b), std::vector<int>{203});

    In(m_SchuleA, [&] { a->m_nFlags2 |= CUnt::kGeloescht; });
    AschreibtBLiest();
    EXPECT_EQ(Unterricht(m_SchuleB, 12), nullptr);
    const auto zeilen = AlleZeilen<CDbLesson>(A().m_Database, {"LESSON_ID"});
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_TRUE(zeilen[0]->m_Deleted);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbAbleitung, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace dbableitung_test
