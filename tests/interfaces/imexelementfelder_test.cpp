// The element kinds write their fields into the interchange record and read
// them back: records positioned by hand, one round trip per kind, and the
// field conventions (omitted when unset, letters, colours, factor, targets,
// references found or created on auxiliary records).

#include <gtest/gtest.h>

#include <string>

#include "base/datum.h"
#include "interfaces/elementsatz.h"
#include "interfaces/imexsatz.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/beschreibung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/student.h"
#include "model/sttafel.h"
#include "model/zeitraster.h"
#include "support/fixture.h"

namespace {

using ImExElementFelderTest = SchulTest;

void SetFaktorText(CElement& element, const std::string& text)
{
    element.m_szFaktor.fill(' ');
    std::copy(text.begin(), text.end(), element.m_szFaktor.begin());
    element.CalcFaktor(0);
}

TEST_F(ImExElementFelderTest, CommonFieldsRoundTrip)
{
    CLe& hugo = *m_Schule.hugo;
    hugo.m_strFremdschluessel = "T-17";
    hugo.m_strLangname = "Hugo Berger";
    hugo.m_strText = "Vertrauenslehrer";
    hugo.m_strFremddaten = "extern";
    hugo.m_pBeschreibung = m_Schule.text1;
    m_Schule.text1->m_strLangname = "Beschreibung eins";
    hugo.m_aMerkmale = {'S', 'Q'};
    SetFaktorText(hugo, "1/2");
    hugo.m_nFlags1 |= CElement::kEigeneFarben;
    hugo.m_nVordergrund = 0x0000FF;
    hugo.m_nHintergrund = 0x112233;

    CImExSatz satz(kImExLehrer);
    WriteImEx(hugo, satz);
    int zeilenArt = -1;
    EXPECT_EQ(satz.GetZeile(zeilenArt), "T-17");
    EXPECT_EQ(zeilenArt, 1);
    EXPECT_EQ(satz.GetFeld(0), "Hugo");
    EXPECT_EQ(satz.GetFeld(6), "R102");
    EXPECT_EQ(satz.GetFeld(8), "Text1");
    EXPECT_EQ(satz.GetFeld(9), "1/2");
    EXPECT_EQ(satz.GetFeld(11), "S");
    EXPECT_EQ(satz.GetFeld(12), "Q");
    EXPECT_EQ(satz.GetFeld(13), "50000");
    EXPECT_EQ(satz.GetFeld(15), "Beschreibung eins");
    EXPECT_EQ(satz.GetFeld(16), std::to_string(0xFF0000));
    EXPECT_EQ(satz.GetFeld(17), std::to_string(0x332211));

    CLe kopie;
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_strFremdschluessel, "T-17");
    EXPECT_EQ(kopie.m_strLangname, "Hugo Berger");
    EXPECT_EQ(kopie.m_strText, "Vertrauenslehrer");
    EXPECT_EQ(kopie.m_strFremddaten, "extern");
    EXPECT_EQ(kopie.m_pRaum, m_Schule.r102);
    EXPECT_EQ(kopie.m_pBeschreibung, m_Schule.text1);
    EXPECT_EQ(kopie.m_aMerkmale, hugo.m_aMerkmale);
    EXPECT_EQ(kopie.m_nFaktor, 50000);
    EXPECT_NE(kopie.m_nFlags1 & CElement::kEigeneFarben, 0);
    EXPECT_EQ(kopie.m_nVordergrund, 0x0000FFU);
    EXPECT_EQ(kopie.m_nHintergrund, 0x112233U);
}

