// HorixBremen through its exports: the heading, one row per day from row 9,
// dates in the first week's rows, the counts in their columns.

#include "excel/common/zelladresse.h"
#include "excel/excelbibliothek.h"
#include "excel/mappenleser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BremenTest : public ::testing::Test {
protected:
    CPrivaterOrdner m_Ordner{std::filesystem::temp_directory_path()};
    CExcelBibliothek m_Bibliothek{BremenBibliothek()};
    OpenExcelFileFn m_Open = m_Bibliothek.Eintrag<OpenExcelFileFn>("OpenExcelFile");
    WriteDayDataFn m_WriteDayData = m_Bibliothek.Eintrag<WriteDayDataFn>("WriteDayData");
    CloseExcelFileFn m_Close = m_Bibliothek.Eintrag<CloseExcelFileFn>("CloseExcelFile");
    GetExcelErrorTextFn m_Fehler = m_Bibliothek.Eintrag<GetExcelErrorTextFn>("GetExcelErrorText");
    std::filesystem::path m_Mappe = VorlageKopieren(m_Ordner, "bremen_stat_vorlage.xlsx", "123456-10.xlsx");

    int Tag(int tag, int monat, int jahr, int wochentag, std::array<std::int32_t, 11> anzahl = {})
    {
        SExcelTag satz{tag, monat, jahr, wochentag, {}};
        std::copy(anzahl.begin(), anzahl.end(), satz.nAnzahl);
        return m_WriteDayData(&satz);
    }
};

TEST_F(BremenTest, TheHeadingNamesTheMonthAndTheSchool)
{
    struct SFall {
        int monat;
        const char* name;
    };
    for (const SFall fall : {SFall{1, "Jänner"}, SFall{3, "März"}, SFall{12, "Dezember"}, SFall{13, ""}, SFall{0, ""}}) {
        const std::filesystem::path mappe = VorlageKopieren(m_Ordner, "bremen_stat_vorlage.xlsx", "monat.xlsx");
        ASSERT_EQ(m_Open("123456", fall.monat, mappe.c_str()), 0);
        ASSERT_EQ(m_Close(), 0);
        const CMappenLeser gelesen(mappe);
        EXPECT_EQ(gelesen.Text("H2"), fall.name) << fall.monat;
        EXPECT_EQ(gelesen.Text("Q2"), "123456");
        EXPECT_EQ(gelesen.Text("G2"), "Monat:");
    }
}

