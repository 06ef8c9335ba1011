// Substitutions made outside the planning dialog: room bookings, exam
// duties, course cancellations, supervision records, room changes and
// records made for a lesson, on the small school's Monday lessons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "exams/klausur.h"
#include "base/land.h"
#include "model/aenderungsliste.h"
#include "model/element.h"
#include "model/untelemente.h"
#include "model/zeitraster.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"

#include "kalenderschule.h"
#include "montagslektion.h"

namespace {

// Monday 2 September 2024.
constexpr int kEinsatzMontag = 20240902;

int EinsatzTag() { return testenv::Datum(kEinsatzMontag).GetTag(); }

// The calendar day's entries that hold the record.
int EigeneEintraege(const CVertretung& v)
{
    const CKalTag* tag = TheKalender().GetTag(v.m_Tag.GetTag());
    return static_cast<int>(std::count_if(tag->m_AbsenzTage.begin(), tag->m_AbsenzTage.end(), [&v](const CAbsenzTag* e) {
        return std::find(e->m_Vertretungen.begin(), e->m_Vertretungen.end(), &v) != e->m_Vertretungen.end() &&
               e->m_nErsteStunde == v.m_nStunde && e->m_nLetzteStunde == v.m_nStunde;
    }));
}

int ZaehleVertretungen()
{
    const auto& liste = TheTavero().GetVertretungen();
    return static_cast<int>(std::count_if(liste.begin(), liste.end(), [](const auto& v) { return !v->IsGeloescht(); }));
}

// The records of the exam not removed (the absences make records of their
// own for the lessons they cover).
int ZaehleKlausurVtr(int klausurNr)
{
    const auto& liste = TheTavero().GetVertretungen();
    return static_cast<int>(std::count_if(liste.begin(), liste.end(), [klausurNr](const auto& v) {
        return !v->IsGeloescht() && v->m_nKlausurNr == klausurNr;
    }));
}

// Lessons on Monday: U1 period 1 Hugo 1a R101; U2 period 2 Maier 1b R102.
class EinsatzTest : public VtrDiensteTest {
protected:
    void SetUp() override
    {
        VtrDiensteTest::SetUp();
        const auto& s = m_Schule;
        m_U1 = &MontagsLektion(m_Unt, 1, s.k1a, s.hugo, s.r101, 1);
        m_U2 = &MontagsLektion(m_Unt, 2, s.k1b, s.maier, s.r102, 2);
        m_U1->m_apFa.push_back(s.de);
        m_U2->m_apFa.push_back(s.ma);
    }
    void TearDown() override
    {
        TheKlausurListe().m_apAuswahl.clear();
        TheKlausurListe().m_apKlausuren.clear();
        TheTavero().m_apMarkiert.clear();
        testenv::Meldungen().antwort = IDOK;
        VtrDiensteTest::TearDown();
    }
    CKlausur& Klausur(int nummer, int erste, std::vector<CKlausurAufsicht> aufsichten)
    {
        auto klausur = std::make_unique<CKlausur>();
        klausur->m_nNummer = nummer;
        klausur->m_strText = "Schularbeit";
        klausur->m_nTag = EinsatzTag();
        klausur->m_nErsteStunde = erste;
        klausur->m_nLetzteStunde = erste + static_cast<int>(aufsichten.size()) - 1;
        klausur->m_aAufsichten = std::move(aufsichten);
        klausur->m_apKlassen = {m_Schule.k2a};
        klausur->m_aKurse = {CKlausurKurs(m_U1, m_U1->m_apFa.empty() ? nullptr : m_U1->m_apFa.front(), 0)};
        CKlausurListe& liste = TheKlausurListe();
        liste.m_apKlausuren.push_back(std::move(klausur));
        liste.m_apAuswahl.push_back(liste.m_apKlausuren.back().get());
        return *liste.m_apKlausuren.back();
    }
    static std::vector<std::string> Texte()
    {
        std::vector<std::string> texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        return texte;
    }

