// The sorted list of byte pairs: order, no pair twice, removal, the copy
// with its owner data, and the answers of a null list.

#include <gtest/gtest.h>

#include <string>

#include "planning/bytepaarliste.h"

namespace {

std::string BytePaare(const CBytePaarListe& liste)
{
    std::string text;
    for (int i = 0; i < liste.GetSize(); ++i) {
        text += "(" + std::to_string(liste.GetErste(i)) + "," + std::to_string(liste.GetZweite(i)) + ")";
    }
    return text;
}

TEST(BytePaarListe, PairsStayInOrderAndUnique)
{
    CBytePaarListe liste;
    EXPECT_EQ(liste.m_n1 + liste.m_n2 + liste.m_n3, 0);
    EXPECT_EQ(liste.Add(3, 4), 1);
    EXPECT_EQ(liste.Add(1, 5), 1);
    EXPECT_EQ(BytePaare(liste), "(1,5)(3,4)");
    EXPECT_EQ(liste.Add(3, 2), 1);
    EXPECT_EQ(BytePaare(liste), "(1,5)(3,2)(3,4)");
    EXPECT_EQ(liste.Add(3, 4), 0);
    EXPECT_EQ(liste.Add(255, 255), 1);
    EXPECT_EQ(liste.Add(0, 0), 1);
    EXPECT_EQ(BytePaare(liste), "(0,0)(1,5)(3,2)(3,4)(255,255)");
    EXPECT_EQ(liste.Find(3, 4), 3);
    EXPECT_EQ(liste.Find(4, 3), -1);
    EXPECT_EQ(liste.Remove(4, 3), 0);
    EXPECT_EQ(liste.Remove(3, 2), 1);
    EXPECT_EQ(BytePaare(liste), "(0,0)(1,5)(3,4)(255,255)");
    // Growing past several growth steps keeps the order.
    for (int i = 20; i > 5; --i) liste.Add(2, static_cast<std::uint8_t>(i));
    EXPECT_EQ(liste.GetSize(), 19);
    EXPECT_EQ(liste.Find(2, 6), 2);
}

TEST(BytePaarListe, ACopyTakesThePairsAndTheOwnerData)
{
    CBytePaarListe liste;
    liste.Add(2, 7);
    liste.m_n1 = 1;
    liste.m_n2 = 2;
    liste.m_n3 = 3;
    const CBytePaarListe kopie(liste);
    liste.Add(1, 1);
    EXPECT_EQ(BytePaare(kopie), "(2,7)");
    EXPECT_EQ(kopie.m_n1 * 100 + kopie.m_n2 * 10 + kopie.m_n3, 123);
    EXPECT_EQ(BytePaarAdd(nullptr, 1, 1), 0);
    EXPECT_EQ(BytePaarRemove(nullptr, 1, 1), 0);
    EXPECT_EQ(BytePaarAdd(&liste, 9, 9), 1);
}

}  // namespace
