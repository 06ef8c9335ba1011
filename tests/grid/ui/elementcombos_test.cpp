// The element choice boxes: kinds, elements, absences, filters and grades.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "grid/elementcombotext.h"
#include "grid/ui/elementcombos.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/vertretungsdienste.h"
#include "support/testenv.h"

namespace {

CElement* ComboElement(char art, const std::string& name, const std::string& lang = {})
{
    std::unique_ptr<CElement> element = CElListe::NewElement(art);
    element->m_strName = name;
    element->m_strLangname = lang;
    return TheDaten().GetListe(art)->Add(std::move(element));
}

class CComboVertretung final : public IVertretungsDienste {
public:
    [[nodiscard]] bool IstAktiv() const override { return true; }
    [[nodiscard]] bool IstBlockiert(const CElement&, int, int) const override { return false; }
    [[nodiscard]] std::vector<CVertretungSicht> GetVertretungen(int, int, const CUnt*) const override { return {}; }
    [[nodiscard]] std::vector<CElement*> GetZeilenElemente(const CVtrZustand&, const CUnt&, int, char) const override
    {
        return {};
    }
    [[nodiscard]] bool IstZeileEntfallen(const CVtrZustand&, const CUnt&, int) const override { return false; }
    [[nodiscard]] int OffeneVertretungen(const CElement& kla, const CDatum&, int) const override
    {
        return kla.m_strName == "5a" ? 3 : 0;
    }
    [[nodiscard]] std::vector<CAbsenzSicht> GetAbsenzen() const override { return absenzen; }
    std::vector<CAbsenzSicht> absenzen;
};

class ElementCombosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_k5a = ComboElement('K', "5a", "Klasse 5a");
        m_k7b = ComboElement('K', "7b");
        ComboElement('K', "7c");
        ComboElement('K', ".");
        ComboElement('L', "Hugo", "Hugo Maier");
    }
    void TearDown() override
    {
        for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
        SetVertretungsDienste(nullptr);
    }
    static std::vector<std::string> Zeilen(const QComboBox& box)
    {
        std::vector<std::string> zeilen;
        for (int i = 0; i < box.count(); ++i) zeilen.push_back(box.itemText(i).toStdString());
        return zeilen;
    }

    CElement* m_k5a = nullptr;
    CElement* m_k7b = nullptr;
};

TEST_F(ElementCombosTest, KindsAndTheirNotification)
{
    EXPECT_EQ(ElementArtText('r'), "(Raum)");
    EXPECT_EQ(ElementArtIndex('k'), 2);
    EXPECT_EQ(ElementArtIndex('Z'), 0);
    CElementArtCombo box;
    for (const char art : {'F', 'K', 'L', 'T'}) box.AddArt(art);
    std::vector<int> codes;
    QObject::connect(&box, &CElementArtCombo::benachrichtigt, [&codes](int, int code) { codes.push_back(code); });
    emit box.activated(3);
    EXPECT_EQ(box.GetArt(), 'T');
    EXPECT_EQ(codes, (std::vector<int>{kComboArtGewaehlt}));
    box.SelectArt('L');
    EXPECT_EQ(box.currentText(), "Lehrer");
}