    stpelschule::Unterrichte m_Unt;
    CUnt* m_U1 = nullptr;
    CUnt* m_U2 = nullptr;
};

TEST_F(EinsatzTest, ABookingMakesOneDutyPerPeriodOnceWithItsOwnDayEntry)
{
    CTavero& tavero = TheTavero();
    const CTavero::CBuchung buchung{EinsatzTag(), 3, 5, m_Schule.maier, m_Schule.turnhalle, m_Schule.sp, "Turnier"};
    EXPECT_EQ(tavero.PruefeBuchung(buchung, CTavero::kBuchungAnlegen), 0);
    ASSERT_EQ(ZaehleVertretungen(), 3);
    for (int stunde = 3; stunde <= 5; ++stunde) {
        CVertretung* v = tavero.FindSondereinsatz(stunde, m_Schule.maier, m_Schule.turnhalle, nullptr, nullptr, EinsatzTag());
        ASSERT_NE(v, nullptr) << stunde;
        EXPECT_TRUE(v->Hat(CVertretung::kFreistehend));
        EXPECT_TRUE(v->Hat(CVertretung::kRaumBuchung));
        EXPECT_EQ(v->m_strText, "Turnier");
        EXPECT_EQ(v->m_pVtrFach, m_Schule.sp);
        EXPECT_EQ(EigeneEintraege(*v), 1);
    }
    // The same booking again makes nothing.
    EXPECT_EQ(tavero.PruefeBuchung(buchung, CTavero::kBuchungAnlegen), 0);
    EXPECT_EQ(ZaehleVertretungen(), 3);
    EXPECT_EQ(tavero.GetEigeneTage().size(), 3u);
}

TEST_F(EinsatzTest, TestingABookingReportsTheFirstConflict)
{
    CTavero& tavero = TheTavero();
    GespeicherteAbsenz(m_Schule.schmidt, kEinsatzMontag, kEinsatzMontag, 4, 4);
    struct Fall {
        const char* name;
        CElement* lehrer;
        CElement* raum;
        int tag;
        int von;
        int bis;
        int ergebnis;
    };
    const auto& s = m_Schule;
    const int ausserhalb = testenv::Datum(20250801).GetTag();
    const std::vector<Fall> faelle{
        {"free", s.maier, s.turnhalle, EinsatzTag(), 3, 5, 0},
        {"teacher absent in the last period", s.schmidt, s.turnhalle, EinsatzTag(), 3, 4, 1},
        {"room used by a lesson", s.maier, s.r101, EinsatzTag(), 1, 1, 2},
        {"absent teacher reported before the room", s.schmidt, s.r101, EinsatzTag(), 4, 4, 1},
        {"last period of the grid", s.maier, s.turnhalle, EinsatzTag(), 8, 8, 0},
        {"beyond the grid", s.maier, s.turnhalle, EinsatzTag(), 8, 9, 2},
        {"after the school year", s.maier, s.turnhalle, ausserhalb, 1, 1, 2},
    };
    for (const Fall& f : faelle) {
        const CTavero::CBuchung buchung{f.tag, f.von, f.bis, f.lehrer, f.raum, nullptr, {}};
        EXPECT_EQ(tavero.PruefeBuchung(buchung, CTavero::kBuchungPruefen), f.ergebnis) << f.name;
    }
    // Outside the grid or the school year nothing is made either.
    EXPECT_EQ(tavero.PruefeBuchung({EinsatzTag(), 8, 9, s.maier, s.turnhalle, nullptr, {}}, CTavero::kBuchungAnlegen), 0);
    EXPECT_EQ(tavero.PruefeBuchung({ausserhalb, 1, 1, s.maier, s.turnhalle, nullptr, {}}, CTavero::kBuchungAnlegen), 0);
    EXPECT_EQ(ZaehleVertretungen(), 0);
}

TEST_F(EinsatzTest, TakingExamsOverTwiceMakesTheDutiesOnceAndRestoresDeletedOnes)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    CKlausur& klausur = Klausur(7, 3, {{{s.maier, s.schmidt}, {s.r101, s.r102}}, {{s.maier}, {s.turnhalle}}});
    tavero.KlausurenUebernehmen();
    ASSERT_EQ(ZaehleVertretungen(), 3);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(Texte().back().find("1 Klausuren übernommen"), std::string::npos);
    EXPECT_NE(Texte().back().find("3 Sondereinsätze erzeugt"), std::string::npos);

