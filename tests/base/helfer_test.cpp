// The general helpers: text and number conversions, stored text forms, the
// array sets and the folder deletion.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/bytemenge.h"
#include "base/dateifehler.h"
#include "base/helfertexte.h"
#include "base/logfont.h"
#include "base/ordnerloeschen.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "base/textformen.h"
#include "base/zahlenmenge.h"
#include "base/zeigermenge.h"
#include "base/ziehinfo.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

TEST(HelferTexte, FieldsDigitsAndNumbers)
{
    EXPECT_EQ(GetField("a,,c", 3, ','), "c");
    EXPECT_EQ(GetField("a,,c", 2, ','), "");
    EXPECT_EQ(GetField("a,,c", 4, ','), "");
    EXPECT_EQ(GetField("a,,c", 1, ','), "a");

    char feld[6] = "xxxxx";
    PutZeroPadded(42, feld, 5);
    EXPECT_EQ(std::string(feld, 5), "00042");

    EXPECT_EQ(AtoiN("12345", 3), 123);
    EXPECT_TRUE(IsDigitsOnly(""));
    EXPECT_FALSE(IsDigitsOnly("1a"));
    EXPECT_TRUE(IsNumberText("-1.234,5"));
    EXPECT_FALSE(IsNumberText("1-2"));
    EXPECT_EQ(HexToInt("FF"), 255);
    EXPECT_EQ(HexToInt("00A0B1"), 0xA0B1);
    EXPECT_EQ(TextUpToBlank("ab cd", 5), "ab");
    EXPECT_EQ(TextUpToBlank("abcdef", 3), "abc");
    EXPECT_EQ(FolderOfPath("C:\\daten\\x.kvn"), "C:\\daten\\");
    EXPECT_EQ(FolderOfPath("C:x.kvn"), "C:");
    EXPECT_EQ(FolderOfPath("x.kvn"), "x.kvn");
    EXPECT_EQ(FileErrorText(2), "Die Datei wurde nicht gefunden.");
    EXPECT_EQ(FileErrorText(1), "Nicht spezifizierter Fehler");
    EXPECT_EQ(FileErrorText(15), "Nicht spezifizierter Fehler");
    EXPECT_EQ(DecimalSeparatorOf(","), ',');
    EXPECT_EQ(DecimalSeparatorOf(""), '.');
    EXPECT_EQ(LangLetterOf("es_ES.UTF-8"), 'E');
    EXPECT_EQ(LangLetterOf("de_DE"), 'A');
}

TEST(HelferTexte, StartFolderOfTheFolderChooser)
{
    EXPECT_EQ(OrdnerStartNormal("C:\\daten\\"), "C:\\daten");
    EXPECT_EQ(OrdnerStartNormal("/home/x/"), "/home/x");
    EXPECT_EQ(OrdnerStartNormal("C:\\"), "C:\\");  // a drive root keeps it
    EXPECT_EQ(OrdnerStartNormal("C:"), "C:\\");
    EXPECT_EQ(OrdnerStartNormal("x"), "");
}

TEST(HelferTexte, NumberListsRoundTrip)
{
    EXPECT_EQ(NumberListText({4, 1, 3, 2, 7}), "1-4,7");
    EXPECT_EQ(NumberListText({1, 3}), "1,3");
    EXPECT_EQ(NumberListText({1, 2}), "1-2");
    EXPECT_EQ(NumberListText({}), "");
    EXPECT_EQ(NumberListText({0, 1}, 1), "1-2");

    WordArray werte;
    NumberListFromText("7,1-3,2", werte);
    EXPECT_EQ(werte, (WordArray{1, 2, 3, 7}));
    werte.clear();
    NumberListFromText("5-3", werte);
    EXPECT_EQ(werte, (WordArray{3, 4, 5}));
    NumberListFromText("", werte);  // unchanged
    EXPECT_EQ(werte, (WordArray{3, 4, 5}));
}

