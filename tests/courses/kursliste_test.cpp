// The course/student window's printed lists built on a small school and read
// back as the texts of their lines: blocks, filters, subtotals, sums,
// collisions and the short lists' wrapping.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "courses/berichtzeilen.h"
#include "courses/kursliste_auswahl.h"
#include "courses/kursliste_berichte.h"
#include "courses/kursstud_fenster.h"
#include "courses/studentkursmatrix.h"
#include "courses/kursschule.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "report/ueberschriftfelder.h"
#include "report/listehtml.h"
#include "support/fixture.h"
#include "support/htmldienste.h"
#include "support/htmlleser.h"
#include "support/koppschule.h"

namespace {

std::vector<std::string> Zeilen(CBericht& bericht) { return BerichtZeilen(bericht); }

// The heading lines of the heading fields, in order.
std::vector<std::string> Kopfzeilen(const CBericht& bericht)
{
    std::vector<std::string> z;
    for (const auto& zeile : bericht.TeilAt(1).kopfZeilen) {
        if (zeile->pGruppe != nullptr && zeile->pGruppe->nArt != 1 && !zeile->texte.empty() &&
            zeile->pGruppe->zellen.size() == 1)
            z.push_back(zeile->texte.front().strText);
    }
    return z;
}

class KurslisteTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        m_Schule.k1a->m_strName = "1a";
        m_pDe = &Kurs(1, m_Schule.de, m_Schule.k1a);
        m_pMa = &Kurs(2, m_Schule.ma, m_Schule.k1a);
        m_pLeer = &Kurs(3, m_Schule.sp, m_Schule.k2a);
        m_pAnna = &NeuerStudent("Anna", m_Schule.k1a, "Arndt");
        m_pBen = &NeuerStudent("Ben", m_Schule.k1a, "Bauer");
        m_pCem = &NeuerStudent("Cem", m_Schule.k2a, "Celik");
        m_pAnna->m_nStudentFlags = CStudent::kWeiblich;
        m_pBen->m_nStudentFlags = CStudent::kMaennlich;
        m_pCem->m_nStudentFlags = CStudent::kMaennlich;
        Wahl(*m_pAnna, m_aKurse[0], "LA");
        Wahl(*m_pAnna, m_aKurse[1], "B");
        Wahl(*m_pBen, m_aKurse[0], "X");
        Wahl(*m_pCem, m_aKurse[0], "A");
        m_Werte.kurse = {&m_aKurse[0], &m_aKurse[1], &m_aKurse[2]};
        m_Werte.studenten = {m_pAnna, m_pBen, m_pCem};
    }
    CUnt& Kurs(int nr, CFa* fach, CKla* kla)
    {
        CUnt& unt = KursUnt(nr, {{fach, {kla}, m_Schule.hugo}});
        unt.m_nStunden = static_cast<std::uint8_t>(nr + 1);
        CKurs& kurs = m_aKurse[static_cast<std::size_t>(nr - 1)];
        kurs = CKurs(&unt, fach);
        kurs.m_pLe = m_Schule.hugo;
        kurs.m_strName = kla->m_strName;
        return unt;
    }
    static CWal& Wahl(CStudent& s, CKurs& kurs, const char* text)
    {
        CWal* wal = s.AddWahl(-1);
        wal->m_pKurs = kurs.m_pUnt;
        wal->m_pFa = kurs.m_pFa;
        wal->m_strText = text;
        kurs.m_pUnt->m_pSchueler->m_apStudenten.push_back(&s);
        return *wal;
    }
    std::string N(const CStudent* s) const { return s->GetText(1); }

    CKursListenWerte m_Werte;
    std::array<CKurs, 3> m_aKurse;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pLeer = nullptr;
    CStudent* m_pAnna = nullptr;
    CStudent* m_pBen = nullptr;
    CStudent* m_pCem = nullptr;
};

TEST(KursKlassenKurzText, ShortensLongClassTexts)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"1a,1b,1c", "1a,..."},            // 8 characters, comma in third place
        {"abcdefghij", "abcdefghij"},      // 10 without comma: whole
        {"abcdefghijk", "abcde..."},       // 11 without comma
        {"1a,1b", "1a,1b"},                // 5 characters: whole even with a comma
        {"", ""},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(KursKlassenKurzText(text), erwartet) << text;
}

