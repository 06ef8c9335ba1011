// The course/student window's lists without the screen: loading, choosing,
// colours, marks, minimum and maximum, the detail pane, copying, finding,
// column layouts and the course-link clean-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/happ.h"
#include "courses/kursbestand.h"
#include "courses/kursliste_berichte.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstud_kern.h"
#include "courses/kursstud_pflege.h"
#include "courses/wahlschule.h"
#include "grid/griderweiterung.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/datenbankrecorder.h"

namespace {

using namespace kursstud;

constexpr std::int32_t kHellblau = 0xffffc8;

class Umgebung final : public IKursStudUmgebung {
public:
    void OhneKlasseMelden(const std::string& text) override { meldungen.push_back(text); }
    std::vector<std::string> meldungen;
};

class KursStudTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        m_pApp = AnsichtenApp("kursstud");
        TheKursBestand().Clear();
        // Grade 1: DE (1a), MA (1a, 1b); grade 2: SP (2a).
        m_pDe = &Kurs(10, m_Schule.de, {m_Schule.k1a}, m_Schule.hugo);
        m_pMa = &Kurs(11, m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.maier);
        m_pSp = &Kurs(12, m_Schule.sp, {m_Schule.k2a});
        m_pAnna = &Student("Anna", m_Schule.k1b);
        m_pBen = &Student("Ben", m_Schule.k1a);
        m_pCarl = &Student("Carl", m_Schule.k2a);
        Waehle(*m_pBen, {{m_pDe, m_Schule.de}}, m_pDe, m_Schule.de);
        Waehle(*m_pAnna, {{m_pMa, m_Schule.ma}}, m_pMa, m_Schule.ma);
        Waehle(*m_pBen, {{m_pMa, m_Schule.ma}}, m_pMa, m_Schule.ma);
    }
    void TearDown() override
    {
        m_pKern.reset();
        TheKursBestand().Clear();
        m_pApp.reset();
        WahlSchulTest::TearDown();
    }
    CKursStudKern& Oeffnen()
    {
        m_pKern = std::make_unique<CKursStudKern>(m_Fenster, m_Kurse, m_Detail, m_Studenten);
        m_pKern->SetUmgebung(&m_Umgebung);
        m_pKern->ErsteAnzeige();
        return *m_pKern;
    }
    // The texts of a logical column in the rows of a list.
    std::vector<std::string> Spalte(int liste, int logisch) const
    {
        std::vector<std::string> texte;
        const CGridKern& g = m_pKern->Grid(liste);
        for (int z = 1; z < g.GetRows(); ++z) texte.push_back(g.GetTextMatrix(z, m_pKern->GridSpalte(liste, logisch)));
        return texte;
    }
    static std::int32_t Hintergrund(const CGridKern& g, int zeile)
    {
        return g.GetCell(grid::Zelle::Hintergrund, zeile, 0, zeile, 0).AlsInt();
    }
    int KursZeile(const std::string& fach) const
    {
        for (int z = 1; z < m_Kurse.GetRows(); ++z) {
            if (m_Kurse.GetTextMatrix(z, m_pKern->GridSpalte(0, kKFach)) == fach) return z;
        }
        return -1;
    }

    std::unique_ptr<CHApp> m_pApp;
    CFensterKursStud m_Fenster;
    CGridKern m_Kurse;
    CGridKern m_Detail;
    CGridKern m_Studenten;
    Umgebung m_Umgebung;
    std::unique_ptr<CKursStudKern> m_pKern;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
    CStudent* m_pAnna = nullptr;
    CStudent* m_pBen = nullptr;
    CStudent* m_pCarl = nullptr;
};

TEST_F(KursStudTest, ListsFollowTheGradeOrClassFilter)
{
    m_Fenster.m_nJahrgang = 1;
    Oeffnen();
    EXPECT_EQ(Spalte(0, kKFach), (std::vector<std::string>{"DE", "MA"}));
    EXPECT_EQ(Spalte(0, kKUnt), (std::vector<std::string>{"10", "11"}));
    EXPECT_EQ(Spalte(0, kKLehrer), (std::vector<std::string>{"Hugo", "Maier"}));
    // The first load takes every student with a class, sorted by class.
    EXPECT_EQ(Spalte(2, kSName), (std::vector<std::string>{"Ben", "Anna", "Carl"}));

    m_Fenster.m_pKlasse = m_Schule.k1b;
    m_pKern->Reload();
    EXPECT_EQ(Spalte(0, kKFach), (std::vector<std::string>{"MA"}));
    EXPECT_EQ(Spalte(2, kSName), (std::vector<std::string>{"Anna"}));
    m_Fenster.m_pKlasse = nullptr;
    m_Fenster.m_nJahrgang = 2;
    m_pKern->Reload();
    EXPECT_EQ(Spalte(2, kSName), (std::vector<std::string>{"Carl"}));
}

