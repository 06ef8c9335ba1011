// The substitution state of an element at a day and period on a small
// school with absences, substitutions, a special duty and an event, and the
// day statistics computed from it: every figure below is worked out by hand
// from the lessons and records set up in the fixture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "calendar/absenztag.h"
#include "calendar/kalendertag.h"
#include "model/absenzgrund.h"
#include "model/aktabteilung.h"
#include "model/bundesland.h"
#include "model/koppzeile.h"
#include "model/vertretungsdienste.h"
#include "model/vtreinstellungen.h"
#include "model/vertretungszaehler.h"
#include "substitution/taverodienste.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "substitution/vtrslot.h"
#include "substitution/vtrstatistik.h"
#include "substitution/vtrzaehler.h"
#include "substitution/vtrzustand.h"
#include "support/stpelschule.h"

#include "kalenderschule.h"
#include "montagslektion.h"

namespace {

// Monday 2 September 2024, on the grid of 5 days with 8 periods.
constexpr int kMontag = 20240902;
int Slot(int periode) { return periode; }

// Lessons on Monday:
//   U1 period 1: Hugo, 1a, R101 (one line)  Hugo absent -> Maier substitutes (S1)
//   U2 period 2: Maier, 1b                  held as planned
//   U3 period 1: Schmidt, 2a                2a absent -> Schmidt released
//   U4 period 3: Hugo, 1b, R102 (one line)  Hugo absent -> cancelled, R102 kept (S2)
//   U5 period 4: Schmidt, 1a                Schmidt away for an event
// Maier has a booking in R102 in period 5 that needs no substitute (S4).
class VtrZustandTest : public VtrDiensteTest {
protected:
    void SetUp() override
    {
        VtrDiensteTest::SetUp();
        auto& s = m_Schule;
        m_U1 = &Lektion(1, s.k1a, s.hugo, s.r101, 1);
        m_U2 = &Lektion(2, s.k1b, s.maier, nullptr, 2);
        m_U3 = &Lektion(3, s.k2a, s.schmidt, nullptr, 1);
        m_U4 = &Lektion(4, s.k1b, s.hugo, s.r102, 3);
        m_U5 = &Lektion(5, s.k1a, s.schmidt, nullptr, 4);

        m_pKrank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR"));
        m_pKrank->m_aMerkmale = {'K'};
        CAbsenz& hugo = EingegebeneAbsenz(s.hugo, kMontag, kMontag, 1, 3);
        hugo.m_pGrund = m_pKrank;

        CTavero& tavero = TheTavero();
        m_S1 = &Vtr(1, *m_U1, s.hugo);
        m_S1->m_apKlassen = {s.k1a};
        m_S1->m_pRaum = s.r101;
        m_S1->m_pVertreter = s.maier;
        m_S1->Setze(CVertretung::kVertretung, true);
        m_S1->AddAbsenz(hugo.m_nNummer);
        m_S2 = &Vtr(3, *m_U4, s.hugo);
        m_S2->m_apKlassen = {s.k1b};
        m_S2->m_pRaum = s.r102;
        m_S2->SetEntfall(CVertretung::kEntfallBenutzer);
        m_S2->Setze(CVertretung::kRaumBehalten, true);
        m_S2->AddAbsenz(hugo.m_nNummer);
        m_S4 = &tavero.NeueVertretung(testenv::Datum(kMontag), 5);
        m_S4->SetzeAlle(CVertretung::kFreistehend, CVertretung::kOhneBedarf);
        m_S4->m_pVertreter = s.maier;
        m_S4->m_pVtrRaum = s.r102;
        hugo.Commit();

        GespeicherteAbsenz(s.k2a, kMontag, kMontag, 1, 2);
        CVeranstaltung& va = tavero.NeueVeranstaltung();
        va.m_nNummer = tavero.NeueVANr();
        va.m_Von = va.m_Bis = testenv::Datum(kMontag);
        va.m_nStundeVon = va.m_nStundeBis = 4;
        va.m_apLehrer = {s.schmidt};
        va.BuildAbsenzen();
    }
    // A lesson of one coupling line placed at the period on Monday.
    CUnt& Lektion(int nummer, CKla* klasse, CLe* lehrer, CRaum* raum, int periode)
    {
        return MontagsLektion(m_Unt, nummer, klasse, lehrer, raum, Slot(periode));
    }
    static CVertretung& Vtr(int periode, const CUnt& unt, CElement* lehrer)
    {
        CVertretung& v = TheTavero().NeueVertretung(testenv::Datum(kMontag), periode);
        v.m_nUntNr = unt.m_nNummer;
        v.m_pLehrer = lehrer;
        return v;
    }
    static CVtrZustand Zustand(CElement* element, int periode, int optionen = 0)
    {
        CVtrZustand zustand;
        zustand.Get(element, testenv::Datum(kMontag).GetTag(), periode, optionen);
        return zustand;
    }
    static CKalTag& Montag() { return *TheKalender().GetTag(testenv::Datum(kMontag).GetTag()); }

