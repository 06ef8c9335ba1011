#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/ascizeilen.h"
#include "base/land.h"
#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/skalierung.h"
#include "base/zeichenmittel.h"
#include "support/schrift_testkontext.h"

namespace {

CSchrift Beispiel()
{
    CSchrift s;
    s.m_sFaceName = "Times New Roman";
    s.m_nGroesse = 125;
    s.m_nGewicht = 700;
    s.m_nCharset = 238;
    s.m_TextFarbe = 0x0000ff;
    s.m_HintergrundFarbe = 0xe0ffe0;
    s.m_nFlags = CSchrift::kKursiv | CSchrift::kUnterstrichen | CSchrift::kVertikal;
    s.m_nAusrichtung = CSchrift::kRechts;
    s.m_nDrehung = 450;
    return s;
}

std::string Zeile(const CAsciZeilen& zeilen)
{
    std::string z = zeilen.Zeilen().at(0);
    while (!z.empty() && z.back() == ' ') z.pop_back();
    return z;
}

TEST(Schrift, SettingsTextRoundTripsAndResets)
{
    const CSchrift s = Beispiel();
    const std::string text = s.ToString();
    EXPECT_EQ(text, "Times New Roman,0,0,238,125,700,0,0,255,14745568,0,1,0,1,0,1,7,450,");
    CSchrift gelesen;
    gelesen.FromString(text);
    EXPECT_EQ(gelesen.ToString(), text);
    EXPECT_TRUE(gelesen.IsEqual(&s));

    CSchrift leer;
    leer.FromString("?,0,0,0,90,400,0,0,0,0,0,0,0,0,0,0,1,");
    EXPECT_EQ(leer.m_sFaceName, "");
    EXPECT_EQ(leer.m_nGroesse, 90);
    EXPECT_EQ(leer.m_nDrehung, 0);

    gelesen.FromString("");
    EXPECT_EQ(gelesen.m_nGroesse, 80);
    EXPECT_EQ(gelesen.m_nGewicht, 400);
    EXPECT_EQ(gelesen.m_nAusrichtung, 1);
    EXPECT_EQ(gelesen.m_sFaceName, "Times New Roman");  // the face stays
}

TEST(Schrift, EqualityIgnoresColoursAndAlignment)
{
    CSchrift a = Beispiel();
    CSchrift b = a;
    b.m_TextFarbe = 1;
    b.m_nAusrichtung = CSchrift::kLinks;
    b.SetFlag(CSchrift::kFarbe, true);
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
    b.m_sFaceName = "times new roman";
    EXPECT_FALSE(a.IsEqual(&b));
    b = a;
    b.SetFlag(CSchrift::kGeraet, true);
    EXPECT_FALSE(a.IsEqual(&b));
}

TEST(Schrift, CopyScaledKeepsOwnStyleAndLimitsSansSerif)
{
    CSchrift quelle;
    quelle.m_sFaceName = "MS Sans Serif";
    quelle.m_nGroesse = 400;
    quelle.m_nGewicht = 700;
    quelle.SetFlag(CSchrift::kKursiv, true);
    CSchrift ziel;
    ziel.SetFlag(CSchrift::kUnterstrichen, true);
    ziel.CopyScaled(quelle, 200);
    EXPECT_EQ(ziel.m_nGroesse, 650);
    EXPECT_EQ(ziel.m_nGewicht, 400);
    EXPECT_FALSE(ziel.HasFlag(CSchrift::kKursiv));
    EXPECT_TRUE(ziel.HasFlag(CSchrift::kUnterstrichen));
    ziel.CopyScaled(quelle, 0);
    EXPECT_EQ(ziel.m_nGroesse, 400);
    quelle.m_sFaceName = "Arial";
    quelle.m_nGroesse = 95;
    ziel.CopyScaled(quelle, 33);
    EXPECT_EQ(ziel.m_nGroesse, 31);  // (95 * 33 + 50) / 100
}

TEST(Schrift, DescriptionAndStyleLetters)
{
    CZeichenMittel mittel;
    mittel.DefaultFont().m_sFaceName = "Arial";
    CSchrift s;
    s.m_nGroesse = 90;
    EXPECT_EQ(s.GetDescription(), "Arial 9.0");
    s.m_sFaceName = "Courier";
    s.m_nGroesse = 105;
    EXPECT_EQ(s.GetDescription(), "Courier 10.5");

    std::string buchstaben = "B";
    Beispiel().WriteStyleLetters(buchstaben);
    EXPECT_EQ(buchstaben, "BIU");
    s.ReadStyleLetters("x S U");
    EXPECT_FALSE(s.HasFlag(CSchrift::kKursiv));
    EXPECT_TRUE(s.HasFlag(CSchrift::kDurchgestrichen));
    EXPECT_TRUE(s.HasFlag(CSchrift::kUnterstrichen));
}

TEST(Schrift, FtRecordRoundTripAndReaderRules)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    CSchrift s = Beispiel();
    s.m_sFaceName = "Font, komma";
    s.WriteRecord(zeilen);
    EXPECT_EQ(Zeile(zeilen), "Ft125 700  238,Font; komma,,,,IU,");
    CSchrift gelesen;
    gelesen.ReadRecord(Zeile(zeilen));
    EXPECT_EQ(gelesen.m_nGroesse, 125);
    EXPECT_EQ(gelesen.m_nGewicht, 700);
    EXPECT_EQ(gelesen.m_nCharset, 238);
    EXPECT_EQ(gelesen.m_sFaceName, "Font; komma");
    EXPECT_TRUE(gelesen.HasFlag(CSchrift::kKursiv));
    EXPECT_TRUE(gelesen.HasFlag(CSchrift::kUnterstrichen));
    EXPECT_FALSE(gelesen.HasFlag(CSchrift::kDurchgestrichen));

