// Code counters and the texts of their codes.

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "model/codezaehler.h"

namespace {

class CodeZaehlerTest : public SchulTest {};

TEST_F(CodeZaehlerTest, ResetSizesThePeriodSumsToTheDay)
{
    CCodeZaehler zaehler;
    zaehler.m_aWerte.push_back({3, 'x'});
    zaehler.Reset();
    EXPECT_TRUE(zaehler.m_aWerte.empty());
    EXPECT_EQ(zaehler.m_aPeriodenSummen, std::vector<std::uint16_t>(7, 0));  // six periods a day
}

TEST_F(CodeZaehlerTest, OneEntryPerCodeAndOneSumPerPeriod)
{
    CCodeZaehler zaehler;
    zaehler.Reset();
    EXPECT_EQ(*zaehler.Add(2, 'K', 1), 2);
    EXPECT_EQ(*zaehler.Add(5, 'K', 3), 5);
    zaehler.Add(1, 'U', 3);
    ASSERT_EQ(zaehler.m_aWerte.size(), 2U);
    EXPECT_EQ(zaehler.m_aWerte[0].m_nWert, 7);
    EXPECT_EQ(zaehler.m_aWerte[1].m_cCode, 'U');
    EXPECT_EQ(zaehler.m_aPeriodenSummen[1], 2);
    EXPECT_EQ(zaehler.m_aPeriodenSummen[3], 6);
    EXPECT_EQ(zaehler.Summe(), 8);
    // An index outside the sums counts the code only.
    EXPECT_EQ(zaehler.Add(1, 'U', 7), nullptr);
    EXPECT_EQ(zaehler.Summe(), 9);

    CCodeZaehler gesamt;
    gesamt.Reset();
    gesamt.AddAll(zaehler);
    EXPECT_EQ(gesamt.m_aPeriodenSummen[0], 9);
    EXPECT_EQ(gesamt.m_aPeriodenSummen[3], 0);
    EXPECT_EQ(gesamt.m_aWerte.size(), 2U);
}

TEST_F(CodeZaehlerTest, SubstitutionKindTexts)
{
    const std::vector<std::pair<int, const char*>> faelle{
        {1, "Lehrerreserve"},  {2, "Mehrarbeit bezahlt"}, {3, "Mehrarbeit unbezahlt"},
        {4, "Entfall"},        {5, "Betreuung"},          {6, "Verlegung"},
        {7, "Stillarbeit"},    {8, "Offene Vertretungen"}, {9, "eigenverantwortliches Arbeiten"},
        {0, "Sonstige Massnahmen"}, {12, "Sonstige Massnahmen"}};
    for (const auto& [code, text] : faelle) EXPECT_EQ(ZaehlerCodeText(code), text) << code;
    EXPECT_EQ((CCodeWert{1, 4}).GetText('+'), "Entfall");
}

TEST_F(CodeZaehlerTest, AbsenceCodeTexts)
{
    CElement* krank = fixture::NeuesElement('W', "K", "Krankheit");
    CElement* fortbildung = fixture::NeuesElement('W', "F", "Fortbildung");
    CElement* ohne = fixture::NeuesElement('W', "O", "Ohne Kennung");
    CElement* zweiter = fixture::NeuesElement('W', "K2", "Kur");
    SetElementMerkmale(krank, "k");
    SetElementMerkmale(fortbildung, "fk");
    SetElementMerkmale(zweiter, "k");
    (void)ohne;
    EXPECT_EQ(AbsenzCodeText('-'), "Freisetzungen");
    EXPECT_EQ(AbsenzCodeText('+'), "Veranstaltung");
    EXPECT_EQ(AbsenzCodeText('k'), "Krankheit");
    EXPECT_EQ(AbsenzCodeText('f'), "Fortbildung");
    EXPECT_EQ(AbsenzCodeText(' '), "Ohne Kennung");
    EXPECT_EQ(AbsenzCodeText('z'), "???");
    EXPECT_EQ((CCodeWert{1, 'f'}).GetText('A'), "Fortbildung");
}

}  // namespace