TEST_F(KurslisteTest, CourseListWritesABlockPerCourseWithHeadingsAndACount)
{
    m_Werte.felder = {{5, 200}, {8, 100}};
    CKursStudentenListe liste(m_Werte);
    const auto zeilen = Zeilen(liste);
    EXPECT_EQ(liste.m_strTitel, "Kurs-Studenten-Liste");
    // Name | Kla.: DE has three students, MA one, SP none (an empty block).
    EXPECT_EQ(zeilen, (std::vector<std::string>{N(m_pAnna) + "|1a", N(m_pBen) + "|1a", N(m_pCem) + "|2a", "|3",
                                                N(m_pAnna) + "|1a", "|1", "|"}));
    const auto kopf = Kopfzeilen(liste);
    ASSERT_GE(kopf.size(), 2U);
    EXPECT_EQ(kopf[0], m_Schule.de->m_strName);
    EXPECT_EQ(kopf[1], "(Unterr: 1)");
    EXPECT_EQ(CKursStudentenListe::KursFeldText(m_aKurse[0], 1), m_Schule.hugo->m_strName);
    m_aKurse[0].m_pLe = nullptr;
    EXPECT_EQ(CKursStudentenListe::KursFeldText(m_aKurse[0], 5), "");
}

TEST_F(KurslisteTest, ClassSortingWritesSubtotalsAndATotalOnlyForSeveralClasses)
{
    m_Werte.bNachKlassen = true;
    m_Werte.kurse = {&m_aKurse[0]};
    CKursStudentenListe liste(m_Werte);
    // Name | Kla. | Männl. | Weibl. | Gesamt
    EXPECT_EQ(Zeilen(liste), (std::vector<std::string>{N(m_pAnna) + "|1a|||", N(m_pBen) + "|1a|||", "|1a|1|1|2",
                                                       N(m_pCem) + "|2a|||", "|2a|1|0|1", "||2|1|3"}));

    // One class only: its subtotal, no total.
    m_Werte.studenten = {m_pAnna, m_pBen};
    CKursStudentenListe eine(m_Werte);
    EXPECT_EQ(Zeilen(eine), (std::vector<std::string>{N(m_pAnna) + "|1a|||", N(m_pBen) + "|1a|||", "|1a|1|1|2"}));
}

TEST_F(KurslisteTest, StatisticFilterKeepsChoicesHoldingAnyOfItsCharacters)
{
    struct Fall {
        const char* filter;
        std::vector<const CStudent*> bleiben;
    };
    const Fall faelle[] = {{"", {m_pAnna, m_pBen, m_pCem}}, {"XA", {m_pAnna, m_pBen, m_pCem}}, {"L", {m_pAnna}},
                           {"QX", {m_pBen}}, {"Q", {}}};
    for (const Fall& f : faelle) {
        m_Werte.strStatistik = f.filter;
        m_Werte.kurse = {&m_aKurse[0]};
        m_Werte.bWahlStatistik = true;
        CKursStudentenListe liste(m_Werte);
        std::vector<std::string> namen;
        for (const auto& z : Zeilen(liste)) {
            if (!z.starts_with("|")) namen.push_back(z.substr(0, z.find('|')));
        }
        std::vector<std::string> erwartet;
        for (const CStudent* s : f.bleiben) erwartet.push_back(N(s));
        EXPECT_EQ(namen, erwartet) << f.filter;
    }
}

TEST_F(KurslisteTest, AlternativesVariantListsTheChoicesAlternatives)
{
    CWal& wal = *m_pBen->m_apWahlen.front();
    wal.AddAlternative(m_pMa, m_Schule.ma, nullptr);
    wal.AddAlternative(m_pDe, m_Schule.de, nullptr);
    m_Werte.bAlternativen = true;
    m_Werte.kurse = {&m_aKurse[0]};
    m_Werte.studenten = {m_pBen};
    CKursStudentenListe liste(m_Werte);
    const auto zeilen = Zeilen(liste);
    EXPECT_EQ(liste.m_strTitel, "Kurs-Studenten-Wahl-Liste");
    // Subjects in subject-list order, "!" after the assigned one.
    ASSERT_EQ(zeilen.size(), 2U);
    // (the blank after an unassigned last alternative is not printed)
    EXPECT_EQ(zeilen[0], N(m_pBen) + "|1a|" + m_Schule.de->m_strName + "!, " + m_Schule.ma->m_strName);
}

