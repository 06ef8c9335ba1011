// Mask definitions: default field lists by kind, the field slots, the
// country headings, options and the kind letter of substitution masks.

#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

#include "model/daten.h"
#include "model/feld.h"
#include "support/fixture.h"
#include "support/htmldienste.h"
#include "views/mask0.h"

namespace {

using namespace masktyp;

std::vector<int> GezeigteIds(const CMask0& maske)
{
    std::vector<int> ids;
    for (const auto& feld : maske.GetFelder()) {
        if (feld->IsGezeigt()) ids.push_back(feld->m_nId);
    }
    return ids;
}

class Mask0Test : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().SetLandCode("DE");
        SchulTest::TearDown();
    }
};

TEST_F(Mask0Test, ClassMaskStartsWithTheCommonAndClassFieldsOfferedOnesShown)
{
    CMask0 maske('K', kSd);
    ASSERT_GT(maske.GetFeldZahl(), 40);
    // At creation every field of the mode classes 1 and 2 is offered.
    EXPECT_TRUE(maske.FindFeldById(12207)->IsGezeigt());
    const std::vector<int> anfang{18207, 12001, 12018, 12100, 12009, 12016, 12164, 12011, 12010, 12012, 12816, 12037};
    for (std::size_t i = 0; i < anfang.size(); ++i) EXPECT_EQ(maske.GetFeld(static_cast<int>(i))->m_nId, anfang[i]) << i;
    // Opened in the period-based mode: class-2 fields (minute timetable)
    // are no longer offered, class-1 fields are.
    maske.FilterFelder();
    EXPECT_FALSE(maske.FindFeldById(12207)->IsAktiv());
    EXPECT_TRUE(maske.FindFeldById(12033)->IsAktiv());
    // The external-key fields are not offered while the switch is off.
    EXPECT_FALSE(maske.FindFeldById(18268)->IsAktiv());
    // Slots: the room and the text of the class; no group field.
    EXPECT_EQ(maske.GetSlot(CMask0::kRolleRaum), 3);
    EXPECT_EQ(maske.GetSlotFeld(CMask0::kRolleText)->m_nId, 12009);
    EXPECT_EQ(maske.GetSlot(CMask0::kRolleGruppe0), CMask0::kFehlt);
    EXPECT_EQ(maske.GetSlotFeld(CMask0::kRolleGruppe0), nullptr);
    // Flags of AddFeld.
    const CFeld& kurz = *maske.FindFeldById(12001);
    EXPECT_EQ(kurz.m_nBreite, 550);
    EXPECT_TRUE((kurz.m_nAnzeige & CFeld::kElementFarben) != 0);
    EXPECT_TRUE((kurz.m_nAenderung & CFeld::kNameRelevant) != 0);
    EXPECT_TRUE((maske.FindFeldById(12033)->m_nAenderung & CFeld::kPlanRelevant) != 0);
    EXPECT_EQ(maske.FindFeldById(12018)->m_nBreite, 1500);
    EXPECT_EQ(maske.FindFeldById(12164)->m_nUeberschrift, -101602);
}

TEST_F(Mask0Test, TheStudentsClassGroupFieldIsOnlyKeptWithoutADividedClass)
{
    const auto anzeige20 = [] {
        const CMask0 maske('T', kSd);
        return (maske.FindFeldById(12789)->m_nAnzeige & CFeld::kAnzeige20) != 0;
    };
    EXPECT_TRUE(anzeige20());
    m_Schule.k1a->m_cKlGruppe = '2';
    EXPECT_FALSE(anzeige20());
}

TEST_F(Mask0Test, ShownFieldsOfGroupDescriptionAndAbsenceReasonMasks)
{
    EXPECT_EQ(GezeigteIds(CMask0('G', kSd)), (std::vector<int>{18207, 12001}));
    // A description or an absence reason shows its names beside the statistics.
    EXPECT_EQ(GezeigteIds(CMask0('=', kSd)), (std::vector<int>{18207, 12001, 12018, 12816}));
    EXPECT_EQ(GezeigteIds(CMask0('W', kSd)), (std::vector<int>{18207, 12001, 12018, 12407, 12462, 13103, 12816, 13182}));
    const CMask0 gruppe('G', kSd);
    EXPECT_EQ(gruppe.GetSlotFeld(CMask0::kRolleGruppe0 + 15)->m_nId, 18097);
    EXPECT_TRUE((gruppe.GetSlotFeld(CMask0::kRolleFaktor)->m_nAenderung & CFeld::kFaktorGruppe) != 0);
    EXPECT_FALSE(gruppe.GetSlotFeld(CMask0::kRolleText)->IsAktiv());
}