    // Each supervisor has the room at his position, the exam's text,
    // number, classes and the subject of its first course.
    CVertretung* schmidt = tavero.FindSondereinsatz(3, s.schmidt, nullptr, nullptr, nullptr, EinsatzTag());
    ASSERT_NE(schmidt, nullptr);
    EXPECT_EQ(schmidt->m_pVtrRaum, s.r102);
    EXPECT_EQ(schmidt->m_nKlausurNr, 7);
    EXPECT_EQ(schmidt->m_strText, "Schularbeit");
    EXPECT_EQ(schmidt->m_pVtrFach, s.de);
    EXPECT_EQ(schmidt->m_apVtrKlassen, std::vector<CElement*>{s.k2a});
    EXPECT_EQ(EigeneEintraege(*schmidt), 1);

    testenv::Meldungen().Clear();
    tavero.KlausurenUebernehmen();
    EXPECT_EQ(ZaehleVertretungen(), 3);
    EXPECT_NE(Texte().back().find("0 Sondereinsätze erzeugt"), std::string::npos);

    // A duty deleted meanwhile comes back and is counted.
    CVertretung* spaet = tavero.FindKlausurVtr(4, klausur);
    ASSERT_NE(spaet, nullptr);
    tavero.VtrEntfernen(*spaet);
    EXPECT_EQ(EigeneEintraege(*spaet), 0);
    testenv::Meldungen().Clear();
    tavero.KlausurenUebernehmen();
    EXPECT_FALSE(spaet->IsGeloescht());
    EXPECT_EQ(EigeneEintraege(*spaet), 1);
    EXPECT_NE(Texte().back().find("1 Sondereinsätze erzeugt"), std::string::npos);
}

TEST_F(EinsatzTest, AnAbsentSupervisorGetsNoDutyAndASubstitutingOneLosesHisSubstitution)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    GespeicherteAbsenz(s.schmidt, kEinsatzMontag, kEinsatzMontag, 1, 8);
    // Maier substitutes Hugo in period 1.
    CVertretung& vertretung = tavero.NeueVertretung(testenv::Datum(kEinsatzMontag), 1);
    vertretung.m_nUntNr = 1;
    vertretung.m_pLehrer = s.hugo;
    vertretung.m_pVertreter = s.maier;
    CKlausur& klausur = Klausur(3, 1, {{{s.schmidt, s.maier}, {s.turnhalle}}});
    EXPECT_EQ(tavero.SondereinsaetzeFuerKlausur(klausur, 0), 1);
    const std::vector<std::string> texte = Texte();
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_NE(texte[0].find("Ist absent:"), std::string::npos);
    EXPECT_NE(texte[0].find("Schmidt"), std::string::npos);
    EXPECT_NE(texte[1].find("hat Vertretung"), std::string::npos);
    EXPECT_EQ(vertretung.m_pVertreter, nullptr);
    CVertretung* dienst = tavero.FindKlausurVtr(1, klausur);
    ASSERT_NE(dienst, nullptr);
    EXPECT_EQ(dienst->m_pVertreter, s.maier);
    // Fewer rooms than supervisors: the slot's first room.
    EXPECT_EQ(dienst->m_pVtrRaum, s.turnhalle);
}

