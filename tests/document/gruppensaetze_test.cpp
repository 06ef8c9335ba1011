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
#include "datenschule.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/element.h"

namespace {

using datenschule::Neu;

class GruppenSaetzeTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        TheDaten().m_apAliases.clear();
        TheBandBedingungen().clear();
    }
    void TearDown() override
    {
        TheDaten().m_apAliases.clear();
        TheBandBedingungen().clear();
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

}  // namespace
