#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "deutschschule.h"
#include "interfaces/germany/imexlusd.h"
#include "interfaces/germany/lusdtransfer.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/koppschule.h"
#include "support/testenv.h"

using koppschule::NeuerUnt;
using koppschule::Zeile;

namespace {

constexpr int kLusdOptKlassenListe = 0x10;

void LusdSchreibe(const std::filesystem::path& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
}

class LusdTest : public DeutschSchulTest {
protected:
    // The record the worker reads from one line: kind, key and the given
    // fields with their letters, "|"-joined.
    std::string Gelesen(const std::string& zeile, std::initializer_list<int> felder)
    {
        const auto datei = testenv::FreshDir("lusd_lesen") / "LUSDI.TXT";
        LusdSchreibe(datei, zeile + "\r\n");
        CImExLusd leser(CImExBase::kImport, datei);
        EXPECT_EQ(leser.Open(0), 0);
        CImExSatz satz(0, 0);
        leser.ReadRecord(satz);
        int zeilenArt = 0;
        const std::string& schluessel = satz.GetZeile(zeilenArt);
        std::string text = std::to_string(satz.GetSatzArt(0)) + "|" + std::to_string(zeilenArt) + ":" + schluessel;
        for (const int n : felder) text += "|" + std::string(satz.GetFeldRaw(n));
        return text;
    }

    // The export file of the lessons, walked as the export walks them: one
    // record per line, or per class of a line without the class groups.
    std::string Exportiert(bool klassengruppe)
    {
        const auto datei = testenv::FreshDir("lusd_export") / "LUSDE.TXT";
        CImExLusd worker(CImExBase::kExport, datei);
        EXPECT_EQ(worker.Open(kImExUntZeile), 0);
        for (const auto& unt : TheUntListe().Unterrichte()) {
            for (std::size_t z = 0; z < unt->m_aKoppZeilen.size(); ++z) {
                const std::size_t klassen = klassengruppe ? 1 : std::max<std::size_t>(unt->m_aKoppZeilen[z].m_aKlaIndex.size(), 1);
                for (std::size_t k = 0; k < klassen; ++k) {
                    CImExSatz satz(kImExUntZeile, 0);
                    satz.AddOptions(klassengruppe ? kLusdOptKlassenListe : 0);
                    satz.SetSubPositionen(static_cast<int>(z), static_cast<int>(k), -1);
                    satz.SetUnterricht(unt.get());
                    unt->WriteImEx(satz);
                    worker.WriteRecord(satz);
                }
            }
        }
        EXPECT_EQ(worker.Close(), 0);
        return Lesen(datei);
    }

