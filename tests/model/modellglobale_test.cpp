#include <gtest/gtest.h>

#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elliste.h"
#include "model/modellglobale.h"

namespace {

TEST(ModellGlobaleTest, StartUpKeepsTheProgramFolderAndExitReleases)
{
    TheDruckKopfFuss().m_strSchule = "alt";
    ModellGlobaleAnlegen(nullptr, "/opt/horix/bin/horix");
    EXPECT_EQ(GetModellProgrammOrdner(), "/opt/horix/bin");
    EXPECT_TRUE(TheDruckKopfFuss().m_strSchule.empty());
    ModellGlobaleAnlegen(nullptr, "c:\\horix\\horix.exe");
    EXPECT_EQ(GetModellProgrammOrdner(), "c:\\horix");
    ModellGlobaleFreigeben();
    EXPECT_EQ(GetModellStatusLeiste(), nullptr);
}

TEST(ModellGlobaleTest, SettingsObjectKeepsItsListOrderWithTheKindTexts)
{
    ModellGlobaleAnlegen(nullptr, "/opt/horix/bin/horix");
    std::string arten;
    for (int i = 0;; ++i) {
        const CElListe* liste = nullptr;
        for (const char art : std::string_view("MFHGKLRSU=TWIEC")) {
            int index = -1;
            if (const CElListe* l = TheDaten().GetListe(art, &index); l != nullptr && index == i) liste = l;
        }
        if (liste == nullptr) break;
        arten += liste->m_cArt;
        if (liste->m_cArt == 'S') {
            EXPECT_EQ(liste->m_nTextNr, 16001);
        }
        if (liste->m_cArt == 'E') {
            EXPECT_EQ(liste->m_nTextNr, 23401);
        }
    }
    EXPECT_EQ(arten, "MFHGKLRSU=TWIEC");
    ModellGlobaleFreigeben();
}

}  // namespace
