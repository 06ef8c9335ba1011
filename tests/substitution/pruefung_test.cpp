// The consistency check of substitution planning: absences renumbered and
// repaired after a load, substitutions checked over day ranges.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/wartezeiger.h"
#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/unthilfen.h"
#include "model/untliste.h"
#include "substitution/absenz.h"
#include "substitution/abszeitraum.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/datenbankrecorder.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "kalenderschule.h"
#include "montagslektion.h"

namespace {

class PruefungTest : public KalenderSchulTest {
protected:
    void TearDown() override
    {
        TheTavero().m_Flags3 = 0;
        TheTavero().m_Flags2 = 0;
        TheDaten().m_strSchulart.clear();
        TheDaten().SetLandCode(m_strLand);
        TheUntListe().DeleteAll();
        SetPeriodenZahl(m_nPerioden);
        for (CSjTag& tag : AktuellesSchuljahr().m_aKalender) tag.m_nPeriode = 0;
        KalenderSchulTest::TearDown();
    }
    // An absence as a load leaves it: numbered, its days built.
    static CAbsenz& Geladen(CElement* element, int nummer, int von, int bis)
    {
        CAbsenz& absenz = GespeicherteAbsenz(element, von, bis, 1, 8);
        absenz.m_nNummer = nummer;
        absenz.SetFlag(CAbsenz::kNeu, false);
        return absenz;
    }
    // A substitution of the teacher's lesson caused by the absence.
    static CVertretung& Vtr(int ymd, int stunde, CElement* lehrer, int absenz)
    {
        CVertretung& v = TheTavero().NeueVertretung(testenv::Datum(ymd), stunde);
        v.m_pLehrer = lehrer;
        v.m_nUntNr = 40 + stunde;
        v.Setze(CVertretung::kLehrerAbsenz, true);
        if (absenz > 0) v.AddAbsenz(absenz);
        return v;
    }
    static bool Geprueft(int ymd)
    {
        return (TheKalender().GetTag(testenv::Datum(ymd).GetTag())->m_Flags & CKalTag::kGeprueft) != 0;
    }
    static int Tag(int ymd) { return testenv::Datum(ymd).GetTag(); }

