// The exams' records through a store and a load of the whole data file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "document/hdoc.h"
#include "exams/klausur.h"
#include "model/fa.h"
#include "model/klausurdatei.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/datenschule.h"

namespace {

class KlausurDateiTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        KlausurDateiAnmelden();
    }
    void TearDown() override
    {
        TheKlausurListe().DeleteAll();
        TheKlausurListe().EinstellungenZuruecksetzen();
        DatenDateiTest::TearDown();
    }
};

TEST_F(KlausurDateiTest, ExamsRoundTripWithCoursesStudentsAndSupervisions)
{
    auto* ma = static_cast<CFa*>(datenschule::Neu('F', "MA"));
    auto* hugo = static_cast<CLe*>(datenschule::Neu('L', "Hugo"));
    auto* maier = static_cast<CLe*>(datenschule::Neu('L', "Maier"));
    auto* r1 = static_cast<CRaum*>(datenschule::Neu('R', "R1"));
    CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
    unt->m_nNummer = 17;
    unt->m_apFa = {ma};
    std::vector<CStudent*> studenten;
    for (int i = 0; i < 150; ++i) {
        studenten.push_back(static_cast<CStudent*>(datenschule::Neu('T', "Student_" + std::to_string(100 + i))));
    }
    WieGeladen();

    const int tag = datenschule::Datum(20241008).GetTag();
    CKlausurListe& liste = TheKlausurListe();
    CKlausur* a = liste.NeueKlausur("Mathe, LK", tag, 2, 3);
    a->m_strText = "Taschenrechner";
    a->m_strStatistik = "LS";
    a->m_aKurse = {CKlausurKurs(unt, ma, 0)};
    a->m_apStudenten = studenten;
    a->AddLehrer(0, hugo);
    a->AddLehrer(0, maier);  // two teachers in one period are both kept
    a->AddRaum(1, r1);
    CKlausur* ohne = liste.NeueKlausur("", 0, 0, 0);  // no day, no periods
    ohne->m_nNummer = 40;
    liste.NeueKlausur("weg", tag, 1, 1)->m_bGeloescht = true;  // not written

    const std::string datei = Schreiben();
    const auto kopf = datenschule::ZeilenMit(datei, "0k");
    ASSERT_EQ(kopf.size(), 2U);
    EXPECT_EQ(kopf[1].substr(0, 19), "0k2  3            ,");
    EXPECT_NE(kopf[1].find(",2,Mathe; LK,20241008,Taschenrechner,LS"), std::string::npos);
    // The students go on in a second line; the exam without students has an
    // empty one.
    EXPECT_EQ(datenschule::ZeilenMit(datei, "kk2").size(), 3U);
    for (const std::string& zeile : datenschule::ZeilenMit(datei, "kk")) EXPECT_LE(zeile.size(), 1200U);

    CloseDocData();  // the exams go with the data they point at
    EXPECT_TRUE(liste.m_apKlausuren.empty());
    Lesen(datei);
    ASSERT_EQ(liste.m_apKlausuren.size(), 2U);
    const CKlausur& ohneGelesen = *liste.m_apKlausuren[0];  // read on the school-year start
    EXPECT_EQ(ohneGelesen.m_nNummer, 40);
    EXPECT_TRUE(ohneGelesen.m_aAufsichten.empty());
    const CKlausur& gelesen = *liste.m_apKlausuren[1];
    EXPECT_EQ(gelesen.m_nNummer, 2);
    EXPECT_EQ(gelesen.m_strName, "Mathe; LK");
    EXPECT_EQ(gelesen.GetTag(), tag);
    EXPECT_EQ(gelesen.m_strText, "Taschenrechner");
    EXPECT_EQ(gelesen.m_strStatistik, "LS");
    ASSERT_EQ(gelesen.m_aKurse.size(), 1U);
    EXPECT_EQ(gelesen.m_aKurse[0].pUnt->m_nNummer, 17);
    EXPECT_EQ(gelesen.m_aKurse[0].pFach->m_strName, "MA");
    EXPECT_EQ(gelesen.m_apStudenten.size(), 150U);
    EXPECT_EQ(gelesen.m_apStudenten.back()->m_strName, "Student_249");
    EXPECT_EQ(gelesen.LehrerText("~", 0), "Hugo~Maier");
    EXPECT_EQ(gelesen.RaumText("~", -1), "R1");
}

