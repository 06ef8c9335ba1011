// The master-data field store and the value lists agree column by column:
// a text stored and shown again reads the canonical text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/spalteninfo.h"
#include "input/stammfeld.h"
#include "input/stammkatalog.h"
#include "input/stammtexte.h"
#include "base/schuljahrbasis.h"
#include "base/werteinstellungen.h"
#include "base/werttext.h"
#include "input/stammwerte.h"
#include "model/absenzgrund.h"
#include "model/alias.h"
#include "model/student.h"
#include "model/unt.h"
#include "base/zeitbereich.h"
#include "model/zeitrasterschalter.h"
#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "views/editsperre.h"

namespace {

struct Fall {
    int spalte;
    std::string eingabe;
    std::string erwartet;
};

class StammFeldTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDYES;
    }
    void TearDown() override
    {
        GetZeitrasterSchalter().bMinutenDaten = false;
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        SchuljahrSchulTest::TearDown();
    }
    static std::string Text(CElement& element, int spalte)
    {
        CSpaltenInfoArray infos;
        GetStammWerte(&element, &infos);
        return infos[spalte].m_strText;
    }
    static void Pruefe(CElement& element, const std::vector<Fall>& faelle)
    {
        for (const Fall& f : faelle) {
            SetStammFeld(&element, f.eingabe, f.spalte);
            EXPECT_EQ(Text(element, f.spalte), f.erwartet) << element.m_cArt << " column " << f.spalte << " <" << f.eingabe << ">";
        }
    }
};

TEST_F(StammFeldTest, Classes)
{
    CKla& kla = *m_Schule.k1a;
    Pruefe(kla, {{2, "Erste", "Erste"},     {3, "R102", "R102"},   {4, "frei", "frei"},   {6, "x", "x"},
                 {6, "1", ""},              {6, "ja", ""},         {6, "X", "x"},         {7, "X", "x"},
                 {10, "a,b", "a,b"},        {11, "AHS", "AHS"},    {13, "120", "99"},     {13, "-5", "0"},
                 {13, "", ""},              {14, "12", "12"},      {16, "5", "5"},        {17, "4a", "4a"},
                 {18, "3.9.2024", "3.9."},  {19, "", ""},     {20, "", ""},          {20, "7", "7"},
                 {21, "120", "99"},         {22, "3b", "3"},       {22, "", "3"},         {24, "Ort", "Ort"},
                 {25, "x", "x"},            {26, "x", "x"},        {27, "1.30", "1.30"},  {28, "0.45", "0.45"},
                 {29, "5.00", "5.00"},      {30, "", ""},          {31, "0:50", "0.50"},  {33, "2", "2.00"},
                 {35, "Eins", "Eins"},      {36, "Maier", "Maier"}, {37, "1a,1b", "1a,1b"}, {38, "5", "5,5"},
                 {38, "6-4", "6,6"},        {38, "", ""},          {39, "3,7", "3,7"},    {40, "x", "x"},
                 {41, "", ""},              {42, "X", "x"},        {45, "K1", "K1"},      {46, "D", "D"}});
    // Column 34 shows the field of column 27; 15 sums both counts whatever is given.
    EXPECT_EQ(Text(kla, 34), "1.30");
    EXPECT_EQ(Text(kla, 15), "12");
    EXPECT_EQ(Text(kla, 44), "m,X,H,Y,F,P");
    // Grey columns and the name have no rule.
    SetStammFeld(&kla, "40", 15);
    SetStammFeld(&kla, "neu", 1);
    EXPECT_EQ(Text(kla, 15), "12");
    EXPECT_EQ(kla.m_strName, "1a");
}

TEST_F(StammFeldTest, Teachers)
{
    CLe& le = *m_Schule.maier;
    Pruefe(le, {{11, "P1", "P1"},        {15, "Abt1,Abt2", "Abt1,Abt2"}, {16, "2", "2,2"},     {17, "", ""},
                {17, "120", "99"},       {18, "3", "3"},                 {20, "22,5", "22.500"}, {20, "", ""},
                {21, "850,5", "850.50"}, {25, "5.3.1970", "5.3.1970"},   {29, "x", "x"},       {39, "12", "9"},
                {39, "", "0"},           {40, "", "1"},                  {42, "krank", "krank"}, {48, "1200", "999"},
                {48, "", ""},            {52, "4", "4,4"},               {53, "", ""},         {54, "x", "x"},
                {58, "x", "x"},          {66, "24", "24.000"},           {67, "", ""},         {68, "Q", "Q"},
                {68, "", ""},            {69, "12,5", "12.50"},          {70, "F2", "F2"},     {71, "0171", "0171"},
                {31, "1.00", ""}});
    // A blank target keeps the value and marks it not given.
    EXPECT_EQ(le.m_nWochenSoll, 22500);
    // Male ticked clears female and the other way round.
    EXPECT_EQ(Text(le, 30), "");
    SetStammFeld(&le, "x", 30);
    EXPECT_EQ(Text(le, 29), "");
    EXPECT_EQ(Text(le, 30), "x");

    GetZeitrasterSchalter().bMinutenDaten = true;
    Pruefe(le, {{31, "1.00", "1.00"}, {32, "0.30", "0.30"}, {37, "", ""}, {38, "0.10", "0.10"}});
    // Column 31 is the teacher's own field, not the minimum break of column 38.
    EXPECT_EQ(Text(le, 31), "1.00");
    EXPECT_EQ(Text(le, 38), "0.10");
}

