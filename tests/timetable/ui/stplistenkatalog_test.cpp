// The catalogue's timetable-format lists: the print choice runs, and the
// report of the format is made over the chosen elements.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "model/elementptrliste.h"
#include "report/bericht.h"
#include "report/listenkatalog.h"
#include "support/fixture.h"
#include "timetable/stpbericht.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"
#include "timetable/ui/stpdruckdlg.h"
#include "timetable/ui/stplistenkatalog.h"

namespace {

// Answers the print choice once it is shown; `html` tells whether the HTML
// button was offered.
void KatalogDruckwahlBeantworten(bool ok, bool& html)
{
    QTimer::singleShot(0, [ok, &html] {
        auto* dialog = qobject_cast<CStpDruckDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        html = !dialog->Knopf(CStpDruckDlg::kIdHtml)->isHidden();
        if (ok)
            dialog->OnOK();
        else
            dialog->reject();
    });
}

class StpListenKatalogTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        StpListenKatalogAnmelden();
    }
    void TearDown() override
    {
        SetKatalogFormatListe({});
        SchulTest::TearDown();
    }
};

TEST_F(StpListenKatalogTest, PrintChoiceThenTheFormatsReportOverTheChosenElements)
{
    ASSERT_TRUE(HatKatalogFormatListe());
    const struct {
        int format;
        bool htmlAngeboten;
        const char* titel;
    } faelle[] = {{91, false, "Belegungs - Statistik / Klasse"},
                  {92, false, "Freie Stunden / Klasse"},
                  {94, true, "Fach - Stunden - Liste / Klasse"}};
    for (const auto& fall : faelle) {
        CListenEintrag eintrag;
        eintrag.nArt = CListenEintrag::kFormatListe;
        eintrag.nWert = fall.format;
        eintrag.cFormatArt = 'K';
        CElementPtrListe liste;
        bool htmlKnopf = false;
        bool html = true;
        KatalogDruckwahlBeantworten(true, htmlKnopf);
        std::unique_ptr<CBericht> bericht = KatalogFormatListeErstellen(eintrag, liste, html);
        ASSERT_NE(bericht, nullptr) << fall.format;
        EXPECT_EQ(htmlKnopf, fall.htmlAngeboten) << fall.format;
        EXPECT_FALSE(html);
        EXPECT_EQ(bericht->m_strTitel, fall.titel);
        auto* stpBericht = dynamic_cast<CStpListenBericht*>(bericht.get());
        ASSERT_NE(stpBericht, nullptr);
        // Every class was chosen; the report keeps its layout alive.
        EXPECT_EQ(stpBericht->GetLayout().m_apAuswahl.size(), 3U);
        bericht->Erstellen();
        EXPECT_FALSE(bericht->m_zeilen.empty()) << fall.format;
    }
    // The document's own format of the entry is printed (as a copy).
    {
        auto eigenes = std::make_unique<CStp>('K', 92);
        eigenes->m_strName = "K92";
        eigenes->m_nNamenProZeile = 3;
        const CStp& gespeichert = AddStp(std::move(eigenes));
        CListenEintrag eintrag;
        eintrag.nArt = CListenEintrag::kFormatListe;
        eintrag.nWert = 92;
        eintrag.cFormatArt = 'K';
        CElementPtrListe liste;
        bool htmlKnopf = false;
        bool html = false;
        KatalogDruckwahlBeantworten(true, htmlKnopf);
        std::unique_ptr<CBericht> bericht = KatalogFormatListeErstellen(eintrag, liste, html);
        auto* stpBericht = dynamic_cast<CStpListenBericht*>(bericht.get());
        ASSERT_NE(stpBericht, nullptr);
        EXPECT_EQ(stpBericht->GetLayout().GetStp().m_nNamenProZeile, 3);
        EXPECT_NE(&stpBericht->GetLayout().GetStp(), &gespeichert);
    }
    // Cancelled: no report.
    CListenEintrag eintrag;
    eintrag.nArt = CListenEintrag::kFormatListe;
    eintrag.nWert = 91;
    eintrag.cFormatArt = 'K';
    CElementPtrListe liste;
    bool htmlKnopf = false;
    bool html = false;
    KatalogDruckwahlBeantworten(false, htmlKnopf);
    EXPECT_EQ(KatalogFormatListeErstellen(eintrag, liste, html), nullptr);
}

}  // namespace
