// The plug-in command with the test library KVUSER.so: loading from the
// program folder, the missing library and function, and the callback's
// operations as a library calls them (periods, export into a buffer of
// exact size, texts, deleting, kind 23, blocks that say more than they
// hold).

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "base/happ.h"
#include "base/periodenzahl.h"
#include "interfaces/allgschnittstelle.h"
#include "interfaces/imexplugin.h"
#include "interfaces/pluginlauf.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "pluginpfade.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "model/periodenschule.h"

namespace fs = std::filesystem;

namespace {

// The test's own hold on the library: it stays loaded across the command,
// so its protocol can be read afterwards.
class CKvUser {
public:
    CKvUser() : m_pHandle(dlopen((KvUserOrdner() / "KVUSER.so").c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~CKvUser()
    {
        if (m_pHandle != nullptr) dlclose(m_pHandle);
    }
    CKvUser(const CKvUser&) = delete;
    CKvUser& operator=(const CKvUser&) = delete;

    [[nodiscard]] bool Geladen() const { return m_pHandle != nullptr; }
    [[nodiscard]] void* Handle() const { return m_pHandle; }
    // Runs the function and returns its protocol.
    std::string Lauf(const std::string& funktion, bool kurseAnlegen = false)
    {
        reinterpret_cast<void (*)()>(dlsym(m_pHandle, "KvTestLeeren"))();
        SPluginAufruf aufruf;
        aufruf.funktion = funktion;
        aufruf.kurseAnlegen = kurseAnlegen;
        EXPECT_EQ(PluginAusfuehren(aufruf, KvUserOrdner()), kPluginGelaufen) << funktion;
        return reinterpret_cast<const char* (*)()>(dlsym(m_pHandle, "KvTestProtokoll"))();
    }

private:
    void* m_pHandle;
};

class PluginTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        ASSERT_TRUE(m_KvUser.Geladen()) << dlerror();
    }
    void TearDown() override
    {
        ThePeriodenVerw().DeleteAll();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
    // Two terms, the first active.
    static void ZweiPerioden()
    {
        testenv::SetSchuljahr(20240902, 20250630);
        CPeriodenVerw& verw = ThePeriodenVerw();
        verw.DeleteAll();
        periodenschule::Neu(verw, "S1", 20240902, 20250131);
        verw.Uebernehmen(0);
        periodenschule::Neu(verw, "S2", 20250201, 20250630, verw.GetPeriode(0));
        verw.Uebernehmen(0);
        verw.SetAktivePeriode(0);
    }

    CKvUser m_KvUser;
};

TEST(PluginDatei, TheConfiguredNameIsLookedForInTheProgramFolderOnly)
{
    const fs::path ordner = "/opt/horix/bin";
    EXPECT_EQ(PluginDatei("KVUSER.DLL", ordner), ordner / "KVUSER.so");
    EXPECT_EQ(PluginDatei("schule.dll", ordner), ordner / "schule.so");
    EXPECT_EQ(PluginDatei("libschule.so", ordner), ordner / "libschule.so");
    EXPECT_EQ(PluginDatei("C:\\Programme\\Horix\\KVUSER.DLL", ordner), ordner / "KVUSER.so");
    EXPECT_EQ(PluginDatei("../../tmp/boese.so", ordner), ordner / "boese.so");
    EXPECT_EQ(PluginDatei("..", ordner), fs::path());
    EXPECT_EQ(PluginDatei("", ordner), fs::path());
}

TEST_F(PluginTest, AMissingLibraryOrFunctionIsReportedAndNothingRuns)
{
    const fs::path leer = testenv::FreshDir("plugin_leer");
    SPluginAufruf aufruf;
    EXPECT_EQ(PluginAusfuehren(aufruf, leer), kPluginOhneBibliothek);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Die Schnittstellen-DLL wurde nicht gefunden"), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find((leer / "KVUSER.so").string()), std::string::npos);
    // A relative program folder would be the working folder: never used.
    EXPECT_EQ(PluginAusfuehren(aufruf, "."), kPluginOhneBibliothek);

    testenv::Meldungen().Clear();
    aufruf.funktion = "FEHLT";
    EXPECT_EQ(PluginAusfuehren(aufruf, KvUserOrdner()), kPluginOhneFunktion);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Die DLL-Import/Exportfunktion wurde nicht gefunden !"),
              std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("FEHLT"), std::string::npos);
    // Outside a run the callback answers nothing.
    EXPECT_EQ(ImExPluginCallback(kPluginEnd, nullptr, nullptr), kPluginUnbekannt);
}

TEST_F(PluginTest, TheCommandTakesLibraryFunctionAndSwitchFromTheProfile)
{
    const fs::path ordner = testenv::FreshDir("plugin_befehl");
    CPlattformAngaben plattform;
    plattform.programmDatei = KvUserOrdner() / "horix";
    plattform.konfigOrdner = ordner;
    CHApp app(plattform);
    const SPluginAufruf vorgabe = PluginEinstellungen();
    EXPECT_EQ(vorgabe.bibliothek, "KVUSER.DLL");
    EXPECT_EQ(vorgabe.funktion, "KVUSERFUNC");
    EXPECT_FALSE(vorgabe.kurseAnlegen);
    for (const int wert : {2, 1}) {
        app.WriteSettingInt("Userdefined", "createunt", wert, 1);
        EXPECT_EQ(PluginEinstellungen().kurseAnlegen, wert == 1);
    }
    app.WriteSettingString("Userdefined", "USERDLL", "c:\\horix\\kvuser.DLL", 1);
    EXPECT_EQ(PluginDatei(PluginEinstellungen().bibliothek, KvUserOrdner()), KvUserOrdner() / "kvuser.so");
    // The library of the program folder answers the command.
    app.WriteSettingString("Userdefined", "USERDLL", "KVUSER.DLL", 1);
    app.WriteSettingString("Userdefined", "USERFUNC", "Version199", 1);
    reinterpret_cast<void (*)()>(dlsym(m_KvUser.Handle(), "KvTestLeeren"))();
    AllgemeineSchnittstelle();
    EXPECT_STREQ(reinterpret_cast<const char* (*)()>(dlsym(m_KvUser.Handle(), "KvTestProtokoll"))(), "2=0");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(PluginTest, TeachersGoOutAndANewTeacherComesIn)
{
    m_Schule.hugo->m_strLangname = "Hugo Berger";
    EXPECT_EQ(m_KvUser.Lauf("KVUSERFUNC"),
              "2=0; 4=0 Hugo Hugo Berger; 4=0 Maier Eva Maier; 4=0 Schmidt -; 4=-1; 2=0; 3=0; 6=0");
    const auto* neu = static_cast<const CLe*>(Liste('L').FindByName("Neu", 0));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strLangname, "Neue Lehrerin");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(PluginTest, PeriodsSwitchOnlyFromVersion200AndBackWithTheEnd)
{
    ZweiPerioden();
    EXPECT_EQ(m_KvUser.Lauf("Version199"), "2=0");
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 0);
    EXPECT_EQ(m_KvUser.Lauf("PeriodeZweiMitEnde"), "2=0; 6=0");
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 0);
    // Without the end the school stays in the period; a third is unusable.
    EXPECT_EQ(m_KvUser.Lauf("PeriodeZwei"), "2=0; 2=-4");
    EXPECT_EQ(ThePeriodenVerw().m_nAktivIndex, 1);
}

