// The class conference list: the class teacher first, the teachers in
// lines of a fixed number of entries, and per teacher the subjects taught
// in the class.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/klassenkonferenz.h"
#include "support/datenschule.h"
#include "support/koppschule.h"

namespace {

std::vector<std::string> KonferenzZeilen(const CListe& liste, int spalten)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : liste.m_zeilen) {
        std::string text;
        for (int i = 0; i < spalten; ++i) {
            const CListeZellText* t = zeile->Text(i);
            text += (i > 0 ? "|" : "") + (t != nullptr ? t->strText : std::string());
        }
        zeilen.push_back(text);
    }
    return zeilen;
}

class KlassenkonferenzTest : public DatenDateiTest {};

TEST_F(KlassenkonferenzTest, ClassTeacherFirstAndLinesOfTheEntryCount)
{
    auto* de = static_cast<CFa*>(datenschule::Neu('F', "DE"));
    auto* k1 = static_cast<CKla*>(datenschule::Neu('K', "1a"));
    auto* k2 = static_cast<CKla*>(datenschule::Neu('K', "1b"));
    std::vector<CLe*> lehrer;
    for (int i = 0; i < 23; ++i) {
        lehrer.push_back(static_cast<CLe*>(datenschule::Neu('L', "L" + std::to_string(i + 10))));
        koppschule::NeuerUnt(i + 1, {{de, {k1}, lehrer.back()}});
    }
    k1->m_strKlassenlehrer = "L20";
    k2->m_strKlassenlehrer = "L10";  // teaches no lesson of 1b: no class teacher, no line
    std::vector<CElement*> klassen{k1, k2};

    struct Fall {
        int eintraege;
        std::vector<int> laengen;  // filled entry cells per line
    };
    for (const Fall& fall : {Fall{10, {10, 10, 3}}, Fall{23, {23}}, Fall{0, std::vector<int>(23, 1)},
                             Fall{-5, std::vector<int>(23, 1)}}) {
        CKlassenkonferenzListe liste(&klassen, nullptr, nullptr);
        liste.SetOptionen(fall.eintraege, 0, 0);
        liste.Erstellen();
        ASSERT_EQ(liste.m_zeilen.size(), fall.laengen.size()) << fall.eintraege;
        const int breite = liste.GetEintraege();
        for (std::size_t z = 0; z < fall.laengen.size(); ++z) {
            int gefuellt = 0;
            for (int i = 1; i <= breite; ++i) {
                const CListeZellText* t = liste.m_zeilen[z]->Text(i);
                if (t != nullptr && !t->strText.empty()) ++gefuellt;
            }
            EXPECT_EQ(gefuellt, fall.laengen[z]) << fall.eintraege << " line " << z;
        }
        EXPECT_EQ(liste.m_zeilen.front()->Text(1)->strText, "L20");
        const CListeZellText* zweiter = breite > 1 ? liste.m_zeilen[0]->Text(2) : liste.m_zeilen[1]->Text(1);
        ASSERT_NE(zweiter, nullptr);
        EXPECT_EQ(zweiter->strText, "L10");
    }
}

TEST_F(KlassenkonferenzTest, SubjectsPerTeacherOnceEachAndEmptyWhenNone)
{
    auto* de = static_cast<CFa*>(datenschule::Neu('F', "DE"));
    auto* ma = static_cast<CFa*>(datenschule::Neu('F', "MA"));
    auto* en = static_cast<CFa*>(datenschule::Neu('F', "EN"));
    auto* k1 = static_cast<CKla*>(datenschule::Neu('K', "1a"));
    auto* k2 = static_cast<CKla*>(datenschule::Neu('K', "1b"));
    auto* abt = static_cast<CLe*>(datenschule::Neu('L', "Abt"));
    auto* bau = static_cast<CLe*>(datenschule::Neu('L', "Bau"));
    koppschule::NeuerUnt(1, {{de, {k1}, abt}, {en, {k2}, bau}});
    koppschule::NeuerUnt(2, {{de, {k1}, abt}});
    koppschule::NeuerUnt(3, {{ma, {k1}, abt}});
    k1->m_strKlassenlehrer = "Bau";
    std::vector<CElement*> klassen{k1};
    CKlassenkonferenzListe liste(&klassen, nullptr, nullptr);
    liste.SetOptionen(1, 1, 0);
    liste.Erstellen();
    // Bau teaches in the lesson of 1a but no subject of 1a; class and
    // teacher stand on their first line only, DE once for two lessons.
    EXPECT_EQ(KonferenzZeilen(liste, 3), (std::vector<std::string>{"1a|Bau|", "|Abt|DE", "||MA"}));
}

}  // namespace
