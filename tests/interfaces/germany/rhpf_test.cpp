// The statistics tables of Rheinland-Pfalz: the rows of each table read
// back field by field, the rules of the code fields, and the tables opened
// by LibreOffice.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/dbftabelle.h"
#include "interfaces/germany/rhpftabellen.h"
#include "interfaces/germany/rhpftransfer.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/lbef.h"
#include "model/student.h"
#include "model/unt.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/prozessausgabe.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// Every row of a table as its fields' texts joined by '|'.
class CRhpfLeser : public CDbfTabelle {
public:
    int DoFelder(int richtung) override
    {
        std::string zeile;
        for (int i = 1; i <= static_cast<int>(Felder().size()); ++i) {
            std::string text;
            StringFeld(richtung, i, text);
            zeile += (i > 1 ? "|" : "") + text;
        }
        m_aZeilen.push_back(zeile);
        return 0;
    }
    std::vector<std::string> m_aZeilen;
};

std::vector<std::string> RhpfZeilen(const fs::path& datei)
{
    CRhpfLeser leser;
    EXPECT_TRUE(leser.OpenRead(datei)) << datei;
    while (!leser.IsEof()) leser.ReadNext();
    return leser.m_aZeilen;
}

std::string RhpfFeldnamen(const fs::path& datei)
{
    CRhpfLeser leser;
    EXPECT_TRUE(leser.OpenRead(datei));
    std::string namen;
    for (const CDbfFeld& feld : leser.Felder()) {
        namen += (namen.empty() ? "" : "|") + feld.name + ":" + feld.typ + std::to_string(feld.laenge) + "." +
                 std::to_string(feld.dezimalen);
    }
    return namen;
}

class RhpfTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        TheDaten().m_strSchulNummer = "1234567";
        CKla& k1a = *m_Schule.k1a;
        k1a.m_strText = "F12345678901";
        k1a.m_nJahrgang = 5;
        k1a.m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
        SetAliasName(&k1a, -1, "1A");
        m_Schule.k1b->m_strText = "F1234567890";
        m_Schule.k2a->m_nJahrgang = 0;
        m_Schule.k2a->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);

        CLe& hugo = *m_Schule.hugo;
        hugo.m_strLangname = "Huber";
        hugo.m_strVorname = "Hugo";
        hugo.m_strPersonalNr = "12345";
        hugo.m_strStatus = "ABCDE";
        hugo.m_strText = "ZUAB";
        hugo.m_nLeFlagsA |= CLe::kMaennlich;
        hugo.m_Geburtsdatum = testenv::Datum(19620315);
        hugo.m_nLeFlagsC &= static_cast<std::uint8_t>(~CLe::kGeburtLeer);
        CLbef lbef;
        lbef.m_strFach = "DE";
        hugo.m_aLbef.push_back(lbef);
        m_Schule.maier->m_strStatus = "ABCD";
        m_Schule.maier->m_nLeFlagsA |= CLe::kWeiblich;
        // MA stands as "MAT" for the authorities.
        SetAliasName(m_Schule.ma, -1, "MAT");
        FindAliasEl(m_Schule.ma, {}, CAliasIter::kAktuellePeriode, 0)->m_nFlags |= CAlias::kBehoerde;

        koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}}, 3);
        koppschule::NeuerUnt(2, {{m_Schule.ma, {m_Schule.k2a}, m_Schule.maier}}, 2);
        koppschule::NeuerUnt(3, {{m_Schule.sp, {m_Schule.k2a}, nullptr}}, 2);
        CUnt& anrechnung = koppschule::NeuerUnt(4, {{m_Schule.sp, {}, m_Schule.schmidt}}, 2);
        anrechnung.m_nFlags |= CUnt::kIgnoriert;
        anrechnung.m_strText1 = "AR";
        anrechnung.m_strCodes = "S";

        auto* eva = static_cast<CStudent*>(fixture::NeuesElement('T', "Eva", "Meier"));
        eva->m_strVorname = "Eva";
        eva->m_pKlasse = m_Schule.k1a;
        eva->m_nStudentFlags |= CStudent::kWeiblich;
        // A student without class.
        fixture::NeuesElement('T', "Tim", "Ohne");
    }
    void TearDown() override
    {
        TheDaten().m_strSchulNummer.clear();
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
};

