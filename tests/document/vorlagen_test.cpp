#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/vorlagen.h"
#include "support/vorlagen_testapp.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// Records what the manager asks of the interface and answers the dialog.
class CTestVorlagenUmgebung final : public IVorlagenUmgebung {
public:
    [[nodiscard]] bool IsShiftGehalten() const override { return shift; }
    [[nodiscard]] bool IsStrgGehalten() const override { return strg; }
    std::optional<fs::path> DateiDialog(const CDateiAuswahl& a) override
    {
        auswahl.push_back(a);
        return antwort;
    }
    void Sanduhr(bool an) override { sanduhr.push_back(an); }
    void DateiGeoeffnet(const fs::path& pfad) override { geoeffnet.push_back(pfad); }

    bool shift = false;
    bool strg = false;
    std::optional<fs::path> antwort;
    std::vector<CDateiAuswahl> auswahl;
    std::vector<bool> sanduhr;
    std::vector<fs::path> geoeffnet;
};

class VorlagenTest : public ::testing::Test {
protected:
    void TearDown() override { CProgModus::SetLightModus(false); }

    fs::path DatenDatei(const std::string& name) { return m_Umfeld.DatenDatei(name); }
    std::string Profil(const char* key) const { return m_pApp->GetSettingString("Dateiablage", key, "", 1); }

    CTestVorlagenUmgebung m_Umgebung;
    CVorlagenTestUmfeld m_Umfeld{"vorlagen", &m_Umgebung};
    const fs::path& m_Ordner = m_Umfeld.ordner;
    std::unique_ptr<CHApp>& m_pApp = m_Umfeld.app;
    std::unique_ptr<CHorixDocManager>& m_pManager = m_Umfeld.manager;
};

TEST_F(VorlagenTest, TwentyTemplatesOnlyTheMainOneStaysAfterExit)
{
    ASSERT_EQ(CHorixDocManager::Get(), m_pManager.get());
    for (int i = 1; i <= kVorlagenZahl; ++i) {
        const CHorixDocTemplate* vorlage = m_pManager->GetVorlage(static_cast<EVorlage>(i));
        ASSERT_NE(vorlage, nullptr) << i;
        EXPECT_EQ(static_cast<int>(vorlage->GetNummer()), i);
    }
    const CHorixDocTemplate& kalTage = *m_pManager->GetVorlage(EVorlage::KalTagText);
    EXPECT_EQ(kalTage.GetRahmenKlasse(), "CChildFrameKalTagText");
    EXPECT_EQ(kalTage.GetAnsichtKlasse(), "CKalTagesTexte");
    EXPECT_EQ(m_pManager->GetVorlage(EVorlage::Kbd)->GetAnsichtKlasse(), "");
    EXPECT_EQ(m_pManager->GetVorlage(EVorlage::AbsenzLight)->GetResource(), kMenuLight);

    m_pManager->VorlagenFreigeben();
    EXPECT_NE(m_pManager->GetVorlage(EVorlage::Haupt), nullptr);
    for (int i = 2; i <= kVorlagenZahl; ++i) EXPECT_EQ(m_pManager->GetVorlage(static_cast<EVorlage>(i)), nullptr) << i;
}

TEST_F(VorlagenTest, LightModeGivesTheReducedMenuVariantWhereOneExists)
{
    const struct {
        EVorlage art;
        EVorlage light;
    } faelle[] = {
        {EVorlage::Haupt, EVorlage::HauptLight},
        {EVorlage::Kalender, EVorlage::KalenderLight},
        {EVorlage::Absenz, EVorlage::AbsenzLight},
        {EVorlage::VPdlg, EVorlage::VPdlgLight},
        {EVorlage::Vtr, EVorlage::Vtr},  // the next one is another frame
        {EVorlage::Anrechnung, EVorlage::Anrechnung},
    };
    for (const auto& fall : faelle) {
        CProgModus::SetLightModus(false);
        EXPECT_EQ(m_pManager->GetFensterVorlage(fall.art), m_pManager->GetVorlage(fall.art));
        CProgModus::SetLightModus(true);
        EXPECT_EQ(m_pManager->GetFensterVorlage(fall.art), m_pManager->GetVorlage(fall.light));
    }
    EXPECT_EQ(m_pManager->GetViewTemplate(), m_pManager->GetVorlage(EVorlage::HauptLight));
}