TEST_F(StammFeldTest, RoomsSubjectsStudentsAndSmallKinds)
{
    Pruefe(*m_Schule.r101, {{3, "Turnhalle", "Turnhalle"}, {8, "x", "x"}, {11, "3", "3"}, {11, "", ""},
                            {12, "B", "B"}, {13, "30", "30"}, {13, "", ""}, {14, "Aula", "Aula"}, {15, "Hof", "Hof"},
                            {16, "0.05", ""}});
    CFa& fa = *m_Schule.ma;
    Pruefe(fa, {{9, "x", "x"},     {10, "a,b", "a,b"}, {11, "Spr", "Spr"}, {12, "Mathe", "Mathe"}, {15, "", "0,99"},
                {15, "2,3", "2,3"}, {16, "4", "4,4"},  {16, "", ""},      {17, "L12", "L12"},    {13, "5", ""},
                {18, "x", ""},     {19, "x", "x"},    {25, "x", "x"},     {33, "x", "x"},        {35, "x", "x"}});
    EXPECT_EQ(fa.m_nFlags1, CElement::kNichtDrucken);
    SetStammFeld(&fa, "L123456789", 17);
    EXPECT_EQ(GetFaktorText(&fa), "L12345678");
    EXPECT_EQ(Text(fa, 17), "L12");

    auto& student = static_cast<CStudent&>(*fixture::NeuesElement('T', "Eva"));
    Pruefe(student, {{3, "Eva", "Eva"}, {4, "17", "17"}, {5, "1a", "1a"}, {6, "x", "x"}, {8, "Q", "Q"},
                     {11, "x", "x"}, {14, "5.3.2010", "5.3.2010"}, {17, "e@x", "e@x"}});
    EXPECT_EQ(Text(student, 7), "");
    SetStammFeld(&student, "x", 7);
    EXPECT_EQ(Text(student, 6), "");

    Pruefe(*m_Schule.text1, {{2, "lang", "lang"}, {3, "S,T", "S,T"}});
    Pruefe(*m_Schule.aula, {{2, "Gang lang", "Gang lang"}});
    CElement& grund = *fixture::NeuesElement('W', "krank");
    Pruefe(grund, {{3, "x", "x"}, {4, "", ""}, {5, "X", "x"}});
    EXPECT_EQ(static_cast<CAbsenzGrund&>(grund).m_nGrundFlags, CAbsenzGrund::kZ | CAbsenzGrund::kF);
}

TEST_F(StammFeldTest, AMissingReferenceIsCreatedOnlyAfterTheQuestion)
{
    testenv::Meldungen().antwort = IDNO;
    SetStammFeld(m_Schule.k1a, "R999", 3);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(m_Schule.k1a->m_pRaum, nullptr);
    EXPECT_EQ(Text(*m_Schule.k1a, 3), "");

    // The class teacher keeps the typed text even when no teacher is made.
    SetStammFeld(m_Schule.k1a, "Neu", 36);
    EXPECT_EQ(Text(*m_Schule.k1a, 36), "Neu");

    testenv::Meldungen().antwort = IDYES;
    SetStammFeld(m_Schule.k1a, "R999", 3);
    EXPECT_EQ(Text(*m_Schule.k1a, 3), "R999");
    EXPECT_NE(TheDaten().FindElement("R999", "R", 0), nullptr);
}

