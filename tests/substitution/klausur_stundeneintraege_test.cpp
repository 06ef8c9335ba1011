// The timetable entries of a day and period as substitution planning sees
// them, which the exams' course conflicts are computed from: one entry per
// coupling line a teacher teaches there, in teacher order, with the kind
// saying whether substitution planning changed the line, and one entry per
// substitution a teacher gives.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "exams/klausur.h"
#include "exams/klausur_konflikttabelle.h"
#include "exams/klausurdienste.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "substitution/klausur_vtrdienste.h"
#include "substitution/vertretung.h"
#include "support/stpelschule.h"

#include "kalenderschule.h"
#include "model/studentschule.h"

namespace {

constexpr int kMontag = 20240902;

class KlausurStundenEintraegeTest : public VtrDiensteTest {
protected:
    void TearDown() override
    {
        TheKlausurListe().DeleteAll();
        VtrDiensteTest::TearDown();
    }
    // A lesson placed at the period on Monday with one coupling line per
    // (class, teacher, subject).
    CUnt& Lektion(int nummer, int periode, std::initializer_list<std::tuple<CKla*, CLe*, CFa*>> zeilen)
    {
        std::vector<CKla*> klassen;
        std::vector<CLe*> lehrer;
        CUnt& unt = m_Unt.Neu(1, {});
        unt.m_nNummer = nummer;
        for (const auto& [klasse, le, fach] : zeilen) {
            unt.m_apKla.push_back(klasse);
            klasse->m_apUnterrichte.push_back(&unt);
            unt.m_apLe.push_back(le);
            le->m_apUnterrichte.push_back(&unt);
            unt.m_apFa.push_back(fach);
            CKoppZeile zeile;
            zeile.m_nLeIndex = static_cast<std::uint8_t>(unt.m_apLe.size());
            zeile.m_nFaIndex = static_cast<std::uint8_t>(unt.m_apFa.size());
            zeile.m_aKlaIndex = {static_cast<std::uint8_t>(unt.m_apKla.size())};
            unt.m_aKoppZeilen.push_back(zeile);
        }
        stpelschule::Unterrichte::Platziere(unt, 0, periode, {});
        return unt;
    }
    static CVertretung& Vtr(int periode, const CUnt& unt, CLe* lehrer)
    {
        CVertretung& v = TheTavero().NeueVertretung(testenv::Datum(kMontag), periode);
        v.m_nUntNr = unt.m_nNummer;
        v.m_pLehrer = lehrer;
        return v;
    }
    static std::vector<CStundenEintrag> Eintraege(int periode)
    {
        std::vector<CStundenEintrag> eintraege;
        SammleStundenEintraege(testenv::Datum(kMontag).GetTag(), periode, eintraege);
        return eintraege;
    }

    stpelschule::Unterrichte m_Unt;
};

struct SErwartet {
    const CUnt* unt;
    const CLe* lehrer;
    const CFa* fach;
    int art;
};

void Vergleiche(const std::vector<CStundenEintrag>& ist, const std::vector<SErwartet>& soll)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ist[i].pUnt, soll[i].unt);
        EXPECT_EQ(ist[i].pElement, soll[i].lehrer);
        EXPECT_EQ(ist[i].pFach, soll[i].fach);
        EXPECT_EQ(ist[i].nArt, soll[i].art);
    }
}

