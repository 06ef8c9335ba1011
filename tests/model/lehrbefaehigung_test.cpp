// Teacher functions: the qualifications from the lessons and the teacher
// choice of a month.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/lehrbefaehigung.h"
#include "support/testenv.h"

namespace {

int g_nLbefGeaendert = 0;

class LehrbefaehigungTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        g_nLbefGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn([] { ++g_nLbefGeaendert; });
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_pVorher);
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    // A lesson whose one line names the teacher and the subject.
    static void Unterricht(int nummer, CLe* le, CFa* fa)
    {
        CUnt& unt = folgschule::NeuerUnt(nummer, 1, {}, {le});
        unt.m_apFa.push_back(fa);
        unt.m_aKoppZeilen[0].m_nFaIndex = 1;
    }

    static std::vector<std::string> Namen(const CLe& le)
    {
        std::vector<std::string> namen;
        for (const CLbef& b : le.m_aLbef) namen.push_back(b.m_strFach);
        return namen;
    }

    DokumentGeaendertFn m_pVorher = nullptr;
};

TEST_F(LehrbefaehigungTest, SubjectsThenGroupsOncePerName)
{
    m_Schule.ma->m_strFachgruppe = "MINT";
    Unterricht(1, m_Schule.hugo, m_Schule.de);
    Unterricht(2, m_Schule.hugo, m_Schule.de);
    Unterricht(3, m_Schule.hugo, m_Schule.ma);
    Unterricht(4, m_Schule.maier, m_Schule.sp);

    EnterQualificationsFromLessons(m_Schule.hugo, true, true);
    // DE has no group: the groups pass finds its name already there.
    EXPECT_EQ(Namen(*m_Schule.hugo), (std::vector<std::string>{"DE", "MA", "MINT"}));
    EXPECT_TRUE(m_Schule.maier->m_aLbef.empty());  // only the given teacher
    const CLbef& neu = m_Schule.hugo->m_aLbef[0];
    EXPECT_EQ(neu.m_nFlags, CLbef::kVonLeer | CLbef::kBisLeer);
    EXPECT_EQ(neu.m_nVon, 0);
    EXPECT_TRUE(neu.m_strText.empty());
    EXPECT_EQ(g_nLbefGeaendert, 1);

    // A second run adds nothing; all teachers without a teacher given.
    EnterQualificationsFromLessons(nullptr, true, false);
    EXPECT_EQ(Namen(*m_Schule.hugo), (std::vector<std::string>{"DE", "MA", "MINT"}));
    EXPECT_EQ(Namen(*m_Schule.maier), (std::vector<std::string>{"SP"}));
}

TEST_F(LehrbefaehigungTest, TeacherByMonth)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CLe& le = *m_Schule.hugo;
    le.m_strPersonalNr = "17";
    const auto datum = [](int ymd) { return testenv::Datum(ymd); };
    struct Fall {
        int eintritt;  // 0: no entry date
        int austritt;  // 0: no exit date
        int monat;
        bool angeboten;
    };
    const Fall faelle[] = {
        {20241015, 0, 9, false},  // entered in October 2024
        {20240915, 0, 9, true},   // the day does not count
        {0, 20240901, 9, true},   // left on 1 September 2024
        {0, 20240831, 9, false},  // left in August
        {0, 20250131, 2, false},  // month 2 lies in 2025
        {20250201, 0, 2, true},
        {20300101, 20000101, 0, true},  // no month: dates not looked at
    };
    for (const Fall& f : faelle) {
        le.m_nLeFlagsC = 0x7F;
        if (f.eintritt != 0) {
            le.m_Eintritt = datum(f.eintritt);
            le.m_nLeFlagsC &= static_cast<std::uint8_t>(~CLe::kEintrittLeer);
        }
        if (f.austritt != 0) {
            le.m_Austritt = datum(f.austritt);
            le.m_nLeFlagsC &= static_cast<std::uint8_t>(~CLe::kAustrittLeer);
        }
        EXPECT_EQ(LehrerImMonatAngeboten(le, f.monat, 0, "123"), f.angeboten) << f.eintritt << " " << f.austritt;
    }
}

TEST_F(LehrbefaehigungTest, TeacherByMonthExclusions)
{
    CLe& le = *m_Schule.maier;
    le.m_strPersonalNr = "1";
    EXPECT_TRUE(LehrerImMonatAngeboten(le, 0, 0, "123"));
    le.m_strStatus = "uP";
    EXPECT_FALSE(LehrerImMonatAngeboten(le, 0, 0, "123"));
    le.m_strStatus.clear();
    le.m_strStammschule = "000";
    EXPECT_FALSE(LehrerImMonatAngeboten(le, 0, 0, "123"));
    le.m_strStammschule = "456";
    EXPECT_FALSE(LehrerImMonatAngeboten(le, 0, 0, "123"));
    EXPECT_TRUE(LehrerImMonatAngeboten(le, 0, kLeMonatAndereSchulen, "123"));
    EXPECT_TRUE(LehrerImMonatAngeboten(le, 0, kLeMonatOhneSchultest, "123"));
    le.m_strStammschule = "123";
    EXPECT_FALSE(LehrerImMonatAngeboten(le, 0, kLeMonatAndereSchulen, "123"));
    le.m_nFlags1 |= CElement::kIgnoriert;
    EXPECT_FALSE(LehrerImMonatAngeboten(le, 0, kLeMonatOhneSchultest, "123"));
    le.m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kIgnoriert);
    le.m_strPersonalNr.clear();
    EXPECT_FALSE(LehrerImMonatAngeboten(le, 0, 0, "123"));
}

}  // namespace
