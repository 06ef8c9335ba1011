// The Bremen cancellation workbook: the template copied under the school
// number and month, the library loaded by its file rules, the day records
// from the start-day rule with zero counts outside the month and the school
// year, and the library's failures ending with its error text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/happ.h"
#include "calendar/kalender.h"
#include "interfaces/germany/bremenexcel.h"
#include "model/daten.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class BremenExportTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = std::make_unique<CHApp>();
        m_pApp->SetupSettingsStores(std::nullopt);
        m_pApp->WriteSettingString("Bremen", "Dll", "BremenProtokoll.dll", 1);
        testenv::SetSchuljahr(20240801, 20250731);
        TheKalender().Build();
        TheDaten().m_strSchulNummer = "123456";
        m_Ordner = testenv::FreshDir("bremen_export");
        m_Vorlage = m_Ordner / "vorlage.xlsx";
        std::ofstream(m_Vorlage) << "vorlage";
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheDaten().m_strSchulNummer.clear();
        TheKalender().DeleteTage();
        m_pApp.reset();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    int Export(int monat)
    {
        return BremenExport(m_Vorlage.string(), m_Ordner.string(), monat, HORIX_BREMEN_PROTOKOLL);
    }
    // The protocol lines of the workbook of the month.
    std::vector<std::string> Protokoll(int monat) const
    {
        std::ifstream ein(bremen::Mappe(m_Ordner.string(), TheDaten().m_strSchulNummer, monat, "v.xlsx").string() + ".log");
        std::vector<std::string> zeilen;
        for (std::string zeile; std::getline(ein, zeile);) zeilen.push_back(zeile);
        return zeilen;
    }

    std::unique_ptr<CHApp> m_pApp;
    std::filesystem::path m_Ordner;
    std::filesystem::path m_Vorlage;
};

TEST_F(BremenExportTest, TheWorkbookIsNamedAfterSchoolAndMonthWithTheTemplatesExtension)
{
    EXPECT_EQ(bremen::Mappe("C:\\Stat", "123456", 3, "C:\\p\\bremen_stat_vorlage.xls"),
              std::filesystem::path("C:\\Stat") / "123456-03.xls");
    EXPECT_EQ(bremen::Mappe("/stat/", "123456", 11, "/p/vorlage.xlsx"), std::filesystem::path("/stat/123456-11.xlsx"));
    EXPECT_EQ(bremen::Mappe("", "7", 1, "v.xlsx"), std::filesystem::path("7-01.xlsx"));
}

// The first days of the records and their weekdays by the start-day rule.
TEST_F(BremenExportTest, TheRecordsStartByTheWeekdayOfTheFirst)
{
    struct SFall {
        int monat;
        int rasterTage;
        int ersterTag;       // day of month of the first record
        int ersterMonat;     // its month
        int nullTage;        // records before the 1st
    };
    // January 2025 begins on a Wednesday, September 2024 on a Sunday,
    // March 2025 on a Saturday.
    for (const SFall fall : {SFall{1, 5, 30, 12, 2}, SFall{9, 5, 2, 9, 0}, SFall{3, 5, 3, 3, 0}, SFall{3, 6, 24, 2, 5}}) {
        testenv::SetZeitraster(fall.rasterTage, 6);
        const std::vector<SExcelTag> tage = BremenTage(fall.monat);
        ASSERT_FALSE(tage.empty());
        EXPECT_EQ(tage.front().nTag, fall.ersterTag) << fall.monat;
        EXPECT_EQ(tage.front().nMonat, fall.ersterMonat) << fall.monat;
        EXPECT_EQ(tage.back().nMonat, fall.monat);
        for (int i = 0; i < fall.nullTage; ++i) {
            for (const int anzahl : tage[static_cast<std::size_t>(i)].nAnzahl) EXPECT_EQ(anzahl, 0);
        }
        if (fall.nullTage > 0) {
            EXPECT_EQ(tage.front().nWochentag, 1);
        }
    }
}

TEST_F(BremenExportTest, ADayOfTheMonthCarriesTheCalendarsElevenCounts)
{
    testenv::SetZeitraster(5, 6);
    const std::vector<SExcelTag> tage = BremenTage(10);
    // October 2024 begins on a Tuesday: the 15th is record 15.
    const SExcelTag& tag = tage[15];
    ASSERT_EQ(tag.nTag, 15);
    CKalTag* kalTag = TheKalender().GetTag(testenv::Datum(20241015).GetTag());
    kalTag->BerechneStatistik();
    const int erwartet[] = {kalTag->m_nLehrer, kalTag->m_nAbsD,  kalTag->m_nAbsB,      kalTag->m_nAbsK,
                            kalTag->m_nAbsF,   kalTag->m_nAbsS,  kalTag->m_nStunden,   kalTag->m_nSummeAbs,
                            kalTag->m_nSummeAusfall, kalTag->m_nKat5, kalTag->m_nKat4};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(tag.nAnzahl[i], erwartet[i]) << i;
}

