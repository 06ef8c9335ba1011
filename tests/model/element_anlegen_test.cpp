// Creating elements by name.

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "model/untdatenbank.h"
#include "support/testenv.h"

namespace {

class ElementAnlegenTest : public SchulTest {};

TEST_F(ElementAnlegenTest, NamesThatNeverBecomeAnElement)
{
    CElListe& lehrer = Liste('L');
    const int vorher = lehrer.GetSize();
    for (const char* name : {"", " X", "?x", "?-1", "+"}) {
        EXPECT_EQ(lehrer.GetOrCreate(name, 0, nullptr), nullptr) << name;
    }
    EXPECT_EQ(lehrer.GetSize(), vorher);
}

TEST_F(ElementAnlegenTest, TheQuestionMarkTeacherIsCreatedOnceAndThenFound)
{
    CElListe& lehrer = Liste('L');
    CElement* neu = lehrer.GetOrCreate("?", 0, nullptr);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strName, "?");
    EXPECT_EQ(neu->m_cArt, 'L');
    EXPECT_EQ(lehrer.GetAt(lehrer.GetSize() - 1), neu);
    EXPECT_EQ(lehrer.GetOrCreate("?", 0, nullptr), neu);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(ElementAnlegenTest, AnExistingElementIsFoundByItsExactName)
{
    EXPECT_EQ(Liste('K').GetOrCreate("1b", CElListe::kAnlegenFragen, nullptr), m_Schule.k1b);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    // Only the exact name counts: "1B" is a new class.
    CElement* neu = Liste('K').GetOrCreate("1B", 0, nullptr);
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, m_Schule.k1b);
}

TEST_F(ElementAnlegenTest, WithTheQuestionOnlyYesCreates)
{
    CElListe& klassen = Liste('K');
    testenv::Meldungen().antwort = IDNO;
    EXPECT_EQ(klassen.GetOrCreate("3c", CElListe::kAnlegenFragen, nullptr), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Element eröffnen ?\n3c");
    EXPECT_EQ(testenv::Meldungen().boxes[0].style & MB_YESNO, MB_YESNO);

    testenv::Meldungen().antwort = IDYES;
    CElement* neu = klassen.GetOrCreate("3c", CElListe::kAnlegenFragen, m_Schule.k1b);
    testenv::Meldungen().antwort = IDOK;
    ASSERT_NE(neu, nullptr);
    // Inserted in front of the given element.
    EXPECT_EQ(klassen.IndexOf(neu), 1);
    EXPECT_EQ(klassen.IndexOf(m_Schule.k1b), 2);
}

TEST_F(ElementAnlegenTest, HolidaysAreNotCreatedHere)
{
    EXPECT_EQ(Liste('I').GetOrCreate("Ostern", 0, nullptr), nullptr);
    EXPECT_EQ(Liste('I').GetSize(), 0);
}

class RechteDienst final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int, int, int, int) override { return 0; }
    int UpdateDbObjekt(CElement0& objekt, int aktion, int, int modus, int) override
    {
        auftraege.push_back({&objekt, aktion, modus});
        return 1;
    }
    int CheckEdit(const CElement0*, int art, int, int) override
    {
        gefragt.push_back(art);
        return erlaubt;
    }

    struct Auftrag {
        CElement0* objekt;
        int aktion;
        int modus;
    };
    std::vector<Auftrag> auftraege;
    std::vector<int> gefragt;
    int erlaubt = 1;
};

TEST_F(ElementAnlegenTest, TheRightsCheckAndTheDatabaseQueue)
{
    RechteDienst dienst;
    SetUntDbDienst(&dienst);
    dienst.erlaubt = 0;
    EXPECT_EQ(Liste('R').GetOrCreate("R200", 0, nullptr), nullptr);
    ASSERT_EQ(dienst.gefragt.size(), 1U);
    EXPECT_EQ(dienst.gefragt[0], 102);

    dienst.erlaubt = 1;
    CElement* neu = Liste('R').GetOrCreate("R200", 0, nullptr);
    SetUntDbDienst(nullptr);
    ASSERT_NE(neu, nullptr);
    ASSERT_EQ(dienst.auftraege.size(), 1U);
    EXPECT_EQ(dienst.auftraege[0].objekt, neu);
    EXPECT_EQ(dienst.auftraege[0].aktion, 150);
    EXPECT_EQ(dienst.auftraege[0].modus, 2);
}

}  // namespace