TEST_F(EinsatzTest, DeletingAnExamsDutiesRemovesOnlyTheRangeAbsenceOfThatDay)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    tavero.LoescheKlausurVtr(9);  // an exam without duties
    EXPECT_EQ(ZaehleVertretungen(), 0);

    CAbsenz& bereich = GespeicherteAbsenz(s.maier, kEinsatzMontag, kEinsatzMontag, 1, 8);
    bereich.SetFlag(CAbsenz::kZeitraum, true);
    CAbsenz& hand = GespeicherteAbsenz(s.schmidt, kEinsatzMontag, kEinsatzMontag, 1, 8);
    CAbsenz& laenger = GespeicherteAbsenz(s.hugo, kEinsatzMontag, kEinsatzMontag + 1, 1, 8);
    laenger.SetFlag(CAbsenz::kZeitraum, true);
    CKlausur& klausur = Klausur(9, 5, {{{}, {}}});
    for (CElement* lehrer : {static_cast<CElement*>(s.maier), static_cast<CElement*>(s.schmidt), static_cast<CElement*>(s.hugo)}) {
        ASSERT_NE(tavero.NeuerKlausurEinsatz(5, lehrer, nullptr, nullptr, &klausur), nullptr);
    }
    ASSERT_EQ(ZaehleKlausurVtr(9), 3);
    tavero.LoescheKlausurVtr(9);
    EXPECT_EQ(ZaehleKlausurVtr(9), 0);
    EXPECT_TRUE(bereich.IsGeloescht());
    EXPECT_FALSE(hand.IsGeloescht());
    EXPECT_FALSE(laenger.IsGeloescht());
    EXPECT_TRUE(tavero.GetEigeneTage().empty());
}

TEST_F(EinsatzTest, ACourseCancellationTakesTheTeacherOfTheSubjectForTheClass)
{
    CTavero& tavero = TheTavero();
    CKoppZeile& zeile = m_U1->m_aKoppZeilen.front();
    zeile.m_nFaIndex = 1;
    // Without teacher and class nothing happens.
    tavero.KursEntfall({EinsatzTag(), 1, m_U1, nullptr, nullptr});
    EXPECT_EQ(ZaehleVertretungen(), 0);
    tavero.KursEntfall({EinsatzTag(), 1, m_U1, m_Schule.k1a, nullptr});
    ASSERT_EQ(ZaehleVertretungen(), 1);
    const CVertretung& v = *tavero.GetVertretungen().front();
    EXPECT_TRUE(v.IstEntfall());
    EXPECT_EQ(v.m_pLehrer, m_Schule.hugo);
    EXPECT_EQ(v.m_nUntNr, 1);
}

TEST_F(EinsatzTest, ARecordForALessonTakesTheChangeRecordsTeacher)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    CUntElementeEintrag eintrag;
    eintrag.m_pLe = s.hugo;
    eintrag.m_pFa = s.de;
    eintrag.m_apKla = {s.k1a};
    eintrag.m_pPlatzRaum = s.r101;
    struct Fall {
        const char* name;
        CLe* lehrer;
        char art;
        bool angelegt;
        CElement* vertreter;
    };
    CLe* fragezeichen = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    const std::vector<Fall> faelle{
        {"free teacher", s.schmidt, 'K', true, s.schmidt},
        {"teacher busy with his own lesson", s.maier, 'K', false, nullptr},
        {"placeholder teacher", fragezeichen, 'K', true, nullptr},
        {"teacher view takes him as he is", s.maier, 'L', true, s.maier},
        {"room view with the lesson's own teacher", s.hugo, 'R', true, s.hugo},
    };
    for (const Fall& f : faelle) {
        const int vorher = ZaehleVertretungen();
        CUntElementeEintrag aenderung;
        aenderung.m_pLe = f.lehrer;
        aenderung.m_pFa = s.ma;
        aenderung.m_apKla = {s.k1a};
        aenderung.m_pGeplRaum = s.r102;
        // Maier teaches U2 in period 2.
        CVertretung* v = tavero.NeueVtrFuerUnterricht(EinsatzTag(), 2, m_U1, &eintrag, aenderung, f.art);
        EXPECT_EQ(v != nullptr, f.angelegt) << f.name;
        EXPECT_EQ(ZaehleVertretungen(), vorher + (f.angelegt ? 1 : 0)) << f.name;
        if (v == nullptr) continue;
        EXPECT_EQ(v->m_pVertreter, f.vertreter) << f.name;
        EXPECT_EQ(v->m_pLehrer, s.hugo) << f.name;
        EXPECT_EQ(v->m_pVtrFach, s.ma) << f.name;
        EXPECT_EQ(v->m_pVtrRaum, s.r102) << f.name;
        EXPECT_EQ(v->m_nUntNr, 1) << f.name;
        EXPECT_EQ(EigeneEintraege(*v), 1) << f.name;
        // The same teacher with the same classes keeps no second class list.
        EXPECT_EQ(v->m_apVtrKlassen.empty(), f.vertreter == s.hugo) << f.name;
    }
}