TEST_F(ImExElementFelderTest, CommonFieldConventions)
{
    CRaum& raum = *m_Schule.r101;
    CImExSatz satz(kImExRaum);
    WriteImEx(raum, satz);
    int zeilenArt = -1;
    EXPECT_EQ(satz.GetZeile(zeilenArt), "R101");
    EXPECT_EQ(zeilenArt, 0);
    EXPECT_EQ(satz.GetFeld(9), "1000") << "an empty factor text";
    EXPECT_EQ(satz.GetFeldRaw(12), "") << "no second attribute letter";
    EXPECT_EQ(satz.GetFeldRaw(16), "") << "no own colours";

    // Field 9 of blanks keeps the factor; 1/2 sets it to 50000.
    SetFaktorText(raum, "2");
    const std::int32_t faktor = raum.m_nFaktor;
    satz.SetFeld(9, "   ");
    satz.SetFeld(13, "");
    ReadImEx(raum, satz);
    EXPECT_EQ(raum.m_nFaktor, faktor);
    satz.SetFeld(9, "1/2");
    ReadImEx(raum, satz);
    EXPECT_EQ(raum.m_nFaktor, 50000);

    // Equal colours leave the element without colours of its own.
    satz.SetFeld(16, "255");
    satz.SetFeld(17, "255");
    ReadImEx(raum, satz);
    EXPECT_EQ(raum.m_nFlags1 & CElement::kEigeneFarben, 0);

    // A second letter alone puts a blank in front; a new description is
    // created on its auxiliary record.
    satz.SetFeld(11, "");
    satz.SetFeld(12, "Z");
    satz.SetFeld(8, "Neu");
    ReadImEx(raum, satz);
    EXPECT_EQ(raum.m_aMerkmale, (std::vector<std::uint8_t>{' ', 'Z'}));
    ASSERT_NE(raum.m_pBeschreibung, nullptr);
    EXPECT_EQ(raum.m_pBeschreibung->m_strName, "Neu");
    EXPECT_EQ(Liste('=').FindByName("Neu", CElListe::kNameStill), raum.m_pBeschreibung);

    // A home room not found keeps the old one only with mode N.
    raum.m_pRaum = m_Schule.r102;
    satz.AddOptions(CImExSatz::kOptNichtAnlegen | CImExSatz::kOptVererben);
    satz.SetFeld(6, "Fehlt", CImExSatz::kFeldNeu);
    ReadImEx(raum, satz);
    EXPECT_EQ(raum.m_pRaum, m_Schule.r102);
    satz.SetFeld(6, "Fehlt");
    ReadImEx(raum, satz);
    EXPECT_EQ(raum.m_pRaum, nullptr);
}

TEST_F(ImExElementFelderTest, NameFieldsFollowTheLookupMode)
{
    m_Schule.r102->m_strFremdschluessel = "R-2";
    CImExSatz satz(kImExLehrer);
    WriteImEx(*m_Schule.hugo, satz);
    EXPECT_EQ(satz.GetFeld(6), "R102");
    satz.ClearFelder();
    satz.SetSuchModus(kImExRaum, 1);
    WriteImEx(*m_Schule.hugo, satz);
    EXPECT_EQ(satz.GetFeld(6), "R-2");
    // Read back in the same mode, the foreign key finds the room.
    CLe kopie;
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_pRaum, m_Schule.r102);
}

TEST_F(ImExElementFelderTest, RoomCapacityAndDepartment)
{
    CRaum& raum = *m_Schule.r101;
    raum.m_nKapazitaet = 30;
    raum.m_nRaumFlags &= static_cast<std::uint8_t>(~CRaum::kKapazitaetLeer);
    CImExSatz satz(kImExRaum);
    WriteImEx(raum, satz);
    EXPECT_EQ(satz.GetFeld(20), "30");
    satz.SetFeld(14, "Technik");
    CRaum kopie;
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_nKapazitaet, 30);
    EXPECT_EQ(kopie.m_nRaumFlags & CRaum::kKapazitaetLeer, 0);
    ASSERT_NE(kopie.m_pAbt, nullptr);
    EXPECT_EQ(kopie.m_pAbt->m_strName, "Technik");
    satz.SetFeld(20, "");
    ReadImEx(kopie, satz);
    EXPECT_NE(kopie.m_nRaumFlags & CRaum::kKapazitaetLeer, 0);
}

