// The subject distribution rules of the evaluation.

#include <gtest/gtest.h>

#include <memory>

#include "bewertungstest.h"
#include "model/fachtagzaehler.h"
#include "optimiser/fachverteilung.h"

namespace {

class FachVerteilungTest : public BewertungTest {
protected:
    // A lesson without elements that counts for class 1a's German: only the
    // subject distribution rates it.
    CUnt& Unterricht(int wochenStunden)
    {
        m_pZaehler = std::make_unique<CFachTagZaehler>(m_Schule.k1a, m_Schule.de);
        m_pZaehler->m_nGeplant = static_cast<std::uint8_t>(wochenStunden);
        CUnt& unt = m_Unterrichte.Neu(1, {});
        unt.m_apFachTagZaehler.push_back(m_pZaehler.get());
        return unt;
    }
    std::unique_ptr<CFachTagZaehler> m_pZaehler;
};

TEST_F(FachVerteilungTest, ATwoHourSubjectAvoidsTheNeighbouringDays)
{
    Gewichte({{4, 16}});  // W(2,1): AD1 = 16, AD2 = 4
    CUnt& unt = Unterricht(2);
    m_pZaehler->Add(Slot(2, 3), 1, 0);
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    // Every early slot also gets the 5 of a subject without late hours; the
    // days two apart in the week's ring (Thursday, and Friday before Tuesday)
    // get AD2.
    struct Fall {
        int tag;
        int wert;
    };
    for (const Fall fall : {Fall{1, 16 + 5}, Fall{2, 5}, Fall{3, 16 + 5}, Fall{4, 4 + 5}, Fall{5, 4 + 5}}) {
        EXPECT_EQ(Wert(Slot(fall.tag, 1)), fall.wert) << fall.tag;
    }
    EXPECT_EQ(TheFachVerteilung().m_nAD1, 16);
    EXPECT_EQ(TheFachVerteilung().m_nAD2, 4);
}

TEST_F(FachVerteilungTest, NoAfternoonForASubjectWithAfternoonMaximumZero)
{
    testenv::SetZeitraster(5, 6, 2);
    TheBewertung().Dimensionieren();
    Gewichte({{2, 3}});  // W(1,1)
    m_Schule.de->m_nNachmittagMax = 0;
    CUnt& unt = Unterricht(1);
    TheBewertung().SetUnt(unt, CBewertung::kLeeren);
    for (int periode = 1; periode <= 6; ++periode) {
        EXPECT_EQ(Wert(Slot(3, periode)), periode > 4 ? 4 * 3 + 1000 : 0) << periode;
    }
}

TEST_F(FachVerteilungTest, RaisedDoubleErrorPointsOnlyWithLevelFiveAtPosition34)
{
    CUnt& unt = Unterricht(4);
    unt.m_apKla.push_back(m_Schule.k1a);
    struct Fall {
        int stufe33;
        int stufe34;
        bool erhoeht;
    };
    for (const Fall fall : {Fall{5, 2, false}, Fall{2, 5, true}, Fall{2, 2, false}}) {
        SCOPED_TRACE(fall.stufe33 * 10 + fall.stufe34);
        Gewichte({{33, CGewichtWerte::StufenWert(33, fall.stufe33)}, {34, CGewichtWerte::StufenWert(34, fall.stufe34)}});
        TheBewertung().SetUnt(unt, CBewertung::kLeeren);
        const CFachVerteilung& fv = TheFachVerteilung();
        EXPECT_EQ(fv.m_nDE, CGewichtWerte::StufenWert(33, fall.stufe33));
        EXPECT_EQ(fv.m_nDEP, fall.erhoeht ? 20000 : fv.m_nDE);
    }
}

}  // namespace