TEST_F(EinsatzTest, AnOccupiedRoomIsUsedTwiceOrFreedFromItsLesson)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    for (const int antwort : {IDYES, IDNO}) {
        testenv::Meldungen().antwort = antwort;
        testenv::Meldungen().Clear();
        CVertretung* v = tavero.NeuerSondereinsatz(1, s.schmidt, nullptr, nullptr, nullptr, EinsatzTag());
        ASSERT_NE(v, nullptr);
        const int vorher = ZaehleVertretungen();
        // R101 holds U1 in period 1.
        tavero.SetzeRaum(*v, s.r101);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
        EXPECT_NE(testenv::Meldungen().boxes.front().text.find("R101 Raum mehrfach belegen ?"), std::string::npos);
        EXPECT_EQ(v->m_pVtrRaum, s.r101);
        if (antwort == IDYES) {
            EXPECT_TRUE(v->Hat(CVertretung::kRaumDoppelt));
            EXPECT_EQ(ZaehleVertretungen(), vorher);
            tavero.VtrEntfernen(*v);
        } else {
            EXPECT_FALSE(v->Hat(CVertretung::kRaumDoppelt));
            ASSERT_EQ(ZaehleVertretungen(), vorher + 1);
            const CVertretung& frei = *tavero.GetVertretungen().back();
            EXPECT_EQ(frei.m_nUntNr, 1);
            EXPECT_EQ(frei.m_pVertreter, s.hugo);
            EXPECT_EQ(frei.m_pVtrRaum, nullptr);
        }
    }
}

TEST_F(EinsatzTest, TheRoomWindowsChangeBecomesTheLineTeachersRoomSubstitutionOfTheDay)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    // The current day is the calendar's; it is given back however the test ends.
    struct AktTag {
        CDatum vorher = TheKalender().m_AktDatum;
        ~AktTag() { TheKalender().m_AktDatum = vorher; }
    } aktTag;
    TheKalender().m_AktDatum = testenv::Datum(kEinsatzMontag);
    const int montag1 = TheZeitraster().GetStundenNrZuDatum(EinsatzTag(), 1);
    // A slot of another weekday is no change of the day; nor is a row
    // without teacher line.
    tavero.RaumAenderung(*m_U1, 0, TheZeitraster().GetStundenNrZuDatum(EinsatzTag() + 1, 1), s.r102);
    tavero.RaumAenderung(*m_U1, 1, montag1, s.r102);
    EXPECT_EQ(ZaehleVertretungen(), 0);

    tavero.RaumAenderung(*m_U1, 0, montag1, s.r102);
    ASSERT_EQ(ZaehleVertretungen(), 1);
    CVertretung& v = *tavero.GetVertretungen().back();
    EXPECT_EQ(v.m_nUntNr, 1);
    EXPECT_EQ(v.m_nStunde, 1);
    EXPECT_EQ(v.m_pLehrer, s.hugo);
    EXPECT_EQ(v.m_pVertreter, s.hugo);
    EXPECT_EQ(v.m_pRaum, s.r101);
    EXPECT_EQ(v.m_pVtrRaum, s.r102);
    EXPECT_EQ(EigeneEintraege(v), 1);
    // A second change moves the same record; taking the room away leaves it
    // without room.
    tavero.RaumAenderung(*m_U1, 0, montag1, s.turnhalle);
    EXPECT_EQ(ZaehleVertretungen(), 1);
    EXPECT_EQ(v.m_pVtrRaum, s.turnhalle);
    tavero.RaumAenderung(*m_U1, 0, montag1, nullptr);
    EXPECT_EQ(ZaehleVertretungen(), 1);
    EXPECT_EQ(v.m_pVtrRaum, nullptr);
}

