// Printing the grid view that "SchoolTalk"/"Format" names writes the
// substitutions for SchoolTalk; printing another view writes nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

#include "base/happ.h"
#include "document/hdoc.h"
#include "interfaces/other/schooltalk.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/arbeitsordner.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruckwahl.h"
#include "views/maske.h"
#include "views/ui/grid.h"

namespace fs = std::filesystem;

namespace {

class SchoolTalkDruckTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        m_pArbeit = std::make_unique<CArbeitsordner>(testenv::FreshDir("schooltalk_druck"));
        TheAnsichtenVerw().DeleteAll();
        TheAenderungsListe().Clear();
        TheDaten().ClearAktElemente();
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kSd));
        def.m_strName = "VtrListe";
        m_pMaske = def.CreateMaske();
        ASSERT_NE(m_pMaske, nullptr);
        m_pSicht = std::make_unique<CGrid>(*m_pMaske);
        m_pSicht->resize(800, 400);
        m_pSicht->show();
        QApplication::processEvents();
        SetMaskDruckDialog([](CMaskDruckAnfrage& anfrage) {
            anfrage.nListArt = 1;
            return true;
        });
        auto v = std::make_unique<CVertretung>();
        v->m_nNummer = 7;
        v->m_Tag = testenv::Datum(20251007);
        v->m_nStunde = 3;
        TheTavero().AddVertretung(std::move(v));
        SchoolTalkAnmelden();
        Setze("exportpath", (m_pArbeit->Ordner() / "st.txt").string());
        Setze("aktuell", "0");
    }
    void TearDown() override
    {
        SetMaskDruckDialog({});
        m_pSicht.reset();
        TheAnsichtenVerw().DeleteAll();
        TheAenderungsListe().Clear();
        TheTavero().DeleteAll();
        m_pArbeit.reset();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    void Setze(std::string_view schluessel, const std::string& wert) const
    {
        m_pArbeit->App().WriteSettingString("SchoolTalk", schluessel, wert, 1);
    }

    // Prints the view; the print dialog is confirmed as it opens.
    bool Drucken()
    {
        QTimer bestaetigen;
        QObject::connect(&bestaetigen, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                dialog->printer()->setOutputFileName(QStringLiteral("horix.pdf"));
                dialog->done(QDialog::Accepted);
            }
        });
        bestaetigen.start(20);
        return m_pSicht->FilePrint();
    }

    CHDoc m_Doc;
    std::unique_ptr<CArbeitsordner> m_pArbeit;
    CMaske* m_pMaske = nullptr;
    std::unique_ptr<CGrid> m_pSicht;
};

TEST_F(SchoolTalkDruckTest, PrintingTheNamedViewToPdfWritesTheSubstitutions)
{
    const fs::path datei = m_pArbeit->Ordner() / "st.txt";
    Setze("Format", "ANDERE");
    EXPECT_TRUE(Drucken());
    EXPECT_TRUE(fs::is_regular_file("horix.pdf"));
    EXPECT_FALSE(fs::exists(datei));

    fs::remove("horix.pdf");
    Setze("Format", "vtrliste");
    EXPECT_TRUE(Drucken());
    EXPECT_TRUE(fs::is_regular_file("horix.pdf"));
    const std::vector<std::string> zeilen = CrLfZeilen(DateiText(datei));
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_EQ(zeilen[0].rfind("7,\"20251007\"", 0), 0U) << zeilen[0];
}

}  // namespace
