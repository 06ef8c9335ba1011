// The course-year change: which courses and students the two grids list for
// a class and its previous-year class, marking lessons and students, the
// cell texts, and carrying the marks out on the school.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "courses/lektjahr_fenster.h"
#include "courses/lektjahr_wechsel.h"
#include "courses/wahlschule.h"
#include "grid/gridkern.h"
#include "grid/gridwert.h"
#include "model/kurs.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "support/testenv.h"

namespace {

// 1a is last year's class of 2a. Lessons: 10 German of 1a; 11 German and
// maths of 1a (two courses of one lesson); 12 maths of 1a and 2a; 13 German
// of 1a and sport of 1b (only the German course is listed).
class LektJahrTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        vj = m_Schule.k1a;
        neu = m_Schule.k2a;
        u10 = &Kurs(10, m_Schule.de, {vj});
        u11 = &koppschule::NeuerUnt(11, {{m_Schule.de, {vj}}, {m_Schule.ma, {vj}}});
        u11->SetSchuelerListe(1);
        u12 = &Kurs(12, m_Schule.ma, {vj, neu});
        u13 = &koppschule::NeuerUnt(13, {{m_Schule.de, {vj}}, {m_Schule.sp, {m_Schule.k1b}}});
        u13->SetSchuelerListe(1);
        KursAus(u10, m_Schule.de, {vj});
        KursAus(u11, m_Schule.de, {vj});
        KursAus(u11, m_Schule.ma, {vj});
        KursAus(u12, m_Schule.ma, {vj, neu});
        KursAus(u13, m_Schule.de, {vj});
        KursAus(u13, m_Schule.sp, {m_Schule.k1b});
    }
    void KursAus(CUnt* unt, CFa* fach, std::vector<CKla*> klassen)
    {
        auto kurs = std::make_unique<CKurs>(unt, fach);
        kurs->m_apKla = std::move(klassen);
        m_Kurse.push_back(std::move(kurs));
    }
    std::vector<CKurs*> Kurse() const
    {
        std::vector<CKurs*> kurse;
        for (const auto& k : m_Kurse) kurse.push_back(k.get());
        return kurse;
    }
    void Fuellen(const std::vector<CStudent*>& studenten)
    {
        m_Wechsel.Fill(Kurse(), studenten);
        m_Wechsel.SetKlassen(neu, vj);
    }
    // The lesson row of the lesson and subject.
    std::size_t Zeile(const CUnt* unt, const CFa* fach) const
    {
        for (std::size_t i = 0; i < m_Wechsel.m_apUntZeilen.size(); ++i) {
            const CJahrWUnt& r = *m_Wechsel.m_apUntZeilen[i];
            if (r.m_pUnt == unt && r.m_pFa == fach) return i;
        }
        ADD_FAILURE() << "no row";
        return 0;
    }
    CJahrWUnt& Satz(const CUnt* unt, const CFa* fach) { return *m_Wechsel.m_apUntZeilen[Zeile(unt, fach)]; }
    std::vector<std::string> UntZeilen() const
    {
        std::vector<std::string> zeilen;
        for (const CJahrWUnt* r : m_Wechsel.m_apUntZeilen) {
            zeilen.push_back(std::to_string(r->m_pUnt->m_nNummer) + r->m_pFa->m_strName);
        }
        return zeilen;
    }
    std::vector<std::string> StudentZeilen() const
    {
        std::vector<std::string> zeilen;
        for (const CJahrWStudent* r : m_Wechsel.m_apStudentZeilen) zeilen.push_back(r->m_pStudent->m_strName);
        return zeilen;
    }

    CKla* vj = nullptr;
    CKla* neu = nullptr;
    CUnt* u10 = nullptr;
    CUnt* u11 = nullptr;
    CUnt* u12 = nullptr;
    CUnt* u13 = nullptr;
    std::vector<std::unique_ptr<CKurs>> m_Kurse;
    CJahrWechsel m_Wechsel;
};