    std::string m_strLand = TheDaten().GetLandCode();
    int m_nPerioden = GetPeriodenZahl();
};

// Numbers beyond 9999 after a load: every absence is numbered afresh in list
// order and its substitutions follow; a number twice: the later one moves.
TEST_F(PruefungTest, CheckAbsenzenRenumbersAndSeparatesDuplicates)
{
    CTavero& tavero = TheTavero();
    CAbsenz& a = Geladen(m_Schule.hugo, 1, 20250303, 20250303);
    CAbsenz& b = Geladen(m_Schule.maier, 5, 20250304, 20250304);
    CAbsenz& c = Geladen(m_Schule.schmidt, 12000, 20250305, 20250305);
    CVertretung& v = Vtr(20250305, 2, m_Schule.schmidt, 12000);
    c.GetTag(Tag(20250305))->m_Vertretungen.push_back(&v);
    tavero.m_nMaxAbsenz = 12000;

    EXPECT_EQ(tavero.CheckAbsenzen(), 0);
    EXPECT_EQ(a.m_nNummer, 1);
    EXPECT_EQ(b.m_nNummer, 2);
    EXPECT_EQ(c.m_nNummer, 3);
    EXPECT_EQ(v.m_aAbsenzen, std::vector<std::uint16_t>{3});
    EXPECT_EQ(tavero.m_nMaxAbsenz, 3);

    // Two active absences numbered 2: the second in list order moves on.
    c.m_nNummer = 2;
    EXPECT_TRUE(tavero.IstNummerDoppelt(b));
    tavero.CheckAbsenzen();
    EXPECT_EQ(b.m_nNummer, 2);
    EXPECT_EQ(c.m_nNummer, 4);
    EXPECT_FALSE(tavero.IstNummerDoppelt(b));

    // An unnumbered absence gets the next number.
    a.m_nNummer = CAbsenz::kOhneNummer;
    tavero.CheckAbsenzen();
    EXPECT_EQ(a.m_nNummer, 5);

    // Under the reset lock nothing is checked.
    a.m_nNummer = CAbsenz::kOhneNummer;
    tavero.m_Flags3 |= CTavero::kResetSperre;
    EXPECT_EQ(tavero.CheckAbsenzen(), 0);
    EXPECT_EQ(a.m_nNummer, CAbsenz::kOhneNummer);
}

// In database mode the numbers are the database's keys: no renumbering.
TEST_F(PruefungTest, CheckAbsenzenKeepsHighNumbersInDatabaseMode)
{
    CAbsenz& c = Geladen(m_Schule.schmidt, 12000, 20250305, 20250305);
    TheTavero().m_nMaxAbsenz = 12000;
    {
        DatenbankRecorder datenbank;
        TheTavero().CheckAbsenzen();
    }
    EXPECT_EQ(c.m_nNummer, 12000);
    EXPECT_EQ(TheTavero().m_nMaxAbsenz, 12000);
}

// Absences that lost their element or lie outside the school year go; one
// that reaches beyond it is clamped.
TEST_F(PruefungTest, CheckNachLadenDeletesAndClamps)
{
    CAbsenz& ohne = Geladen(m_Schule.hugo, 1, 20250303, 20250303);
    ohne.m_pElement = nullptr;
    CAbsenz& fach = Geladen(m_Schule.maier, 2, 20250304, 20250304);
    fach.m_pElement = fixture::NeuesElement('F', "M");
    CAbsenz& rand = Geladen(m_Schule.schmidt, 3, 20250701, 20250730);
    rand.m_Bis = testenv::Datum(20250901);
    CAbsenz& gut = Geladen(m_Schule.k1a, 4, 20250305, 20250305);
    testenv::Meldungen().Clear();

    EXPECT_NE(TheTavero().CheckAbsenzen(), 0);
    EXPECT_TRUE(ohne.IsGeloescht());
    EXPECT_TRUE(fach.IsGeloescht());
    EXPECT_FALSE(rand.IsGeloescht());
    EXPECT_EQ(rand.m_Bis, AktuellesSchuljahr().GetEnde());
    EXPECT_FALSE(gut.IsGeloescht());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Element der Absenz gelöscht ?"), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("AbsNr. 1"), std::string::npos);

    // A range number whose range is not there: inactive.
    CAbsenz& imZeitraum = Geladen(m_Schule.hugo, 6, 20250306, 20250306);
    imZeitraum.m_nZeitraumNr = 77;
    EXPECT_EQ(imZeitraum.CheckNachLaden(), 1);
    EXPECT_TRUE(imZeitraum.IsGeloescht());
    // A new absence is not checked.
    CAbsenz& neu = EingegebeneAbsenz(nullptr, 20250306, 20250306, 1, 8);
    neu.m_nNummer = 9;
    EXPECT_EQ(neu.CheckNachLaden(), 0);
}

// Austria, school type 1: three messages 20004, then one box with the count.
TEST_F(PruefungTest, FourAbsencesWithoutReasonInAustriaGiveThreeMessagesAndTheCount)
{
    TheDaten().SetLandCode("AT");
    TheDaten().m_strSchulart = "AHS";
    ASSERT_EQ(TheDaten().GetSchulart(), 1);
    CAbsenzGrund grund;
    for (int i = 1; i <= 4; ++i) Geladen(m_Schule.hugo, i, 20250303 + i, 20250303 + i);
    // With a reason, or a class absence before February 2005: no message.
    Geladen(m_Schule.maier, 5, 20250310, 20250310).m_pGrund = &grund;
    testenv::Meldungen().Clear();

    EXPECT_EQ(TheTavero().CheckAbsenzen(), 0);
    const auto& boxen = testenv::Meldungen().boxes;
    ASSERT_EQ(boxen.size(), 4U);
    for (int i = 0; i < 3; ++i) EXPECT_NE(boxen[static_cast<std::size_t>(i)].text.find("Absenzgrund fehlt."), std::string::npos);
    EXPECT_NE(boxen[0].text.find("AbsNr. 1 / 4.3."), std::string::npos) << boxen[0].text;
    EXPECT_NE(boxen[3].text.find("4 Absenzen ohne Absenzgrund"), std::string::npos) << boxen[3].text;
    EXPECT_EQ(boxen[3].text.find("Absenzgrund fehlt."), std::string::npos);
    EXPECT_EQ(TheTavero().m_nPruefung, 4);
}

// Which days CheckVtr looks at, and when the global checks run.
TEST_F(PruefungTest, CheckVtrChecksTheDaysOfItsRangeAndPeriod)
{
    CTavero& tavero = TheTavero();
    // A substitution in period 9 after the grid was cut to 8 periods.
    CVertretung& neun = tavero.NeueVertretung(testenv::Datum(20250303), 9);
    neun.Setze(CVertretung::kVertretung, true);

    // Index -1 without thorough mode: no global check, every day checked.
    EXPECT_EQ(tavero.CheckVtr(Tag(20250303), Tag(20250305), -1), 0);
    EXPECT_FALSE(neun.IsGeloescht());
    for (const int tag : {20250303, 20250304, 20250305}) EXPECT_TRUE(Geprueft(tag));
    EXPECT_FALSE(Geprueft(20250306));

    // With an index the global check dissolves it.
    EXPECT_EQ(tavero.CheckVtr(Tag(20250310), Tag(20250310), 0), 1);
    EXPECT_TRUE(neun.IsGeloescht());
    EXPECT_NE(tavero.m_Flags2 & CTavero::kVtrGeprueftGeaendert, 0);
    EXPECT_EQ(tavero.CheckVtr(Tag(20250310), Tag(20250310), 0), 0);
    EXPECT_EQ(tavero.m_Flags2 & CTavero::kVtrGeprueftGeaendert, 0);
    // The check-in-progress mark is gone afterwards.
    EXPECT_EQ(tavero.m_Flags4 & CTavero::kOhneVtrCheck, 0);

    // Index 2: only the days of period 2.
    SetPeriodenZahl(3);
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const auto periode = [&sj](int ymd) -> std::uint8_t& {
        return sj.m_aKalender[static_cast<std::size_t>(testenv::Datum(ymd).GetTag() - sj.m_Beginn.GetTag())].m_nPeriode;
    };
    periode(20250318) = 2;
    periode(20250319) = 1;
    tavero.CheckVtr(Tag(20250317), Tag(20250319), 2);
    EXPECT_FALSE(Geprueft(20250317));
    EXPECT_TRUE(Geprueft(20250318));
    EXPECT_FALSE(Geprueft(20250319));

    // A range that begins before the school year is checked from its first
    // day on (and ends with the year).
    SetPeriodenZahl(1);
    const int beginn = sj.GetBeginn().GetTag();
    tavero.CheckVtr(beginn - 5, beginn + 1, -1);
    EXPECT_TRUE((TheKalender().GetTag(beginn)->m_Flags & CKalTag::kGeprueft) != 0);
    EXPECT_TRUE((TheKalender().GetTag(beginn + 1)->m_Flags & CKalTag::kGeprueft) != 0);
}

// A checked day is looked at again only in the thorough mode, which also
// removes duplicates.
TEST_F(PruefungTest, TheWaitPointerShowsWhileTheCheckRuns)
{
    CTavero& tavero = TheTavero();
    std::vector<std::string> ablauf;
    const WarteZeigerFn vorher = SetWarteZeigerFn([&](bool an) { ablauf.emplace_back(an ? "an" : "aus"); });
    tavero.CheckVtr(Tag(20250303), Tag(20250303), -1);
    SetWarteZeigerFn(vorher);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"an", "aus"}));
}