TEST_F(PluginTest, OnePeriodGivesMinus4ButKindLookupModesAndOptionsHold)
{
    m_Schule.r102->m_strFremdschluessel = "R-102";
    EXPECT_EQ(m_KvUser.Lauf("EinePeriode"), "2=-4; 4=0 Hugo R-102; 3=1");
    // "Never create": the new teacher was not made.
    EXPECT_EQ(Liste('L').FindByName("Neu", 0), nullptr);
}

TEST_F(PluginTest, AnExportFitsABufferOfExactlyItsTextsAndNotOneByteLess)
{
    EXPECT_EQ(m_KvUser.Lauf("Puffergrenze"), "2=0; 4=-2; 2=0; 4=0 Hugo -; 2=0; 4=-2");
}

TEST_F(PluginTest, TextsAreCutToTheCapacityTheBufferHolds)
{
    EXPECT_EQ(m_KvUser.Lauf("Texte"), "5=-2 ; 5=0 Allgemeine Schnittstelle; 5=-2 Allgemeine Schnittstell; 5=-2 ");
}

TEST_F(PluginTest, DeletingRefusesKindsThatCannotBeDeleted)
{
    EXPECT_EQ(m_KvUser.Lauf("Loeschen"), "2=0; 7=-5; 7=-3; 7=0; 7=-6");
    EXPECT_EQ(Liste('L').FindByName("Schmidt", 0), nullptr);
    EXPECT_NE(Liste('L').FindByName("Maier", 0), nullptr);
}

TEST_F(PluginTest, KindTwentyThreeImportsNothing)
{
    EXPECT_EQ(m_KvUser.Lauf("Art23"), "2=0; 3=0");
    EXPECT_EQ(ThePeriodenVerw().m_apPerioden.size(), 0U);
    EXPECT_EQ(Liste('L').FindByName("P9", 0), nullptr);
}

TEST_F(PluginTest, BlocksThatSayMoreThanTheyHoldAreRefused)
{
    EXPECT_EQ(m_KvUser.Lauf("Grenzen"), "2=-2; 2=0; 3=-2; 3=-2; 3=-2; 3=-2; 99=-1");
    EXPECT_EQ(Liste('L').FindByName("X1", 0), nullptr);
    EXPECT_EQ(Liste('L').FindByName("X2", 0), nullptr);
}

}  // namespace