TEST_F(ElementCombosTest, FillingSelectionAndTheOpenSuffix)
{
    CElementCombo box;
    box.FillElements('K', 0);
    EXPECT_EQ(Zeilen(box), (std::vector<std::string>{"- Alle -", "5a", "7b", "7c", "."}));
    EXPECT_EQ(box.currentText(), "- Alle -");
    ComboElement('K', "8a");
    box.FillElements('K', 0);  // the same kind: unchanged
    EXPECT_EQ(box.count(), 5);
    box.FillElements('K', CElementCombo::kNeuFuellen | CElementCombo::kLeerEintrag);
    EXPECT_EQ(Zeilen(box).front(), " ");
    EXPECT_EQ(box.currentText(), " ");
    EXPECT_EQ(box.GetElement(), nullptr);
    box.FillElements('K', CElementCombo::kNeuFuellen | CElementCombo::kOhneAlle);
    EXPECT_EQ(Zeilen(box).front(), "5a");
    EXPECT_EQ(box.GetElement(), m_k5a);

    CComboVertretung vertretung;
    SetVertretungsDienste(&vertretung);
    box.FillElements('K', CElementCombo::kNeuFuellen | CElementCombo::kOffeneVertretungen);
    EXPECT_EQ(box.itemText(1), "5a  (3 Offen)");
    std::vector<int> codes;
    QObject::connect(&box, &CElementCombo::benachrichtigt, [&codes](int, int code) { codes.push_back(code); });
    box.setCurrentIndex(1);
    box.OnSelChange(1);
    EXPECT_EQ(box.GetElement(), m_k5a);  // the suffix is not part of the name
    EXPECT_EQ(codes, (std::vector<int>{kComboElementGewaehlt}));
    box.SelectElement(m_k7b);
    EXPECT_EQ(box.currentText(), "7b");
    box.OnEditChange("7C");
    EXPECT_EQ(box.GetElement()->m_strName, "7c");
}

TEST_F(ElementCombosTest, AbsencesWithinTheRange)
{
    CComboVertretung vertretung;
    vertretung.absenzen = {{1, false, testenv::Datum(20240901), testenv::Datum(20240909), "Hugo"},
                           {2, false, testenv::Datum(20240910), testenv::Datum(20240912), "Maier"},
                           {3, true, testenv::Datum(20240910), testenv::Datum(20240912), "Weg"},
                           {4, false, testenv::Datum(20240920), testenv::Datum(20240930), "Spaet"}};
    SetVertretungsDienste(&vertretung);
    CElementCombo box;
    box.SetZeitraum(testenv::Datum(20240910), testenv::Datum(20240920));
    box.FillElements('A', CElementCombo::kOhneAlle);
    // One ending the day before the range is left out; one starting on its last day is listed.
    EXPECT_EQ(Zeilen(box), (std::vector<std::string>{"2/Maier", "4/Spaet"}));
    box.OnSelChange(1);
    EXPECT_EQ(box.GetAbsenz(), 4);
    EXPECT_EQ(box.GetElement(), nullptr);
}

TEST_F(ElementCombosTest, FilterBoxGradesAndTyping)
{
    static_cast<CKla*>(m_k5a)->m_nJahrgang = 7;
    static_cast<CKla*>(m_k7b)->m_nJahrgang = 5;
    static_cast<CKla*>(ComboElement('K', "7d"))->m_nJahrgang = 7;
    CElementFilterCombo stufen;
    stufen.Fill('=', 0, 0);
    EXPECT_EQ(Zeilen(stufen), (std::vector<std::string>{"- Alle -", "0", "5", "7"}));

    CElementFilterCombo box;
    box.Fill('K', CElementFilterCombo::kOhneAlle, 17);
    EXPECT_EQ(Zeilen(box), (std::vector<std::string>{"5a", "7b", "7c", "7d"}));  // "." is left out
    EXPECT_EQ(box.GetSelectedElement(), m_k5a);
    std::vector<int> ids;
    QObject::connect(&box, &CElementFilterCombo::benachrichtigt, [&ids](int id, int code) { ids.push_back(id * 10 + code); });
    box.OnEditUpdate("7b");
    EXPECT_EQ(box.GetSelectedElement(), m_k7b);
    EXPECT_EQ(ids, (std::vector<int>{172}));
    box.SelectNumber(0);
    EXPECT_EQ(box.currentIndex(), -1);  // no "- Alle -" line in this box

    EXPECT_EQ(ElementComboListText('L', 0), "_\tAlle|Hugo\tHugo Maier");
    EXPECT_EQ(ElementComboListText('L', 1), "|Hugo\tHugo Maier");
    EXPECT_EQ(ElementComboZeilenName("Krank // lang*  ", 'W'), "Krank");
}

}  // namespace