TEST_F(PruefungTest, ThoroughModeChecksCheckedDaysAgainAndRemovesDuplicates)
{
    CTavero& tavero = TheTavero();
    CAbsenz& hugo = Geladen(m_Schule.hugo, 1, 20250303, 20250303);
    CVertretung& erste = Vtr(20250303, 2, m_Schule.hugo, 1);
    CVertretung& zweite = Vtr(20250303, 2, m_Schule.hugo, 1);
    hugo.GetTag(Tag(20250303))->m_Vertretungen = {&erste, &zweite};
    tavero.CheckVtr(Tag(20250303), Tag(20250303), -1);
    EXPECT_TRUE(Geprueft(20250303));
    EXPECT_FALSE(zweite.IsGeloescht());
    tavero.m_Flags3 |= CTavero::kGruendlich;
    tavero.CheckVtr(Tag(20250303), Tag(20250303), -1);
    EXPECT_FALSE(erste.IsGeloescht());
    EXPECT_TRUE(zweite.IsGeloescht());
}

// Absence ranges: one without lesson, a bad one of a second kind without
// substitution, and one whose absence is gone are dissolved; an absence
// whose range lost its meaning becomes inactive.
TEST_F(PruefungTest, CheckZeitraeumeAndTheAbsencesOfRanges)
{
    CTavero& tavero = TheTavero();
    CUnt* unt = TheUntListe().NewUnt();
    ASSERT_NE(unt, nullptr);
    unt->m_nNummer = 77;
    const auto zeitraum = [&](int nummer, CUnt* owner, std::uint8_t art1, std::uint8_t art2) -> CAbsZeitraum& {
        auto neu = std::make_unique<CAbsZeitraum>();
        neu->m_nNummer = nummer;
        neu->m_pUnt = owner;
        neu->m_pElement = m_Schule.hugo;
        neu->m_nTag = Tag(20250303);
        neu->m_nStunde = 2;
        neu->m_nArt1 = art1;
        neu->m_nArt2 = art2;
        return tavero.AddZeitraum(std::move(neu));
    };
    CAbsZeitraum& gut = zeitraum(1, unt, 1, 0);
    CAbsZeitraum& ohneUnt = zeitraum(2, nullptr, 1, 0);
    CAbsZeitraum& schlecht = zeitraum(3, unt, 1, 2);
    CAbsZeitraum& ohneAbsenz = zeitraum(4, unt, 1, 0);
    for (const int nummer : {1, 2, 3}) {
        CAbsenz& absenz = Geladen(m_Schule.hugo, 10 + nummer, 20250303, 20250303);
        absenz.m_nZeitraumNr = nummer;
    }
    EXPECT_EQ(tavero.CheckZeitraeume(), 1);
    EXPECT_FALSE(gut.IsGeloescht());
    EXPECT_TRUE(ohneUnt.IsGeloescht());
    EXPECT_TRUE(schlecht.IsGeloescht());
    EXPECT_TRUE(ohneAbsenz.IsGeloescht());

    // Both kind bytes 0: the range means nothing; its absence goes inactive.
    CAbsZeitraum& leer = zeitraum(5, unt, 0, 0);
    CAbsenz& absenz = Geladen(m_Schule.maier, 20, 20250304, 20250304);
    absenz.m_pZeitraum = &leer;
    absenz.m_nZeitraumNr = 5;
    EXPECT_EQ(absenz.CheckNachLaden(), 1);
    EXPECT_TRUE(absenz.IsGeloescht());
    EXPECT_TRUE(leer.IsGeloescht());
    // The range's first substitution has no absence: dissolved as well.
    CAbsZeitraum& verwaist = zeitraum(6, unt, 1, 0);
    CVertretung& erste = tavero.NeueVertretung(testenv::Datum(20250303), 2);
    erste.m_nUntNr = UntNummer(unt);
    CAbsenz& zweite = Geladen(m_Schule.maier, 21, 20250305, 20250305);
    zweite.m_pZeitraum = &verwaist;
    zweite.m_nZeitraumNr = 6;
    EXPECT_EQ(zweite.CheckNachLaden(), 1);
    EXPECT_TRUE(verwaist.IsGeloescht());
    // With an absence on that substitution the range stays.
    CAbsZeitraum& belegt = zeitraum(7, unt, 1, 0);
    erste.AddAbsenz(21);
    CAbsenz& dritte = Geladen(m_Schule.schmidt, 22, 20250305, 20250305);
    dritte.m_pZeitraum = &belegt;
    dritte.m_nZeitraumNr = 7;
    EXPECT_EQ(dritte.CheckNachLaden(), 0);
    EXPECT_FALSE(belegt.IsGeloescht());
}

