// The substitution records of the manager: numbering and lookup, the split
// copy, the kind codes by flags, lesson-free days and cancelling.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/absenzgrund.h"
#include "model/vtreinstellungen.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/verlegung.h"
#include "substitution/vertretung.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class VertretungenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheTavero().DeleteAll();
    }
    void TearDown() override
    {
        TheTavero().DeleteAll();
        SchulTest::TearDown();
    }
};

TEST_F(VertretungenTest, NumberingLookupAndSplitCopy)
{
    CTavero& tavero = TheTavero();
    const int vorher = tavero.m_nAenderung;
    CVertretung& a = tavero.NeueVertretung(testenv::Datum(20240903), 2);
    a.m_pVertreter = m_Schule.maier;
    a.m_strText = "Heft";
    CVertretung& kopie = tavero.Teilen(a);
    EXPECT_EQ(a.m_nNummer, 1);
    EXPECT_EQ(kopie.m_nNummer, 2);
    EXPECT_EQ(tavero.GetVertretung(2), &kopie);
    EXPECT_EQ(tavero.GetVertretung(3), nullptr);
    EXPECT_TRUE(kopie.Hat(CVertretung::kTeilKopie));
    EXPECT_EQ(kopie.m_pVertreter, m_Schule.maier);
    EXPECT_EQ(kopie.m_strText, "Heft");
    EXPECT_EQ(kopie.m_nStunde, 2);
    EXPECT_EQ(tavero.m_nAenderung, vorher + 2);
    // Deleting every record keeps the numbers; a reset for a new school
    // year starts them again.
    tavero.DeleteAll();
    EXPECT_TRUE(tavero.GetVertretungen().empty());
    EXPECT_EQ(tavero.NeueVertretung(testenv::Datum(20240903), 1).m_nNummer, 3);
    tavero.Reset(CTavero::kResetNeu);
    EXPECT_TRUE(tavero.GetVertretungen().empty());
    EXPECT_EQ(tavero.NeueVertretung(testenv::Datum(20240903), 1).m_nNummer, 1);
}

TEST_F(VertretungenTest, KindCodesFollowTheFlags)
{
    struct Fall {
        std::uint8_t flags;
        std::uint8_t flags2;
        bool gang;
        int art;
    };
    const std::vector<Fall> faelle{
        {CVertretung::kVertretung.m_nMaske, 0, false, 0},
        {CVertretung::kVertretung.m_nMaske | CVertretung::kEntfall.m_nMaske, 0, false, 6},
        {CVertretung::kFreisetzung.m_nMaske, 0, false, 7},
        {CVertretung::kVertretung.m_nMaske, 0, true, 10},
        {CVertretung::kSondereinsatz.m_nMaske, 0, false, 5},
        {CVertretung::kBetreuung.m_nMaske | CVertretung::kVertretung.m_nMaske, 0, false, 4},
        {CVertretung::kVertretung.m_nMaske, CVertretung::kTeilKopie.m_nMaske, false, 8},
        {CVertretung::kRaumVtr.m_nMaske, 0, false, 9},
        {CVertretung::kVertretung.m_nMaske, CVertretung::kNeu.m_nMaske, false, 14},
        {CVertretung::kVertretung.m_nMaske | CVertretung::kBereitschaft.m_nMaske, 0, false, 15},
    };
    for (const Fall& fall : faelle) {
        CVertretung vtr;
        vtr.m_nArt = fall.flags;
        vtr.m_nMarken = fall.flags2;
        if (fall.gang) vtr.m_pGang = m_Schule.aula;
        EXPECT_EQ(vtr.GetArt(), fall.art) << int(fall.flags) << "/" << int(fall.flags2);
    }
    // The move kinds and the exam come before a split copy.
    CVertretung vtr;
    vtr.SetzeAlle(CVertretung::kVertretung, CVertretung::kTeilKopie);
    vtr.m_nVerlegung = CVertretung::kVerlegtVon;
    EXPECT_EQ(vtr.GetArt(), 2);
    vtr.m_nKlausurNr = 4;
    EXPECT_EQ(vtr.GetArt(), CVertretung::kArtKlausur);
    CVertretung frei;
    frei.m_Tag = testenv::Datum(20240907);  // a Saturday: outside the grid's days
    frei.m_nStunde = 1;
    EXPECT_EQ(frei.GetArt(), CVertretung::kArtUnterrichtsfrei);
}

