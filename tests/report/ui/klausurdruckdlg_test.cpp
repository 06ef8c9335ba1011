// The exam lists' print choice driven as a user would: the list combo with
// its enablings, the caption layout and lists per page, OK, HTML and
// Cancel through the exam list's print factory, and a printed list read
// back from its PDF.

#include "report/ui/klausurdruckdlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "exams/klausur.h"
#include "model/wal.h"
#include "report/bericht.h"
#include "report/klausurliste.h"
#include "report/listehtml.h"
#include "report/ui/prtdetaildlg.h"
#include "report/ui/reportview.h"
#include "support/fixture.h"
#include "support/htmldienste.h"
#include "support/prozessausgabe.h"
#include "support/testenv.h"
#include "../../model/studentschule.h"

namespace {

// Answers the next modal dialog once it is up.
void ModalBeantworten(std::function<void(QDialog&)> antwort)
{
    QTimer::singleShot(0, [antwort = std::move(antwort)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) antwort(*dialog);
    });
}

class KlausurDruckDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        const int montag = testenv::Datum(20241007).GetTag();
        CUnt& ma = m_Kurse.Neu(10, 4, m_Schule.ma, {m_Schule.k1a});
        CStudent* eva = studentschule::NeuerStudent("Eva", m_Schule.k1a);
        CWal* wal = eva->AddWahl(-1);
        wal->m_pKurs = &ma;
        wal->m_pFa = m_Schule.ma;
        ma.m_pSchueler->m_apStudenten.push_back(eva);
        CKlausur* klausur = TheKlausurListe().NeueKlausur("Mathe", montag, 2, 3);
        klausur->m_aKurse = {CKlausurKurs(&ma, m_Schule.ma, 0)};
        klausur->m_apStudenten = {eva};
    }
    void TearDown() override
    {
        TheKlausurListe().DeleteAll();
        TheKlausurListe().EinstellungenZuruecksetzen();
        SchulTest::TearDown();
    }

    studentschule::Kurse m_Kurse;
    QTemporaryDir m_Ordner;
};

TEST_F(KlausurDruckDlgTest, ListChoiceSetsTitleAndEnablings)
{
    CDlgKlausurDruck dialog(CKlausurDruckWahl{202, true, {0, 0, 0}}, TheKlausurListe());
    EXPECT_EQ(dialog.Kombi().count(), 5);
    EXPECT_EQ(dialog.Kombi().currentIndex(), 2);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Konfliktkurs-Liste"));
    EXPECT_EQ(dialog.HtmlKnopf().text(), QStringLiteral("&HTML"));
    EXPECT_EQ(dialog.UntNummer().text(), QStringLiteral("Kurse mit Unterrichtsnummer drucken"));
    struct Fall {
        int index;
        const char* titel;
        bool html;
        bool details;
    };
    for (const Fall& fall : {Fall{2, "Konfliktkurs-Liste", false, false}, Fall{4, "Studenten-Klausur-Liste", true, true},
                             Fall{3, "Konfliktkurs-Studenten-Liste", false, false},
                             Fall{0, "Klausur-Eingaben", true, false}, Fall{1, "Klausur-Studentenliste", true, false}}) {
        dialog.Kombi().setCurrentIndex(fall.index);
        EXPECT_EQ(dialog.windowTitle().toStdString(), fall.titel);
        EXPECT_EQ(dialog.HtmlKnopf().isEnabled(), fall.html) << fall.index;
        EXPECT_EQ(dialog.DetailsKnopf().isEnabled(), fall.details) << fall.index;
    }
    // Started for 202, switched to 200 and confirmed: list 200.
    dialog.Kombi().setCurrentIndex(0);
    dialog.UntNummer().setChecked(false);
    dialog.OkKnopf().click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Wahl().nListe, 200);
    EXPECT_FALSE(dialog.Wahl().bMitUntNummer);
}

