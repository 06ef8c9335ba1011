// The lines and cells the forms TL1 and TL3 build, read from the list
// without printing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/other/berichttl.h"
#include "interfaces/other/imextlr.h"
#include "interfaces/other/tlrschule.h"
#include "model/zeitraster.h"
#include "support/testenv.h"

namespace {

using BerichtTLTest = TlrSchulTest;

// The texts of every line of the list's part, cell by cell ("" for an
// empty cell).
std::vector<std::vector<std::string>> TeilZeilen(const CListe& liste, int teil)
{
    std::vector<std::vector<std::string>> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        if (zeile->nTeil != teil) continue;
        std::vector<std::string> zellen;
        for (const CListeZellText& text : zeile->texte) {
            if (static_cast<std::size_t>(text.nZelle) >= zellen.size()) zellen.resize(static_cast<std::size_t>(text.nZelle) + 1);
            zellen[static_cast<std::size_t>(text.nZelle)] = text.strText;
        }
        zeilen.push_back(zellen);
    }
    return zeilen;
}

TEST_F(BerichtTLTest, TL1FillsACellOnlyWithinTheDaysRange)
{
    // Friday ends after period 4.
    TheZeitraster().m_aTage[5].m_nLetzte = 4;
    CImExTLR worker(CImExBase::kExport, {});
    CBerichtTL1 bericht(worker);
    bericht.Erstellen();
    auto zeilen = TeilZeilen(bericht, 1);
    ASSERT_GE(zeilen.size(), 6U);
    for (std::size_t p = 0; p < 6; ++p) {
        SCOPED_TRACE(p + 1);
        zeilen[p].resize(6);
        EXPECT_EQ(zeilen[p][0], " " + std::to_string(p + 1));
        EXPECT_FALSE(zeilen[p][1].empty());
        EXPECT_EQ(zeilen[p][5].empty(), p >= 4);
    }
    EXPECT_EQ(zeilen[0][1], "08:00 - 08:40");
    // The heading: the days in upper case at full size.
    const CListeGruppe& kopf = *bericht.TeilAt(0).spaltenGruppen.back();
    ASSERT_EQ(kopf.zellen.size(), 6U);
    EXPECT_EQ(kopf.zellen[1]->strText, "MONTAG");
    EXPECT_EQ(kopf.zellen[1]->nProzent, 100);
}

TEST_F(BerichtTLTest, TL1WithSevenDaysPrintsSmaller)
{
    testenv::SetZeitraster(7, 6);
    CImExTLR worker(CImExBase::kExport, {});
    CBerichtTL1 bericht(worker);
    bericht.Erstellen();
    const CListeGruppe& kopf = *bericht.TeilAt(0).spaltenGruppen.back();
    ASSERT_EQ(kopf.zellen.size(), 8U);
    EXPECT_EQ(kopf.zellen[7]->strText, "SONNTAG");
    for (const auto& zelle : kopf.zellen) EXPECT_EQ(zelle->nProzent, 88);
}

}  // namespace
