// The export for Magellan: its three files with their header lines, the
// columns cut to Magellan's widths, gender letters and dotted dates.

#include <gtest/gtest.h>

#include <string>

#include "deutschschule.h"
#include "exportschritte.h"
#include "interfaces/germany/imexmagellan.h"
#include "model/alias.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/student.h"
#include "support/testenv.h"

namespace {

class MagellanTest : public DeutschSchulTest {
protected:
    void SetUp() override
    {
        DeutschSchulTest::SetUp();
        CLe& hugo = *m_Schule.hugo;
        hugo.m_strName = "ABCDEFGH";
        hugo.m_strVorname = "Victor";
        hugo.m_strLangname = "Hugo";
        hugo.m_nLeFlagsA |= CLe::kWeiblich;
        hugo.m_strTelefon = "0711 12";
        hugo.m_strPersonalNr = "P-7";
        m_Schule.k1a->m_strLangname = std::string(120, 'x');
        SetAliasName(m_Schule.k1a, CAliasIter::kAktuellePeriode, "01A");
        auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna", "Arm"));
        anna->m_strVorname = "Anna";
        anna->m_nStudentFlags = CStudent::kMaennlich;
        anna->m_Geburtsdatum.Set(19951231, 1);
        anna->m_pKlasse = m_Schule.k1b;
        anna->m_strIdNummer = "S-1";
    }

    // The file of the kind as the export writes it.
    std::string Datei(int art)
    {
        const auto datei = testenv::FreshDir("magellan_zeilen") / CImExMagellan::DateiName(art);
        CImExMagellan schreiber(CImExBase::kExport, datei);
        EXPECT_EQ(schreiber.Open(art), 0);
        ExportSchritte(schreiber, art, 0);
        EXPECT_EQ(schreiber.Close(), 0);
        return Lesen(datei);
    }
};

TEST_F(MagellanTest, TeachersAreCutToTheirWidthsAndPlaceholdersLeftOut)
{
    EXPECT_EQ(Datei(kImExLehrer),
              "Kuerzel;Vorname;Nachname;Geschlecht;Geburtsdatum;Telefon;Email;Personalnummer\r\n"
              "\"ABCDEF\";\"Victor\";\"Hugo\";w;;\"0711 12\";;\"P-7\"\r\n"
              "\"Maier\";;\"Eva Maier\";;;;;\r\n"
              "\"Schmid\";;;;;;;\r\n");
}

TEST_F(MagellanTest, ClassesAndStudentsCarryAliasGenderAndDottedDates)
{
    const std::string klassen = Datei(kImExKlasse);
    EXPECT_EQ(klassen.substr(0, klassen.find("\r\n", 55)),
              "Kuerzel;Kuerzelstatistik;Langname1;Klassenlehrer1\r\n\"1a\";\"01A\";\"" + std::string(100, 'x') + "\";");
    EXPECT_EQ(Datei(kImExStudent), "Vorname;Nachname;Geschlecht;Geburtsdatum;Email;Personalnr;Klasse\r\n"
                                   "\"Anna\";\"Arm\";m;31.12.1995;;\"S-1\";\"1b\"\r\n");
}

TEST_F(MagellanTest, TextsAreCutByCharacters)
{
    EXPECT_EQ(CImExMagellan::Truncate("Müller-Lüdenscheidt", 6), "Müller");
    EXPECT_EQ(CImExMagellan::Truncate("Ab", 6), "Ab");
    EXPECT_EQ(CImExMagellan::Truncate("Ab", 0), "");
}

TEST_F(MagellanTest, TheFolderTakesTheThreeFilesWithOrWithoutAFinalSeparator)
{
    for (const std::string ende : {"", "/"}) {
        const auto ordner = testenv::FreshDir("magellan_ordner");
        EXPECT_EQ(MagellanExport(ordner.string() + ende, {}), 0) << ende;
        EXPECT_EQ(Lesen(ordner / "HoMagKlassen.txt").substr(0, 51), "Kuerzel;Kuerzelstatistik;Langname1;Klassenlehrer1\r\n");
        EXPECT_TRUE(std::filesystem::exists(ordner / "HoMagSchueler.txt"));
        EXPECT_TRUE(std::filesystem::exists(ordner / "HoMagLehrer.txt"));
        EXPECT_EQ(MagellanExportOrdner(), ordner.string() + ende);
    }
}

TEST_F(MagellanTest, AFileThatCannotBeWrittenIsReportedAndTheNextIsStillWritten)
{
    const auto ordner = testenv::FreshDir("magellan_fehler");
    std::filesystem::create_directory(ordner / "HoMagSchueler.txt");
    testenv::Meldungen().Clear();
    EXPECT_EQ(MagellanExport(ordner.string() + "/", {}), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    const std::string& text = testenv::Meldungen().boxes[0].text;
    EXPECT_NE(text.find('\n' + ordner.string()), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(ordner / "HoMagKlassen.txt"));
    EXPECT_TRUE(std::filesystem::exists(ordner / "HoMagLehrer.txt"));
    testenv::Meldungen().Clear();
}

}  // namespace