TEST_F(KurslisteTest, StudentListSumsAssignedCoursesAndClassLessons)
{
    koppschule::NeuerUnt(9, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.hugo}}, 3);  // a class lesson
    m_Werte.bMitUntNummer = true;
    m_Werte.studenten = {m_pAnna, m_pBen};
    CStudentenKursListe liste(m_Werte);
    const std::string de = m_Schule.de->m_strName, ma = m_Schule.ma->m_strName, sp = m_Schule.sp->m_strName;
    const std::string le = m_Schule.hugo->m_strName;
    const auto zeilen = Zeilen(liste);
    // Kurs | (long name) | Unt. | Wst | Le.
    ASSERT_EQ(zeilen.size(), 7U);
    EXPECT_EQ(zeilen[0].substr(0, de.size()), de);
    EXPECT_TRUE(zeilen[0].ends_with("|1|2|" + le)) << zeilen[0];
    EXPECT_TRUE(zeilen[1].ends_with("|2|3|" + le)) << zeilen[1];
    EXPECT_TRUE(zeilen[2].ends_with("|9|3|" + le)) << zeilen[2];
    EXPECT_EQ(zeilen[3], "Summe|||8|");
    EXPECT_EQ(zeilen[6], "Summe|||5|");

    // Only course choices: Ben's one line gets no sum.
    m_Werte.bNurKurswahlen = true;
    m_Werte.studenten = {m_pBen};
    CStudentenKursListe nur(m_Werte);
    const auto eine = Zeilen(nur);
    ASSERT_EQ(eine.size(), 1U);
    EXPECT_TRUE(eine[0].starts_with(de)) << eine[0];
}

TEST_F(KurslisteTest, StudentListLeavesCourseListsInTheirStandardOrder)
{
    // Cem (2a) before Anna (1a) before Ben: the list sorts by class while it
    // prints and puts the standard order back afterwards.
    auto& liste = m_pDe->m_pSchueler->m_apStudenten;
    liste = {m_pCem, m_pAnna, m_pBen};
    std::vector<CStudent*> vorher = liste;
    SortKursStudenten(vorher, kKursStudFolge);
    CStudentenKursListe bericht(m_Werte);
    bericht.Erstellen();
    EXPECT_EQ(liste, vorher);
}

TEST_F(KurslisteTest, ShortStudentListWrapsAndBracketsCollisions)
{
    CStudent& dora = NeuerStudent("Dora", m_Schule.k1a, "Dorn");
    Wahl(dora, m_aKurse[0], "");
    Wahl(dora, m_aKurse[1], "");
    Wahl(dora, m_aKurse[0], "");  // the same course again collides
    m_Werte.studenten = {m_pAnna, m_pCem, &dora};
    m_Werte.kurse = {&m_aKurse[0], &m_aKurse[1]};
    m_Werte.nProZeile = 2;
    m_Werte.strStatistik = "LB";  // Cem's "A" fails
    CStudentenKurzListe liste(m_Werte);
    const std::string de = m_Schule.de->m_strName, ma = m_Schule.ma->m_strName;
    EXPECT_EQ(Zeilen(liste), (std::vector<std::string>{N(m_pAnna) + "|" + de + "|" + ma, "Anzahl Studenten|1|"}));

    m_Werte.strStatistik.clear();
    CStudentenKurzListe alle(m_Werte);
    EXPECT_EQ(Zeilen(alle),
              (std::vector<std::string>{N(m_pAnna) + "|" + de + "|" + ma, N(m_pCem) + "|" + de + "|",
                                        N(&dora) + "|(" + de + ")|" + ma, "|(" + de + ")|", "Anzahl Studenten|3|"}));
}

TEST_F(KurslisteTest, CollisionListPrintsOnlyGroupsWithACollision)
{
    CStudent& dora = NeuerStudent("Dora", m_Schule.k1a, "Dorn");
    Wahl(dora, m_aKurse[1], "");
    Wahl(dora, m_aKurse[2], "");
    Wahl(dora, m_aKurse[0], "");
    Wahl(dora, m_aKurse[0], "");
    m_Werte.studenten = {m_pAnna, &dora};
    m_Werte.nProZeile = 2;
    m_Werte.strStatistik = "Q";  // not applied
    CStudentenKollisionsListe liste(m_Werte);
    const std::string de = m_Schule.de->m_strName;
    EXPECT_EQ(Zeilen(liste), (std::vector<std::string>{N(&dora) + "|(" + de + "/" + de + ")|(" + de + "/" + de + ")"}));
}

