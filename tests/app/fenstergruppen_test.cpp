// The window-groups command remembers the window active before it.

#include <gtest/gtest.h>

#include "app/fenstergruppen.h"
#include "document/fenster.h"
#include "document/fenster_statisch.h"

namespace {

TEST(FensterGruppen, RemembersTheActiveWindowAndOpensTheGroups)
{
    int geoeffnet = 0;
    SetFensterOeffner(FensterTyp("Fg"), [&geoeffnet](CStatischesFenster&, int) { ++geoeffnet; });
    CFenster aktiv;
    FensterGruppenOeffnen(&aktiv);
    EXPECT_EQ(GetFensterVorGruppen(), &aktiv);
    EXPECT_NE(aktiv.m_nFlags & CFenster::kAktiv, 0);
    EXPECT_EQ(geoeffnet, 1);
    // A report frame or none: no previous window.
    FensterGruppenOeffnen(nullptr);
    EXPECT_EQ(GetFensterVorGruppen(), nullptr);
    EXPECT_EQ(geoeffnet, 2);
    SetFensterOeffner(FensterTyp("Fg"), {});
}

}  // namespace
