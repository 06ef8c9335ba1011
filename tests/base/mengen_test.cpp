#include <gtest/gtest.h>

#include <functional>

#include "base/bytemenge.h"
#include "base/textmenge.h"
#include "base/zahlenmenge.h"
#include "base/zeigermenge.h"

namespace {

struct Basis {
    int n = 0;
};
struct Abgeleitet : Basis {};

class ZeigerMenge : public ::testing::Test {
protected:
    Basis x, y, z;
};

TEST_F(ZeigerMenge, AddUniqueRefusesNullAndDuplicates)
{
    PtrArray<Basis> a;
    PtrArrayAddUnique(a, nullptr);
    EXPECT_TRUE(a.empty());
    PtrArrayAddUnique(a, &x);
    PtrArrayAddUnique(a, &x);
    PtrArrayAddUnique(a, &y);
    EXPECT_EQ(a, (PtrArray<Basis>{&x, &y}));
    EXPECT_TRUE(PtrArrayContains(a, &y));
    EXPECT_FALSE(PtrArrayContains(a, &z));
    EXPECT_EQ(PtrArrayIndexOf(a, &y), 1);
    EXPECT_EQ(PtrArrayIndexOf(a, &z), -1);

    // A pointer to a derived object is looked up in an array of its base.
    Abgeleitet d;
    PtrArrayAddUnique(a, &d);
    EXPECT_TRUE(PtrArrayContains(a, &d));
}

TEST_F(ZeigerMenge, RemoveTakesEveryPlace)
{
    PtrArray<Basis> a{&x, &y, &x, &z, &x};
    EXPECT_TRUE(PtrArrayRemove(a, &x));
    EXPECT_EQ(a, (PtrArray<Basis>{&y, &z}));
    EXPECT_FALSE(PtrArrayRemove(a, &x));
    PtrArray<Basis> mitNull{nullptr, &y};
    EXPECT_FALSE(PtrArrayRemove(mitNull, nullptr));
    EXPECT_EQ(mitNull.size(), 2U);
}

TEST_F(ZeigerMenge, AddMissingMergeAndCopy)
{
    const PtrArray<Basis> quelle{&z, &x, &z, &y};
    PtrArray<Basis> ziel{&x};
    PtrArrayAddMissing(quelle, ziel);
    EXPECT_EQ(ziel, (PtrArray<Basis>{&x, &z, &y}));
    PtrArray<Basis> ziel2{&y};
    PtrArrayMerge(quelle, ziel2);
    EXPECT_EQ(ziel2, (PtrArray<Basis>{&y, &z, &x}));

    PtrArray<Basis> kopie{&y};
    EXPECT_EQ(PtrArrayCopy(quelle, kopie), 4);
    EXPECT_EQ(kopie, quelle);
}

TEST_F(ZeigerMenge, CompareSets)
{
    const PtrArray<Basis> xy{&x, &y};
    const PtrArray<Basis> yx{&y, &x};
    EXPECT_EQ(PtrArrayCompareSets(xy, yx, 0), 1);
    EXPECT_TRUE(PtrArraySameSet(xy, yx, 0));
    // Position by position the lower address decides.
    const int erwartet = std::less<Basis*>{}(&x, &y) ? 0 : 2;
    EXPECT_EQ(PtrArrayCompareSets(xy, yx, 1), erwartet);
    EXPECT_EQ(PtrArrayCompareSets(yx, xy, 1), 2 - erwartet);
    EXPECT_FALSE(PtrArraySameSet(xy, yx, 1));
    EXPECT_EQ(PtrArrayCompareSets(xy, xy, 1), 1);
    // Different counts.
    EXPECT_EQ(PtrArrayCompareSets(xy, PtrArray<Basis>{&x, &y, &z}, 0), 0);
    EXPECT_EQ(PtrArrayCompareSets(PtrArray<Basis>{&x, &y, &z}, xy, 0), 2);
    // Same count, an element of a missing in b.
    EXPECT_EQ(PtrArrayCompareSets(PtrArray<Basis>{&x, &z}, xy, 0), 0);
    // Only a's elements are looked up in b: {x, x} against {x, y} counts as equal.
    EXPECT_EQ(PtrArrayCompareSets(PtrArray<Basis>{&x, &x}, xy, 0), 1);
    EXPECT_EQ(PtrArrayCompareSets(PtrArray<Basis>{}, PtrArray<Basis>{}, 0), 1);
}

TEST_F(ZeigerMenge, FirstCommon)
{
    EXPECT_EQ(PtrArrayFirstCommon(PtrArray<Basis>{&z, &y, &x}, PtrArray<Basis>{&x, &y}), &y);
    EXPECT_EQ(PtrArrayFirstCommon(PtrArray<Basis>{&z}, PtrArray<Basis>{&x, &y}), nullptr);
}

TEST(ZahlenMenge, WordArrayAddIfNew)
{
    WordArray a;
    EXPECT_EQ(WordArrayAddIfNew(a, 0, 0), 0);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(WordArrayAddIfNew(a, 9, 0), 1);
    EXPECT_EQ(WordArrayAddIfNew(a, 4, 0), 1);
    EXPECT_EQ(WordArrayAddIfNew(a, 9, 0), 0);
    EXPECT_EQ(a, (WordArray{9, 4}));
    EXPECT_EQ(WordArrayAddIfNew(a, 0, 3), 1);
    EXPECT_EQ(a, (WordArray{0, 4, 9}));
    EXPECT_EQ(WordArrayAddIfNew(a, 0, 3), 0);
    EXPECT_EQ(WordArrayAddIfNew(a, 65535, 2), 1);
    EXPECT_EQ(a, (WordArray{0, 4, 9, 65535}));
    EXPECT_TRUE(WordArrayContains(a, 65535));
    EXPECT_FALSE(WordArrayContains(a, 5));
}

TEST(ZahlenMenge, IntArraysShareGivesTheFirstCommonValue)
{
    std::int32_t gemeinsam = -1;
    EXPECT_TRUE(IntArraysShare({5, 3, 7}, {7, 3}, &gemeinsam));
    EXPECT_EQ(gemeinsam, 3);  // in the order of a
    EXPECT_FALSE(IntArraysShare({1, 2}, {3}, &gemeinsam));
    EXPECT_EQ(gemeinsam, 0);
    EXPECT_TRUE(IntArraysShare({-4}, {-4}, &gemeinsam));
    EXPECT_EQ(gemeinsam, -4);
    EXPECT_TRUE(IntArraysShare({1}, {1}));
}

TEST(ZahlenMenge, SortIntArrayTakesValuesAsUnsigned)
{
    IntArray a{5, -1, 0, 3, -2147483647 - 1};
    SortIntArray(a);
    EXPECT_EQ(a, (IntArray{0, 3, 5, -2147483647 - 1, -1}));
}

TEST(ByteMenge, SetOperations)
{
    ByteArray a;
    ByteArrayAddUnique(a, 'A');
    ByteArrayAddUnique(a, 0);
    ByteArrayAddUnique(a, 'B');
    ByteArrayAddUnique(a, 'A');
    EXPECT_EQ(a, (ByteArray{'A', 'B'}));
    EXPECT_TRUE(ByteArrayContains(a, 'B'));
    EXPECT_EQ(ByteArrayIndexOf(a, 'B'), 1);
    EXPECT_EQ(ByteArrayIndexOf(a, 'C'), -1);

    ByteArray b{'C', 'A', 'C', 'D'};
    ByteArrayAddMissing(b, a);
    EXPECT_EQ(a, (ByteArray{'A', 'B', 'C', 'D'}));

    ByteArray c{'x', 0, 'x', 'y'};
    EXPECT_FALSE(ByteArrayRemove(c, 0));
    EXPECT_TRUE(ByteArrayRemove(c, 'x'));
    EXPECT_EQ(c, (ByteArray{0, 'y'}));

    ByteArray d{'a', 'b', 'c', 'b', 'd'};
    EXPECT_EQ(ByteArrayRemoveAll(d, ByteArray{'b', 'd', 'z'}), 2);
    EXPECT_EQ(d, (ByteArray{'a', 'c'}));

    ByteArray kopie{'q'};
    CopyByteArray(b, kopie);
    EXPECT_EQ(kopie, b);
    EXPECT_EQ(SumByteArray(ByteArray{200, 100, 1}), 301);
}

TEST(ByteMenge, Equality)
{
    const ByteArray ab{'a', 'b'};
    EXPECT_TRUE(ByteArraysEqual(ab, ByteArray{'b', 'a'}, 0));
    EXPECT_FALSE(ByteArraysEqual(ab, ByteArray{'b', 'a'}, 1));
    EXPECT_TRUE(ByteArraysEqual(ab, ByteArray{'a', 'b'}, 1));
    EXPECT_FALSE(ByteArraysEqual(ab, ByteArray{'a', 'b', 'c'}, 0));
    EXPECT_FALSE(ByteArraysEqual(ab, ByteArray{'a', 'c'}, 0));
}

TEST(ByteMenge, LetterLists)
{
    ByteArray a{'z'};
    CharListFromText(a, "A,B");
    EXPECT_EQ(a, (ByteArray{'A', 'B'}));
    CharListFromText(a, "AB");
    EXPECT_EQ(a, (ByteArray{'A', 'B'}));
    EXPECT_EQ(CharListToText(a), "A,B");
    CharListFromText(a, "");
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(CharListToText(a), "");
}

TEST(ByteMenge, NumberLists)
{
    struct Fall {
        const char* text;
        ByteArray werte;
        int ergebnis;
    };
    const Fall faelle[] = {
        {"1,,3", {1, 0, 3}, 0},
        {"5,", {5}, 0},
        {"", {}, 1},
        {"0", {}, 0},           // the last number only when it is not 0
        {"0,7", {0, 7}, 0},
        {"1 2,x3", {12, 3}, 0},  // other characters are ignored
        {"12,200", {12, 200}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        ByteArray a{99};
        EXPECT_EQ(ByteArrayFromNumberList(a, f.text), f.ergebnis);
        EXPECT_EQ(a, f.werte);
    }
    EXPECT_EQ(ByteArrayToNumberList(ByteArray{1, 0, 255}, 0), "1,0,255");
    EXPECT_EQ(ByteArrayToNumberList(ByteArray{}, 0), "");
    EXPECT_EQ(ByteArrayToNumberList(ByteArray{1, 2}, 1), "");
}

TEST(TextMenge, Operations)
{
    StringArray a{"b"};
    StringArrayAppend(StringArray{"a", "b"}, a);
    EXPECT_EQ(a, (StringArray{"b", "a", "b"}));
    EXPECT_EQ(StringArrayAddUnique(a, ""), 0);
    EXPECT_EQ(StringArrayAddUnique(a, "a"), 0);
    EXPECT_EQ(StringArrayAddUnique(a, "A"), 1);  // exact comparison
    EXPECT_EQ(a.size(), 4U);

    StringArray kopie;
    StringArrayCopy(a, kopie);
    EXPECT_TRUE(StringArraysEqual(a, kopie));
    EXPECT_FALSE(StringArraysEqual(StringArray{"a", "b"}, StringArray{"b", "a"}));
    EXPECT_FALSE(StringArraysEqual(StringArray{"a"}, StringArray{"a", "a"}));

    StringArray s{"b", "\xC3\xA4", "B", "a", ""};
    SortStringArray(s);
    EXPECT_EQ(s, (StringArray{"", "B", "a", "b", "\xC3\xA4"}));  // bytes above 127 sort last
}

}  // namespace