// What CheckVtrLoeschen does with the substitutions of teachers' absences.
TEST_F(PruefungTest, CheckVtrLoeschenRemovesSubstitutionsThatBelongToNoAbsence)
{
    CTavero& tavero = TheTavero();
    CAbsenz& hugo = Geladen(m_Schule.hugo, 1, 20250303, 20250303);
    // Attached to an absence: stays.
    CVertretung& mitAbsenz = Vtr(20250303, 2, m_Schule.hugo, 1);
    // Without number, but the absence day of its teacher takes it.
    CVertretung& gefunden = Vtr(20250303, 3, m_Schule.hugo, 0);
    // Without number and without absence of its teacher: deleted.
    CVertretung& verwaist = Vtr(20250304, 3, m_Schule.maier, 0);
    // Its absence is gone and no absence day takes it: deleted with notice.
    CVertretung& weg = Vtr(20250305, 4, m_Schule.schmidt, 33);
    CVertretung& weg2 = Vtr(20250305, 5, m_Schule.schmidt, 33);
    // Range-bound without range: deleted.
    CVertretung& zeitraum = tavero.NeueVertretung(testenv::Datum(20250306), 1);
    zeitraum.m_nUntNr = 9;
    zeitraum.Setze(CVertretung::kZeitraumGebunden, true);
    // Of another kind without absence: stays (it counts as free-standing).
    CVertretung& andere = tavero.NeueVertretung(testenv::Datum(20250306), 2);
    andere.Setze(CVertretung::kVertretung, true);

    CNachfrageFake fake;
    fake.haken = true;
    EXPECT_EQ(tavero.CheckVtrLoeschen(), 1);
    EXPECT_FALSE(mitAbsenz.IsGeloescht());
    EXPECT_FALSE(gefunden.IsGeloescht());
    EXPECT_EQ(gefunden.m_aAbsenzen, std::vector<std::uint16_t>{1});
    const auto& eintrag = hugo.GetTag(Tag(20250303))->m_Vertretungen;
    EXPECT_NE(std::find(eintrag.begin(), eintrag.end(), &gefunden), eintrag.end());
    EXPECT_TRUE(verwaist.IsGeloescht());
    EXPECT_TRUE(weg.IsGeloescht());
    EXPECT_TRUE(weg2.IsGeloescht());
    EXPECT_TRUE(zeitraum.IsGeloescht());
    EXPECT_FALSE(andere.IsGeloescht());
    // The notice was switched off after the first one.
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_EQ(fake.fragen[0].text, "CheckVtr löscht Vertretung " + std::to_string(weg.m_nNummer));
    EXPECT_EQ(fake.fragen[0].icon, 48);
}

