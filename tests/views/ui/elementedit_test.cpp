// The element field of the masks: stepping, taking a typed name, naming a
// new element and the unknown name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "support/testenv.h"
#include "views/maske.h"
#include "views/ui/elementedit.h"

namespace {

class CTestMaske final : public CMaske {
public:
    using CMaske::CMaske;
    void UebernimmElement(CElement* element) override
    {
        ++uebernommen;
        CMaske::UebernimmElement(element);
    }
    void ZeileAbhaken() override { ++abgehakt; }
    int uebernommen = 0;
    int abgehakt = 0;
};

void ElementEditTaste(QWidget& edit, int taste, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent druck(QEvent::KeyPress, taste, mod);
    QApplication::sendEvent(&edit, &druck);
}

class ElementEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::Meldungen().Clear();
        for (const char* name : {"5a", "5b", "6a"}) {
            std::unique_ptr<CElement> el = CElListe::NewElement('K');
            el->m_strName = name;
            klassen.push_back(TheDaten().GetListe('K')->Add(std::move(el)));
        }
        TheDaten().SetAktElement(klassen[0]);
    }
    void TearDown() override
    {
        TheDaten().SetAktElement(nullptr);
        for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
        testenv::Meldungen().Clear();
    }
    std::vector<CElement*> klassen;
};

TEST_F(ElementEditTest, KeysStepThroughTheListAndQueryModeShowsItsText)
{
    CTestMaske maske('K', CMaske::kStammdaten, TheDaten().GetListe('K'));
    maske.m_pAktElement = klassen[0];
    CElementEdit edit;
    edit.SetMaske(&maske);
    edit.SetElement(klassen[0]);
    EXPECT_EQ(edit.text(), "5a");
    ElementEditTaste(edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "5b");
    ElementEditTaste(edit, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), "6a");
    CElementSpin spin;
    spin.SetEdit(&edit);
    spin.Schritt(-1);  // acts as Up
    EXPECT_EQ(edit.text(), "5b");

    maske.m_bAbfrageModus = true;
    edit.ShowValue(0);
    EXPECT_EQ(edit.text(), "Abfrage-Ansicht.");
    ElementEditTaste(edit, Qt::Key_Down);  // nothing, and not passed on
    EXPECT_EQ(edit.text(), "Abfrage-Ansicht.");
}

TEST_F(ElementEditTest, LeavingTheFieldTakesNamesOrReportsThem)
{
    CTestMaske maske('K', CMaske::kStammdaten, TheDaten().GetListe('K'));
    maske.m_pAktElement = klassen[1];
    CElementEdit edit;
    edit.SetMaske(&maske);
    edit.SetElement(klassen[1]);
    edit.SetBenennen(false);  // no following while typing here
    edit.setText("6a");
    EXPECT_EQ(edit.CheckName(), 1);
    EXPECT_EQ(edit.GetElement(), klassen[2]);

    edit.SetBenennen(true);
    edit.setText("9z");
    EXPECT_EQ(edit.CheckName(), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Kurzname nicht definiert\n9z");
    EXPECT_EQ(edit.GetElement(), klassen[0]);  // the list's first element
    EXPECT_EQ(maske.m_pDefElement1, klassen[0]);
    EXPECT_EQ(edit.text(), "5a");
}

TEST_F(ElementEditTest, ANewElementIsMadeByItsKindsFactoryAndNamedWithoutDots)
{
    CElListe* gruende = TheDaten().GetListe('W');
    ASSERT_NE(gruende, nullptr);
    CTestMaske maske('W', CMaske::kStammdaten, gruende);
    CElementEdit edit;
    edit.SetMaske(&maske);
    edit.setText("..Krank");
    EXPECT_EQ(edit.CheckName(), 1);
    ASSERT_NE(edit.GetElement(), nullptr);
    EXPECT_NE(dynamic_cast<CAbsenzGrund*>(edit.GetElement()), nullptr);
    EXPECT_EQ(edit.GetElement()->m_strName, "Krank");
    EXPECT_EQ(maske.m_pAktElement, edit.GetElement());
    EXPECT_TRUE(maske.m_bNameGeaendert);
    EXPECT_EQ(maske.uebernommen, 1);
    EXPECT_EQ(maske.abgehakt, 1);
    EXPECT_EQ(gruende->GetSize(), 1);
}

}  // namespace