    static void Platz(CUnt& unt, std::size_t index, int tag, int periode)
    {
        unt.m_aStd[index].m_nStunde = static_cast<std::int16_t>(TheZeitraster().GetStundenNr(tag, periode));
    }
};

TEST_F(LusdTest, ImportLinesByTag)
{
    struct Fall {
        const char* zeile;
        std::initializer_list<int> felder;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"FA;D;Deutsch", {0, 5}, "2|0:D|RD|RDeutsch"},
        {"RA;R1;Raum 1", {0, 5}, "1|0:R1|RR1|RRaum 1"},
        {"LE;MEI;Meier Anna;26", {5, 20, 30}, "3|0:MEI|RMeier|RAnna|R26"},
        {"LE;MEI;Meier;26", {5, 20}, "3|0:MEI|RMeier|"},
        {"LE;VDB;van den Berg Jan", {5, 20}, "3|0:VDB|Rvan den Berg|RJan"},
        {"LBF;MEI;M;5;10", {20, 21, 22}, "15|0:MEI|RM|R5|R10"},
        {"KL;7a;Klasse 7a;7", {5, 20}, "4|0:7a|RKlasse 7a|R7"},
        {"UN; 17 ;x;7a;MEI;M;4;12;R1;DEHESS1;B", {0, 3, 8, 9, 10, 5, 26, 21, 15},
         "5|1:17|R 17 |R17|R7a|RMEI|RM|R4|R12|RR1|RDEHESS1\tB"},
        {"UN;18;x;7a;MEI;M;4;;;;", {15}, "5|1:18|"},
        {"UN;19;x;7a;MEI;M;4;;;;B", {15}, "5|1:19|R\tB"},
        {"FE;H1;Herbst;20241001;20241011", {4, 5, 6}, "16|0:H1|RHerbst|R20241001|R20241011"},
        {"XX;1;egal", {0}, "0|0:|"},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(Gelesen(fall.zeile, fall.felder), fall.erwartet) << fall.zeile;
}

TEST_F(LusdTest, TheImportCreatesElementsAndRemembersTheFile)
{
    const auto datei = testenv::FreshDir("lusd_import") / "LUSDI.TXT";
    LusdSchreibe(datei, "FA;CH;Chemie\r\nLE;MEI;Meier Anna;26\r\nZZ;1\r\nKL;7c;Klasse 7c;7\r\nLBF;MEI;CH;5;10\r\n");
    int letzte = -1;
    EXPECT_EQ(LusdImport(datei.string(), [&letzte](int position, int, int) { letzte = position; }), 0);
    const CElement* ch = Liste('F').FindByName("CH", CElListe::kNameStill);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->m_strLangname, "Chemie");
    const auto* mei = dynamic_cast<const CLe*>(Liste('L').FindByName("MEI", CElListe::kNameStill));
    ASSERT_NE(mei, nullptr);
    EXPECT_EQ(mei->m_strLangname, "Meier");
    // A teaching qualification goes into the teacher's entries and leaves
    // the teacher's own fields alone.
    EXPECT_EQ(mei->m_strVorname, "Anna");
    ASSERT_EQ(mei->m_aLbef.size(), 1U);
    EXPECT_EQ(mei->m_aLbef[0].m_strFach, "CH");
    EXPECT_EQ(mei->m_aLbef[0].m_nVon, 5);
    EXPECT_EQ(mei->m_aLbef[0].m_nBis, 10);
    const auto* kla = dynamic_cast<const CKla*>(Liste('K').FindByName("7c", CElListe::kNameStill));
    ASSERT_NE(kla, nullptr);
    EXPECT_EQ(kla->m_nJahrgang, 7);
    EXPECT_GT(letzte, 0);
    EXPECT_EQ(lusd::ImportDatei(), datei.string());
    // A file that is not there: its error and name.
    testenv::Meldungen().Clear();
    EXPECT_LT(LusdImport((datei.parent_path() / "fehlt.txt").string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("fehlt.txt"), std::string::npos);
}

TEST_F(LusdTest, WeekCodesOfAGroup)
{
    struct Fall {
        int wochen;
        std::uint16_t maske;
        std::vector<std::string> codes;
    };
    constexpr std::uint16_t kA = 0x8000;
    constexpr std::uint16_t kB = 0x4000;
    constexpr std::uint16_t kC = 0x2000;
    const Fall faelle[] = {
        {2, kA, {"12"}},
        {2, kB, {"22"}},
        {2, kA | kB, {"00"}},
        {2, 0, {"00"}},
        {4, kA | kC, {"12"}},
        {4, kA | kB, {"14", "24"}},
        {4, kA | kB | kC, {"14", "24", "34"}},
        {3, kA | kB, {"13", "23"}},
        {4, kC, {"34"}},
    };
    CGru& gru = *m_Schule.wpf;
    for (const Fall& fall : faelle) {
        gru.m_nWochentypen = fall.maske;
        std::vector<std::string> codes;
        LusdWeekCodes(gru, fall.wochen, codes);
        EXPECT_EQ(codes, fall.codes) << fall.wochen << " " << fall.maske;
    }
}

TEST_F(LusdTest, PlacementCodesPerPlacedPeriodAndWeekCode)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {Zeile{s.de, {s.k1a}, s.hugo}}, 2);
    Platz(unt, 0, 1, 3);
    Platz(unt, 1, 4, 5);
    CImExLusd worker(CImExBase::kExport, "x.txt");
    EXPECT_EQ(worker.BuildPlacementCodes(unt), "1030040500");
    // A group with week types only counts when the school has more than one.
    unt.m_pGru = s.wpf;
    s.wpf->m_nWochentypen = 0x8000;
    EXPECT_EQ(worker.BuildPlacementCodes(unt), "1030040500");
    testenv::SetSchuljahr(20240902, 20240913, 2);
    EXPECT_EQ(worker.BuildPlacementCodes(unt), "1031240512");
    testenv::SetSchuljahr(20240902, 20240913, 4);
    s.wpf->m_nWochentypen = 0xC000;
    EXPECT_EQ(worker.BuildPlacementCodes(unt), "10314103244051440524");
    unt.m_aStd[1].m_nStunde = 0;
    EXPECT_EQ(worker.BuildPlacementCodes(unt), "1031410324");
}

TEST_F(LusdTest, TheExportFileOfTheFixtureSchool)
{
    const fixture::Schule& s = m_Schule;
    s.k1a->m_nJahrgang = 7;
    s.k1b->m_nJahrgang = 7;
    s.k1b->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
    s.k2a->m_nJahrgang = 8;
    Unterrichte();
    CUnt& erste = *TheUntListe().FindByNr(1, 0);
    erste.m_strText2 = "L-1";
    erste.m_strText3 = "DEHESS7\tA1";
    Platz(erste, 0, 1, 3);
    Platz(erste, 1, 4, 5);
    TheUntListe().FindByNr(3, 0)->m_strText3 = "ANDERS\tX";
    // A six-character teacher is cut to four.
    s.schmidt->m_strName = "Schmid";
    NeuerUnt(7, {Zeile{s.ma, {s.k1a, s.k1b}, s.maier}}, 3);
    // Neither subject nor teacher: no line, as for lesson 4 with the letter '-'.
    NeuerUnt(8, {Zeile{nullptr, {s.k2a}, nullptr, s.r101}}, 1);
    EXPECT_EQ(Exportiert(true), Golden("lusd_gruppen.txt"));
    EXPECT_EQ(Exportiert(false), Golden("lusd_klassen.txt"));
    // The export command writes the same on the record's walks.
    const auto datei = testenv::FreshDir("lusd_walk") / "LUSDE.TXT";
    ASSERT_EQ(LusdExport(datei.string(), true, {}), 0);
    EXPECT_EQ(Lesen(datei), Golden("lusd_gruppen.txt"));
    ASSERT_EQ(LusdExport(datei.string(), false, {}), 0);
    EXPECT_EQ(Lesen(datei), Golden("lusd_klassen.txt"));
}

}  // namespace
