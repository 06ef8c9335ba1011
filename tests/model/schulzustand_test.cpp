// A pass over the lessons of one school counts its ranges for that school:
// a second school, current in the same thread, neither sees nor changes it.
// (What an edit leaves behind is the recalculation tests'.)

#include <gtest/gtest.h>

#include "base/zeitbereich.h"
#include "model/schule.h"

namespace {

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
