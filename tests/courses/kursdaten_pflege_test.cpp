// Changes on course lessons and their students: merging the students of two
// lessons, taking lessons out of the course choice, cleaning the choices up,
// the check before the timetable optimisation, and the bands of a lesson.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "courses/kursdaten_pflege.h"
#include "courses/wahlschule.h"
#include "model/daten.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "support/testenv.h"

namespace {

class KursDatenPflegeTest : public WahlSchulTest {
protected:
    static CRecordingSink& Boxen() { return testenv::Meldungen(); }
};

TEST_F(KursDatenPflegeTest, MergeAsksAboutAStudentWithASubjectInBothLessons)
{
    CUnt& ziel = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& quelle = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    Waehle(eva, {{&ziel, m_Schule.de}}, &ziel, m_Schule.de);
    Waehle(eva, {{&quelle, m_Schule.ma}}, &quelle, m_Schule.ma);

    Boxen().antwort = IDCANCEL;
    EXPECT_FALSE(ziel.MergeKursStudenten(quelle, 0));
    ASSERT_EQ(Boxen().boxes.size(), 1U);
    const std::string& text = Boxen().boxes.front().text;
    for (const char* teil : {"Student hat zwei Fächer in einer Kopplung.", "Unterricht: 12", "Student: Eva", "Fächer: DE, MA"}) {
        EXPECT_NE(text.find(teil), std::string::npos) << teil;
    }
    // The question alone changes nothing.
    EXPECT_EQ(Namen(ziel), (std::vector<std::string>{"Eva"}));
    Boxen().antwort = IDOK;
    EXPECT_TRUE(ziel.MergeKursStudenten(quelle, 0));
    EXPECT_EQ(eva.m_apWahlen[1]->m_pKurs, &quelle);

    // Flag 2 applies without a question; the source being deleted, the
    // student's source choice goes.
    Boxen().Clear();
    quelle.m_nFlags2 |= CUnt::kGeloescht;
    TheUntListe().ClearAenderung(CUntListe::kKurswahlen);
    EXPECT_TRUE(ziel.MergeKursStudenten(quelle, CUnt::kKursMergeStill));
    EXPECT_TRUE(Boxen().boxes.empty());
    ASSERT_EQ(eva.m_apWahlen.size(), 1U);
    EXPECT_EQ(eva.m_apWahlen.front()->m_pKurs, &ziel);
    EXPECT_TRUE(TheUntListe().HatAenderung(CUntListe::kKurswahlen));
}

TEST_F(KursDatenPflegeTest, MergeMovesAStudentOfTheSourceOnlyWithOneChoice)
{
    CUnt& ziel = koppschule::NeuerUnt(12, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    CUnt& quelle = Kurs(14, m_Schule.de, {m_Schule.k1a});
    CStudent& udo = Student("Udo", m_Schule.k1a);
    CWal& wal = Waehle(udo, {{&quelle, m_Schule.de}}, &quelle, m_Schule.de);
    CStudent& ute = Student("Ute", m_Schule.k1a);
    CWal& nurAlternative = Waehle(ute, {{&quelle, m_Schule.de}});

    EXPECT_TRUE(ziel.MergeKursStudenten(quelle, CUnt::kKursMergeFragen));
    ASSERT_TRUE(ziel.HasSchueler());
    EXPECT_EQ(Namen(ziel), (std::vector<std::string>{"Udo"}));
    ASSERT_EQ(udo.m_apWahlen.size(), 1U);  // one choice of the target, not two
    EXPECT_EQ(wal.m_pKurs, &ziel);
    EXPECT_EQ(wal.m_aEintraege.front().m_pKurs, &ziel);
    EXPECT_EQ(nurAlternative.m_aEintraege.front().m_pKurs, &ziel);

    // Without a student list the source gives nothing to merge.
    CUnt& ohne = koppschule::NeuerUnt(16, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    EXPECT_TRUE(ziel.MergeKursStudenten(ohne, 0));
}

TEST_F(KursDatenPflegeTest, RemoveKurseAusWahlenAsksOnceAndCleansTheChoicesUp)
{
    EXPECT_FALSE(RemoveKurseAusWahlen({}, nullptr));
    EXPECT_TRUE(Boxen().boxes.empty());

    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a, m_Schule.k1b});
    CUnt& ma = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    CUnt& sp = Kurs(16, m_Schule.sp, {m_Schule.k1a});
    CStudent& a = Student("a", m_Schule.k1a);
    CStudent& b = Student("b", m_Schule.k1b);
    CWal& nurDe = Waehle(a, {{&de, m_Schule.de}}, &de, m_Schule.de);
    CWal& deOderSp = Waehle(b, {{&de, m_Schule.de}, {&sp, m_Schule.sp}}, &de, m_Schule.de);
    std::ignore = nurDe;
    const std::vector<CElement*> elemente{m_Schule.hugo, nullptr};

    Boxen().antwort = IDNO;
    EXPECT_FALSE(RemoveKurseAusWahlen({&de, &ma}, &elemente));
    ASSERT_EQ(Boxen().boxes.size(), 1U);
    EXPECT_EQ(Boxen().boxes.front().text,
              "Folgende Unterrichte sollen aus der Studenten-Kurs-Wahl entfernt werden:\n"
              "Anzahl Unterrichte: 2\n"
              "12/Hugo, 14\n"
              "Diese(r) Unterricht(e) wurde von Studenten individuell gewählt\n"
              "Anzahl Studenten: 2\n"
              "Diese Studenten kommen aus folgenden Klassen:\n"
              "1a, 1b\n"
              "Unterrichte aus Kurwahl nehmen ?\n"
              "(für individuelle Studentenwahl nicht mehr anbieten)");
    EXPECT_TRUE(de.HasSchueler());

    Boxen().antwort = IDYES;
    EXPECT_TRUE(RemoveKurseAusWahlen({&de, &ma}, nullptr));
    EXPECT_FALSE(de.HasSchueler());
    EXPECT_FALSE(ma.HasSchueler());
    EXPECT_TRUE(a.m_apWahlen.empty());
    ASSERT_EQ(b.m_apWahlen.size(), 1U);
    EXPECT_EQ(b.m_apWahlen.front().get(), &deOderSp);
    EXPECT_EQ(deOderSp.m_pKurs, nullptr);
    ASSERT_EQ(deOderSp.m_aEintraege.size(), 1U);
    EXPECT_EQ(deOderSp.m_aEintraege.front().m_pKurs, &sp);
}

TEST_F(KursDatenPflegeTest, EmptyCourseLessonsStopTheOptimisationUnlessTakenOut)
{
    CUnt& belegt = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    Waehle(eva, {{&belegt, m_Schule.de}}, &belegt, m_Schule.de);
    koppschule::NeuerUnt(13, {{m_Schule.de, {m_Schule.k1a}, nullptr}});  // no course at all
    EXPECT_TRUE(CheckLeereKurse());
    EXPECT_TRUE(Boxen().boxes.empty());

    CUnt& leer1 = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    CUnt& leer2 = Kurs(15, m_Schule.sp, {m_Schule.k1a});
    CUnt& geloescht = Kurs(16, m_Schule.sp, {m_Schule.k1a});
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    Boxen().antwort = IDNO;
    EXPECT_FALSE(CheckLeereKurse());
    ASSERT_EQ(Boxen().boxes.size(), 1U);
    const std::string& text = Boxen().boxes.front().text;
    EXPECT_EQ(text.rfind("Die Optimierung kann nicht gestartet werden", 0), 0U);
    EXPECT_NE(text.find("Unterricht: 14,...\nAnzahl Unterrichte: 2"), std::string::npos);
    EXPECT_TRUE(leer1.HasSchueler());

    Boxen().antwort = IDYES;
    TheUntListe().ClearAenderung(CUntListe::kKurswahlen);
    EXPECT_TRUE(CheckLeereKurse());
    EXPECT_FALSE(leer1.HasSchueler());
    EXPECT_FALSE(leer2.HasSchueler());
    EXPECT_TRUE(belegt.HasSchueler());
    EXPECT_TRUE(geloescht.HasSchueler());
    EXPECT_TRUE(TheUntListe().HatAenderung(CUntListe::kKurswahlen));
}

TEST_F(KursDatenPflegeTest, RemoveKursStudentCountsAndBandsOfALessonSkipDeletedOnes)
{
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    Liste(de) = {&eva, &eva};
    EXPECT_EQ(RemoveKursStudent(de, eva), 1);
    EXPECT_EQ(Liste(de).size(), 1U);
    EXPECT_EQ(RemoveKursStudent(ma, eva), 0);
    EXPECT_EQ(TheKursDaten().m_nEntfernteStudenten, 1);

    const auto band = [](const char* name, char art, std::vector<CUnt*> unterrichte) {
        auto folge = std::make_unique<CUntFolg>(art);
        folge->m_strName = name;
        folge->m_apUnterrichte = std::move(unterrichte);
        CUntFolg* zeiger = folge.get();
        TheDaten().m_apUntFolgen.push_back(std::move(folge));
        return zeiger;
    };
    band("B1", CUntFolg::kKursband, {&de, &ma});
    band("F1", CUntFolg::kFolge, {&de});
    band("B2", CUntFolg::kKursband, {&ma});
    band("B3", CUntFolg::kKursband, {&de})->m_nFlags1 |= CUntFolg::kGeloescht;
    band("B4", CUntFolg::kKursband, {&de});

    std::vector<CUntFolg*> baender;
    FindBaenderMitUnt(&de, baender);
    EXPECT_EQ(baender.size(), 2U);
    EXPECT_EQ(GetBandText(&de), "B1, B4");
    EXPECT_EQ(GetBandText(&ma), "B1, B2");
    EXPECT_EQ(GetBandText(nullptr), "");
}

}  // namespace
