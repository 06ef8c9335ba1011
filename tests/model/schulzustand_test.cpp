// What an edit or a pass over the lessons of one school leaves behind stays
// with that school: a second school, current in the same thread or in a run
// of its own, neither sees it nor changes it.

#include <gtest/gtest.h>

#include "base/zeitbereich.h"
#include "model/planungszustand.h"
#include "model/schule.h"

namespace {

TEST(SchulZustand, ThePlanningPreparationStateBelongsToItsSchool)
{
    SetPlanVorbereitung(2);
    SetPlanSchuelerStruktur(1);
    {
        CSchule andere;
        CSchulAuswahl auswahl(andere);
        EXPECT_EQ(GetPlanVorbereitung(), 0);
        EXPECT_EQ(GetPlanSchuelerStruktur(), 0);
        SetPlanVorbereitung(0);
    }
    EXPECT_EQ(GetPlanVorbereitung(), 2);
    EXPECT_EQ(GetPlanSchuelerStruktur(), 1);
}

TEST(SchulZustand, ARangeCountingServesOnlyTheSchoolItWasOpenedFor)
{
    const CZeitbereichZaehlung zaehlung;
    ASSERT_EQ(CZeitbereichZaehlung::Aktuelle(), &zaehlung);
    {
        CSchule andere;
        CSchulAuswahl auswahl(andere);
        EXPECT_EQ(CZeitbereichZaehlung::Aktuelle(), nullptr);
        {
            const CZeitbereichZaehlung eigene;
            EXPECT_EQ(CZeitbereichZaehlung::Aktuelle(), &eigene);
        }
        EXPECT_EQ(CZeitbereichZaehlung::Aktuelle(), nullptr);
    }
    EXPECT_EQ(CZeitbereichZaehlung::Aktuelle(), &zaehlung);
}

}  // namespace
