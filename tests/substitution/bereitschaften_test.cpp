// The stand-by model on the small school (5 days of 6 periods, the last two
// in the afternoon): loading the stand-by lessons, the cell operations, the
// automatic assignment with its limits and ties, and the transfer back into
// lessons under the database right.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/daten.h"
#include "model/fa.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "substitution/bereitschaften.h"
#include "substitution/padbverweigert.h"
#include "support/fixture.h"
#include "support/stpelschule.h"
#include "support/testenv.h"

namespace {

constexpr int BerSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

class BereitschaftenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        m_pBer = static_cast<CFa*>(fixture::NeuesElement('F', "BER"));
        m_pBer->m_nCodes2 |= CFa::kBereitschaft;
        for (CLe* le : {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt}) {
            if (le->m_aSlots.size() < 31) le->m_aSlots.Dimensionieren(30);
            le->m_nBereitschaftMax = 0;
        }
        testenv::Meldungen().Clear();
        ber().Reset();
    }
    void TearDown() override
    {
        ber().Reset();
        ber().m_bGeaendert = false;
        ber().m_bUebernahmeErzwungen = false;
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    static CBereitschaften& ber() { return TheBereitschaften(); }

    // A lesson of the list with one coupling line of the teacher and the
    // subject, its weekly periods placed at the slots.
    CUnt& Lektion(CLe* lehrer, CFa* fach, std::vector<int> slots)
    {
        auto neu = std::make_unique<CUnt>();
        CUnt& unt = *TheUntListe().Add(std::move(neu));
        unt.m_nStunden = static_cast<std::uint8_t>(slots.size());
        unt.m_nOffen = unt.m_nStunden;
        unt.m_aStd.resize(slots.size() * 3);
        unt.m_apLe.push_back(lehrer);
        unt.m_apFa.push_back(fach);
        lehrer->m_apUnterrichte.push_back(&unt);
        CKoppZeile zeile;
        zeile.m_nLeIndex = 1;
        zeile.m_nFaIndex = 1;
        unt.m_aKoppZeilen.push_back(zeile);
        for (std::size_t n = 0; n < slots.size(); ++n)
            stpelschule::Unterrichte::Platziere(unt, static_cast<int>(n), slots[n], {lehrer});
        return unt;
    }
    // Open duties at the cells, in this order.
    static void Offene(std::initializer_list<std::pair<int, int>> zellen)
    {
        for (auto [tag, periode] : zellen) ber().AddEintrag(tag, periode, nullptr);
    }
    // The teachers of the entries in array order ("" for none).
    static std::vector<std::string> Lehrer()
    {
        std::vector<std::string> namen;
        for (const auto& e : ber().Eintraege()) namen.push_back(e->m_pLehrer != nullptr ? e->m_pLehrer->m_strName : "");
        return namen;
    }
    std::vector<CUnt*> BerLektionen() const
    {
        std::vector<CUnt*> result;
        for (const auto& unt : TheUntListe().Unterrichte())
            if (!unt->IsGeloescht() && !unt->m_apFa.empty() && unt->m_apFa.front() == m_pBer) result.push_back(unt.get());
        return result;
    }

    CFa* m_pBer = nullptr;
};

TEST_F(BereitschaftenTest, RowsMarkBlockedTaughtFreeAndStandByPeriods)
{
    Lektion(m_Schule.hugo, m_Schule.de, {BerSlot(1, 1)});
    Lektion(m_Schule.hugo, m_pBer, {BerSlot(1, 3)});
    ber().Build();
    ASSERT_EQ(ber().GetFach(), m_pBer);
    const CBerLehrerZeile* hugo = ber().FindZeile(m_Schule.hugo);
    ASSERT_NE(hugo, nullptr);
    EXPECT_EQ(hugo->Zeichen(BerSlot(1, 1)), 'X');
    EXPECT_EQ(hugo->Zeichen(BerSlot(1, 3)), 'B');  // his stand-by duty
    EXPECT_EQ(hugo->Zeichen(BerSlot(1, 2)), '0');  // between two periods
    EXPECT_EQ(hugo->Zeichen(BerSlot(1, 4)), '1');
    EXPECT_EQ(hugo->Zeichen(BerSlot(2, 1)), '9');  // a morning without lessons
    EXPECT_EQ(ber().FindZeile(m_Schule.maier)->Zeichen(BerSlot(1, 2)), '9');
}