TEST_F(EinsatzTest, ARoomForAnUnstoredRecordGoesToAFreeStandingCopy)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    CVertretung vorschlag;
    vorschlag.m_nNummer = -1;
    vorschlag.m_Tag = testenv::Datum(kEinsatzMontag);
    vorschlag.m_nStunde = 4;
    vorschlag.m_pLehrer = s.hugo;
    tavero.SetzeRaum(vorschlag, s.turnhalle);
    ASSERT_EQ(ZaehleVertretungen(), 1);
    const CVertretung& kopie = *tavero.GetVertretungen().back();
    EXPECT_TRUE(kopie.Hat(CVertretung::kFreistehend));
    EXPECT_EQ(kopie.m_pVtrRaum, s.turnhalle);
    EXPECT_EQ(kopie.m_pVertreter, s.hugo);
    EXPECT_GT(kopie.m_nNummer, 0);
    EXPECT_EQ(vorschlag.m_pVtrRaum, nullptr);

    // Several marked rows take the room each.
    CVertretung* a = tavero.NeuerSondereinsatz(5, s.maier, nullptr, nullptr, nullptr, EinsatzTag());
    CVertretung* b = tavero.NeuerSondereinsatz(6, s.maier, nullptr, nullptr, nullptr, EinsatzTag());
    tavero.m_apMarkiert = {a, b};
    tavero.SetzeRaum(*a, s.r102);
    EXPECT_EQ(a->m_pVtrRaum, s.r102);
    EXPECT_EQ(b->m_pVtrRaum, s.r102);
}

TEST_F(EinsatzTest, ASupervisionRecordIsFixedAndFreeStanding)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    EXPECT_EQ(tavero.NeueAufsichtsVtr(nullptr, s.hugo, EinsatzTag(), 2), nullptr);
    CVertretung* v = tavero.NeueAufsichtsVtr(s.aula, s.hugo, EinsatzTag(), 2);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Hat(CVertretung::kFest));
    EXPECT_TRUE(v->Hat(CVertretung::kFreistehend));
    EXPECT_EQ(v->m_pGang, s.aula);
    EXPECT_EQ(v->m_pVertreter, s.hugo);
    EXPECT_EQ(EigeneEintraege(*v), 1);
    // Emptying the manager takes the own entries off the calendar.
    tavero.DeleteAll(true);
    const CKalTag* tag = TheKalender().GetTag(EinsatzTag());
    EXPECT_TRUE(tag->m_AbsenzTage.empty());
}

TEST_F(EinsatzTest, TheMagnifierRowMakesMissingNamesOfItsViewsKindOnly)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    fixture::NeuesElement('L', "?");
    struct Fall {
        const char* name;
        char art;
        CTavero::CLupenZeile zeile;
        bool angelegt;
        const char* vertreter;  // null: none
    };
    const std::vector<Fall> faelle{
        {"class view: unknown teacher", 'K', {"Neu", "MA", "1a", ""}, false, nullptr},
        {"teacher view creates the teacher", 'L', {" Neu ", "MA", "1a", ""}, true, "Neu"},
        {"placeholder teacher: no substitute", 'R', {"?", "", "", "R102"}, true, nullptr},
        {"class view creates the classes", 'K', {"Schmidt", "", "3c, 3d,,4e", ""}, true, "Schmidt"},
    };
    for (const Fall& f : faelle) {
        testenv::Meldungen().Clear();
        const int vorher = ZaehleVertretungen();
        CTavero::CLupenSicht sicht;
        sicht.m_cArt = f.art;
        sicht.m_pRahmenElement = s.k1a;
        sicht.m_pFensterElement = s.k1a;
        sicht.m_nTag = EinsatzTag();
        sicht.m_nStunde = 1;
        CVertretung* v = tavero.VtrAusLupe(m_U1, EinsatzTag(), 1, f.zeile, sicht);
        EXPECT_EQ(v != nullptr, f.angelegt) << f.name;
        EXPECT_EQ(ZaehleVertretungen(), vorher + (f.angelegt ? 1 : 0)) << f.name;
        if (v == nullptr) continue;
        EXPECT_EQ(v->m_pVertreter == nullptr ? std::string() : v->m_pVertreter->m_strName,
                  f.vertreter == nullptr ? "" : f.vertreter)
            << f.name;
        EXPECT_EQ(v->m_nUntNr, 1) << f.name;
    }
    // Only the class view made classes; an empty class text took the
    // window's class; "4e" after the empty name was not made.
    EXPECT_NE(TheDaten().FindElement("3c", "K", 0), nullptr);
    EXPECT_NE(TheDaten().FindElement("3d", "K", 0), nullptr);
    EXPECT_EQ(TheDaten().FindElement("4e", "K", 0), nullptr);
    const CVertretung& platzhalter = *tavero.GetVertretungen()[1];
    EXPECT_EQ(platzhalter.m_apVtrKlassen, std::vector<CElement*>{s.k1a});
    EXPECT_EQ(platzhalter.m_pVtrRaum, s.r102);
}

