#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/land.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/eluntiter.h"
#include "model/stundentext.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/unthilfen.h"
#include "model/untliste.h"
#include "studentschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;

class UntAbfragenTest : public SchulTest {
protected:
    void TearDown() override
    {
        SetLandKz("DE");
        TheDaten().m_strSchulart.clear();
        SchulTest::TearDown();
    }

    CLe* Platzhalter() { return static_cast<CLe*>(fixture::NeuesElement('L', "?1")); }
};

TEST_F(UntAbfragenTest, TeacherForSubjectAndClassStopsAtALineWithoutTeacher)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}, {s.de, {s.k1b}}, {s.de, {s.k1b}, s.maier}});
    EXPECT_EQ(unt.GetLeFuerFaKla(s.de, s.k1a), s.hugo);
    EXPECT_EQ(unt.GetLeFuerFaKla(s.de, s.k1b), nullptr);  // the line without teacher comes first
    EXPECT_EQ(unt.GetLeFuerFaKla(s.ma, nullptr), nullptr);

    // With a continuation index: the teachers of the subject one by one.
    int weiter = 0;
    EXPECT_EQ(unt.GetLeFuerFaKla(s.de, nullptr, &weiter), s.hugo);
    EXPECT_EQ(weiter, 1);
    EXPECT_EQ(unt.GetLeFuerFaKla(s.de, nullptr, &weiter), s.maier);
    EXPECT_EQ(unt.GetLeFuerFaKla(s.de, nullptr, &weiter), nullptr);

    int klasse = 0;
    EXPECT_EQ(unt.GetKlaFuerFaLe(s.de, s.maier, &klasse), s.k1b);
    EXPECT_EQ(unt.GetKlaFuerFaLe(s.de, s.maier, &klasse), nullptr);

    std::vector<CLe*> lehrer;
    EXPECT_EQ(unt.GetLeOfKla(s.k1b, lehrer), 1);
    EXPECT_EQ(lehrer, std::vector<CLe*>{s.maier});
    std::vector<CKla*> klassen;
    EXPECT_EQ(unt.GetKlaOfLe(s.hugo, klassen), 2);  // its line and the line without teacher
    EXPECT_EQ(klassen, (std::vector<CKla*>{s.k1a, s.k1b}));
}

TEST_F(UntAbfragenTest, CouplingLineOfAnElement)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}, {s.ma, {s.k1b, s.k1a}, s.maier}});
    int start = 0;
    EXPECT_EQ(unt.FindKoppZeile(s.k1a, &start), &unt.m_aKoppZeilen[0]);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(unt.FindKoppZeile(s.k1a, &start), &unt.m_aKoppZeilen[1]);
    EXPECT_EQ(unt.FindKoppZeile(s.k1a, &start), nullptr);
    EXPECT_EQ(unt.FindKoppZeile(s.k2a), nullptr);
    EXPECT_EQ(unt.FindKoppZeile(s.ma), &unt.m_aKoppZeilen[1]);

    // Teachers by short name, subjects by identity.
    CLe andererMaier;
    andererMaier.m_strName = "Maier";
    EXPECT_EQ(unt.FindKoppZeile(&andererMaier), &unt.m_aKoppZeilen[1]);
    CFa andereMa;
    andereMa.m_strName = "MA";
    EXPECT_EQ(unt.FindKoppZeile(&andereMa), nullptr);

    EXPECT_EQ(unt.GetRaumOfZeile(0), nullptr);
    EXPECT_EQ(unt.GetRaumOfZeile(2), nullptr);
}

TEST_F(UntAbfragenTest, PairsInOneLine)
{
    const fixture::Schule& s = m_Schule;
    CLe* fragezeichen = Platzhalter();
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}, {s.ma, {s.k1b}, fragezeichen}});
    EXPECT_TRUE(unt.HasPaarInKoppZeile(s.de, s.hugo, 0));
    EXPECT_TRUE(unt.HasPaarInKoppZeile(s.k1a, s.de, 0));
    EXPECT_FALSE(unt.HasPaarInKoppZeile(s.k1a, s.ma, 0));
    EXPECT_TRUE(unt.HasPaarInKoppZeile(nullptr, s.ma, 0));
    // Maier is not in the lesson; the "?" teacher stands in with flag 1.
    EXPECT_FALSE(unt.HasPaarInKoppZeile(s.ma, s.maier, 0));
    EXPECT_TRUE(unt.HasPaarInKoppZeile(s.ma, s.maier, CUnt::kFragezeichen));
    EXPECT_EQ(unt.GetFragezeichenLe(s.ma), fragezeichen);
    EXPECT_EQ(unt.GetFragezeichenLe(s.de), nullptr);

    int start = 0;
    EXPECT_EQ(unt.GetFaFuerPaar(s.k1b, fragezeichen, &start), s.ma);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(unt.GetFaFuerPaar(s.k1b, fragezeichen, &start), nullptr);

    EXPECT_EQ(unt.FindElementPos(s.maier, 'L', 0), 0);
    EXPECT_EQ(unt.FindElementPos(s.maier, 'L', CUnt::kFragezeichen), 2);
    EXPECT_EQ(unt.FindElementPos(s.maier, 'K', 0), 0);
}

