// The Clus/Unio file of the demo school: its periods, names with umlauts
// and every lesson go out and are proven and read back in.

#include <gtest/gtest.h>

#include <string>

#include "base/periodenzahl.h"
#include "document/hdoc.h"
#include "interfaces/other/imexunio.h"
#include "model/periodenverw.h"
#include "support/dateitext.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

TEST(DemoUnio, TheDemoSchoolsFileProvesItselfAndIsReadBack)
{
    datenschule::Leeren();
    CHDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(testenv::DemoKopie()));
    ASSERT_GE(GetPeriodenZahl(), 2);
    const int aktiv = ThePeriodenVerw().m_nAktivIndex;
    testenv::Meldungen().Clear();
    const auto datei = testenv::FreshDir("demo_unio") / "HO_CLUSUNIO.TXT";
    ASSERT_EQ(UnioExport(datei.string()), 0);
    const std::string text = DateiText(datei);
    EXPECT_NE(text.find("\r\nPS\t"), std::string::npos);
    EXPECT_NE(text.find("\r\nUN\t"), std::string::npos);
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, aktiv);
    EXPECT_EQ(UnioImport(datei.string()), 0);
    for (const auto& box : testenv::Meldungen().boxes) EXPECT_EQ(box.text.find("BNX031"), std::string::npos);
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, aktiv);
    testenv::Meldungen().Clear();
    doc.OnCloseDocument();
}

}  // namespace
