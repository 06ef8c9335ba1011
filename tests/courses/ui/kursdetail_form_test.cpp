// The course detail form: the grid follows each request, growing by the
// collision rows and shrinking back to one data row.
#include <gtest/gtest.h>

#include "courses/kursbestand.h"
#include "courses/kursdetail_zeilen.h"
#include "courses/ui/kursdetail_form.h"
#include "courses/wahlschule.h"
#include "grid/ui/vsflexgridex.h"

namespace {

class KursDetailFormTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        TheKursBestand().Clear();
    }
    void TearDown() override
    {
        TheKursBestand().Clear();
        WahlSchulTest::TearDown();
    }
};

TEST_F(KursDetailFormTest, TheGridShowsTheCourseItsCollisionsAndEmptiesForTheNextRequest)
{
    CUnt& ma = Kurs(1, m_Schule.ma, {m_Schule.k1a});
    CStudent& s = Student("s", m_Schule.k1a);
    Waehle(s, {{&ma, m_Schule.ma}}, &ma, m_Schule.ma);
    CWal& zweite = Waehle(s, {{&ma, m_Schule.ma}});
    TheKursBestand().RebuildKurse();
    const CKurs* kurs = TheKursBestand().FindKurs(&ma, m_Schule.ma);
    ASSERT_NE(kurs, nullptr);

    CKursDetailForm form;
    CVSFlexGridEx& g = form.Grid();
    EXPECT_EQ(g.GetCols(), 8);
    EXPECT_EQ(g.GetFixedRows(), 1);
    EXPECT_EQ(g.GetTextMatrix(0, 6), "Bänder");

    form.ShowKurs(CKursDetailAnfrage{&s, kurs, &zweite, nullptr, {}});
    ASSERT_EQ(g.GetRows(), 3);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "MA");
    EXPECT_EQ(g.GetTextMatrix(1, 5), "1");
    EXPECT_EQ(g.GetTextMatrix(1, 7), "");
    EXPECT_EQ(g.GetTextMatrix(2, 1), "1");
    EXPECT_EQ(g.GetTextMatrix(2, 7), "Student hat diesen Unterricht bereits gewählt");

    form.ShowKurs(CKursDetailAnfrage{});
    ASSERT_EQ(g.GetRows(), 2);
    for (int spalte = 0; spalte < 8; ++spalte) EXPECT_EQ(g.GetTextMatrix(1, spalte), "") << spalte;
}

}  // namespace
