// The student-course matrix of a small school: students sorted by class and
// name, class totals after each class and grade totals after each grade.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "courses/studentkursmatrix.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "courses/kursschule.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

using koppschule::NeuerUnt;

class StudentKursMatrixTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        m_pDe = &NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}}, 2);
        m_pMa = &NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k2a}, m_Schule.hugo}}, 2);
    }
    CStudent& Student(const char* name, CKla* kla, std::vector<CUnt*> kurse)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name, name));
        s->m_pKlasse = kla;
        s->m_strVorname = std::string("V") + name;
        for (CUnt* kurs : kurse) s->AddWahl(-1)->m_pKurs = kurs;
        return *s;
    }
    std::vector<std::string> Zeilen(CStudentKursMatrix& matrix)
    {
        matrix.Erstellen();
        std::vector<std::string> z;
        for (const auto& zeile : matrix.m_zeilen) {
            // Each text at its cell's place; empty cells have no text.
            std::vector<std::string> zellen;
            for (const CListeZellText& t : zeile->texte) {
                const auto i = static_cast<std::size_t>(t.nZelle);
                if (zellen.size() <= i) zellen.resize(i + 1);
                zellen[i] = t.strText;
            }
            std::string text;
            for (const std::string& zelle : zellen) text += zelle + "|";
            z.push_back(text);
        }
        return z;
    }
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
};

TEST_F(StudentKursMatrixTest, StudentsGoInByClassThenLongName)
{
    CStudentKursMatrix matrix;
    for (CStudent* s : {&Student("Zoe", m_Schule.k1b, {}), &Student("Max", m_Schule.k1a, {}),
                        &Student("Eva", m_Schule.k2a, {}), &Student("Ali", m_Schule.k1b, {}),
                        &Student("Ute", m_Schule.k1a, {})}) {
        matrix.AddStudent(s);
    }
    std::vector<std::string> namen;
    for (const CStudent* s : matrix.GetStudenten()) namen.push_back(s->m_strLangname);
    EXPECT_EQ(namen, (std::vector<std::string>{"Max", "Ute", "Ali", "Zoe", "Eva"}));
}

TEST_F(StudentKursMatrixTest, TwoClassesOfAGradeGiveTwoClassTotalsAndOneGradeTotal)
{
    CStudentKursMatrix matrix;
    EXPECT_EQ(matrix.m_strTitel, "Studenten-Kurs-Matrix");
    matrix.AddStudent(&Student("Max", m_Schule.k1a, {m_pDe, m_pMa}));
    matrix.AddStudent(&Student("Ute", m_Schule.k1a, {}));
    matrix.AddStudent(&Student("Ali", m_Schule.k1b, {m_pDe}));
    matrix.AddStudent(&Student("Eva", m_Schule.k2a, {m_pMa}));
    matrix.AddKurs(m_pDe);
    matrix.AddKurs(m_pMa);
    const std::string kopf1a = m_Schule.k1a->m_strLangname + "|";
    const std::string kopf1b = m_Schule.k1b->m_strLangname + "|";
    const std::string kopf2a = m_Schule.k2a->m_strLangname + "|";
    EXPECT_EQ(Zeilen(matrix),
              (std::vector<std::string>{
                  kopf1a, "2|1|Max|VMax|1|1|", "0|2|Ute|VUte|", "2|2|1a:||1|1|", "",  // Ute: no course
                  kopf1b, "1|1|Ali|VAli|1|", "1|1|1b:||1|0|", "3|3|1:||2|1|", "",
                  kopf2a, "1|1|Eva|VEva||1|", "1|1|2a:||0|1|", "1|1|2:||0|1|", ""}));
    // The lists are emptied for the next build.
    EXPECT_TRUE(matrix.GetStudenten().empty());
}

}  // namespace
