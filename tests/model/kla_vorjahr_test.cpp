// The previous year's teachers for a class's open lessons: only open lines
// of the class are filled, with the teacher of the previous-year class's
// line of the same subject.

#include <gtest/gtest.h>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;

class KlaVorjahrTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
    }
    template <class T>
    static T* Neu(char art, const char* name)
    {
        return static_cast<T*>(fixture::NeuesElement(art, name));
    }
    static std::string Lehrer(const CUnt& unt, std::size_t zeile)
    {
        const CElement* le = unt.m_aKoppZeilen.at(zeile).GetElement(unt, 'L');
        return le != nullptr ? le->m_strName : std::string();
    }
};

TEST_F(KlaVorjahrTest, OpenLinesOfTheClassTakeThePreviousYearsTeacherOfTheSubject)
{
    auto* k5a = Neu<CKla>('K', "5a");
    auto* k6a = Neu<CKla>('K', "6a");
    auto* k6b = Neu<CKla>('K', "6b");
    auto* ma = Neu<CFa>('F', "M");
    auto* de = Neu<CFa>('F', "D");
    auto* mu = Neu<CFa>('F', "Mu");
    auto* mei = Neu<CLe>('L', "Mei");
    auto* hub = Neu<CLe>('L', "Hub");
    auto* fra = Neu<CLe>('L', "?");
    // The previous year: 5a had Mei in maths, an open German line and Hub
    // in German of another class only.
    NeuerUnt(1, {{ma, {k5a}, mei}});
    NeuerUnt(2, {{de, {k5a}, fra}});
    NeuerUnt(3, {{de, {k6b}, hub}});
    // This year's 6a: open maths, open German, open music and a maths line
    // of 6b (not this class) that is open too.
    CUnt& mathe = NeuerUnt(10, {{ma, {k6a}, fra}, {ma, {k6b}, fra}});
    CUnt& deutsch = NeuerUnt(11, {{de, {k6a}, fra}});
    CUnt& musik = NeuerUnt(12, {{mu, {k6a}, hub}});
    // A maths line without any teacher is not open.
    CUnt& ohne = NeuerUnt(13, {{ma, {k6a}, nullptr}});

    EXPECT_EQ(k6a->SetVorjahresLehrer(*k5a), 1);
    EXPECT_EQ(Lehrer(mathe, 0), "Mei");
    EXPECT_EQ(Lehrer(mathe, 1), "?");
    // No previous-year line of that subject names a teacher.
    EXPECT_EQ(Lehrer(deutsch, 0), "?");
    // A line with a teacher keeps it.
    EXPECT_EQ(Lehrer(musik, 0), "Hub");
    EXPECT_EQ(Lehrer(ohne, 0), "");
    // Once filled, nothing is open any more.
    EXPECT_EQ(k6a->SetVorjahresLehrer(*k5a), 0);
    EXPECT_EQ(k6a->SetVorjahresLehrer(*k6a), 0);
}

}  // namespace
