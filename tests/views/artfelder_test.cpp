// The kinds' own fields: what a typed text stores into the element and what
// the mask shows of it again, field by field, headless through the runtime
// mask's value fill.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/werteinstellungen.h"
#include "base/werttext.h"
#include "model/absenzgrund.h"
#include "model/alias.h"
#include "model/anrechnung.h"
#include "model/aliassuche.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/feld.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

using namespace masktyp;

class ArtFelderTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    // Stores the text into the field of the element; the result.
    static int Speichere(CElement& element, int feldId, const std::string& text, std::uint8_t* anzeige = nullptr)
    {
        CFeld feld(1003, 0);
        feld.m_nId = feldId;
        feld.m_strNeu = text;
        const int ergebnis = feld.StoreInElement(element, nullptr);
        if (anzeige != nullptr) *anzeige = feld.m_nAnzeige;
        return ergebnis;
    }
    // The text the element's mask of its kind shows in the field.
    static std::string Zeigt(CElement& element, int feldId)
    {
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0(element.m_cArt, kSd));
        def.SetFeldWerte(&element, 1);
        const CFeld* feld = def.WertFeld(feldId);
        return feld != nullptr ? feld->m_strNeu : std::string("<none>");
    }
};

struct ArtFall {
    const char* name;
    char art;
    int feldId;
    const char* getippt;
    const char* gezeigt;
    std::function<bool(const fixture::Schule&)> gespeichert;
};