    CSchrift leer;
    leer.ReadRecord("Ft              ,Arial,,,,S,");
    EXPECT_EQ(leer.m_nGroesse, 90);
    EXPECT_EQ(leer.m_nGewicht, 400);
    EXPECT_EQ(leer.m_sFaceName, "Arial");
    leer.ReadRecord("Ft5000 ,Arial,");
    EXPECT_EQ(leer.m_nGroesse, 1000);

    // An older record without a charset has its first comma before column 14.
    CSchrift alt;
    alt.m_nCharset = 7;
    alt.ReadRecord("Ft90  400 ,Arial,,,,,");
    EXPECT_EQ(alt.m_nCharset, 7);
    EXPECT_EQ(alt.m_sFaceName, "Arial");

    const std::string land = GetLandKz();
    SetLandKz("RU");
    alt.ReadRecord("Ft90  400    ,Arial,");
    EXPECT_EQ(alt.m_sFaceName, "MS Sans Serif");
    SetLandKz(land);
}

TEST(Schrift, FrRecordRoundTrip)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    CSchrift s;
    s.m_nGewicht = 700;
    s.SetFlag(CSchrift::kDurchgestrichen, true);
    const CRect r{10, -20, 300, -400};
    s.WriteFormatRecord(zeilen, 'K', 0, 12, &r, "Kopf", "", "drei");
    EXPECT_EQ(Zeile(zeilen), "FrK   0700 12  ,10/-20/300/-400,Kopf,,,S,drei,");
    CSchrift gelesen;
    std::string text1;
    int prozent = -1;
    int nummer = 0;
    CRect rechteck;
    gelesen.ReadFormatRecord(Zeile(zeilen), text1, prozent, &nummer, &rechteck);
    EXPECT_EQ(prozent, 20);  // 0 is below the range
    EXPECT_EQ(gelesen.m_nGewicht, 700);
    EXPECT_EQ(nummer, 12);
    EXPECT_EQ(rechteck, r);
    EXPECT_EQ(text1, "Kopf");
    EXPECT_TRUE(gelesen.HasFlag(CSchrift::kDurchgestrichen));

    CAsciZeilen ohne(Codepage::Cp1252);
    const CRect null{};
    s.WriteFormatRecord(ohne, ' ', 150, 0, &null, "", "", "");
    EXPECT_EQ(Zeile(ohne), "Fr  150700     ,,,,,S,,");
    gelesen.ReadFormatRecord(Zeile(ohne), text1, prozent, &nummer, nullptr);
    EXPECT_EQ(prozent, 150);
    EXPECT_EQ(nummer, 1);
}

TEST(Schrift, FrStyleLettersAreReadBeforeTheCellLineLetters)
{
    // Field 5 holds the style letters followed by a cell line's letters
    // (L, A, H, R), which never stand for a style.
    struct Fall {
        std::uint8_t stil;
        const char* zeilenBuchstaben;
    };
    for (const Fall f : {Fall{0, "LAHR"}, Fall{CSchrift::kKursiv | CSchrift::kUnterstrichen, "LR"},
                         Fall{CSchrift::kDurchgestrichen, ""}}) {
        CAsciZeilen zeilen(Codepage::Cp1252);
        CSchrift s;
        s.m_nFlags = f.stil;
        s.WriteFormatRecord(zeilen, 'K', 100, 1, nullptr, "T1 ", f.zeilenBuchstaben, "Text");
        CSchrift gelesen;
        gelesen.m_nFlags = CSchrift::kKursiv | CSchrift::kDurchgestrichen | CSchrift::kUnterstrichen;
        std::string text1;
        int prozent = 0;
        gelesen.ReadFormatRecord(Zeile(zeilen), text1, prozent, nullptr, nullptr);
        EXPECT_EQ(gelesen.m_nFlags, f.stil) << Zeile(zeilen);
        EXPECT_EQ(text1, "T1");
    }
}

struct TestGrid {
    float groesse = 0;
    bool fett = false;
    std::string name;
    void SetFontSize(float punkte) { groesse = punkte; }
    void SetFontBold(bool b) { fett = b; }
    void SetFontName(std::string_view n) { name = n; }
};

