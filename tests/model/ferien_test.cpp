#include <gtest/gtest.h>

#include "model/elliste.h"
#include "model/ferien.h"

namespace {

class FerienTest : public ::testing::Test {
protected:
    void TearDown() override { TheFerienListe().DeleteAll(); }
};

TEST_F(FerienTest, FindOrCreateFerien)
{
    EXPECT_EQ(FindOrCreateFerien("  ", 0), nullptr);
    EXPECT_EQ(TheFerienListe().GetSize(), 0);

    CFerien* weihnachten = FindOrCreateFerien(" Weihn ", 0);
    ASSERT_NE(weihnachten, nullptr);
    EXPECT_EQ(weihnachten->m_strName, "Weihn");
    EXPECT_EQ(FindOrCreateFerien("Weihn", 0), weihnachten);
    EXPECT_NE(FindOrCreateFerien("weihn", 0), weihnachten);
    EXPECT_EQ(TheFerienListe().GetSize(), 2);

    // A deleted holiday is found again only when it is revived.
    weihnachten->m_nFlags2 |= CElement::kGeloescht;
    CFerien* neu = FindOrCreateFerien("Weihn", 0);
    EXPECT_NE(neu, weihnachten);
    EXPECT_EQ(TheFerienListe().GetSize(), 3);

    neu->m_nFlags2 |= CElement::kGeloescht;
    EXPECT_EQ(FindOrCreateFerien("Weihn", kFerienWiederbeleben), weihnachten);
    EXPECT_FALSE(weihnachten->IsGeloescht());
    EXPECT_TRUE(neu->IsGeloescht());
    EXPECT_EQ(TheFerienListe().GetSize(), 3);
}

}  // namespace
