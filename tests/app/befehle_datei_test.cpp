// The File menu's close and old-format export commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/befehle_datei.h"
#include "support/dateidialogantwort.h"
#include "support/vorlagen_testapp.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"

namespace fs = std::filesystem;

namespace {

class CSpeicherFrage final : public IHDocUmgebung {
public:
    int FrageSpeichern(const CHDoc& /*doc*/) override
    {
        ++gefragt;
        return antwort;
    }
    int antwort = IDNO;
    int gefragt = 0;
};

class BefehleDateiTest : public ::testing::Test {
protected:
    BefehleDateiTest() { m_pVorher = SetHDocUmgebung(&frage); }
    ~BefehleDateiTest() override { SetHDocUmgebung(m_pVorher); }

    CDateiDialogAntwort dialog;
    CSpeicherFrage frage;
    CVorlagenTestUmfeld umfeld{"befehle_datei", &dialog};
    IHDocUmgebung* m_pVorher = nullptr;
};

TEST_F(BefehleDateiTest, OldFormatExportAsksForTheFileInTheDataFolderAndKeepsTheDocument)
{
    EXPECT_FALSE(AltFormatExportieren(*umfeld.manager));  // no school: no dialog
    EXPECT_TRUE(dialog.gezeigt.empty());

    umfeld.app->WriteSettingString("Dateiablage", "kvn", "/schule/daten", 1);
    CHDoc* doc = umfeld.manager->OnFileNew();
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag(true);
    EXPECT_FALSE(AltFormatExportieren(*umfeld.manager));  // cancelled
    ASSERT_EQ(dialog.gezeigt.size(), 1U);
    const CDateiAuswahl& a = dialog.gezeigt[0];
    EXPECT_FALSE(a.oeffnen);
    EXPECT_EQ(a.titel, "kv-Horix 14.x");
    EXPECT_EQ(a.dateiName, "KVSUL.kvu");
    EXPECT_EQ(a.standardEndung, "kvu");
    EXPECT_EQ(a.filter, (std::vector<CDateiFilter>{{"Horix 14.x (*.kvu)", "*.kvu"}}));
    EXPECT_EQ(a.flags, kOfnUeberschreibenFragen | kOfnPfadMussExistieren);
    EXPECT_EQ(a.startOrdner, fs::path("/schule/daten"));

    dialog.antwort = umfeld.ordner / "KVSUL.kvu";
    EXPECT_TRUE(AltFormatExportieren(*umfeld.manager));
    EXPECT_GT(fs::file_size(*dialog.antwort), 0U);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->GetPathName().empty());
}

TEST_F(BefehleDateiTest, ClosingAsksForChangesAndACancelKeepsTheSchool)
{
    CHDoc* doc = umfeld.manager->OnFileNew();
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag(true);
    frage.antwort = IDCANCEL;
    EXPECT_FALSE(DokumentSchliessen(*umfeld.manager));
    EXPECT_EQ(frage.gefragt, 1);
    EXPECT_EQ(CHDoc::GetAktuell(), doc);

    frage.antwort = IDNO;
    EXPECT_TRUE(DokumentSchliessen(*umfeld.manager));
    EXPECT_EQ(CHDoc::GetAktuell(), nullptr);
    EXPECT_EQ(umfeld.manager->GetDokumentZahl(), 0U);
    EXPECT_TRUE(DokumentSchliessen(*umfeld.manager));  // nothing left to close
}

}  // namespace