TEST_F(KurslisteTest, ShortCourseListSkipsCoursesWithoutPassingStudents)
{
    m_Werte.nProZeile = 2;
    m_Werte.strStatistik = "LXB";
    CKursKurzListe liste(m_Werte);
    const std::string de = m_Schule.de->m_strName, ma = m_Schule.ma->m_strName;
    EXPECT_EQ(Zeilen(liste), (std::vector<std::string>{de + "|" + N(m_pAnna) + "|" + N(m_pBen), ma + "|" + N(m_pAnna) + "|"}));
    m_Werte.strStatistik = "A";
    m_Werte.nProZeile = 1;
    CKursKurzListe eng(m_Werte);
    EXPECT_EQ(Zeilen(eng), (std::vector<std::string>{de + "|" + N(m_pAnna), "|" + N(m_pCem)}));
}

TEST_F(KurslisteTest, OverviewCountsStatisticCharactersAndSplitsBySex)
{
    m_Werte.kurse = {&m_aKurse[0], &m_aKurse[2]};
    CKursStudentenUebersicht liste(m_Werte);
    const std::string de = m_Schule.de->m_strName, sp = m_Schule.sp->m_strName;
    const std::string le = m_Schule.hugo->m_strName;
    // Characters A B L X; DE: Anna (LA, female), Ben (X), Cem (A).
    EXPECT_EQ(Zeilen(liste), (std::vector<std::string>{de + "|" + le + "|3|2|0|1|1", "||2 / 1|1 / 1|0 / 0|0 / 1|1 / 0",
                                                       sp + "|" + le + "|0|0|0|0|0"}));
    // Two caption rows: the total and the characters under the second.
    const auto& gruppen = liste.TeilAt(1).zeilenGruppen;
    ASSERT_EQ(gruppen.size(), 2U);
    std::vector<std::string> unten;
    for (const auto& zelle : gruppen[1]->zellen) unten.push_back(zelle->strText);
    EXPECT_EQ(unten, (std::vector<std::string>{"", "", "Ges.", "A", "B", "L", "X"}));
}

TEST_F(KurslisteTest, ChoiceListShowsCoursesAlternativesAndASum)
{
    // Anna: DE assigned (collides with a second DE choice), MA open with the
    // alternatives MA (priority 3) and SP; a choice with nothing at all.
    CWal& offen = *m_pAnna->m_apWahlen[1];
    offen.m_pKurs = nullptr;
    offen.AddAlternative(m_pMa, m_Schule.ma, nullptr);
    offen.m_aEintraege.back().m_nFlags = 3;
    offen.AddAlternative(m_pLeer, m_Schule.sp, nullptr);
    offen.AddReserve(m_pMa, m_Schule.ma, nullptr);
    offen.AddReserve(m_pLeer, m_Schule.sp, nullptr);
    CWal* doppelt = m_pAnna->AddWahl(-1);
    doppelt->m_pKurs = m_pDe;
    doppelt->m_pFa = m_Schule.de;
    m_pAnna->AddWahl(-1);
    const std::string de = m_Schule.de->m_strName, ma = m_Schule.ma->m_strName, sp = m_Schule.sp->m_strName;

    m_Werte.studenten = {m_pAnna};
    CKurswahlDruckWerte optionen;
    optionen.bMitPrioritaeten = true;
    optionen.bMitReserve = true;
    CKurswahlListe liste(m_Werte, optionen, 0);
    // Kurs | Wst | Statistik | Alternativkurse | Reservekurse
    EXPECT_EQ(Zeilen(liste), (std::vector<std::string>{"(" + de + ")|2|LA||", "|3|B|" + ma + ",3 / " + sp + ",1|" + sp + ",1",
                                                       "(" + de + ")|2|||", "|0|||", "Summe|7|||"}));
    EXPECT_EQ(liste.m_strTitel, "Studenten-Kurs-Wahl");

    // By subject position: the empty choice goes, MA (open) after DE.
    optionen = {};
    optionen.bMitUntNummer = true;
    m_Werte.studenten = {m_pBen};
    CKurswahlListe eine(m_Werte, optionen, CKurswahlListe::kSortFach);
    EXPECT_EQ(Zeilen(eine), (std::vector<std::string>{de + " (1)|2|X|"}));  // one choice: no sum
    m_Werte.studenten = {m_pAnna};
    CKurswahlListe sortiert(m_Werte, optionen, CKurswahlListe::kSortFach);
    const auto zeilen = Zeilen(sortiert);
    ASSERT_EQ(zeilen.size(), 4U);
    EXPECT_TRUE(zeilen[0].starts_with("(" + de)) << zeilen[0];
    EXPECT_TRUE(zeilen[1].starts_with("(" + de)) << zeilen[1];
    EXPECT_TRUE(zeilen[2].starts_with("|3|B|")) << zeilen[2];
    EXPECT_EQ(zeilen[3], "Summe|7||");  // no reserve column
}

