#include "report/bericht.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/berichtablauf.h"
#include "report/druckkopffussdruck.h"

namespace {

// A report that records its two steps into a shared log.
class CProtokollBericht : public CBericht {
public:
    explicit CProtokollBericht(std::vector<std::string>& log, const CSeitenLayout* layout = nullptr,
                               const CSchrift* schrift = nullptr)
        : CBericht(layout, schrift), m_Log(log)
    {
        SetSeitenText("Seite %3d");
    }
    void Aufbauen() override { m_Log.push_back(IsErstellt() != 0 ? "aufbauen(erstellt)" : "aufbauen"); }
    void Abschliessen() override { m_Log.push_back(IsErstellt() != 0 ? "abschliessen(erstellt)" : "abschliessen"); }

private:
    std::vector<std::string>& m_Log;
};

// A device that records the steps; its dialog answer is set by the test.
class CProtokollGeraet : public IBerichtGeraet {
public:
    explicit CProtokollGeraet(std::vector<std::string>& log) : m_Log(log) {}
    void HtmlSchreiben(CBericht&) override { m_Log.push_back("html"); }
    void Vorbereiten(CBericht&) override { m_Log.push_back("vorbereiten"); }
    bool Dialog(CBericht&, bool direkt) override
    {
        m_Log.push_back(direkt ? "dialog(direkt)" : "dialog");
        return direkt || m_bAntwort;
    }
    void Beginnen(CBericht&) override { m_Log.push_back("beginnen"); }
    [[nodiscard]] int SeitenZahl(const CBericht&) const override { return 3; }
    void Seite(CBericht&, int seite) override { m_Log.push_back("seite " + std::to_string(seite)); }
    void Beenden(CBericht&) override { m_Log.push_back("beenden"); }