TEST_F(UntAbfragenTest, LineForASubjectOrTeacherByItsPosition)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}});
    EXPECT_TRUE(unt.HatKoppZeileFuer(s.de));
    EXPECT_TRUE(unt.HatKoppZeileFuer(s.hugo));
    EXPECT_FALSE(unt.HatKoppZeileFuer(s.ma));      // not in the lesson
    EXPECT_FALSE(unt.HatKoppZeileFuer(s.k1a));     // classes are not asked
    // A subject of the lesson that no line refers to.
    unt.m_apFa.push_back(s.sp);
    EXPECT_FALSE(unt.HatKoppZeileFuer(s.sp));
    unt.m_aKoppZeilen[0].m_nFaIndex = 2;
    EXPECT_TRUE(unt.HatKoppZeileFuer(s.sp));
    EXPECT_FALSE(unt.HatKoppZeileFuer(s.de));
}

TEST_F(UntAbfragenTest, ErzLineOnlyForTheSchoolTypeBS)
{
    auto* erz = static_cast<CFa*>(fixture::NeuesElement('F', "erz1"));
    CUnt& unt = NeuerUnt(1, {{erz, {m_Schule.k1a}}, {m_Schule.de, {m_Schule.k1b}}});
    EXPECT_FALSE(unt.IsErzZeile(0));
    SetLandKz("AT");
    TheDaten().m_strSchulart = " bs ";
    EXPECT_TRUE(unt.IsErzZeile(0));
    EXPECT_FALSE(unt.IsErzZeile(1));
    EXPECT_TRUE(unt.IsErzZeile(-3));  // counts as line 0
    EXPECT_TRUE(unt.IsErzZeile(9));   // beyond the lines: the first
    TheDaten().m_strSchulart = "HS";
    EXPECT_FALSE(unt.IsErzZeile(0));
}

TEST_F(UntAbfragenTest, ElementMembership)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo, s.r101, s.r102}});
    unt.m_pGru = s.wpf;
    unt.m_pBeschreibung = s.text1;
    EXPECT_TRUE(unt.HasElement(s.wpf, 0));
    EXPECT_TRUE(unt.HasElement(s.text1, 0));
    EXPECT_TRUE(unt.HasElement(s.k1a, 0));
    EXPECT_FALSE(unt.HasElement(s.k1b, 0));
    // Rooms: the planned rooms, flags 0 also the wanted ones, flag 2 only those.
    EXPECT_TRUE(unt.HasElement(s.r101, 0));
    EXPECT_TRUE(unt.HasElement(s.r102, 0));
    EXPECT_FALSE(unt.HasElement(s.r102, 1));
    EXPECT_FALSE(unt.HasElement(s.r101, CUnt::kElWunschRaum));
    EXPECT_TRUE(unt.HasElement(s.r102, CUnt::kElWunschRaum));
    // A student through its class.
    EXPECT_TRUE(unt.HasElement(studentschule::NeuerStudent("Eva", s.k1a), 0));
    EXPECT_FALSE(unt.HasElement(studentschule::NeuerStudent("Udo", s.k1b), 0));
    // The scan over the classes stops at a null entry.
    unt.m_apKla.insert(unt.m_apKla.begin(), nullptr);
    EXPECT_FALSE(unt.HasElement(s.k1a, 0));
}

TEST_F(UntAbfragenTest, MembershipByNamePattern)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo, s.r101, s.r101}, {s.ma, {s.k1b}, nullptr, nullptr, s.r102}});
    EXPECT_TRUE(unt.HasElementName("1*", 'K', 0));
    EXPECT_TRUE(unt.HasElementName("Hu?o", 'L', 0));
    EXPECT_FALSE(unt.HasElementName("2*", 'K', 0));
    for (const char art : std::string("=GFKLR")) EXPECT_FALSE(unt.HasElementName("\"\"", art, 0)) << art;
    // Rooms: flag 1 leaves out a planned room that is also the wanted one.
    EXPECT_TRUE(unt.HasElementName("R101", 'R', 0));
    EXPECT_FALSE(unt.HasElementName("R101", 'R', CUnt::kElNullUeberspringen));
    EXPECT_TRUE(unt.HasElementName("R102", 'R', 0));
    EXPECT_TRUE(unt.HasElementName("R102", 'R', CUnt::kElWunschRaum));
    // A null entry ends the scan unless flag 1 passes over it.
    unt.m_apKla.insert(unt.m_apKla.begin(), nullptr);
    EXPECT_FALSE(unt.HasElementName("1b", 'K', 0));
    EXPECT_TRUE(unt.HasElementName("1b", 'K', CUnt::kElNullUeberspringen));
}

