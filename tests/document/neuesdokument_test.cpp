// A new document: the model's defaults, the set-up wizard, the Light-mode
// question and the post-load processing, in this order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/progmodus.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "document/neuesdokument.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/schuljahr.h"
#include "model/elliste.h"
#include "model/kopfwerte.h"
#include "model/zeitraster.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

class CNeuUmgebung : public IHDocUmgebung {
public:
    void Kommando(int id) override { ablauf.push_back("kommando " + std::to_string(id)); }
    void ProgrammModusErneuern() override { ablauf.push_back("menue"); }
    std::vector<std::string> ablauf;
};

class CNeuDoc : public CHDoc {
public:
    void KvsulGelesen() override { nachLaden = TheZeitraster().GetStunden(); }
    int nachLaden = -1;
};

class NeuesDokumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pVorher = SetHDocUmgebung(&m_Umgebung);
        testenv::Meldungen().Clear();
        CProgModus::SetLightModus(false);
    }
    void TearDown() override
    {
        SetHDocUmgebung(m_pVorher);
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        CProgModus::SetLightModus(false);
        TheDaten().ClearData();
        testenv::SetZeitraster(0, 0);
        testenv::SetSchuljahr(0, 0);
    }

    CNeuUmgebung m_Umgebung;
    IHDocUmgebung* m_pVorher = nullptr;
};

TEST_F(NeuesDokumentTest, TheWizardRunsThenTheQuestionAndYesSwitchesToLight)
{
    TheKopfWerte().m_bKopfFlag = true;
    CNachfrageFake fragen;
    fragen.antwort = kNachfrageOk;  // "Ja"
    CNeuDoc doc;
    NeuesDokumentVorgaben(doc);

    EXPECT_EQ(m_Umgebung.ablauf, (std::vector<std::string>{"kommando 30204", "menue"}));
    // A switchable question (Yes/No, exclamation) whose lines are joined by
    // blanks, followed by the menu path.
    ASSERT_EQ(fragen.fragen.size(), 1U);
    const SGestellteFrage& frage = fragen.fragen[0];
    EXPECT_EQ(frage.buttons, 4);
    EXPECT_EQ(frage.icon, 0x30);
    EXPECT_TRUE(frage.dauerhaft);
    EXPECT_EQ(frage.text.rfind(" Im LIGHT-MODUS", 0), 0U) << frage.text;
    EXPECT_NE(frage.text.find("Menü:\n\tEinstellungen\n\tLight-Modus\n\nWollen Sie jetzt"), std::string::npos);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_TRUE(CProgModus::IsLightModus());
    // The post-load processing sees the default grid; the header flag of
    // the last file is gone.
    EXPECT_EQ(doc.nachLaden, 60);
    EXPECT_FALSE(TheKopfWerte().m_bKopfFlag);
    EXPECT_EQ(TheDaten().GetListe('K')->GetSize(), 1);
}

TEST_F(NeuesDokumentTest, NoLeavesTheModeAndTheMenu)
{
    CNachfrageFake fragen;
    fragen.antwort = kNachfrageNein;
    CNeuDoc doc;
    NeuesDokumentVorgaben(doc);
    EXPECT_EQ(m_Umgebung.ablauf, (std::vector<std::string>{"kommando 30204"}));
    EXPECT_FALSE(CProgModus::IsLightModus());
}

TEST_F(NeuesDokumentTest, ANewSchoolHasTheStartingHeadingsAndItsOwnSchoolYear)
{
    TheDruckKopfFuss().m_strSchule = "Schule davor";
    CNachfrageFake fragen;
    fragen.antwort = kNachfrageNein;
    CNeuDoc doc;
    NeuesDokumentVorgaben(doc);
    EXPECT_EQ(TheDruckKopfFuss().m_strSchule, "");
    EXPECT_EQ(TheDruckKopfFuss().m_strTitel, "Stundenplan 2007/2008");
    EXPECT_EQ(TheDruckKopfFuss().m_strGueltig, "Für Demo und Test");
    // The new school's year is this year's, not the starting one.
    EXPECT_NE(TheSchuljahr().m_Beginn.GetYmd(), 20070920);
    EXPECT_EQ(doc.nachLaden, 60);
}

}  // namespace