TEST_F(VertretungenTest, WhatCountsFollowsTheCountingSettings)
{
    CVtrEinstellungen& e = TheVtrEinstellungen();
    const CVtrEinstellungen vorher = e;
    CTavero& tavero = TheTavero();
    CAbsenz& mitGrund = tavero.CAbsenzNeu();
    mitGrund.m_pGrund = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "krank"));
    CAbsenz& ohneGrund = tavero.CAbsenzNeu();
    struct Fall {
        const char* name;
        void (*art)(CVertretung&, const fixture::Schule&);
        bool CVtrEinstellungen::*schalter;
        bool entfall;
    };
    const std::vector<Fall> faelle{
        {"substitution", [](CVertretung& v, const fixture::Schule&) { v.Setze(CVertretung::kVertretung, true); },
         &CVtrEinstellungen::m_bZaehleVertretungen, false},
        {"special duty", [](CVertretung& v, const fixture::Schule&) { v.Setze(CVertretung::kSondereinsatz, true); },
         &CVtrEinstellungen::m_bZaehleSondereinsaetze, false},
        {"supervision", [](CVertretung& v, const fixture::Schule& schule) { v.m_pGang = schule.aula; },
         &CVtrEinstellungen::m_bPausenaufsichtenZaehlen, false},
        {"cancellation", [](CVertretung& v, const fixture::Schule&) { v.Setze(CVertretung::kEntfall, true); },
         &CVtrEinstellungen::m_bZaehleEntfaelle, true},
        {"release", [](CVertretung& v, const fixture::Schule&) { v.Setze(CVertretung::kFreisetzung, true); },
         &CVtrEinstellungen::m_bZaehleFreisetzungen, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CVertretung vtr;
        vtr.m_pVertreter = fall.entfall ? nullptr : m_Schule.maier;
        fall.art(vtr, m_Schule);
        e.*fall.schalter = true;
        EXPECT_TRUE(vtr.IstGezaehlt(fall.entfall));
        EXPECT_FALSE(vtr.IstGezaehlt(!fall.entfall));
        e.*fall.schalter = false;
        EXPECT_FALSE(vtr.IstGezaehlt(fall.entfall));
        e.*fall.schalter = true;
        if (fall.entfall) {
            // Only with a reason: an absence of the record must give one.
            e.m_bEntfallNurMitGrund = true;
            vtr.AddAbsenz(ohneGrund.m_nNummer);
            EXPECT_FALSE(vtr.IstGezaehlt(true));
            vtr.AddAbsenz(mitGrund.m_nNummer);
            EXPECT_TRUE(vtr.IstGezaehlt(true));
            e.m_bEntfallNurMitGrund = false;
        }
    }
    // Without substitute nothing counts as a substitution.
    CVertretung offen;
    offen.Setze(CVertretung::kVertretung, true);
    EXPECT_FALSE(offen.IstGezaehlt(false));
    e = vorher;
}