TEST_F(KursStudTest, StudentsLeftOutAndRemovedWhileLoading)
{
    Student("Dora", nullptr);
    Student("Emil", m_Schule.k1a).m_nStudentFlags |= CStudent::kExtern;
    CStudent& punkt = Student(".", m_Schule.k1a);
    Waehle(punkt, {{m_pDe, m_Schule.de}});
    Oeffnen();
    EXPECT_EQ(Spalte(2, kSName), (std::vector<std::string>{"Ben", "Anna", "Carl"}));
    EXPECT_TRUE(punkt.IsGeloescht());
    EXPECT_TRUE(punkt.m_apWahlen.empty());
    ASSERT_EQ(m_Umgebung.meldungen.size(), 1U);
    EXPECT_EQ(m_Umgebung.meldungen[0],
              "Student ohne Klasse\nDora\n Bitte tragen Sie eine Klasse ein oder löschen Sie den Studenten!");
}

TEST_F(KursStudTest, ChoosingACourseColoursItsStudentsAndAStudentItsCourses)
{
    Oeffnen();
    m_pKern->SelectKurs(KursZeile("MA"), false);
    EXPECT_EQ(m_Fenster.m_nKursTeilnehmer, 2);
    EXPECT_EQ(Hintergrund(m_Studenten, 1), kHellblau);  // Ben
    EXPECT_EQ(Hintergrund(m_Studenten, 2), kHellblau);  // Anna
    EXPECT_EQ(Hintergrund(m_Studenten, 3), 0xffffff);   // Carl
    EXPECT_EQ(Hintergrund(m_Kurse, KursZeile("MA")), 0xff0000);
    EXPECT_EQ(m_pKern->KursLabel1(), "Gewählter Kurs:MA");
    EXPECT_EQ(m_pKern->DetailLabel2(), "11, MA");
    EXPECT_EQ(m_pKern->DetailLabel1(), "Unterricht:");

    m_pKern->SelectStudent(1, false);  // Ben takes DE and MA
    EXPECT_EQ(Hintergrund(m_Kurse, KursZeile("DE")), kHellblau);
    EXPECT_EQ(Hintergrund(m_Kurse, KursZeile("SP")), 0xffffff);
    EXPECT_EQ(Hintergrund(m_Studenten, 1), 0xff0000);
    EXPECT_EQ(Hintergrund(m_Studenten, 2), 0xffffff);  // only the student is highlighted now
    EXPECT_EQ(m_pKern->StudentLabel1(), "Gew. Student:Ben");
}

TEST_F(KursStudTest, ChoosingPublishesOnlyFromTheActiveChild)
{
    class Aktiv final : public IKursStudUmgebung {
    public:
        [[nodiscard]] bool IstAktivesKind() const override { return true; }
        void Veroeffentlichen(std::uint32_t hint) override { hints.push_back(hint); }
        std::vector<std::uint32_t> hints;
    } aktiv;
    Oeffnen();
    m_pKern->SelectKurs(KursZeile("DE"), true);
    EXPECT_TRUE(m_Umgebung.meldungen.empty());
    EXPECT_NE(TheDaten().m_pAktUnt, m_pDe);
    m_pKern->SetUmgebung(&aktiv);
    m_pKern->SelectKurs(KursZeile("DE"), true);
    m_pKern->SelectStudent(2, true);
    EXPECT_EQ(aktiv.hints, (std::vector<std::uint32_t>{1, 4}));
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pDe);
    EXPECT_EQ(TheDaten().GetAktElemente()[0], m_pAnna);
    m_pKern->SelectKurs(KursZeile("DE"), true);  // already current: nobody is told
    EXPECT_EQ(aktiv.hints.size(), 2U);
    m_pKern->SetUmgebung(nullptr);
    TheDaten().m_pAktUnt = nullptr;
    TheDaten().ClearAktElemente();
}