TEST_F(StammFeldTest, ValueListsOfEveryKind)
{
    CSpaltenInfoArray infos;
    const std::vector<std::pair<CElement*, int>> faelle{{m_Schule.k1a, 48}, {m_Schule.hugo, 72}, {m_Schule.r101, 22},
                                                        {m_Schule.ma, 42},  {m_Schule.aula, 3},  {m_Schule.text1, 4}};
    for (const auto& [element, anzahl] : faelle) {
        GetStammWerte(element, &infos);
        ASSERT_EQ(infos.GetSize(), anzahl) << element->m_cArt;
        EXPECT_EQ(infos[0].m_strText, "");
        EXPECT_EQ(infos[1].m_strText, element->m_strName);
    }
    // Kinds without a catalogue keep the records of the call before.
    GetStammWerte(m_Schule.ahs, &infos);
    GetStammWerte(m_Schule.wpf, &infos);
    EXPECT_EQ(infos.GetSize(), 4);
    SetStammFeld(m_Schule.ahs, "lang", 2);
    EXPECT_TRUE(m_Schule.ahs->m_strLangname.empty());

    CAlias alias('K');
    alias.m_strName = "Unter";
    alias.m_nFlags = CAlias::kBehoerde;
    alias.m_apElemente = {m_Schule.k1a, m_Schule.k1b};
    GetAliasWerte(&alias, &infos);
    ASSERT_EQ(infos.GetSize(), 5);
    EXPECT_EQ(infos[2].m_strText, "x");
    EXPECT_EQ(infos[3].m_strText, "");
    EXPECT_EQ(infos[4].m_strText, "1a,1b");

    // The catalogue completes the records of the value list.
    GetStammWerte(m_Schule.hugo, &infos);
    StammSpaltenInfos(*m_Schule.hugo, infos, {});
    EXPECT_EQ(infos[20].m_nZelle, kZelleWert);
    EXPECT_EQ(infos[1].m_strText, "Hugo");
}

TEST_F(StammFeldTest, TeacherValueTexts)
{
    CLe& le = *m_Schule.hugo;
    std::string wert;
    std::string differenz;
    le.m_nLeFlagsB |= CLe::kWochenSollLeer;
    LeWertTexte(le, wert, differenz);
    EXPECT_EQ(differenz, wert);
    le.m_nLeFlagsB &= ~CLe::kWochenSollLeer;
    le.m_nWochenSoll = 20000;
    LeWertTexte(le, wert, differenz);
    EXPECT_EQ(differenz, FormatWert(-2000000, 3));

    // Annual values without a yearly target: the school weeks times the weekly target.
    WertEinstellungen einstellungen = GetWertEinstellungen();
    einstellungen.m_nFlags |= WertEinstellungen::kJahreswerte;
    SetWertEinstellungen(einstellungen);
    le.m_nLeFlagsB |= CLe::kJahresSollLeer;
    LeWertTexte(le, wert, differenz);
    ResetWertEinstellungen();
    ASSERT_GT(AktuellesSchuljahr().m_nSchulwochen, 0);
    EXPECT_EQ(differenz, FormatWert(-2000000 * AktuellesSchuljahr().m_nSchulwochen, 3));
}

TEST_F(StammFeldTest, TeacherAnnualValueTextsCountWholePeriods)
{
    CZeitbereich jahr;  // the school year of the fixture
    jahr.Recount();
    ASSERT_GT(jahr.m_nWochen, 0);
    CLe& le = *m_Schule.hugo;
    CUnt& unt = koppschule::NeuerUnt(1, {{.fa = m_Schule.de, .klassen = {m_Schule.k1a}, .le = &le}}, 2);
    unt.m_pZeitbereich = &jahr;
    unt.CalcWertFaktor();
    WertEinstellungen einstellungen = GetWertEinstellungen();
    einstellungen.m_nFlags |= WertEinstellungen::kJahreswerte;
    SetWertEinstellungen(einstellungen);
    le.m_nLeFlagsB &= ~CLe::kJahresSollLeer;
    le.m_nJahresSoll = 2 * jahr.m_nWochen * 100 + 50;  // half a period more than taught
    std::string wert;
    std::string differenz;
    LeWertTexte(le, wert, differenz);
    ResetWertEinstellungen();
    unt.m_pZeitbereich = nullptr;
    // Two periods every week of the year, in whole periods.
    EXPECT_EQ(wert, FormatWert(2 * jahr.m_nWochen * 100000, 3));
    EXPECT_EQ(differenz, FormatWert(-50000, 3));
}

// The edit guard refuses every field edit and counts the questions.
class SperreAlles final : public IEditSperreDienste {
public:
    [[nodiscard]] bool BefehlErlaubt(int /*flags*/) override
    {
        ++fragen;
        return false;
    }
    int fragen = 0;
};

TEST_F(StammFeldTest, TheEditGuardIsAskedWithTheColumnsControlId)
{
    SperreAlles sperre;
    IEditSperreDienste* vorher = SetEditSperreDienste(&sperre);
    // The long name and the marked flag pass the guard, a text column does not.
    EXPECT_FALSE(StammFeldGesperrt('K', 2));
    EXPECT_FALSE(StammFeldGesperrt('L', 6));
    EXPECT_EQ(sperre.fragen, 0);
    EXPECT_TRUE(StammFeldGesperrt('K', 4));
    EXPECT_EQ(sperre.fragen, 1);
    SetEditSperreDienste(vorher);
}

}  // namespace