TEST_F(ArtFelderTest, TypedTextsStoreAndShowAgain)
{
    const ArtFall faelle[] = {
        {"class female students", 'K', 12101, "12", "12", [](const auto& s) { return s.k1a->m_nWeiblich == 12; }},
        {"class male blank", 'K', 12040, "", "",
         [](const auto& s) { return (s.k1a->m_nKlaFlagsA & CKla::kMaennlichLeer) != 0; }},
        {"class students clamped to 99", 'K', 12040, "150", "99", [](const auto& s) { return s.k1a->m_nMaennlich == 99; }},
        {"class grade", 'K', 12036, "7", "7", [](const auto& s) { return s.k1a->m_nJahrgang == 7; }},
        {"class group code", 'K', 12035, "a", "a", [](const auto& s) { return s.k1a->m_cKlGruppe == 'a'; }},
        {"class department created", 'K', 12808, "NAT", "NAT",
         [](const auto& s) { return s.k1a->m_pAbt != nullptr && s.k1a->m_strAbtName == "NAT"; }},
        {"class curriculum", 'K', 12037, "AHS", "AHS", [](const auto& s) { return s.k1a->m_pStTafel == s.ahs; }},
        {"class teacher by its own spelling", 'K', 12490, "hugo", "Hugo",
         [](const auto& s) { return s.k1a->m_strKlassenlehrer == "Hugo"; }},
        {"class date to blank", 'K', 12807, "", "",
         [](const auto& s) { return (s.k1a->m_nKlaFlagsA & CKla::kBisLeer) != 0; }},
        {"teacher weekly target", 'L', 12830, "21,5", "21.500", [](const auto& s) { return s.hugo->m_nWochenSoll == 21500; }},
        {"teacher yearly target", 'L', 12831, "700.25", "700.25", [](const auto& s) { return s.hugo->m_nJahresSoll == 70025; }},
        {"teacher hourly rate", 'L', 13210, "12,5", "12.50", [](const auto& s) { return s.hugo->m_nStundensatz == 1250; }},
        {"teacher hourly rate blank", 'L', 13210, "", "",
         [](const auto& s) { return (s.hugo->m_nLeFlagsC & CLe::kStundensatzLeer) != 0; }},
        {"teacher departments", 'L', 12810, "NAT, SPR", "NAT,SPR",
         [](const auto& s) { return s.hugo->m_apAbt.size() == 2 && s.hugo->m_aAbtNamen[1] == "SPR"; }},
        {"teacher departments stop at nothing", 'L', 12810, "NAT,,SPR", "NAT,SPR",
         [](const auto& s) { return s.hugo->m_aAbtNamen.size() == 2; }},
        {"teacher supervisions", 'L', 12627, "5", "5", [](const auto& s) { return s.hugo->m_nAufsichtMax == 5U; }},
        {"teacher stand-by maximum", 'L', 12557, "3", "3", [](const auto& s) { return s.hugo->m_nBereitschaftMax == 3; }},
        {"teacher blocks limited to 9", 'L', 12555, "12", "9", [](const auto& s) { return s.hugo->m_nVertretungsSperre == 9; }},
        {"teacher optimisation code", 'L', 13220, "Q", "Q", [](const auto& s) { return s.hugo->m_cOptKennzeichen == 'Q'; }},
        {"room capacity", 'R', 12818, "30", "30", [](const auto& s) { return s.r101->m_nKapazitaet == 30; }},
        {"room capacity limit", 'R', 12818, "1000", "999", [](const auto& s) { return s.r101->m_nKapazitaet == 999; }},
        {"room department", 'R', 12834, "NAT", "NAT", [](const auto& s) { return s.r101->m_pAbt != nullptr; }},
        {"subject weekly periods", 'F', 12802, "2 4", "2,4",
         [](const auto& s) { return s.ma->m_nWochenMin == 2 && s.ma->m_nWochenMax == 4; }},
        {"subject afternoon periods", 'F', 12005, "1,2", "1,2",
         [](const auto& s) { return s.ma->m_nNachmittagMin == 1 && s.ma->m_nNachmittagMax == 2; }},
        {"subject factor", 'F', 12833, "1.5", "1.500", [](const auto& s) { return s.ma->m_nFaktor == 150000; }},
        {"subject factor code", 'F', 12833, "L12", "L12", [](const auto& s) { return s.ma->m_szFaktor[0] == 'L'; }},
        {"group week A", 'G', 18082, "x", "x", [](const auto& s) { return s.wpf->m_nWochentypen == 0x8000; }},
        {"group week P", 'G', 18097, "x", "x", [](const auto& s) { return s.wpf->m_nWochentypen == 0x0001; }},
        {"group factor", 'G', 12139, "2", "2.000", [](const auto& s) { return s.wpf->m_nFaktor == 200000; }},
    };
    for (const ArtFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
        CElement* element = nullptr;
        switch (fall.art) {
        case 'K': element = m_Schule.k1a; break;
        case 'L': element = m_Schule.hugo; break;
        case 'R': element = m_Schule.r101; break;
        case 'F': element = m_Schule.ma; break;
        default: element = m_Schule.wpf; break;
        }
        if (fall.art == 'L' || fall.art == 'R' || fall.art == 'K') {
            fixture::NeuesElement('M', "NAT");
            fixture::NeuesElement('M', "SPR");
        }
        EXPECT_EQ(Speichere(*element, fall.feldId, fall.getippt), 1);
        EXPECT_TRUE(fall.gespeichert(m_Schule));
        EXPECT_EQ(Zeigt(*element, fall.feldId), fall.gezeigt);
        TheAnsichtenVerw().DeleteAll();
    }
}

TEST_F(ArtFelderTest, GenderMarksStayExactlyOne)
{
    CLe& le = *m_Schule.hugo;
    std::uint8_t anzeige = 0;
    // The male box unchecked: female.
    Speichere(le, 12496, " ", &anzeige);
    EXPECT_EQ(le.m_nLeFlagsA & (CLe::kMaennlich | CLe::kWeiblich), CLe::kWeiblich);
    EXPECT_NE(anzeige & CFeld::kNeuSchreiben, 0);
    EXPECT_EQ(Zeigt(le, 12548), "x");
    EXPECT_EQ(Zeigt(le, 12496), " ");
    // The female box unchecked: male; again unchanged writes nothing new.
    Speichere(le, 12548, " ", &anzeige);
    EXPECT_EQ(le.m_nLeFlagsA & (CLe::kMaennlich | CLe::kWeiblich), CLe::kMaennlich);
    Speichere(le, 12496, "x", &anzeige);
    EXPECT_EQ(anzeige & CFeld::kNeuSchreiben, 0);
    // An upper-case X is no check.
    Speichere(le, 12548, "X", &anzeige);
    EXPECT_EQ(le.m_nLeFlagsA & (CLe::kMaennlich | CLe::kWeiblich), CLe::kMaennlich);
}

