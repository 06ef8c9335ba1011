// Pictures: stored forms, loading with the fallback folders, the bitmap
// check and the header values.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "base/bild.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// A bitmap file of the size and bit depth (pixels left blank).
std::vector<std::uint8_t> BildTestDaten(int breite, int hoehe, int bits)
{
    std::vector<std::uint8_t> d(54 + 16, 0);
    d[0] = 'B';
    d[1] = 'M';
    const auto setzen = [&d](std::size_t offset, int wert, int bytes) {
        for (int i = 0; i < bytes; ++i) d[offset + i] = static_cast<std::uint8_t>(wert >> (8 * i));
    };
    setzen(2, static_cast<int>(d.size()), 4);
    setzen(14, 40, 4);
    setzen(18, breite, 4);
    setzen(22, hoehe, 4);
    setzen(26, 1, 2);
    setzen(28, bits, 2);
    return d;
}

void BildSchreiben(const fs::path& pfad, const std::vector<std::uint8_t>& daten)
{
    fs::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(daten.data()),
                                                static_cast<std::streamsize>(daten.size()));
}

class BildTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::Meldungen().Clear(); }
    fs::path basis = testenv::FreshDir("bild");
};

TEST_F(BildTest, StoredForms)
{
    CBild bild("logo.bmp");
    bild.SetPos(10, 20);
    bild.SetBreite(30);
    bild.SetHoehe(40);
    EXPECT_EQ(bild.ToText(CBild::kModusName), "logo.bmp");
    EXPECT_EQ(bild.ToText(CBild::kModusRechteck), "10~20~30~40");

    CBild gelesen;
    gelesen.FromText(CBild::kModusRechteck, "5~6");
    EXPECT_EQ(gelesen.GetPos().x, 5);
    EXPECT_EQ(gelesen.GetPos().y, 6);
    EXPECT_EQ(gelesen.GetBreite(), 0);
    EXPECT_EQ(gelesen.GetHoehe(), 0);
    gelesen.FromText(CBild::kModusName, "b.bmp");
    EXPECT_EQ(gelesen.GetName(), "b.bmp");

    // 10 mm = 39 hundredths of an inch, y downwards negative.
    const CRect ziel = bild.DruckZiel();
    EXPECT_EQ(ziel, (CRect{39, -78, 39 + 118, -78 - 157}));
}

TEST_F(BildTest, MissingFileIsFoundInTheStorageFolderThenTheProgramFolder)
{
    BildSchreiben(basis / "ablage" / "logo.bmp", BildTestDaten(100, 50, 24));
    BildSchreiben(basis / "programm" / "nur.bmp", BildTestDaten(8, 8, 8));
    CBild bild("C:\\alt\\logo.bmp");
    EXPECT_EQ(bild.Load((basis / "ablage").string(), (basis / "programm").string()), CBild::kGeladen);
    EXPECT_EQ(bild.GetName(), (basis / "ablage" / "logo.bmp").string());
    EXPECT_EQ(bild.GetBmpBreite(), 100);
    EXPECT_EQ(bild.GetBmpHoehe(), 50);
    EXPECT_EQ(bild.FarbAnzahl(), 0);  // 24 bits: no colour table

    CBild zweites((basis / "fehlt" / "nur.bmp").string());
    EXPECT_EQ(zweites.Load((basis / "ablage").string(), (basis / "programm").string()), CBild::kGeladen);
    EXPECT_EQ(zweites.FarbAnzahl(), 256);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    CBild keins((basis / "nirgends.bmp").string());
    EXPECT_EQ(keins.Load((basis / "ablage").string(), {}), CBild::kNichtGeladen);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text.rfind("Das gewünschte Bild konnte nicht geladen werden.\n", 0), 0U);
}

TEST_F(BildTest, ATextFileIsNoBitmapAndAShortFileHasNoHeader)
{
    std::ofstream(basis / "text.bmp") << "kein Bild";
    CBild bild((basis / "text.bmp").string());
    EXPECT_EQ(bild.Load({}, {}), CBild::kKeinBitmap);
    EXPECT_FALSE(bild.IsLoaded());

    BildSchreiben(basis / "kurz.bmp", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40});
    CBild kurz((basis / "kurz.bmp").string());
    EXPECT_EQ(kurz.Load({}, {}), CBild::kGeladen);
    EXPECT_EQ(kurz.GetBmpBreite(), 0);  // header fields outside the file read as 0
    EXPECT_EQ(kurz.FarbAnzahl(), 0);

    // Copies are not loaded; SetName unloads.
    CBild kopie(kurz);
    EXPECT_FALSE(kopie.IsLoaded());
    kurz.SetName("x.bmp");
    EXPECT_FALSE(kurz.IsLoaded());
}

TEST(BildFit, KeepsTheRatioInsideTheArea)
{
    struct Fall {
        int sw, sh, dw, dh, ew, eh;
    };
    for (const Fall f : {Fall{100, 100, 200, 100, 100, 100}, Fall{100, 50, 100, 100, 100, 50},
                         Fall{1000, 200, 80, 60, 80, 16}, Fall{800, 600, 80, 60, 80, 60}}) {
        int w = f.dw;
        int h = f.dh;
        CBild::FitGroesse(f.sw, f.sh, w, h);
        EXPECT_EQ(w, f.ew) << f.sw << "x" << f.sh;
        EXPECT_EQ(h, f.eh) << f.sw << "x" << f.sh;
    }
}

}  // namespace
