// The band course list and the course-course matrix of the band matrix on a
// small school: widths of 0, blocks per course class, the statistics code's
// second count and the matrix's assigned and possible counts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "courses/bandmatrix_druck.h"
#include "courses/berichtzeilen.h"
#include "courses/kursbestand.h"
#include "courses/kursschule.h"
#include "model/daten.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

std::vector<std::string> BdZeilen(CBericht& bericht) { return BerichtZeilen(bericht); }

class BandDruckTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        TheKursBestand().Clear();
        KursPlanungAnmelden();
        m_pDe = &KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
        m_pMa = &KursUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
        m_pSp = &KursUnt(3, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.hugo}});
        m_pAnna = &NeuerStudent("Anna", m_Schule.k1a, "Arndt");
        m_pBen = &NeuerStudent("Ben", m_Schule.k1a, "Bauer");
        m_pCem = &NeuerStudent("Cem", m_Schule.k2a, "Celik");
        Zuordnen(*m_pAnna, *m_pDe, "A");
        Zuordnen(*m_pBen, *m_pDe, "B");
        Zuordnen(*m_pBen, *m_pMa, "A");
        Zuordnen(*m_pCem, *m_pSp, "");
        Band("", {m_pDe, m_pMa});
        Band("S", {m_pSp});
    }
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        KursSchulTest::TearDown();
    }
    static void Band(const char* name, std::vector<CUnt*> unterrichte)
    {
        auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
        folge->m_strName = name;
        folge->m_apUnterrichte = std::move(unterrichte);
        TheDaten().m_apUntFolgen.push_back(std::move(folge));
    }
    static CWal& Zuordnen(CStudent& s, CUnt& unt, const char* text)
    {
        CWal* wal = s.AddWahl(-1);
        wal->m_pKurs = &unt;
        wal->m_pFa = unt.m_apFa.front();
        wal->m_strText = text;
        unt.m_pSchueler->m_apStudenten.push_back(&s);
        return *wal;
    }
    static CKurs* Kurs(CUnt& unt) { return kursplanung::FindKurs(&unt, unt.m_apFa.front()); }
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
    CStudent* m_pAnna = nullptr;
    CStudent* m_pBen = nullptr;
    CStudent* m_pCem = nullptr;
};

TEST_F(BandDruckTest, BandCourseListCountsStudentsPerCourseAndBand)
{
    const std::string de = m_Schule.de->m_strName, ma = m_Schule.ma->m_strName, sp = m_Schule.sp->m_strName;
    CDruckDetails details;
    CBandKursListe klasse(details, m_Schule.k1a, 0);
    // The block line, an empty line, then per band the names and the counts;
    // the unnamed band is numbered.
    EXPECT_EQ(BdZeilen(klasse), (std::vector<std::string>{"Klasse|1a", "||", "1|" + de + "|" + ma, "(3)|(2)|(1)"}));
    EXPECT_EQ(klasse.m_strTitel, "Bandkursliste");

    // A statistics code matching exactly: the second count after the slash.
    details.m_strStatistik = "A";
    CBandKursListe code(details, nullptr, 1);
    EXPECT_EQ(BdZeilen(code), (std::vector<std::string>{"Jahrgang|1", "||", "1|" + de + "|" + ma, "(3/2)|(2/1)|(1/1)"}));
    details.m_strStatistik = "Q";
    CBandKursListe keiner(details, nullptr, 1);
    EXPECT_EQ(BdZeilen(keiner).back(), "(3/0)|(2/0)|(1/0)");
}

TEST_F(BandDruckTest, WithoutClassOrGradeEveryCourseClassGetsABlock)
{
    const std::string de = m_Schule.de->m_strName, ma = m_Schule.ma->m_strName, sp = m_Schule.sp->m_strName;
    CBandKursListe alle(CDruckDetails{}, nullptr, 0);
    // 1b has no course lesson and gets no block; 2a only the band holding SP.
    EXPECT_EQ(BdZeilen(alle), (std::vector<std::string>{"Klasse|1a", "||", "1|" + de + "|" + ma, "(3)|(2)|(1)",
                                                        "Klasse|2a", "||", "S|" + sp + "|", "(1)|(1)|"}));
}

