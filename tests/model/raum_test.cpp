#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/automeldungenrecorder.h"
#include "support/fixture.h"
#include "model/elementdatei.h"
#include "model/abt.h"
#include "model/ausweichiter.h"
#include "model/lesezustand.h"
#include "model/raum.h"
#include "support/testenv.h"

namespace {

CRaum* NeuerRaum(const std::string& name) { return static_cast<CRaum*>(fixture::NeuesElement('R', name)); }

// Rooms R0 .. R(n-1), each the alternative of the one before.
std::vector<CRaum*> Kette(int anzahl)
{
    std::vector<CRaum*> raeume;
    for (int i = 0; i < anzahl; ++i) {
        raeume.push_back(NeuerRaum("K" + std::to_string(i)));
        if (i > 0) raeume[static_cast<std::size_t>(i - 1)]->m_pRaum = raeume.back();
    }
    return raeume;
}

std::vector<CRaum*> Gehe(CAusweichIter iter, int flags = 0)
{
    std::vector<CRaum*> raeume;
    while (CRaum* raum = iter.Next(flags)) raeume.push_back(raum);
    return raeume;
}

// ---- Records ----------------------------------------------------------------

TEST_F(SchulTest, RaumReadsTheRARecord)
{
    struct Fall {
        std::string line;
        int kapazitaet;
        char disloz;
        int gewicht;
        std::uint8_t leer;  // the not-given bits
    };
    const Fall faelle[] = {
        {"RA  25A3", 25, 'A', 3, 0},
        {"RA   0 0", 0, ' ', 0, 0},
        // Trailing blanks are dropped by the writer: blank columns.
        {"RA", 0, ' ', 2, CRaum::kKapazitaetLeer | CRaum::kGewichtLeer},
        {"RA  12B", 12, 'B', 2, CRaum::kGewichtLeer},
        // Out of range numbers are limited; a control character is no mark.
        {"RA5000\x01" "9", 999, ' ', 4, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.line);
        CRaum raum;
        ReadRaumRA(raum, fall.line);
        EXPECT_EQ(raum.m_nKapazitaet, fall.kapazitaet);
        EXPECT_EQ(raum.m_cDisloz, fall.disloz);
        EXPECT_EQ(raum.m_nGewicht, fall.gewicht);
        EXPECT_EQ(raum.m_nRaumFlags & (CRaum::kKapazitaetLeer | CRaum::kGewichtLeer), fall.leer);
    }
}

TEST_F(SchulTest, RaumReadsItsMainRecordAndCorridors)
{
    const auto raum = fixture::AusSatz<CRaum>('R', "00R  ,R201,Raum 201,R202");
    EXPECT_EQ(raum->m_strName, "R201");
    EXPECT_EQ(raum->m_strRaumName, "R202");
    EXPECT_EQ(raum->m_cArt, 'R');
    const CLeseZustand& zustand = TheLeseZustand();
    EXPECT_EQ(zustand.m_pRaum, raum.get());
    EXPECT_EQ(zustand.m_pStpEl, raum.get());
    EXPECT_EQ(zustand.m_pListe, &Liste('R'));

    ReadRaumRa(*zustand.m_pRaum, "Ra ,Nordgang,Suedgang");
    EXPECT_EQ(raum->m_strGang1, "Nordgang");
    EXPECT_EQ(raum->m_strGang2, "Suedgang");
}

// ---- Copies and comparison ----------------------------------------------------

TEST_F(SchulTest, RaumCopyAndCompare)
{
    CRaum& r101 = *m_Schule.r101;
    ReadRaumRA(r101, "RA  30C4");
    ReadRaumRa(r101, "Ra ,Nord,Sued");
    r101.m_pAbt = static_cast<CAbt*>(fixture::NeuesElement('M', "Verw"));

    CRaum kopie(r101);
    EXPECT_EQ(kopie.m_nKapazitaet, 30);
    EXPECT_EQ(kopie.m_cDisloz, 'C');
    EXPECT_EQ(kopie.m_nGewicht, 4);
    EXPECT_EQ(kopie.m_strGang2, "Sued");
    EXPECT_EQ(kopie.m_pAbt, r101.m_pAbt);
    EXPECT_EQ(kopie.m_pRaum, m_Schule.r102);
    EXPECT_TRUE(kopie.IsEqual(r101));

    // Each of the compared fields makes the rooms differ.
    const auto aendern = std::vector<void (*)(CRaum&)>{
        [](CRaum& r) { r.m_nKapazitaet = 31; },
        [](CRaum& r) { r.m_cDisloz = 'D'; },
        [](CRaum& r) { r.m_nGewicht = 1; },
        [](CRaum& r) { r.m_strGang1 = "West"; },
        [](CRaum& r) { r.m_pAbt = nullptr; },
    };
    for (auto aenderung : aendern) {
        CRaum anders(r101);
        aenderung(anders);
        EXPECT_FALSE(anders.IsEqual(r101));
        // Two deleted rooms are equal whatever they hold.
        anders.SetGeloescht(true);
        CRaum geloescht(r101);
        geloescht.SetGeloescht(true);
        EXPECT_TRUE(anders.IsEqual(geloescht));
    }
    // Only the flags and the department name: still equal.
    CRaum anders(r101);
    anders.m_nRaumFlags = 0;
    anders.m_strAbtName = "X";
    EXPECT_TRUE(anders.IsEqual(r101));

    // Reset brings the defaults back and keeps the common fields.
    anders.Reset();
    EXPECT_EQ(anders.m_nGewicht, CRaum::kStandardGewicht);
    EXPECT_EQ(anders.m_cDisloz, ' ');
    EXPECT_EQ(anders.m_nRaumFlags, CRaum::kKapazitaetLeer | CRaum::kGewichtLeer);
    EXPECT_EQ(anders.m_pAbt, nullptr);
    EXPECT_EQ(anders.m_strName, "R101");
}

TEST_F(SchulTest, RaumNeverIgnoredByItsLetters)
{
    CRaum& raum = *m_Schule.r101;
    raum.ReadFlagLetters("XIN");
    EXPECT_EQ(raum.m_nFlags1 & (CElement::kFixiert | CElement::kIgnoriert | CElement::kNichtDrucken),
              CElement::kFixiert | CElement::kNichtDrucken);
}

// ---- Links ---------------------------------------------------------------------

TEST_F(SchulTest, RaumWarnsAboutAnAlternativeInAnotherBuilding)
{
    AutoMeldungenRecorder meldungen;
    m_Schule.r101->m_cDisloz = 'A';
    m_Schule.r101->m_pRaum = nullptr;
    m_Schule.r101->ResolveRefs();
    ASSERT_EQ(m_Schule.r101->m_pRaum, m_Schule.r102);
    ASSERT_EQ(meldungen.eintraege.size(), 2U);
    EXPECT_EQ(meldungen.eintraege[0].nr, 10108);
    EXPECT_EQ(meldungen.eintraege[0].text, "Raum: R101");
    EXPECT_EQ(meldungen.eintraege[0].flags, 43);
    EXPECT_EQ(meldungen.eintraege[1].nr, 10148);
    EXPECT_EQ(meldungen.eintraege[1].flags, 64);

    // The same building, or a link that needed no lookup: no warning.
    meldungen.eintraege.clear();
    m_Schule.r101->ResolveRefs();
    m_Schule.r102->m_cDisloz = 'A';
    m_Schule.r101->m_pRaum = nullptr;
    m_Schule.r101->ResolveRefs();
    EXPECT_TRUE(meldungen.eintraege.empty());
}

TEST_F(SchulTest, RaumFindsItsDepartmentAgain)
{
    auto* verw = static_cast<CAbt*>(fixture::NeuesElement('M', "Verw"));
    CRaum& raum = *m_Schule.turnhalle;
    raum.SetSPAbteilung("Verw", nullptr);
    raum.ResolveRefs();
    EXPECT_EQ(raum.m_pAbt, verw);
    EXPECT_TRUE(raum.IsInAbt(verw));
    EXPECT_TRUE(raum.IsInAbt(nullptr));
    EXPECT_FALSE(m_Schule.r101->IsInAbt(verw));

    // A deleted department is looked up again by the name.
    verw->SetGeloescht(true);
    auto* neu = static_cast<CAbt*>(fixture::NeuesElement('M', "Verw"));
    raum.ResolveRefs();
    EXPECT_EQ(raum.m_pAbt, neu);
    // An unknown name reports message 2 and leaves no link.
    raum.m_pAbt = nullptr;
    raum.m_strAbtName = "Nix";
    raum.ResolveRefs();
    EXPECT_EQ(raum.m_pAbt, nullptr);
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());
}