TEST_F(KurslisteTest, HtmlPagesOfTheCourseListCarryEscapedNames)
{
    // Subject and class texts with "<" and "&" reach the pages escaped.
    m_Schule.de->m_strName = "D<&";
    m_aKurse[0].m_strName = "1a,1b&<";
    m_Werte.kurse = {&m_aKurse[0]};
    m_Werte.felder = {{5, 200}};
    m_pAnna->m_strName = "A&<b>";
    HtmlTestDienste dienste;
    dienste.ziel = CHtmlZiel{"", "kursstud"};
    dienste.speicher = true;
    CKursStudentenListe liste(m_Werte);
    ASSERT_EQ(liste.StartHtml(liste.m_strTitel), 1);
    liste.Erstellen();
    WriteListeHtml(liste);
    ASSERT_TRUE(EndListeHtml(liste));
    ASSERT_FALSE(dienste.seiten.empty());
    std::string alles;
    for (const auto& [name, inhalt] : dienste.seiten) {
        const GeleseneHtmlSeite seite = HtmlLesen(inhalt);
        EXPECT_TRUE(seite.fehler.empty()) << name;
        alles += seite.text;
    }
    // The heading field and the student names come back as written.
    EXPECT_NE(alles.find("D<&"), std::string::npos) << alles;
    EXPECT_NE(alles.find(N(m_pAnna)), std::string::npos);
}

TEST_F(KurslisteTest, FactoryBuildsEachKindWithTheWindowsSettings)
{
    CFensterKursStud fenster;
    fenster.m_strStatistik = "Q";  // no choice carries it
    fenster.m_nNamenListe4 = 1;
    const std::vector<CKurs*> kurse{&m_aKurse[0], &m_aKurse[1]};
    const std::vector<CStudent*> studenten{m_pAnna, m_pBen};
    struct Fall {
        int art;
        const char* titel;  // null: no list
    };
    const Fall faelle[] = {{0, "Kurs-Studenten-Liste"},     {1, "Studenten-Kurs-Liste"},     {2, nullptr},
                           {3, nullptr},                    {4, "Studenten-Kursliste/kurz"}, {5, "Kurs-Studentenliste/kurz"},
                           {6, "Studentenbelegungsliste"}, {7, "Studenten-Kollisionen"},    {8, "Kurs-Studenten Übersicht"},
                           {10, nullptr}};
    for (const Fall& f : faelle) {
        std::unique_ptr<CBericht> bericht = KursListeErzeugen(f.art, fenster, kurse, studenten, nullptr, nullptr);
        ASSERT_EQ(bericht != nullptr, f.titel != nullptr) << f.art;
        if (bericht == nullptr) continue;
        bericht->Erstellen();
        if (f.art != 6) {
            EXPECT_EQ(bericht->m_strTitel, f.titel) << f.art;
        }
    }
    // The filter holds for the short list (only the count line), not for
    // the collision list; the matrix gets one column per lesson.
    auto kurz = KursListeErzeugen(4, fenster, kurse, studenten, nullptr, nullptr);
    EXPECT_EQ(Zeilen(*kurz), (std::vector<std::string>{"Anzahl Studenten|0"}));
    CKurs zweitesFach(m_pDe, m_Schule.ma);
    auto matrix = KursListeErzeugen(9, fenster, {&m_aKurse[0], &zweitesFach}, studenten, nullptr, nullptr);
    auto* m = dynamic_cast<CStudentKursMatrix*>(matrix.get());
    ASSERT_NE(m, nullptr);
    m->Aufbauen();
    EXPECT_EQ(m->TeilAt(1).pRumpf->zellen.size(), static_cast<std::size_t>(CStudentKursMatrix::kFesteSpalten) + 1);
}

}  // namespace