TEST_F(LektJahrTest, RowsListCoursesAndStudentsOfTheChosenClasses)
{
    CStudent& eva = Student("Eva", vj);
    CStudent& tom = Student("Tom", neu);
    Student("Udo", m_Schule.k1b);
    Student("Ohne");
    CStudent& weg = Student("Weg", vj);
    weg.SetGeloescht(true);
    m_Wechsel.Fill(Kurse(), {&eva, &tom, &weg});
    // Without a new class both grids are empty and marking does nothing.
    EXPECT_TRUE(m_Wechsel.m_apUntZeilen.empty());
    EXPECT_TRUE(m_Wechsel.m_apStudentZeilen.empty());
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeLoeschen, 0, 3);
    EXPECT_FALSE(m_Wechsel.Hat(CJahrWechsel::kVorgemerkt));
    EXPECT_EQ(m_Wechsel.m_aStudenten.size(), 2U);

    m_Wechsel.SetKlassen(neu, vj);
    // The sport course of lesson 13 stays out: its own line holds neither class.
    EXPECT_EQ(UntZeilen(), (std::vector<std::string>{"10DE", "11DE", "11MA", "12MA", "13DE"}));
    EXPECT_EQ(StudentZeilen(), (std::vector<std::string>{"Eva", "Tom"}));
    EXPECT_EQ(Satz(u12, m_Schule.ma).m_pAktuell, vj);
    EXPECT_EQ(Satz(u12, m_Schule.ma).m_pSchonNeu, neu);
    EXPECT_EQ(m_Wechsel.ClassHeading(true), "1a Vorj.-Kl.");
    EXPECT_EQ(m_Wechsel.ClassHeading(false), "2a Klasse");

    // Only the new class: lessons of 2a alone, students of 2a.
    m_Wechsel.SetKlassen(neu, nullptr);
    EXPECT_EQ(UntZeilen(), (std::vector<std::string>{"12MA"}));
    EXPECT_EQ(StudentZeilen(), (std::vector<std::string>{"Tom"}));
    EXPECT_EQ(m_Wechsel.ClassHeading(true), "Vorj.-Kl.");
}

TEST_F(LektJahrTest, PreviousClassFollowsTheChosenClass)
{
    CKla* k1b = m_Schule.k1b;
    const std::vector<CKla*> klassen{vj, k1b, neu};
    neu->m_strVorjahrName = "1b";
    vj->m_strVorjahrName.clear();
    struct Fall {
        const char* name;
        CKla* gewaehlt;
        CKla* vorher;
        CKla* aktuell;
        CKla* erwartet;
    };
    const Fall faelle[] = {
        {"named: the class of that name", neu, nullptr, vj, k1b},
        {"unnamed after named: blank", vj, neu, k1b, nullptr},
        {"unnamed after unnamed: stays", vj, vj, k1b, k1b},
        {"unnamed first choice: stays", vj, nullptr, nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(CJahrWechsel::FolgeVorjahr(f.gewaehlt, f.vorher, f.aktuell, klassen), f.erwartet) << f.name;
    }
    // A name no class begins with keeps the previous choice.
    neu->m_strVorjahrName = "9z";
    EXPECT_EQ(CJahrWechsel::FolgeVorjahr(neu, nullptr, vj, klassen), vj);
    // The first class beginning with the name.
    neu->m_strVorjahrName = "1";
    EXPECT_EQ(CJahrWechsel::FolgeVorjahr(neu, nullptr, nullptr, klassen), vj);
}

// Marking lessons: each case a sequence of commands on one row.
TEST_F(LektJahrTest, LessonMarksFollowTheirRules)
{
    constexpr int K = CJahrWechsel::kMarkeKopieren;
    constexpr int H = CJahrWechsel::kMarkeHochstufen;
    constexpr int L = CJahrWechsel::kMarkeLoeschen;
    constexpr int Z = CJahrWechsel::kMarkeZurueck;
    struct Fall {
        const char* name;
        int lesson;  // 10 or 12
        std::vector<int> befehle;
        std::uint8_t marke;
        bool geplantNeu;  // planned class is the new class
        const char* textVj;
        const char* textNeu;
    };
    const Fall faelle[] = {
        {"promote", 10, {H}, CJahrWUnt::kHochstufen, true, "(1a)->2a", "(1a) -> 2a"},
        {"copy", 10, {K}, CJahrWUnt::kKopieren, true, "1a -> 2a", "1a -> 2a"},
        {"copy then promote", 10, {K, H}, CJahrWUnt::kHochstufen, true, "(1a)->2a", "(1a) -> 2a"},
        {"promote then copy", 10, {H, K}, CJahrWUnt::kKopieren, true, "1a -> 2a", "1a -> 2a"},
        {"promote twice", 10, {H, H}, 0, false, "1a", ""},
        {"promote then delete", 10, {H, L}, CJahrWUnt::kLoeschen, false, "1a", ""},
        {"copy then delete", 10, {K, L}, CJahrWUnt::kLoeschen, false, "1a", ""},
        {"delete then promote", 10, {L, H}, CJahrWUnt::kLoeschen, false, "1a", ""},
        {"delete twice", 10, {L, L}, 0, false, "1a", ""},
        {"promote then undo", 10, {H, Z}, 0, false, "1a", ""},
        {"both classes: promote", 12, {H}, 0, false, "1a", "2a"},
        {"both classes: copy", 12, {K}, 0, false, "1a", "2a"},
        {"both classes: delete", 12, {L}, CJahrWUnt::kLoeschen, false, "1a", "2a"},
    };
    for (const Fall& f : faelle) {
        m_Wechsel.Fill(Kurse(), {});
        m_Wechsel.SetDefaults();
        m_Wechsel.SetKlassen(neu, vj);
        CUnt* unt = f.lesson == 10 ? u10 : u12;
        CFa* fach = f.lesson == 10 ? m_Schule.de : m_Schule.ma;
        const std::size_t zeile = Zeile(unt, fach);
        for (int befehl : f.befehle) m_Wechsel.MarkLessons(befehl, zeile, zeile);
        const CJahrWUnt& r = Satz(unt, fach);
        EXPECT_EQ(r.m_nMarke, f.marke) << f.name;
        EXPECT_EQ(r.m_pGeplant, f.geplantNeu ? neu : nullptr) << f.name;
        EXPECT_EQ(r.m_apPlan.front(), f.geplantNeu ? neu : vj) << f.name;
        EXPECT_EQ(r.ClassText(vj).m_strText, f.textVj) << f.name;
        EXPECT_EQ(r.ClassText(neu).m_strText, f.textNeu) << f.name;
        // The lesson itself is untouched until the marks are carried out.
        EXPECT_EQ(unt->m_apKla.front(), vj) << f.name;
    }
}

TEST_F(LektJahrTest, LessonMarksSpreadToEveryCourseOfTheLesson)
{
    Fuellen({});
    const std::size_t de = Zeile(u11, m_Schule.de);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeHochstufen, de, de);
    EXPECT_TRUE(m_Wechsel.Hat(CJahrWechsel::kVorgemerkt));
    const CJahrWUnt& ma = Satz(u11, m_Schule.ma);
    EXPECT_EQ(ma.m_nMarke, CJahrWUnt::kHochstufen);
    EXPECT_EQ(ma.m_pGeplant, neu);
    EXPECT_EQ(ma.m_apPlan, std::vector<CKla*>{neu});
    // A selection over several rows: the first fixes the direction, the
    // row of lesson 12 (holding both classes) is passed over.
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeKopieren, Zeile(u10, m_Schule.de), Zeile(u13, m_Schule.de));
    for (const CJahrWUnt* r : m_Wechsel.m_apUntZeilen) {
        EXPECT_EQ(r->m_nMarke, r->m_pUnt == u12 ? 0 : CJahrWUnt::kKopieren) << r->m_pUnt->m_nNummer;
    }
    // Undo clears without setting the pending mark again.
    m_Wechsel.m_nZustand = 0;
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeZurueck, 0, m_Wechsel.m_apUntZeilen.size() - 1);
    for (const CJahrWUnt& r : m_Wechsel.m_aUnt) EXPECT_EQ(r.m_nMarke, 0);
    EXPECT_FALSE(m_Wechsel.Hat(CJahrWechsel::kVorgemerkt));
}

