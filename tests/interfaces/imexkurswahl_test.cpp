// The course-choice records of students: the course found by number, alias
// or text search, the subject in the course, the questions when nothing
// fits, the alternatives and the choice's text.

#include <gtest/gtest.h>

#include <string>

#include "base/texttabelle.h"
#include "interfaces/elementsatz.h"
#include "interfaces/imexbase.h"
#include "interfaces/imexsatz.h"
#include "model/detail/folgfragen.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"

namespace {

using koppschule::NeuerUnt;

constexpr int kKurswahl = 24;

class ImExKurswahlTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        GleichzeitigFrage().ClearAsked();
        // Course 20: DE and MA for 1a with Hugo; lesson 30: SP for 1a with
        // Maier, no student list.
        m_pKurs = &NeuerUnt(20, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
        m_pKurs->SetSchuelerListe(1);
        m_pKurs->m_aKoppZeilen[1].m_strText2 = "Leistungskurs";
        m_pUnt = &NeuerUnt(30, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.maier}});
    }
    void TearDown() override
    {
        GleichzeitigFrage().ClearAsked();
        SchulTest::TearDown();
    }
    CStudent& Student(const std::string& name)
    {
        auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', name));
        student->m_pKlasse = m_Schule.k1a;
        return *student;
    }
    CUnt* m_pKurs = nullptr;
    CUnt* m_pUnt = nullptr;
};

TEST_F(ImExKurswahlTest, CourseAndSubjectOfARecord)
{
    struct Fall {
        const char* name;
        const char* kurs;     // field 20
        const char* fach;     // field 21
        const char* lehrer;   // field 29
        const char* zeile;    // field 31
        CFa* erwartet;        // the chosen subject; null: no choice
        int fragen;           // questions asked
        int textNr;           // the question's text
    };
    const Fall faelle[] = {
        {"Nummer", "20", "MA", "", "", m_Schule.ma, 0, 0},
        {"OhneFach", "20", "", "", "", m_Schule.de, 0, 0},
        {"Gross", "20", "ma", "", "", m_Schule.ma, 0, 0},
        {"Zeilentext", "20", "DE", "", "Leistungskurs", m_Schule.ma, 0, 0},
        {"Suche", "", "DE", "Hugo", "", m_Schule.de, 0, 0},
        {"FachFehlt", "20", "SP", "", "", nullptr, 1, 49061},
        {"KeinKurs", "99", "SP", "Hugo", "", nullptr, 1, 49060},
        // The course search finds only a lesson: asked, then no course.
        {"NurUnterricht", "", "SP", "Maier", "", nullptr, 2, 49062},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CNachfrageFake fake;
        GleichzeitigFrage().ClearAsked();
        CStudent& student = Student(f.name);
        CImExSatz satz(kKurswahl);
        satz.SetZeile(0, f.name, CImExSatz::kFeldErsetzen);
        satz.SetFeld(20, f.kurs);
        satz.SetFeld(21, f.fach);
        satz.SetFeld(29, f.lehrer);
        satz.SetFeld(31, f.zeile);
        satz.SetFeld(28, "Wunsch");
        ReadImEx(student, satz);
        if (f.erwartet != nullptr) {
            ASSERT_EQ(student.m_apWahlen.size(), 1U);
            EXPECT_EQ(student.m_apWahlen[0]->m_pKurs, m_pKurs);
            EXPECT_EQ(student.m_apWahlen[0]->m_pFa, f.erwartet);
            EXPECT_EQ(student.m_apWahlen[0]->m_strText, "Wunsch");
        } else {
            EXPECT_TRUE(student.m_apWahlen.empty()) << "no choice, no text";
        }
        ASSERT_EQ(static_cast<int>(fake.fragen.size()), f.fragen);
        if (f.fragen > 0) {
            EXPECT_EQ(fake.fragen[0].text.substr(0, 8), LinguaText(f.textNr).substr(0, 8)) << fake.fragen[0].text;
        }
    }
}