TEST_F(Mask0Test, DefinitionsWithoutFieldsAndTheEmptyShell)
{
    EXPECT_EQ(CMask0('?', kMa).GetFeldZahl(), 0);
    EXPECT_EQ(CMask0('K', kUM).GetFeldZahl(), 0);
    const CMask0 huelle(' ', 0);
    EXPECT_EQ(huelle.GetFeldZahl(), 0);
    EXPECT_EQ(huelle.m_nBreite, 0);
    // Geometry by kind: teachers are the third of the series.
    const CMask0 lehrer('L', kSd);
    EXPECT_EQ(lehrer.m_nX, 90);
    EXPECT_EQ(lehrer.m_nY, 65);
    EXPECT_EQ(lehrer.m_nBreite, 450);
}

TEST_F(Mask0Test, SetDefaultFelderKeepsAnExistingList)
{
    CMask0 maske('R', kSd);
    const int zahl = maske.GetFeldZahl();
    maske.GetFeld(5)->m_nBreite = 1234;
    maske.SetDefaultFelder(0);
    EXPECT_EQ(maske.GetFeldZahl(), zahl);
    EXPECT_EQ(maske.GetFeld(5)->m_nBreite, 1234);
    // Rooms have no "Ignore" field.
    EXPECT_EQ(maske.FindFeldById(12010), nullptr);
}

TEST_F(Mask0Test, IrelandReplacesTeacherHeadings)
{
    EXPECT_EQ(CMask0('L', kSd).FindFeldById(12042)->m_nUeberschrift, -1130402);
    TheDaten().SetLandCode("IE");
    EXPECT_EQ(CMask0('L', kSd).FindFeldById(12042)->m_nUeberschrift, -4031002);
    // Only teacher masks take the teacher headings; 12899 of lessons any.
    EXPECT_EQ(CMask0('K', kSd).FindFeldById(12009)->m_nUeberschrift, 1003);
    EXPECT_EQ(CMask0('K', kUn).FindFeldById(12899)->m_nUeberschrift, -4150002);
}

TEST_F(Mask0Test, LessonMaskTakesTheLessonFieldList)
{
    const CMask0 klassen('K', kUn);
    const CMask0 lehrer('L', kUn);
    EXPECT_EQ(klassen.GetFeldZahl(), 89);
    EXPECT_EQ(lehrer.GetFeldZahl(), 88);  // the division number only in class masks
    EXPECT_EQ(lehrer.FindFeldById(12908), nullptr);
    const CFeld& nummer = *klassen.GetFeld(0);
    EXPECT_EQ(nummer.m_nId, 12113);
    EXPECT_TRUE(nummer.m_bNurLesen);
    EXPECT_EQ(nummer.m_nHintergrund, CFeld::kNurLesenFarbe);
    EXPECT_TRUE((nummer.m_nAenderung & CFeld::kNameRelevant) != 0);
    EXPECT_EQ(klassen.FindFeldById(12118)->m_cRefArt, 'L');
    EXPECT_FALSE(klassen.FindFeldById(16328)->IsAktiv());  // user fields never
    EXPECT_FALSE(klassen.FindFeldById(12393)->IsAktiv());  // Austria only
    EXPECT_EQ(klassen.GetSlotFeld(CMask0::kRolleText)->m_nId, 12886);
    EXPECT_EQ(klassen.GetSlotFeld(CMask0::kRolleMarkiert)->m_nId, 12165);
}

TEST_F(Mask0Test, OptionLettersRoundTripAndTheirDependentLetters)
{
    CMask0 maske('K', kSd);
    maske.SetOptionBuchstaben("AVuNL");
    EXPECT_TRUE(maske.HatOption('A'));
    EXPECT_TRUE(maske.HatOption('x') && maske.HatOption('y') && maske.HatOption('z'));
    std::string text;
    maske.GetOptionBuchstaben(text);
    EXPECT_EQ(text, "ALNVuxyz");
    // 'L' without 'x', 'y', 'z' is dropped from the definition on writing.
    maske.SetOption('x', false);
    maske.SetOption('y', false);
    maske.SetOption('z', false);
    text.clear();
    maske.GetOptionBuchstaben(text);
    EXPECT_EQ(text, "ANVu");
    EXPECT_FALSE(maske.HatOption('L'));
    // Integer print options are written as their letter and read back as 1.
    maske.m_nDruckB = 7;
    text.clear();
    maske.GetOptionBuchstaben(text);
    maske.SetOptionBuchstaben(text);
    EXPECT_EQ(maske.m_nDruckB, 1);
}