TEST_F(LektJahrTest, StudentMarksFollowTheFirstSelectedRow)
{
    CStudent& a = Student("A", vj);
    CStudent& b = Student("B", vj);
    CStudent& c = Student("C", vj);
    CStudent& d = Student("D", neu);
    m_Wechsel.Fill(Kurse(), {&a, &b, &c, &d});
    // C is promoted to 1b first, then A and B to 2a.
    m_Wechsel.SetKlassen(m_Schule.k1b, vj);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeHochstufen, 2, 2);
    m_Wechsel.SetKlassen(neu, vj);
    ASSERT_EQ(StudentZeilen(), (std::vector<std::string>{"A", "B", "C", "D"}));
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeHochstufen, 0, 1);
    const auto& s = m_Wechsel.m_aStudenten;
    EXPECT_EQ(s[0].m_pZiel, neu);
    EXPECT_EQ(s[0].ClassText(vj).m_strText, "(1a)->2a");
    EXPECT_EQ(s[0].ClassText(neu).m_strText, "1a -> 2a");
    EXPECT_EQ(s[3].ClassText(neu).m_strText, "2a");
    EXPECT_EQ(s[3].ClassText(vj).m_strText, "");
    // The first row is promoted: the promotion to 2a goes, C keeps its
    // target 1b, D (not of the previous class) is passed over.
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeHochstufen, 3, 0);
    EXPECT_EQ(s[0].m_nMarke, 0);
    EXPECT_EQ(s[1].m_pZiel, nullptr);
    EXPECT_EQ(s[2].m_pZiel, m_Schule.k1b);
    EXPECT_EQ(s[2].m_nMarke, CJahrWStudent::kHochschulen);
    EXPECT_EQ(s[3].m_nMarke, 0);
    // Deleting clears the promotion; a deleted row is passed over by promote.
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeLoeschen, 2, 2);
    EXPECT_EQ(s[2].m_nMarke, CJahrWStudent::kLoeschen);
    EXPECT_EQ(s[2].m_pZiel, nullptr);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeHochstufen, 2, 2);
    EXPECT_EQ(s[2].m_nMarke, CJahrWStudent::kLoeschen);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeZurueck, 0, 3);
    for (const CJahrWStudent& r : s) EXPECT_EQ(r.m_nMarke, 0);
}

