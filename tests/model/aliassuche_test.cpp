// Alias lookups by name and by element set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "support/testenv.h"

namespace {

class AliasSucheTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_k5a = fixture::NeuesElement('K', "5a");
        m_k5b = fixture::NeuesElement('K', "5b");
    }
    void TearDown() override
    {
        TheDaten().m_apAliases.clear();
        SchulTest::TearDown();
    }
    static CAlias* Alias(char art, const char* name, std::vector<CElement*> elemente, std::uint8_t flags = 0)
    {
        auto alias = std::make_unique<CAlias>(art);
        alias->m_strName = name;
        alias->m_apElemente = std::move(elemente);
        alias->m_nFlags = flags;
        return AddAlias(std::move(alias));
    }

    CElement* m_k5a = nullptr;
    CElement* m_k5b = nullptr;
};

TEST_F(AliasSucheTest, ByNameUndeletesCreatesAndAddsClasses)
{
    CAlias* geloescht = Alias('K', "Fuenf", {m_k5a}, CAlias::kGeloescht);
    EXPECT_EQ(FindAliasByName('K', "Fuenf", "", 0), nullptr);
    EXPECT_EQ(FindAliasByName('K', "Fuenf", "", kAliasSucheAnlegen), geloescht);
    EXPECT_FALSE(geloescht->IsGeloescht());
    EXPECT_EQ(FindAliasByName('K', "Fuenf", "", kAliasSucheMehrere), nullptr);  // single element

    FindAliasByName('K', "Fuenf", "5a,5b", kAliasSucheKlassenDazu);
    EXPECT_EQ(geloescht->m_apElemente, (std::vector<CElement*>{m_k5a, m_k5b}));

    CAlias* neu = FindAliasByName('K', "Neu", "5b", kAliasSucheAnlegen);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strName, "Neu");
    EXPECT_EQ(neu->m_apElemente, (std::vector<CElement*>{m_k5b}));
}

TEST_F(AliasSucheTest, SingleElementAliasesBothWays)
{
    CAlias* a = Alias('K', "Erste", {m_k5a});
    Alias('K', "Beide", {m_k5a, m_k5b});
    EXPECT_EQ(FindAliasOfElementName('K', "5a"), a);
    EXPECT_EQ(FindAliasOfElementName('K', "5b"), nullptr);
    EXPECT_EQ(FindElementByAliasName('K', "Erste"), m_k5a);
    EXPECT_EQ(FindElementByAliasName('K', "Beide"), nullptr);
    EXPECT_EQ(GetAliasNameEl(m_k5a, 0), "Erste");
    EXPECT_EQ(GetAliasNameEl(m_k5b, 0), "");
}

TEST_F(AliasSucheTest, ForSetPrefersThePatternThenTheLastMatch)
{
    Alias('K', "AB-1", {m_k5b, m_k5a});
    CAlias* zweiter = Alias('K', "AB-2", {m_k5a, m_k5b});
    std::string name;
    EXPECT_EQ(FindAliasForSet('K', {m_k5a, m_k5b}, name, 0, "-2"), zweiter);
    EXPECT_EQ(name, "AB-2");
    name.clear();
    EXPECT_EQ(FindAliasForSet('K', {m_k5a, m_k5b}, name, 0, "x"), zweiter);  // fallback: the last
    EXPECT_EQ(FindAliasForSet('K', {m_k5a}, name, 0, ""), nullptr);
    name = "Nur5a";
    CAlias* neu = FindAliasForSet('K', {m_k5a}, name, kAliasSucheAnlegen, "");
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strName, "Nur5a");
    EXPECT_EQ(neu->m_apElemente, (std::vector<CElement*>{m_k5a}));
}

}  // namespace