TEST_F(Mask0Test, KindLetterOfASubstitutionMaskFollowsItsSortFields)
{
    CMask0 maske('L', kVt);
    maske.SetDefaultFelder(0);
    CFeld* abwesendFeld = maske.FindFeldById(12361);
    CFeld* vertreterFeld = maske.FindFeldById(12355);
    ASSERT_TRUE(abwesendFeld != nullptr && vertreterFeld != nullptr);
    for (CFeld* feld : {abwesendFeld, vertreterFeld}) feld->SetAnzeige(CFeld::kGezeigt, true);
    abwesendFeld->m_nSortNr = 1;
    EXPECT_EQ(maske.GetArt(0), 'l');
    EXPECT_EQ(maske.GetArt(2), 'L');
    EXPECT_EQ(maske.m_nHauptSortFeld, 12361);
    EXPECT_EQ(maske.SetSortArt('L'), 1);
    EXPECT_EQ(vertreterFeld->m_nSortNr, 1);
    EXPECT_EQ(abwesendFeld->m_nSortNr, 0);
    EXPECT_EQ(CMask0('K', kSd).GetArt(0), ' ');
}

TEST_F(Mask0Test, PrintSortOrderPutsTheKindsColumnFirstAndComesBack)
{
    CMask0 maske('K', kVt);
    maske.SetDefaultFelder(0);
    CFeld* klassen = maske.FindFeldById(12358);
    CFeld* vertreter = maske.FindFeldById(12355);
    CFeld* statt = maske.FindFeldById(12361);
    ASSERT_TRUE(klassen != nullptr && vertreter != nullptr && statt != nullptr);
    for (CFeld* feld : maske.GetFelder() | std::views::transform([](const auto& f) { return f.get(); }))
        feld->m_nSortNr = 0;
    vertreter->m_nSortNr = 1;
    statt->m_nSortNr = 2;
    klassen->SetAnzeige(CFeld::kGezeigt, false);
    maske.SetDruckSortierung('K');
    EXPECT_EQ(klassen->m_nSortNr, 1);
    EXPECT_EQ(vertreter->m_nSortNr, 2);
    EXPECT_EQ(statt->m_nSortNr, 3);
    EXPECT_NE(klassen->m_nAnzeige & CFeld::kGezeigt, 0);
    maske.ResetDruckSortierung();
    EXPECT_EQ(klassen->m_nSortNr, 0);
    EXPECT_EQ(vertreter->m_nSortNr, 1);
    EXPECT_EQ(statt->m_nSortNr, 2);

    // While an Info output writes its pages the order stays.
    HtmlTestDienste dienste;
    dienste.ziel = CHtmlZiel{"ordner", "w00000.htm"};
    maske.SetDruckSortierung('L');
    EXPECT_EQ(vertreter->m_nSortNr, 1);
    EXPECT_EQ(statt->m_nSortNr, 2);
    maske.ResetDruckSortierung();
    EXPECT_EQ(vertreter->m_nSortNr, 1);
}

TEST(FeldTest, CatalogueAndFieldOperations)
{
    CFeld feld(12833, "", "");
    EXPECT_EQ(feld.GetSchluessel(), "ffakt");
    for (const char* schluessel : {"ffakt", "kfakt", "lfakt"}) EXPECT_EQ(FindFeldSchluessel(schluessel), 12833);
    EXPECT_EQ(FindFeldSchluessel("gibtsnicht"), 0);
    EXPECT_EQ(CFeld::SchluesselVon(13103), "+++++");
    EXPECT_EQ(CFeld(1016, 2).m_nUeberschrift, -101602);
    EXPECT_EQ(CFeld(1016, 0).m_nUeberschrift, 1016);

    CFeld quelle(1003, 0);
    quelle.m_nId = 12009;
    quelle.m_nOptionen = 0x08;
    quelle.m_strNeu = "Text";
    CFeld ziel;
    ziel.CopyFrom(quelle);
    EXPECT_FALSE(quelle.IsGezeigt());  // options 0x08 hide the source
    EXPECT_EQ(ziel.m_nId, 12009);
    EXPECT_TRUE(ziel.m_strNeu.empty());

    CFeld check;
    check.m_nArt = CFeld::kCheck;
    check.SetAnzeige(CFeld::kSumme, true);
    for (const char* text : {"x", " ", "", "x"}) {
        check.m_strNeu = text;
        check.AddSumme();
    }
    EXPECT_EQ(check.m_nSumme, 2);
    check.Reset(0);
    EXPECT_EQ(check.m_nSumme, 0);
    EXPECT_EQ(check.m_pOwner, nullptr);

    CFeld referenz;
    referenz.m_nId = 12304;
    EXPECT_EQ(referenz.GetRefArt('K'), 'K');
    referenz.m_nId = 12890;
    EXPECT_EQ(referenz.GetRefArt(), 'R');
    EXPECT_TRUE(referenz.IsZeilenFeld());
}

}  // namespace