TEST(Schrift, ApplyToGridBoldFromWeight700)
{
    CZeichenMittel mittel;
    CTestSchriftKontext kontext;
    mittel.Init(kontext);
    for (const auto& [gewicht, fett] : {std::pair{700, true}, std::pair{699, false}}) {
        CSchrift s;
        s.m_nGroesse = 105;
        s.m_nGewicht = static_cast<std::int16_t>(gewicht);
        TestGrid grid;
        s.ApplyToGrid(grid, kontext);
        EXPECT_EQ(grid.fett, fett);
        EXPECT_FLOAT_EQ(grid.groesse, 10.5f);
        EXPECT_EQ(grid.name, "Arial");  // the default face filled in
    }
}

TEST(Schrift, ChooseFontTakesFaceCharsetAndWholePointsOnly)
{
    CZeichenMittel mittel;
    CTestSchriftKontext kontext;
    kontext.faces.insert("Courier New");
    mittel.Init(kontext);
    static int geaendert = 0;
    geaendert = 0;
    SetSchriftGewaehltFn([] { ++geaendert; });
    std::optional<SchriftWahl> antwort;
    CSchrift gezeigt;
    SetSchriftDialog([&](const CSchrift& s) {
        gezeigt = s;
        return antwort;
    });

    CSchrift s;
    s.m_nGroesse = 100;
    s.m_nGewicht = 700;
    s.SetFlag(CSchrift::kKursiv, true);
    EXPECT_FALSE(s.ChooseFont(kontext));  // cancelled
    EXPECT_EQ(gezeigt.m_sFaceName, "Arial");
    EXPECT_EQ(s.m_nGroesse, 100);
    EXPECT_EQ(geaendert, 0);

    struct Fall {
        int gewaehlt, gespeichert;
    };
    for (const Fall f : {Fall{125, 130}, Fall{124, 120}, Fall{90, 90}}) {
        antwort = SchriftWahl{"Courier New", 238, f.gewaehlt};
        ASSERT_TRUE(s.ChooseFont(kontext));
        EXPECT_EQ(s.m_nGroesse, f.gespeichert);
    }
    EXPECT_EQ(s.m_sFaceName, "Courier New");
    EXPECT_EQ(s.m_nCharset, 238);
    EXPECT_EQ(s.m_nGewicht, 700);
    EXPECT_TRUE(s.HasFlag(CSchrift::kKursiv));
    EXPECT_EQ(s.m_nZeilenHoehe, 30);  // selected: measured at 9 points
    EXPECT_EQ(geaendert, 3);
    SetSchriftDialog({});
    SetSchriftGewaehltFn(nullptr);
}

TEST(Schrift, MeasuringWorksWithoutAnyDisplay)
{
    // No measuring context is registered: the estimate measures.
    SetMessKontextFabrik({});
    CZeichenMittel mittel;
    CSchrift s;
    s.m_nGroesse = 100;
    std::unique_ptr<CSchriftKontext> kontext = s.CreateInfoDC();
    ASSERT_NE(kontext, nullptr);
    EXPECT_EQ(mittel.ZeichenKontext(), kontext.get());
    EXPECT_TRUE(s.HasFlag(CSchrift::kGeraet));
    EXPECT_GT(s.m_nZeilenHoehe, s.m_nZeichenBreite);
    EXPECT_GT(s.m_nZeichenBreite, 0);
    // Widths count characters, not bytes; measuring draws nothing.
    EXPECT_EQ(s.DrawText(*kontext, {0, 0, 5000, -50}, "Grüße", CSchrift::kDtNurMessen),
              s.DrawText(*kontext, {0, 0, 5000, -50}, "Grade", CSchrift::kDtNurMessen));
    CSchrift fett = s;
    fett.m_nGewicht = 700;
    EXPECT_GT(fett.DrawText(*kontext, {0, 0, 5000, -50}, "Grade", CSchrift::kDtNurMessen),
              s.DrawText(*kontext, {0, 0, 5000, -50}, "Grade", CSchrift::kDtNurMessen));

    // A registered context is used; one that gives none falls back.
    int gefragt = 0;
    SetMessKontextFabrik([&gefragt] {
        ++gefragt;
        return std::unique_ptr<CSchriftKontext>(std::make_unique<CTestSchriftKontext>());
    });
    EXPECT_NE(dynamic_cast<CTestSchriftKontext*>(NeuerMessKontext().get()), nullptr);
    SetMessKontextFabrik([] { return std::unique_ptr<CSchriftKontext>(); });
    EXPECT_NE(NeuerMessKontext(), nullptr);
    EXPECT_EQ(gefragt, 1);
    SetMessKontextFabrik({});
}

TEST(Schrift, CharSizeGlobalsScaleByFontRatio)
{
    CSchrift alt;
    alt.m_nZeichenBreite = 10;
    alt.m_nZeilenHoehe = 20;
    alt.m_nGroesse = 80;
    CSchrift neu;
    neu.m_nZeichenBreite = 15;
    neu.m_nZeilenHoehe = 30;
    neu.m_nGroesse = 160;
    neu.SetCharSizeGlobals(alt, 0);
    EXPECT_EQ(ScaleValue(100, kSkalHorizontal), 150);
    neu.SetCharSizeGlobals(alt, 1);
    EXPECT_EQ(ScaleValue(100, 0), 200);
    SetSkalierung({});
}

}  // namespace