TEST_F(BremenExportTest, AMonthOutsideTheSchoolYearWritesZeroCounts)
{
    testenv::SetSchuljahr(20240902, 20240913);
    TheKalender().Build();
    for (const SExcelTag& tag : BremenTage(10)) {
        for (const int anzahl : tag.nAnzahl) EXPECT_EQ(anzahl, 0);
    }
}

TEST_F(BremenExportTest, TheExportCopiesTheTemplateAndHandsOverEveryDay)
{
    testenv::SetZeitraster(5, 6);
    ASSERT_EQ(Export(9), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_TRUE(std::filesystem::exists(m_Ordner / "123456-09.xlsx"));
    const std::vector<std::string> zeilen = Protokoll(9);
    ASSERT_EQ(zeilen.size(), 31U);  // open, 2nd to 30th, close
    EXPECT_EQ(zeilen.front(), "open 123456 9");
    EXPECT_EQ(zeilen[1].rfind("day 2 9 2024 1 ", 0), 0U) << zeilen[1];
    EXPECT_EQ(zeilen[29].rfind("day 30 9 2024 1 ", 0), 0U) << zeilen[29];
    EXPECT_EQ(zeilen.back(), "close");
    EXPECT_EQ(m_pApp->GetSettingInt("Bremen", "Monat", 0, 1), 9);
    EXPECT_EQ(m_pApp->GetSettingString("Bremen", "ExcelTemplate", "", 1), m_Vorlage.string());
}

TEST_F(BremenExportTest, AFailedCallEndsWithTheLibrarysErrorText)
{
    struct SFall {
        const char* schule;
        const char* text;
        std::size_t zeilen;
    };
    // A failed day still closes the workbook.
    for (const SFall fall : {SFall{"tagfehler", "Zelle B11 nicht geschrieben", 4}, SFall{"schliessfehler", "Mappe nicht gespeichert", 34}}) {
        TheDaten().m_strSchulNummer = fall.schule;
        testenv::Meldungen().Clear();
        EXPECT_EQ(Export(10), -1);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find(fall.text), std::string::npos);
        const std::vector<std::string> zeilen = Protokoll(10);
        EXPECT_EQ(zeilen.size(), fall.zeilen) << fall.schule;
        EXPECT_EQ(zeilen.back(), "close");
    }
}

TEST_F(BremenExportTest, RefusalsShowTheirMessageAndWriteNoWorkbook)
{
    struct SFall {
        const char* schule;
        const char* dll;
        bool vorlage;
        const char* text;
    };
    const std::string ohneSchulNr = "Schulnummer ein";
    for (const SFall fall : {SFall{"", "BremenProtokoll.dll", true, "Schulnummer ein"},
                             SFall{"../123", "BremenProtokoll.dll", true, "Schulnummer ein"},
                             SFall{"12/3", "BremenProtokoll.dll", true, "Schulnummer ein"},
                             SFall{"123", "BremenProtokoll.dll", false, "Statistikvorlage"},
                             SFall{"123", "Fehlt.dll", true, "HorixBremen.dll"},
                             SFall{"124", "BremenOhneTag.dll", true, "HorixBremen.dll"}}) {
        TheDaten().m_strSchulNummer = fall.schule;
        m_pApp->WriteSettingString("Bremen", "Dll", fall.dll, 1);
        testenv::Meldungen().Clear();
        const std::string vorlage = fall.vorlage ? m_Vorlage.string() : std::string();
        EXPECT_EQ(BremenExport(vorlage, m_Ordner.string(), 4, HORIX_BREMEN_PROTOKOLL), -1);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U) << fall.schule << fall.dll;
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find(fall.text), std::string::npos) << testenv::Meldungen().boxes[0].text;
        EXPECT_TRUE(Protokoll(4).empty());
    }
}

TEST_F(BremenExportTest, AMissingTemplateNamesItself)
{
    const std::string fehlt = (m_Ordner / "fehlt.xlsx").string();
    EXPECT_EQ(BremenExport(fehlt, m_Ordner.string(), 4, HORIX_BREMEN_PROTOKOLL), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Die Datei " + fehlt + " wurde nicht gefunden ! ("), std::string::npos);
}

// The built statistics library fills a copy of the shipped template.
TEST_F(BremenExportTest, TheBuiltLibraryFillsTheShippedTemplate)
{
    testenv::SetZeitraster(5, 6);
    m_pApp->WriteSettingString("Bremen", "Dll", "HorixBremen.dll", 1);
    const std::filesystem::path vorlage = std::filesystem::path(HORIX_EXCEL_VORLAGEN) / "bremen_stat_vorlage.xlsx";
    ASSERT_EQ(BremenExport(vorlage.string(), m_Ordner.string(), 10, HORIX_BREMEN_ORDNER), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    const std::filesystem::path mappe = m_Ordner / "123456-10.xlsx";
    ASSERT_TRUE(std::filesystem::exists(mappe));
    EXPECT_NE(std::filesystem::file_size(mappe), std::filesystem::file_size(vorlage));
}

}  // namespace
