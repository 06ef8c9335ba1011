#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "deutschschule.h"
#include "interfaces/germany/dedudtransfer.h"
#include "interfaces/germany/imexdedud.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

void Schreibe(const std::filesystem::path& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
}

class DedUDTest : public DeutschSchulTest {
protected:
    // The records the worker reads from the file's lines, for one kind.
    std::vector<CImExSatz*> Lesen(int art, const std::string& text, int ueberschreiben = 1)
    {
        const auto datei = testenv::FreshDir("dedud_lesen") / "datei.txt";
        Schreibe(datei, text);
        CImExDedUD leser(CImExBase::kImport, datei, ueberschreiben);
        leser.SetTrennzeichen(',', '"');
        EXPECT_EQ(leser.Open(), 0);
        std::vector<CImExSatz*> saetze;
        while (true) {
            auto& satz = *m_aSaetze.emplace_back(std::make_unique<CImExSatz>(art, 0));
            leser.ReadRecord(satz);
            if (leser.IsEnde()) break;
            saetze.push_back(&satz);
        }
        return saetze;
    }
    static std::string Schluessel(const CImExSatz& satz)
    {
        int art = 0;
        const std::string& zeile = satz.GetZeile(art);
        return std::to_string(art) + ":" + zeile;
    }

    std::vector<std::unique_ptr<CImExSatz>> m_aSaetze;
};

TEST_F(DedUDTest, TeacherLinesBuildTheLongNameAndFillOnlyEmptyTextsWithoutOverwrite)
{
    const auto saetze = Lesen(kImExLehrer,
                              "\"Hu\",\"Hugo\",\"Victor\",\"Dr.\",\"Prof.\",\"2\"\r\n"
                              "\"Ma\",\"Maier, Eva\",\"Eva\",,,\"W\"\r\n",
                              0);
    ASSERT_EQ(saetze.size(), 2U);
    EXPECT_EQ(Schluessel(*saetze[0]), "0:Hu");
    EXPECT_EQ(saetze[0]->GetFeldRaw(20), "NVictor");
    EXPECT_EQ(saetze[0]->GetFeldRaw(21), "NDr.");
    EXPECT_EQ(saetze[0]->GetFeldRaw(5), "NProf. Hugo");
    // The gender is replaced whatever the option says.
    EXPECT_EQ(saetze[0]->GetFeldRaw(26), "R2");
    // A separator inside quotes belongs to the text.
    EXPECT_EQ(saetze[1]->GetFeldRaw(5), "NMaier, Eva");
}

TEST_F(DedUDTest, SubjectAndClassLinesOfAnotherSchoolAreSkipped)
{
    TheDaten().m_strSchulart = "GY";
    const auto faecher = Lesen(kImExFach, "D,Deutsch,17,GY\r\nE,Englisch,18,RS\r\n");
    ASSERT_EQ(faecher.size(), 2U);
    EXPECT_EQ(Schluessel(*faecher[0]), "0:D");
    EXPECT_EQ(faecher[0]->GetFeld(5), "Deutsch");
    EXPECT_EQ(faecher[0]->GetFeld(1), "17");
    EXPECT_FALSE(faecher[1]->IsValid());

    const auto klassen = Lesen(kImExKlasse, "5a,Hugo,Bl\xE4serklasse,1234,,R101\r\n5b,Maier,,4321,,R102\r\n6a,,,,,\r\n");
    ASSERT_EQ(klassen.size(), 3U);
    EXPECT_EQ(klassen[0]->GetFeld(27), "Hugo");
    EXPECT_EQ(klassen[0]->GetFeld(7), "(Bläserklasse)");
    EXPECT_EQ(klassen[0]->GetFeld(6), "R101");
    EXPECT_FALSE(klassen[1]->IsValid());
    // Without a school number of its own the line is taken: 0 differs from
    // 1234 only when the school has a number.
    EXPECT_FALSE(klassen[2]->IsValid());
    EXPECT_EQ(klassen[2]->GetFeld(7), "");

    TheDaten().m_strSchulNummer.clear();
    TheDaten().m_strSchulart.clear();
    const auto alle = Lesen(kImExKlasse, "5b,Maier,,4321,,R102\r\n");
    EXPECT_TRUE(alle.at(0)->IsValid());
    EXPECT_TRUE(Lesen(kImExFach, "E,Englisch,18,RS\r\n").at(0)->IsValid());
}