TEST_F(ArtFelderTest, DatesKeepTheirBlankMarkAndPersonsShowTheYear)
{
    CLe& le = *m_Schule.hugo;
    Speichere(le, 12492, "3.4.1970");
    EXPECT_EQ(le.m_nLeFlagsC & CLe::kGeburtLeer, 0);
    EXPECT_EQ(le.m_Geburtsdatum.GetYmd() / 10000, 1970);
    EXPECT_NE(Zeigt(le, 12492).find("1970"), std::string::npos);
    Speichere(le, 12492, "");
    EXPECT_NE(le.m_nLeFlagsC & CLe::kGeburtLeer, 0);
    EXPECT_EQ(Zeigt(le, 12492), "");
    // A class's first day marks the class list changed.
    testenv::SetSchuljahr(20250901, 20260731);
    Liste('K').m_nFlags = 0;
    Speichere(*m_Schule.k1a, 12806, "1.10.");
    EXPECT_EQ(m_Schule.k1a->m_nKlaFlagsA & CKla::kVonLeer, 0);
    EXPECT_NE(Liste('K').m_nFlags & CElListe::kAenderungGruppen, 0);
    EXPECT_EQ(m_Schule.k1a->m_DatumVon.GetYmd(), 20251001);
    EXPECT_FALSE(Zeigt(*m_Schule.k1a, 12806).empty());
}

TEST_F(ArtFelderTest, AliasesAbsenceReasonsAndKindsWithoutWriter)
{
    // An alias of a teacher: stored for the period and the views told.
    TheAnsichtenVerw().m_bAliasGeaendert = false;
    EXPECT_EQ(Speichere(*m_Schule.hugo, 12265, "HUG"), 1);
    EXPECT_EQ(GetAliasName(m_Schule.hugo, CAliasIter::kAktuellePeriode, 0), "HUG");
    EXPECT_TRUE(TheAnsichtenVerw().m_bAliasGeaendert);
    EXPECT_EQ(Zeigt(*m_Schule.hugo, 12265), "HUG");
    // Absence reasons: their four flags.
    auto* grund = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR"));
    ASSERT_NE(grund, nullptr);
    grund->m_nGrundFlags = 0;
    EXPECT_EQ(Speichere(*grund, 12407, "x"), 1);
    EXPECT_EQ(Speichere(*grund, 13182, "x"), 1);
    EXPECT_EQ(grund->m_nGrundFlags, CAbsenzGrund::kZ | CAbsenzGrund::kA);
    EXPECT_EQ(Zeigt(*grund, 12407), "x");
    EXPECT_EQ(Zeigt(*grund, 12462), " ");
    CMask0& gruende = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('W', kSd));
    gruende.SetFeldWerte(grund, 1);
    EXPECT_EQ(gruende.WertFeld(12407)->m_strAlt, "x");
    gruende.ClearFeldWerte();
    EXPECT_TRUE(gruende.WertFeld(12407)->m_strNeu.empty());
    EXPECT_TRUE(gruende.WertFeld(12407)->m_strAlt.empty());
    // A field of another kind writes nothing.
    EXPECT_EQ(Speichere(*m_Schule.r101, 12830, "5"), 0);
}

}  // namespace