TEST_F(RhpfTest, TheSixTablesHoldTheRowsOfTheirRules)
{
    const fs::path ordner = testenv::FreshDir("rhpf");
    EXPECT_EQ(RhpfExport(ordner.string() + "/"), 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    EXPECT_EQ(RhpfFeldnamen(ordner / "KlSollSt.dbf"),
              "KLASSE:C20.0|LEHRER:C20.0|LBST:C3.0|SOLL:N10.5|SOLLAE:N10.5|IST:N10.5|ZUSKLASSE:L1.0|FPERH:L1.0");
    // Twelve characters of text give the four codes, eleven none; level 0
    // is "0".
    const std::vector<std::string> klassen = RhpfZeilen(ordner / "Klassen.dbf");
    ASSERT_EQ(klassen.size(), 3U);
    EXPECT_EQ(klassen[0].substr(0, klassen[0].rfind('|')), "12345|1a|1A|F|1|3|1|5");
    EXPECT_EQ(klassen[1].substr(0, klassen[1].rfind('|')), "12345|1b||||||0");
    EXPECT_EQ(klassen[2].substr(0, klassen[2].rfind('|')), "12345|2a||||||0");

    // One row per class of a line with a teacher; MA under its alias.
    EXPECT_EQ(RhpfZeilen(ordner / "KlSollSt.dbf"),
              (std::vector<std::string>{"1a|Hugo|DE|3.00000|0.00000|0.00000|F|F", "1b|Hugo|DE|3.00000|0.00000|0.00000|F|F",
                                        "2a|Maier|MAT|2.00000|0.00000|0.00000|F|F"}));
    const std::vector<std::string> lehrer = RhpfZeilen(ordner / "Lehrer.dbf");
    ASSERT_EQ(lehrer.size(), 3U);
    EXPECT_TRUE(lehrer[0].starts_with("12345|123|Huber|Hugo|Hugo||ZU|AB|M||15.03.1962|A|BC|D|||||")) << lehrer[0];
    EXPECT_TRUE(lehrer[1].starts_with("12345||Eva Maier||Maier||||W|||||||||")) << lehrer[1];
    EXPECT_EQ(RhpfZeilen(ordner / "Lehrbef.dbf"), (std::vector<std::string>{"Hugo|DE|T"}));
    EXPECT_EQ(RhpfZeilen(ordner / "LehrAnr.dbf"), (std::vector<std::string>{"Schmidt|AR|S|2.00000"}));
    EXPECT_EQ(RhpfZeilen(ordner / "Schueler.dbf"),
              (std::vector<std::string>{"12345|1a|Meier|Eva|5|W||||||||", "12345||Ohne|||||||||||"}));
}

TEST_F(RhpfTest, ATableThatCannotBeCreatedIsReportedAndTheOthersAreWritten)
{
    const fs::path ordner = testenv::FreshDir("rhpf_fehler");
    fs::create_directories(ordner / "Lehrer.dbf");
    RhpfExport(ordner.string());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find((ordner / "Lehrer.dbf").string()), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(ordner / "Schueler.dbf"));
    EXPECT_TRUE(fs::is_regular_file(ordner / "Klassen.dbf"));
}

TEST(RhpfFelder, GenderAndBirthDate)
{
    EXPECT_EQ(RhpfGeschlecht("1"), "W");
    EXPECT_EQ(RhpfGeschlecht("2"), "M");
    EXPECT_EQ(RhpfGeschlecht("0"), " ");
    EXPECT_EQ(RhpfGeschlecht(""), " ");
    EXPECT_EQ(RhpfGeschlecht("7"), " ");
    EXPECT_EQ(RhpfDatum("19620315"), "15.03.1962");
    EXPECT_EQ(RhpfDatum(""), "");
}

TEST_F(RhpfTest, LibreOfficeReadsEveryTableWithItsRows)
{
    if (!fs::exists("/usr/bin/soffice")) GTEST_SKIP() << "LibreOffice is missing";
    const fs::path ordner = testenv::FreshDir("rhpf_libreoffice");
    ASSERT_EQ(RhpfExport(ordner.string()), 0);
    struct STabelle {
        const char* name;
        std::size_t zeilen;
    };
    const STabelle tabellen[] = {{"Klassen", 3}, {"KlSollSt", 3}, {"Lehrer", 3},
                                 {"Lehrbef", 1}, {"LehrAnr", 1},  {"Schueler", 2}};
    // One start of LibreOffice converts every table: each start costs many seconds.
    std::string dateien;
    for (const STabelle& tabelle : tabellen)
        dateien += " '" + (ordner / (std::string(tabelle.name) + ".dbf")).string() + "'";
    const std::string ausgabe = ProzessAusgabe(
        "soffice --headless '-env:UserInstallation=file://" + (ordner / "profil").string() +
        "' --infilter=dBase:ANSI --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir '" +
        ordner.string() + "'" + dateien + " 2>&1");
    for (const STabelle& tabelle : tabellen) {
        const std::string csv = DateiText(ordner / (std::string(tabelle.name) + ".csv"));
        ASSERT_FALSE(csv.empty()) << ausgabe;
        std::size_t zeilen = 0;
        for (const char c : csv) zeilen += c == '\n' ? 1 : 0;
        EXPECT_EQ(zeilen, tabelle.zeilen + 1) << tabelle.name << "\n" << csv;
    }
}

}  // namespace