TEST(HelferTexte, PageLayoutAndFontTexts)
{
    CSeitenLayout layout;
    layout.SetOrientierung(CSeitenLayout::kQuerformat);
    layout.SetRaender(21, 11, 12, 13);
    EXPECT_EQ(PageLayoutText(layout), "1;0;21;11;12;13");
    CSeitenLayout gelesen;
    PageLayoutFromText("1;1;5;6;7;8", gelesen);
    EXPECT_TRUE(gelesen.IsQuerformat());
    EXPECT_EQ(gelesen.GetExtra(), 1);
    EXPECT_EQ(gelesen.GetRandLinks(), 5);
    EXPECT_EQ(gelesen.GetRandUnten(), 8);

    CSchrift schrift;
    schrift.m_nGroesse = 100;
    schrift.m_nGewicht = 700;
    schrift.m_sFaceName = "Arial";
    EXPECT_EQ(SchriftText(schrift), "100;700;0;Arial");
    schrift.m_nFlags |= CSchrift::kKursiv;
    const std::string mitStil = SchriftText(schrift);
    EXPECT_EQ(mitStil, "100;700;0;Arial;I");
    CSchrift zurueck;
    SchriftFromText(mitStil, zurueck);
    EXPECT_EQ(SchriftText(zurueck), mitStil);
    SchriftFromText("", zurueck);  // unchanged
    EXPECT_EQ(zurueck.m_sFaceName, "Arial");
}

TEST(HelferMengen, WordBytePointerSets)
{
    WordArray w{3, 1, 3, 2};
    EXPECT_EQ(WordArrayIndexOf(w, 2), 3);
    EXPECT_EQ(WordArrayAddUnique(w, 9), 4);
    EXPECT_EQ(WordArrayAddUnique(w, 1), 1);
    EXPECT_TRUE(WordArrayRemove(w, 3));
    EXPECT_EQ(w, (WordArray{1, 3, 2, 9}));
    w.push_back(2);
    WordArraySort(w);
    WordArrayUnique(w);
    EXPECT_EQ(w, (WordArray{1, 2, 3, 9}));
    EXPECT_TRUE(WordArraySameSet(w, WordArray{9, 3, 2, 1}));
    EXPECT_FALSE(WordArraySameSet(w, WordArray{9, 3, 2}));

    // The 32-bit sets answer 0 for the same set, -1 otherwise.
    struct CMengen {
        DWordArray a;
        DWordArray b;
        int ergebnis;
    };
    const CMengen mengen[] = {
        {{3, 5}, {5, 3}, 0},          {{3, 5}, {3, 5, 7}, -1},          {{}, {}, 0},
        {{1, 1}, {1, 2}, 0},          {{1, 2}, {1, 1}, -1},             {{0xFFFFFFFFU}, {0xFFFFFFFFU}, 0},
    };
    for (const CMengen& m : mengen) EXPECT_EQ(DWordArraySameSet(m.a, m.b), m.ergebnis) << m.a.size() << " " << m.b.size();

    ByteArray b{'A', 'B', 'A'};
    EXPECT_FALSE(ByteArrayAddNew(b, 0));
    EXPECT_FALSE(ByteArrayAddNew(b, 'B'));
    EXPECT_TRUE(ByteArrayAddNew(b, 'C'));
    EXPECT_TRUE(ByteArraySubtract(b, ByteArray{'A', 'Z'}));  // one place per byte
    EXPECT_EQ(b, (ByteArray{'B', 'A', 'C'}));
    EXPECT_TRUE(ByteArrayAddAllNew(b, ByteArray{'D', 'A'}));
    EXPECT_FALSE(ByteArrayAddAllNew(b, ByteArray{'D'}));
    EXPECT_EQ(ByteArrayMax(b), 'D');
    EXPECT_EQ(ByteArrayMax({}), 0);
    EXPECT_EQ(ByteArraySameSet(ByteArray{'x', 'y'}, ByteArray{'y', 'x'}), 0);
    EXPECT_EQ(ByteArraySameSet(ByteArray{'x'}, ByteArray{'y'}), -1);
    EXPECT_EQ(ByteArrayText(ByteArray{'h', 'i'}), "hi");

    int a = 0;
    int c = 0;
    PtrArray<int> p{&a};
    EXPECT_EQ(PtrArrayIndexAdd(p, &c), 1);
    EXPECT_EQ(PtrArrayIndexAdd(p, &a), 0);
    int d = 0;
    EXPECT_EQ(PtrArrayIndexOrAppend(p, &d), -1);
    EXPECT_EQ(PtrArrayIndexOrAppend(p, &d), 2);
}

