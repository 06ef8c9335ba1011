// The school-year calendar's printing (print dialog, settings and column
// widths in the views file, the three printouts read back from PDF), the
// holidays pane, the lesson calendar and the window descriptor.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "base/happ.h"
#include "base/inidatei.h"
#include "calendar/ui/schuljkalender.h"
#include "calendar/ui/schuljkalender_berichte.h"
#include "calendar/ui/schuljkalender_ferien.h"
#include "calendar/fenster_sjkalender.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "base/ui/kleinedialoge.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/gru.h"
#include "model/untdatenbank.h"
#include "report/bericht.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/prozessausgabe.h"
#include "support/testenv.h"
#include "calendar/ui/sjkal_testferien.h"
#include "support/ui/gittermaus.h"

namespace {

std::string SjfPdfText(const QString& datei)
{
    return ProzessAusgabe("pdftotext -layout '" + datei.toStdString() + "' - 2>/dev/null");
}

int SjfAnzahl(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1)) ++n;
    return n;
}

// A database that may refuse the holiday action 22 or its right.
class CSjfDatenbank final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 0; }
    int BeginAktion(int aktion, int /*a*/, int /*b*/) override { return aktion == 22 && aktionGesperrt ? 0 : 1; }
    int HatRecht(int recht, int /*unter*/, int /*modus*/) override { return recht == 22 && rechtGesperrt ? 0 : 1; }
    bool aktionGesperrt = false;
    bool rechtGesperrt = false;
};

// The school year of the view tests: Monday 7 September 2026 to Friday
// 4 June 2027 with autumn holidays and one public holiday.
class SjKalFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("sjkalender");
        testenv::SetSchuljahr(20260907, 20270604, 0, {{20261102, 20261106, false}, {20261008, 20261008, true}});
        Ferien("Herbst", 20261102, 20261106, false);
        Ferien("Tag", 20261008, 20261008, true);
        m_pGru = m_Schule.wpf;
        m_pGru->Reset();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SetUntDbDienst(nullptr);
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(0, 0);
        m_pApp.reset();
        SchulTest::TearDown();
    }

    static CFerien* Ferien(const std::string& name, int von, int bis, bool feiertag)
    {
        return SjKalTestFerien(name, von, bis, feiertag);
    }

    // The print dialog confirmed with list `liste` and `spalten` columns.
    static void Waehlen(CSchuljKalender& view, int liste, int spalten, int breite = 0)
    {
        view.m_fnDruckDialogLauf = [liste, spalten, breite](CGridDruckDlg& dlg) {
            dlg.m_nListenArt = liste;
            dlg.m_Layout.nAnzahlSpalten = static_cast<std::int16_t>(spalten);
            dlg.m_Layout.nSpaltenBreite = static_cast<std::int16_t>(breite);
            return true;
        };
    }

    std::string Drucken(CSchuljKalender& view, const char* name)
    {
        if (view.GetBericht() == nullptr) return {};
        view.GetBericht()->SetDirekt(1);
        const QString datei = m_Ordner.filePath(QString::fromLatin1(name));
        view.SetPdfDatei(datei);
        view.CReportView::FilePrint();  // the report the dialog chose, without asking again
        return SjfPdfText(datei);
    }

    static void Ziehen(CSchuljKalender& view, int vonYmd, int bisYmd)
    {
        auto zelle = [&view](int ymd) {
            const CDatum d = testenv::Datum(ymd);
            return std::pair{view.ZeileVonDatum(d), CSchuljKalender::SpalteVonDatum(d)};
        };
        const auto [z1, s1] = zelle(vonYmd);
        const auto [z2, s2] = zelle(bisYmd);
        gittermaus::Maus(view.Grid(), QEvent::MouseButtonPress, z1, s1);
        gittermaus::Maus(view.Grid(), QEvent::MouseMove, z2, s2);
        gittermaus::Maus(view.Grid(), QEvent::MouseButtonRelease, z2, s2);
    }

    static void Waehle(CSchuljKalender& view, int ymd)
    {
        const CDatum d = testenv::Datum(ymd);
        view.Grid().Select(view.ZeileVonDatum(d), CSchuljKalender::SpalteVonDatum(d));
    }

    std::unique_ptr<CHApp> m_pApp;
    QTemporaryDir m_Ordner;
    CGru* m_pGru = nullptr;
};