TEST_F(KlausurDruckDlgTest, LayoutAndListsPerPageTakenOnOkOnly)
{
    CKlausurListe& liste = TheKlausurListe();
    CDlgKlausurDruck dialog(CKlausurDruckWahl{204, true, {0, 0, 7}}, liste);
    ModalBeantworten([](QDialog& d) {
        auto& detail = dynamic_cast<CPrtDetailDlg&>(d);
        detail.Knopf(2)->setChecked(true);
        detail.Wiederholen()->setChecked(true);
        detail.accept();
    });
    dialog.LayoutKnopf().click();
    EXPECT_EQ(dialog.Wahl().werte, (std::array<int, 3>{2, 1, 7}));
    ModalBeantworten([](QDialog& d) { d.reject(); });
    dialog.LayoutKnopf().click();
    EXPECT_EQ(dialog.Wahl().werte, (std::array<int, 3>{2, 1, 7}));

    // The lists per page go into the exam list at once, 1 to 99.
    ModalBeantworten([](QDialog& d) {
        auto* zahl = d.findChild<QSpinBox*>();
        ASSERT_NE(zahl, nullptr);
        EXPECT_EQ(zahl->maximum(), 99);
        EXPECT_EQ(zahl->minimum(), 1);
        zahl->setValue(12);
        d.accept();
    });
    dialog.DetailsKnopf().click();
    EXPECT_EQ(liste.m_nListenProSeite, 12);
    ModalBeantworten([](QDialog& d) {
        d.findChild<QSpinBox*>()->setValue(30);
        d.reject();
    });
    dialog.DetailsKnopf().click();
    EXPECT_EQ(liste.m_nListenProSeite, 12);
}

TEST_F(KlausurDruckDlgTest, PrintFactoryRunsTheDialog)
{
    CKlausurListe& liste = TheKlausurListe();
    CKlausurDruckDialogUi dienst;
    SetKlausurDruckDialog(&dienst);
    std::unique_ptr<CBericht> bericht;

    // Cancel: no report, settings unchanged.
    ModalBeantworten([](QDialog& d) {
        auto& druck = dynamic_cast<CDlgKlausurDruck&>(d);
        druck.UntNummer().setChecked(false);
        druck.AbbrechenKnopf().click();
    });
    EXPECT_EQ(liste.Drucken(200, true, bericht), 0);
    EXPECT_EQ(bericht, nullptr);
    EXPECT_TRUE(liste.m_bMitUntNummer);

    // The HTML button: list 201 in HTML mode with the option taken.
    HtmlTestDienste html;
    html.ziel = CHtmlZiel{"", "klausuren"};
    html.speicher = true;
    ModalBeantworten([](QDialog& d) {
        auto& druck = dynamic_cast<CDlgKlausurDruck&>(d);
        druck.Kombi().setCurrentIndex(1);
        druck.UntNummer().setChecked(false);
        druck.HtmlKnopf().click();
    });
    EXPECT_EQ(liste.Drucken(202, true, bericht), 1);
    auto* studenten = dynamic_cast<CKlausurStudentenBericht*>(bericht.get());
    ASSERT_NE(studenten, nullptr);
    EXPECT_NE(studenten->m_nHtmlModus, 0);
    EXPECT_EQ(studenten->GetUntNummer(), 0);
    EXPECT_FALSE(liste.m_bMitUntNummer);
    EXPECT_TRUE(EndListeHtml(*bericht));
}

// Printed, the lists show their title, header blocks and lines.
TEST_F(KlausurDruckDlgTest, PrintedListsShowBlocksAndLines)
{
    fixture::KursKlassen(m_Schule);
    struct Fall {
        int liste;
        std::vector<std::string> texte;
    };
    const std::vector<Fall> faelle{
        {200, {"Klausur-Eingaben", "Name", "Datum", "Mathe", "7.10.2024", "MA/10", "1a"}},
        {201, {"Klausur-Studentenliste", "Mathe", "7.10.2024, 2 - 3 Stunde", "Kurse", "MA/10", "Eva", "1a"}},
        {204, {"Studenten-Klausur-Liste", "Klasse: 1a", "Eva", "Mathe", "MA", "7.10.2024"}}};
    for (const Fall& fall : faelle) {
        std::unique_ptr<CBericht> bericht;
        ASSERT_EQ(TheKlausurListe().Drucken(fall.liste, false, bericht), 1);
        CReportView ansicht;
        const QString pdf = m_Ordner.filePath(QStringLiteral("liste%1.pdf").arg(fall.liste));
        ansicht.SetPdfDatei(pdf);
        ansicht.SetBericht(std::move(bericht))->SetDirekt(1);
        ansicht.Drucken(2);
        const std::string text = ProzessAusgabe("pdftotext -layout '" + pdf.toStdString() + "' - 2>/dev/null");
        for (const std::string& teil : fall.texte) {
            EXPECT_NE(text.find(teil), std::string::npos) << fall.liste << ": " << teil << "\n" << text;
        }
    }
}

}  // namespace
