// The preview inside a child window: each view draws with its own report's
// state while others are open, a drawing asked for during a print follows
// it, the print reaches the PDF, and the preview command is off.
#include "report/ui/winpreviewview.h"

#include <gtest/gtest.h>

#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "report/bericht.h"
#include "report/druckkopffussdruck.h"
#include "report/liste.h"
#include "support/prozessausgabe.h"
#include "support/zeilenbericht.h"

namespace {

// What was current when a page was drawn.
struct SGezeichnet {
    const CListe* liste;
    int schrift;
    std::string titel;
    int seite;
};

class CProtokollVorschau final : public CWinPreviewView {
public:
    using CWinPreviewView::CWinPreviewView;
    std::vector<SGezeichnet> seiten;
    bool neuZeichnenImDruck = false;

protected:
    void OnPrint(CZeichenflaeche& flaeche, int seite) override
    {
        const CDruckKopfFussDruck& kopf = TheDruckKopfFussDruck();
        seiten.push_back({ListeAktuell().pListe, kopf.GetListenSchrift().m_nGroesse, kopf.m_strTitel, seite});
        if (neuZeichnenImDruck) {
            // Once, in the middle of the print.
            neuZeichnenImDruck = false;
            Vorschau()->updatePreview();
        }
        CWinPreviewView::OnPrint(flaeche, seite);
    }
};

std::unique_ptr<CProtokollVorschau> Vorschau(int zeilen, int groesse, const std::string& titel)
{
    auto ansicht = std::make_unique<CProtokollVorschau>();
    CSchrift schrift;
    schrift.m_nGroesse = static_cast<std::int16_t>(groesse);
    auto bericht = std::make_unique<CNummernBericht>(titel, zeilen, nullptr, &schrift);
    bericht->Erstellen();
    ansicht->SetBericht(std::move(bericht));
    EXPECT_TRUE(ansicht->OnPreparePrinting());
    ansicht->OnInitialUpdate();
    return ansicht;
}

TEST(WinPreviewView, EachWindowDrawsWithItsOwnReportStateAndRestoresTheCurrentOne)
{
    auto erste = Vorschau(200, 80, "Erste");
    auto zweite = Vorschau(10, 140, "Zweite");
    ASSERT_GE(erste->GetSeitenZahl(), 2);
    EXPECT_EQ(zweite->GetSeitenZahl(), 1);
    EXPECT_EQ(erste->Vorschau()->pageCount(), erste->GetSeitenZahl());

    // Another list is being filled meanwhile.
    CNummernBericht andere("Andere", 1);
    TheDruckKopfFussDruck().m_strTitel = "Anderer Titel";
    for (CProtokollVorschau* ansicht : {erste.get(), zweite.get()}) {
        ansicht->seiten.clear();
        ansicht->Vorschau()->updatePreview();
        ASSERT_EQ(static_cast<int>(ansicht->seiten.size()), ansicht->GetSeitenZahl());
        EXPECT_EQ(ListeAktuell().pListe, &andere);
        EXPECT_EQ(TheDruckKopfFussDruck().m_strTitel, "Anderer Titel");
    }
    for (const SGezeichnet& s : erste->seiten) {
        EXPECT_EQ(s.liste, erste->GetBericht());
        EXPECT_EQ(s.schrift, 80);
        EXPECT_EQ(s.titel, "Erste");
    }
    EXPECT_EQ(zweite->seiten.at(0).liste, zweite->GetBericht());
    EXPECT_EQ(zweite->seiten.at(0).schrift, 140);
    EXPECT_EQ(zweite->seiten.at(0).titel, "Zweite");

    // Closing one window leaves the current list alone.
    erste.reset();
    EXPECT_EQ(ListeAktuell().pListe, &andere);
}

TEST(WinPreviewView, PrintGoesToThePdfAndADrawingAskedMeanwhileFollows)
{
    QTemporaryDir ordner;
    auto ansicht = Vorschau(120, 80, "Druck");
    static_cast<CBericht*>(ansicht->GetBericht())->SetDirekt(1);
    const QString pdf = ordner.filePath(QStringLiteral("vorschau.pdf"));
    ansicht->SetPdfDatei(pdf);
    const int zeichnungen = ansicht->GetZeichnungen();

    ansicht->neuZeichnenImDruck = true;
    ASSERT_TRUE(ansicht->BefehlAusfuehren(CWinPreviewView::kDrucken));
    EXPECT_FALSE(ansicht->neuZeichnenImDruck);
    // One drawing after the print, none during it.
    EXPECT_EQ(ansicht->GetZeichnungen(), zeichnungen + 1);
    const std::string info = ProzessAusgabe("pdfinfo '" + pdf.toStdString() + "' 2>/dev/null");
    const auto pos = info.find("Pages:");
    ASSERT_NE(pos, std::string::npos);
    EXPECT_EQ(std::stoi(info.substr(pos + 6)), ansicht->GetSeitenZahl());
    const std::string text = ProzessAusgabe("pdftotext -layout '" + pdf.toStdString() + "' - 2>/dev/null");
    EXPECT_NE(text.find("Druck 120"), std::string::npos);
    // The report stayed built: the preview still shows every page.
    EXPECT_GT(ansicht->GetBericht()->m_zeilen.size(), 0U);
    EXPECT_EQ(ansicht->Vorschau()->pageCount(), ansicht->GetSeitenZahl());

    // The preview command is off in these windows, printing and paging on.
    EXPECT_EQ(ansicht->BefehlFrei(CWinPreviewView::kIdFilePrintPreview), std::optional<bool>(false));
    EXPECT_EQ(ansicht->BefehlFrei(CWinPreviewView::kIdFilePrint), std::optional<bool>(true));
    EXPECT_EQ(ansicht->BefehlFrei(CWinPreviewView::kVorigeSeite), std::optional<bool>(false));
    EXPECT_EQ(ansicht->BefehlFrei(CWinPreviewView::kNaechsteSeite), std::optional<bool>(true));
    ansicht->BefehlAusfuehren(CWinPreviewView::kNaechsteSeite);
    EXPECT_EQ(ansicht->Vorschau()->currentPage(), 2);
}

TEST(WinPreviewView, ReportInHtmlModeShowsNothing)
{
    CWinPreviewView ansicht;
    auto bericht = std::make_unique<CNummernBericht>("Html", 5);
    bericht->Erstellen();
    bericht->m_bKeinDruck = true;
    ansicht.SetBericht(std::move(bericht));
    EXPECT_FALSE(ansicht.OnPreparePrinting());
    ansicht.OnInitialUpdate();
    EXPECT_EQ(ansicht.GetZeichnungen(), 0);
    EXPECT_EQ(ansicht.BefehlFrei(CWinPreviewView::kIdFilePrint), std::optional<bool>(false));
}

}  // namespace
