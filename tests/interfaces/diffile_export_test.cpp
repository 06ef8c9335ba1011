// The classic DIF/ASCII export: the field writers, the seven files of the
// test school byte for byte, and the lesson counters.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "interfaces/difdateien.h"
#include "interfaces/diffile.h"
#include "interfaces/difschule.h"
#include "model/daten.h"
#include "model/untliste.h"
#include "model/untstdliste.h"
#include "model/zeitrasterschalter.h"
#include "support/dateitext.h"
#include "support/testenv.h"

namespace {

// The line the writers build for one record.
class DifZeile : public ::testing::Test {
protected:
    CDifFile m_Datei{CImExFile::kExport, "unbenutzt.txt"};
};

TEST_F(DifZeile, DecimalsKeepTheirDigitsAndTheSignOfSmallNegatives)
{
    struct Fall {
        int wert, stellen;
        const char* text;
    };
    const Fall faelle[] = {
        {100000, 5, "1.00000,"}, {-50000, 5, "-0.50000,"}, {1234567, 5, "12.34567,"}, {-150001, 5, "-1.50001,"},
        {0, 5, "0.00000,"},      {25, 1, "2.5,"},          {5, 1, "0.5,"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        m_Datei.NewLine();
        m_Datei.PutDecimal(f.wert, false, f.stellen);
        EXPECT_EQ(m_Datei.m_strZeile, f.text);
    }
    m_Datei.NewLine();
    m_Datei.PutDecimal(100000, true, 5);
    EXPECT_EQ(m_Datei.m_strZeile, ",");
}

TEST_F(DifZeile, TextsAreQuotedAsTheyAreAndEveryFieldEndsWithTheSeparator)
{
    m_Datei.SetTrennzeichen('\t', '\'');
    m_Datei.NewLine();
    m_Datei.PutText("a'b\tc");
    m_Datei.PutText({});
    m_Datei.PutChar(' ');
    m_Datei.PutChar('\0');
    m_Datei.PutChar('x');
    m_Datei.PutElement(nullptr);
    m_Datei.PutInt(-3);
    m_Datei.PutIntOrEmpty(4, true);
    m_Datei.PutIntOrEmpty(4, false);
    EXPECT_EQ(m_Datei.m_strZeile, "'a'b\tc'\t\t\t\t'x'\t\t-3\t\t4\t");
}

TEST_F(DifZeile, DatesAreEightDigitsBlanksWithoutDayOrEmptyWhenNotGiven)
{
    m_Datei.NewLine();
    m_Datei.PutDate(testenv::Datum(20240902), false);
    m_Datei.PutDate(CDatum(), false);
    m_Datei.PutDate(testenv::Datum(20240902), true);
    EXPECT_EQ(m_Datei.m_strZeile, "\"20240902\",\"        \",,");
}

class DifExport : public DifSchulTest {
protected:
    void SetUp() override
    {
        DifSchulTest::SetUp();
        m_Zusatz = difschule::Fuellen(m_Schule);
        m_Ordner = Ordner();
    }

    // Writes the source into the file of the name and returns its bytes.
    std::string Schreiben(const std::string& name, char art, int flags = 0, char trenner = ',')
    {
        CDifFile datei(CImExFile::kExport, m_Ordner / name);
        datei.SetTrennzeichen(trenner, '"');
        if (art == 'U') {
            datei.SetUntListe(&TheUntListe(), flags);
        } else {
            datei.SetElListe(&Liste(art));
        }
        EXPECT_EQ(datei.Export(), 0);
        return DateiText(m_Ordner / name);
    }

    static std::vector<std::string> Zeilen(const std::string& text)
    {
        std::vector<std::string> zeilen;
        std::size_t anfang = 0;
        for (std::size_t ende = text.find("\r\n"); ende != std::string::npos; ende = text.find("\r\n", anfang)) {
            zeilen.push_back(text.substr(anfang, ende - anfang));
            anfang = ende + 2;
        }
        return zeilen;
    }

    difschule::Zusatz m_Zusatz;
    std::filesystem::path m_Ordner;
};

// Each file as the test school writes it, checked by eye against the column
// lists and frozen in tests/interfaces/dif/.
TEST_F(DifExport, TheSevenFilesOfTheTestSchoolAreWrittenByteForByte)
{
    struct Fall {
        const char* datei;
        char art;
        int flags;
    };
    const Fall faelle[] = {
        {"KVU001.TXT", 'U', CDifFile::kStundenplan}, {"KVU002.TXT", 'U', 0}, {"KVU003.TXT", 'K', 0},
        {"KVU005.TXT", 'R', 0}, {"KVU006.TXT", 'F', 0}, {"KVU007.TXT", 'M', 0}, {"KVU009.TXT", 'H', 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        EXPECT_EQ(Schreiben(f.datei, f.art, f.flags), DateiText(DifTestDatei(std::string("export/") + f.datei)));
    }
}

TEST_F(DifExport, ALessonCountsItsPeriodsOnceForEachClassAndTeacher)
{
    const std::vector<std::string> zeilen = Zeilen(Schreiben("KVU002.TXT", 'U'));
    ASSERT_EQ(zeilen.size(), 4U);  // lesson 1 twice, 2 and 3 once, the deleted lesson 4 not at all
    EXPECT_EQ(zeilen[0].rfind("1,3,3,3,\"1a\",\"Hugo\",", 0), 0U) << zeilen[0];
    EXPECT_EQ(zeilen[1].rfind("1,3,3,0,\"1b\",\"Hugo\",", 0), 0U) << zeilen[1];
    EXPECT_EQ(zeilen[2].rfind("2,2.5,2.5,2.5,\"2a\",\"Maier\",", 0), 0U) << zeilen[2];
    // The ignored lesson 3 is in the lesson file, not in the timetable.
    EXPECT_EQ(zeilen[3].rfind("3,2,2,2,", 0), 0U) << zeilen[3];
    for (const std::string& zeile : Zeilen(Schreiben("KVU001.TXT", 'U', CDifFile::kStundenplan))) {
        EXPECT_NE(zeile.rfind("3,", 0), 0U) << zeile;
    }
}

TEST_F(DifExport, InMinuteModeTheTimetableHoldsTheTimedEntriesWithTheirTimes)
{
    struct MinutenModus {
        MinutenModus() { GetZeitrasterSchalter().bMinutenDaten = true; }
        ~MinutenModus() { GetZeitrasterSchalter().bMinutenDaten = false; }
    } modus;
    CUnt& unt = *m_Zusatz.unt1;
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    CUntStd& eintrag = unt.m_pMinStd->Add();
    eintrag.m_nTag = 2;
    eintrag.m_nBeginn = 57;  // 3:00 + 285 minutes
    eintrag.m_nLaenge = 9;
    eintrag.m_apRaeume = {m_Schule.turnhalle};
    unt.m_pMinStd->Add();  // no day: not written
    const std::vector<std::string> zeilen = Zeilen(Schreiben("KVU001.TXT", 'U', CDifFile::kStundenplan));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"1,\"1a\",\"Hugo\",\"DE\",\"Turnhalle\",2,\"7.45\",\"0.45\",",
                                                "1,\"1b\",\"Hugo\",\"DE\",\"Turnhalle\",2,\"7.45\",\"0.45\","}));
}

TEST_F(DifExport, EveryLessonLineHasFortyOneFieldsEvenWithoutCollisionCode)
{
    m_Zusatz.unt2->m_cKollision = 0;
    for (const std::string& zeile : Zeilen(Schreiben("KVU002.TXT", 'U', 0, '\t'))) {
        SCOPED_TRACE(zeile);
        EXPECT_EQ(std::count(zeile.begin(), zeile.end(), '\t'), 41);
        EXPECT_EQ(zeile.back(), '\t');
    }
}

TEST_F(DifExport, AFileThatCannotBeWrittenGivesMessage42AndNoFile)
{
    testenv::Meldungen().Clear();
    CDifFile datei(CImExFile::kExport, m_Ordner / "fehlt" / "KVU007.TXT");
    datei.SetElListe(&Liste('M'));
    EXPECT_EQ(datei.Export(), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Auf die Datei kann nicht zugegriffen werden");
    EXPECT_FALSE(std::filesystem::exists(m_Ordner / "fehlt"));
}

}  // namespace