TEST_F(LektJahrTest, LessonCellTexts)
{
    CJahrWUnt r;
    r.m_pUnt = u10;
    r.m_apPlan = {vj};
    struct Fall {
        std::uint8_t marke;
        CKla* aktuell;
        CKla* schonNeu;
        CKla* geplant;
        CKla* spalte;
        const char* text;
        EJahrWFarbe farbe;
    };
    CKla* k1b = m_Schule.k1b;
    const Fall faelle[] = {
        {0, vj, nullptr, nullptr, neu, "", EJahrWFarbe::Normal},
        {0, vj, nullptr, nullptr, vj, "1a", EJahrWFarbe::Normal},
        {CJahrWUnt::kKopieren, vj, nullptr, neu, vj, "1a -> 2a", EJahrWFarbe::Aenderung},
        {CJahrWUnt::kHochstufen, vj, nullptr, neu, neu, "(1a) -> 2a", EJahrWFarbe::Aenderung},
        {0, neu, neu, k1b, k1b, "2a -> 1b", EJahrWFarbe::Aenderung},
        {0, neu, neu, k1b, neu, "(2a)->1b", EJahrWFarbe::Loeschung},
        {0, neu, neu, nullptr, neu, "2a", EJahrWFarbe::Normal},
        {0, vj, nullptr, nullptr, nullptr, "", EJahrWFarbe::Normal},
    };
    for (const Fall& f : faelle) {
        r.m_nMarke = f.marke;
        r.m_pAktuell = f.aktuell;
        r.m_pSchonNeu = f.schonNeu;
        r.m_pGeplant = f.geplant;
        const CJahrWText t = r.ClassText(f.spalte);
        EXPECT_EQ(t.m_strText, f.text);
        EXPECT_EQ(t.m_eFarbe, f.farbe) << f.text;
    }
}

TEST_F(LektJahrTest, CarryingOutACopyMovesThePromotedStudentsChoices)
{
    CStudent& eva = Student("Eva", vj);
    CStudent& max = Student("Max", vj);
    Waehle(eva, {{u10, m_Schule.de}}, u10, m_Schule.de);
    Waehle(max, {{u10, m_Schule.de}}, u10, m_Schule.de);
    Fuellen({&eva, &max});
    const std::size_t zeile = Zeile(u10, m_Schule.de);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeKopieren, zeile, zeile);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeHochstufen, 0, 0);
    const int anzahl = TheUntListe().GetCount();

    m_Wechsel.Apply(CJahrWechsel::kOhneFenster);

    ASSERT_EQ(TheUntListe().GetCount(), anzahl + 1);
    CUnt* kopie = m_Wechsel.m_aUnt.front().m_pKopie;
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(kopie->m_nNummer, u10->m_nNummer);
    EXPECT_EQ(kopie->m_apKla, std::vector<CKla*>{neu});
    EXPECT_EQ(u10->m_apKla, std::vector<CKla*>{vj});
    EXPECT_EQ(eva.m_pKlasse, neu);
    EXPECT_EQ(eva.m_apWahlen.size(), 1U);
    EXPECT_EQ(eva.m_apWahlen.front()->m_pKurs, kopie);
    EXPECT_EQ(max.m_apWahlen.front()->m_pKurs, u10);
    EXPECT_EQ(Namen(*kopie), std::vector<std::string>{"Eva"});
    EXPECT_EQ(Namen(*u10), std::vector<std::string>{"Max"});
}