// The later of two equal substitutions is marked deleted and leaves its
// day entries; the records stay in the list.
TEST_F(PruefungTest, RemoveDoppelteVtrMarksTheLaterDuplicateDeleted)
{
    CTavero& tavero = TheTavero();
    CAbsenz& hugo = Geladen(m_Schule.hugo, 1, 20250303, 20250303);
    CVertretung& erste = Vtr(20250303, 2, m_Schule.hugo, 1);
    CVertretung& zweite = Vtr(20250303, 2, m_Schule.hugo, 1);
    CVertretung& andere = Vtr(20250303, 3, m_Schule.hugo, 1);
    auto& eintrag = hugo.GetTag(Tag(20250303))->m_Vertretungen;
    eintrag = {&erste, &zweite, &andere};
    const std::size_t vorher = tavero.GetVertretungen().size();

    tavero.RemoveDoppelteVtr();
    EXPECT_FALSE(erste.IsGeloescht());
    EXPECT_TRUE(zweite.IsGeloescht());
    EXPECT_FALSE(andere.IsGeloescht());
    EXPECT_EQ(eintrag, (std::vector<CVertretung*>{&erste, &andere}));
    EXPECT_EQ(tavero.GetVertretungen().size(), vorher);

    // A moved lesson's records are no duplicates.
    CVertretung& von = Vtr(20250303, 4, m_Schule.hugo, 1);
    CVertretung& nach = Vtr(20250303, 4, m_Schule.hugo, 1);
    von.m_nVerlegung = CVertretung::kVerlegtVon;
    nach.m_nVerlegung = CVertretung::kVerlegt;
    tavero.RemoveDoppelteVtr();
    EXPECT_FALSE(nach.IsGeloescht());
}