    stpelschule::Unterrichte m_Unt;
    CUnt* m_U1 = nullptr;
    CUnt* m_U2 = nullptr;
    CUnt* m_U3 = nullptr;
    CUnt* m_U4 = nullptr;
    CUnt* m_U5 = nullptr;
    CVertretung* m_S1 = nullptr;
    CVertretung* m_S2 = nullptr;
    CVertretung* m_S4 = nullptr;
    CAbsenzGrund* m_pKrank = nullptr;
};

TEST_F(VtrZustandTest, StateBytesOfTeachersRoomsAndClasses)
{
    struct Fall {
        CElement* element;
        int periode;
        std::uint8_t s0, s1, s2, s3;
        bool blockiert;
    };
    const auto& s = m_Schule;
    const std::vector<Fall> faelle{
        // Hugo: absent with a lesson given to Maier, absent and free,
        // absent with a cancelled lesson, free.
        {s.hugo, 1, 0x09, 0x08, 0x04, 0x01, true},
        {s.hugo, 2, 0x03, 0x00, 0x00, 0x00, true},
        {s.hugo, 3, 0x09, 0x02, 0x04, 0x01, true},
        {s.hugo, 4, 0x02, 0x00, 0x00, 0x00, false},
        // Maier: substitutes Hugo; teaches; a booking that does not block
        // but shows as given.
        {s.maier, 1, 0x86, 0x00, 0x04, 0x00, true},
        {s.maier, 2, 0x0C, 0x00, 0x00, 0x00, true},
        {s.maier, 5, 0x82, 0x00, 0x24, 0x00, true},
        // Schmidt: released (class away), away for the event.
        {s.schmidt, 1, 0x08, 0x00, 0x10, 0x00, false},
        {s.schmidt, 4, 0x09, 0x00, 0x00, 0x00, true},
        // Rooms: R101 still used by the substituted lesson; R102 kept by
        // the cancelled lesson; R102 named by the booking (which blocks the
        // room through S0 0x80 although its use does not).
        {s.r101, 1, 0x0C, 0x00, 0x04, 0x01, true},
        {s.r102, 3, 0x08, 0x02, 0x05, 0x01, true},
        {s.r102, 5, 0x82, 0x00, 0x24, 0x00, true},
        // Classes: 1a taught by the substitute; 2a absent.
        {s.k1a, 1, 0x0C, 0x00, 0x04, 0x01, true},
        {s.k2a, 1, 0x09, 0x00, 0x00, 0x00, true},
    };
    for (const Fall& fall : faelle) {
        const CVtrZustand z = Zustand(fall.element, fall.periode);
        SCOPED_TRACE(fall.element->m_strName + " " + std::to_string(fall.periode));
        EXPECT_EQ(z.m_nS0, fall.s0);
        EXPECT_EQ(z.m_nS1, fall.s1);
        EXPECT_EQ(z.m_nS2, fall.s2);
        EXPECT_EQ(z.m_nS3, fall.s3);
        EXPECT_EQ(z.IstBlockiert(), fall.blockiert);
        EXPECT_EQ(GetVertretungsDienste()->IstBlockiert(*fall.element, z.m_nTag, fall.periode), fall.blockiert);
    }
}

TEST_F(VtrZustandTest, ARoomIsFreeForASubstitutionWhenItsStateShowsNoUse)
{
    const auto& s = m_Schule;
    const IVertretungsDienste& dienste = *GetVertretungsDienste();
    const struct {
        CRaum* raum;
        int periode;
        bool frei;
    } faelle[] = {
        {s.r101, 1, false},  // still used by the substituted lesson
        {s.r101, 2, true},
        {s.r102, 3, false},  // kept by the cancelled lesson
        {s.r102, 5, false},  // named by the booking
        {s.r102, 4, true},
    };
    for (const auto& fall : faelle) {
        CVertretung v;
        v.m_Tag = testenv::Datum(kMontag);
        v.m_nStunde = fall.periode;
        EXPECT_EQ(dienste.IstRaumFrei(*fall.raum, v), fall.frei) << fall.raum->m_strName << " " << fall.periode;
    }
    // A room of another department than the current one is never free.
    CVertretung v;
    v.m_Tag = testenv::Datum(kMontag);
    v.m_nStunde = 2;
    SetAktAbteilung(fixture::NeuesElement('M', "Abt2"));
    EXPECT_FALSE(dienste.IstRaumFrei(*s.r101, v));
    SetAktAbteilung(nullptr);
    EXPECT_TRUE(dienste.IstRaumFrei(*s.r101, v));
}

TEST_F(VtrZustandTest, ListsHourValueAbsenceAndCounts)
{
    const auto& s = m_Schule;
    const CVtrZustand hugo = Zustand(s.hugo, 1);
    EXPECT_EQ(hugo.m_nStundenWert, 1);
    EXPECT_EQ(hugo.m_apGeplant, (std::vector<CUnt*>{m_U1}));
    EXPECT_EQ(hugo.m_Vertretungen, (std::vector<CVertretung*>{m_S1}));
    EXPECT_TRUE(hugo.m_Vertretungen2.empty());
    ASSERT_NE(hugo.m_pAbsenz, nullptr);
    EXPECT_EQ(hugo.m_pAbsenz->m_pGrund, m_pKrank);
    EXPECT_EQ(hugo.GetMitElementZahl(), 1);  // 1a is there
    EXPECT_TRUE(hugo.Zaehlt(CVtrZustand::kGegebene));  // gives nothing

    const CVtrZustand maier = Zustand(s.maier, 1);
    EXPECT_EQ(maier.m_Vertretungen2, (std::vector<CVertretung*>{m_S1}));
    EXPECT_EQ(maier.m_nStundenWert, 0);
    EXPECT_EQ(maier.GetMitElementZahl(), 0);
    // One record for one class without '-': counted; the class marked '-'
    // or the teacher substituting himself: not counted.
    EXPECT_TRUE(maier.Zaehlt(CVtrZustand::kGegebene));
    s.k1a->m_aMerkmale = {'-'};
    EXPECT_FALSE(maier.Zaehlt(CVtrZustand::kGegebene));
    s.k1a->m_aMerkmale.clear();
    m_S1->m_pVertreter = s.hugo;
    EXPECT_FALSE(Zustand(s.hugo, 1).Zaehlt(CVtrZustand::kGegebene));

    EXPECT_EQ(Zustand(s.schmidt, 1).GetMitElementZahl(), 0);  // 2a away
    // The event's absence names the event.
    const CVtrZustand schmidt = Zustand(s.schmidt, 4);
    ASSERT_NE(schmidt.m_pAbsenz, nullptr);
    EXPECT_NE(schmidt.m_pAbsenz->m_pVeranstaltung, nullptr);

    // An absence of an absence range is named but does not block (the
    // bookings and exam duties tell the two apart by its range bits).
    CAbsenz& bereich = EingegebeneAbsenz(s.maier, 20240903, 20240903, 1, 8);
    bereich.m_nZeitraumNr = 5;
    bereich.Commit();
    CVtrZustand z;
    z.Get(s.maier, testenv::Datum(20240903).GetTag(), 2, 0);
    EXPECT_EQ(z.m_pAbsenz, &bereich);
    EXPECT_NE(bereich.m_nStatus & CAbsenz::kZeitraum, 0);
    EXPECT_EQ(z.m_nS0, CVtrZustand::kFrei);
    EXPECT_FALSE(z.IstBlockiert());
}

TEST_F(VtrZustandTest, OutsideTheGridAndOnLessonFreeDays)
{
    const int samstag = testenv::Datum(20240907).GetTag();
    CVtrZustand z;
    z.Get(m_Schule.hugo, samstag, 1, 0);
    EXPECT_EQ(z.m_nS0, CVtrZustand::kAusserhalb);
    z.Get(m_Schule.hugo, testenv::Datum(kMontag).GetTag(), 9, 0);  // beyond 8 periods
    EXPECT_EQ(z.m_nS0, CVtrZustand::kAusserhalb);
    // A free period of the calendar: outside, unless asked for.
    Montag().m_FreieStunden.push_back(2);
    EXPECT_EQ(Zustand(m_Schule.maier, 2).m_nS0, CVtrZustand::kAusserhalb);
    EXPECT_EQ(Zustand(m_Schule.maier, 2, CVtrZustand::kAuchFreieTage).m_nS0, 0x0C);
    z.Get(nullptr, testenv::Datum(kMontag).GetTag(), 1, 0);
    EXPECT_EQ(z.m_nS0, 0);
}

TEST_F(VtrZustandTest, WhatTheLinesOfALessonGetInTheState)
{
    const auto& s = m_Schule;
    const CVtrZustand klasse = Zustand(s.k1a, 1);
    EXPECT_EQ(klasse.GetZeilenElemente(*m_U1, 0, 'L'), (std::vector<CElement*>{s.maier}));
    EXPECT_EQ(klasse.GetZeilenElemente(*m_U1, 0, 'K'), (std::vector<CElement*>{s.k1a}));
    EXPECT_TRUE(klasse.GetZeilenElemente(*m_U1, 0, 'R').empty());  // the room stays
    EXPECT_EQ(klasse.GetZeilenElemente(*m_U1, 0, 0), (std::vector<CElement*>{s.maier}));
    EXPECT_FALSE(klasse.IstZeileEntfallen(*m_U1, 0));
    EXPECT_TRUE(klasse.IstZeileBetroffen(*m_U1, 0));
    EXPECT_TRUE(klasse.GetZeilenElemente(*m_U1, 1, 'K').empty());  // no such line

    const CVtrZustand raum = Zustand(s.r102, 3);
    EXPECT_TRUE(raum.IstZeileEntfallen(*m_U4, 0));
    EXPECT_TRUE(raum.GetZeilenElemente(*m_U4, 0, 'K').empty());
    // Through the registered services, as the lesson views ask.
    EXPECT_TRUE(GetVertretungsDienste()->IstZeileEntfallen(raum, *m_U4, 0));
    // A lesson without record keeps its classes.
    const CVtrZustand maier = Zustand(s.maier, 2);
    EXPECT_EQ(maier.GetZeilenElemente(*m_U2, 0, 'K'), (std::vector<CElement*>{s.k1b}));
    EXPECT_FALSE(maier.IstZeileBetroffen(*m_U2, 0));
}

TEST_F(VtrZustandTest, WhatTheTimetableCellsAskOfTheState)
{
    const auto& s = m_Schule;
    m_S1->m_strText = "Buch mitbringen";
    const CVtrZustand hugo = Zustand(s.hugo, 1);
    EXPECT_TRUE(hugo.HatAenderung(*m_U1));
    EXPECT_FALSE(hugo.HatAenderung(*m_U2));
    EXPECT_FALSE(hugo.IsAusfall());
    EXPECT_TRUE(hugo.IsWeg(*m_U1));  // Maier holds it
    EXPECT_TRUE(hugo.IsEntfall(*m_U1, 0));
    EXPECT_FALSE(hugo.IsOffen(*m_U1, 0, 'F'));
    EXPECT_EQ(hugo.GetLineElement(*m_U1, 0, 'L'), s.maier);
    EXPECT_EQ(hugo.GetLineElement(*m_U1, 0, 'R'), s.r101);  // its own room
    EXPECT_EQ(hugo.GetSonderText(m_U1, 0), "Buch mitbringen");
    EXPECT_EQ(hugo.GetSonderText(nullptr, 0), "Buch mitbringen");
    // Without substitute the line is open for a teacher.
    m_S1->m_pVertreter = nullptr;
    const CVtrZustand offen = Zustand(s.hugo, 1);
    EXPECT_TRUE(offen.IsOffen(*m_U1, 0, 'L'));
    EXPECT_FALSE(offen.IsOffen(*m_U1, 0, 'R'));
    EXPECT_TRUE(offen.IsOffen(*m_U1, 0, 'F'));
    EXPECT_EQ(offen.GetLineElement(*m_U1, 0, 'L'), s.hugo);

    // The cancelled lesson: out, nothing open, no line elements.
    const CVtrZustand entfall = Zustand(s.hugo, 3);
    EXPECT_TRUE(entfall.IsAusfall());
    EXPECT_FALSE(entfall.IsOffen(*m_U4, 0, 'F'));
    EXPECT_EQ(entfall.GetLineElement(*m_U4, 0, 'L'), nullptr);
    // Held as planned; released.
    const CVtrZustand maier = Zustand(s.maier, 2);
    EXPECT_FALSE(maier.IsWeg(*m_U2));
    EXPECT_FALSE(maier.IsAusfall());
    EXPECT_EQ(maier.GetSonderText(nullptr, 0), "");
    EXPECT_TRUE(Zustand(s.schmidt, 1).IsAusfall());
}

TEST_F(VtrZustandTest, CancellingTheComputedSlot)
{
    const auto& s = m_Schule;
    CVtrZustand z = Zustand(s.maier, 2);
    const std::size_t vorher = TheTavero().GetVertretungen().size();
    EXPECT_EQ(z.ErzeugeEntfall(), 1);
    ASSERT_EQ(TheTavero().GetVertretungen().size(), vorher + 1);
    const CVertretung& neu = *TheTavero().GetVertretungen().back();
    EXPECT_TRUE(neu.IstEntfall());
    EXPECT_EQ(neu.m_nUntNr, 2);
    EXPECT_EQ(neu.m_pLehrer, s.maier);
    EXPECT_EQ(neu.m_apKlassen, (std::vector<CElement*>{s.k1b}));
    EXPECT_EQ(z.m_nS1, CVtrZustand::kEntfall);
    EXPECT_FALSE(z.IstBlockiert());
    EXPECT_EQ(z.ErzeugeEntfall(), 0);  // already cancelled

    // A lesson with a record: the record becomes the cancellation.
    CVtrZustand hugo = Zustand(s.hugo, 1);
    EXPECT_EQ(hugo.ErzeugeEntfall(), 1);
    EXPECT_TRUE(m_S1->IstEntfall());
    EXPECT_EQ(TheTavero().GetVertretungen().size(), vorher + 1);
}

TEST_F(VtrZustandTest, SlotTestsOnThePlanningDay)
{
    SetKalenderTag(testenv::Datum(kMontag));
    struct Fall {
        const CUnt* unt;
        int periode;
        int flag;
        int frei;
        const CUnt* imWeg;
    };
    const std::vector<Fall> faelle{
        {m_U5, 2, 0, 1, nullptr},              // Schmidt and 1a free
        {m_U5, 1, 0, 0, nullptr},              // 1a has U1 (taught by Maier)
        {m_U5, 1, kVtrImWeg, 1, m_U1},         // ... which is given back
        {m_U1, 2, kVtrImWeg, 0, nullptr},      // Hugo absent
        {m_U2, 1, kVtrImWeg, 0, nullptr},      // Maier substitutes there
        {m_U2, 5, 0, 1, nullptr},              // the booking does not block
        {m_U4, 6, 0, 1, nullptr},              // Hugo's absence ends at 3
        {m_U2, 3, 0, 1, nullptr},              // U4 of 1b is cancelled
        {m_U2, 41, 0, 0, nullptr},             // beyond the 40 slots of the week
    };
    for (const Fall& fall : faelle) {
        const CUnt* weg = nullptr;
        EXPECT_EQ(VtrUntFrei(fall.periode, *fall.unt, &weg, fall.flag), fall.frei)
            << fall.unt->m_nNummer << " at " << fall.periode;
        EXPECT_EQ(weg, fall.imWeg) << fall.unt->m_nNummer << " at " << fall.periode;
    }
    // U5 and U1 may change places; U2 has nothing in its way at 3.
    EXPECT_EQ(VtrUntTauschbar(4, 1, *m_U5), 1);
    EXPECT_EQ(VtrUntTauschbar(2, 3, *m_U2), 0);
    SetKalenderTag(CDatum());
}

TEST_F(VtrZustandTest, CountersOfTheCountingRange)
{
    const auto& s = m_Schule;
    SetKalenderTag(testenv::Datum(kMontag));
    CTavero& tavero = TheTavero();
    tavero.m_nZaehlZeitraum = 1;  // the week
    // A supervision and a care duty of Schmidt, and a substitution of Maier
    // in the next week.
    CVertretung& aufsicht = tavero.NeueVertretung(testenv::Datum(20240903), 1);
    aufsicht.m_pGang = s.aula;
    aufsicht.m_pVertreter = s.schmidt;
    CVertretung& betreuung = tavero.NeueVertretung(testenv::Datum(20240904), 2);
    betreuung.SetzeAlle(CVertretung::kBetreuung, CVertretung::kVertretung);
    betreuung.m_pVertreter = s.schmidt;
    CVertretung& spaeter = tavero.NeueVertretung(testenv::Datum(20240910), 2);
    spaeter.Setze(CVertretung::kVertretung, true);
    spaeter.m_pVertreter = s.maier;
    TheVtrEinstellungen().m_bPausenaufsichtenZaehlen = true;

    struct Fall {
        CElement* element;
        int art;
        int anzahl;
    };
    const std::vector<Fall> faelle{
        {s.maier, kVtrZaehlerVertretung, 2},  // S1 and the booking (a special duty)
        {s.maier, kVtrZaehlerBilanz, 2},
        {s.maier, kVtrZaehlerJahr, 3},
        {s.hugo, kVtrZaehlerEntfall, 1},      // the cancellation of U4
        {s.hugo, kVtrZaehlerBilanz, -1},
        {s.schmidt, kVtrZaehlerAufsicht, 1},
        {s.schmidt, kVtrZaehlerBetreuung, 1},
        {s.schmidt, kVtrZaehlerVertretung, 0},
        {s.schmidt, 2, 0},                    // not a counting kind
        {nullptr, kVtrZaehlerBilanz, 0},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(GetVtrZaehler(fall.element, fall.art), fall.anzahl)
            << (fall.element != nullptr ? fall.element->m_strName : "-") << " " << fall.art;
    }
    TheVtrEinstellungen().m_bPausenaufsichtenZaehlen = false;
    EXPECT_EQ(GetVtrZaehler(s.schmidt, kVtrZaehlerAufsicht), 0);
    tavero.m_nZaehlZeitraum = 3;  // the school year
    EXPECT_EQ(GetVtrZaehler(s.maier, kVtrZaehlerVertretung), 3);
    tavero.m_nZaehlZeitraum = 1;
    SetKalenderTag(CDatum());
}

TEST_F(VtrZustandTest, CounterTextsFollowHowTheSettingsCount)
{
    const auto& s = m_Schule;
    SetKalenderTag(testenv::Datum(kMontag));
    TheTavero().m_nZaehlZeitraum = 1;  // the week
    CVtrEinstellungen& einstellungen = TheVtrEinstellungen();
    struct Fall {
        bool stunden;
        bool werte;
        const char* maier;  // balance 2
        const char* hugo;   // balance -1
    };
    const std::vector<Fall> faelle{
        {false, false, "2", "-1"},
        {true, false, "2:0", "-1:0"},
        {false, true, "2.00", "-1.00"},
        {true, true, "2:0", "-1:0"},  // hours take precedence
    };
    for (const Fall& fall : faelle) {
        einstellungen.m_bStundenMinuten = fall.stunden;
        einstellungen.m_bZaehleWerte = fall.werte;
        EXPECT_EQ(GetVtrZaehlerText(s.maier, kVtrZaehlerBilanz), fall.maier) << fall.stunden << fall.werte;
        EXPECT_EQ(GetVtrZaehlerText(s.hugo, kVtrZaehlerBilanz), fall.hugo) << fall.stunden << fall.werte;
        // Nothing counted is "0" in every form.
        EXPECT_EQ(GetVtrZaehlerText(s.schmidt, kVtrZaehlerVertretung), "0");
        EXPECT_EQ(GetVtrZaehlerText(nullptr, kVtrZaehlerBilanz), "0");
    }
    einstellungen.m_bStundenMinuten = false;
    einstellungen.m_bZaehleWerte = false;
    SetKalenderTag(CDatum());
}

// The statistics window's table: a row of counters per teacher, ignored
// teachers left out.
TEST_F(VtrZustandTest, TheSubstitutionStatisticsListEveryTeachersCounters)
{
    const auto& s = m_Schule;
    SetKalenderTag(testenv::Datum(kMontag));
    TheTavero().m_nZaehlZeitraum = 1;  // the week
    s.schmidt->m_nFlags1 |= CElement::kIgnoriert;
    const CVtrStatistik statistik = VtrStatistik();
    s.schmidt->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kIgnoriert);
    SetKalenderTag(CDatum());
    EXPECT_FALSE(statistik.strZeitraum.empty());
    EXPECT_EQ(statistik.aKopf, (std::vector<std::string>{"Lehrer", "Vertretungen", "Entfälle", "Pausenaufsichten",
                                                         "Zähler", "Jahres-Zähler"}));
    std::vector<std::string> namen;
    for (const auto& zeile : statistik.aZeilen) {
        namen.push_back(zeile.front());
        if (zeile.front() == s.maier->m_strName) {
            EXPECT_EQ(zeile[4], "2");
        }
        if (zeile.front() == s.hugo->m_strName) {
            EXPECT_EQ(zeile[2], "1");   // the cancellation of his lesson
            EXPECT_EQ(zeile[4], "-1");
        }
    }
    EXPECT_NE(std::find(namen.begin(), namen.end(), s.maier->m_strName), namen.end());
    EXPECT_NE(std::find(namen.begin(), namen.end(), s.hugo->m_strName), namen.end());
    EXPECT_EQ(std::find(namen.begin(), namen.end(), s.schmidt->m_strName), namen.end());
}