// ---- settings, widths, print dialog ----------------------------------------------

TEST_F(SjKalFensterTest, PrintSettingsAndColumnWidthsComeFromTheViewsFileAndGoBack)
{
    AnsichtSchreiben("schoolyearcalendar", "ColWidths", "320,320,250,");
    AnsichtSchreiben("schoolyearcalendar", "ANZ-SPALTEN", "7");
    AnsichtSchreiben("schoolyearcalendar", "RAND-LINKS", "");
    AnsichtSchreiben("schoolyearcalendar", "QUERFORMAT", "0");
    {
        CSchuljKalender view;
        EXPECT_EQ(view.Spaltenbreite(0), 500);  // the stored default reads wider
        EXPECT_EQ(view.Spaltenbreite(1), 900);
        EXPECT_EQ(view.Spaltenbreite(2), 250);
        EXPECT_EQ(view.DruckWerte().m_nAnzSpalten, 7);
        EXPECT_EQ(view.Seite().GetRandLinks(), 5);  // empty keeps the default
        EXPECT_EQ(view.Seite().GetRandOben(), 10);
        EXPECT_FALSE(view.Seite().IsQuerformat());
    }
    EXPECT_EQ(AnsichtZahl("schoolyearcalendar", "RAND-LINKS", -1), 5);
    EXPECT_EQ(AnsichtZahl("schoolyearcalendar", "ANZ-SPALTEN", -1), 7);
    EXPECT_EQ(AnsichtText("schoolyearcalendar", "ColWidths"), "500,900,250,");
}

TEST_F(SjKalFensterTest, PrintDialogTakesItsValuesOverOnOkOnly)
{
    CSchuljKalender view;
    view.OnInitialUpdate(m_pGru, nullptr);
    view.m_fnDruckDialogLauf = [](CGridDruckDlg& dlg) {
        dlg.m_Layout.nAnzahlSpalten = 12;
        return false;
    };
    EXPECT_FALSE(view.DruckDialog());
    EXPECT_EQ(view.DruckWerte().m_nAnzSpalten, 0);
    EXPECT_EQ(view.GetBericht(), nullptr);

    // No column count: as many as fit, 21 when fewer than 2 fit; a
    // negative width becomes automatic.
    int passen = -1;
    view.m_fnDruckDialogLauf = [&passen](CGridDruckDlg& dlg) {
        dlg.m_Layout.nAnzahlSpalten = 0;
        dlg.m_Layout.nSpaltenBreite = -4;
        passen = dlg.GetMaxSpalten();
        return true;
    };
    ASSERT_TRUE(view.DruckDialog());
    EXPECT_EQ(view.DruckWerte().m_nAnzSpalten, passen < 2 ? 21 : passen);
    EXPECT_EQ(view.DruckWerte().m_nSpaltenbreite, 0);
    EXPECT_NE(dynamic_cast<CSjKalenderGitterBericht*>(view.GetBericht()), nullptr);

    Waehlen(view, 3, 10);
    EXPECT_FALSE(view.DruckDialog());  // no such list
}

// ---- the printouts --------------------------------------------------------------