TEST_F(ImExElementFelderTest, SubjectSequenceCodesComeBackInOtherFields)
{
    CFa& fach = *m_Schule.de;
    fach.m_strFachgruppe = "Sprachen";
    fach.m_cFolgeKla = '3';
    fach.m_cFolgeLe = 'B';
    CImExSatz satz(kImExFach);
    WriteImEx(fach, satz);
    EXPECT_EQ(satz.GetFeld(21), "3");
    EXPECT_EQ(satz.GetFeld(22), "B");
    satz.SetFeld(3, "Deutsch");
    satz.SetFeld(2, "");  // the flag letters carry the codes too
    CFa kopie;
    kopie.m_cFolgeKla = '1';
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_strFachgruppe, "Sprachen");
    EXPECT_EQ(kopie.m_cFolgeKla, '1') << "21 is not read";
    satz.SetFeld(31, "5");
    satz.SetFeld(32, "C");
    ReadImEx(fach, satz);
    EXPECT_EQ(fach.m_cFolgeKla, '5');
    EXPECT_EQ(fach.m_cFolgeLe, 'C');
    // Field 3 names the subject's own alias, which the export writes back.
    CAlias* alias = FindAliasEl(&fach, {}, CAliasIter::kAktuellePeriode, 0);
    ASSERT_NE(alias, nullptr);
    alias->m_nFlags = CAlias::kStundenplan;
    satz.ClearFelder();
    WriteImEx(fach, satz);
    EXPECT_EQ(satz.GetFeld(3), "Deutsch");
    EXPECT_EQ(satz.GetFeld(4), "2");
    alias->m_nFlags = CAlias::kBehoerde;
    WriteImEx(fach, satz);
    EXPECT_EQ(satz.GetFeld(4), "1");
    CAliasIter iter('F', CAliasIter::kAllePerioden, CAliasIter::kMitGeloeschten);
    while (CAlias* a = iter.Next()) {
        if (a == alias) iter.Remove(a);
    }
}

TEST_F(ImExElementFelderTest, ClassFieldsOmittedWhenUnset)
{
    CKla& kla = *m_Schule.k1a;
    kla.m_nKlaFlagsB |= CKla::kJahrgangLeer;
    kla.m_nKlaFlagsA |= CKla::kMaennlichLeer | CKla::kWeiblichLeer | CKla::kVonLeer | CKla::kBisLeer;
    kla.m_strKlassenlehrer = "Maier";
    kla.m_strHauptklasse = "1";
    kla.m_pStTafel = m_Schule.ahs;
    CImExSatz satz(kImExKlasse);
    WriteImEx(kla, satz);
    for (const int n : {20, 22, 23, 24, 25}) EXPECT_EQ(satz.GetFeldRaw(n), "") << n;
    EXPECT_EQ(satz.GetFeld(21), "AHS");
    EXPECT_EQ(satz.GetFeld(27), "Maier");

    // The letter alone keeps the level unset; given values are taken.
    satz.SetFeld(20, "");
    satz.SetFeld(22, "12");
    satz.SetFeld(24, "20260914");
    satz.SetFeld(27, "Schmidt");
    CKla kopie;
    ReadImEx(kopie, satz);
    EXPECT_NE(kopie.m_nKlaFlagsB & CKla::kJahrgangLeer, 0);
    EXPECT_EQ(kopie.m_nMaennlich, 12);
    EXPECT_EQ(kopie.m_nKlaFlagsA & CKla::kMaennlichLeer, 0);
    EXPECT_NE(kopie.m_nKlaFlagsA & CKla::kWeiblichLeer, 0);
    EXPECT_EQ(kopie.m_nKlaFlagsA & CKla::kVonLeer, 0);
    EXPECT_EQ(kopie.m_DatumVon.GetYmd(), 20260914);
    EXPECT_NE(kopie.m_nKlaFlagsA & CKla::kBisLeer, 0);
    EXPECT_EQ(kopie.m_strKlassenlehrer, "Schmidt");
    EXPECT_EQ(kopie.m_pStTafel, m_Schule.ahs);
    EXPECT_EQ(kopie.m_strHauptklasse, "1");

    satz.SetFeld(20, "7");
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_nJahrgang, 7);
    EXPECT_EQ(kopie.m_nKlaFlagsB & CKla::kJahrgangLeer, 0);
}

