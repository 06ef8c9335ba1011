// The filled workbooks opened by LibreOffice, as the user opens them: the
// first sheet converted to CSV with every formula computed.

#include "excel/excelbibliothek.h"
#include "support/mappecsv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

TEST(LibreOfficeTest, TheStaffingPlanOpensWithItsGroupSumComputed)
{
    const CPrivaterOrdner ordner(std::filesystem::temp_directory_path());
    const std::filesystem::path mappe = VorlageKopieren(ordner, "Stellenplan_Vorlage.xlsx", "Plansoll.xlsx");
    const CExcelBibliothek bibliothek(SuedtirolBibliothek());
    const auto zeile = [&](std::int32_t art, const char* text, double wert, std::int32_t summe, char buchstabe) {
        const SExcelZeile satz{art, text, wert, summe, buchstabe};
        EXPECT_EQ(bibliothek.Eintrag<WriteRowFn>("WriteRow")(&satz), 0);
    };
    ASSERT_EQ(bibliothek.Eintrag<OpenExcelFileFn>("OpenExcelFile")("Mittelschule Meran", 2005, mappe.c_str()), 0);
    zeile(0, "Mathematik", 0, 0, ' ');
    zeile(1, "Huber Anna", 3.5, 0, 'U');
    zeile(2, "Mathe", 0, 0, ' ');
    zeile(3, "1A", 3.5, 1, ' ');
    zeile(1, "Egger Paul", 1.25, 0, 'x');
    zeile(2, "Physik", 0, 0, ' ');
    zeile(3, "2B", 1.25, 1, ' ');
    ASSERT_EQ(bibliothek.Eintrag<CloseExcelFileFn>("CloseExcelFile")(), 0);

    const std::vector<std::string> zeilen = AlsCsv(ordner, mappe);
    ASSERT_GE(zeilen.size(), 10u);
    EXPECT_THAT(zeilen[0], HasSubstr("Stellenplan 2005/2006"));
    EXPECT_THAT(zeilen[1], HasSubstr("Schule: Mittelschule Meran"));
    EXPECT_EQ(zeilen[4], "Mathematik,,,,,,,,,,,,,4.75");
    EXPECT_EQ(zeilen[6], ",U,,Huber Anna,,,,Mathe,1A,3.5,,,,3.5");
    EXPECT_EQ(zeilen[7], ",,,,,,,,,,,,,");
    EXPECT_EQ(zeilen[9], ",x,,Egger Paul,,,,Physik,2B,1.25,,,,1.25");
}

TEST(LibreOfficeTest, TheDayStatisticsOpenWithTheTemplatesSumsComputed)
{
    const CPrivaterOrdner ordner(std::filesystem::temp_directory_path());
    const std::filesystem::path mappe = VorlageKopieren(ordner, "bremen_stat_vorlage.xlsx", "123456-10.xlsx");
    const CExcelBibliothek bibliothek(BremenBibliothek());
    ASSERT_EQ(bibliothek.Eintrag<OpenExcelFileFn>("OpenExcelFile")("123456", 10, mappe.c_str()), 0);
    for (int tag = 3; tag <= 10; ++tag) {
        const SExcelTag satz{tag, 10, 2005, (tag - 3) % 7 + 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
        EXPECT_EQ(bibliothek.Eintrag<WriteDayDataFn>("WriteDayData")(&satz), 0);
    }
    ASSERT_EQ(bibliothek.Eintrag<CloseExcelFileFn>("CloseExcelFile")(), 0);

    const std::vector<std::string> zeilen = AlsCsv(ordner, mappe);
    ASSERT_GE(zeilen.size(), 46u);
    EXPECT_EQ(zeilen[1], ",,,,,,Monat:,Oktober,,,,,,,,Schule:,123456");
    // Monday to Saturday with their dates, the Sunday's date from the template, then Monday.
    for (int i = 8; i <= 13; ++i) EXPECT_THAT(zeilen[i], HasSubstr(",1,2,3,4,5,6,21,7,8,15,9,45,10,55,11")) << i;
    EXPECT_THAT(zeilen[14], HasSubstr(",,,,,,,0,,,0,,0,,0,"));
    EXPECT_THAT(zeilen[8], HasSubstr(",03.10.2005,"));
    EXPECT_THAT(zeilen[13], HasSubstr(",08.10.2005,"));
    // The template counts the days on from the first week's last date (shown
    // in LibreOffice's own date order).
    EXPECT_THAT(zeilen[14], ContainsRegex("^,(09\\.10\\.|10/09/)2005,"));
    EXPECT_THAT(zeilen[15], ContainsRegex("^,10[./]10[./]2005,"));
    EXPECT_THAT(zeilen[15], HasSubstr(",1,2,3,4,5,6,21,7,8,15,9,45,10,55,11"));
    // The template's totals under the month.
    EXPECT_EQ(zeilen[45], "Summe,,7,14,21,28,35,42,147,49,56,105,63,315,70,385,77");
}

}  // namespace