TEST_F(UntAbfragenTest, ClassCharactersAreCutToTheClasses)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}}});
    unt.m_aKlaZeichen = {'x', 'y', 'z'};
    EXPECT_EQ(unt.FindKlaZeichen(m_Schule.k1b), 'y');
    EXPECT_EQ(unt.FindKlaZeichen(m_Schule.k2a), 0);
    EXPECT_EQ(unt.GetKlaZeichen(m_Schule.k1a), 'x');
    EXPECT_EQ(unt.m_aKlaZeichen.size(), 2U);
    EXPECT_EQ(unt.GetKlaZeichen(m_Schule.k2a), ' ');
    EXPECT_EQ(unt.GetKlaZeichen(m_Schule.hugo), ' ');
    unt.m_aKlaZeichen.resize(1);
    EXPECT_EQ(unt.FindKlaZeichen(m_Schule.k1b), 0);
    EXPECT_EQ(unt.GetKlaZeichen(m_Schule.k1b), ' ');
}

TEST_F(UntAbfragenTest, LessonsOfAnElement)
{
    const fixture::Schule& s = m_Schule;
    CUnt& a = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo, s.r101}});
    CUnt& b = NeuerUnt(2, {{s.ma, {s.k1a}, s.hugo, s.r101}});
    CUnt& c = NeuerUnt(3, {{s.sp, {s.k1b}, s.maier, s.turnhalle}});
    b.m_nFlags2 |= CUnt::kGeloescht;

    CElUntIter iter;
    // A room: the lessons of the list that hold it, deleted ones skipped.
    EXPECT_EQ(iter.First(s.r101), &a);
    EXPECT_EQ(iter.Next(), nullptr);
    // A teacher: its own list, unfiltered.
    EXPECT_EQ(iter.First(s.hugo), &a);
    EXPECT_EQ(iter.Next(), &b);
    EXPECT_EQ(iter.Next(), nullptr);
    EXPECT_EQ(iter.First(s.sp), &c);
    EXPECT_EQ(iter.First(s.k2a), nullptr);
    EXPECT_EQ(UntNummer(&c), 3);
    EXPECT_EQ(UntNummer(nullptr), 0);
}

TEST_F(UntAbfragenTest, WeeklyPeriodTexts)
{
    const struct {
        const char* text;
        int anzahl;
        bool halb;
    } faelle[] = {{"4,5", 5, true}, {"4.5", 5, true}, {"4.0", 4, false}, {"7", 7, false}, {"3,", 3, false},
                  {"", 0, false}};
    for (const auto& fall : faelle) {
        std::uint16_t anzahl = 99;
        EXPECT_EQ(ParseStundenText(fall.text, anzahl), fall.halb) << fall.text;
        EXPECT_EQ(anzahl, fall.anzahl) << fall.text;
    }
    std::uint8_t byte = 0;
    EXPECT_TRUE(ParseStundenByte("260,5", byte));
    EXPECT_EQ(byte, 261 & 0xFF);

    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}}});
    unt.SetStundenText("4,5");
    EXPECT_EQ(unt.m_nStunden, 5);
    EXPECT_EQ(unt.GetStunden10(), 45);
    unt.SetStundenText("3");
    EXPECT_EQ(unt.GetStunden10(), 30);
    EXPECT_EQ(unt.m_nFlags & CUnt::kHalbeStunde, 0U);
}

TEST_F(UntAbfragenTest, HalfPeriodsOfTheLessonList)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}}});
    EXPECT_FALSE(TheUntListe().HasHalbeStunden());
    unt.SetStundenText("2,5");
    EXPECT_TRUE(TheUntListe().HasHalbeStunden());
}

TEST_F(UntAbfragenTest, DaysOfValidityInAMonth)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}}});
    unt.m_VonDatum.Set(20240910, 1);
    unt.m_BisDatum.Set(20250630, 1);
    // Dates not given follow the validity range.
    CZeitbereich bereich;
    bereich.m_Von.Set(20240916, 1);
    bereich.m_nSchulwochen = 5;
    unt.m_pZeitbereich = &bereich;
    EXPECT_EQ(unt.GetVonTag(), TagFromParts(16, 9, 2024, 0));
    EXPECT_EQ(unt.TageImMonat(9), 15);
    EXPECT_EQ(unt.GetWochenAnzahl(), 5);
    unt.m_nLeer = static_cast<std::uint8_t>(unt.m_nLeer & ~CUnt::kLeerVon);
    EXPECT_EQ(unt.GetVonTag(), TagFromParts(10, 9, 2024, 0));
    EXPECT_EQ(unt.TageImMonat(9), 21);
    unt.m_nPeriode = 1;  // no calendar day belongs to period 1
    EXPECT_EQ(unt.TageImMonat(9), 0);
    unt.m_pZeitbereich = nullptr;
    testenv::SetSchuljahr(0, 0);
}

}  // namespace