TEST_F(ImExElementFelderTest, CurriculumLines)
{
    CStTafel& tafel = *m_Schule.ahs;
    tafel.m_strLangname = "Gymnasium";
    CImExSatz satz(18);
    satz.SetZeile(0, "AHS", CImExSatz::kFeldErsetzen);
    satz.SetFeld(6, "MA");
    satz.SetFeld(7, "3");
    satz.SetFeld(8, "");
    ReadImEx(tafel, satz);
    ASSERT_EQ(tafel.m_aFaecher.size(), 1U);
    EXPECT_EQ(tafel.m_aFaecher[0].m_strFach, "MA");
    EXPECT_EQ(tafel.m_aFaecher[0].m_nWochenMin, 3);
    EXPECT_EQ(tafel.m_aFaecher[0].m_nFlags & CSttFach::kWochenMinLeer, 0);
    EXPECT_NE(tafel.m_aFaecher[0].m_nFlags & CSttFach::kWochenMaxLeer, 0);
    EXPECT_EQ(tafel.m_pBeschreibung, nullptr) << "field 8 is no description here";
    // The line of the subject is updated, another subject appended.
    satz.SetFeld(7, "4");
    ReadImEx(tafel, satz);
    satz.SetFeld(6, "DE");
    ReadImEx(tafel, satz);
    ASSERT_EQ(tafel.m_aFaecher.size(), 2U);
    EXPECT_EQ(tafel.m_aFaecher[0].m_nWochenMin, 4);

    CImExSatz aus(18);
    aus.SetSubPositionen(0, -1, -1);
    WriteImEx(tafel, aus);
    EXPECT_EQ(aus.GetFeld(0), "AHS");
    EXPECT_EQ(aus.GetFeld(5), "Gymnasium");
    EXPECT_EQ(aus.GetFeld(6), "MA");
    EXPECT_EQ(aus.GetFeld(7), "4");
    EXPECT_EQ(aus.GetFeldRaw(8), "");
}

TEST_F(ImExElementFelderTest, TeachingQualificationsCarryNoTeacherFields)
{
    CLe& hugo = *m_Schule.hugo;
    hugo.m_strVorname = "Hugo";
    SetAliasName(m_Schule.ma, -1, "MAT");
    m_Schule.ma->m_strFremdschluessel = "F-7";
    CImExSatz satz(kImExLehrbefaehigung);
    satz.SetZeile(0, "Hugo", CImExSatz::kFeldErsetzen);
    satz.SetFeld(20, "MA");
    satz.SetFeld(21, "5");
    ReadImEx(hugo, satz);
    // The entry of the subject is updated, another one appended.
    satz.SetFeld(21, "7");
    ReadImEx(hugo, satz);
    satz.SetFeld(20, "DE");
    satz.SetFeld(21, "");
    satz.SetFeld(22, "10");
    ReadImEx(hugo, satz);
    EXPECT_EQ(hugo.m_strVorname, "Hugo") << "field 20 is the subject here";
    ASSERT_EQ(hugo.m_aLbef.size(), 2U);
    EXPECT_EQ(hugo.m_aLbef[0].m_strFach, "MA");
    EXPECT_EQ(hugo.m_aLbef[0].m_nVon, 7);
    EXPECT_NE(hugo.m_aLbef[0].m_nFlags & CLbef::kBisLeer, 0);
    EXPECT_NE(hugo.m_aLbef[1].m_nFlags & CLbef::kVonLeer, 0);
    EXPECT_EQ(hugo.m_aLbef[1].m_nBis, 10);

    CImExSatz aus(kImExLehrbefaehigung);
    aus.SetSubPositionen(0, -1, -1);
    WriteImEx(hugo, aus);
    int zeilenArt = -1;
    EXPECT_EQ(aus.GetZeile(zeilenArt), "Hugo");
    EXPECT_EQ(aus.GetFeld(0), "Hugo");
    EXPECT_EQ(aus.GetFeld(20), "MA");
    EXPECT_EQ(aus.GetFeld(21), "7");
    EXPECT_EQ(aus.GetFeldRaw(22), "");
    EXPECT_EQ(aus.GetFeld(25), "F-7");
    EXPECT_EQ(aus.GetFeld(23), "MAT");
    EXPECT_EQ(aus.GetFeld(24), "3");
    EXPECT_EQ(aus.GetFeldRaw(5), "") << "no common fields";
}