TEST_F(VorlagenTest, OpeningReadsTheFileTakesItIntoTheRecentListAndFreesTheDocumentBefore)
{
    const fs::path a = DatenDatei("a.kvn");
    const fs::path b = DatenDatei("b.kvn");
    m_Umgebung.geoeffnet.clear();
    m_Umgebung.sanduhr.clear();

    CHDoc* erstes = m_pManager->OpenDocumentFile(a);
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(erstes->GetPathName(), a);
    EXPECT_EQ(CHDoc::GetAktuell(), erstes);
    EXPECT_EQ(m_Umgebung.sanduhr, (std::vector<bool>{true, false}));

    CHDoc* zweites = m_pManager->OpenDocumentFile(b);
    ASSERT_NE(zweites, nullptr);
    EXPECT_EQ(CHDoc::GetAktuell(), zweites);
    EXPECT_EQ(CHDoc::GetZweit(), nullptr);
    EXPECT_EQ(m_pManager->GetDokumentZahl(), 1U);
    EXPECT_EQ(m_Umgebung.geoeffnet, (std::vector<fs::path>{a, b}));
    EXPECT_EQ(ZahlDerMeldungen(LinguaText(39)), 0);  // the file before was let go
}

TEST_F(VorlagenTest, TheOpenFileIsNotReadAgain)
{
    const fs::path a = DatenDatei("a.kvn");
    CHDoc* doc = m_pManager->OpenDocumentFile(a);
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag(true);
    testenv::Meldungen().Clear();
    // The same file under another spelling of its path.
    EXPECT_EQ(m_pManager->OpenDocumentFile(m_Ordner / "." / "a.kvn"), doc);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->IsNurLesen());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());  // no "in use" message against itself
}

TEST_F(VorlagenTest, AFileThatIsNoDataFileGivesNoneAndStaysCurrentUntilTheNext)
{
    const fs::path falsch = m_Ordner / "falsch.kvn";
    std::ofstream(falsch) << "keine Datei\r\n";
    EXPECT_EQ(m_pManager->OpenDocumentFile(falsch), nullptr);
    ASSERT_NE(CHDoc::GetAktuell(), nullptr);
    EXPECT_TRUE(CHDoc::GetAktuell()->IsLeseFehler());  // the exit code reads it
    EXPECT_TRUE(m_Umgebung.geoeffnet.empty());

    const fs::path gut = DatenDatei("gut.kvn");
    ASSERT_NE(m_pManager->OpenDocumentFile(gut), nullptr);
    EXPECT_EQ(m_pManager->GetDokumentZahl(), 1U);
}

TEST_F(VorlagenTest, ADocumentThatCannotBeCreatedIsReported)
{
    m_pManager->SetDokumentFabrik([] { return std::unique_ptr<CHDoc>(); });
    EXPECT_EQ(m_pManager->OnFileNew(), nullptr);
    EXPECT_EQ(ZahlDerMeldungen("Failed to create empty document."), 1);
}

TEST_F(VorlagenTest, NewDocumentCountsAsUntitled)
{
    ASSERT_NE(m_pManager->OnFileNew(), nullptr);
    EXPECT_EQ(m_pManager->GetVorlage(EVorlage::Haupt)->GetUnbenannteZahl(), 1);
    EXPECT_TRUE(CHDoc::GetAktuell()->GetPathName().empty());
}

TEST_F(VorlagenTest, OpenPromptListsThreeFiltersAndSavePromptOne)
{
    const CDateiAuswahl oeffnen = m_pManager->PromptAuswahl({}, kTitelOeffnen, kOfnDateiMussExistieren, true);
    EXPECT_TRUE(oeffnen.oeffnen);
    EXPECT_EQ(oeffnen.titel, "Öffnen");
    EXPECT_EQ(oeffnen.filter, (std::vector<CDateiFilter>{{"kv-Horix (*.kvn)", "*.kvn"},
                                                        {"kv-Horix 14.x (*.kvu)", "*.kvu"},
                                                        {"Alle Dateien (*.*)", "*.*"}}));
    EXPECT_EQ(oeffnen.standardEndung, "kvn");
    EXPECT_EQ(oeffnen.flags, kOfnNurLesenVerbergen | kOfnUeberschreibenFragen | kOfnDateiMussExistieren);

    const CDateiAuswahl speichern = m_pManager->PromptAuswahl("x.kvn", 4711, 0, false);
    EXPECT_EQ(speichern.titel, "");  // no such title string
    EXPECT_EQ(speichern.filter, (std::vector<CDateiFilter>{{"kv-Horix (*.kvn)", "*.kvn"}}));
    EXPECT_EQ(speichern.dateiName, "x.kvn");

    const std::string lang(300, 'n');
    EXPECT_EQ(m_pManager->PromptAuswahl(lang, 0, 0, true).dateiName.size(), 260U);
}