TEST_F(LektJahrTest, CarryingOutPromotionDeletionAndDeletedStudents)
{
    CStudent& eva = Student("Eva", vj);
    CStudent& max = Student("Max", vj);
    CStudent& udo = Student("Udo", vj);
    Waehle(eva, {{u11, m_Schule.de}, {nullptr, m_Schule.sp}}, u11, m_Schule.de);
    Waehle(max, {{u10, m_Schule.de}}, u10, m_Schule.de);
    // An open maths choice of Max: linked to the promoted maths course.
    CWal& offen = Waehle(max, {{nullptr, m_Schule.ma}});
    offen.m_pFa = m_Schule.ma;
    Waehle(udo, {{u10, m_Schule.de}}, u10, m_Schule.de);
    Fuellen({&eva, &max, &udo});
    const std::size_t zeile11 = Zeile(u11, m_Schule.ma);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeHochstufen, zeile11, zeile11);
    const std::size_t zeile10 = Zeile(u10, m_Schule.de);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeLoeschen, zeile10, zeile10);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeHochstufen, 0, 1);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeLoeschen, 2, 2);

    m_Wechsel.Apply(CJahrWechsel::kOhneFenster);

    EXPECT_EQ(u11->m_apKla, std::vector<CKla*>{neu});
    EXPECT_TRUE(u10->IsGeloescht());
    // Eva follows her promoted course; her alternative without a course is dropped.
    EXPECT_EQ(eva.m_pKlasse, neu);
    ASSERT_EQ(eva.m_apWahlen.size(), 1U);
    EXPECT_EQ(eva.m_apWahlen.front()->m_pKurs, u11);
    EXPECT_EQ(eva.m_apWahlen.front()->m_aEintraege.size(), 1U);
    EXPECT_EQ(max.m_pKlasse, neu);
    // The German choice lost its deleted course and, left without an
    // alternative, went; the open maths choice is linked.
    ASSERT_EQ(max.m_apWahlen.size(), 1U);
    EXPECT_EQ(max.m_apWahlen[0]->m_pKurs, u11);
    EXPECT_EQ(max.m_apWahlen[0]->m_aEintraege.front().m_pKurs, u11);
    EXPECT_TRUE(udo.IsGeloescht());
    EXPECT_TRUE(udo.m_apWahlen.empty());
    EXPECT_EQ(udo.m_pKlasse, vj);
}

TEST_F(LektJahrTest, LessonMarksAreCarriedOutWithoutStudents)
{
    Fuellen({});
    const std::size_t zeile10 = Zeile(u10, m_Schule.de);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeHochstufen, zeile10, zeile10);
    const std::size_t zeile13 = Zeile(u13, m_Schule.de);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeKopieren, zeile13, zeile13);
    // Two courses of one lesson marked for copying give one copy.
    const std::size_t zeile11 = Zeile(u11, m_Schule.ma);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeKopieren, zeile11, zeile11);
    const int anzahl = TheUntListe().GetCount();
    std::vector<bool> schutz;
    m_Wechsel.Apply(0, [&schutz](bool an) { schutz.push_back(an); });
    EXPECT_EQ(schutz, (std::vector<bool>{true, false}));
    EXPECT_EQ(u10->m_apKla, std::vector<CKla*>{neu});
    ASSERT_EQ(TheUntListe().GetCount(), anzahl + 2);
    EXPECT_EQ(TheUntListe().GetUnt(anzahl)->m_apKla, std::vector<CKla*>{neu});
    EXPECT_EQ(u11->m_apKla, std::vector<CKla*>{vj});
    // Lesson 13 holds 1a in its first place: the copy has 2a there and 1b.
    EXPECT_EQ(TheUntListe().GetUnt(anzahl + 1)->m_apKla, (std::vector<CKla*>{neu, m_Schule.k1b}));
    for (const CJahrWUnt& r : m_Wechsel.m_aUnt) {
        if (r.m_pUnt == u11) {
            EXPECT_EQ(r.m_pKopie, TheUntListe().GetUnt(anzahl));
        }
    }
}

TEST_F(LektJahrTest, StudentMarksAreCarriedOutWithoutCourses)
{
    CStudent& eva = Student("Eva", vj);
    CStudent& udo = Student("Udo", vj);
    Waehle(eva, {{nullptr, m_Schule.de}});
    m_Wechsel.Fill({}, {&eva, &udo});
    m_Wechsel.SetKlassen(neu, vj);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeHochstufen, 0, 0);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeLoeschen, 1, 1);
    m_Wechsel.Apply(CJahrWechsel::kOhneFenster);
    EXPECT_EQ(eva.m_pKlasse, neu);
    // The choice without any course is dropped.
    EXPECT_TRUE(eva.m_apWahlen.empty());
    EXPECT_TRUE(udo.IsGeloescht());
}