namespace {

TEST_F(ArtFelderTest, FlagLettersFollowTheKindsOrder)
{
    const struct {
        const char* text;
        char buchstabe;
    } koepfe[] = {{"Fix (X)", 'X'}, {"(D)", 'D'}, {"()", '?'}, {"(ab)", '?'}, {"ohne", '?'}, {"x (y", '?'}};
    for (const auto& kopf : koepfe) EXPECT_EQ(GetKennzeichenBuchstabe(kopf.text), kopf.buchstabe) << kopf.text;
    std::string liste = "m";
    CMask0::AddKennzeichenOnce(liste, "(m)");
    CMask0::AddKennzeichenOnce(liste, "(X)");
    EXPECT_EQ(liste, "m,X");

    CFa& fa = *m_Schule.ma;
    fa.m_nFlags1 |= CElement::kMarkiert | CElement::kFixiert;
    fa.m_nCodes1 |= CFa::kHauptfach;
    CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('F', kSd));
    CFeld* kennzeichen = def.WertFeld(18206);
    ASSERT_NE(kennzeichen, nullptr);
    kennzeichen->SetAnzeige(CFeld::kGezeigt, true);
    def.SetFeldWerte(&fa, 1);
    EXPECT_EQ(def.WertFeld(18206)->m_strNeu, "m,X,H");
    // A hidden letter column is left alone.
    kennzeichen->SetAnzeige(CFeld::kGezeigt, false);
    kennzeichen->m_strNeu = "alt";
    def.SetFeldWerte(&fa, 1);
    EXPECT_EQ(def.WertFeld(18206)->m_strNeu, "alt");
}

}  // namespace

#include "model/unt.h"
#include "model/untliste.h"
#include "support/koppschule.h"

namespace {

TEST_F(ArtFelderTest, ARoomReferenceReachesTheElementsLessons)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, m_Schule.r101, nullptr}});
    // The subject's room: the line holding the subject takes it.
    CFeld feld(1003, 0);
    feld.m_nId = 12004;
    feld.m_strNeu = "R102";
    ASSERT_EQ(feld.StoreInElement(*m_Schule.ma, nullptr), 1);
    EXPECT_EQ(m_Schule.ma->m_pRaum, m_Schule.r102);
    EXPECT_EQ(unt.GetRaumOfZeile(0), m_Schule.r102);
    // A teacher's home room that replaces a former one replaces it there.
    m_Schule.maier->m_strRaumName = "R102";
    m_Schule.maier->m_pRaum = m_Schule.r102;
    feld.m_nId = 12098;
    feld.m_strAlt = "R102";
    feld.m_strNeu = "Turnhalle";
    ASSERT_EQ(feld.StoreInElement(*m_Schule.maier, nullptr), 1);
    EXPECT_EQ(unt.GetRaumOfZeile(0), m_Schule.turnhalle);
    TheUntListe().DeleteAll();
}

}  // namespace

#include "model/student.h"
#include "support/nachfragefake.h"

namespace {

TEST_F(ArtFelderTest, ClassStudentCountsNoteThatStudentsCountThem)
{
    CNachfrageFake fake;
    TheStudentSchalter().m_bSulzUpdaten = true;
    CFeld feld(1003, 0);
    feld.m_nId = 12040;
    feld.m_strNeu = "12";
    // Without students nothing is noted.
    ASSERT_EQ(feld.StoreEdit(m_Schule.k1a), 1);
    EXPECT_TRUE(fake.fragen.empty());
    fixture::NeuesElement('T', "Anna");
    feld.m_strAlt = "12";
    feld.m_strNeu = "13";
    ASSERT_EQ(feld.StoreEdit(m_Schule.k1a), 1);
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_NE(fake.fragen[0].text.find("Klassenschülerzahlen"), std::string::npos);
    EXPECT_EQ(m_Schule.k1a->m_nMaennlich, 13);
    TheStudentSchalter().m_bSulzUpdaten = false;
}

}  // namespace

