// The print helpers of the masks: the three temporary columns of a lesson
// group mask, the week-type letters, and the lesson mask's command that
// makes the selected lessons courses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/feld.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "views/druckspalten.h"
#include "views/maskeunt.h"

namespace {

CDruckSpalten::FeldListe ZweiFelder()
{
    CDruckSpalten::FeldListe felder;
    for (const int id : {12001, 12139}) {
        auto feld = std::make_unique<CFeld>();
        feld->m_nId = id;
        feld->m_nSpalte = static_cast<std::int16_t>(id == 12139 ? 5 : 1);
        feld->m_strNeu = "x";
        felder.push_back(std::move(feld));
    }
    return felder;
}

TEST(DruckSpalten, AGroupMaskHasWeekFromAndToWhileThePrintLasts)
{
    auto felder = ZweiFelder();
    {
        CDruckSpalten spalten('G', felder, nullptr);
        ASSERT_EQ(felder.size(), 5U);
        EXPECT_EQ(spalten.GetFeld(0).m_nId, 3);
        EXPECT_EQ(spalten.GetFeld(2).m_nId, 5);
        EXPECT_EQ(spalten.GetFeld(1).m_nArt, CFeld::kDatum);
        // After the group column 12139 (column 5).
        EXPECT_EQ(spalten.GetFeld(0).m_nSpalte, 6);
        EXPECT_EQ(spalten.GetFeld(2).m_nSpalte, 8);
        EXPECT_EQ(spalten.GetFeld(2).m_nBreite, 400);
        EXPECT_THROW((void)spalten.GetFeld(3), std::out_of_range);
        spalten.ClearTexte();
        EXPECT_TRUE(felder[0]->m_strNeu.empty());
    }
    EXPECT_EQ(felder.size(), 2U);

    // Another kind adds and removes nothing; without 12139 the columns
    // start after 71.
    {
        CDruckSpalten andere('K', felder, nullptr);
        EXPECT_EQ(felder.size(), 2U);
    }
    EXPECT_EQ(felder.size(), 2U);
    felder.pop_back();
    CDruckSpalten ohne('G', felder, nullptr);
    EXPECT_EQ(ohne.GetFeld(0).m_nSpalte, 'G' + 1);
}

TEST(DruckSpalten, WeekTypeLetters)
{
    const std::uint16_t vorher = AktuellesSchuljahr().m_nWochenTypen;
    struct Fall {
        int typen;
        std::uint16_t maske;
        const char* text;
    };
    const Fall faelle[] = {{4, 0xA000, "AC"}, {4, 0xF000, "ABCD"}, {4, 0x0001, ""}, {4, 0, ""},
                           {4, 0xFFFF, ""},   {0, 0xA000, ""},     {2, 0xC000, "AB"}, {16, 0x0001, "P"}};
    for (const Fall& f : faelle) {
        AktuellesSchuljahr().m_nWochenTypen = static_cast<std::uint16_t>(f.typen);
        EXPECT_EQ(WochenTypBuchstaben(f.maske), f.text) << f.typen << " " << f.maske;
    }
    AktuellesSchuljahr().m_nWochenTypen = vorher;
}

class StudentenWahlTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
    }
    void TearDown() override
    {
        UntMaskenZustandLeeren();
        SchulTest::TearDown();
    }
    CHDoc m_Doc;
    CGridKern m_Grid;
};

TEST_F(StudentenWahlTest, SelectedLessonsWithoutStudentListsBecomeCoursesAndClasslessOnesAreReported)
{
    using koppschule::NeuerUnt;
    CUnt& ohne = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    CUnt& kurs = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    kurs.m_pSchueler = std::make_unique<CUntSchueler>();
    CUnt& ohneKlasse = NeuerUnt(3, {{m_Schule.sp, {}, m_Schule.hugo}}, 2);
    CMaskeUnt* maske = UntMaskeAnlegen(*m_Schule.hugo, false);
    ASSERT_NE(maske, nullptr);
    maske->SetGrid(&m_Grid);
    maske->m_bNeuAufbau = true;
    maske->FillZeilen(1);
    m_Grid.SetRow(1);
    m_Grid.SetRowSel(3);
    testenv::Meldungen().Clear();
    CNachfrageFake nachfrage;
    TheUntListe().ClearAenderung(CUntListe::kKurswahlen);

    EXPECT_EQ(maske->StudentenWahlUebernehmen(), 1);
    EXPECT_TRUE(ohne.HasSchueler());
    EXPECT_TRUE(TheUntListe().HatAenderung(CUntListe::kKurswahlen));  // the course list is read anew
    EXPECT_FALSE(ohneKlasse.HasSchueler());
    // The lesson without class through the switchable question, the count
    // as a message.
    ASSERT_EQ(nachfrage.fragen.size(), 1U);
    EXPECT_EQ(nachfrage.fragen[0].text, "Unterricht 3 hat keine Klasse und kann nicht für die Studentenwahl übernommen werden.");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_TRUE(testenv::Meldungen().boxes[0].text.ends_with("1 Unterrichte wurden für die Studentenwahl übernommen"));
    // Again: the course is neither counted nor reported.
    EXPECT_EQ(maske->StudentenWahlUebernehmen(), 0);
}

}  // namespace
