// Lessons, lesson sequences and band conditions in the synchronisation of two
// copies on both engines: what one copy changes, creates or deletes while its
// session is open is written by its next cycle and reaches the other copy
// with that copy's re-read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/dbtablessonsequence.h"
#include "database/dbunterrichtsaetze.h"
#include "model/bandbedingung.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "support/platzierungen.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "model/untgruppe.h"
#include "model/untliste.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "dbsyncfixture.h"

namespace {

// The sub-code of a lesson's placements.
constexpr int kPlatzierung = 202;

class DbSyncUnterricht : public dbsyncfixture::DbSync {
protected:
    // The live sequence of the name in the school, null when none.
    static CUntFolg* Folge(CSchule& schule, const std::string& name)
    {
        const CSchulAuswahl auswahl(schule);
        for (const auto& folge : TheDaten().m_apUntFolgen) {
            if (folge->m_strName == name && !folge->IsGeloescht()) return folge.get();
        }
        return nullptr;
    }

    // A lesson of A's class 1a with one coupling line of that class; the
    // caller selects A's school.
    std::unique_ptr<CUnt> NeuerUnterricht(int nummer, int stunden)
    {
        auto neu = std::make_unique<CUnt>();
        neu->m_nNummer = nummer;
        neu->m_nStunden = stunden;
        neu->m_apKla = {Klasse(m_SchuleA, "1a")};
        CKoppZeile zeile;
        zeile.m_aKlaIndex = {1};
        neu->m_aKoppZeilen.push_back(zeile);
        neu->EnsureStdAnzahl();
        return neu;
    }
};

TEST_P(DbSyncUnterricht, ALessonCreatedChangedAndDeletedInAReachesB)
{
    for (CSchule* schule : {&m_SchuleA, &m_SchuleB}) {
        const CSchulAuswahl auswahl(*schule);
        testenv::SetZeitraster(5, 8, 3);
    }
    CUnt* a = nullptr;
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        auto neu = NeuerUnterricht(12, 2);
        neu->m_strText1 = "neu";
        neu->m_aKoppZeilen[0].m_strText1 = "Zeile 1";
        a = TheUntListe().Add(std::move(neu));
        bool platziert = false;
        ASSERT_NE(a->PlaceAt(1, 8, 0, platziert), nullptr);  // the last period of the day
        EXPECT_NE(A().UpdateDb(*a, CDb::kAktionUnt, 0, CDb::kModusNeu, 0), 0);
    }
    AschreibtBLiest();
    EXPECT_NE(a->GetDbNr(), 0);
    CUnt* b = Unterricht(m_SchuleB, 12);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetDbNr(), a->GetDbNr());
    EXPECT_EQ(b->m_strText1, "neu");
    ASSERT_EQ(b->m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(b->m_aKoppZeilen[0].m_strText1, "Zeile 1");
    ASSERT_EQ(b->m_apKla.size(), 1U);
    EXPECT_EQ(b->m_apKla[0], Klasse(m_SchuleB, "1a"));
    EXPECT_EQ(Platzierungen(m_SchuleB, *b), std::vector<int>{108});

    // A changes the lesson and its line, and moves its placement.
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        a->m_strText1 = "geändert";
        a->m_aKoppZeilen[0].m_strText1 = "Zeile 1 neu";
        A().UpdateDb(*a, CDb::kAktionUnt, 0, CDb::kModusAendern, 0);
        a->ClearStunden();
        bool platziert = false;
        ASSERT_NE(a->PlaceAt(2, 3, 0, platziert), nullptr);
        A().UpdateDb(*a, CDb::kAktionUnt, kPlatzierung, CDb::kModusAendern, 0);
    }
    AschreibtBLiest();
    b = Unterricht(m_SchuleB, 12);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_strText1, "geändert");
    ASSERT_EQ(b->m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(b->m_aKoppZeilen[0].m_strText1, "Zeile 1 neu");
    EXPECT_EQ(Platzierungen(m_SchuleB, *b), std::vector<int>{203});

    // A deletes the lesson: its row and its sub-rows go.
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        a->m_nFlags2 |= CUnt::kGeloescht;
        A().UpdateDb(*a, CDb::kAktionUnt, 0, CDb::kModusLoeschen, 0);
    }
    AschreibtBLiest();
    EXPECT_EQ(Unterricht(m_SchuleB, 12), nullptr);
    const auto zeilen = AlleZeilen<CDbLesson>(A().m_Database, {"LESSON_ID"});
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_TRUE(zeilen[0]->m_Deleted);
    for (const auto& zeile : AlleZeilen<CDbLessonElement>(A().m_Database, {"LESSON_ID", "Number"})) EXPECT_TRUE(zeile->m_Deleted);
    for (const auto& zeile : AlleZeilen<CDbLesson_TT>(A().m_Database, {"LESSON_ID", "Number"})) EXPECT_TRUE(zeile->m_Deleted);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