TEST_F(KlausurStundenEintraegeTest, EveryTeachersLinesInTeacherOrderWithTheirKinds)
{
    auto& s = m_Schule;
    auto* vertreter = static_cast<CLe*>(fixture::NeuesElement('L', "Neu"));
    auto* fragezeichen = static_cast<CLe*>(fixture::NeuesElement('L', "?1"));
    // Period 1: Hugo as planned, Maier's lesson cancelled, Schmidt's given
    // to Neu; the '?' teacher's lesson is not collected.
    CUnt& planmaessig = Lektion(1, 1, {{s.k1a, s.hugo, s.de}});
    CUnt& entfall = Lektion(2, 1, {{s.k1b, s.maier, s.ma}});
    CUnt& vertreten = Lektion(3, 1, {{s.k2a, s.schmidt, s.sp}});
    Lektion(4, 1, {{s.k2a, fragezeichen, s.de}});
    CVertretung& e = Vtr(1, entfall, s.maier);
    e.m_apKlassen = {s.k1b};
    e.SetEntfall(CVertretung::kEntfallBenutzer);
    CVertretung& v = Vtr(1, vertreten, s.schmidt);
    v.m_apKlassen = {s.k2a};
    v.m_pVertreter = vertreter;
    v.m_pFach = s.sp;
    v.Setze(CVertretung::kVertretung, true);

    Vergleiche(Eintraege(1), {{&planmaessig, s.hugo, s.de, 0},
                              {&entfall, s.maier, s.ma, 1},
                              {&vertreten, s.schmidt, s.sp, 3},
                              {nullptr, vertreter, s.sp, 2}});
}

TEST_F(KlausurStundenEintraegeTest, ALessonKeptByItsTeacherIsChangedButNotTakenAway)
{
    auto& s = m_Schule;
    CUnt& unt = Lektion(5, 2, {{s.k1a, s.maier, s.ma}});
    CVertretung& raum = Vtr(2, unt, s.maier);
    raum.m_apKlassen = {s.k1a};
    raum.m_pVertreter = s.maier;
    raum.m_pVtrRaum = s.r102;

    const std::vector<CStundenEintrag> eintraege = Eintraege(2);
    Vergleiche(eintraege, {{&unt, s.maier, s.ma, 3 | 0x100}});
    EXPECT_TRUE(eintraege.front().IsSonderfall());
}

TEST_F(KlausurStundenEintraegeTest, ALessonOfTwoTeachersGivesEachTeacherHisOwnLine)
{
    auto& s = m_Schule;
    CUnt& kopplung = Lektion(6, 3, {{s.k1a, s.hugo, s.de}, {s.k1b, s.maier, s.ma}});

    Vergleiche(Eintraege(3), {{&kopplung, s.hugo, s.de, 0}, {&kopplung, s.maier, s.ma, 0}});
    // Nothing planned at another period.
    EXPECT_TRUE(Eintraege(4).empty());
}

TEST_F(KlausurStundenEintraegeTest, ACancellationFromTheConflictsMakesTheLessonHandled)
{
    auto& s = m_Schule;
    KlausurVtrDiensteAnmelden();
    CUnt& kurs = Lektion(7, 1, {{s.k1a, s.hugo, s.ma}});
    kurs.m_pSchueler = std::make_unique<CUntSchueler>();
    CStudent* eva = studentschule::NeuerStudent("Eva", s.k1a);
    CWal* wahl = eva->AddWahl(-1);
    wahl->m_pKurs = &kurs;
    wahl->m_pFa = s.ma;
    kurs.m_pSchueler->m_apStudenten.push_back(eva);
    CKlausurListe& liste = TheKlausurListe();
    CKlausur* klausur = liste.NeueKlausur("Physik", testenv::Datum(kMontag).GetTag(), 1, 1);
    klausur->m_apStudenten = {eva};
    liste.m_apAuswahl = {klausur};

    CKlausurKonfliktTabelle tabelle;
    tabelle.Aktualisieren(liste);
    ASSERT_EQ(tabelle.GetZeilen(), 1);
    EXPECT_FALSE(tabelle.GetKonflikt(0)->bErledigt);
    EXPECT_EQ(tabelle.EntfaelleErzeugen({0}, liste), 1);
    ASSERT_EQ(tabelle.GetZeilen(), 1);
    EXPECT_TRUE(tabelle.GetKonflikt(0)->bErledigt);
    EXPECT_EQ(Eintraege(1).front().nArt, 1);
}

}  // namespace
