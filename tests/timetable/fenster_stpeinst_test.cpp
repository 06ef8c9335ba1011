// The descriptor of a timetable's format settings window.

#include <gtest/gtest.h>

#include <utility>

#include "timetable/fenster_stpeinst.h"
#include "document/fensterliste.h"

namespace {

// A settings window as its descriptor sees it.
class CTestEinstRahmen : public IStpEinstRahmen {
public:
    void NachOben() override { ++oben; }
    void RahmenZerstoeren() override { ++zerstoert; }
    void LayoutVergessen() override { layout = false; }
    [[nodiscard]] std::pair<int, int> GetGroesse() const override { return groesse; }

    int oben = 0;
    int zerstoert = 0;
    bool layout = true;
    std::pair<int, int> groesse{600, 400};
};

class FensterStpEinstTest : public ::testing::Test {
protected:
    void SetUp() override { CFensterStpEinst::LetzteGroesse() = {0, 0}; }
    void TearDown() override
    {
        CFensterStpEinst::LetzteGroesse() = {0, 0};
        SetFensterOeffner(FensterTyp("Se"), {});
    }
};

TEST_F(FensterStpEinstTest, TheStaticSettingsDescriptorIsOfItsOwnClass)
{
    CFensterStpEinst& fenster = TheStpEinstFenster();
    EXPECT_EQ(fenster.m_nTyp, FensterTyp("Se"));
    EXPECT_EQ(fenster.GetBuchstabe(), 'E');
    EXPECT_EQ(FindStatischesFenster(FensterTyp("Se")), &fenster);
}

TEST_F(FensterStpEinstTest, TheFirstWindowHasTheMinimumSizeAtTheTopRight)
{
    CFensterStpEinst fenster;
    EXPECT_EQ(fenster.m_nBreite, 457);
    EXPECT_EQ(fenster.m_nHoehe, 353);
    fenster.Platzieren(1000);
    EXPECT_EQ(fenster.m_nX, 1000 - 457 - 10);
    EXPECT_EQ(fenster.m_nY, 0);
}

TEST_F(FensterStpEinstTest, ClosingKeepsTheSizeForTheNextWindowAboveTheMinimum)
{
    struct Fall {
        std::pair<int, int> geschlossen;
        std::pair<int, int> naechstes;
    };
    for (const Fall& fall : {Fall{{600, 400}, {600, 400}}, Fall{{300, 200}, {457, 353}}, Fall{{457, 353}, {457, 353}},
                             Fall{{458, 300}, {458, 353}}}) {
        CTestEinstRahmen rahmen;
        rahmen.groesse = fall.geschlossen;
        {
            CFensterStpEinst fenster;
            fenster.SetRahmen(&rahmen);
            fenster.Close();
            EXPECT_FALSE(fenster.HatRahmen());
            EXPECT_EQ(fenster.m_nBreite, fall.geschlossen.first);
        }
        EXPECT_EQ(rahmen.zerstoert, 1);
        EXPECT_FALSE(rahmen.layout);
        EXPECT_EQ(CFensterStpEinst::LetzteGroesse(), fall.geschlossen);
        const CFensterStpEinst naechstes;
        EXPECT_EQ(std::pair(naechstes.m_nBreite, naechstes.m_nHoehe), fall.naechstes);
    }
}

TEST_F(FensterStpEinstTest, OpeningAnOpenWindowOnlyBringsItToTheTop)
{
    int geoeffnet = 0;
    SetFensterOeffner(FensterTyp("Se"), [&geoeffnet](CStatischesFenster& /*fenster*/, int /*argument*/) { ++geoeffnet; });
    CTestEinstRahmen rahmen;
    CFensterStpEinst fenster;
    fenster.Open(0);
    EXPECT_EQ(geoeffnet, 1);
    fenster.SetRahmen(&rahmen);
    fenster.Open(0);
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(rahmen.oben, 1);
    // The descriptor closes its window when it goes.
    fenster.SetRahmen(&rahmen);
}

TEST_F(FensterStpEinstTest, ADescriptorThatGoesClosesItsWindowOnce)
{
    CTestEinstRahmen rahmen;
    {
        CFensterStpEinst fenster;
        fenster.SetRahmen(&rahmen);
    }
    EXPECT_EQ(rahmen.zerstoert, 1);
    // Closing without a window does nothing.
    CFensterStpEinst fenster;
    fenster.Close();
    EXPECT_EQ(CFensterStpEinst::LetzteGroesse(), std::pair(600, 400));
}

}  // namespace