TEST_F(SjKalFensterTest, SchoolDaysAndFreeDaysListTheRunsOfTheGroupsCalendar)
{
    CSchuljKalender view;
    view.resize(1200, 700);
    view.OnInitialUpdate(m_pGru, nullptr);

    Waehlen(view, 1, 10);
    ASSERT_TRUE(view.DruckDialog());
    const std::string schultage = Drucken(view, "schultage.pdf");
    EXPECT_NE(schultage.find("Schuljahreskalender"), std::string::npos);
    EXPECT_NE(schultage.find("Von Datum"), std::string::npos);
    EXPECT_NE(schultage.find("Unt.Gru: " + m_pGru->m_strName), std::string::npos);
    EXPECT_NE(schultage.find("7.9.2026"), std::string::npos);
    EXPECT_NE(schultage.find("7.10.2026"), std::string::npos);
    EXPECT_NE(schultage.find("9.10.2026"), std::string::npos);
    EXPECT_NE(schultage.find("1.11.2026"), std::string::npos);
    EXPECT_NE(schultage.find("7.11.2026"), std::string::npos);
    EXPECT_NE(schultage.find("4.6.2027"), std::string::npos);  // the last run ends with the range
    EXPECT_EQ(schultage.find("2.11.2026"), std::string::npos);

    Waehlen(view, 2, 10);
    ASSERT_TRUE(view.DruckDialog());
    const std::string frei = Drucken(view, "frei.pdf");
    EXPECT_NE(frei.find("Freie Tage"), std::string::npos);
    EXPECT_EQ(SjfAnzahl(frei, "Unt.Gru"), 2);
    EXPECT_NE(frei.find("8.10.2026"), std::string::npos);
    EXPECT_NE(frei.find("2.11.2026"), std::string::npos);
    EXPECT_NE(frei.find("6.11.2026"), std::string::npos);
}

TEST_F(SjKalFensterTest, WithoutAMarkedDayTheFreeDaysAreOneRunOverTheRange)
{
    CSchuljKalenderFerien view;  // no group: nothing has the marked colour
    view.resize(1200, 700);
    view.OnInitialUpdate(nullptr, nullptr);
    for (int tag = 20261109; tag <= 20261113; ++tag) EXPECT_TRUE(view.IstMarkiert(testenv::Datum(tag)));
    // The school days are marked; the holiday pane's days between them are not.
    Waehlen(view, 2, 10);
    ASSERT_TRUE(view.DruckDialog());
    const std::string frei = Drucken(view, "ferienfrei.pdf");
    EXPECT_NE(frei.find("Schuljahr 2026/2027"), std::string::npos);
    EXPECT_NE(frei.find("2.11.2026"), std::string::npos);

    CSchuljKalender leer;
    leer.resize(1200, 700);
    leer.OnInitialUpdate(nullptr, nullptr);
    Waehlen(leer, 1, 10);
    ASSERT_TRUE(leer.DruckDialog());
    EXPECT_EQ(SjfAnzahl(Drucken(leer, "leer1.pdf"), ".20"), 0);
    Waehlen(leer, 2, 10);
    ASSERT_TRUE(leer.DruckDialog());
    const std::string alle = Drucken(leer, "leer2.pdf");
    EXPECT_EQ(SjfAnzahl(alle, "Unterricht: "), 1);
    EXPECT_NE(alle.find("7.9.2026"), std::string::npos);
    EXPECT_NE(alle.find("4.6.2027"), std::string::npos);
}

TEST_F(SjKalFensterTest, CalendarPrintoutRunsInBlocksOfDayColumns)
{
    CSchuljKalender view;
    view.resize(1200, 700);
    view.OnInitialUpdate(m_pGru, nullptr);
    const int letzte = view.LetzteSpalte();
    EXPECT_GE(letzte, 33);
    EXPECT_LE(letzte, 44);

    Waehlen(view, 0, 22);
    ASSERT_TRUE(view.DruckDialog());
    auto* bericht = dynamic_cast<CSjKalenderGitterBericht*>(view.GetBericht());
    ASSERT_NE(bericht, nullptr);
    EXPECT_EQ(bericht->Zellen(), 21);
    const int spalten = std::min(letzte, 43) - 2 + 1;
    const int bloecke = (spalten + 19) / 20;
    const std::string text = Drucken(view, "gitter.pdf");
    EXPECT_EQ(SjfAnzahl(text, "September"), bloecke);
    EXPECT_EQ(SjfAnzahl(text, "Juni"), bloecke);

    // With one or two columns per page each block holds one day column.
    for (const int c : {1, 2}) {
        Waehlen(view, 0, c);
        ASSERT_TRUE(view.DruckDialog());
        EXPECT_EQ(dynamic_cast<CSjKalenderGitterBericht*>(view.GetBericht())->Zellen(), 2);
    }
}