// A class cancellation whose classes are no longer all absent stops being
// one; a day's unconfirmed substitution that the refresh does not keep goes.
TEST_F(PruefungTest, CheckTagKlassenAndCheckVertreter)
{
    CTavero& tavero = TheTavero();
    CAbsenz& klasse = Geladen(m_Schule.k1a, 1, 20250303, 20250303);
    CVertretung& entfall = tavero.NeueVertretung(testenv::Datum(20250303), 2);
    entfall.m_apKlassen = {m_Schule.k1a, m_Schule.k1b};
    entfall.Setze(CVertretung::kKlassenEntfall, true);
    CVertretung& ganz = tavero.NeueVertretung(testenv::Datum(20250303), 3);
    ganz.m_apKlassen = {m_Schule.k1a};
    ganz.Setze(CVertretung::kKlassenEntfall, true);
    CAbsenzTag& tag = *klasse.GetTag(Tag(20250303));
    tag.m_Vertretungen = {&entfall, &ganz};

    EXPECT_EQ(tavero.CheckTagKlassen(tag.m_pTag), 1);
    EXPECT_FALSE(entfall.Hat(CVertretung::kKlassenEntfall));
    EXPECT_TRUE(ganz.Hat(CVertretung::kKlassenEntfall));
    EXPECT_EQ(ganz.m_aAbsenzen, std::vector<std::uint16_t>{1});

    // A substitution of the entry that no longer carries the absence.
    CVertretung& fremd = Vtr(20250303, 4, m_Schule.k1a, 0);
    fremd.Setze(CVertretung::kLehrerAbsenz, false);
    tag.m_Vertretungen.push_back(&fremd);
    EXPECT_EQ(tavero.CheckTagVtr(tag.m_pTag), 1);
    EXPECT_TRUE(fremd.IsGeloescht());
    EXPECT_FALSE(ganz.IsGeloescht());
    EXPECT_FALSE(ganz.Hat(CVertretung::kUnbestaetigt));
    // Checked once: the day is not looked at again unless thorough.
    EXPECT_EQ(tavero.CheckTagVtr(tag.m_pTag), 0);
    EXPECT_EQ(tavero.CheckTagVtr(nullptr), 0);
}

}  // namespace

namespace {

// Monday 3 March 2025 on the grid of 5 days with 8 periods. Lessons:
//   U1 period 1: Hugo, 1a, R101   U2 period 2: Maier, 1b
//   U4 period 3: Hugo, 1b, R102
class PruefungZustandTest : public VtrDiensteTest {
protected:
    static constexpr int kMontag = 20250303;
    void SetUp() override
    {
        VtrDiensteTest::SetUp();
        auto& s = m_Schule;
        m_U1 = &MontagsLektion(m_Unt, 1, s.k1a, s.hugo, s.r101, 1);
        m_U2 = &MontagsLektion(m_Unt, 2, s.k1b, s.maier, nullptr, 2);
        m_U4 = &MontagsLektion(m_Unt, 4, s.k1b, s.hugo, s.r102, 3);
    }
    void TearDown() override
    {
        TheTavero().m_Flags3 = 0;
        TheTavero().m_Flags2 = 0;
        VtrDiensteTest::TearDown();
    }
    static CVertretung& Vtr(int stunde, int untNr, CElement* lehrer)
    {
        CVertretung& v = TheTavero().NeueVertretung(testenv::Datum(kMontag), stunde);
        v.m_nUntNr = untNr;
        v.m_pLehrer = lehrer;
        return v;
    }
    // A record that moves the lesson into the room.
    static CVertretung& InRaum(int stunde, int untNr, CElement* raum)
    {
        CVertretung& v = Vtr(stunde, untNr, nullptr);
        v.m_pVtrRaum = raum;
        return v;
    }
    static int Montag() { return testenv::Datum(kMontag).GetTag(); }

