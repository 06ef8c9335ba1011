#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "deutschschule.h"
#include "interfaces/elementsatz.h"
#include "interfaces/germany/atlantistransfer.h"
#include "interfaces/germany/imexatlantis.h"
#include "interfaces/imexsatz.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/koppzeile.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/testenv.h"

namespace {

void SchreibeAtlantis(const std::filesystem::path& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
}

using AtlantisTest = DeutschSchulTest;

constexpr const char* kAtlantisDatei =
    "FA\tI\tDE\t17\tDeutsch\tSprachen\tPflicht\tD\r\n"
    "LE\tI\tHu\t23\tHugo\tVictor\tDr.\tM\r\n"
    "XX\tI\tHu\r\n"
    "LE\tI\tMa\t24\tMaier\tEva\t\tW\r\n"
    "UN\tI\t12\tu12\t1a\tDE\tHu\tR101\t4\t11\t99\t13";

TEST_F(AtlantisTest, LinesGoIntoTheFieldsOfTheirCodeAndUnknownCodesImportNothing)
{
    const auto datei = testenv::FreshDir("atlantis_lesen") / "ATLANHO.TXT";
    SchreibeAtlantis(datei, kAtlantisDatei);
    CImExAtlantis leser(CImExBase::kImport, datei);
    ImportStatusProtokoll status;
    leser.SetStatus(&status);
    ASSERT_EQ(leser.Open(), 0);
    std::vector<std::unique_ptr<CImExSatz>> saetze;
    while (true) {
        auto& satz = *saetze.emplace_back(std::make_unique<CImExSatz>(0, 0));
        leser.ReadRecord(satz);
        if (leser.IsEnde()) break;
    }
    ASSERT_EQ(saetze.size(), 6U);
    EXPECT_EQ(saetze[0]->GetSatzArt(0), kImExFach);
    EXPECT_EQ(saetze[0]->GetFeld(0), "DE");
    EXPECT_EQ(saetze[0]->GetFeld(5), "Deutsch");
    EXPECT_EQ(saetze[0]->GetFeld(20), "Sprachen");
    EXPECT_EQ(saetze[0]->GetFeld(3), "D");
    // The gender letter is stored as read.
    EXPECT_EQ(saetze[1]->GetSatzArt(0), kImExLehrer);
    EXPECT_EQ(saetze[1]->GetFeld(26), "M");
    EXPECT_EQ(saetze[1]->GetFeld(20), "Victor");
    EXPECT_EQ(saetze[2]->GetSatzArt(0), 0);
    EXPECT_FALSE(saetze[2]->IsValid());
    // Column 10 the male, column 12 the female students; 11 is not read.
    EXPECT_EQ(saetze[4]->GetSatzArt(0), kImExUntZeile);
    EXPECT_EQ(saetze[4]->GetFeld(8), "1a");
    EXPECT_EQ(saetze[4]->GetFeld(5), "4");
    EXPECT_EQ(saetze[4]->GetFeld(26), "11");
    EXPECT_EQ(saetze[4]->GetFeld(27), "13");
    EXPECT_EQ(status.info, (std::vector<std::string>{"Fächer", "Lehrer", "Unbekannt", "Lehrer", "Unterricht"}));
    EXPECT_EQ(status.zeilen, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(leser.GetZeilennummer(), 5);
}

TEST_F(AtlantisTest, TheImportCreatesSubjectsAndTeachersAndRemembersTheFile)
{
    const auto datei = testenv::FreshDir("atlantis_import") / "ATLANHO.TXT";
    SchreibeAtlantis(datei, kAtlantisDatei);
    ImportStatusProtokoll status;
    int letzte = -1;
    EXPECT_EQ(AtlantisImport(datei.string(), &status, [&letzte](int position, int, int) { letzte = position; }), 0);
    const auto* fach = static_cast<const CFa*>(Liste('F').FindByName("DE", CElListe::kNameStill));
    ASSERT_NE(fach, nullptr);
    EXPECT_EQ(fach->m_strLangname, "Deutsch");
    const auto* hu = static_cast<const CLe*>(Liste('L').FindByName("Hu", CElListe::kNameStill));
    ASSERT_NE(hu, nullptr);
    EXPECT_EQ(hu->m_strFremdschluessel, "23");
    EXPECT_NE(hu->m_nLeFlagsA & CLe::kMaennlich, 0);
    EXPECT_EQ(letzte, 6);
    EXPECT_EQ(atlantis::ImportPfad(), datei.string());
}

class AtlantisExportTest : public DeutschSchulTest {
protected:
    // The line the worker writes for the element's record.
    std::string Zeile(CElement& element, int art)
    {
        CImExSatz satz(art, 0);
        satz.m_pAktuell = &element;
        WriteImEx(element, satz);
        return Zeile(satz);
    }
    std::string Zeile(CImExSatz& satz)
    {
        const auto datei = testenv::FreshDir("atlantis_zeile") / "HOATLAN.TXT";
        CImExAtlantis schreiber(CImExBase::kExport, datei);
        EXPECT_EQ(schreiber.Open(), 0);
        schreiber.WriteRecord(satz);
        EXPECT_EQ(schreiber.Close(), 0);
        return Lesen(datei);
    }
};

TEST_F(AtlantisExportTest, LinesCarryTheCodeTheLetterIAndTheFieldsOfTheirKind)
{
    m_Schule.de->m_strFremdschluessel = "17";
    m_Schule.de->m_strText = "Zeile1\nZeile2";
    EXPECT_EQ(Zeile(*m_Schule.de, kImExFach), "FA\tI\tDE\t17\tDeutsch\t\tZeile1 Zeile2\t\r\n");
    CLe& hugo = *m_Schule.hugo;
    hugo.m_strVorname = "Victor";
    hugo.m_nLeFlagsA |= CLe::kMaennlich;
    EXPECT_EQ(Zeile(hugo, kImExLehrer).substr(0, 35), "LE\tI\tHugo\t\tVictor Hugo\tVictor\t\tM\t\t\t");
    hugo.m_nLeFlagsA = static_cast<std::uint8_t>((hugo.m_nLeFlagsA & ~CLe::kMaennlich) | CLe::kWeiblich);
    EXPECT_NE(Zeile(hugo, kImExLehrer).find("\tVictor\t\tW\t"), std::string::npos);
    // A placeholder teacher is left out; a question mark later on is not.
    EXPECT_EQ(Zeile(*m_pFragezeichen, kImExLehrer), "");
    CElement& spaeter = *fixture::NeuesElement('L', "A?b");
    EXPECT_EQ(Zeile(spaeter, kImExLehrer).substr(0, 9), "LE\tI\tA?b\t");

    CImExSatz kurswahl(24, 0);
    kurswahl.SetFeld(0, "Anna");
    kurswahl.SetFeld(1, "7");
    kurswahl.SetFeld(20, "12");
    kurswahl.SetFeld(21, "Berg");
    // The empty last column follows a TAB.
    EXPECT_EQ(Zeile(kurswahl), "KU\tI\tAnna\t7\tBerg\t\t12\t\r\n");
    CImExSatz unterricht(kImExUntZeile, 0);
    unterricht.SetFeld(0, "12");
    EXPECT_EQ(Zeile(unterricht), "");
}

TEST_F(AtlantisExportTest, ARoomBlockedInEveryPeriodIsLeftOut)
{
    CRaum& raum = *m_Schule.r102;
    for (int stunde = 1; stunde <= 30; ++stunde) raum.m_Zeitwunsch.Set(stunde, 1);
    EXPECT_EQ(Zeile(raum, kImExRaum), "");
    raum.m_Zeitwunsch.Set(17, 2);
    EXPECT_EQ(Zeile(raum, kImExRaum).substr(0, 10), "RA\tI\tR102\t");
}

// The whole export: one line per record of each kind's walk, in the order
// of the kinds; the progress of each kind runs to the walk's count.
TEST_F(AtlantisExportTest, TheExportWritesEveryKindInTurn)
{
    Unterrichte();
    const auto datei = testenv::FreshDir("atlantis_export") / "HOATLAN.TXT";
    std::vector<int> bereiche;
    EXPECT_EQ(AtlantisExport(datei.string(), nullptr,
                             [&bereiche](int position, int von, int bis) {
                                 if (position == von) bereiche.push_back(bis);
                             }),
              0);
    std::vector<std::string> codes;
    std::string text = Lesen(datei);
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = text.find("\r\n", anfang);
        codes.push_back(text.substr(anfang, 2));
        anfang = ende == std::string::npos ? text.size() : ende + 2;
    }
    std::vector<std::string> erwartet;
    for (int i = 0; i < 3; ++i) erwartet.emplace_back("FA");
    // The placeholder teacher "?" is walked but writes no line.
    for (int i = 0; i < 3; ++i) erwartet.emplace_back("LE");
    for (int i = 0; i < 3; ++i) erwartet.emplace_back("RA");
    for (int i = 0; i < 3; ++i) erwartet.emplace_back("KL");
    EXPECT_EQ(codes, erwartet) << text;
    // Subjects 3, teachers 4 with the placeholder, rooms 3, classes 3.
    ASSERT_GE(bereiche.size(), 4U);
    EXPECT_EQ(std::vector<int>(bereiche.begin(), bereiche.begin() + 4), (std::vector<int>{3, 4, 3, 3}));
    EXPECT_EQ(atlantis::ExportPfad(), datei.string());
}

// A lesson line of the import file makes a lesson with its class, subject,
// teacher, room and weekly periods.
TEST_F(AtlantisTest, TheImportMakesTheLessonsOfItsLines)
{
    const auto datei = testenv::FreshDir("atlantis_unterricht") / "ATLANHO.TXT";
    SchreibeAtlantis(datei, kAtlantisDatei);
    EXPECT_EQ(AtlantisImport(datei.string(), nullptr, {}), 0);
    // The lesson list keeps an empty lesson of number 0 while it has no other.
    std::vector<const CUnt*> neu;
    for (const auto& u : TheUntListe().Unterrichte()) {
        if (!u->IsGeloescht() && u->m_nNummer != 0) neu.push_back(u.get());
    }
    ASSERT_EQ(neu.size(), 1U);
    const CUnt& unt = *neu.front();
    EXPECT_EQ(unt.m_strText2, "12");
    EXPECT_EQ(unt.m_nStunden, 4);
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
    const CKoppZeile& zeile = unt.m_aKoppZeilen.front();
    EXPECT_EQ(unt.m_apKla, (std::vector<CKla*>{m_Schule.k1a}));
    EXPECT_EQ(zeile.m_aKlaIndex, (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(zeile.GetElement(unt, 'F')->m_strName, "DE");
    EXPECT_EQ(zeile.GetElement(unt, 'L')->m_strName, "Hu");
    EXPECT_EQ(zeile.GetElement(unt, 'R'), m_Schule.r101);
    EXPECT_EQ(zeile.m_nSchueler1, 11);
    EXPECT_EQ(zeile.m_nSchueler2, 13);
}

}  // namespace