TEST_F(BereitschaftenTest, AMultiPeriodDutyLoadsAsOneEntryPerPeriodAndTransfersAsOnePeriodLessons)
{
    CUnt& unt = Lektion(m_Schule.hugo, m_pBer, {BerSlot(1, 2), BerSlot(2, 3), BerSlot(3, 4)});
    ber().Build();
    ASSERT_EQ(ber().Eintraege().size(), 3U);
    EXPECT_EQ(ber().Eintraege()[0]->m_pUnt, &unt);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(ber().Eintraege()[i]->m_pUnt, nullptr);
        EXPECT_NE(ber().Eintraege()[i]->m_nFlags & CBerEintrag::kGeaendert, 0);
    }
    // Loading marks the duty for the transfer but leaves the lesson whole.
    EXPECT_TRUE(ber().m_bGeaendert);
    EXPECT_TRUE(ber().m_bUebernahmeErzwungen);
    EXPECT_EQ(unt.m_nStunden, 3);

    EXPECT_EQ(ber().Uebernehmen(), 3);
    const std::vector<CUnt*> lektionen = BerLektionen();
    ASSERT_EQ(lektionen.size(), 3U);
    const int erwartet[] = {BerSlot(1, 2), BerSlot(2, 3), BerSlot(3, 4)};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lektionen[i]->m_nStunden, 1);
        ASSERT_EQ(lektionen[i]->m_apLe.size(), 1U);
        EXPECT_EQ(lektionen[i]->m_apLe.front(), m_Schule.hugo);
        EXPECT_EQ(lektionen[i]->m_aStd.front().m_nStunde, erwartet[i]);
    }
    EXPECT_FALSE(ber().m_bGeaendert);
    EXPECT_FALSE(ber().m_bUebernahmeErzwungen);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Bereitschaften geändert"), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find('3'), std::string::npos);
}

TEST_F(BereitschaftenTest, ARefusedTransferChangesNothing)
{
    struct Fall {
        const char* name;
        int ohneRecht;
        bool aktionErlaubt;
    };
    for (const Fall& fall : {Fall{"right refused", 243, true}, Fall{"action refused", 0, false}}) {
        SCOPED_TRACE(fall.name);
        for (const auto& unt : TheUntListe().Unterrichte()) unt->m_nFlags2 |= CUnt::kGeloescht;
        CUnt& unt = Lektion(m_Schule.hugo, m_pBer, {BerSlot(1, 2), BerSlot(2, 3)});
        ber().Build();
        PaDbVerweigert db;
        db.ohneRecht = fall.ohneRecht;
        db.aktionErlaubt = fall.aktionErlaubt;
        EXPECT_EQ(ber().Uebernehmen(), -1);
        EXPECT_EQ(unt.m_nStunden, 2);
        EXPECT_EQ(BerLektionen().size(), 1U);
        EXPECT_TRUE(ber().m_bGeaendert);
        EXPECT_TRUE(ber().m_bUebernahmeErzwungen);
    }
}

TEST_F(BereitschaftenTest, CellCountsGrowAndShrinkFromTheLastEntry)
{
    CUnt& unt = Lektion(m_Schule.hugo, m_pBer, {BerSlot(2, 3)});
    ber().Build();
    ber().m_nAktTag = 2;
    ber().m_nAktStunde = 3;
    ber().ChangeAnzahl(2);
    EXPECT_EQ(ber().CountEintraege(2, 3), 3);
    EXPECT_EQ(ber().GetMaxAnzahl(), 3);
    EXPECT_EQ(ber().GetEintrag(2, 3, -1), ber().GetEintrag(2, 3, 0));
    EXPECT_EQ(ber().GetEintrag(2, 3, 0)->m_pLehrer, m_Schule.hugo);
    EXPECT_EQ(ber().GetEintrag(2, 3, 3), nullptr);
    EXPECT_EQ(ber().FindEintrag(nullptr, 2, 3), ber().GetEintrag(2, 3, 1));
    EXPECT_EQ(ber().CountLehrerEintraege(m_Schule.hugo, 2), 1);
    EXPECT_EQ(ber().CountLehrerEintraege(m_Schule.hugo, 1), 0);

    ber().ChangeAnzahl(-2);
    EXPECT_EQ(ber().CountEintraege(2, 3), 1);
    EXPECT_EQ(ber().GetEintrag(2, 3, 0)->m_pLehrer, m_Schule.hugo);
    ber().ChangeAnzahl(-5);  // more than the cell holds
    EXPECT_EQ(ber().CountEintraege(2, 3), 0);
    EXPECT_EQ(ber().GetMaxAnzahl(), 0);

    // The deleted duty's lesson is deleted by the transfer.
    ber().m_bGeaendert = true;
    ber().Uebernehmen();
    EXPECT_TRUE(unt.IsGeloescht());
    EXPECT_TRUE(BerLektionen().empty());
}