// October 2005 begins on a Saturday: with a five-day week the export starts
// on Monday the 3rd.
TEST_F(BremenTest, DaysTakeOneRowEachAndOnlyTheFirstWeekGetsItsDates)
{
    ASSERT_EQ(m_Open("123456", 10, m_Mappe.c_str()), 0);
    EXPECT_EQ(Tag(3, 10, 2005, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 0);  // row 9
    for (int tag = 4; tag <= 8; ++tag) EXPECT_EQ(Tag(tag, 10, 2005, tag - 2), 0);  // rows 10 to 14
    EXPECT_EQ(Tag(9, 10, 2005, 7, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), 0);  // Sunday, row 15
    EXPECT_EQ(Tag(10, 10, 2005, 1, {0, -1, 70000, 32767, 32768, 0, 0, 0, 0, 0, 1}), 0);  // row 16
    ASSERT_EQ(m_Close(), 0);

    const CMappenLeser mappe(m_Mappe);
    // The dates are texts.
    EXPECT_EQ(mappe.Text("B9"), "03.10.2005");
    EXPECT_EQ(mappe.Typ("B9"), "inlineStr");
    EXPECT_EQ(mappe.Text("B14"), "08.10.2005");
    EXPECT_THAT(mappe.ZellenMitWert(9), ElementsAre("B9", "C9", "D9", "E9", "F9", "G9", "H9", "I9", "J9", "K9", "L9",
                                                     "M9", "N9", "O9", "P9", "Q9"));
    const std::pair<const char*, double> spalten[] = {{"C9", 1},  {"D9", 2}, {"E9", 3}, {"F9", 4},
                                                      {"G9", 5},  {"H9", 6}, {"J9", 7}, {"K9", 8},
                                                      {"M9", 9}, {"O9", 10}, {"Q9", 11}};
    for (const auto& [zelle, wert] : spalten) EXPECT_EQ(mappe.Zahl(zelle), wert) << zelle;
    // The template's own columns keep their formulas.
    EXPECT_EQ(mappe.Formel("I9"), "SUM(C9:H9)");
    EXPECT_EQ(mappe.Formel("P9"), "N9+O9");
    // The Sunday writes nothing, the date after the first week is the template's.
    EXPECT_THAT(mappe.Formel("B15"), HasSubstr("B14"));
    EXPECT_FALSE(mappe.Zahl("C15"));
    EXPECT_EQ(mappe.Formel("B16"), "IF(B15=\"\",\"\",B15+1)");
    // Counts above 0 are written, cut to 16 bits.
    EXPECT_FALSE(mappe.Zahl("C16"));
    EXPECT_FALSE(mappe.Zahl("D16"));
    EXPECT_EQ(mappe.Zahl("E16"), 4464.0);
    EXPECT_EQ(mappe.Zahl("F16"), 32767.0);
    EXPECT_EQ(mappe.Zahl("G16"), -32768.0);
    EXPECT_EQ(mappe.Zahl("Q16"), 1.0);
    EXPECT_EQ(ProzessAusgabe("unzip -tq '" + m_Mappe.string() + "'").find("No errors detected"), 0u);
}

// The filler changes only the sheet: no frames or colours, so the styles
// keep the template's bytes like every other part.
TEST_F(BremenTest, TemplatePartsTheFillerDoesNotTouchComeOutUnchanged)
{
    ASSERT_EQ(m_Open("123456", 10, m_Mappe.c_str()), 0);
    Tag(3, 10, 2005, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_EQ(m_Close(), 0);
    TeileWieVorlage(ExcelVorlage("bremen_stat_vorlage.xlsx"), m_Mappe, {"xl/worksheets/sheet1.xml"});
}

// Each OpenExcelFile starts at row 9 and drops a workbook left open unsaved.
TEST_F(BremenTest, EachOpenStartsAfreshInTheSameLoad)
{
    ASSERT_EQ(m_Open("Erste", 10, m_Mappe.c_str()), 0);
    for (int tag = 3; tag <= 5; ++tag) Tag(tag, 10, 2005, tag - 2, {1});
    const std::filesystem::path zweite = VorlageKopieren(m_Ordner, "bremen_stat_vorlage.xlsx", "zweite.xlsx");
    ASSERT_EQ(m_Open("123456", 11, zweite.c_str()), 0);
    Tag(7, 11, 2005, 1, {5});
    ASSERT_EQ(m_Close(), 0);

    TeileWieVorlage(ExcelVorlage("bremen_stat_vorlage.xlsx"), m_Mappe, {});
    const CMappenLeser mappe(zweite);
    EXPECT_EQ(mappe.Text("H2"), "November");
    EXPECT_EQ(mappe.Text("B9"), "07.11.2005");
    EXPECT_EQ(mappe.Zahl("C9"), 5.0);
    EXPECT_FALSE(mappe.Da("C10"));
}

// Sundays take their rows without writing, up to the sheet's last row.
TEST_F(BremenTest, TheSheetsLastRowIsWrittenAndTheOneAfterItFails)
{
    ASSERT_EQ(m_Open("123456", 10, m_Mappe.c_str()), 0);
    for (int zeile = 9; zeile < kExcelMaxZeile; ++zeile) ASSERT_EQ(Tag(2, 10, 2005, 7, {1}), 0);
    EXPECT_EQ(Tag(3, 10, 2005, 1, {42}), 0);
    EXPECT_EQ(Tag(4, 10, 2005, 2, {43}), kExcelFehlerZelle);
    EXPECT_THAT(m_Fehler(), HasSubstr("C1048577"));
    EXPECT_THAT(m_Fehler(), HasSubstr(m_Mappe.string()));
    EXPECT_EQ(Tag(5, 10, 2005, 7, {44}), 0);
    ASSERT_EQ(m_Close(), 0);
    const CMappenLeser mappe(m_Mappe);
    EXPECT_EQ(mappe.Zahl("C1048576"), 42.0);
    EXPECT_EQ(mappe.Blatt().document_element().child("dimension").attribute("ref").as_string(),
              std::string("A1:Q1048576"));
}

TEST(BremenBibliothekTest, ItIsVersion100AndHasNoRowWriter)
{
    const CExcelBibliothek bibliothek(BremenBibliothek());
    EXPECT_EQ(bibliothek.Eintrag<DllGetVersionFn>("DllGetVersion")(), 100);
    EXPECT_FALSE(bibliothek.Hat("WriteRow"));
}

}  // namespace
