#include "base/modulliste.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/dienstregister.h"

namespace {

struct IGruss {
    virtual ~IGruss() = default;
    [[nodiscard]] virtual std::string Text() const = 0;
};

struct CHallo final : IGruss {
    [[nodiscard]] std::string Text() const override { return "hallo"; }
};

// Wraps the greeting registered before it, as the post-load steps chain.
struct CLaut final : IGruss {
    explicit CLaut(const IGruss* vorher) : m_pVorher(vorher) {}
    [[nodiscard]] std::string Text() const override { return m_pVorher->Text() + "!"; }
    const IGruss* m_pVorher;
};

struct TabellenHaken {
    using Typ = std::map<int, std::string>;
};
struct FremdHaken {
    using Typ = int;
};

class CHalloModul final : public IModul {
public:
    explicit CHalloModul(std::vector<std::string>& protokoll) : m_Protokoll(protokoll) {}
    [[nodiscard]] std::string_view Name() const override { return "hallo"; }
    void Anmelden(CDienstRegister& dienste) override
    {
        dienste.Set<IGruss>(&m_Hallo);
        dienste.Wert<TabellenHaken>()[1] = "eins";
    }
    void Abmelden() override { m_Protokoll.emplace_back("hallo ab"); }

private:
    std::vector<std::string>& m_Protokoll;
    CHallo m_Hallo;
};

class CLautModul final : public IModul {
public:
    explicit CLautModul(std::vector<std::string>& protokoll) : m_Protokoll(protokoll) {}
    [[nodiscard]] std::string_view Name() const override { return "laut"; }
    void Anmelden(CDienstRegister& dienste) override
    {
        m_pLaut = std::make_unique<CLaut>(dienste.Get<IGruss>());
        dienste.Set<IGruss>(m_pLaut.get());
        dienste.Wert<TabellenHaken>()[2] = "zwei";
    }
    void Abmelden() override { m_Protokoll.emplace_back("laut ab"); }

private:
    std::vector<std::string>& m_Protokoll;
    std::unique_ptr<CLaut> m_pLaut;
};

TEST(ModulListe, UnloadsInReverseOrderAndPutsBackOnlyTheSlotsItsModulesWrote)
{
    CDienstRegister dienste;
    std::vector<std::string> protokoll;
    {
        CModulListe liste(dienste);
        for (int runde = 0; runde < 2; ++runde) {
            protokoll.clear();
            liste.Laden(std::make_unique<CHalloModul>(protokoll));
            liste.Laden(std::make_unique<CLautModul>(protokoll));
            EXPECT_EQ(liste.Namen(), (std::vector<std::string_view>{"hallo", "laut"}));
            ASSERT_NE(dienste.Get<IGruss>(), nullptr);
            EXPECT_EQ(dienste.Get<IGruss>()->Text(), "hallo!");
            EXPECT_EQ(dienste.GetFn<TabellenHaken>().size(), 2u);
            // Written outside any module: the list leaves it alone.
            dienste.SetFn<FremdHaken>(7 + runde);

            liste.Entladen();
            EXPECT_EQ(protokoll, (std::vector<std::string>{"laut ab", "hallo ab"}));
            EXPECT_EQ(dienste.Get<IGruss>(), nullptr);
            EXPECT_TRUE(dienste.GetFn<TabellenHaken>().empty());
            EXPECT_EQ(dienste.GetFn<FremdHaken>(), 7 + runde);
            EXPECT_EQ(liste.Anzahl(), 0u);
        }
        liste.Laden(std::make_unique<CHalloModul>(protokoll));
    }
    // The list unloads what is left when it goes.
    EXPECT_EQ(dienste.Get<IGruss>(), nullptr);
    dienste.SetFn<FremdHaken>(0);
    EXPECT_EQ(dienste.AnzahlBesetzt(), 0u);
}

class CFehlerModul final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "fehler"; }
    void Anmelden(CDienstRegister& dienste) override
    {
        dienste.Set<IGruss>(&m_Hallo);
        throw std::runtime_error("kaputt");
    }

private:
    CHallo m_Hallo;
};

TEST(ModulListe, AModuleThatFailsToRegisterLeavesNothingBehind)
{
    CDienstRegister dienste;
    CModulListe liste(dienste);
    EXPECT_THROW(liste.Laden(std::make_unique<CFehlerModul>()), std::runtime_error);
    EXPECT_EQ(dienste.Get<IGruss>(), nullptr);
    EXPECT_EQ(liste.Anzahl(), 0u);
}

}  // namespace

// A module that only names itself and what it needs, and notes when it registers.
class CBedarfModul final : public IModul {
public:
    CBedarfModul(std::string_view name, std::vector<std::string_view> braucht, std::vector<std::string>& protokoll)
        : m_Name(name), m_Braucht(std::move(braucht)), m_Protokoll(protokoll)
    {
    }
    [[nodiscard]] std::string_view Name() const override { return m_Name; }
    [[nodiscard]] std::vector<std::string_view> Braucht() const override { return m_Braucht; }
    void Anmelden(CDienstRegister& /*dienste*/) override { m_Protokoll.emplace_back(m_Name); }

private:
    std::string_view m_Name;
    std::vector<std::string_view> m_Braucht;
    std::vector<std::string>& m_Protokoll;
};

struct BedarfFall {
    const char* name;
    std::vector<std::pair<std::string_view, std::vector<std::string_view>>> gruppe;
    std::vector<std::string> reihenfolge;  // empty: refused
    const char* meldung;                   // part of the refusal's text
};

TEST(ModulListe, LoadsAGroupInTheOrderOfItsNeedsAndRefusesMissingNeedsAndCircles)
{
    const std::vector<BedarfFall> faelle = {
        {"needs come first, the rest keeps its place",
         {{"a", {"c"}}, {"b", {}}, {"c", {"b"}}, {"d", {}}},
         {"b", "c", "a", "d"},
         ""},
        {"a need loaded before the group counts", {{"x", {"basis"}}}, {"x"}, ""},
        {"a need nobody loads", {{"a", {}}, {"b", {"fehlt"}}}, {}, "module \"b\" needs \"fehlt\", which is not loaded"},
        {"a circle", {{"a", {}}, {"b", {"d"}}, {"c", {"b"}}, {"d", {"c"}}}, {}, "circle: b -> d -> c -> b"},
        {"a module that needs itself", {{"a", {"a"}}}, {}, "circle: a -> a"},
    };
    for (const BedarfFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CDienstRegister dienste;
        CModulListe liste(dienste);
        std::vector<std::string> protokoll;
        liste.Laden(std::make_unique<CBedarfModul>("basis", std::vector<std::string_view>{}, protokoll));
        protokoll.clear();
        std::vector<std::unique_ptr<IModul>> gruppe;
        for (const auto& [name, braucht] : fall.gruppe) gruppe.push_back(std::make_unique<CBedarfModul>(name, braucht, protokoll));
        if (fall.reihenfolge.empty()) {
            try {
                liste.Laden(std::move(gruppe));
                ADD_FAILURE() << "the group loaded";
            } catch (const std::logic_error& fehler) {
                EXPECT_NE(std::string(fehler.what()).find(fall.meldung), std::string::npos) << fehler.what();
            }
            // Nothing of a refused group registered.
            EXPECT_TRUE(protokoll.empty());
            EXPECT_EQ(liste.Anzahl(), 1u);
        } else {
            liste.Laden(std::move(gruppe));
            EXPECT_EQ(protokoll, fall.reihenfolge);
        }
    }
}
