// The statistics file of the demo school: every lesson of it goes through
// the writer, the value setting of the school comes back unchanged.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "base/werteinstellungen.h"
#include "document/hdoc.h"
#include "interfaces/germany/dedudtransfer.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

// The fields of a line: ',' outside quotes separates them.
std::vector<std::string> FelderDemo(const std::string& zeile)
{
    std::vector<std::string> felder(1);
    bool zitat = false;
    for (const char c : zeile) {
        if (c == '"') {
            zitat = !zitat;
        } else if (c == ',' && !zitat) {
            felder.emplace_back();
        } else {
            felder.back() += c;
        }
    }
    return felder;
}

TEST(DemoStdplan, EveryLineHasItsColumnsAndTheCouplingCodesFollowEachOther)
{
    datenschule::Leeren();
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
    const std::uint8_t vorher = GetWertEinstellungen().m_nFlags2;
    for (const bool atlantis : {false, true}) {
        SCOPED_TRACE(atlantis);
        const auto ordner = testenv::FreshDir("demo_stdplan");
        ASSERT_EQ(StdplanExport(ordner.string(), true, {}, atlantis), 0);
        std::ifstream datei(ordner / "STDPLAN.TXT", std::ios::binary);
        std::string zeile;
        int zeilen = 0;
        std::set<std::string> codes;
        std::string letzter = "a/";
        while (std::getline(datei, zeile)) {
            ASSERT_TRUE(zeile.ends_with('\r')) << zeilen;
            zeile.pop_back();
            const std::vector<std::string> felder = FelderDemo(zeile);
            ASSERT_EQ(felder.size(), atlantis ? 25U : 14U) << zeile;
            EXPECT_TRUE(felder[0].empty());
            const std::string& code = felder[5];
            if (!code.empty() && codes.insert(code).second) {
                // A new code is the next one after the last new one.
                std::string erwartet = letzter;
                erwartet.back() = erwartet.back() == '9' ? 'a' : erwartet.back() == '/' ? '0' : static_cast<char>(erwartet.back() + 1);
                if (letzter.back() == 'z') erwartet = std::string(1, static_cast<char>(letzter[0] + 1)) + "0";
                EXPECT_EQ(code, erwartet) << zeile;
                letzter = code;
            }
            ++zeilen;
        }
        EXPECT_GT(zeilen, 200);
        EXPECT_FALSE(codes.empty());
    }
    EXPECT_EQ(GetWertEinstellungen().m_nFlags2, vorher);
    doc.OnCloseDocument();
}

}  // namespace