TEST_F(VtrZustandTest, DayStatisticsAndLostPeriods)
{
    CKalTag& tag = Montag();
    tag.BerechneStatistik();
    EXPECT_EQ(tag.m_nLehrer, 3);
    EXPECT_EQ(tag.m_nAbsK, 1);  // Hugo; the event's absence has no reason
    EXPECT_EQ(tag.m_nAbsD + tag.m_nAbsB + tag.m_nAbsF + tag.m_nAbsS, 0);
    // Hugo 1 and 3, Maier 2, Schmidt 1 and 4.
    EXPECT_EQ(tag.m_nStunden, 5);
    // Absent hours: Hugo's two lessons under K, Schmidt's under '+'.
    EXPECT_EQ(tag.m_AbsStunden.Get('K'), 2);
    EXPECT_EQ(tag.m_AbsStunden.Get('+'), 1);
    EXPECT_EQ(tag.m_AbsStunden.GetStunde(2), 0);  // Hugo had nothing to teach
    EXPECT_EQ(tag.m_nSummeAbs, 3);
    // Categories: 3 Maier takes over, 4 Schmidt released, 5 the
    // cancellation, 6 Hugo's substituted lesson, 7 Maier's booking, 8 the
    // cancellation has no substitute.
    const CZaehlTabelle& kat = tag.m_AusfallZaehler;
    const std::vector<int> erwartet{0, 0, 0, 1, 1, 1, 1, 1, 1, 0};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(kat.Get(static_cast<char>(k)), erwartet[k]) << "category " << k;
    EXPECT_EQ(kat.GetStunde(1), 3);  // categories 3, 4 and 6
    EXPECT_EQ(kat.GetStunde(3), 2);  // categories 5 and 8
    EXPECT_EQ(tag.m_nSummeAusfall, 6);
    EXPECT_EQ(tag.m_nKat5, 1);
    EXPECT_EQ(tag.m_nKat4, 1);

    // Teacher periods in use and changed: Maier's substitution and booking.
    EXPECT_EQ(tag.ZaehleAusfall(), 2);
    EXPECT_EQ(tag.m_nSummeAusfall, 2);

    // The attribute letter R puts a take-over into category 1; a teacher
    // marked '-' is left out.
    m_Schule.maier->m_aMerkmale = {'R'};
    tag.BerechneStatistik();
    EXPECT_EQ(tag.m_AusfallZaehler.Get(1), 1);
    EXPECT_EQ(tag.m_AusfallZaehler.Get(3), 0);
    m_Schule.maier->m_aMerkmale = {'-'};
    tag.BerechneStatistik();
    EXPECT_EQ(tag.m_nLehrer, 2);
    EXPECT_EQ(tag.m_nStunden, 4);
    m_Schule.maier->m_aMerkmale.clear();

    // A lesson-free day counts nothing.
    tag.m_Flags |= CKalTag::kUnterrichtsfrei;
    tag.BerechneStatistik();
    EXPECT_EQ(tag.m_nLehrer, 0);
    EXPECT_EQ(tag.ZaehleAusfall(), 0);
    tag.m_Flags &= static_cast<std::uint8_t>(~CKalTag::kUnterrichtsfrei);
}