TEST_F(KlausurDateiTest, DeletedStudentIsLeftOutAndTheOnesBehindItStay)
{
    auto* eva = static_cast<CStudent*>(datenschule::Neu('T', "Eva"));
    auto* weg = static_cast<CStudent*>(datenschule::Neu('T', "Weg"));
    auto* udo = static_cast<CStudent*>(datenschule::Neu('T', "Udo"));
    WieGeladen();
    CKlausur* klausur = TheKlausurListe().NeueKlausur("A", datenschule::Datum(20241008).GetTag(), 1, 1);
    klausur->m_apStudenten = {eva, weg, udo};
    weg->SetGeloescht(true);
    CAsciZeilen zeilen;
    klausur->WriteRecords(zeilen);
    zeilen.FinishLines();
    ASSERT_EQ(zeilen.Zeilen().size(), 5U);
    EXPECT_EQ(zeilen.Zeilen()[2], "kk2" + datenschule::Blanks(15) + ",Eva,Udo");
    EXPECT_EQ(zeilen.Zeilen()[3], "kk3");  // one period without supervisor
}

TEST_F(KlausurDateiTest, SubRecordsWithoutAnExamAreSkipped)
{
    datenschule::Neu('T', "Eva");
    WieGeladen();
    CKlausurListe& liste = TheKlausurListe();
    liste.ReadRecord("kk2" + datenschule::Blanks(15) + ",Eva");  // before any "0k"
    liste.ReadRecord("0k1  1            ,5,A,20241008");
    liste.DeleteAll();
    liste.ReadRecord("kk2" + datenschule::Blanks(15) + ",Eva");  // the exam read last is gone
    EXPECT_TRUE(liste.m_apKlausuren.empty());
    liste.ReadRecord("0k1  1            ,5,A,20241008");
    liste.ReadRecord("kk2" + datenschule::Blanks(15) + ",Eva,Niemand,");
    ASSERT_EQ(liste.m_apKlausuren.size(), 1U);
    EXPECT_EQ(liste.m_apKlausuren[0]->StudentenText(","), "Eva");
}

}  // namespace

namespace {

TEST_F(KlausurDateiTest, WindowRecordGivesThePlanningSettingsAndIsKeptAsRead)
{
    WieGeladen();
    const std::string satz = "0Dk 0   005 002" + datenschule::Blanks(9) + ",2,1,7";
    LeseZeilen({satz});
    const CKlausurListe& liste = TheKlausurListe();
    EXPECT_FALSE(liste.m_bMitUntNummer);
    EXPECT_EQ(liste.m_nListenProSeite, 5);
    EXPECT_EQ(liste.m_nWochenMaximum, 2);
    EXPECT_EQ(liste.m_nBeschriftung, 2);
    EXPECT_EQ(liste.m_nBeschriftungJedeSeite, 1);
    EXPECT_EQ(liste.m_nDruckWert3, 7);
    EXPECT_EQ(datenschule::ZeilenMit(Schreiben(), "0Dk"), std::vector<std::string>{satz});

    // Blank columns give the defaults: 99 lists per page, at most 3 a week.
    TheKlausurListe().ReadFensterSatz("0Dk 1" + datenschule::Blanks(19) + ",,,");
    EXPECT_TRUE(liste.m_bMitUntNummer);
    EXPECT_EQ(liste.m_nListenProSeite, 99);
    EXPECT_EQ(liste.m_nWochenMaximum, 3);
    EXPECT_EQ(liste.m_nBeschriftung, 2);  // empty fields change nothing
}

}  // namespace

namespace {

TEST_F(KlausurDateiTest, ChangedSettingsMakeAWindowRecordThatReadsBack)
{
    WieGeladen();
    EXPECT_TRUE(datenschule::ZeilenMit(Schreiben(), "0Dk").empty());  // nothing changed, nothing written
    CKlausurListe& liste = TheKlausurListe();
    liste.m_bMitUntNummer = false;
    liste.m_nWochenMaximum = 0;
    liste.m_nBeschriftung = 2;
    liste.m_nBeschriftungJedeSeite = 1;
    const std::string datei = Schreiben();
    ASSERT_EQ(datenschule::ZeilenMit(datei, "0Dk").size(), 1U);
    liste.m_bMitUntNummer = true;
    liste.m_nWochenMaximum = 3;
    liste.m_nBeschriftung = 0;
    liste.m_nBeschriftungJedeSeite = 0;
    Lesen(datei);
    EXPECT_FALSE(liste.m_bMitUntNummer);
    EXPECT_EQ(liste.m_nWochenMaximum, 0);
    EXPECT_EQ(liste.m_nListenProSeite, 99);
    EXPECT_EQ(liste.m_nBeschriftung, 2);
    EXPECT_EQ(liste.m_nBeschriftungJedeSeite, 1);
    EXPECT_EQ(datenschule::ZeilenMit(Schreiben(), "0Dk"), datenschule::ZeilenMit(datei, "0Dk"));

    // The next document does not inherit them.
    CloseDocData();
    EXPECT_TRUE(liste.m_bMitUntNummer);
    EXPECT_EQ(liste.m_nBeschriftung, 0);
}

}  // namespace