// ---- Alternative chains -----------------------------------------------------------

TEST_F(SchulTest, AusweichKetteWalksACycleOnce)
{
    // A -> B -> C -> A.
    const std::vector<CRaum*> r = Kette(3);
    r[2]->m_pRaum = r[0];
    EXPECT_EQ(Gehe(CAusweichIter(r[0], 0)), r);
    for (CRaum* raum : r) EXPECT_TRUE(CRaum::IsInAusweichKette(raum, r[0]));
    EXPECT_FALSE(CRaum::IsInAusweichKette(m_Schule.r101, r[0]));

    // A -> B -> C -> B: back at the first alternative.
    r[2]->m_pRaum = r[1];
    EXPECT_EQ(Gehe(CAusweichIter(r[0], 0)), r);
    EXPECT_TRUE(CRaum::IsInAusweichKette(r[2], r[0]));
    EXPECT_FALSE(CRaum::IsInAusweichKette(r[0], r[1]));

    // A room that is its own alternative.
    r[0]->m_pRaum = r[0];
    EXPECT_EQ(Gehe(CAusweichIter(r[0], 0)), std::vector<CRaum*>{r[0]});
    EXPECT_FALSE(CRaum::IsInAusweichKette(r[1], r[0]));
}

TEST_F(SchulTest, AusweichKetteStopsAfterFortyRooms)
{
    const std::vector<CRaum*> r = Kette(45);
    const std::vector<CRaum*> gegangen = Gehe(CAusweichIter(r[0], 0));
    EXPECT_EQ(gegangen, std::vector<CRaum*>(r.begin(), r.begin() + 40));
    EXPECT_EQ(Gehe(CAusweichIter(r[0], 1)), std::vector<CRaum*>{r[0]});
    EXPECT_EQ(Gehe(CAusweichIter(r[0], 3)).size(), 3U);
    // The test follows 40 links from the chain's room.
    EXPECT_TRUE(CRaum::IsInAusweichKette(r[40], r[0]));
    EXPECT_FALSE(CRaum::IsInAusweichKette(r[41], r[0]));
    EXPECT_FALSE(CRaum::IsInAusweichKette(r[0], r[1]));
    EXPECT_FALSE(CRaum::IsInAusweichKette(nullptr, r[0]));
    EXPECT_TRUE(Gehe(CAusweichIter(nullptr, 0)).empty());
}