void HelferDatei(const fs::path& pfad)
{
    fs::create_directories(pfad.parent_path());
    std::ofstream(pfad) << "x";
}

TEST(HelferOrdner, DeleteTreeLeavesDotsReadOnlyAndLinks)
{
    const fs::path basis = testenv::FreshDir("deletetree");
    const fs::path ziel = basis / "ziel";
    const fs::path draussen = basis / "draussen";
    HelferDatei(ziel / "a.txt");
    HelferDatei(ziel / "unter" / "b.txt");
    HelferDatei(ziel / ".versteckt");
    HelferDatei(ziel / "fest.txt");
    fs::permissions(ziel / "fest.txt", fs::perms::owner_write, fs::perm_options::remove);
    HelferDatei(draussen / "bleibt.txt");
    fs::create_directory_symlink(draussen, ziel / "link");

    EXPECT_EQ(DeleteFolderContents(ziel), 0);
    EXPECT_TRUE(fs::exists(ziel));
    EXPECT_FALSE(fs::exists(ziel / "a.txt"));
    EXPECT_FALSE(fs::exists(ziel / "unter"));
    EXPECT_TRUE(fs::exists(ziel / ".versteckt"));
    EXPECT_TRUE(fs::exists(ziel / "fest.txt"));
    EXPECT_TRUE(fs::exists(draussen / "bleibt.txt"));  // the link is not followed

    EXPECT_EQ(DeleteFolderContents("/"), 1);
    EXPECT_EQ(DeleteFolderContents("/x/.."), 1);
    fs::permissions(ziel / "fest.txt", fs::perms::owner_write, fs::perm_options::add);
}

TEST(HelferProzess, StartsWithoutAShell)
{
    EXPECT_TRUE(StartProcess({"true"}, true));
    EXPECT_FALSE(StartProcess({"/nicht/vorhanden/programm"}, false));
    EXPECT_FALSE(StartProcess({}, false));
}

}  // namespace

namespace {

TEST(HelferSchrift, StandardFacesByCountry)
{
    EXPECT_EQ(FaceMitLand("Arial", "RU"), "Arial Cyr");
    EXPECT_EQ(FaceMitLand("Arial", "PL"), "Arial CE");
    EXPECT_EQ(FaceMitLand("Arial", "DE"), "Arial");
    SLogFont lf;
    lf.gewicht = 700;
    InitLogFontSansSerif(lf);
    EXPECT_EQ(lf.hoehe, 8);
    EXPECT_EQ(lf.gewicht, 400);
    EXPECT_EQ(lf.charset, 1);
}

}  // namespace

namespace {

TEST(HelferZiehen, CurrentDragNamesAndDecisions)
{
    int a = 0;
    CDragInfo* erster = StartDrag(3, &a);
    erster->AddObject(&a, "5a");
    erster->AddObject(&a, "5b");
    erster->AddObject(&a, "6a");
    EXPECT_EQ(erster->ObjectNames(), "5a,5b,6a");
    EXPECT_EQ(erster->GetFlag(), 1);
    CDragInfo* zweiter = StartDrag(4, nullptr);  // the old one goes
    EXPECT_EQ(GetCurrentDrag(), zweiter);
    EXPECT_EQ(zweiter->ObjectNames(), "");
    EndDrag();
    EXPECT_EQ(GetCurrentDrag(), nullptr);

    EXPECT_EQ(QueryContinueDrag(true, false, false, true), EZiehSchritt::Abbrechen);
    EXPECT_EQ(QueryContinueDrag(false, false, true, false), EZiehSchritt::Abbrechen);  // released before it began
    EXPECT_EQ(QueryContinueDrag(false, false, true, true), EZiehSchritt::Ablegen);
    EXPECT_EQ(QueryContinueDrag(false, false, false, true), EZiehSchritt::Weiter);
    EXPECT_EQ(ZiehZeiger(true, false), 1);
    EXPECT_EQ(ZiehZeiger(false, false), 2);
    EXPECT_EQ(ZiehZeiger(false, true), 0);
}

}  // namespace
