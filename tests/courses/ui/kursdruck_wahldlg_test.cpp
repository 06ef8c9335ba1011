// The course-choice print dialog in both variants, and a course list
// printed to PDF and read back as text.

#include "courses/ui/kursdruck_wahldlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "courses/kursbestand.h"
#include "courses/kursliste_berichte.h"
#include "courses/kursschule.h"
#include "model/kurs.h"
#include "model/wal.h"
#include "report/ueberschriftfelder.h"
#include "report/ui/kursdruck_detaildlg.h"
#include "report/ui/reportview.h"
#include "support/prozessausgabe.h"

namespace {

TEST(KurswahlDruckDlg, VariantsTakeTheirCaptionsDetailsAndDefaultHeadings)
{
    for (const bool kurs : {false, true}) {
        CKurswahlDruckDlg dialog(kurs);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle().toStdString(), kurs ? "Kurs-Studenten-Wahl" : "Studenten-Kurs-Wahl");
        EXPECT_FALSE(dialog.HtmlKnopf().isVisible());
        CObjListe felder;
        CKurswahlDruckWerte werte;
        dialog.SetUeberschrift(&felder, &werte);
        EXPECT_EQ(felder.GetText(), kurs ? "5/200~6/150~8/100" : "10/200~12/150~13/150");
        dialog.SetAuswahl({"a", "b", "c"}, {false, true});
        EXPECT_EQ(dialog.AuswahlGruppe().title().toStdString(), kurs ? "Kurs: 1/3" : "Studenten: 1/3");

        QTimer::singleShot(0, [kurs] {
            auto* d = dynamic_cast<CListenDetailDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->m_nTyp, kurs ? 201 : 200);
            EXPECT_EQ(d->Option(1).isVisibleTo(d), !kurs);
            d->ProSeite().setValue(4);
            d->Option(1).setChecked(true);
            d->accept();
        });
        dialog.DetailsKnopf().click();
        EXPECT_EQ(werte.nProSeite, 4);
        EXPECT_EQ(werte.bMitPrioritaeten, !kurs);
    }
}

class KursDruckPdfTest : public KursSchulTest {};

TEST_F(KursDruckPdfTest, CourseListPrintsItsBlocksToPdf)
{
    CUnt& de = KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CStudent& eva = NeuerStudent("Eva", m_Schule.k1a, "Engel");
    CWal* wal = eva.AddWahl(-1);
    wal->m_pKurs = &de;
    wal->m_pFa = m_Schule.de;
    de.m_pSchueler->m_apStudenten.push_back(&eva);
    CKurs kurs(&de, m_Schule.de);
    kurs.m_pLe = m_Schule.hugo;
    CKursListenWerte werte;
    werte.kurse = {&kurs};
    werte.studenten = {&eva};
    werte.felder = {{5, 200}, {8, 100}};
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("kursliste.pdf"));
    CReportView ansicht;
    ansicht.SetPdfDatei(pdf);
    ansicht.SetBericht(std::make_unique<CKursStudentenListe>(werte))->SetDirekt(1);
    ansicht.Drucken(2);
    const std::string text = ProzessAusgabe("pdftotext -layout '" + pdf.toStdString() + "' - 2>/dev/null");
    for (const std::string teil : {"Kurs-Studenten-Liste", "Name", "Kla.", "(Unterr: 1)", "Eva", "1a"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
}

}  // namespace