TEST_F(ImExElementFelderTest, TeacherFields)
{
    CLe& le = *m_Schule.maier;
    le.m_strVorname = "Eva";
    le.m_nWochenSoll = 22500;
    le.m_nJahresSoll = 81234;
    le.m_nLeFlagsB &= static_cast<std::uint8_t>(~(CLe::kWochenSollLeer | CLe::kJahresSollLeer));
    le.m_nLeFlagsB |= CLe::kWochenSollMaxLeer;
    le.m_nLeFlagsA &= static_cast<std::uint8_t>(~(CLe::kMaennlich | CLe::kWeiblich));
    le.m_nLeFlagsC |= CLe::kGeburtLeer;
    CImExSatz satz(kImExLehrer);
    WriteImEx(le, satz);
    EXPECT_EQ(satz.GetFeld(20), "Eva");
    EXPECT_EQ(satz.GetFeld(30), "22.500");
    EXPECT_EQ(satz.GetFeldRaw(45), "");
    EXPECT_EQ(satz.GetFeld(31), "812.34");
    EXPECT_EQ(satz.GetFeld(26), "0");
    EXPECT_EQ(satz.GetFeldRaw(28), "");

    CLe kopie;
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_nWochenSoll, 22500);
    EXPECT_EQ(kopie.m_nLeFlagsB & CLe::kWochenSollLeer, 0);
    EXPECT_EQ(kopie.m_nJahresSoll, 81234);
    // Values whose decimal text times the multiplier is not exact in
    // binary come back unchanged.
    for (const std::int32_t wert : {1001, 22123, 29, 57}) {
        SCOPED_TRACE(wert);
        le.m_nWochenSoll = wert;
        le.m_nJahresSoll = wert;
        CImExSatz hin(kImExLehrer);
        WriteImEx(le, hin);
        CLe zurueck;
        ReadImEx(zurueck, hin);
        EXPECT_EQ(zurueck.m_nWochenSoll, wert);
        EXPECT_EQ(zurueck.m_nJahresSoll, wert);
    }

    // Gender letters: w female, X unchanged, M male.
    struct Fall {
        const char* text;
        std::uint8_t flags;
    };
    const Fall faelle[] = {{"w", CLe::kWeiblich}, {"X", CLe::kWeiblich}, {"M", CLe::kMaennlich}, {"1", CLe::kWeiblich}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        satz.SetFeld(26, f.text);
        ReadImEx(kopie, satz);
        EXPECT_EQ(kopie.m_nLeFlagsA & (CLe::kMaennlich | CLe::kWeiblich), f.flags);
    }

    // Block note: 12 stores 9, 9 is kept, empty leaves it.
    satz.SetFeld(46, "9");
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_nVertretungsSperre, 9);
    satz.SetFeld(46, "12");
    kopie.m_nVertretungsSperre = 0;
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_nVertretungsSperre, 9);
    satz.SetFeld(46, "");
    kopie.m_nVertretungsSperre = 3;
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_nVertretungsSperre, 3);

    // A date of birth: given it is set, the letter alone marks it unset.
    satz.SetFeld(28, "19800102");
    ReadImEx(kopie, satz);
    EXPECT_EQ(kopie.m_nLeFlagsC & CLe::kGeburtLeer, 0);
    EXPECT_EQ(kopie.m_Geburtsdatum.GetYmd(), 19800102);
    satz.SetFeld(28, "");
    ReadImEx(kopie, satz);
    EXPECT_NE(kopie.m_nLeFlagsC & CLe::kGeburtLeer, 0);
    satz.ClearFelder();
    WriteImEx(kopie, satz);
    EXPECT_EQ(satz.GetFeldRaw(28), "");
}

TEST_F(ImExElementFelderTest, TeacherDepartmentsAreEnteredOnce)
{
    CLe& le = *m_Schule.hugo;
    CImExSatz satz(kImExLehrer);
    satz.SetFeld(14, "Sport");
    satz.SetFeld(22, "Musik");
    satz.SetFeld(43, "Sport~Musik~Kunst");
    ReadImEx(le, satz);
    ASSERT_EQ(le.m_aAbtNamen, (std::vector<std::string>{"Sport", "Musik", "Kunst"}));

    satz.ClearFelder();
    WriteImEx(le, satz);
    EXPECT_EQ(satz.GetFeld(14), "Sport");
    EXPECT_EQ(satz.GetFeld(22), "Musik");
    EXPECT_EQ(satz.GetFeld(23), "Kunst");
    EXPECT_EQ(satz.GetFeld(43), "Sport~Musik~Kunst");
    // One department exported in 14 and 43 comes back once.
    satz.SetFeld(22, "");
    satz.SetFeld(23, "");
    satz.SetFeld(43, "Sport");
    ReadImEx(le, satz);
    EXPECT_EQ(le.m_aAbtNamen, (std::vector<std::string>{"Sport"}));
    // No department fields: the list is emptied.
    satz.SetFeld(14, "");
    satz.SetFeld(43, "");
    ReadImEx(le, satz);
    EXPECT_TRUE(le.m_apAbt.empty());
}

