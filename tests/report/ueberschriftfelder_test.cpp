#include <gtest/gtest.h>

#include <string>

#include "report/ueberschriftfelder.h"

namespace {

TEST(UeberschriftFelder, ParseTakesKindAndSizeOrLeavesTheEntry)
{
    struct Fall {
        const char* text;
        int ergebnis;
        int art;
        int groesse;
    };
    const Fall faelle[] = {
        {"5/200", 1, 5, 200}, {"7/", 1, 7, 0},     {"7/-3", 1, 7, 0},   {"31/500", 1, 31, 500},
        {"0/100", 0, 9, 99},  {"x", 0, 9, 99},     {"", 0, 9, 99},      {"5", 0, 9, 99},
        {"-1/50", 0, 9, 99},  {"/100", 0, 9, 99},
    };
    for (const Fall& fall : faelle) {
        CIntPaar paar(9, 99);
        EXPECT_EQ(paar.Parse(fall.text), fall.ergebnis) << fall.text;
        EXPECT_EQ(paar.m_nArt, fall.art) << fall.text;
        EXPECT_EQ(paar.m_nGroesse, fall.groesse) << fall.text;
    }
    EXPECT_EQ(CIntPaar(5, 200).GetText(), "5/200");
    EXPECT_EQ(CIntPaar(0, 200).GetText(), "");
}

TEST(UeberschriftFelder, TextFormDropsPiecesThatDoNotParse)
{
    CObjListe liste;
    liste.SetText("5/200~x~0/100~7/");
    ASSERT_EQ(liste.GetSize(), 2);
    EXPECT_EQ(liste.GetText(), "5/200~7/0");
    liste.SetText("");
    EXPECT_EQ(liste.GetSize(), 0);
    EXPECT_EQ(liste.GetText(), "");
}

TEST(UeberschriftFelder, SetTypFillsDefaultsOnlyIntoAnEmptyList)
{
    struct Fall {
        int typ;
        const char* text;
    };
    const Fall faelle[] = {
        {0, "5/200~6/150~8/100"},   {201, "5/200~6/150~8/100"}, {1, "10/200~12/150~13/150"},
        {200, "10/200~12/150~13/150"}, {2, ""},                   {-1, ""},
    };
    for (const Fall& fall : faelle) {
        CObjListe liste;
        EXPECT_EQ(liste.GetTyp(), -1);
        liste.SetTyp(fall.typ);
        EXPECT_EQ(liste.GetTyp(), fall.typ);
        EXPECT_EQ(liste.GetText(), fall.text) << fall.typ;
    }
    CObjListe gefuellt;
    gefuellt.SetText("7/120");
    gefuellt.SetTyp(201);
    EXPECT_EQ(gefuellt.GetTyp(), 201);
    EXPECT_EQ(gefuellt.GetText(), "7/120");
}

TEST(UeberschriftFelder, KindCaptionsComeFromTheTextTable)
{
    EXPECT_EQ(UeberschriftFeldText(1), "Lehrer Kurzname");
    EXPECT_EQ(UeberschriftFeldText(23), "Datum");
    EXPECT_EQ(UeberschriftFeldText(31), "Lehrer Lang-,Vorname");
    EXPECT_EQ(UeberschriftFeldText(0), "");
    EXPECT_EQ(UeberschriftFeldText(32), "");
}

}  // namespace
