// The group records of aliases, lesson sequences and band conditions: one
// expected line per record kind (made from the record layouts), what the
// readers pass over, and the round trip through a whole file.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/periodenzahl.h"
#include "support/datenschule.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "support/automeldungenrecorder.h"
#include "model/element.h"
#include "model/satzzaehler.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"

namespace {

using datenschule::Neu;

class GruppenSaetzeTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        TheDaten().m_apAliases.clear();
        TheBandBedingungen().clear();
        TheDaten().m_apUntFolgen.clear();
    }
    void TearDown() override
    {
        TheDaten().m_apAliases.clear();
        TheBandBedingungen().clear();
        TheDaten().m_apUntFolgen.clear();
        TheUntListe().DeleteAll();
        DatenDateiTest::TearDown();
    }

    // The lines one record writer puts into a batch, as they are stored.
    template <typename Schreiber>
    static std::vector<std::string> Saetze(Schreiber schreiber)
    {
        CAsciZeilen zeilen;
        schreiber(zeilen);
        zeilen.FinishLines();
        return zeilen.Zeilen();
    }

    static CUnt& NeuerUnt(int nummer, int stunden = 1, int doppelMin = 0, int doppelMax = 0)
    {
        CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
        unt->m_nNummer = nummer;
        unt->m_nStunden = static_cast<std::uint8_t>(stunden);
        unt->m_nDoppelMin = static_cast<std::uint8_t>(doppelMin);
        unt->m_nDoppelMax = static_cast<std::uint8_t>(doppelMax);
        return *unt;
    }

    static CAlias& NeuerAlias(char art, const std::string& name, std::uint8_t flags = 0)
    {
        auto alias = std::make_unique<CAlias>(art);
        alias->m_strName = name;
        alias->m_nFlags = flags;
        TheDaten().m_apAliases.push_back(std::move(alias));
        return *TheDaten().m_apAliases.back();
    }
};

TEST_F(GruppenSaetzeTest, AliasLineHoldsKindOptionsPeriodAndMembers)
{
    CAlias& alias = NeuerAlias('K', "5abc", CAlias::kStundenplan | CAlias::kBehoerde);
    for (const char* name : {"5a", "5b", "5c"}) alias.m_apElemente.push_back(Neu('K', name));

    EXPECT_EQ(Saetze([&](CAsciZeilen& z) { alias.WriteRecord(z); }),
              std::vector<std::string>{"0NK1 1         ,5abc,,,,5a,5b,5c"});

    // With two periods field 2 carries the period.
    SetPeriodenZahl(2);
    alias.m_nPeriode = 1;
    alias.m_nFlags = 0;
    EXPECT_EQ(Saetze([&](CAsciZeilen& z) { alias.WriteRecord(z); }),
              std::vector<std::string>{"0NK            ,5abc,1,,,5a,5b,5c"});
    SetPeriodenZahl(1);

    // Deleted or empty aliases write nothing.
    alias.m_nFlags = CAlias::kGeloescht;
    EXPECT_TRUE(Saetze([&](CAsciZeilen& z) { alias.WriteRecord(z); }).empty());
    CAlias leer('K');
    leer.m_strName = "leer";
    EXPECT_TRUE(Saetze([&](CAsciZeilen& z) { leer.WriteRecord(z); }).empty());
}

TEST_F(GruppenSaetzeTest, AliasReaderPassesOverUnknownMembersAndDropsEmptyAliases)
{
    Neu('L', "AB");
    LeseZeilen({"0NL            ,Nur,,,,XY,QQ", "0NL            ,,,,,AB", "0NL  1         ,Gut,,,,XY,AB"});
    ASSERT_EQ(TheDaten().m_apAliases.size(), 1U);
    const CAlias& alias = *TheDaten().m_apAliases[0];
    EXPECT_EQ(alias.m_strName, "Gut");
    EXPECT_EQ(alias.m_nFlags, CAlias::kBehoerde);
    EXPECT_EQ(alias.m_nPeriode, 0);
    ASSERT_EQ(alias.m_apElemente.size(), 1U);
    EXPECT_EQ(alias.m_apElemente[0]->m_strName, "AB");
}