TEST_F(BereitschaftenTest, ClearingAllTeachersAsksFirst)
{
    Lektion(m_Schule.hugo, m_pBer, {BerSlot(2, 3)});
    ber().Build();
    int gefragt = 0;
    ber().ClearAllLehrer([&](int text) {
        gefragt = text;
        return false;
    });
    EXPECT_EQ(MeldungText(gefragt), "Lehrer in ALLEN Bereitschaften löschen ?");
    EXPECT_EQ(Lehrer(), std::vector<std::string>{"Hugo"});
    EXPECT_FALSE(ber().m_bGeaendert);
    ber().ClearAllLehrer([](int) { return true; });
    EXPECT_EQ(Lehrer(), std::vector<std::string>{""});
    EXPECT_TRUE(ber().m_bGeaendert);
}

TEST_F(BereitschaftenTest, TheAssignmentKeepsEveryTeacherWithinHisMaximum)
{
    struct Fall {
        int maximum;
        std::vector<std::string> lehrer;
    };
    const std::vector<Fall> faelle = {
        {0, {"", "", ""}},
        {1, {"Hugo", "", ""}},
        {2, {"Hugo", "Hugo", ""}},
        {3, {"Hugo", "Hugo", "Hugo"}},
    };
    Lektion(m_Schule.hugo, m_Schule.de, {BerSlot(1, 1)});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.maximum);
        m_Schule.hugo->m_nBereitschaftMax = static_cast<std::uint8_t>(fall.maximum);
        ber().Build();
        Offene({{1, 2}, {1, 3}, {1, 4}});
        ber().Optimieren();
        EXPECT_EQ(Lehrer(), fall.lehrer);
        for (const auto& e : ber().Eintraege()) {
            EXPECT_NE(e->m_nFlags & CBerEintrag::kGeaendert, 0);
            EXPECT_EQ((e->m_nFlags & CBerEintrag::kKeinLehrer) != 0, e->m_pLehrer == nullptr);
        }
        EXPECT_TRUE(ber().m_bGeaendert);
    }
}

TEST_F(BereitschaftenTest, TheAssignmentBreaksTiesByTeacherOrderAndSlotOrder)
{
    // Hugo and Maier teach at the first period: equal at the second.
    Lektion(m_Schule.hugo, m_Schule.de, {BerSlot(1, 1)});
    Lektion(m_Schule.maier, m_Schule.ma, {BerSlot(1, 1)});
    m_Schule.hugo->m_nBereitschaftMax = 1;
    m_Schule.maier->m_nBereitschaftMax = 1;
    ber().Build();
    Offene({{1, 2}});
    ber().Optimieren();
    EXPECT_EQ(Lehrer(), std::vector<std::string>{"Hugo"});

    // One teacher for two equally short slots: the lower slot wins, even
    // though its entry was created later.
    m_Schule.maier->m_nBereitschaftMax = 0;
    ber().Build();
    Offene({{1, 3}, {1, 2}});
    ber().Optimieren();
    EXPECT_EQ(Lehrer(), (std::vector<std::string>{"", "Hugo"}));
}

TEST_F(BereitschaftenTest, TheAssignmentPrefersTheCloserTeacherAndSkipsBlockedAndBusyOnes)
{
    // Hugo teaches at period 1, Maier at period 3: at period 2 Maier is
    // between two lessons ('0' beats Hugo's '1'); Schmidt teaches period 2.
    Lektion(m_Schule.hugo, m_Schule.de, {BerSlot(1, 1)});
    Lektion(m_Schule.maier, m_Schule.ma, {BerSlot(1, 1), BerSlot(1, 3)});
    Lektion(m_Schule.schmidt, m_Schule.sp, {BerSlot(1, 2)});
    for (CLe* le : {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt}) le->m_nBereitschaftMax = 5;
    ber().Build();
    Offene({{1, 2}, {1, 2}});
    ber().Optimieren();
    EXPECT_EQ(Lehrer(), (std::vector<std::string>{"Maier", "Hugo"}));
}

TEST_F(BereitschaftenTest, APlaceholderTeacherCountsAsOpenAndIsWrittenBackWhenNobodyFits)
{
    auto* platzhalter = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    platzhalter->m_aSlots.Dimensionieren(30);
    Lektion(m_Schule.hugo, m_Schule.de, {BerSlot(1, 1)});
    m_Schule.hugo->m_nBereitschaftMax = 1;
    ber().Build();
    ber().AddEintrag(1, 2, platzhalter);
    ber().AddEintrag(1, 5, platzhalter);  // an afternoon without lessons
    ber().Optimieren();
    EXPECT_EQ(Lehrer(), (std::vector<std::string>{"Hugo", ""}));
    EXPECT_EQ(ber().Uebernehmen(), 2);
    const std::vector<CUnt*> lektionen = BerLektionen();
    ASSERT_EQ(lektionen.size(), 2U);
    EXPECT_EQ(lektionen[0]->m_apLe.front(), m_Schule.hugo);
    EXPECT_EQ(lektionen[1]->m_apLe.front(), platzhalter);
}