TEST_F(ImExKurswahlTest, QuestionsAreAskedOncePerCodeWhenTicked)
{
    CNachfrageFake fake;
    fake.haken = true;
    for (const char* name : {"A", "B"}) {
        CStudent& student = Student(name);
        CImExSatz satz(kKurswahl);
        satz.SetZeile(0, name, CImExSatz::kFeldErsetzen);
        satz.SetFeld(20, "99");
        satz.SetFeld(21, "XX");
        ReadImEx(student, satz);
    }
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_NE(fake.fragen[0].text.find("(" + LinguaText(6020) + ": 1a)"), std::string::npos);
}

TEST_F(ImExKurswahlTest, AlternativesAndOptions)
{
    CUnt& zweiter = NeuerUnt(21, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.schmidt}});
    zweiter.SetSchuelerListe(1);
    CStudent& student = Student("Alt");
    CImExSatz satz(kKurswahl);
    satz.SetZeile(0, "Alt", CImExSatz::kFeldErsetzen);
    satz.SetFeld(20, "20");
    satz.SetFeld(21, "DE");
    satz.SetFeld(24, "21~~20");
    satz.SetFeld(25, "MA~~XX");
    satz.SetFeld(27, "3~~7");
    ReadImEx(student, satz);
    ASSERT_EQ(student.m_apWahlen.size(), 1U);
    const CWal& wahl = *student.m_apWahlen[0];
    // The chosen course is the first entry; the walk ends at the first
    // entry empty in both lists.
    ASSERT_EQ(wahl.m_aEintraege.size(), 2U);
    EXPECT_EQ(wahl.m_aEintraege[1].m_pKurs, &zweiter);
    EXPECT_EQ(wahl.m_aEintraege[1].m_pFa, m_Schule.ma);
    EXPECT_EQ(wahl.m_aEintraege[1].m_nFlags, 3);

    // The export writes the choice back.
    CImExSatz aus(kKurswahl);
    aus.SetSubPositionen(0, -1, -1);
    WriteImEx(student, aus);
    EXPECT_EQ(aus.GetFeld(20), "20");
    EXPECT_EQ(aus.GetFeld(21), "DE");
    EXPECT_EQ(aus.GetFeld(23), "1a");
    EXPECT_EQ(aus.GetFeld(24), "20~21");
    EXPECT_EQ(aus.GetFeld(25), "DE~MA");
    EXPECT_EQ(aus.GetFeld(27), "1~3");

    // Option 0x80 enters the student's class into the course's line;
    // without option 0x800 a lesson without student list is no course.
    CStudent& andere = Student("Andere");
    andere.m_pKlasse = m_Schule.k1b;
    CImExSatz zweit(kKurswahl);
    zweit.AddOptions(0x80);
    zweit.SetZeile(0, "Andere", CImExSatz::kFeldErsetzen);
    zweit.SetFeld(20, "20");
    zweit.SetFeld(21, "DE");
    ReadImEx(andere, zweit);
    ASSERT_EQ(m_pKurs->m_apKla.size(), 2U);
    EXPECT_EQ(m_pKurs->m_apKla[1], m_Schule.k1b);
    EXPECT_EQ(m_pKurs->m_aKoppZeilen[0].m_aKlaIndex.size(), 2U);
    EXPECT_EQ(m_pKurs->m_aKoppZeilen[1].m_aKlaIndex.size(), 1U);

    CNachfrageFake fake;
    CStudent& sport = Student("Sport");
    CImExSatz alle(kKurswahl);
    alle.AddOptions(0x800);
    alle.SetZeile(0, "Sport", CImExSatz::kFeldErsetzen);
    alle.SetFeld(21, "SP");
    alle.SetFeld(29, "Maier");
    ReadImEx(sport, alle);
    EXPECT_TRUE(fake.fragen.empty());
    ASSERT_EQ(sport.m_apWahlen.size(), 1U);
    EXPECT_EQ(sport.m_apWahlen[0]->m_pKurs, m_pUnt);
    EXPECT_NE(m_pUnt->m_pSchueler, nullptr);
}

}  // namespace