    stpelschule::Unterrichte m_Unt;
    CUnt* m_U1 = nullptr;
    CUnt* m_U2 = nullptr;
    CUnt* m_U4 = nullptr;
};

// A substitution room that others use is taken away, unless every other use
// may share it or does not block; the check runs only when thorough.
TEST_F(PruefungZustandTest, CheckVtrRaeumeTakesRoomsUsedByOthers)
{
    CTavero& tavero = TheTavero();
    CElement* r102 = m_Schule.r102;
    CVertretung& frei = InRaum(1, 1, r102);          // R102 free in period 1
    CVertretung& belegt = InRaum(3, 50, r102);       // U4 holds R102 in period 3
    CVertretung& doppelt = InRaum(3, 51, r102);      // may be used twice: not checked
    doppelt.Setze(CVertretung::kRaumDoppelt, true);
    CVertretung& geloescht = InRaum(3, 52, r102);
    geloescht.Setze(CVertretung::kEntfernt, true);
    // Period 5: a booking that needs nobody does not block.
    CVertretung& buchung = InRaum(5, 0, r102);
    buchung.SetzeAlle(CVertretung::kFreistehend, CVertretung::kOhneBedarf);
    CVertretung& nebenBuchung = InRaum(5, 53, r102);
    // Period 6: the other use may share the room.
    CVertretung& geteilt = InRaum(6, 54, r102);
    geteilt.Setze(CVertretung::kRaumDoppelt, true);
    CVertretung& nebenGeteilt = InRaum(6, 55, r102);
    // Period 7: two records want the room: the first in the list gives way.
    CVertretung& erste = InRaum(7, 56, r102);
    CVertretung& zweite = InRaum(7, 57, r102);

    EXPECT_EQ(tavero.CheckVtr(Montag(), Montag(), -1), 0);
    EXPECT_EQ(belegt.m_pVtrRaum, r102);
    tavero.m_Flags3 |= CTavero::kGruendlich;
    EXPECT_EQ(tavero.CheckVtr(Montag(), Montag(), -1), 1);

    struct Fall {
        const char* name;
        const CVertretung* vertretung;
        bool behaelt;
    };
    for (const Fall& fall : std::vector<Fall>{{"frei", &frei, true},
                                              {"belegt", &belegt, false},
                                              {"doppelt", &doppelt, true},
                                              {"geloescht", &geloescht, true},
                                              {"neben Buchung", &nebenBuchung, true},
                                              {"neben geteilt", &nebenGeteilt, true},
                                              {"erste", &erste, false},
                                              {"zweite", &zweite, true}}) {
        EXPECT_EQ(fall.vertretung->m_pVtrRaum == r102, fall.behaelt) << fall.name;
    }

    // U4 cancelled without keeping its room: R102 is free in period 3.
    CVertretung& u4 = Vtr(3, 4, m_Schule.hugo);
    u4.m_pRaum = r102;
    u4.SetEntfall(CVertretung::kEntfallBenutzer);
    belegt.m_pVtrRaum = r102;
    EXPECT_EQ(tavero.CheckVtrRaeume(), 0);
    EXPECT_EQ(belegt.m_pVtrRaum, r102);
}

// A substitute who is no longer free loses the substitution, which stays;
// a record that needs no substitute beside the lesson's confirmed record is
// left alone, without one it goes like any unconfirmed record.
TEST_F(PruefungZustandTest, CheckVertreterTakesSubstitutesNoLongerFree)
{
    CTavero& tavero = TheTavero();
    auto& s = m_Schule;
    CAbsenz& hugo = GespeicherteAbsenz(s.hugo, kMontag, kMontag, 1, 3);
    GespeicherteAbsenz(s.schmidt, kMontag, kMontag, 3, 3);
    const int nr = hugo.m_nNummer;
    CVertretung& frei = Vtr(1, 1, s.hugo);
    frei.m_pVertreter = s.maier;
    frei.AddAbsenz(nr);
    CVertretung& unterrichtet = Vtr(2, 60, s.hugo);  // Maier teaches U2
    unterrichtet.m_pVertreter = s.maier;
    unterrichtet.AddAbsenz(nr);
    CVertretung& abwesend = Vtr(3, 4, s.hugo);        // Schmidt is absent
    abwesend.m_pVertreter = s.schmidt;
    abwesend.AddAbsenz(nr);
    CVertretung& nebenbei = Vtr(1, 1, s.hugo);
    nebenbei.Setze(CVertretung::kOhneBedarf, true);
    CVertretung& allein = Vtr(3, 61, s.hugo);
    allein.Setze(CVertretung::kOhneBedarf, true);
    CAbsenzTag& tag = *hugo.GetTag(Montag());
    tag.m_Vertretungen = {&frei, &unterrichtet, &abwesend, &nebenbei, &allein};

    EXPECT_EQ(tavero.CheckTagVtr(tag.m_pTag), 1);
    EXPECT_EQ(frei.m_pVertreter, s.maier);
    EXPECT_EQ(unterrichtet.m_pVertreter, nullptr);
    EXPECT_EQ(abwesend.m_pVertreter, nullptr);
    for (const CVertretung* v : {&frei, &unterrichtet, &abwesend, &nebenbei}) EXPECT_FALSE(v->IsGeloescht());
    EXPECT_TRUE(allein.IsGeloescht());
}

// The substitute conflict of an exam substitution is cleared when the
// substitute's one lesson there is covered by the slot's own absence range,
// or is a single-line stand-by lesson beside which nothing else keeps him.
TEST_F(PruefungZustandTest, CheckVertreterKonfliktClearsConflictsThatNoLongerApply)
{
    CTavero& tavero = TheTavero();
    auto& s = m_Schule;
    struct Fall {
        const char* name;
        int klausur;
        CElement* lehrer;
        int bisStunde;          // -1: no absence range; 0: the slot only
        std::uint8_t marken;    // state byte 2 of Maier's U2
        bool weitere;           // Maier gives another record there
        bool konflikt;
    };
    const std::uint8_t bereitschaft = CUnt::kZ2Bereitschaft | 0x20;
    const std::vector<Fall> faelle{
        {"ohne Klausur", 0, s.hugo, 0, bereitschaft, false, true},
        {"Klausur ohne Grund", 7, s.hugo, -1, 0, false, true},
        {"Zeitraum genau", 7, s.hugo, 0, 0, false, false},
        {"Zeitraum genau bis", 7, s.hugo, 2, 0, false, false},
        {"Zeitraum länger", 7, s.hugo, 3, 0, false, true},
        {"Bereitschaft", 7, s.hugo, -1, bereitschaft, false, false},
        {"nur b", 7, s.hugo, -1, CUnt::kZ2Bereitschaft, false, true},
        {"Bereitschaft und mehr", 7, s.hugo, -1, bereitschaft, true, true},
        {"Vertreter ist Lehrer", 7, s.maier, 0, bereitschaft, false, true},
    };
    int untNr = 70;
    for (const Fall& fall : faelle) {
        ++untNr;
        CUnt& eigen = m_Unt.Neu(1, {s.k1a}, {s.hugo});
        eigen.m_nNummer = untNr;
        m_U2->m_nZustand2 = fall.marken;
        CVertretung& v = Vtr(2, untNr, fall.lehrer);
        v.m_pVertreter = s.maier;
        v.m_nKlausurNr = fall.klausur;
        v.Setze(CVertretung::kVertreterKonflikt, true);
        CAbsZeitraum* zeitraum = nullptr;
        if (fall.bisStunde >= 0) {
            auto neu = std::make_unique<CAbsZeitraum>();
            neu->m_nNummer = untNr;
            neu->m_pUnt = &eigen;
            neu->m_pElement = s.maier;
            neu->m_nTag = Montag();
            neu->m_nStunde = 2;
            neu->m_nBisStunde = fall.bisStunde;
            neu->m_nArt1 = 1;
            zeitraum = &tavero.AddZeitraum(std::move(neu));
        }
        CVertretung* weitere = nullptr;
        if (fall.weitere) {
            weitere = &Vtr(2, 0, nullptr);
            weitere->Setze(CVertretung::kFreistehend, true);
            weitere->m_pVertreter = s.maier;
        }

        v.CheckVertreterKonflikt();
        EXPECT_EQ(v.Hat(CVertretung::kVertreterKonflikt), fall.konflikt) << fall.name;

        tavero.VtrEntfernen(v);
        if (weitere != nullptr) tavero.VtrEntfernen(*weitere);
        if (zeitraum != nullptr) zeitraum->Remove();
    }
}

}  // namespace