TEST_F(VorlagenTest, StartFolderFollowsTheHeldKeysAndFallsBackToTheDataFolder)
{
    m_pApp->WriteSettingString("Dateiablage", "OPN", "/schule/fest", 1);
    m_pApp->WriteSettingString("Dateiablage", "LST", "/schule/zuletzt", 1);
    m_pApp->WriteSettingString("Dateiablage", "kvn", "/schule/daten", 1);
    const auto start = [&](bool shift, bool strg) {
        m_Umgebung.shift = shift;
        m_Umgebung.strg = strg;
        return m_pManager->PromptAuswahl({}, kTitelOeffnen, 0, true).startOrdner;
    };
    EXPECT_EQ(start(true, false), "/schule/fest");
    EXPECT_EQ(start(false, true), "/schule/zuletzt");
    EXPECT_EQ(start(true, true), "/schule/fest");
    EXPECT_EQ(start(false, false), "/schule/daten");

    m_pApp->WriteSettingString("Dateiablage", "OPN", "", 1);
    EXPECT_EQ(start(true, false), "/schule/daten");
    m_pApp->WriteSettingString("Dateiablage", "kvn", "c:\\Schule\\Daten", 1);
    EXPECT_EQ(start(false, false), m_Ordner / "config" / "Schule/Daten");
    m_pApp->WriteSettingString("Dateiablage", "kvn", "", 1);
    EXPECT_EQ(start(false, false), fs::path());  // the dialog's own choice
}

TEST_F(VorlagenTest, ConfirmedPromptRemembersTheFolderAndOpensTheFile)
{
    const fs::path a = DatenDatei("a.kvn");
    m_Umgebung.auswahl.clear();

    m_Umgebung.antwort.reset();
    EXPECT_EQ(m_pManager->OnFileOpen(), nullptr);
    EXPECT_EQ(Profil("LST"), "");

    m_Umgebung.antwort = a;
    CHDoc* doc = m_pManager->OnFileOpen();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), a);
    EXPECT_EQ(Profil("LST"), m_Ordner.string());
    ASSERT_EQ(m_Umgebung.auswahl.size(), 2U);
    EXPECT_EQ(m_Umgebung.auswahl[1].titel, "Öffnen");
    EXPECT_NE(m_Umgebung.auswahl[1].flags & kOfnDateiMussExistieren, 0U);
}

TEST_F(VorlagenTest, SaveQuestionProposesTheTitleAsFileName)
{
    CHDoc* doc = m_pManager->OnFileNew();
    ASSERT_NE(doc, nullptr);
    doc->SetTitle("Schule: Nord/Süd");
    const fs::path ziel = m_Ordner / "nord.kvn";
    m_Umgebung.antwort = ziel;
    EXPECT_EQ(m_pManager->FrageSpeicherPfad(*doc), ziel);
    ASSERT_EQ(m_Umgebung.auswahl.size(), 1U);
    EXPECT_FALSE(m_Umgebung.auswahl[0].oeffnen);
    EXPECT_EQ(m_Umgebung.auswahl[0].titel, "Speichern unter");
    EXPECT_EQ(m_Umgebung.auswahl[0].dateiName, "Schule.kvn");
    EXPECT_EQ(m_Umgebung.auswahl[0].filter.size(), 1U);

    m_Umgebung.antwort.reset();
    EXPECT_EQ(m_pManager->FrageSpeicherPfad(*doc), std::nullopt);
}

TEST_F(VorlagenTest, SaveQuestionOfAReadFileProposesItsNameInItsFolder)
{
    const fs::path a = DatenDatei("a.kvn");
    CHDoc* doc = m_pManager->OpenDocumentFile(a);
    ASSERT_NE(doc, nullptr);
    doc->SetTitle("a - Gymnasium Nord - Musterstadt.kvn");
    m_pApp->WriteSettingString("Dateiablage", "kvn", "/schule/daten", 1);
    m_pApp->WriteSettingString("Dateiablage", "LST", "/schule/zuletzt", 1);
    m_Umgebung.strg = true;  // the file's own folder wins over the held keys' folders
    m_Umgebung.auswahl.clear();
    EXPECT_EQ(m_pManager->FrageSpeicherPfad(*doc), std::nullopt);
    ASSERT_EQ(m_Umgebung.auswahl.size(), 1U);
    EXPECT_EQ(m_Umgebung.auswahl[0].titel, "Speichern unter");
    EXPECT_EQ(m_Umgebung.auswahl[0].dateiName, "a.kvn");
    EXPECT_EQ(m_Umgebung.auswahl[0].startOrdner, m_Ordner);
}

TEST_F(VorlagenTest, WithoutAnInterfaceNoPromptIsShown)
{
    m_pManager->SetUmgebung(nullptr);
    fs::path pfad = "x.kvn";
    EXPECT_FALSE(m_pManager->DoPromptFileName(pfad, kTitelOeffnen, 0, true));
    EXPECT_EQ(pfad, "x.kvn");
}

}  // namespace