// The save road asks about pending marks while the window is open: Yes
// carries them out, No drops the question; OK or Cancel pressed or nothing
// pending ask nothing. Closing the window asks the same question.
TEST_F(LektJahrTest, SavingAsksAboutPendingMarks)
{
    JahrWFensterAnmelden();
    CJahrWFenster* fenster = GetJahrWFenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->m_aPane[CJahrWFenster::kPaneMitte], 300);
    CStudent& eva = Student("Eva", vj);
    struct Fall {
        const char* name;
        bool offen;
        std::uint8_t bits;  // OK / Cancel
        bool markieren;
        int antwort;
        std::size_t fragen;
        bool ausgefuehrt;
    };
    const Fall faelle[] = {
        {"yes", true, 0, true, IDYES, 1, true},
        {"no", true, 0, true, IDNO, 1, false},
        {"nothing pending", true, 0, false, IDYES, 0, false},
        {"cancel pressed", true, CJahrWechsel::kAbbrechen, true, IDYES, 0, false},
        {"ok pressed", true, CJahrWechsel::kOk, true, IDYES, 0, false},
        {"closing asks, the save after it not", false, 0, true, IDYES, 1, true},
    };
    for (const Fall& f : faelle) {
        eva.m_pKlasse = vj;
        fenster->RahmenGeoeffnet();
        CJahrWechsel& w = fenster->m_Wechsel;
        w.Fill(Kurse(), {&eva});
        w.SetKlassen(neu, vj);
        if (f.markieren) w.MarkStudents(CJahrWechsel::kMarkeHochstufen, 0, 0);
        w.m_nZustand |= f.bits;
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = f.antwort;
        if (!f.offen) fenster->RahmenGeschlossen();
        JahrWVorDemSpeichern();
        // (Carrying out recalculates the lessons, which may warn too.)
        std::size_t fragen = 0;
        for (const MeldungBox& box : testenv::Meldungen().boxes) {
            if (box.text.find("vorgemerkten") == std::string::npos) continue;
            ++fragen;
            EXPECT_EQ(box.style & MB_YESNO, static_cast<unsigned>(MB_YESNO));
        }
        EXPECT_EQ(fragen, f.fragen) << f.name;
        EXPECT_EQ(eva.m_pKlasse, f.ausgefuehrt ? neu : vj) << f.name;
        EXPECT_FALSE(w.Hat(CJahrWechsel::kVorgemerkt)) << f.name;
        fenster->RahmenGeschlossen();
    }
    testenv::Meldungen().Clear();
    fenster->Grundstellung();
}

}  // namespace

namespace {

TEST_F(LektJahrTest, ToolbarCommandsFollowClassesSelectionAndRight)
{
    CStudent& eva = Student("Eva", vj);
    CStudent& tom = Student("Tom", neu);
    Fuellen({&eva, &tom});
    const std::size_t z10 = Zeile(u10, m_Schule.de);
    const std::size_t z12 = Zeile(u12, m_Schule.ma);
    constexpr int D = CJahrWechsel::kBefehlLoeschen;
    constexpr int H = CJahrWechsel::kBefehlHochstufen;
    constexpr int K = CJahrWechsel::kBefehlKopieren;
    constexpr int Z = CJahrWechsel::kBefehlZurueck;
    CJahrWechsel& w = m_Wechsel;
    // Lessons grid: lesson 12 (current class 1a) may be promoted, a deleted row not.
    w.m_nAktivesGrid = 1;
    EXPECT_TRUE(w.BefehlAktiv(H, true, 1, z10));
    EXPECT_TRUE(w.BefehlAktiv(K, true, 1, z12));
    for (int befehl : {D, H, K, Z}) EXPECT_FALSE(w.BefehlAktiv(befehl, false, 1, z10)) << befehl;
    w.MarkLessons(CJahrWechsel::kMarkeLoeschen, z10, z10);
    EXPECT_FALSE(w.BefehlAktiv(H, true, 1, z10));
    EXPECT_FALSE(w.BefehlAktiv(K, true, 1, z10));
    EXPECT_TRUE(w.BefehlAktiv(H, true, 2, z10));  // several rows: the rows are passed over one by one
    EXPECT_TRUE(w.BefehlAktiv(Z, true, 1, z10));
    // Students grid: copy never, promote only for a student of the previous class.
    w.m_nAktivesGrid = 2;
    EXPECT_FALSE(w.BefehlAktiv(K, true, 2, 0));
    EXPECT_TRUE(w.BefehlAktiv(H, true, 1, 0));
    EXPECT_FALSE(w.BefehlAktiv(H, true, 1, 1));
    EXPECT_TRUE(w.BefehlAktiv(D, true, 1, 1));
    // Without a previous class neither promote nor copy.
    w.SetKlassen(neu, nullptr);
    EXPECT_FALSE(w.BefehlAktiv(H, true, 2, 0));
    w.m_nAktivesGrid = 1;
    EXPECT_FALSE(w.BefehlAktiv(K, true, 2, 0));
}

TEST_F(LektJahrTest, HighlightsAndDetailRowsFollowTheCurrentRecord)
{
    CStudent& eva = Student("Eva", vj);
    CStudent& max = Student("Max", vj);
    Waehle(eva, {{u11, m_Schule.ma}}, u11, m_Schule.ma);
    Waehle(max, {{u11, m_Schule.ma}});  // chosen, not linked
    Fuellen({&eva, &max});
    const CJahrWUnt& ma = Satz(u11, m_Schule.ma);
    EXPECT_EQ(m_Wechsel.StudentenMitKurs(ma), (std::vector<bool>{true, false}));
    EXPECT_EQ(m_Wechsel.StudentenMitKurs(Satz(u11, m_Schule.de)), (std::vector<bool>{false, false}));
    std::vector<bool> erwartet(m_Wechsel.m_apUntZeilen.size(), false);
    erwartet[Zeile(u11, m_Schule.ma)] = true;
    EXPECT_EQ(m_Wechsel.KurseDesStudenten(*m_Wechsel.m_apStudentZeilen[0]), erwartet);
    const auto detail = m_Wechsel.GleicherUnterricht(ma);
    ASSERT_EQ(detail.size(), 2U);
    EXPECT_EQ(detail[0]->m_pFa, m_Schule.de);
    EXPECT_EQ(detail[1]->m_pFa, m_Schule.ma);
}

}  // namespace