TEST_F(BandDruckTest, WidthsOfZeroPrintEightCharacters)
{
    for (const auto& [wert, erwartet] : {std::pair{0, 8}, {1, 1}, {12, 12}}) EXPECT_EQ(bandmatrixdruck::Breite(wert), erwartet);
    CDruckDetails details;
    details.m_nBeschriftung = 12;
    for (const int liste : {101, 102}) {
        std::unique_ptr<CBericht> bericht;
        if (liste == 101)
            bericht = std::make_unique<CBandKursListe>(details, m_Schule.k1a, 0);
        else
            bericht = std::make_unique<CKursKursMatrix>(details, std::vector<CKurs*>{Kurs(*m_pDe), Kurs(*m_pMa)}, m_Schule.k1a, 0, false);
        bericht->Erstellen();
        std::vector<int> breiten;
        for (const auto& zelle : bericht->TeilAt(1).pRumpf->zellen) breiten.push_back(zelle->nBreitenLimit);
        EXPECT_EQ(breiten, (std::vector<int>{12, 8, 8})) << liste;
    }
}

TEST_F(BandDruckTest, CourseMatrixCountsAssignedAndPossibleCourses)
{
    // Cem's choice for DE is open with DE and MA as alternatives.
    CWal* offen = m_pAnna->AddWahl(-1);
    offen->m_pFa = m_Schule.ma;
    offen->AddAlternative(m_pMa, m_Schule.ma, nullptr);
    CKursKursMatrix matrix(CDruckDetails{}, {Kurs(*m_pMa), Kurs(*m_pDe)}, nullptr, 1, true);
    const std::string de = m_Schule.de->m_strName, ma = m_Schule.ma->m_strName;
    // Sorted by subject position (DE before MA). DE: Anna and Ben assigned;
    // MA: Ben assigned, Anna possible.
    EXPECT_EQ(BdZeilen(matrix), (std::vector<std::string>{de + "|2|1 (1)", ma + "|1 (1)|1 (1)"}));

    const std::pair<std::pair<int, int>, const char*> faelle[] = {
        {{2, 1}, "2 (1)"}, {{2, 0}, "2"}, {{0, 3}, "(3)"}, {{0, 0}, ""}};
    for (const auto& [zahlen, text] : faelle) EXPECT_EQ(CKursKursMatrix::ZellText(zahlen.first, zahlen.second), text);
}

TEST(BandMatrixListe, CopiesTheGridAsShown)
{
    // Columns: 0 course, 1 hidden, 2 teacher, then 8 fixed in all; 8 and 9
    // are bands. Rows 0-4 captions (row 1 hidden), rows 5 and 6 courses
    // (row 6 hidden on screen, printed all the same).
    CMatrixAbbild abbild;
    abbild.breiten = {1000, 10, 500, 0, 0, 0, 0, 0, 300, 300};
    abbild.zeileVerborgen = {false, true, false, false, false, false, true};
    for (int z = 0; z < 7; ++z) {
        std::vector<std::string> zeile;
        for (int s = 0; s < 10; ++s) zeile.push_back(std::to_string(z) + "." + std::to_string(s));
        abbild.texte.push_back(zeile);
    }
    CDruckDetails details;
    details.m_nBeschriftung = 15;
    details.m_nZellen = 4;
    CKursBandMatrixListe liste(details, abbild, true);
    const auto zeilen = BdZeilen(liste);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"5.0|5.2|5.8|5.9", "6.0|6.2|6.8|6.9"}));
    EXPECT_EQ(liste.m_strTitel, "");
    EXPECT_EQ(liste.m_nFixSpalten, 2);
    // Four caption rows, the label width shared 2:1.
    std::vector<int> breiten;
    for (const auto& zelle : liste.TeilAt(1).pRumpf->zellen) breiten.push_back(zelle->nBreitenLimit);
    EXPECT_EQ(breiten, (std::vector<int>{10, 5, 4, 4}));
    EXPECT_EQ(liste.TeilAt(1).zeilenGruppen.size(), 4U);
    EXPECT_EQ(CKursBandMatrixListe::LabelBreiten({1000, 500}, 0), (std::vector<int>{0, 0}));
}

}  // namespace