    bool m_bAntwort = true;

private:
    std::vector<std::string>& m_Log;
};

using Log = std::vector<std::string>;

TEST(Bericht, ConstructionCopiesLayoutAndFontAndBecomesCurrent)
{
    Log log;
    {
        const CProtokollBericht standard(log);
        EXPECT_EQ(standard.Schrift().m_nGroesse, 100);
        EXPECT_EQ(standard.m_pLayout->GetRandLinks(), 20);
        EXPECT_EQ(ListeAktuell().pListe, &standard);
        EXPECT_TRUE(standard.m_strTitel.empty());
        EXPECT_EQ(standard.IsAbgebrochen(), 0);
    }
    CSeitenLayout layout;
    layout.SetRaender(5, 6, 7, 8);
    CSchrift schrift;
    schrift.m_nGroesse = 120;
    CProtokollBericht bericht(log, &layout, &schrift);
    layout.SetRaender(1, 1, 1, 1);
    EXPECT_EQ(bericht.m_pLayout->GetRandLinks(), 5);
    EXPECT_EQ(bericht.m_pSchrift->m_nGroesse, 120);
    bericht.SetSchrift(nullptr);
    EXPECT_EQ(bericht.Schrift().m_nGroesse, 120);
}

TEST(Bericht, DestroyingAReportRestoresThePageFormat)
{
    Log log;
    {
        const CProtokollBericht bericht(log);
        EXPECT_EQ(TheDruckKopfFussDruck().GetSeitenFormat(), "Seite %3d");
    }
    EXPECT_EQ(TheDruckKopfFussDruck().GetSeitenFormat(), "Seite %d");
}

TEST(Bericht, EveryJobBuildsTheWholeReportInOrder)
{
    Log log;
    CBerichtAblauf ablauf;
    ablauf.SetBericht(std::make_unique<CProtokollBericht>(log));
    CProtokollGeraet geraet(log);

    // Two preview renders and a print: each one builds afresh.
    EXPECT_TRUE(ablauf.Ausfuehren(geraet, true));
    const Log einLauf{"aufbauen", "abschliessen(erstellt)", "vorbereiten", "beginnen", "seite 1",
                      "seite 2",  "seite 3",                 "beenden"};
    EXPECT_EQ(log, einLauf);
    log.clear();
    EXPECT_TRUE(ablauf.Ausfuehren(geraet, true));
    EXPECT_EQ(log.size(), einLauf.size());
    log.clear();
    EXPECT_TRUE(ablauf.Ausfuehren(geraet, false));
    EXPECT_EQ(log[3], "dialog");
    EXPECT_EQ(ablauf.GetBericht()->IsAbgebrochen(), 0);
}

TEST(Bericht, CancelledDialogAndHtmlModePrintNothing)
{
    Log log;
    CBerichtAblauf ablauf;
    CBericht* bericht = ablauf.SetBericht(std::make_unique<CProtokollBericht>(log));
    CProtokollGeraet geraet(log);
    geraet.m_bAntwort = false;
    EXPECT_FALSE(ablauf.Ausfuehren(geraet, false));
    EXPECT_EQ(bericht->IsAbgebrochen(), 1);
    EXPECT_EQ(log.back(), "beenden");
    EXPECT_EQ(std::count(log.begin(), log.end(), "beginnen"), 0);

    // Direct print needs no answer.
    log.clear();
    bericht->SetDirekt(1);
    EXPECT_TRUE(ablauf.Ausfuehren(geraet, false));
    EXPECT_EQ(bericht->IsAbgebrochen(), 0);

    log.clear();
    bericht->m_nHtmlModus = 1;
    EXPECT_FALSE(ablauf.Ausfuehren(geraet, false));
    EXPECT_EQ(bericht->IsAbgebrochen(), 1);
    EXPECT_EQ(log, (Log{"aufbauen(erstellt)", "abschliessen(erstellt)", "html", "vorbereiten", "beenden"}));
}

TEST(Bericht, WindowClosesAfterPreviewButNotDuringItsPrint)
{
    int geschlossen = 0;
    CBerichtAblauf ablauf;
    ablauf.SetSchliessen([&] { ++geschlossen; });
    ablauf.PreviewBeendet();
    EXPECT_EQ(geschlossen, 0);  // no auto close

    ablauf.SetAutoClose(1);
    ablauf.PreviewBeendet();
    EXPECT_EQ(geschlossen, 1);

    // The preview's Print button: the preview ends, the print runs, and the
    // window closes only after it.
    ablauf.DruckAusVorschauBeginnt();
    ablauf.PreviewBeendet();
    EXPECT_EQ(geschlossen, 1);
    EXPECT_EQ(ablauf.IsDruckAusVorschau(), 1);
    ablauf.DruckBeendet();
    EXPECT_EQ(geschlossen, 2);
    EXPECT_EQ(ablauf.IsDruckAusVorschau(), 0);
    ablauf.DruckBeendet();
    EXPECT_EQ(geschlossen, 2);
}

TEST(Bericht, ReplacingTheReportDeletesTheOldOne)
{
    Log log;
    CBerichtAblauf ablauf;
    ablauf.SetBericht(std::make_unique<CProtokollBericht>(log));
    CBericht* zweiter = ablauf.SetBericht(std::make_unique<CProtokollBericht>(log));
    EXPECT_EQ(ablauf.GetBericht(), zweiter);
    ablauf.SetBericht(nullptr);
    EXPECT_EQ(ablauf.GetBericht(), nullptr);
    EXPECT_EQ(TheDruckKopfFussDruck().GetSeitenFormat(), "Seite %d");
}

TEST(Bericht, AReportKeepsItsPageFormatWhenTheOneBeforeItIsDeleted)
{
    Log log;
    CBerichtAblauf ablauf;
    ablauf.SetBericht(std::make_unique<CProtokollBericht>(log));
    ablauf.SetBericht(std::make_unique<CProtokollBericht>(log));  // the first one resets the format
    CProtokollGeraet geraet(log);
    ablauf.Ausfuehren(geraet, true);
    EXPECT_EQ(TheDruckKopfFussDruck().GetSeitenFormat(), "Seite %3d");
    ablauf.SetBericht(nullptr);
}

}  // namespace