namespace {

TEST_F(LektJahrTest, GridsShowHeadingsMergedChangesAndColours)
{
    CStudent& eva = Student("Eva", vj);
    eva.m_strLangname = "Eva Ernst";
    CStudent& tom = Student("Tom", vj);
    Fuellen({&eva, &tom});
    const std::size_t z10 = Zeile(u10, m_Schule.de);
    const std::size_t z13 = Zeile(u13, m_Schule.de);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeHochstufen, z10, z10);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeKopieren, z13, z13);
    const std::size_t z11 = Zeile(u11, m_Schule.de);
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeLoeschen, z11, z11);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeHochstufen, 0, 0);
    m_Wechsel.MarkStudents(CJahrWechsel::kMarkeLoeschen, 1, 1);

    CGridKern g;
    m_Wechsel.FillLessonGrid(g);
    ASSERT_EQ(g.GetRows(), 2 + static_cast<int>(m_Wechsel.m_apUntZeilen.size()));
    const auto farbeIn = [](const CGridKern& k, int z, int s) {
        return static_cast<std::uint32_t>(k.GetCell(grid::Zelle::Hintergrund, z, s, z, s).AlsInt());
    };
    const auto farbe = [&](int z, int s) { return farbeIn(g, z, s); };
    EXPECT_EQ(g.GetTextMatrix(0, 3), "Unterricht");
    EXPECT_TRUE(g.GetMergeRow(0));
    EXPECT_EQ(g.GetTextMatrix(1, 0), "Fach");
    EXPECT_EQ(g.GetTextMatrix(1, 2), "1a Vorj.-Kl.");
    EXPECT_EQ(g.GetTextMatrix(1, 3), "2a Klasse");
    const int r10 = 2 + static_cast<int>(z10);
    EXPECT_EQ(g.GetTextMatrix(r10, 0), "DE");
    EXPECT_EQ(g.GetTextMatrix(r10, 1), "10");
    EXPECT_EQ(g.GetTextMatrix(r10, 2), "(1a)   ->   2a");
    EXPECT_EQ(g.GetTextMatrix(r10, 3), "(1a)   ->   2a");
    EXPECT_TRUE(g.GetMergeRow(r10));
    EXPECT_EQ(farbe(r10, 3), CJahrWechsel::kFarbeAenderung);
    EXPECT_EQ(g.GetTextMatrix(2 + static_cast<int>(z13), 2), "1a   ->   2a");
    const int r11 = 2 + static_cast<int>(z11);
    EXPECT_EQ(g.GetTextMatrix(r11, 2), "1a");
    EXPECT_FALSE(g.GetMergeRow(r11));
    EXPECT_EQ(farbe(r11, 2), CJahrWechsel::kFarbeLoeschung);
    // Lesson 12 already holds 2a: plain texts, white.
    const int r12 = 2 + static_cast<int>(Zeile(u12, m_Schule.ma));
    EXPECT_EQ(g.GetTextMatrix(r12, 2), "1a");
    EXPECT_EQ(g.GetTextMatrix(r12, 3), "2a");
    EXPECT_NE(farbe(r12, 2), CJahrWechsel::kFarbeLoeschung);

    CGridKern st;
    m_Wechsel.FillStudentGrid(st);
    ASSERT_EQ(st.GetRows(), 4);
    EXPECT_EQ(st.GetTextMatrix(0, 0), "Studenten");
    EXPECT_EQ(st.GetTextMatrix(1, 0), "Student");
    EXPECT_EQ(st.GetTextMatrix(2, 0), "Eva Eva Ernst");
    EXPECT_EQ(st.GetTextMatrix(2, 2), "(1a)   ->   2a");
    EXPECT_EQ(st.GetTextMatrix(3, 1), "1a");
    EXPECT_EQ(farbeIn(st, 3, 0), CJahrWechsel::kFarbeLoeschung);
    EXPECT_EQ(farbeIn(st, 2, 1), CJahrWechsel::kFarbeAenderung);

    // Refilled after the marks are undone: the merge and the colours go.
    m_Wechsel.MarkLessons(CJahrWechsel::kMarkeZurueck, 0, m_Wechsel.m_apUntZeilen.size() - 1);
    m_Wechsel.FillLessonGrid(g);
    EXPECT_FALSE(g.GetMergeRow(r10));
    EXPECT_EQ(g.GetTextMatrix(r10, 2), "1a");
    EXPECT_EQ(g.GetTextMatrix(r10, 3), "");
    EXPECT_EQ(farbe(r10, 3), CJahrWechsel::kFarbeNormal);
    EXPECT_EQ(farbe(r11, 2), CJahrWechsel::kFarbeNormal);
}

