// The demo school: the stored file loads without a message and is written
// again byte for byte, and it is what the school generator writes now. The
// generator itself: the same seed builds the same school, coupled lessons,
// time requests, and placements that collide with nothing and avoid every
// blocked slot.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/datenschule.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "schulgenerator/demoschule.h"
#include "schulgenerator/schulgenerator.h"
#include "support/testenv.h"

namespace {

namespace fs = std::filesystem;

std::string InhaltDemoschule(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The generated school written through the document.
std::string Geschrieben(const fs::path& ordner)
{
    const fs::path pfad = ordner / "neu.kvn";
    EXPECT_TRUE(demoschule::Speichere(pfad));
    return InhaltDemoschule(pfad);
}

// Empty when the texts are equal, else the first line in which they
// differ, from both.
std::string ErsteAbweichung(const std::string& ist, const std::string& soll)
{
    const std::vector<std::string> a = datenschule::Zeilen(ist);
    const std::vector<std::string> b = datenschule::Zeilen(soll);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string zeileA = i < a.size() ? a[i] : "(none)";
        const std::string zeileB = i < b.size() ? b[i] : "(none)";
        if (zeileA != zeileB) return "line " + std::to_string(i + 1) + ":\n  " + zeileA + "\n  " + zeileB;
    }
    return {};
}

constexpr const char* kNeuSchreiben =
    "\nwrite the demo school again: build/tools/schulgenerator/horix_demoschule data/demo/demo.kvn";

int Aktive(char art)
{
    std::vector<CElement*> elemente;
    return TheDaten().GetListe(art)->GetElemente(elemente, 0);
}

class DemoSchuleTest : public DatenDateiTest {
protected:
    fs::path m_Ordner = testenv::FreshDir("demoschule");
};

TEST_F(DemoSchuleTest, StoredDemoLoadsWithoutMessageAndIsWrittenAgainByteForByte)
{
    const std::string gespeichert = InhaltDemoschule(testenv::DemoDatei());
    ASSERT_FALSE(gespeichert.empty());
    const fs::path kopie = m_Ordner / "demo.kvn";
    fs::copy_file(testenv::DemoDatei(), kopie);
    datenschule::Leeren();
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(Aktive('K'), 12);
    EXPECT_EQ(Aktive('L'), 20);
    EXPECT_EQ(Aktive('F'), 20);
    EXPECT_EQ(Aktive('R'), 19);
    EXPECT_EQ(TheUntListe().GetCount(), 138);
    EXPECT_EQ(ErsteAbweichung(Geschrieben(m_Ordner), gespeichert), "");
}

TEST_F(DemoSchuleTest, StoredDemoIsWhatTheGeneratorWrites)
{
    datenschule::Leeren();
    demoschule::Erzeuge();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    const std::string abweichung = ErsteAbweichung(Geschrieben(m_Ordner), InhaltDemoschule(testenv::DemoDatei()));
    EXPECT_EQ(abweichung, "") << kNeuSchreiben;
}

// ---- The generator -----------------------------------------------------------------

constexpr SchulGroesse kKlein{.klassen = 8, .lehrer = 12, .faecher = 18, .raeume = 12, .unterrichte = 120,
                              .platzierteUnterrichte = 40};

TEST_F(DemoSchuleTest, SameSeedBuildsTheSameSchoolAndAnotherSeedAnother)
{
    const auto schule = [this](std::uint32_t seed) {
        datenschule::Leeren();
        CSchulGenerator(seed, kKlein).Erzeuge();
        return Schreiben();
    };
    const std::string eins = schule(7);
    EXPECT_EQ(schule(7), eins);
    EXPECT_NE(schule(8), eins);
}

TEST_F(DemoSchuleTest, LessonsAreCoupledRequestTimesAndArePlacedWithoutCollision)
{
    datenschule::Leeren();
    CSchulGenerator(11, kKlein).Erzeuge();
    ASSERT_EQ(TheUntListe().GetCount(), kKlein.unterrichte);

    int gekoppelt = 0;
    int mitWunsch = 0;
    int platziert = 0;
    // (kind, element, slot) of every placed period.
    std::set<std::tuple<char, const CElement*, int>> belegt;
    const auto belege = [&belegt](const CElement* element, int slot) {
        EXPECT_TRUE(belegt.emplace(element->m_cArt, element, slot).second)
            << element->m_strName << " twice at slot " << slot;
        EXPECT_NE(element->m_Zeitwunsch.Get(slot), CZeitwunschArray::kGesperrt) << element->m_strName;
    };
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_aKoppZeilen.size() >= 2 && unt->m_apKla.size() >= 2 && unt->m_apLe.size() >= 2) ++gekoppelt;
        if (unt->m_Zeitwunsch.GetSize() > 0) ++mitWunsch;
        for (const CUntStd& std : unt->m_aStd) {
            if (!std.IstPlatziert()) continue;
            ++platziert;
            for (const CKla* kla : unt->m_apKla) belege(kla, std.m_nStunde);
            for (const CLe* le : unt->m_apLe) belege(le, std.m_nStunde);
            for (const CRaum* raum : std.m_apRaeume) {
                if (raum != nullptr) belege(raum, std.m_nStunde);
            }
        }
    }
    EXPECT_GT(gekoppelt, 0);
    EXPECT_GT(mitWunsch, 0);
    EXPECT_GT(platziert, kKlein.platzierteUnterrichte);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace

TEST_F(DemoSchuleTest, OpeningAndClosingAgainAndAgainKeepsOneCopyOfTheData)
{
    datenschule::Leeren();
    CHDoc doc;
    for (int mal = 0; mal < 4; ++mal) {
        SCOPED_TRACE(mal);
        ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoDatei()));
        EXPECT_EQ(Aktive('K'), 12);
        EXPECT_EQ(TheUntListe().GetCount(), 138);
        doc.OnCloseDocument();
    }
}