TEST_F(GruppenSaetzeTest, AliasesRoundTripWithEveryMember)
{
    // More members than the 95 fields an older reader took.
    CAlias& gross = NeuerAlias('K', "Alle", CAlias::kDritteVerwendung);
    for (int i = 1; i <= 120; ++i) gross.m_apElemente.push_back(Neu('K', "K" + std::to_string(i)));
    gross.SortiereElemente();
    CAlias& raum = NeuerAlias('R', "Halle", CAlias::kStundenplan);
    raum.m_apElemente.push_back(Neu('R', "R1"));

    const std::string datei = Schreiben();
    ASSERT_EQ(datenschule::ZeilenMit(datei, "0N").size(), 2U);
    TheDaten().m_apAliases.clear();
    Lesen(datei);

    const auto& aliase = TheDaten().m_apAliases;
    ASSERT_EQ(aliase.size(), 2U);
    EXPECT_EQ(aliase[0]->m_strName, "Alle");
    EXPECT_EQ(aliase[0]->m_nFlags, CAlias::kDritteVerwendung);
    // The reader keeps the members in canonical (address) order: the same
    // set, not necessarily the order written.
    std::vector<std::string> namen;
    for (const CElement* element : aliase[0]->m_apElemente) namen.push_back(element->m_strName);
    std::vector<std::string> erwartet;
    for (int i = 1; i <= 120; ++i) erwartet.push_back("K" + std::to_string(i));
    std::sort(namen.begin(), namen.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(namen, erwartet);
    EXPECT_EQ(aliase[1]->m_strName, "Halle");
    ASSERT_EQ(aliase[1]->m_apElemente.size(), 1U);
    EXPECT_EQ(aliase[1]->m_apElemente[0], Liste('R').FindByName("R1", 0));
    EXPECT_EQ(datenschule::ZeilenMit(Schreiben(), "0N")[1], datenschule::ZeilenMit(datei, "0N")[1]);
}

TEST_F(GruppenSaetzeTest, BandConditionsRoundTripWithoutRepeatedEntries)
{
    // A file holding a repeated entry: the reader keeps it, the writer
    // leaves it out.
    LeseZeilen({"0B ,7,2,,3,,,,,,,3-Mathe,3-Mathe,4-Physik"});
    ASSERT_EQ(TheBandBedingungen().size(), 1U);
    EXPECT_EQ(TheBandBedingungen()[0].m_aNummern.size(), 3U);
    // Conditions without entries write nothing.
    TheBandBedingungen().emplace_back();

    const std::string datei = Schreiben();
    EXPECT_EQ(datenschule::ZeilenMit(datei, "0B"), std::vector<std::string>{"0B ,7,2,,3,,,,,,,3-Mathe,4-Physik"});
    TheBandBedingungen().clear();
    Lesen(datei);

    ASSERT_EQ(TheBandBedingungen().size(), 1U);
    const CBandBed& gelesen = TheBandBedingungen()[0];
    EXPECT_EQ(gelesen.m_nNummer, 7);
    EXPECT_EQ(gelesen.m_nMaxKurse, 2);
    EXPECT_EQ(gelesen.m_nVerknuepftNr, 3);
    EXPECT_EQ(gelesen.m_aNummern, (std::vector<std::uint16_t>{3, 4}));
    EXPECT_EQ(gelesen.m_aTexte, (std::vector<std::string>{"Mathe", "Physik"}));
    EXPECT_EQ(datenschule::ZeilenMit(Schreiben(), "0B"), datenschule::ZeilenMit(datei, "0B"));

    // Emptying the document's data empties the conditions.
    TheDaten().ClearData();
    EXPECT_TRUE(TheBandBedingungen().empty());
}

TEST_F(GruppenSaetzeTest, SequenceLineCountsAndSumsAndReadsBack)
{
    CUntFolg folge(CUntFolg::kKursband);
    folge.m_strName = "B1";
    folge.m_nGleichzeitig = 2;
    folge.m_nFlags1 = CUntFolg::kFixiert;
    CUnt& geloescht = NeuerUnt(9);
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    folge.m_apUnterrichte = {&NeuerUnt(1), &geloescht, &NeuerUnt(2)};

    TheSatzZaehler().Clear();
    const std::vector<std::string> saetze = Saetze([&](CAsciZeilen& z) { folge.WriteRecord(z); });
    EXPECT_EQ(saetze, std::vector<std::string>{"0F2 ,B1,2~1,,1,2"});
    EXPECT_EQ(TheSatzZaehler().m_nFolgeSaetze, 1U);
    EXPECT_EQ(TheSatzZaehler().m_aBlock[7], static_cast<std::uint32_t>(CAsciZeilen::ZeichenSumme(saetze[0])));

    LeseZeilen(saetze);
    ASSERT_EQ(TheDaten().m_apUntFolgen.size(), 1U);
    const CUntFolg& gelesen = *TheDaten().m_apUntFolgen[0];
    EXPECT_EQ(gelesen.m_nGleichzeitig, 2);
    EXPECT_EQ(gelesen.m_nFlags1, CUntFolg::kFixiert);
    EXPECT_EQ(Saetze([&](CAsciZeilen& z) { gelesen.WriteRecord(z); }), saetze);
}

TEST_F(GruppenSaetzeTest, SequenceReaderNamesUniquelyAndDropsSequencesWithoutLessons)
{
    NeuerUnt(1);
    CUnt& zweiter = NeuerUnt(2);
    LeseZeilen({"0F3 ,X,,,1,2", "0F1 ,X,,,1", "0F1 ,X,,,77", "0F1 ,X,,,2"});
    std::vector<std::string> namen;
    for (const auto& folge : TheDaten().m_apUntFolgen) namen.push_back(folge->m_strName);
    EXPECT_EQ(namen, (std::vector<std::string>{"X", "XA", "XAA"}));
    EXPECT_EQ(zweiter.m_pFolge, TheDaten().m_apUntFolgen[2].get());
    // The old format's kind 3 marks its first lesson and its members.
    EXPECT_NE(TheUntListe().FindByNr(1, 0)->m_nZustand4 & CUnt::kZ4FolgeErster, 0);
    EXPECT_NE(zweiter.m_nZustand5 & CUnt::kZ5FolgeMitglied, 0);
}

TEST_F(GruppenSaetzeTest, SequenceOfDifferingDoublePeriodsIsReportedAndKept)
{
    NeuerUnt(1, 2, 1, 1);
    NeuerUnt(2, 2, 2, 2);
    NeuerUnt(3, 2, 0, 2);
    AutoMeldungenRecorder meldungen;
    LeseZeilen({"0F2 ,Band,2~0,,3,1,2"});
    // 3 (0-2) and 1 (1-1) overlap, 1 becomes the reference; 2 (2-2) does not.
    ASSERT_EQ(meldungen.eintraege.size(), 1U);
    EXPECT_EQ(meldungen.eintraege[0].nr, 10157);
    EXPECT_NE(meldungen.eintraege[0].text2.find(": 1, 2"), std::string::npos);
    ASSERT_EQ(TheDaten().m_apUntFolgen.size(), 1U);
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_apUnterrichte.size(), 3U);
}

}  // namespace