TEST_F(KursStudTest, MinimumAndMaximumTakeZeroToNinetyNine)
{
    m_pSp->m_pSchueler->m_nMaximum = 30;
    Oeffnen();
    struct Fall {
        const char* text;
        bool gut;
    };
    for (const Fall& f : {Fall{"", true}, Fall{"0", true}, Fall{"99", true}, Fall{"100", false}, Fall{"-1", false},
                          Fall{"1a", false}}) {
        EXPECT_EQ(PruefeSchuelerzahl(f.text).has_value(), f.gut) << f.text;
    }
    const int zeile = KursZeile("SP");
    const int spalte = m_pKern->GridSpalte(0, kKMax);
    EXPECT_EQ(m_Kurse.GetTextMatrix(zeile, spalte), "30");
    testenv::Meldungen().Clear();
    EXPECT_FALSE(m_pKern->PruefeBearbeitung(0, zeile, spalte, "100"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte geben Sie eine Schülerzahl zwischen 0 und 99 ein.");
    EXPECT_EQ(m_pSp->m_pSchueler->m_nMaximum, 30);

    DatenbankRecorder db;
    ASSERT_TRUE(m_pKern->PruefeBearbeitung(0, zeile, spalte, ""));
    m_Kurse.SetTextMatrix(zeile, spalte, "");
    m_pKern->NachBearbeitung(0, zeile, spalte);
    EXPECT_EQ(m_pSp->m_pSchueler->m_nMaximum, 0);
    EXPECT_EQ(m_pSp->m_pSchueler->m_nLeer & CUntSchueler::kMaximumLeer, 0);

    // A refused lesson edit cancels a changed value, without a message.
    db.darfUnt = 0;
    testenv::Meldungen().Clear();
    EXPECT_FALSE(m_pKern->PruefeBearbeitung(0, zeile, m_pKern->GridSpalte(0, kKMin), "5"));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KursStudTest, ACourseWithoutStudentListShowsNoMinimumOrMaximum)
{
    Oeffnen();
    const int zeile = KursZeile("SP");
    CKurs& kurs = *m_pKern->Kurse()[static_cast<std::size_t>(zeile - 1)];
    std::unique_ptr<CUntSchueler> liste = std::move(m_pSp->m_pSchueler);
    m_pKern->FillKursGrid();
    EXPECT_EQ(m_Kurse.GetTextMatrix(zeile, m_pKern->GridSpalte(0, kKMin)), "");
    EXPECT_EQ(m_Kurse.GetTextMatrix(zeile, m_pKern->GridSpalte(0, kKMax)), "");
    EXPECT_FALSE(SetKursGrenze(kurs, kKMax, 5));
    m_pSp->m_pSchueler = std::move(liste);
}

TEST_F(KursStudTest, CheckingAMarkInsideTheSelectionMarksTheWholeRange)
{
    Oeffnen();
    const int spalte = m_pKern->GridSpalte(0, kKMarkiert);
    m_Kurse.SetEditable(1);
    m_Kurse.Select(1, 0, 3, 0);  // rows 1 to 3
    m_Kurse.SetCell(grid::Zelle::Haken, 2, spalte, 2, spalte, grid::kHakenGesetzt);
    m_pKern->NachBearbeitung(0, 2, spalte);
    EXPECT_EQ(m_pKern->MarkierteKurse(), 3);
    for (const CKurs* k : m_pKern->Kurse()) EXPECT_NE(k->m_nFlags & CKurs::kMarkiert, 0);
    EXPECT_EQ(m_pKern->KursLabel2(), "Markierte Kurse: 3");

    // Outside the selection only the edited row changes.
    m_Kurse.Select(1, 0, 1, 0);
    m_Kurse.SetCell(grid::Zelle::Haken, 3, spalte, 3, spalte, grid::kHakenLeer);
    m_pKern->NachBearbeitung(0, 3, spalte);
    EXPECT_EQ(m_pKern->MarkierteKurse(), 2);
}

TEST_F(KursStudTest, TheDetailPaneShowsACoursesStudentsAndAStudentsCourses)
{
    // Carl (2a) chose MA or DE without a course; Ben takes MA, chosen as MA or DE.
    m_pBen->m_apWahlen[1]->AddAlternative(m_pDe, m_Schule.de, nullptr);
    Waehle(*m_pCarl, {{m_pMa, m_Schule.ma}, {m_pDe, m_Schule.de}});
    Oeffnen();
    m_pKern->SelectKurs(KursZeile("MA"), false);
    ASSERT_EQ(m_Detail.GetRows(), 3);
    EXPECT_EQ(m_Detail.GetTextMatrix(1, m_pKern->GridSpalte(1, kDStudent)), "Ben");
    EXPECT_EQ(m_Detail.GetTextMatrix(1, m_pKern->GridSpalte(1, kDAlternativ)), "MA, DE");
    EXPECT_EQ(m_Detail.GetTextMatrix(2, m_pKern->GridSpalte(1, kDKlasse)), "1b");
    EXPECT_EQ(CGridErweiterung::GetRowDataInt(m_Detail, 2), 2);  // Anna's row

    m_pKern->SelectStudent(1, false);  // Ben: DE, then MA with DE as alternative
    ASSERT_EQ(m_Detail.GetRows(), 3);
    EXPECT_EQ(m_pKern->DetailLabel2(), "Ben ");  // the long name only when it differs
    EXPECT_EQ(m_Detail.GetTextMatrix(2, m_pKern->GridSpalte(1, kDFach)), "MA");
    EXPECT_EQ(m_Detail.GetTextMatrix(2, m_pKern->GridSpalte(1, kDKAlternativ)), "DE");
    EXPECT_EQ(m_Detail.GetTextMatrix(2, m_pKern->GridSpalte(1, kDLehrer)), "Maier");

    m_pKern->SelectStudent(3, false);  // Carl: one open choice
    ASSERT_EQ(m_Detail.GetRows(), 2);
    EXPECT_EQ(m_Detail.GetTextMatrix(1, m_pKern->GridSpalte(1, kDKAlternativ)), "MA, DE");
    // No course of 2a has MA or DE: the row points nowhere.
    EXPECT_EQ(CGridErweiterung::GetRowDataInt(m_Detail, 1), -1);
    m_pCarl->m_pKlasse = m_Schule.k1a;
    m_pKern->SelectStudent(3, false);
    EXPECT_EQ(CGridErweiterung::GetRowDataInt(m_Detail, 1), KursZeile("MA"));
    m_pKern->SelectDetailRow(1);
    EXPECT_EQ(m_pKern->AktKurs(), m_pKern->Kurse()[static_cast<std::size_t>(KursZeile("MA") - 1)]);
    EXPECT_EQ(m_Kurse.GetRow(), KursZeile("MA"));
}

TEST_F(KursStudTest, CopyTakesTheShownColumnsButTheMarkOfTheSelectedRows)
{
    Oeffnen();
    for (const int s : {kKTnr, kKStudt, kKMin, kKMax, kKWst, kKWahlen, kKBand}) m_pKern->SpalteUmschalten(0, s);
    m_Kurse.SetIsSelected(KursZeile("MA"), true);
    EXPECT_EQ(m_pKern->CopyKursList(), "Kla.\tUnt.\tFa.\tLe.\t\n1a 1b\t11\tMA\tMaier\t\n");
    m_Studenten.SetIsSelected(1, true);
    EXPECT_EQ(m_pKern->CopyWahlen(), "Ben\tBen\t\tDE\tMA\n");
}

TEST_F(KursStudTest, FindWrapsOnceToTheTop)
{
    Oeffnen();
    const int fach = m_pKern->GridSpalte(0, kKFach);
    EXPECT_EQ(SucheZeile(m_Kurse, "D", fach, 3, true), KursZeile("DE"));
    EXPECT_EQ(SucheZeile(m_Kurse, "S", fach, 4, true), KursZeile("SP"));
    EXPECT_EQ(SucheZeile(m_Kurse, "de", fach, 1, true), -1);
    EXPECT_EQ(SucheZeile(m_Kurse, "de", fach, 1, false), KursZeile("DE"));
    EXPECT_EQ(SucheZeile(m_Kurse, "XY", fach, 2, true), -1);
}

TEST_F(KursStudTest, AMovedColumnAndItsWidthsComeBackWithTheNextWindow)
{
    Oeffnen();
    m_Kurse.SpalteZiehen(m_pKern->GridSpalte(0, kKFach), 0);
    m_pKern->SpalteVerschoben(0, 3, 0);
    m_pKern->SpalteUmschalten(0, kKLehrer);  // hidden
    m_pKern.reset();
    Oeffnen();
    EXPECT_EQ(m_pKern->GridSpalte(0, kKFach), 0);
    EXPECT_EQ(m_pKern->GridSpalte(0, kKKlasse), 1);
    EXPECT_EQ(m_Kurse.GetTextMatrix(0, 0), "Fa.");
    EXPECT_EQ(m_Kurse.GetTextMatrix(1, 0), "DE");
    EXPECT_FALSE(m_pKern->IsSpalteSichtbar(0, kKLehrer));
    EXPECT_TRUE(m_pKern->IsSpalteSichtbar(0, kKUnt));
}

TEST_F(KursStudTest, PurgeDropsLinksToDeletedLessonsAndDeletedStudents)
{
    KursStudFensterAnmelden();
    m_pDe->m_nFlags2 |= CUnt::kGeloescht;
    m_pAnna->SetGeloescht(true);
    PurgeKursLinks();
    EXPECT_EQ(m_pBen->m_apWahlen[0]->m_pKurs, nullptr);
    EXPECT_EQ(m_pBen->m_apWahlen[1]->m_pKurs, m_pMa);
    EXPECT_EQ(Namen(*m_pMa), (std::vector<std::string>{"Ben"}));
}

// The printed course and student lists take the visible columns in their
// order and the rows in the selection.
TEST_F(KursStudTest, PrintedListsFollowTheVisibleColumnsAndTheSelection)
{
    m_Fenster.m_nJahrgang = 1;
    CKursStudKern& kern = Oeffnen();
    kern.SpalteUmschalten(0, kKLehrer);
    ASSERT_FALSE(kern.IsSpalteSichtbar(0, kKLehrer));
    const auto druck = [&](int liste, CKursListenWerte werte) {
        CKursAnsichtListe bericht(werte, kern, liste);
        bericht.Erstellen();
        std::vector<std::vector<std::string>> zeilen;
        for (const auto& zeile : bericht.m_zeilen) {
            std::vector<std::string> texte(zeile->pGruppe->zellen.size());
            for (const CListeZellText& t : zeile->texte) texte[static_cast<std::size_t>(t.nZelle)] = t.strText;
            zeilen.push_back(texte);
        }
        return zeilen;
    };
    // The grid's visible columns other than "Markiert", in grid order.
    const auto erwartet = [&](int liste, int anzahl, int zeile) {
        std::vector<std::pair<int, int>> spalten;
        for (int feld = 0; feld < anzahl; ++feld) {
            if (feld != kMarkiertSpalte && kern.IsSpalteSichtbar(liste, feld) &&
                !CKursAnsichtListe::Ueberschrift(liste, feld).empty())
                spalten.emplace_back(kern.GridSpalte(liste, feld), feld);
        }
        std::sort(spalten.begin(), spalten.end());
        std::vector<std::string> texte;
        for (const auto& [spalte, feld] : spalten) texte.push_back(kern.Grid(liste).GetTextMatrix(zeile, spalte));
        return texte;
    };
    CKursListenWerte werte;
    werte.kurse = {TheKursBestand().FindKurs(m_pMa, m_Schule.ma)};
    const auto kurse = druck(CKursAnsichtListe::kKurse, werte);
    ASSERT_EQ(kurse.size(), 1U);
    EXPECT_EQ(kurse[0], erwartet(0, kKSpalten, KursZeile("MA")));
    EXPECT_EQ(std::find(kurse[0].begin(), kurse[0].end(), "Maier"), kurse[0].end());

    werte.studenten = {m_pCarl, m_pBen};
    const auto studenten = druck(CKursAnsichtListe::kStudenten, werte);
    ASSERT_EQ(studenten.size(), 2U);  // in the list's order: Ben, then Carl
    EXPECT_EQ(studenten[0], erwartet(2, kSSpalten, 1));
    EXPECT_EQ(studenten[1], erwartet(2, kSSpalten, 3));
}

}  // namespace