// ---- the holidays pane ------------------------------------------------------------

TEST_F(SjKalFensterTest, MarkedHolidaysAreNamedAndTakenOverIntoTheHolidayList)
{
    CSchuljKalenderFerien view;
    view.resize(1200, 700);
    view.OnInitialUpdate(nullptr, nullptr);
    ASSERT_EQ(view.FerienListe().size(), 1U);
    EXPECT_TRUE(view.Steuerelement(CSchuljKalender::kIdUebernahme)->isVisibleTo(&view));
    EXPECT_FALSE(view.Steuerelement(CSchuljKalender::kIdInvertieren)->isVisibleTo(&view));

    Ziehen(view, 20261221, 20270101);
    Ziehen(view, 20270215, 20270219);
    ASSERT_EQ(view.FerienListe().size(), 3U);
    EXPECT_EQ(view.FerienListe()[1]->m_strName, "Ferien1");
    EXPECT_EQ(view.FerienListe()[1]->m_strLangname, "21.12.2026-1.1.2027");
    EXPECT_EQ(view.FerienListe()[2]->m_strName, "Ferien2");
    EXPECT_EQ(TheFerienListe().Elemente().size(), 2U);  // nothing written yet

    // Marking from the first school day is refused.
    testenv::Meldungen().Clear();
    Ziehen(view, 20260907, 20260911);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("ersten Schultag"), std::string::npos);
    EXPECT_EQ(view.FerienListe().size(), 3U);

    // A day inside a holiday becomes school again: the holiday shrinks.
    Ziehen(view, 20270219, 20270219);
    EXPECT_EQ(view.FerienListe()[2]->m_Bis.GetTag(), testenv::Datum(20270218).GetTag());

    ASSERT_TRUE(view.UebernahmeFerien());
    const auto liste = TheFerienListe().Elemente();
    ASSERT_EQ(liste.size(), 4U);
    const std::vector<std::string> namen{"Herbst", "Ferien1", "Ferien2", "Tag"};
    for (std::size_t i = 0; i < namen.size(); ++i) EXPECT_EQ(liste[i]->m_strName, namen[i]);
    EXPECT_EQ(static_cast<const CFerien*>(liste[3].get())->m_nFlagF, 1);
}