TEST_F(VertretungenTest, ASubstituteBusyAtTheSlotMarksAConflict)
{
    CTavero& tavero = TheTavero();
    CVertretung& andere = tavero.NeueVertretung(testenv::Datum(20240903), 2);
    andere.m_pVertreter = m_Schule.maier;
    CVertretung& vtr = tavero.NeueVertretung(testenv::Datum(20240903), 2);
    vtr.m_pLehrer = m_Schule.hugo;
    EXPECT_TRUE(vtr.SetVertreter(m_Schule.maier));  // already substitutes there
    EXPECT_TRUE(vtr.Hat(CVertretung::kVertreterKonflikt));
    EXPECT_TRUE(vtr.SetVertreter(m_Schule.schmidt));
    EXPECT_FALSE(vtr.Hat(CVertretung::kVertreterKonflikt));
    // The teacher of the record's own lesson substituting it is no conflict.
    EXPECT_TRUE(vtr.SetVertreter(m_Schule.hugo));
    EXPECT_FALSE(vtr.Hat(CVertretung::kVertreterKonflikt));
    // A booking that needs no substitute does not block.
    andere.Setze(CVertretung::kOhneBedarf, true);
    EXPECT_TRUE(vtr.SetVertreter(m_Schule.maier));
    EXPECT_FALSE(vtr.Hat(CVertretung::kVertreterKonflikt));
}

TEST_F(VertretungenTest, AMovedLessonNamesWhereItWentAndWhereItCameFrom)
{
    CTavero& tavero = TheTavero();
    auto verlegung = std::make_unique<CVerlegung>();
    verlegung->m_nNummer = 1;
    verlegung->m_nUntNr = 12;
    verlegung->m_pLehrer = m_Schule.hugo;
    verlegung->m_nVonTag = testenv::Datum(20240903).GetTag();
    verlegung->m_nVonStunde = 2;
    verlegung->m_nNachTag = testenv::Datum(20240905).GetTag();
    verlegung->m_nNachStunde = 4;
    tavero.AddVerlegung(std::move(verlegung));
    CVertretung& weg = tavero.NeueVertretung(testenv::Datum(20240903), 2);
    weg.m_nUntNr = 12;
    weg.m_nVerlegung = CVertretung::kVerlegtVon;
    CVertretung& hin = tavero.NeueVertretung(testenv::Datum(20240905), 4);
    hin.m_nUntNr = 12;
    hin.m_nVerlegung = CVertretung::kVerlegt;
    EXPECT_EQ(weg.VerlegungsText(true), CTavero::TagStundeText(testenv::Datum(20240905).GetTag(), 4));
    EXPECT_EQ(hin.VerlegungsText(false), CTavero::TagStundeText(testenv::Datum(20240903).GetTag(), 2));
    EXPECT_EQ(weg.VerlegungsText(false), "");
    EXPECT_EQ(hin.VerlegungsText(true), "");
    // Another lesson's record at the slot is not the move's.
    hin.m_nUntNr = 13;
    EXPECT_EQ(hin.VerlegungsText(false), "");
}

TEST_F(VertretungenTest, LessonFreeDaysAndCancelling)
{
    CVertretung vtr;
    vtr.m_Tag = testenv::Datum(20240906);  // a Friday: the grid's fifth day
    vtr.m_nStunde = 6;
    EXPECT_FALSE(vtr.IstTagFrei());
    vtr.m_nStunde = 7;
    EXPECT_TRUE(vtr.IstTagFrei());
    vtr.m_Tag = testenv::Datum(20240907);
    vtr.m_nStunde = 1;
    EXPECT_TRUE(vtr.IstTagFrei());

    vtr.m_pVertreter = m_Schule.maier;
    vtr.Setze(CVertretung::kRaumVtr, true);
    vtr.Setze(CVertretung::kVertretung, true);
    EXPECT_TRUE(vtr.IstGezaehlt(false));
    vtr.SetEntfall(CVertretung::kEntfallBenutzer);
    EXPECT_TRUE(vtr.IstEntfall());
    EXPECT_EQ(vtr.m_pVertreter, nullptr);
    EXPECT_FALSE(vtr.Hat(CVertretung::kRaumVtr));
    EXPECT_FALSE(vtr.IstGezaehlt(false));
    vtr.Setze(CVertretung::kFreisetzung, true);
    EXPECT_FALSE(vtr.KannEntfallen());
}

}  // namespace
