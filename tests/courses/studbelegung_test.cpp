// The student course assignment list of a small school read back as the
// texts of its lines: the course columns of a class, a grade or of every
// course class, the students in the selection, and empty cells where a
// student made no choice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "courses/kurslisten.h"
#include "courses/studbelegungsbericht.h"
#include "model/elementptrliste.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "courses/kursschule.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

using koppschule::NeuerUnt;

class StudBelegungTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        m_pDe = &Kurs(1, m_Schule.de, m_Schule.k1a);
        m_pMa = &Kurs(2, m_Schule.ma, m_Schule.k1a);
        m_pSp = &Kurs(3, m_Schule.sp, m_Schule.k2a);
        NeuerUnt(4, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}}, 2);  // no course
        m_pAnna = &Student("Anna", m_Schule.k1a);
        m_pBen = &Student("Ben", m_Schule.k1a);
        m_pCem = &Student("Cem", m_Schule.k2a);
        Wahl(*m_pAnna, *m_pDe, "LK");
        Wahl(*m_pAnna, *m_pMa, "GK");
        Wahl(*m_pBen, *m_pMa, "");
        Wahl(*m_pCem, *m_pSp, "");
        TheKursStudentenAuswahl().m_apElemente.clear();
    }
    void TearDown() override
    {
        TheKursStudentenAuswahl().m_apElemente.clear();
        SchulTest::TearDown();
    }
    CUnt& Kurs(int nr, CFa* fach, CKla* kla)
    {
        CUnt& unt = NeuerUnt(nr, {{fach, {kla}, m_Schule.hugo}}, 2);
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        return unt;
    }
    CStudent& Student(const char* name, CKla* kla)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name));
        s->m_pKlasse = kla;
        return *s;
    }
    static void Wahl(CStudent& s, CUnt& kurs, const char* text)
    {
        CWal* wal = s.AddWahl(-1);
        wal->m_pKurs = &kurs;
        wal->m_strText = text;
    }
    std::vector<std::string> Zeilen(CKla* kla, int jahrgang)
    {
        CStudBelegungsBericht bericht(nullptr, nullptr, kla, jahrgang);
        bericht.Erstellen();
        std::vector<std::string> z;
        for (const auto& zeile : bericht.m_zeilen) {
            std::string text;
            for (const CListeZellText& t : zeile->texte) text += t.strText + "|";
            z.push_back(text);
        }
        m_strTitel = bericht.m_strTitel;
        m_nKurse = static_cast<int>(bericht.GetKurse().size());
        return z;
    }
    std::string Kopf(const CUnt& kurs) const { return CStudent::WahlText(&kurs, kurs.m_apFa.front(), 0); }
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
    CStudent* m_pAnna = nullptr;
    CStudent* m_pBen = nullptr;
    CStudent* m_pCem = nullptr;
    std::string m_strTitel;
    int m_nKurse = 0;
};

TEST_F(StudBelegungTest, AClassListsItsStudentsUnderItsCourseColumns)
{
    const auto zeilen = Zeilen(m_Schule.k1a, 0);
    EXPECT_EQ(m_strTitel, "Studentenbelegungsliste");
    EXPECT_EQ(m_nKurse, 2);
    const std::string anna = m_pAnna->GetText(1);
    const std::string ben = m_pBen->GetText(1);
    // The block heading, two empty lines, two lines per student; Ben made
    // no choice for DE: that cell stays empty.
    EXPECT_EQ(zeilen, (std::vector<std::string>{LinguaText(6020, 1) + "|1a|", "", "", anna + "|" + Kopf(*m_pDe) + "|" + Kopf(*m_pMa) + "|",
                                                "LK|GK|", ben + "|" + Kopf(*m_pMa) + "|", ""}));
}

TEST_F(StudBelegungTest, AStudentOutsideTheSelectionIsLeftOut)
{
    TheKursStudentenAuswahl().m_apElemente = {m_pBen};
    const auto zeilen = Zeilen(m_Schule.k1a, 0);
    ASSERT_EQ(zeilen.size(), 5U);
    EXPECT_EQ(zeilen[3], m_pBen->GetText(1) + "|" + Kopf(*m_pMa) + "|");
}

TEST_F(StudBelegungTest, WithoutClassOrGradeEveryCourseClassGetsABlockWithItsOwnColumns)
{
    const auto zeilen = Zeilen(nullptr, 0);
    // 1a (Anna, Ben), 2a (Cem); 1b has no course lesson.
    std::vector<std::string> bloecke;
    for (const auto& z : zeilen) {
        if (z.starts_with(LinguaText(6020, 1) + "|")) bloecke.push_back(z);
    }
    EXPECT_EQ(bloecke, (std::vector<std::string>{LinguaText(6020, 1) + "|1a|", LinguaText(6020, 1) + "|2a|"}));
    EXPECT_EQ(zeilen.back(), "");
    EXPECT_EQ(zeilen[zeilen.size() - 2], m_pCem->GetText(1) + "|" + Kopf(*m_pSp) + "|");

    const auto jahrgang = Zeilen(nullptr, 2);
    EXPECT_EQ(jahrgang.front(), LinguaText(6037, 1) + "|2|");
    EXPECT_EQ(m_nKurse, 1);
}

TEST_F(StudBelegungTest, CourseColumnsPerPageFollowTheFirstColumnsWidth)
{
    CKursListenDruck& druck = TheKursListenDruck();
    const CKursListenDruck vorher = druck;
    struct Fall {
        int erste, kurs, max, fix, erwartet;
    };
    // Three columns in all (the student and two courses).
    const Fall faelle[] = {{8, 8, 12, 1, 3}, {24, 8, 12, 1, 3}, {24, 8, 3, 1, 2}, {40, 8, 3, 1, 2}, {8, 8, 1, 2, 3}};
    for (const Fall& f : faelle) {
        druck = {f.erste, f.kurs, f.max, f.fix};
        CStudBelegungsBericht bericht(nullptr, nullptr, m_Schule.k1a, 0);
        bericht.Erstellen();
        EXPECT_EQ(bericht.GetKursSpaltenSeite(), f.erwartet) << f.erste << " " << f.max << " " << f.fix;
    }
    druck = vorher;
}

}  // namespace
