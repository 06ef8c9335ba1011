// The extra-duty monthly statement printed through the report view to a
// PDF file and read back as text.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>

#include "interfaces/austria/atmonatsbericht.h"
#include "model/le.h"
#include "report/ui/reportview.h"
#include "support/fixture.h"
#include "support/prozessausgabe.h"
#include "support/testenv.h"

namespace {

class MonatsBerichtPdfTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20060904, 20070629);
    }
    void TearDown() override
    {
        m_Konten.clear();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    QTemporaryDir m_Ordner;
    CMonatsKonten m_Konten;
};

TEST_F(MonatsBerichtPdfTest, PrintedStatementShowsTheTableAndThePartWeekWeighed)
{
    CLe& hugo = *m_Schule.hugo;
    hugo.m_strLangname = "Hugenberg";
    hugo.m_strVorname = "Hans";
    hugo.m_strPersonalNr = "1234";
    hugo.m_strStatus = "L2";
    auto konto = CMonatsKonto::FuerMonat(hugo, 10);
    CLeVtrKonto woche(testenv::Datum(20060925).GetTag(), testenv::Datum(20061001).GetTag(), 4, 1);
    woche.m_nMdl = 350000;
    woche.m_nMdlAbzug = 50000;
    woche.m_nEntfallstage = 2;
    woche.m_nSoll = 1800000;
    konto->m_aWochen = {woche};
    konto->m_nFortbildungstage = 3;
    m_Konten.push_back(std::move(konto));

    const std::string pdf = m_Ordner.filePath("mdl.pdf").toStdString();
    CReportView ansicht;
    ansicht.SetPdfDatei(QString::fromStdString(pdf));
    CBericht* bericht = ansicht.SetBericht(std::make_unique<CATMDLBericht>(m_Konten, nullptr));
    bericht->SetDirekt(1);
    ansicht.FilePrint();
    EXPECT_EQ(bericht->IsAbgebrochen(), 0);

    const std::string text = ProzessAusgabe("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    for (const char* erwartet : {"Monatsabrechnung für 10", "Hugenberg Hans", "Besoldr.St.: L2", "Wochen-Soll", "18.000",
                                 "Entfallstage:", "MDL-bez", "3.000", "nach Aliquotierung:", "0.429",
                                 "Bisherige Fortbildungstage"}) {
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    }
}

}  // namespace