TEST_P(DbSyncUnterricht, ASequenceCreatedChangedAndDeletedInAReachesB)
{
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        CUntFolg* folge = NewUntGruppe(CUntFolg::kFolge, "F1");
        folge->m_nGleichzeitig = 2;
        A().UpdateDbObjekt(*folge, CDb::kAktionUntGruppe, 0, CDb::kModusNeu, 0);
        // A band reported as changed before its first write is new too.
        CUntFolg* band = NewUntGruppe(CUntFolg::kKursband, "C1");
        A().UpdateDbObjekt(*band, CDb::kAktionUntGruppe, 0, CDb::kModusAendern, 0);
    }
    AschreibtBLiest();
    const auto zeilen = AlleZeilen<CDbLessonSequence>(A().m_Database, {"Type", "LESSON_SEQUENCE_ID"});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_NE(zeilen[0]->m_Id, 0);
    EXPECT_NE(zeilen[1]->m_Id, zeilen[0]->m_Id);
    EXPECT_EQ(zeilen[0]->m_Name, "F1");
    EXPECT_EQ(zeilen[1]->m_Type, 2);
    CUntFolg* b = Folge(m_SchuleB, "F1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_nGleichzeitig, 2);
    EXPECT_EQ(b->m_nDbNummer, Folge(m_SchuleA, "F1")->m_nDbNummer);
    ASSERT_NE(Folge(m_SchuleB, "C1"), nullptr);

    {
        const CSchulAuswahl auswahl(m_SchuleA);
        CUntFolg* folge = Folge(m_SchuleA, "F1");
        folge->m_strName = "F2";
        folge->m_nFlags1 |= CUntFolg::kFixiert;
        A().UpdateDbObjekt(*folge, CDb::kAktionUntGruppe, 0, CDb::kModusAendern, 0);
        CUntFolg* band = Folge(m_SchuleA, "C1");
        band->m_nFlags1 |= CUntFolg::kGeloescht;
        A().UpdateDbObjekt(*band, CDb::kAktionUntGruppe, 0, CDb::kModusLoeschen, 0);
    }
    AschreibtBLiest();
    EXPECT_EQ(Folge(m_SchuleB, "F1"), nullptr);
    ASSERT_NE(Folge(m_SchuleB, "F2"), nullptr);
    EXPECT_NE(Folge(m_SchuleB, "F2")->m_nFlags1 & CUntFolg::kFixiert, 0);
    EXPECT_EQ(Folge(m_SchuleB, "C1"), nullptr);
    const auto danach = AlleZeilen<CDbLessonSequence>(A().m_Database, {"Type", "LESSON_SEQUENCE_ID"});
    ASSERT_EQ(danach.size(), 2U);
    EXPECT_FALSE(danach[0]->m_Deleted);
    EXPECT_TRUE(danach[1]->m_Deleted);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

TEST_P(DbSyncUnterricht, BandConditionsChangedInAReachBAndADeletedOneIsMarked)
{
    const auto bedingung = [](CSchule& schule, int nummer) -> CBandBed* {
        const CSchulAuswahl auswahl(schule);
        for (CBandBed& bed : TheBandBedingungen())
            if (bed.m_nNummer == nummer && (bed.m_nFlags & CBandBed::kGeloescht) == 0) return &bed;
        return nullptr;
    };
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        for (const int nummer : {1, 2}) {
            CBandBed neu;
            neu.m_nNummer = static_cast<std::int16_t>(nummer);
            neu.m_nMaxKurse = static_cast<std::int16_t>(nummer + 1);
            TheBandBedingungen().push_back(neu);
            EXPECT_NE(A().UpdateDbBandBed(TheBandBedingungen().back(), CDb::kModusNeu), 0);
        }
        // A new condition has its id from this user's reserved block at once.
        EXPECT_NE(TheBandBedingungen()[0].m_nDbNummer, 0);
        EXPECT_NE(TheBandBedingungen()[1].m_nDbNummer, TheBandBedingungen()[0].m_nDbNummer);
    }
    AschreibtBLiest();
    ASSERT_NE(bedingung(m_SchuleB, 1), nullptr);
    ASSERT_NE(bedingung(m_SchuleB, 2), nullptr);
    EXPECT_EQ(bedingung(m_SchuleB, 2)->m_nMaxKurse, 3);
    EXPECT_EQ(bedingung(m_SchuleB, 2)->m_nDbNummer, bedingung(m_SchuleA, 2)->m_nDbNummer);

    {
        const CSchulAuswahl auswahl(m_SchuleA);
        auto& liste = TheBandBedingungen();
        liste[1].m_nMaxKurse = 7;
        A().UpdateDbBandBed(liste[1], CDb::kModusAendern);
        // The window erases a condition it deleted.
        liste[0].m_nFlags |= CBandBed::kGeloescht;
        A().UpdateDbBandBed(liste[0], CDb::kModusLoeschen);
        liste.erase(liste.begin());
    }
    AschreibtBLiest();
    EXPECT_EQ(bedingung(m_SchuleB, 1), nullptr);
    ASSERT_NE(bedingung(m_SchuleB, 2), nullptr);
    EXPECT_EQ(bedingung(m_SchuleB, 2)->m_nMaxKurse, 7);
    const auto zeilen = AlleZeilen<CDbCouplCond>(A().m_Database, {"COUPL_COND_ID"});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_TRUE(zeilen[0]->m_Deleted);
    EXPECT_FALSE(zeilen[1]->m_Deleted);
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

TEST_P(DbSyncUnterricht, ALessonsMinutePlacementsReachBAndAMovedOneReplacesTheOld)
{
    constexpr int kMinutenPlatzierung = 203;
    const auto minuten = [](CSchule& schule, const CUnt& unt) {
        const CSchulAuswahl auswahl(schule);
        std::vector<int> ergebnis;  // day * 10000 + start * 10 + length
        if (unt.m_pMinStd == nullptr) return ergebnis;
        for (const auto& std : unt.m_pMinStd->m_apStd)
            ergebnis.push_back(std->m_nTag * 10000 + std->m_nBeginn * 10 + std->m_nLaenge);
        return ergebnis;
    };
    for (CSchule* schule : {&m_SchuleA, &m_SchuleB}) {
        const CSchulAuswahl auswahl(*schule);
        testenv::SetZeitraster(5, 8, 3);
    }
    CUnt* a = nullptr;
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        auto neu = NeuerUnterricht(14, 1);
        neu->m_pMinStd = std::make_unique<CUntStdListe>();
        neu->m_pMinStd->m_nMinuten = 90;
        for (const int tag : {1, 5}) {
            auto std = std::make_unique<CUntStd>();
            std->m_nTag = static_cast<std::uint8_t>(tag);
            std->m_nBeginn = 480;
            std->m_nLaenge = 45;
            neu->m_pMinStd->m_apStd.push_back(std::move(std));
        }
        a = TheUntListe().Add(std::move(neu));
        EXPECT_NE(A().UpdateDb(*a, CDb::kAktionUnt, 0, CDb::kModusNeu, 0), 0);
    }
    AschreibtBLiest();
    CUnt* b = Unterricht(m_SchuleB, 14);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(minuten(m_SchuleB, *b), (std::vector<int>{14845, 54845}));
    EXPECT_EQ(b->m_pMinStd->m_nMinuten, 90);

    // A moves its second entry and drops the first.
    {
        const CSchulAuswahl auswahl(m_SchuleA);
        a->m_pMinStd->m_apStd.erase(a->m_pMinStd->m_apStd.begin());
        a->m_pMinStd->m_apStd[0]->m_nTag = 3;
        a->m_pMinStd->m_apStd[0]->m_nBeginn = 600;
        A().UpdateDb(*a, CDb::kAktionUnt, kMinutenPlatzierung, CDb::kModusAendern, 0);
    }
    AschreibtBLiest();
    b = Unterricht(m_SchuleB, 14);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(minuten(m_SchuleB, *b), (std::vector<int>{36045}));
    EXPECT_TRUE(Boxen().empty()) << Boxen();
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbSyncUnterricht, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
