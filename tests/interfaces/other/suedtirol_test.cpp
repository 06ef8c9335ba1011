// The South Tyrol staffing plan written through the built HorixSuedtirol
// library and read back through LibreOffice, and the export's refusals.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interfaces/other/suedtirolexport.h"
#include "suedtirolschule.h"
#include "support/dateitext.h"
#include "support/mappecsv.h"

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;

class SuedtirolTest : public SuedtirolSchule {};

std::string Box(std::size_t i)
{
    const auto& boxes = testenv::Meldungen().boxes;
    if (i >= boxes.size()) return "(keine Meldung)";
    // A box of a plain text begins with the line of its missing number.
    const std::string& text = boxes[i].text;
    return text.starts_with('\n') ? text.substr(1) : text;
}

TEST_F(SuedtirolTest, GroupsTeachersSubjectsAndClassesReachTheWorkbook)
{
    const CPrivaterOrdner ordner(m_Ordner);
    const fs::path mappe = ordner.Pfad() / "Plansoll.xlsx";
    ASSERT_EQ(SuedtirolTransfer(StellenplanVorlage().string(), mappe.string()), 0) << Box(0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty()) << Box(0);
    EXPECT_EQ(m_pApp->GetSettingString("Suedtirol", "Exportfile", "", 1), mappe.string());
    EXPECT_EQ(m_pApp->GetSettingString("Suedtirol", "ExcelTemplate", "", 1), StellenplanVorlage().string());

    const std::vector<std::string> zeilen = AlsCsv(ordner, mappe);
    ASSERT_GE(zeilen.size(), 4u);
    EXPECT_THAT(zeilen[0], HasSubstr("Stellenplan 2025/2026"));
    EXPECT_THAT(zeilen[1], HasSubstr("Schule: Mittelschule Meran"));
    // From the first group's heading on: a heading, an empty row, then each
    // teacher's rows; the sum flag of the last class of the last subject
    // leaves two empty rows before the next teacher.
    const std::vector<std::string> tabelle(zeilen.begin() + 4, zeilen.end());
    const std::string leer = ",,,,,,,,,,,,,";
    const std::string ende = leer;
    const std::vector<std::string> erwartet{
        // MINT: MA, PH and CH (the group ignores case); U and u by short
        // name, then x, then no status; NU's lesson has no value, IG's is
        // ignored.
        "Mathematik,,,,,,,,,,,,,8", leer,
        ",U,,Anna Maria,,,,Chemie,1A,1,,,,1", leer, ende,
        ",u,,BE Berta,,,,Mathematik,1B,2,,,,2", leer, ende,
        // One line with two classes: the value twice in the total.
        ",x,,Xaver Paul,,,,Mathematik,1A,2,,,,4", ",,,,,,,Mathematik,1B,2,,,,", leer, ende,
        ", ,,Ohne Otto,,,,Physik,1A,1,,,,1", leer, ende,
        "IT,,,,,,,,,,,,,3", leer,
        ",U,,Anna Maria,,,,IT,1A,3,,,,3", leer, ende,
        // mint: a group of its own with the same subjects.
        "Mathematik,,,,,,,,,,,,,8", leer,
        ",U,,Anna Maria,,,,Chemie,1A,1,,,,1", leer, ende,
        ",u,,BE Berta,,,,Mathematik,1B,2,,,,2", leer, ende,
        ",x,,Xaver Paul,,,,Mathematik,1A,2,,,,4", ",,,,,,,Mathematik,1B,2,,,,", leer, ende,
        ", ,,Ohne Otto,,,,Physik,1A,1,,,,1", leer, ende,
        // The subjects without a group.
        "Religion,,,,,,,,,,,,,2", leer,
        ", ,,Ohne Otto,,,,Religion,1B,2,,,,2",
    };
    EXPECT_EQ(tabelle, erwartet);
}

TEST_F(SuedtirolTest, StatusRankOrdersUThenOthersThenNone)
{
    const struct {
        const char* status;
        int rang;
    } faelle[] = {{"u", 1}, {"U", 1}, {"x", 3}, {"uu", 3}, {"", 9999}};
    for (const auto& fall : faelle) {
        CLe lehrer;
        lehrer.m_strStatus = fall.status;
        EXPECT_EQ(LehrerStatusRang(lehrer), fall.rang) << fall.status;
    }
}

TEST_F(SuedtirolTest, AnEmptyOrMissingTemplateAndAMissingLibraryStopTheExport)
{
    const fs::path mappe = m_Ordner / "Plansoll.xlsx";
    EXPECT_EQ(SuedtirolTransfer("", mappe.string()), -1);
    EXPECT_EQ(Box(0), "Bitte geben Sie an, welche Exceldatei die Plansoll-Vorlage enthält.");
    EXPECT_EQ(m_pApp->GetSettingString("Suedtirol", "Exportfile", "", 1), mappe.string());
    EXPECT_FALSE(fs::exists(mappe));

    testenv::Meldungen().Clear();
    const fs::path fehlt = m_Ordner / "fehlt.xlsx";
    EXPECT_EQ(SuedtirolTransfer(fehlt.string(), mappe.string()), -1);
    EXPECT_EQ(Box(0), "Die Datei " + fehlt.string() + " wurde nicht gefunden ! (2)");
    EXPECT_FALSE(fs::exists(mappe));

    // Another library named in the settings: the message names the
    // program's own; the copy stays a plain copy of the template.
    testenv::Meldungen().Clear();
    m_pApp->WriteSettingString("Suedtirol", "Dll", "Fremd.dll", 1);
    EXPECT_EQ(SuedtirolTransfer(StellenplanVorlage().string(), mappe.string()), -1);
    EXPECT_EQ(Box(0), "Die Programmbibliothek HorixSuedtirol.dll konnte nicht gefunden werden oder ist ungültig !");
    EXPECT_EQ(DateiText(mappe), DateiText(StellenplanVorlage()));
}

TEST_F(SuedtirolTest, AWorkbookTheLibraryCannotReadShowsItsErrorText)
{
    const fs::path vorlage = m_Ordner / "keine_mappe.xlsx";
    DateiSchreiben(vorlage, "kein Arbeitsbuch");
    EXPECT_EQ(RunSuedtirolExport(vorlage.string(), (m_Ordner / "Plansoll.xlsx").string(), SuedtirolOrdner()), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_THAT(Box(0), HasSubstr("Plansoll.xlsx"));
}

}  // namespace