namespace {

TEST_F(ArtFelderTest, ATeachersValueColumnsShowTheDifferenceToTheTarget)
{
    ASSERT_EQ(Speichere(*m_Schule.hugo, 12830, "21"), 1);
    CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', kSd));
    CFeld* differenz = def.WertFeld(12183);
    ASSERT_NE(differenz, nullptr);
    // Hidden columns are not computed.
    differenz->SetAnzeige(CFeld::kGezeigt, false);
    for (const int id : {12027, 13177}) {
        if (CFeld* feld = def.WertFeld(id)) feld->SetAnzeige(CFeld::kGezeigt, false);
    }
    differenz->m_strNeu = "alt";
    def.SetFeldWerte(m_Schule.hugo, 1);
    EXPECT_EQ(def.WertFeld(12183)->m_strNeu, "alt");
    differenz->SetAnzeige(CFeld::kGezeigt, true);
    def.SetFeldWerte(m_Schule.hugo, 1);
    EXPECT_EQ(def.WertFeld(12183)->m_strNeu, "-21.000");
}

TEST_F(ArtFelderTest, ATeachersValueColumnsShowItsReductionsAndCountHoursWithAnnualValues)
{
    CLe& hugo = *m_Schule.hugo;
    ASSERT_EQ(Speichere(hugo, 12830, "21"), 1);
    auto* anrechnung = static_cast<CAnrechnung*>(fixture::NeuesElement('C', "1"));
    anrechnung->m_pLe = &hugo;
    anrechnung->m_nWert = 150000;
    CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', kSd));
    for (const int id : {12027, 12183, 13177}) {
        ASSERT_NE(def.WertFeld(id), nullptr) << id;
        def.WertFeld(id)->SetAnzeige(CFeld::kGezeigt, id == 13177);
    }
    // The reductions column alone computes the totals.
    def.SetFeldWerte(&hugo, 1);
    EXPECT_EQ(def.WertFeld(13177)->m_strNeu, "1.500");
    EXPECT_EQ(def.WertFeld(12027)->m_strNeu, "1.500");
    EXPECT_EQ(def.WertFeld(12183)->m_strNeu, "-19.500");

    // Annual values: hours in tenths against the yearly target, or the
    // school weeks of the weekly target without one.
    testenv::SetSchuljahr(20240902, 20250630);
    const int wochen = AktuellesSchuljahr().m_nSchulwochen;
    WertEinstellungen einstellungen = GetWertEinstellungen();
    einstellungen.m_nFlags |= WertEinstellungen::kJahreswerte;
    SetWertEinstellungen(einstellungen);
    hugo.m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kJahresSollLeer);
    hugo.m_nJahresSoll = 80050;
    def.SetFeldWerte(&hugo, 1);
    const std::string mitJahresSoll = def.WertFeld(12183)->m_strNeu;
    const std::string stunden = def.WertFeld(12027)->m_strNeu;
    hugo.m_nLeFlagsB |= CLe::kJahresSollLeer;
    def.SetFeldWerte(&hugo, 1);
    const std::string ohneJahresSoll = def.WertFeld(12183)->m_strNeu;
    ResetWertEinstellungen();
    testenv::SetSchuljahr(0, 0);
    EXPECT_EQ(stunden, "0.0");
    EXPECT_EQ(mitJahresSoll, "-800.5");
    EXPECT_EQ(ohneJahresSoll, FormatFixed5(-wochen * 210 * 10000, 1));
}

}  // namespace

#include "model/detail/fasatzspalten.h"
#include "model/minutenstundenplan.h"

namespace {

TEST_F(ArtFelderTest, ASubjectsMinuteLimitsShowInTheMinuteTimetableOnly)
{
    CFa& fa = *m_Schule.ma;
    ASSERT_EQ(Speichere(fa, 12246, "0.45"), 1);
    EXPECT_EQ(fa.m_aMinuten[CFa::kStunde], 45);
    EXPECT_EQ(fa.m_nLeer & fasatzspalten::MinutenLeer(CFa::kStunde), 0);
    EXPECT_EQ(Zeigt(fa, 12246), "");
    GetZeitrasterSchalter().bMinutenDaten = true;
    EXPECT_EQ(Zeigt(fa, 12246), "0.45");
    ASSERT_EQ(Speichere(fa, 12236, "2:30"), 1);
    EXPECT_EQ(fa.m_aMinuten[CFa::kWocheMin], 150);
    // Blank: the default and the blank mark.
    ASSERT_EQ(Speichere(fa, 12246, ""), 1);
    EXPECT_EQ(fa.m_aMinuten[CFa::kStunde], CFa::kMinutenStandard[CFa::kStunde]);
    EXPECT_EQ(Zeigt(fa, 12246), "");
    GetZeitrasterSchalter().bMinutenDaten = false;
}

}  // namespace

