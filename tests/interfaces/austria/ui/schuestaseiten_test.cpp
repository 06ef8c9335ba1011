// The SchueSta sheet (command befehl::kSchueSta) driven as a user drives it, with the
// stand-in library copied into the program folder.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <memory>

#include "base/happ.h"
#include "base/ui/qttext.h"
#include "interfaces/austria/schuesta.h"
#include "interfaces/austria/ui/schuestaseiten.h"
#include "model/kla.h"
#include "support/anwendung_testplattform.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/sheetreiter.h"

namespace {

class SchueStaSeitenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
        const auto basis = testenv::FreshDir("schuesta_seiten");
        m_pApp = std::make_unique<CHApp>(AnwendungTestPlattform(basis));
        const auto bin = basis / "bin";
        std::filesystem::create_directories(bin);
        std::filesystem::copy_file(SchueStaBibliothek(std::filesystem::path(HORIX_SWTOKV_ORDNER) / "neu"),
                                   SchueStaBibliothek(bin));
        m_pFake = dlopen(SchueStaBibliothek(bin).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_pFake, nullptr);
        m_Daten = testenv::FreshDir("schuesta_daten");
        std::filesystem::create_directories(m_Daten / "x");
    }
    void TearDown() override
    {
        if (m_pFake != nullptr) dlclose(m_pFake);
        m_pApp.reset();
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    void Setzen(int version, const std::string& saetze) const
    {
        using Fn = void (*)(int, const char*, int);
        reinterpret_cast<Fn>(dlsym(m_pFake, "FakeSetzen"))(version, saetze.c_str(), 0);
    }
    [[nodiscard]] std::string Protokoll() const
    {
        using Fn = const char* (*)();
        return reinterpret_cast<Fn>(dlsym(m_pFake, "FakeProtokoll"))();
    }
    [[nodiscard]] std::string Meldung() const
    {
        const auto& boxen = testenv::Meldungen().boxes;
        return boxen.empty() ? std::string() : boxen.back().text;
    }

    std::unique_ptr<CHApp> m_pApp;
    void* m_pFake = nullptr;
    std::filesystem::path m_Daten;
};

TEST_F(SchueStaSeitenTest, OrdnerUndJahrWerdenGeprueftUndDieNamensboxenSchliessenSichAus)
{
    Setzen(204, "ST,1001,Muster,Max,m,1a,A");
    m_pApp->WriteSettingString("GMS", "DatDir", m_Daten.string(), 1);
    CImExPropertySheet sheet(1641, nullptr, 0, "SchueSta");
    SchueStaSheetFuellen(sheet);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Schnittstelle SchüSta"));
    EXPECT_EQ(SheetReiter(sheet), (QStringList{"Importieren von SchüSta", "Exportieren für SchüSta"}));
    auto* seite = qobject_cast<CSchueStaImportPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    // Below version 205 the folder is asked; an empty "Importpath" comes
    // from SchueSta's own setting.
    EXPECT_FALSE(seite->PfadFeld()->isHidden());
    EXPECT_EQ(seite->PfadFeld()->text(), QtText(m_Daten.string()));
    EXPECT_EQ(seite->JahrFeld().text(), QStringLiteral("2025"));

    seite->AliasBox().setChecked(true);
    seite->GruppeBox().setChecked(true);
    EXPECT_FALSE(seite->AliasBox().isChecked());
    seite->AliasBox().setChecked(true);
    EXPECT_FALSE(seite->GruppeBox().isChecked());

    struct Fall {
        QString ordner;
        QString jahr;
        const char* meldung;
    };
    for (const Fall& fall : {Fall{"", "2025", "Bitte geben Sie ein Importverzeichnis an"},
                             Fall{QtText((m_Daten / "x").string()), "2025", "vorhandenes Importverzeichnis"},
                             Fall{QtText(m_Daten.string()), "1979", "1980 und 2100"},
                             Fall{QtText(m_Daten.string()), "2101", "1980 und 2100"}}) {
        SCOPED_TRACE(fall.jahr.toStdString() + " " + fall.meldung);
        testenv::Meldungen().Clear();
        seite->PfadFeld()->setText(fall.ordner);
        seite->JahrFeld().setText(fall.jahr);
        seite->AktionsKnopf().click();
        EXPECT_NE(Meldung().find(fall.meldung), std::string::npos) << Meldung();
        EXPECT_NE(sheet.result(), QDialog::Accepted);
    }

    testenv::Meldungen().Clear();
    seite->PfadFeld()->setText(QtText(m_Daten.string()));
    seite->JahrFeld().setText(QStringLiteral("2100"));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted) << Meldung();
    EXPECT_NE(Protokoll().find("Anlegen|00|" + m_Daten.string() + "|0"), std::string::npos) << Protokoll();
    EXPECT_EQ(m_Schule.k1a->m_nMaennlich, 1);
    EXPECT_EQ(m_pApp->GetSettingInt("SchueSta", "UseFachalias", 0, 1), 1);
    EXPECT_EQ(m_pApp->GetSettingString("SchueSta", "Importpath", "", 1), m_Daten.string());
}

TEST_F(SchueStaSeitenTest, AbVersion205OhneOrdnerUndMitDebugDasLogInDerZwischenablage)
{
    Setzen(205, "");
    {
        CImExPropertySheet sheet(1641, nullptr, 1, "SchueSta");
        SchueStaSheetFuellen(sheet);
        auto* seite = qobject_cast<CSchueStaExportPage*>(sheet.Reiter().currentWidget());
        ASSERT_NE(seite, nullptr);
        EXPECT_TRUE(seite->PfadFeld()->isHidden());
        EXPECT_TRUE(seite->RegistryKnopf().isHidden());
        seite->AktionsKnopf().click();
        EXPECT_EQ(sheet.result(), QDialog::Accepted) << Meldung();
        EXPECT_NE(Protokoll().find("Anlegen|25||0"), std::string::npos) << Protokoll();
    }

    m_pApp->WriteSettingInt("SchueSta", "Debug", 1, 1);
    Setzen(205, "ST,1001,Muster,Max,m,1a,A");
    CImExPropertySheet sheet(1641, nullptr, 0, "SchueSta");
    SchueStaSheetFuellen(sheet);
    auto* seite = qobject_cast<CSchueStaImportPage*>(sheet.Reiter().currentWidget());
    ASSERT_NE(seite, nullptr);
    EXPECT_FALSE(seite->PfadFeld()->isHidden());
    seite->PfadFeld()->setText(QtText(m_Daten.string()));
    seite->AktionsKnopf().click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted) << Meldung();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ST,1001,Muster,Max,m,1a,A\r\n"));
}

}  // namespace
