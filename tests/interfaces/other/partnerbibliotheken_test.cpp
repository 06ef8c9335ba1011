// The partners' libraries of Magister, Escada and IST bound as the
// commands bind them; the plug-in test library stands in for all three.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/happ.h"
#include "bibliothekspfade.h"
#include "interfaces/other/partnerbibliotheken.h"
#include "interfaces/pluginlauf.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

class PartnerTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        CPlattformAngaben plattform;
        plattform.programmDatei = PartnerOrdner() / "horix";
        plattform.konfigOrdner = testenv::FreshDir("partner");
        m_pApp = std::make_unique<CHApp>(plattform);
        // The test's own hold keeps the protocol across the unloads.
        m_pHandle = dlopen((PartnerOrdner() / "KVUSER.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_pHandle, nullptr);
    }
    void TearDown() override
    {
        if (m_pHandle != nullptr) dlclose(m_pHandle);
        m_pApp.reset();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    void Leeren() const { reinterpret_cast<void (*)()>(dlsym(m_pHandle, "KvTestLeeren"))(); }
    [[nodiscard]] std::string Protokoll() const
    {
        return reinterpret_cast<const char* (*)()>(dlsym(m_pHandle, "KvTestProtokoll"))();
    }
    [[nodiscard]] std::string Box() const
    {
        const auto& boxes = testenv::Meldungen().boxes;
        return boxes.size() == 1 ? boxes.front().text : std::to_string(boxes.size()) + " Meldungen";
    }

    std::unique_ptr<CHApp> m_pApp;
    void* m_pHandle = nullptr;
};

TEST_F(PartnerTest, WithoutTheirSectionsTheDefaultNamesAreLoadedFromTheProgramFolder)
{
    const struct {
        SPluginAufruf aufruf;
        const char* bibliothek;
        const char* funktion;
        int meldungFunktion;
    } faelle[] = {
        {MagisterAufruf(), "magister.dll", "ImExport", 40099},
        {EscadaAufruf(), "escada.dll", "IMEXport", 40099},
        {IstAufruf(true), "KV_IST.DLL", "TESTIMPORT", 40008},
        {IstAufruf(false), "KV_IST.DLL", "TESTEXPORT", 40009},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.aufruf.bibliothek, fall.bibliothek);
        EXPECT_EQ(fall.aufruf.funktion, fall.funktion);
        EXPECT_EQ(fall.aufruf.nMeldungFunktion, fall.meldungFunktion);
        EXPECT_FALSE(fall.aufruf.kurseAnlegen);
    }
    OnEscada();
    EXPECT_EQ(Box(), "Die Schnittstellen-DLL wurde nicht gefunden !\n" + (PartnerOrdner() / "escada.so").string());
    testenv::Meldungen().Clear();
    OnMagister();
    EXPECT_EQ(Box(), "Die Schnittstellen-DLL wurde nicht gefunden !\n" + (PartnerOrdner() / "magister.so").string());
    testenv::Meldungen().Clear();
    EXPECT_EQ(IstAusfuehren(true), kPluginOhneBibliothek);
    EXPECT_EQ(Box(), "Die Schnittstellen-DLL von IST wurde nicht gefunden !\n" + (PartnerOrdner() / "KV_IST.so").string());
}

TEST_F(PartnerTest, ALibraryWithoutTheEntryNamesTheEntry)
{
    m_pApp->WriteSettingString("Escada", "dll", "KVUSER.DLL", 1);
    m_pApp->WriteSettingString("IST", "USERDLL", "KVUSER.DLL", 1);
    m_pApp->WriteSettingString("NL_Magister", "dll", "KVUSER.DLL", 1);
    OnEscada();
    EXPECT_EQ(Box(), "Die Import/Exportfunktion wurde in der DLL nicht gefunden !\nIMEXport");
    testenv::Meldungen().Clear();
    OnMagister();
    EXPECT_EQ(Box(), "Die Import/Exportfunktion wurde in der DLL nicht gefunden !\nImExport");
    testenv::Meldungen().Clear();
    EXPECT_EQ(IstAusfuehren(true), kPluginOhneFunktion);
    EXPECT_EQ(Box(), "Die Importfunktion von IST wurde nicht gefunden !\nTESTIMPORT");
    testenv::Meldungen().Clear();
    EXPECT_EQ(IstAusfuehren(false), kPluginOhneFunktion);
    EXPECT_EQ(Box(), "Die Exportfunktion von IST wurde nicht gefunden !\nTESTEXPORT");
}

TEST_F(PartnerTest, EachCallRunsTheEntryOnAFreshRecordThatIsGoneAfterwards)
{
    m_pApp->WriteSettingString("Escada", "dll", "KVUSER.DLL", 1);
    m_pApp->WriteSettingString("Escada", "func", "Version199", 1);
    m_pApp->WriteSettingString("NL_Magister", "dll", "KVUSER.DLL", 1);
    m_pApp->WriteSettingString("NL_Magister", "func", "Version199", 1);
    m_pApp->WriteSettingString("IST", "USERDLL", "KVUSER.DLL", 1);
    m_pApp->WriteSettingString("IST", "IMPORTFUNC", "Version199", 1);
    m_pApp->WriteSettingString("IST", "EXPORTFUNC", "Version199", 1);
    const auto laeufe = {+[] { OnEscada(); }, +[] { OnMagister(); }, +[] { IstAusfuehren(true); },
                         +[] { IstAusfuehren(true); }, +[] { IstAusfuehren(false); }};
    for (const auto lauf : laeufe) {
        Leeren();
        lauf();
        EXPECT_EQ(Protokoll(), "2=0");
        EXPECT_EQ(CImExPluginLauf::Aktuell(), nullptr);
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace
