#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/land.h"
#include "base/schrift.h"
#include "base/skalierung.h"
#include "base/zeichenmittel.h"
#include "support/schrift_testkontext.h"

namespace {

TEST(ZeichenMittel, DefaultFaceFollowsCountryAndSystem)
{
    CTestSchriftKontext kontext;
    kontext.faces = {"Arial", "MS Sans Serif"};
    {
        CZeichenMittel mittel;
        mittel.Init(kontext);
        EXPECT_EQ(mittel.DefaultFace(), "Arial");
        EXPECT_EQ(mittel.DefaultFont().m_nGroesse, 90);
    }
    {
        const std::string land = GetLandKz();
        SetLandKz("RU");
        CZeichenMittel mittel;
        mittel.Init(kontext);
        EXPECT_EQ(mittel.DefaultFace(), "MS Sans Serif");
        SetLandKz(land);
    }
    {
        kontext.faces.clear();
        CZeichenMittel mittel;
        mittel.Init(kontext);
        EXPECT_EQ(mittel.DefaultFace(), "System");
    }
}

// Without a registered instance a stand-in serves; it neither keeps a
// later instance from registering nor keeps a context that has gone, whose
// address a new context may take.
TEST(ZeichenMittel, TheStandInGivesWayAndForgetsAContextThatWent)
{
    ASSERT_EQ(CZeichenMittel::Vorhanden(), nullptr);
    CZeichenMittel& standIn = CZeichenMittel::Get();
    EXPECT_EQ(CZeichenMittel::Vorhanden(), nullptr);
    {
        auto kontext = std::make_unique<CTestSchriftKontext>();
        CSchrift s;
        s.Select(*kontext, CSchrift::kSelectAnmelden);
        EXPECT_EQ(standIn.ZeichenKontext(), kontext.get());
    }
    EXPECT_EQ(standIn.ZeichenKontext(), nullptr);

    CZeichenMittel mittel;
    EXPECT_EQ(CZeichenMittel::Vorhanden(), &mittel);
    EXPECT_EQ(&CZeichenMittel::Get(), &mittel);
}

TEST(ZeichenMittel, PenWidthsFollowTheLineHeight)
{
    CZeichenMittel mittel;
    struct Fall {
        int hoehe, w1, w2, w3;
    };
    for (const Fall f : {Fall{29, 1, 3, 6}, Fall{60, 3, 7, 13}}) {
        mittel.SetStiftBreiten(f.hoehe);
        EXPECT_EQ(mittel.W1(), f.w1);
        EXPECT_EQ(mittel.W2(), f.w2);
        EXPECT_EQ(mittel.W3(), f.w3);
        EXPECT_EQ(mittel.Stift3().breite, f.w1);
        EXPECT_EQ(mittel.Stift2().art, CStift::Art::Punktiert);
        EXPECT_EQ(AnzeigeRahmenBreite(), 3 * f.w1);
    }
    EXPECT_EQ(CZeichenMittel::Farbe(8), 0x80ff80u);
    EXPECT_EQ(CZeichenMittel::Farbe(19), 0xffffffu);
    EXPECT_EQ(CZeichenMittel::Farbe(31), 0xffffc4u);
    EXPECT_EQ(CZeichenMittel::Farbe(0), 0u);
}

TEST(ZeichenMittel, FontsAreMeasuredOncePerKindAndDeviceCacheFollowsTheContext)
{
    CZeichenMittel mittel;
    CTestSchriftKontext bildschirm;
    CTestSchriftKontext drucker;
    CTestSchriftKontext zweiterDrucker;
    mittel.Init(bildschirm);
    const int nachInit = bildschirm.messungen;

    CSchrift s;
    s.m_nGroesse = 120;
    s.Select(bildschirm, 0);
    s.Select(bildschirm, 0);
    EXPECT_EQ(bildschirm.messungen, nachInit + 1);
    EXPECT_EQ(s.m_nZeilenHoehe, 40);
    EXPECT_EQ(s.m_sFaceName, "Arial");
    EXPECT_FALSE(s.HasFlag(CSchrift::kGeraet));

    CSchrift geraet = s;
    geraet.Select(drucker, CSchrift::kSelectAnmelden);
    EXPECT_TRUE(geraet.HasFlag(CSchrift::kGeraet));
    EXPECT_EQ(drucker.messungen, 1);
    const CSchrift* imCache = mittel.FindCachedFont(geraet);
    ASSERT_NE(imCache, nullptr);
    EXPECT_TRUE(imCache->HasFlag(CSchrift::kGeraet));

    // A description with the device flag never finds a screen entry.
    CSchrift andere;
    andere.m_sFaceName = "Arial";
    andere.m_nGroesse = 90;
    andere.SetFlag(CSchrift::kGeraet, true);
    EXPECT_EQ(mittel.FindCachedFont(andere), nullptr);
    andere.SetFlag(CSchrift::kGeraet, false);
    EXPECT_NE(mittel.FindCachedFont(andere), nullptr);

    // Mode 0 on the registered context sets the device flag.
    CSchrift aufDrucker = s;
    aufDrucker.SetFlag(CSchrift::kGeraet, false);
    aufDrucker.Select(drucker, 0);
    EXPECT_TRUE(aufDrucker.HasFlag(CSchrift::kGeraet));
    EXPECT_EQ(drucker.messungen, 1);

    // A second drawing context empties the device cache, not the screen cache.
    geraet.Select(zweiterDrucker, CSchrift::kSelectAnmelden);
    EXPECT_EQ(zweiterDrucker.messungen, 1);
    EXPECT_NE(mittel.FindCachedFont(s), nullptr);
    geraet.Select(zweiterDrucker, CSchrift::kSelectAbmelden);
    EXPECT_FALSE(geraet.HasFlag(CSchrift::kGeraet));
    EXPECT_EQ(mittel.ZeichenKontext(), nullptr);
}

TEST(ZeichenMittel, SelectKeepsOwnAlignmentAndColours)
{
    CZeichenMittel mittel;
    CTestSchriftKontext kontext;
    mittel.Init(kontext);
    CSchrift erste;
    erste.m_sFaceName = "Arial";
    erste.Select(kontext, 0);
    CSchrift zweite;
    zweite.m_sFaceName = "Arial";
    zweite.m_nAusrichtung = CSchrift::kRechts;
    zweite.m_TextFarbe = 0x123456;
    zweite.SetFlag(CSchrift::kFarbe, true);
    zweite.Select(kontext, 0);
    EXPECT_EQ(zweite.m_nAusrichtung, CSchrift::kRechts);
    EXPECT_EQ(zweite.m_TextFarbe, 0x123456u);
    EXPECT_TRUE(zweite.HasFlag(CSchrift::kFarbe));
    EXPECT_EQ(zweite.m_nZeilenHoehe, erste.m_nZeilenHoehe);
}

// ---- Drawing -------------------------------------------------------------------

struct Kuerzung {
    const char* text;
    int breite;      // rectangle width; characters are 10 wide
    int optionen;
    const char* gezeichnet;
};

class SchriftZeichnen : public ::testing::TestWithParam<Kuerzung> {};

TEST_P(SchriftZeichnen, ShortensToTheRectangle)
{
    CZeichenMittel mittel;
    CTestSchriftKontext kontext;
    mittel.Init(kontext);
    CSchrift s;
    const Kuerzung& fall = GetParam();
    s.DrawText(kontext, {0, 0, fall.breite, -30}, fall.text, fall.optionen);
    ASSERT_EQ(kontext.texte.size(), 1u);
    EXPECT_EQ(kontext.texte[0].text, fall.gezeichnet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SchriftZeichnen,
    ::testing::Values(Kuerzung{"A", 1, 0, "A"},                            // one character stays
                      Kuerzung{"Abcd", 11, 0x10000, "Abcd"},               // fewer than 5 stay with ".."
                      Kuerzung{"Abcdefgh", 61, 0, "Abcdef"},               // cut one at a time
                      Kuerzung{"Abcdefgh", 61, 0x8, "Abcde."},
                      Kuerzung{"Abcdefgh", 61, 0x10000, "Abcd.."},
                      Kuerzung{"Abc.efgh", 61, 0x10000, "Abc..."},         // a dot beyond the cut goes too
                      Kuerzung{"Abcdefghijklmnopqrstuvwxyzabcd", 101, 0, "Abcdefghij"},  // n > 5: n / 3 at a time
                      Kuerzung{"Grüße aus Köln", 61, 0, "Grüße "},         // characters, not bytes
                      Kuerzung{"Abcdef", 59, 0, "Abcdef"}));               // an overflow of 1 fits

TEST(SchriftZeichnenDetails, AlignmentFrameColoursAndMeasureOnly)
{
    CZeichenMittel mittel;
    CTestSchriftKontext kontext;
    mittel.Init(kontext);
    CSchrift s;
    s.m_nAusrichtung = CSchrift::kRechts;
    EXPECT_EQ(s.DrawText(kontext, {0, 0, 100, -30}, "abc", 0x20), 30);
    ASSERT_EQ(kontext.texte.size(), 1u);
    EXPECT_EQ(kontext.texte[0].bezug, (CPoint{69, 0}));
    EXPECT_EQ(kontext.texte[0].farbe, 0xffffffu);

    s.m_nAusrichtung = CSchrift::kLinks;
    s.DrawText(kontext, {0, 0, 100, -30}, "abc", CSchrift::kDtRahmen | CSchrift::kDtGrundlinie | 0x20 | 0x2);
    ASSERT_EQ(kontext.rahmen.size(), 1u);
    EXPECT_EQ(kontext.rahmen[0], (CRect{0, 0, 100, -31}));
    EXPECT_EQ(kontext.texte[1].bezug, (CPoint{1, -30}));
    EXPECT_TRUE(kontext.texte[1].grundlinie);
    EXPECT_EQ(kontext.texte[1].clip, (CRect{1, -7, 100, -35}));  // top by descent and leading
    EXPECT_EQ(kontext.texte[1].farbe, 0u);

    s.m_TextFarbe = 0x00ff00;
    s.m_HintergrundFarbe = 0xff0000;
    s.SetFlag(CSchrift::kFarbe, true);
    s.DrawText(kontext, {0, 0, 100, -30}, "abc", CSchrift::kDtFuellungTiefer);
    ASSERT_EQ(kontext.fuellungen.size(), 1u);
    EXPECT_EQ(kontext.fuellungen[0], (CRect{0, -5, 100, -35}));
    EXPECT_EQ(kontext.texte[2].farbe, 0x00ff00u);
    EXPECT_FALSE(s.HasFlag(CSchrift::kFarbe));  // for one drawing only

    EXPECT_EQ(s.DrawText(kontext, {0, 0, 10, -30}, "abcdef", CSchrift::kDtNurMessen), 60);
    EXPECT_EQ(s.DrawText(kontext, {0, 0, 10, -30}, "", 0), 0);
    EXPECT_EQ(kontext.texte.size(), 3u);
}

}  // namespace

namespace {

TEST(ZeichenMittel, RegisteredContextThatEndsIsForgottenWithItsFonts)
{
    CZeichenMittel mittel;
    CTestSchriftKontext bildschirm;
    mittel.Init(bildschirm);
    CSchrift s;
    {
        CTestSchriftKontext drucker;
        s.Select(drucker, CSchrift::kSelectAnmelden);
        ASSERT_NE(mittel.FindCachedFont(s), nullptr);
    }
    EXPECT_EQ(mittel.ZeichenKontext(), nullptr);
    EXPECT_EQ(mittel.FindCachedFont(s), nullptr);
    // A context that was not registered leaves the cache alone.
    s.Select(bildschirm, 0);
    { CTestSchriftKontext anderer; }
    EXPECT_NE(mittel.FindCachedFont(s), nullptr);
}

}  // namespace