TEST_F(EinsatzTest, AnExamDutyFixesTheSupervisorsOwnLessonWithTheExamsClass)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    // Hugo's lesson U1 (1a) in period 1 has a record; the exam is 1a's.
    CVertretung& eigene = tavero.NeueVertretung(testenv::Datum(kEinsatzMontag), 1);
    eigene.m_nUntNr = 1;
    eigene.m_pLehrer = s.hugo;
    eigene.m_apKlassen = {s.k1a};
    CKlausur& klausur = Klausur(4, 1, {{{s.hugo}, {s.r101}}});
    klausur.m_apKlassen = {s.k1a};
    CAenderungsListe& aenderungen = TheAenderungsListe();
    aenderungen.Clear();
    EXPECT_EQ(tavero.NeuerKlausurEinsatz(1, nullptr, nullptr, nullptr, nullptr), nullptr);
    CVertretung* dienst = tavero.NeuerKlausurEinsatz(1, s.hugo, s.r101, s.de, &klausur);
    ASSERT_NE(dienst, nullptr);
    EXPECT_TRUE(eigene.Hat(CVertretung::kFest));
    EXPECT_FALSE(dienst->Hat(CVertretung::kFest));
    // The new duty is recorded as a change of its assignment.
    ASSERT_EQ(aenderungen.GetEintraege().size(), 1u);
    const CAenderung& eintrag = *aenderungen.GetEintraege().front();
    EXPECT_EQ(eintrag.m_nKey, dienst->m_nNummer);
    EXPECT_EQ(eintrag.m_nFeldId, CAenderungsListe::kFeldVtrZuordnung);
    EXPECT_EQ(eintrag.m_strAlt, "1");
    EXPECT_EQ(eintrag.m_strNeu, "0");
    aenderungen.Clear();

    // Another class's exam leaves the lesson as it is.
    eigene.Setze(CVertretung::kFest, false);
    CKlausur& andere = Klausur(5, 1, {{{s.hugo}, {}}});
    ASSERT_NE(tavero.NeuerKlausurEinsatz(1, s.hugo, nullptr, nullptr, &andere), nullptr);
    EXPECT_FALSE(eigene.Hat(CVertretung::kFest));
    aenderungen.Clear();
}

TEST_F(EinsatzTest, AnAustrianSchoolMarksTheRecordWithItsSubjectsLetter)
{
    CTavero& tavero = TheTavero();
    const auto& s = m_Schule;
    const std::string land = GetLandKz();
    SetLandKz("AT");
    TheDaten().m_strSchulart = "BS";
    struct Fall {
        const char* merkmale;
        char zeichen;
    };
    const std::vector<Fall> faelle{{"Z", 'Z'}, {"N", 'N'}, {"ZN", 'N'}, {"", ' '}};
    int stunde = 3;
    for (const Fall& f : faelle) {
        SetElementMerkmale(s.sp, f.merkmale);
        CUntElementeEintrag aenderung;
        aenderung.m_pLe = s.schmidt;
        aenderung.m_pFa = s.sp;
        CVertretung* v = tavero.NeueVtrFuerUnterricht(EinsatzTag(), stunde++, m_U1, nullptr, aenderung, 'K');
        ASSERT_NE(v, nullptr) << f.merkmale;
        EXPECT_EQ(v->m_cStatistik, f.zeichen) << f.merkmale;
    }
    SetElementMerkmale(s.sp, "");
    TheDaten().m_strSchulart.clear();
    SetLandKz(land);
}

}  // namespace