TEST_F(SchulTest, AusweichIterPassesOverMarkedRooms)
{
    const std::vector<CRaum*> r = Kette(4);
    r[1]->m_nRaumFlags |= CRaum::kSlotMarke;
    r[3]->m_nRaumFlags |= CRaum::kSlotMarke;
    EXPECT_EQ(Gehe(CAusweichIter(r[0], 0), CAusweichIter::kOhneMarkierte), (std::vector<CRaum*>{r[0], r[2]}));
    // Passed-over rooms count towards the number of rooms.
    EXPECT_EQ(Gehe(CAusweichIter(r[0], 2), CAusweichIter::kOhneMarkierte), std::vector<CRaum*>{r[0]});
    EXPECT_EQ(Gehe(CAusweichIter(r[0], 0)).size(), 4U);
}

TEST_F(SchulTest, RaumClearSlotMarks)
{
    CRaum& markiert = *m_Schule.r101;
    CRaum& ohne = *m_Schule.r102;
    markiert.m_nRaumFlags |= CRaum::kSlotMarke;
    for (CRaum* raum : {&markiert, &ohne}) {
        raum->m_aSlots[3].m_nZustand = CStpElSlot::kRaumMarke | CStpElSlot::kKollision;
    }
    CRaum::ClearSlotMarks(Liste('R'));
    EXPECT_EQ(markiert.m_nRaumFlags & CRaum::kSlotMarke, 0);
    EXPECT_EQ(markiert.m_aSlots[3].m_nZustand, CStpElSlot::kKollision);
    // A room without the mark keeps its slot marks.
    EXPECT_EQ(ohne.m_aSlots[3].m_nZustand, CStpElSlot::kRaumMarke | CStpElSlot::kKollision);
}

}  // namespace