namespace {

TEST_F(ArtFelderTest, ANoToTheIgnoreQuestionLeavesTheRestOfASeriesUnignored)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    verw.m_bIgnoreFrage = true;
    verw.m_nAntwortAlle = 0;
    verw.m_bPeriodenFrage = true;
    testenv::Meldungen().antwort = IDNO;
    CFeld erste(12010, " ", "x");
    EXPECT_EQ(erste.StoreEdit(m_Schule.de), 0);
    EXPECT_FALSE(m_Schule.de->IsIgnoriert());
    // The next row of the series is not asked and stays unchecked.
    std::uint8_t anzeige = 0;
    Speichere(*m_Schule.ma, 12010, "x", &anzeige);
    EXPECT_FALSE(m_Schule.ma->IsIgnoriert());
    EXPECT_NE(anzeige & CFeld::kNeuSchreiben, 0);
    // Armed again, the flag is set.
    verw.m_bPeriodenFrage = true;
    EXPECT_EQ(Speichere(*m_Schule.sp, 12010, "x"), 1);
    EXPECT_TRUE(m_Schule.sp->IsIgnoriert());
    testenv::Meldungen().antwort = IDOK;
    verw.m_nAntwortAlle = 0;
}

TEST_F(ArtFelderTest, ClassListsOfLessonsNameClassesDescriptionsAndNewClasses)
{
    m_Schule.k1a->m_pBeschreibung = m_Schule.text1;
    m_Schule.k2a->m_pBeschreibung = m_Schule.text1;
    // A description stands for its classes; the list stops at an empty part.
    CFeld klassen(12889, "1a,", " 1b , Text1,,9z");
    EXPECT_EQ(klassen.CheckEingabe(), 1);
    EXPECT_EQ(klassen.m_strNeu, "1b,1a,2a,");
    EXPECT_EQ(TheDaten().FindElement("9z", "K", 0), nullptr);
    // An unknown class is made.
    CFeld neu(12889, "", "1b,3c");
    EXPECT_EQ(neu.CheckEingabe(), 1);
    EXPECT_EQ(neu.m_strNeu, "1b,3c,");
    EXPECT_NE(TheDaten().FindElement("3c", "K", 0), nullptr);
    // No name at all: refused, the stored text comes back.
    CFeld leer(12889, "1a,", ",1b");
    EXPECT_EQ(leer.CheckEingabe(), 0);
    EXPECT_EQ(leer.m_strNeu, "1a,");
}

}  // namespace

#include "model/landregeln.h"

namespace {

// The rules of the school's region refuse a text they do not accept: the
// element keeps its value and the stored text comes back into the field.
TEST_F(ArtFelderTest, TheRegionsRulesRefuseATextTheyDoNotAccept)
{
    struct Fall {
        const char* region;
        const char* text;
        int ergebnis;
    };
    const Fall faelle[] = {
        {"BRAN", "1234567", 0},   // Brandenburg: the personal number has eight characters
        {"BRAN", "12345678", 1},
        {"", "1234567", 1},       // no rules: anything goes
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.region) + " " + fall.text);
        CreateLandRegeln(*fall.region != '\0' ? "DE" : "", fall.region);
        testenv::Meldungen().Clear();
        m_Schule.maier->m_strPersonalNr = "11112222";
        CFeld feld(12042, "11112222", fall.text);
        EXPECT_EQ(feld.StoreEdit(m_Schule.maier), fall.ergebnis);
        const bool gespeichert = fall.ergebnis == 1;
        EXPECT_EQ(m_Schule.maier->m_strPersonalNr, gespeichert ? fall.text : "11112222");
        EXPECT_EQ(feld.m_strNeu, gespeichert ? fall.text : "11112222");
        EXPECT_EQ(testenv::Meldungen().boxes.size(), gespeichert ? 0U : 1U);
    }
    CreateLandRegeln("", "");
}

}  // namespace