TEST_F(BereitschaftenTest, GridCellsAddressDaysAndPeriodsByLayout)
{
    struct Fall {
        bool quer;
        int zeile, spalte;
        int tag, stunde;
    };
    const Fall faelle[] = {
        {false, 2, 3, 3, 2},
        {true, 2, 3, 2, 3},
        {false, 0, 4, 4, 1},   // the fixed row keeps the period
        {true, -1, 0, 1, 1},   // both kept
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.quer << ' ' << fall.zeile << ' ' << fall.spalte);
        ber().m_bQuer = fall.quer;
        int tag = 1;
        int stunde = 1;
        ber().ZelleAdresse(fall.zeile, fall.spalte, tag, stunde);
        EXPECT_EQ(tag, fall.tag);
        EXPECT_EQ(stunde, fall.stunde);
    }
}

TEST_F(BereitschaftenTest, CellsShowTheNthEntryOrTheCount)
{
    Lektion(m_Schule.hugo, m_pBer, {BerSlot(1, 2)});
    ber().Build();
    ber().AddEintrag(1, 3, m_Schule.maier);
    ber().AddEintrag(1, 3, nullptr);
    ber().m_nN = 1;
    EXPECT_EQ(ber().ZellenText(1, 2), "Hugo");
    EXPECT_EQ(ber().ZellenText(1, 3), "Maier");
    EXPECT_EQ(ber().ZellenText(2, 2), "");
    ber().m_nN = 2;
    EXPECT_EQ(ber().ZellenText(1, 2), "");
    EXPECT_EQ(ber().ZellenText(1, 3), "???");
    ber().m_bAnzahlModus = true;
    EXPECT_EQ(ber().ZellenText(1, 3), "2");
    EXPECT_EQ(ber().ZellenText(2, 2), "0");

    // The spin stays within 1 .. the largest cell.
    ber().m_nN = 1;
    EXPECT_EQ(ber().SpinN(1), 2);
    EXPECT_EQ(ber().SpinN(1), 2);
    EXPECT_EQ(ber().SpinN(-1), 1);
    EXPECT_EQ(ber().SpinN(-1), 1);
}

TEST_F(BereitschaftenTest, TypingACountGivesEverySelectedCellThatManyEntries)
{
    Lektion(m_Schule.hugo, m_pBer, {BerSlot(1, 1)});
    ber().Build();
    ber().AddEintrag(2, 1, nullptr);
    for (int i = 0; i < 5; ++i) ber().AddEintrag(1, 2, nullptr);
    ber().m_bAnzahlModus = true;
    ber().m_nAktTag = 2;
    ber().m_nAktStunde = 2;
    const std::vector<std::pair<int, int>> zellen = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    ber().Eingabe("3", zellen);
    for (auto [tag, stunde] : zellen) EXPECT_EQ(ber().CountEintraege(tag, stunde), 3) << tag << '/' << stunde;
    EXPECT_EQ(ber().GetEintrag(1, 1, 0)->m_pLehrer, m_Schule.hugo);  // deleting starts at the last
    EXPECT_EQ(ber().m_nAktTag, 2);
    EXPECT_EQ(ber().m_nAktStunde, 2);
    EXPECT_TRUE(ber().m_bGeaendert);
    ber().Eingabe("", zellen);
    for (auto [tag, stunde] : zellen) EXPECT_EQ(ber().CountEintraege(tag, stunde), 0);
}

TEST_F(BereitschaftenTest, TypingATeacherStaffsTheCurrentEntryAndOtherTextClearsIt)
{
    ber().Build();
    ber().ZelleGewaehlt(3, 2);  // day 2, period 3, no entry yet
    ber().Eingabe("Maier", {{2, 3}});
    ASSERT_EQ(ber().CountEintraege(2, 3), 1);
    ber().ZelleGewaehlt(3, 2);
    ASSERT_NE(ber().m_pAktEintrag, nullptr);
    ber().Eingabe("Hugo", {{2, 3}});
    EXPECT_EQ(ber().ZellenText(2, 3), "Hugo");
    ber().Eingabe("Niemand", {{2, 3}});
    EXPECT_EQ(ber().ZellenText(2, 3), "???");
    EXPECT_NE(ber().m_pAktEintrag->m_nFlags & CBerEintrag::kGeaendert, 0);
    EXPECT_EQ(ber().CountEintraege(2, 3), 1);

    ber().Eingabe("Hugo", {{2, 3}});
    ber().AddEintrag(2, 4, m_Schule.maier);
    ber().LoescheLehrer({{2, 3}, {2, 5}});
    EXPECT_EQ(ber().ZellenText(2, 3), "???");
    EXPECT_EQ(ber().ZellenText(2, 4), "Maier");
}

}  // namespace
