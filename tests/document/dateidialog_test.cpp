// The file dialog of the interface files over the framework's dialog:
// filters, title, extension, start name and the answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/dateidialog.h"
#include "document/vorlagen.h"
#include "base/winstil.h"
#include "support/dateidialogantwort.h"
#include "support/vorlagen_testapp.h"

namespace {

TEST(DateiDialog, FillsTheFrameworkDialogAndTakesTheChosenPath)
{
    CDateiDialogAntwort dialog;
    CVorlagenTestUmfeld umfeld("dateidialog", &dialog);

    std::string name = "/daten/KVMDL.BRZ";
    EXPECT_EQ(DateiDialog(false, -(40141 * 100 + 1), "MDL (*.brz)|*.brz|Text|*.txt|", "BRZ", name), IDCANCEL);
    EXPECT_EQ(name, "/daten/KVMDL.BRZ");
    ASSERT_EQ(dialog.gezeigt.size(), 1U);
    const CDateiAuswahl& a = dialog.gezeigt[0];
    EXPECT_FALSE(a.oeffnen);
    EXPECT_EQ(a.titel, "MDL-Dateiname");
    EXPECT_EQ(a.filter, (std::vector<CDateiFilter>{{"MDL (*.brz)", "*.brz"}, {"Text", "*.txt"}, {"Alle Dateien (*.*)", "*.*"}}));
    EXPECT_EQ(a.standardEndung, "BRZ");
    EXPECT_EQ(a.dateiName, "KVMDL.BRZ");
    EXPECT_EQ(a.startOrdner, std::filesystem::path("/daten"));
    EXPECT_EQ(a.flags, kOfnNurLesenVerbergen | kOfnUeberschreibenFragen | kOfnPfadMussExistieren);

    // An empty filter offers all files only; a positive title number is its line 1.
    dialog.antwort = std::filesystem::path("/neu/MDL.BRZ");
    name.clear();
    EXPECT_EQ(DateiDialog(true, 40141, "", "BRZ", name), IDOK);
    EXPECT_EQ(name, "/neu/MDL.BRZ");
    const CDateiAuswahl& b = dialog.gezeigt[1];
    EXPECT_TRUE(b.oeffnen);
    EXPECT_EQ(b.titel, "MDL-Dateiname");
    EXPECT_EQ(b.filter, (std::vector<CDateiFilter>{{"Alle Dateien (*.*)", "*.*"}}));
    EXPECT_TRUE(b.dateiName.empty());
    EXPECT_TRUE(b.startOrdner.empty());

    // A name longer than the field is cut to 512 characters.
    name = std::string(600, 'x');
    DateiDialog(true, 0, "", "", name);
    EXPECT_EQ(dialog.gezeigt[2].dateiName.size(), 512U);
    EXPECT_TRUE(dialog.gezeigt[2].titel.empty());
}

TEST(DateiDialog, WithoutTheDocumentManagerCountsAsCancelled)
{
    std::string name = "x.brz";
    EXPECT_EQ(DateiDialog(true, 0, "", "", name), IDCANCEL);
    EXPECT_EQ(name, "x.brz");
}

}  // namespace