TEST_F(ImExElementFelderTest, TimeRequestCodes)
{
    // The fixture's grid: 5 days of 6 periods.
    const CZeitraster& raster = TheZeitraster();
    const int slot = raster.GetStundenNr(2, 3);
    ASSERT_GT(slot, 0);
    CKla& kla = *m_Schule.k1b;
    CImExSatz satz(26);
    satz.SetFeld(21, "2");
    satz.SetFeld(22, "3");
    // Values -3..+3 (and beyond, clamped) round-trip through their codes.
    const int werte[] = {-3, -2, -1, 0, 1, 2, 3};
    for (const int wert : werte) {
        SCOPED_TRACE(wert);
        satz.SetFeldInt(23, wert);
        ReadImEx(kla, satz);
        CImExSatz aus(26);
        aus.SetSubPositionen(slot, -1, -1);
        WriteImEx(kla, aus);
        EXPECT_EQ(aus.GetFeld(20), "K");
        EXPECT_EQ(aus.GetFeld(21), "2");
        EXPECT_EQ(aus.GetFeld(22), "3");
        EXPECT_EQ(aus.GetFeld(23), std::to_string(wert));
    }
    satz.SetFeldInt(23, 9);
    ReadImEx(kla, satz);
    EXPECT_EQ(kla.m_Zeitwunsch.Get(slot), 6);
    // A period the grid does not hold is ignored.
    satz.SetFeld(22, "7");
    satz.SetFeldInt(23, -3);
    ReadImEx(kla, satz);
    EXPECT_EQ(kla.m_Zeitwunsch.Get(slot), 6);

    // Day and period 0 clear the requests; value 100 also the day rules.
    kla.m_TagesWerte.m_Tag[1] = 1;
    satz.SetFeld(21, "0");
    satz.SetFeld(22, "0");
    satz.SetFeld(23, "0");
    ReadImEx(kla, satz);
    EXPECT_EQ(kla.m_Zeitwunsch.Get(slot), 0);
    EXPECT_EQ(kla.m_TagesWerte.m_Tag[1], 1);
    satz.SetFeld(23, "100");
    ReadImEx(kla, satz);
    EXPECT_EQ(kla.m_TagesWerte.m_Tag[1], 0);
}

TEST_F(ImExElementFelderTest, StudentFields)
{
    CStudent student;
    student.m_strName = "Anna";
    CImExSatz satz(kImExStudent);
    satz.SetZeile(0, "Anna", CImExSatz::kFeldErsetzen);
    satz.SetFeld(20, "Anna");
    satz.SetFeld(22, "1a");
    satz.SetFeld(23, "F");
    satz.SetFeld(24, "");
    satz.SetFeld(26, "12.3.2010");
    ReadImEx(student, satz);
    EXPECT_EQ(student.m_pKlasse, m_Schule.k1a);
    EXPECT_NE(student.m_nStudentFlags & CStudent::kWeiblich, 0);
    EXPECT_EQ(student.m_cOptimierung, ' ');
    EXPECT_EQ(student.m_Geburtsdatum.GetYmd(), 20100312);

    CImExSatz aus(kImExStudent);
    WriteImEx(student, aus);
    EXPECT_EQ(aus.GetFeld(22), "1a");
    EXPECT_EQ(aus.GetFeld(23), "1");
    EXPECT_EQ(aus.GetFeld(26), "20100312");

    // Without a class, field 25 changes nothing.
    satz.SetFeld(22, "");
    satz.SetFeld(25, "5");
    const std::uint8_t stufe = m_Schule.k1a->m_nJahrgang;
    ReadImEx(student, satz);
    EXPECT_EQ(student.m_pKlasse, nullptr);
    EXPECT_EQ(m_Schule.k1a->m_nJahrgang, stufe);
}

}  // namespace
