// The timetable files of Bromcom and Sims: the exact lines of a small
// school in both layouts, repeats dropped within a lesson only, the week
// types and the file that cannot be written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/zeitbereich.h"
#include "interfaces/other/imexstundenzeilen.h"
#include "interfaces/other/schuljahrschultest.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "support/dateitext.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Platziere;

int BsSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

class BromcomSimsTest : public SchuljahrSchulTest {
protected:
    std::string Bromcom()
    {
        EXPECT_EQ(BromcomExport((m_Ordner / "WNETTIME.TXT").string()), 0);
        return DateiText(m_Ordner / "WNETTIME.TXT");
    }
    std::string Sims()
    {
        EXPECT_EQ(SimsExport((m_Ordner / "KVNOVA.TXT").string()), 0);
        return DateiText(m_Ordner / "KVNOVA.TXT");
    }
    std::filesystem::path m_Ordner = testenv::FreshDir("bromcomsims");
};

TEST_F(BromcomSimsTest, OneLinePerClassWithoutRepeatsInsideALesson)
{
    m_Schule.r101->m_strName = "R12";
    m_Schule.hugo->m_strName = "SMI";
    CUnt& ma = NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo, m_Schule.r101}}, 2);
    Platziere(ma, 0, BsSlot(1, 3));
    // The second half of period 4 is period 4.
    Platziere(ma, 1, BsSlot(2, 4)).m_nFlags |= CUntStd::kZweiteHaelfte;
    // The walk gives a class's placements, then the next class's.
    EXPECT_EQ(Bromcom(), "1a/MA,R12,,,,103,,SMI\r\n"
                         "1a/MA,R12,,,,204,,SMI\r\n"
                         "1b/MA,R12,,,,103,,SMI\r\n"
                         "1b/MA,R12,,,,204,,SMI\r\n");
    EXPECT_EQ(Sims(), ",,,1a/MA,,,SMI,R12,1,3\r\n"
                      ",,,1a/MA,,,SMI,R12,2,4\r\n"
                      ",,,1b/MA,,,SMI,R12,1,3\r\n"
                      ",,,1b/MA,,,SMI,R12,2,4\r\n");

    // 5A1 and 5A2 give one line in a lesson; an equal line of another
    // lesson stands again. A comma of the room becomes a semicolon.
    m_Schule.k1a->m_strName = "5A1";
    m_Schule.k1b->m_strName = "5A2";
    m_Schule.r101->m_strName = "R,1";
    ma.m_aStd[1].m_nStunde = 0;
    CUnt& noch = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 1);
    Platziere(noch, 0, BsSlot(1, 3));
    EXPECT_EQ(Bromcom(), "5A/MA,R;1,,,,103,,SMI\r\n"
                         "5A/MA,R;1,,,,103,,SMI\r\n");
    EXPECT_EQ(Sims(), ",,,5A/MA,,,SMI,R;1,1,3\r\n"
                      ",,,5A/MA,,,SMI,R;1,1,3\r\n");
}

TEST_F(BromcomSimsTest, WeekTypesMoveTheDayByTheDaysOfTheGrid)
{
    testenv::SetSchuljahr(20250901, 20260630, 2);
    CZeitbereich nurB;
    nurB.m_nWochentypen = 0x4000;
    CZeitbereich keiner;
    keiner.m_nWochentypen = 0x2000;  // a third week type the school does not have
    CUnt& b = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 1);
    Platziere(b, 0, BsSlot(3, 1));
    b.m_pZeitbereich = &nurB;
    CUnt& beide = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k2a}, m_Schule.maier}}, 1);
    Platziere(beide, 0, BsSlot(3, 2));
    CUnt& nie = NeuerUnt(3, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.maier}}, 1);
    Platziere(nie, 0, BsSlot(5, 6));
    nie.m_pZeitbereich = &keiner;
    const std::string bromcom = Bromcom();
    const std::string sims = Sims();
    b.m_pZeitbereich = nullptr;
    nie.m_pZeitbereich = nullptr;
    EXPECT_EQ(bromcom, "1a/DE,,,,,801,,Hugo\r\n"
                       "2a/MA,,,,,302,,Maier\r\n"
                       "2a/MA,,,,,802,,Maier\r\n");
    EXPECT_EQ(sims, ",,,1a/DE,,,Hugo,,8,1\r\n"
                    ",,,2a/MA,,,Maier,,3,2\r\n"
                    ",,,2a/MA,,,Maier,,8,2\r\n");
}

TEST_F(BromcomSimsTest, AnEmptyTimetableAndAFileThatCannotBeWritten)
{
    EXPECT_EQ(Bromcom(), "");
    EXPECT_EQ(SimsExport((m_Ordner / "fehlt" / "KVNOVA.TXT").string()), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("KVNOVA.TXT"), std::string::npos);
}

}  // namespace