TEST_F(VtrZustandTest, InBremenTheSumsCountTakeOversCancellationsAndReleases)
{
    SetBundeslandKz("BREM");
    CKalTag& tag = Montag();
    tag.BerechneStatistik();
    SetBundeslandKz("");
    EXPECT_EQ(tag.m_nSummeAusfall, 1);  // Maier's take-over
    EXPECT_EQ(tag.m_nSummeAbs, 3);      // take-over, cancellation, release
}

TEST_F(VtrZustandTest, AbsenceDaySumsAndGroupAlignment)
{
    const auto& s = m_Schule;
    CKalTag& tag = Montag();
    // Hugo's day holds S1 (given) and S2 (cancelled): none open.
    EXPECT_EQ(tag.SummeAbsenzen('L'), (CKalTag::VtrSummen{2, 0}));
    m_S1->m_pVertreter = nullptr;
    EXPECT_EQ(tag.SummeAbsenzen('L'), (CKalTag::VtrSummen{2, 1}));
    EXPECT_EQ(tag.SummeAbsenzen('R'), (CKalTag::VtrSummen{}));
    // 2a's absence day: a class cancellation carrying its number joins it.
    CAbsenz* klasse = TheTavero().GetAbsenzAm(s.k2a, testenv::Datum(kMontag).GetTag(), 1);
    ASSERT_NE(klasse, nullptr);
    CVertretung& entfall = Vtr(1, *m_U3, s.schmidt);
    entfall.m_apKlassen = {s.k2a};
    entfall.SetzeAlle(CVertretung::kKlassenEntfall);
    entfall.AddAbsenz(klasse->m_nNummer);
    klasse->BuildTage(klasse->m_Von.GetTag(), klasse->m_Bis.GetTag(), CAbsenz::kTageRefresh);
    EXPECT_EQ(tag.SummeKlassen(), 1);
    EXPECT_EQ(tag.SummeAbsenzen('K'), (CKalTag::VtrSummen{1, 0}));

    // Two records of one group at period 1 on Hugo's day: the change of
    // one reaches the other; the first walked becomes the group's first.
    CVertretung& zweite = Vtr(1, *m_U1, s.hugo);
    zweite.AddAbsenz(TheTavero().GetAbsenzAm(s.hugo, testenv::Datum(kMontag).GetTag(), 1)->m_nNummer);
    m_S1->m_nKopplung = zweite.m_nKopplung = 7;
    m_S1->Setze(CVertretung::kRaumBehalten, true);
    CAbsenz* hugo = TheTavero().GetAbsenzAm(s.hugo, testenv::Datum(kMontag).GetTag(), 1);
    hugo->BuildTage(hugo->m_Von.GetTag(), hugo->m_Bis.GetTag(), CAbsenz::kTageRefresh);
    EXPECT_EQ(tag.GruppeAngleichen(s.schmidt, s.ma, s.r102, m_S1), 1);
    for (const CVertretung* v : {m_S1, &zweite}) {
        EXPECT_EQ(v->m_pVertreter, s.schmidt);
        EXPECT_EQ(v->m_pVtrFach, s.ma);
        EXPECT_EQ(v->m_pVtrRaum, s.r102);
        EXPECT_TRUE(v->Hat(CVertretung::kRaumBehalten));
    }
    EXPECT_TRUE(m_S1->Hat(CVertretung::kErsterDerGruppe));
    EXPECT_FALSE(zweite.Hat(CVertretung::kErsterDerGruppe));
    EXPECT_EQ(tag.GruppeAngleichen(s.schmidt, s.ma, s.r102, m_S1), 0);  // nothing left to change
    // No group, no record: nothing.
    m_S2->m_nKopplung = 0;
    EXPECT_EQ(tag.GruppeAngleichen(s.maier, nullptr, nullptr, m_S2), 0);
    EXPECT_EQ(tag.GruppeAngleichen(s.maier, nullptr, nullptr, nullptr), 0);
}

}  // namespace