TEST_F(DedUDTest, LessonLinesAreKeyedByCouplingCodeOrColumnOneAndTakeHomeRooms)
{
    const auto saetze = Lesen(kImExUntZeile,
                              "7,1a,DE,Hugo,4,a0,R102,P,,1234\r\n"
                              "8,1a,SP,Maier,2,,,,,1234\r\n"
                              "9,1a,MA,Maier,2,,,,,4321\r\n");
    ASSERT_EQ(saetze.size(), 3U);
    EXPECT_EQ(Schluessel(*saetze[0]), "1:a0");
    EXPECT_EQ(saetze[0]->GetFeld(23), "a0");
    EXPECT_EQ(saetze[0]->GetFeld(3), "7");
    EXPECT_EQ(saetze[0]->GetFeld(8), "1a");
    EXPECT_EQ(saetze[0]->GetFeld(10), "DE");
    EXPECT_EQ(saetze[0]->GetFeld(9), "Hugo");
    EXPECT_EQ(saetze[0]->GetFeld(5), "4");
    EXPECT_EQ(saetze[0]->GetFeld(21), "R102");
    EXPECT_EQ(saetze[0]->GetFeld(29), "P");
    // Without a room: the class's home room wanted, the subject's planned.
    EXPECT_EQ(Schluessel(*saetze[1]), "1:8");
    EXPECT_EQ(saetze[1]->GetFeld(21), "R101");
    EXPECT_EQ(saetze[1]->GetFeld(20), "Turnhalle");
    EXPECT_EQ(saetze[1]->GetFeld(23), "");
    EXPECT_EQ(Schluessel(*saetze[2]), "0:");
}

TEST_F(DedUDTest, AMissingFileShowsItsErrorAndTheNextOneIsRead)
{
    m_Schule.hugo->m_strVorname = "Viktor";
    const auto ordner = testenv::FreshDir("dedud_import");
    Schreibe(ordner / "STDLEHR.TXT", "Hugo,Hugo,Victor,,,2\r\nNeu,Neumann,Nora,,,W\r\n");
    Schreibe(ordner / "STDKLAS.TXT", "3c,,Musik,1234,,\r\n");
    EXPECT_NE(DedUDImport(ordner.string() + "/", false), 0);
    // Subjects and lessons are missing: two boxes with the file's name.
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    CElListe& lehrer = Liste('L');
    auto* neu = static_cast<CLe*>(lehrer.FindByName("Neu", CElListe::kNameStill));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strVorname, "Nora");
    EXPECT_EQ(neu->m_strLangname, "Neumann");
    EXPECT_NE(neu->m_nLeFlagsA & CLe::kWeiblich, 0);
    // Without overwrite an existing forename stays; the gender is replaced.
    EXPECT_EQ(m_Schule.hugo->m_strVorname, "Viktor");
    EXPECT_NE(m_Schule.hugo->m_nLeFlagsA & CLe::kMaennlich, 0);
    const CElement* klasse = Liste('K').FindByName("3c", CElListe::kNameStill);
    ASSERT_NE(klasse, nullptr);
    EXPECT_EQ(klasse->m_strText, "(Musik)");
    EXPECT_EQ(dedud::ImportOrdner(), ordner.string() + "/");
    EXPECT_FALSE(dedud::Ueberschreiben());
}

TEST_F(DedUDTest, AfterTheImportNoLessonKeepsAForeignKeyOrAnAliasOfItsOwn)
{
    CUnt& unt = koppschule::NeuerUnt(1, {koppschule::Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    unt.m_strText2 = "a0";
    ASSERT_NE(FindAliasUnt(&unt, "D1", kAliasAnlegen), nullptr);
    DedUDImport(testenv::FreshDir("dedud_leer").string(), true);
    EXPECT_EQ(unt.m_strText2, "");
    EXPECT_EQ(FindAliasUnt(&unt, {}, 0), nullptr);
}

TEST_F(DedUDTest, ThePrefixMustBeginWithALetter)
{
    struct Fall {
        const char* prefix;
        bool gut;
    };
    for (const Fall& fall : {Fall{"", true}, Fall{"A", true}, Fall{"z", true}, Fall{"7", false}, Fall{"_", false},
                             Fall{"[", false}, Fall{"@", false}}) {
        testenv::Meldungen().Clear();
        EXPECT_EQ(dedud::PrefixPruefen(fall.prefix), fall.gut) << fall.prefix;
        EXPECT_EQ(testenv::Meldungen().boxes.size(), fall.gut ? 0U : 1U) << fall.prefix;
    }
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Der Prefix muß ein Zeichen aus [A-Z] oder [a-z] sein."), std::string::npos);
}

TEST_F(DedUDTest, TheExportRemembersItsFolderAndOptions)
{
    Unterrichte();
    const auto ordner = testenv::FreshDir("dedud_export");
    ASSERT_EQ(DedUDExport(ordner.string(), false, "Q", true), 0);
    EXPECT_TRUE(std::filesystem::exists(ordner / "STDPLAN.TXT"));
    EXPECT_EQ(dedud::ExportOrdner(), ordner.string());
    EXPECT_FALSE(dedud::AutoKopplung());
    EXPECT_TRUE(dedud::Atlantis());
}

}  // namespace
