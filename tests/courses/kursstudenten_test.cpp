// The students of course lessons: the fixed order, the collision scan over
// two lessons and the count of a course's students.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "courses/kursschule.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

using koppschule::NeuerUnt;

class KursStudentenTest : public KursSchulTest {
protected:
    CUnt& KursUnt(int nummer, CFa* fach, std::initializer_list<CStudent*> studenten)
    {
        CUnt& unt = NeuerUnt(nummer, {{fach, {m_Schule.k1a}, nullptr}});
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        unt.m_pSchueler->m_apStudenten.assign(studenten.begin(), studenten.end());
        return unt;
    }
    static CStudent& Student(const char* name, CKla* kla = nullptr)
    {
        return NeuerStudent(name, kla, name);
    }
};

TEST_F(KursStudentenTest, TheFixedOrderPutsGroupFirstsFirstThenTheListOrder)
{
    CStudent& a = Student("a");
    CStudent& b = Student("b");
    CStudent& c = Student("c");
    CStudent& d = Student("d");
    c.m_nStudentFlags |= CStudent::kGruppenErster;
    std::vector<CStudent*> liste{&d, &b, &c, &a};
    SortKursStudenten(liste, kKursStudFolge);
    EXPECT_EQ(Namen(liste), (std::vector<std::string>{"c", "a", "b", "d"}));

    // A student added later gets a number too, and the order stays total.
    CStudent& e = Student("e");
    liste.insert(liste.begin(), &e);
    SortKursStudenten(liste, kKursStudFolge);
    EXPECT_EQ(Namen(liste), (std::vector<std::string>{"c", "a", "b", "d", "e"}));

    CStudent& x = Student("X", m_Schule.k1b);
    CStudent& y = Student("y", m_Schule.k1a);
    std::vector<CStudent*> namen{&x, &a, &y, &b};
    SortKursStudenten(namen, kKursStudKlasse);
    EXPECT_EQ(Namen(namen), (std::vector<std::string>{"a", "b", "y", "X"}));
    SortKursStudenten(namen, kKursStudName);
    EXPECT_EQ(Namen(namen), (std::vector<std::string>{"a", "b", "X", "y"}));
}

TEST_F(KursStudentenTest, TheCollisionScanFindsASharedStudentWhateverTheGroupBits)
{
    std::vector<CStudent*> s;
    for (const char* name : {"s1", "s2", "s3", "s4", "s5", "s6"}) s.push_back(&Student(name));
    s[4]->m_nStudentFlags |= CStudent::kGruppenErster;
    CUnt& de = KursUnt(1, m_Schule.de, {s[5], s[0], s[4], s[2]});
    CUnt& ma = KursUnt(2, m_Schule.ma, {s[3], s[1], s[4]});
    CUnt& sp = KursUnt(3, m_Schule.sp, {s[1], s[3]});
    CUnt& leer = NeuerUnt(4, {{m_Schule.sp, {m_Schule.k1a}, nullptr}});

    EXPECT_EQ(StudentKollision(de, ma), s[4]);
    EXPECT_EQ(StudentKollision(ma, de), s[4]);
    EXPECT_EQ(StudentKollision(de, sp), nullptr);
    EXPECT_EQ(StudentKollision(ma, sp), s[1]);  // the first in the fixed order
    EXPECT_EQ(StudentKollision(de, leer), nullptr);
    // Both lists are left in the fixed order.
    EXPECT_EQ(Namen(de.m_pSchueler->m_apStudenten), (std::vector<std::string>{"s5", "s1", "s3", "s6"}));

    // The plain test neither sorts nor needs the order.
    std::vector<CStudent*> vorher = sp.m_pSchueler->m_apStudenten = {s[3], s[1]};
    EXPECT_TRUE(ma.HatGemeinsameStudenten(sp));
    EXPECT_FALSE(de.HatGemeinsameStudenten(sp));
    EXPECT_FALSE(de.HatGemeinsameStudenten(leer));
    EXPECT_EQ(sp.m_pSchueler->m_apStudenten, vorher);
}

TEST_F(KursStudentenTest, CountedStudentsMoveToTheFrontInTheirOrder)
{
    CStudent& a = Student("a");
    CStudent& b = Student("b");
    CStudent& c = Student("c");
    CStudent& d = Student("d");
    CUnt& unt = KursUnt(1, m_Schule.de, {&a, &b, &c, &d});
    const auto waehle = [&unt](CStudent& s, CFa* fach) {
        CWal* wal = s.AddWahl(-1);
        wal->m_pKurs = &unt;
        wal->m_pFa = fach;
    };
    waehle(b, m_Schule.de);
    waehle(c, nullptr);
    waehle(d, m_Schule.ma);

    EXPECT_EQ(GetKursStudentenZahl(&unt, m_Schule.de, false), 2);
    EXPECT_EQ(Namen(unt.m_pSchueler->m_apStudenten), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(GetKursStudentenZahl(&unt, nullptr, true), 3);
    EXPECT_EQ(Namen(unt.m_pSchueler->m_apStudenten), (std::vector<std::string>{"b", "c", "d", "a"}));
    EXPECT_EQ(GetKursStudentenZahl(nullptr, nullptr, true), 0);
}

}  // namespace
