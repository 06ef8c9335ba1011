// The sorted contact-minute records of the teacher forms: lookup positions
// that keep the order when a record is inserted there, and the records
// going with the array.

#include <gtest/gtest.h>

#include <memory>

#include "interfaces/other/tlsummenarray.h"

namespace {

// A record that counts its destruction.
struct ZaehlendeSumme : CTLSumme {
    ZaehlendeSumme(std::int32_t schluessel, int& zerstoert) : CTLSumme(schluessel), m_Zerstoert(zerstoert) {}
    ~ZaehlendeSumme() override { ++m_Zerstoert; }
    ZaehlendeSumme(const ZaehlendeSumme&) = delete;
    ZaehlendeSumme& operator=(const ZaehlendeSumme&) = delete;
    int& m_Zerstoert;
};

// Inserts a record of the key where Find places it.
CTLSumme* Einfuegen(CTLSummenArray& summen, std::int32_t schluessel)
{
    std::int32_t position = -1;
    if (CTLSumme* summe = summen.Find(schluessel, position)) return summe;
    return summen.InsertAt(position, std::make_unique<CTLSumme>(schluessel));
}

TEST(TLSummenArrayTest, FindGivesTheRecordOrTheInsertPosition)
{
    CTLSummenArray summen;
    std::int32_t position = -1;
    EXPECT_EQ(summen.Find(3, position), nullptr);
    EXPECT_EQ(position, 0);

    for (const std::int32_t schluessel : {9, 3, 7}) Einfuegen(summen, schluessel);
    ASSERT_EQ(summen.GetSize(), 3);
    EXPECT_EQ(summen.GetAt(0)->m_nSchluessel, 3);
    EXPECT_EQ(summen.GetAt(1)->m_nSchluessel, 7);
    EXPECT_EQ(summen.GetAt(2)->m_nSchluessel, 9);

    EXPECT_EQ(summen.Find(7, position), summen.GetAt(1));
    EXPECT_EQ(position, 3);
    struct Fall {
        std::int32_t schluessel;
        std::int32_t position;
    };
    for (const Fall f : {Fall{1, 0}, Fall{5, 1}, Fall{8, 2}, Fall{10, 3}, Fall{-4, 0}}) {
        SCOPED_TRACE(f.schluessel);
        EXPECT_EQ(summen.Find(f.schluessel, position), nullptr);
        EXPECT_EQ(position, f.position);
    }
}

TEST(TLSummenArrayTest, ARecordFoundAgainAccumulatesAndTheArrayFreesItsRecords)
{
    int zerstoert = 0;
    {
        CTLSummenArray summen;
        Einfuegen(summen, 4)->m_anMinuten[0] += 45;
        Einfuegen(summen, 4)->m_anMinuten[0] += 30;
        EXPECT_EQ(summen.GetSize(), 1);
        EXPECT_EQ(summen.GetAt(0)->m_anMinuten[0], 75);
        summen.InsertAt(0, std::make_unique<ZaehlendeSumme>(1, zerstoert));
        summen.InsertAt(2, std::make_unique<ZaehlendeSumme>(8, zerstoert));
        EXPECT_EQ(zerstoert, 0);
    }
    EXPECT_EQ(zerstoert, 2);
}

}  // namespace