TEST_F(SjKalFensterTest, PublicHolidaysAreSwitchedPerDayAndNamedByTheirDate)
{
    CSchuljKalenderFerien view;
    view.resize(1200, 700);
    view.OnInitialUpdate(nullptr, nullptr);
    auto* box = static_cast<QCheckBox*>(view.Steuerelement(CSchuljKalender::kIdFeiertagBox));
    EXPECT_TRUE(box->isEnabled());

    Waehle(view, 20261125);
    box->click();
    ASSERT_EQ(view.FeiertagListe().size(), 2U);
    EXPECT_EQ(view.FeiertagListe()[1]->m_strName, "25.11.");
    EXPECT_EQ(view.FeiertagListe()[1]->m_strLangname, "25.11.2026");

    // A day inside the autumn holidays: the holiday stays whole.
    Waehle(view, 20261104);
    box->setChecked(true);
    view.FeiertagUmschalten();
    ASSERT_EQ(view.FerienListe().size(), 1U);
    EXPECT_EQ(view.FerienListe()[0]->m_Von.GetTag(), testenv::Datum(20261102).GetTag());
    EXPECT_EQ(view.FerienListe()[0]->m_Bis.GetTag(), testenv::Datum(20261106).GetTag());

    // Unchecked: the public holiday of the day goes.
    Waehle(view, 20261125);
    box->setChecked(false);
    view.FeiertagUmschalten();
    EXPECT_EQ(view.FeiertagListe().size(), 2U);
    for (const CFerien* f : view.FeiertagListe()) EXPECT_NE(f->m_strName, "25.11.");

    // The names dialog: a school day shows 61205, a public holiday opens it.
    testenv::Meldungen().Clear();
    const CDatum schultag = testenv::Datum(20261110);
    view.FerienBenennen(view.ZeileVonDatum(schultag), CSchuljKalender::SpalteVonDatum(schultag));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("rechte Maustaste"), std::string::npos);
    view.m_fnNamenDlg = [](CKurznameDlg& dlg) {
        EXPECT_EQ(dlg.m_strKurzname, "Tag");
        dlg.m_strKurzname = "Einheit";
        dlg.m_strLangname = "Tag der Einheit";
        return true;
    };
    const CDatum tag = testenv::Datum(20261008);
    view.FerienBenennen(view.ZeileVonDatum(tag), CSchuljKalender::SpalteVonDatum(tag));
    EXPECT_EQ(view.FeiertagListe()[0]->m_strName, "Einheit");
    EXPECT_EQ(view.FeiertagListe()[0]->m_strLangname, "Tag der Einheit");
}

TEST_F(SjKalFensterTest, RefusedActionOrRightKeepsTheHolidayListAsItWas)
{
    CSjfDatenbank db;
    db.aktionGesperrt = true;
    SetUntDbDienst(&db);
    CSchuljKalenderFerien view;
    view.resize(1200, 700);
    view.OnInitialUpdate(nullptr, nullptr);
    Ziehen(view, 20261221, 20270101);
    ASSERT_EQ(view.FerienListe().size(), 2U);
    EXPECT_FALSE(view.UebernahmeFerien());
    view.OkUebernahme();  // stays open with its edits
    EXPECT_EQ(view.FerienListe().size(), 2U);
    ASSERT_EQ(TheFerienListe().Elemente().size(), 2U);
    EXPECT_EQ(TheFerienListe().Elemente()[0]->m_strName, "Herbst");

    db.aktionGesperrt = false;
    db.rechtGesperrt = true;
    CSchuljKalenderFerien ohneRecht;
    ohneRecht.resize(1200, 700);
    ohneRecht.OnInitialUpdate(nullptr, nullptr);
    EXPECT_FALSE(ohneRecht.Steuerelement(CSchuljKalender::kIdUebernahme)->isVisibleTo(&ohneRecht));
    EXPECT_FALSE(ohneRecht.Steuerelement(CSchuljKalender::kIdOk)->isVisibleTo(&ohneRecht));
    EXPECT_EQ(static_cast<QPushButton*>(ohneRecht.Steuerelement(CSchuljKalender::kIdAbbrechen))->text(), "Schließen");
}

// ---- the lesson calendar ------------------------------------------------------------

TEST_F(SjKalFensterTest, LessonCalendarIsReadOnlyAndCountsWeekendsWithTheFridayBefore)
{
    CSchuljKalenderUnt view;
    view.resize(1200, 700);
    view.OnInitialUpdate(nullptr, nullptr);
    for (const int id : {CSchuljKalender::kIdUebernahme, CSchuljKalender::kIdOk, CSchuljKalender::kIdAbbrechen,
                         CSchuljKalender::kIdInvertieren})
        EXPECT_FALSE(view.Steuerelement(id)->isVisibleTo(&view));
    const auto farbe = [&view](int ymd) {
        const CDatum d = testenv::Datum(ymd);
        return view.Grid().GetCellPropertyAt(grid::Zelle::Hintergrund, view.ZeileVonDatum(d),
                                             CSchuljKalender::SpalteVonDatum(d));
    };
    const int vorher = farbe(20261110);
    Ziehen(view, 20261110, 20261120);
    EXPECT_EQ(farbe(20261110), vorher);

    // Without a lesson nothing is valid: no day, no weekend is marked.
    EXPECT_FALSE(view.IstMarkiert(testenv::Datum(20261114)));
}

