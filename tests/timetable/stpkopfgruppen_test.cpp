#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timetable/stpkopfgruppen.h"

namespace {

CStpKopfEintrag KopfEintrag(int index, char art, int x, int y, int hoehe = 20, bool aus = false)
{
    CStpKopfEintrag e;
    e.nIndex = index;
    e.cArt = art;
    e.nX = x;
    e.nY = y;
    e.nHoehe = hoehe;
    e.bAusgeschlossen = aus;
    return e;
}

// "index:group.position" of every item in list order.
std::string KopfFolge(const std::vector<CStpKopfEintrag>& eintraege)
{
    std::string text;
    for (const CStpKopfEintrag& e : eintraege)
        text += std::to_string(e.nIndex) + ":" + std::to_string(e.nGruppe) + "." + std::to_string(e.nPosition) + " ";
    return text;
}

}  // namespace

TEST(StpKopfGruppen, LinesFromTheTopItemsFromTheLeft)
{
    struct Fall {
        const char* name;
        std::vector<CStpKopfEintrag> eintraege;
        const char* folge;
    };
    const std::vector<Fall> faelle = {
        {"a line takes what lies up to half the height below its highest item",
         {KopfEintrag(1, ' ', 50, 95), KopfEintrag(2, ' ', 0, 100), KopfEintrag(3, ' ', 0, 89),
          KopfEintrag(4, ' ', 10, 90)},
         "2:1.1 4:1.2 1:1.3 3:2.1 "},
        {"'B' first and alone, 'E' last and alone, excluded items at the end",
         {KopfEintrag(1, 'E', 0, 200), KopfEintrag(2, ' ', 0, 60, 20, true), KopfEintrag(3, ' ', 5, 50),
          KopfEintrag(4, 'B', 0, 10), KopfEintrag(5, 't', 0, 45)},
         "4:1.1 5:2.1 3:2.2 1:3.1 2:0.0 "},
        {"of two neighbouring 'B' items the second is dropped",
         {KopfEintrag(1, 'B', 0, 0), KopfEintrag(2, 'B', 0, 0), KopfEintrag(3, ' ', 0, 30)}, "1:1.1 3:2.1 "},
        {"nothing to group", {}, ""},
    };
    for (const Fall& fall : faelle) {
        std::vector<CStpKopfEintrag> eintraege = fall.eintraege;
        GruppiereKopfEintraege(eintraege);
        EXPECT_EQ(KopfFolge(eintraege), fall.folge) << fall.name;
    }
}
