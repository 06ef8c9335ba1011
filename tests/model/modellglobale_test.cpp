#include <gtest/gtest.h>

#include "model/druckkopffuss.h"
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

}  // namespace