// ---- the descriptor -------------------------------------------------------------------

TEST(SjKalenderFenster, ViewAndTitleFollowWhatTheOwnerPasses)
{
    CGru gru;
    gru.m_strName = "WPF";
    CElement element;
    element.m_strName = "Hu";
    element.m_strLangname = "Huber";
    int fokus = 0;
    struct Fall {
        CSjKalenderAufruf aufruf;
        SjKalAnsicht ansicht;
        std::string titel;
    };
    const std::vector<Fall> faelle{
        {{}, SjKalAnsicht::Normal, "Schuljahreskalender"},
        {{.m_bFerien = true}, SjKalAnsicht::Ferien, "Schuljahreskalender"},
        {{.m_pGru = &gru}, SjKalAnsicht::Normal, "Unterrichtsgruppe WPF"},
        {{.m_pElement = &element}, SjKalAnsicht::Element, "Absenzen - Huber"},
        {{.m_pFokus = &fokus, .m_nFokusPerioden = 0}, SjKalAnsicht::Normal, "Schuljahreskalender"},
        {{.m_pFokus = &fokus, .m_nFokusPerioden = 2}, SjKalAnsicht::Schwerpunkt, "Schuljahreskalender"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(SjKalAnsichtWaehlen(fall.aufruf), fall.ansicht);
        EXPECT_EQ(SjKalTitel(fall.aufruf), fall.titel);
    }
}

TEST(SjKalenderFenster, AnOpenWindowComesToTheFrontAndKeepsItsGroup)
{
    int erzeugt = 0;
    int vorne = 0;
    std::string titel;
    CGru* gruppe = nullptr;
    auto* rahmen = reinterpret_cast<CHorixMDIChildWnd*>(&erzeugt);  // never dereferenced here
    CSjKalenderRahmen dienste;
    dienste.m_fnErzeugen = [&](CFensterSjKalender&, const CSjKalenderAufruf& aufruf, SjKalAnsicht, const std::string& t) {
        ++erzeugt;
        titel = t;
        gruppe = aufruf.m_pGru;
        return rahmen;
    };
    dienste.m_fnNachVorne = [&](CHorixMDIChildWnd&) { ++vorne; };
    dienste.m_fnGruppe = [&](CHorixMDIChildWnd&, CGru* gru, const std::string& t) {
        gruppe = gru;
        titel = t;
    };
    int geschlossen = 0;
    dienste.m_fnSchliessen = [&](CHorixMDIChildWnd&) { ++geschlossen; };
    SetSjKalenderRahmen(dienste);
    CGru a;
    a.m_strName = "A";
    CGru b;
    b.m_strName = "B";
    {
        CFensterSjKalender fenster;
        EXPECT_EQ(fenster.m_nBreite, 1020);
        EXPECT_EQ(fenster.m_nHoehe, 360);
        fenster.Oeffnen({.m_pGru = &a});
        fenster.Oeffnen({.m_pGru = &b});
        EXPECT_EQ(erzeugt, 1);
        EXPECT_EQ(vorne, 1);
        EXPECT_EQ(gruppe, &a);
        fenster.SetGruppe(&b);
        EXPECT_EQ(gruppe, &b);
        EXPECT_EQ(titel, "Unterrichtsgruppe B");
        fenster.FensterGeschlossen();
        fenster.Oeffnen({.m_pGru = &b});
        EXPECT_EQ(erzeugt, 2);
    }
    EXPECT_EQ(geschlossen, 1);  // the open window goes with its descriptor
    SetSjKalenderRahmen({});
}

}  // namespace