// A database layer in which the user lacks one right and which refuses one
// action; it records the actions begun and ended.
class LektJahrDbOhneRecht final : public CUntDbDienst {
public:
    LektJahrDbOhneRecht(int recht, int aktion) : m_nOhneRecht(recht), m_nOhneAktion(aktion) { SetUntDbDienst(this); }
    ~LektJahrDbOhneRecht() override { SetUntDbDienst(nullptr); }
    LektJahrDbOhneRecht(const LektJahrDbOhneRecht&) = delete;
    LektJahrDbOhneRecht& operator=(const LektJahrDbOhneRecht&) = delete;
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int, int, int, int) override { return 1; }
    int HatRecht(int recht, int, int) override { return recht == m_nOhneRecht ? 0 : 1; }
    int BeginAktion(int aktion, int, int) override
    {
        if (aktion == m_nOhneAktion) return 0;
        aktionen.push_back(aktion);
        return 1;
    }
    void EndAktion(int aktion, int, int) override { aktionen.push_back(-aktion); }

    std::vector<int> aktionen;

private:
    int m_nOhneRecht;
    int m_nOhneAktion;
};

// The window's commands and OK test their rights first: without right 249
// the toolbar is off and marks nothing, without right 29 OK carries nothing
// out (but counts as pressed), nor when the database refuses action 29;
// with both the marks are carried out inside database action 29.
TEST_F(LektJahrTest, CommandsAndOkNeedTheirRights)
{
    JahrWFensterAnmelden();
    CJahrWFenster& fenster = *GetJahrWFenster();
    CStudent& eva = Student("Eva", vj);
    struct Fall {
        const char* name;
        int ohneRecht;
        int ohneAktion;
        bool markiert;
        bool ok;
        bool ausgefuehrt;
        std::vector<int> aktionen;
    };
    const Fall faelle[] = {
        {"every right", 0, 0, true, true, true, {29, -29}},
        {"without 249", 249, 0, false, true, false, {29, -29}},
        {"without 29", 29, 0, true, false, false, {}},
        {"action 29 refused", 0, 29, true, false, false, {}},
    };
    for (const Fall& f : faelle) {
        eva.m_pKlasse = vj;
        fenster.RahmenGeoeffnet();
        CJahrWechsel& w = fenster.m_Wechsel;
        w.Fill(Kurse(), {&eva});
        w.SetKlassen(neu, vj);
        w.m_nAktivesGrid = 2;
        LektJahrDbOhneRecht db(f.ohneRecht, f.ohneAktion);
        testenv::Meldungen().Clear();
        EXPECT_EQ(fenster.BefehlFrei(CJahrWechsel::kBefehlHochstufen, 1, 0), f.ohneRecht != 249) << f.name;
        EXPECT_EQ(fenster.BefehlFrei(CJahrWechsel::kBefehlKopieren, 1, 0), false) << f.name << ": students are not copied";
        EXPECT_EQ(fenster.Markieren(CJahrWechsel::kBefehlHochstufen, 0, 0), f.ohneRecht != 249) << f.name;
        EXPECT_EQ(w.m_aStudenten[0].m_pZiel == neu, f.markiert) << f.name;
        EXPECT_EQ(w.Hat(CJahrWechsel::kVorgemerkt), f.markiert) << f.name;
        EXPECT_EQ(fenster.Ok({}), f.ok) << f.name;
        EXPECT_TRUE(w.Hat(CJahrWechsel::kOk)) << f.name;
        EXPECT_EQ(eva.m_pKlasse, f.ausgefuehrt ? neu : vj) << f.name;
        EXPECT_EQ(db.aktionen, f.aktionen) << f.name;
        fenster.RahmenGeschlossen();
    }
    testenv::Meldungen().Clear();
    fenster.Grundstellung();
}

}  // namespace
