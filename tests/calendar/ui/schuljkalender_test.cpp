// The school-year calendar view driven through its grid: the month rows and
// their colours, drags over days, the take-over into the lesson group, and
// the value sheet's counts, factor and tooltips.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <QTableView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "base/schuljahrbasis.h"
#include "base/ui/titeltip.h"
#include "calendar/ui/schuljkalender.h"
#include "calendar/ui/schuljkalwerte.h"
#include "grid/ui/vsflexgridex.h"
#include "model/ferien.h"
#include "model/gru.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "views/maske.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "calendar/ui/sjkal_testferien.h"
#include "support/ui/gittermaus.h"

namespace {

// A school year of exactly 39 weeks, Monday 7 September 2026 to Friday
// 4 June 2027, with autumn holidays and a public holiday.
class SchuljKalenderTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20260907, 20270604, 0, {{20261102, 20261106, false}, {20261008, 20261008, true}});
        m_pHerbst = Ferien("Herbst", 20261102, 20261106, false);
        m_pFeiertag = Ferien("Tag", 20261008, 20261008, true);
        m_pGru = m_Schule.wpf;
        m_pGru->Reset();
        m_pView = std::make_unique<CSchuljKalender>();
        m_pView->resize(1200, 700);
        m_pView->OnInitialUpdate(m_pGru, nullptr);
    }
    void TearDown() override
    {
        m_pView.reset();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    static CFerien* Ferien(const std::string& name, int von, int bis, bool feiertag)
    {
        return SjKalTestFerien(name, von, bis, feiertag);
    }

    [[nodiscard]] CVSFlexGridEx& Grid() const { return m_pView->Grid(); }
    [[nodiscard]] int Zeile(int ymd) const { return m_pView->ZeileVonDatum(testenv::Datum(ymd)); }
    [[nodiscard]] static int Spalte(int ymd) { return CSchuljKalender::SpalteVonDatum(testenv::Datum(ymd)); }
    [[nodiscard]] std::uint32_t Farbe(int ymd) const
    {
        return static_cast<std::uint32_t>(Grid().GetCellPropertyAt(grid::Zelle::Hintergrund, Zeile(ymd), Spalte(ymd)));
    }
    // A left-button drag from one day to another.
    void Ziehen(int vonYmd, int bisYmd)
    {
        gittermaus::Maus(Grid(), QEvent::MouseButtonPress, Zeile(vonYmd), Spalte(vonYmd));
        gittermaus::Maus(Grid(), QEvent::MouseMove, Zeile(bisYmd), Spalte(bisYmd));
        gittermaus::Maus(Grid(), QEvent::MouseButtonRelease, Zeile(bisYmd), Spalte(bisYmd));
    }
    [[nodiscard]] QString Text(int id) const { return static_cast<QLabel*>(m_pView->Steuerelement(id))->text(); }

    CFerien* m_pHerbst = nullptr;
    CFerien* m_pFeiertag = nullptr;
    CGru* m_pGru = nullptr;
    std::unique_ptr<CSchuljKalender> m_pView;
};

TEST_F(SchuljKalenderTest, OneRowPerMonthWithTheDaysPaintedByTheirState)
{
    const CVSFlexGridEx& g = Grid();
    EXPECT_EQ(m_pView->windowTitle(), "Schuljahreskalender");
    ASSERT_EQ(g.GetRows(), 11);  // heading, September to June
    ASSERT_EQ(g.GetCols(), 44);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "2026");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "September");
    EXPECT_EQ(g.GetTextMatrix(10, 0), "2027");
    EXPECT_EQ(g.GetTextMatrix(10, 1), "Juni");
    // Monday 7 September: every Monday stands in a column 2 + 7k.
    EXPECT_EQ(Spalte(20260907), 9);
    EXPECT_EQ(g.GetTextMatrix(1, 9), "7");
    EXPECT_EQ(g.GetTextMatrix(0, 2), g.GetTextMatrix(0, 9));
    // Before the school year, and cells without a day, are light grey.
    EXPECT_EQ(g.GetTextMatrix(1, 8), "");
    EXPECT_EQ(static_cast<std::uint32_t>(g.GetCellPropertyAt(grid::Zelle::Hintergrund, 1, 8)), CSchuljKalender::kFarbeOhneTag);
    EXPECT_EQ(static_cast<std::uint32_t>(g.GetCellPropertyAt(grid::Zelle::Hintergrund, 1, 43)), CSchuljKalender::kFarbeOhneTag);

    const CSchuljKalFarben& f = m_pView->Farben();
    EXPECT_EQ(Farbe(20260908), f.m_nMarkiert);
    EXPECT_EQ(Farbe(20261103), f.m_nFerien);
    EXPECT_TRUE(g.GetCellPropertyBool(grid::Zelle::Unterstrichen, Zeile(20261103), Spalte(20261103)));
    EXPECT_EQ(Farbe(20261008), f.m_nFeiertag);
    EXPECT_TRUE(g.GetCellPropertyBool(grid::Zelle::Fett, Zeile(20261008), Spalte(20261008)));
    // Saturday and Sunday are bold with five school days a week.
    EXPECT_TRUE(g.GetCellPropertyBool(grid::Zelle::Fett, Zeile(20260912), Spalte(20260912)));
    EXPECT_TRUE(g.GetCellPropertyBool(grid::Zelle::Fett, Zeile(20260913), Spalte(20260913)));
    EXPECT_FALSE(g.GetCellPropertyBool(grid::Zelle::Fett, Zeile(20260911), Spalte(20260911)));

    // German words on the controls; Invertieren stands in for help.
    EXPECT_EQ(static_cast<QPushButton*>(m_pView->Steuerelement(CSchuljKalender::kIdUebernahme))->text(), "Übernahme");
    EXPECT_EQ(static_cast<QPushButton*>(m_pView->Steuerelement(CSchuljKalender::kIdInvertieren))->text(), "Invertieren");
    EXPECT_FALSE(m_pView->Steuerelement(CSchuljKalender::kIdHilfe)->isVisibleTo(m_pView.get()));
    EXPECT_EQ(Text(CSchuljKalender::kIdLegende), "Legende");
    EXPECT_TRUE(Text(CSchuljKalender::kIdLegGruppe).contains("Unterrichtsgruppe"));
    EXPECT_TRUE(Text(CSchuljKalender::kIdLegAndereWoche).contains("Andere Woche"));

    // Layout: the buttons 38 pixels below the grid, the last one 20 pixels
    // from the right; the value sheet under the grid, 350 pixels narrower.
    const QRect gitter = m_pView->Grid().geometry();
    const QRect invertieren = m_pView->Steuerelement(CSchuljKalender::kIdInvertieren)->geometry();
    EXPECT_EQ(invertieren.x() + invertieren.width(), m_pView->width() - 20);
    EXPECT_EQ(invertieren.y() + invertieren.height(), gitter.y() + gitter.height() + 38);
    const QRect blatt = m_pView->Blatt()->geometry();
    EXPECT_EQ(blatt.y(), gitter.y() + gitter.height() + 3);
    EXPECT_EQ(blatt.width(), m_pView->width() - 350);
    // At least 87 pixels high, and as high as its page's texts need.
    EXPECT_GE(blatt.height(), 87);
    EXPECT_GE(blatt.height(), m_pView->Blatt()->sizeHint().height());
}

TEST_F(SchuljKalenderTest, ADragOverDaysIsTakenOverIntoTheGroup)
{
    Ziehen(20261110, 20261113);  // green days: an interruption
    ASSERT_EQ(m_pView->Kalender().AnzahlBereiche(), 1);
    EXPECT_EQ(Farbe(20261111), m_pView->Farben().m_nLeer);
    EXPECT_EQ(Farbe(20261116), m_pView->Farben().m_nMarkiert);
    // Nothing reaches the group before the take-over; the sheet counts the copy.
    EXPECT_TRUE(m_pGru->m_aUnterbrechungen.empty());
    CSchuljKalenderPropSheet* blatt = m_pView->Blatt();
    ASSERT_NE(blatt, nullptr);
    EXPECT_EQ(blatt->Allg()->Text(CSchuljKalSeite::kIdUnterbrechungen), "Anzahl Unterbrechungen: 1");

    Ziehen(20260907, 20260918);  // from the first day: the period starts later
    EXPECT_EQ(m_pView->Kalender().m_Von, testenv::Datum(20260919));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    static_cast<QPushButton*>(m_pView->Steuerelement(CSchuljKalender::kIdUebernahme))->click();
    EXPECT_EQ(m_pGru->m_Von, testenv::Datum(20260919));
    EXPECT_EQ(m_pGru->m_Bis, testenv::Datum(20270604));
    EXPECT_EQ(m_pGru->m_nDatumFlags & (CGru::kVonLeer | CGru::kBisLeer), 0);
    ASSERT_EQ(m_pGru->m_aUnterbrechungen.size(), 1U);
    EXPECT_EQ(m_pGru->m_aUnterbrechungen[0].m_Von, testenv::Datum(20261110));
    EXPECT_EQ(m_pGru->m_aUnterbrechungen[0].m_Bis, testenv::Datum(20261113));
}

TEST_F(SchuljKalenderTest, PressesThatStartNoMark)
{
    // A white drag ending outside the period is refused with 61105.
    Ziehen(20260907, 20260911);
    testenv::Meldungen().Clear();
    Ziehen(20261201, 20260908);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Der Endpunkt der Unterbrechung liegt nicht in der Unterrichtsgruppe.");
    EXPECT_EQ(m_pView->Kalender().AnzahlBereiche(), 0);
    EXPECT_EQ(Farbe(20261201), m_pView->Farben().m_nMarkiert);

    // A heading press and a day-less cell are cancelled; nothing changes.
    gittermaus::Maus(Grid(), QEvent::MouseButtonPress, 0, 9);
    gittermaus::Maus(Grid(), QEvent::MouseButtonRelease, 0, 9);
    gittermaus::Maus(Grid(), QEvent::MouseButtonPress, 1, 43);
    gittermaus::Maus(Grid(), QEvent::MouseButtonRelease, 1, 43);
    EXPECT_FALSE(m_pView->m_bZiehen);
    EXPECT_EQ(m_pView->Kalender().AnzahlBereiche(), 0);
    EXPECT_EQ(m_pView->Kalender().m_Von, testenv::Datum(20260912));
}

TEST_F(SchuljKalenderTest, WeekDisplayNeedsWeekTypes)
{
    static_cast<QPushButton*>(m_pView->Steuerelement(CSchuljKalender::kIdWochenAnzeige))->click();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "Es werden keine Wochenperiodizitäten dargestellt, weil bei den Schuldaten\n"
              "keine Periodizität eingestellt wurde.");
    EXPECT_FALSE(m_pView->IstWochenAnzeige());
}

TEST_F(SchuljKalenderTest, TheInfoLineNamesTheCurrentDay)
{
    Grid().ZelleWaehlen(Zeile(20261008), Spalte(20261008));
    EXPECT_TRUE(Text(CSchuljKalender::kIdDatum).endsWith("8.10.2026"));
    EXPECT_EQ(Text(CSchuljKalender::kIdKalenderwoche), "Kalenderwoche: 41");
    auto* frei = static_cast<QCheckBox*>(m_pView->Steuerelement(CSchuljKalender::kIdUnterrichtsfrei));
    auto* feiertag = static_cast<QCheckBox*>(m_pView->Steuerelement(CSchuljKalender::kIdFeiertagBox));
    EXPECT_EQ(frei->checkState(), Qt::Checked);
    EXPECT_EQ(feiertag->checkState(), Qt::Checked);
    Grid().ZelleWaehlen(Zeile(20261103), Spalte(20261103));
    EXPECT_EQ(frei->checkState(), Qt::Checked);
    EXPECT_EQ(feiertag->checkState(), Qt::Unchecked);
}

// The value sheet of a lesson valid for the first 13 of the 39 weeks.
TEST_F(SchuljKalenderTest, ValueSheetShowsTheFactorAndItsComputation)
{
    CGru dreizehn;
    dreizehn.m_Bis = testenv::Datum(20261204);
    CUnt unt;
    unt.m_pGru = &dreizehn;
    CSchuljKalenderPropSheet blatt(&unt, nullptr, 0, nullptr, m_pView.get());
    ASSERT_EQ(blatt.count(), 3);
    EXPECT_EQ(blatt.tabText(0), "Allgemeine Daten");
    EXPECT_EQ(blatt.tabText(1), "Daten für Wertrechnung");
    EXPECT_EQ(blatt.tabText(2), "Wertrechnung nur Schultage");
    const CSchuljKalWertrechDaten& daten = *blatt.Daten();
    EXPECT_EQ(daten.Text(CSchuljKalSeite::kIdWochenSchuljahr), "Anzahl Wochen: 39");
    EXPECT_EQ(daten.Text(CSchuljKalSeite::kIdDauer), "Anzahl Wochen: 13");
    EXPECT_EQ(daten.Text(CSchuljKalSeite::kIdFaktor), "0.3333");
    EXPECT_EQ(daten.Tooltip(CSchuljKalSeite::kIdFaktor), "13 / 39 = 0.3333");
    EXPECT_EQ(daten.Tooltip(CSchuljKalSeite::kIdErgebnis),
              "Aliquoter Zeitfaktor = Wochen des Unterrichts / Wochen des Schuljahres\n"
              "Den Wert erhält man durch Multiplikation mit den Wochenstunden und dem Faktor.");
    // The autumn holidays take a week of lessons from both.
    const CSchuljKalWertrechNurST& nurSt = *blatt.NurST();
    EXPECT_EQ(nurSt.Text(CSchuljKalSeite::kIdFaktor), "0.3158");
    EXPECT_EQ(nurSt.Tooltip(CSchuljKalSeite::kIdFaktor), "12 / 38 = 0.3158");
    EXPECT_EQ(nurSt.Tooltip(CSchuljKalSeite::kIdDauer),
              "Dauer des Unterrichts in Wochen (ohne Ferien; begonnene Wochen zählen voll)");
    // The general page names the lesson's shorter duration.
    EXPECT_EQ(blatt.Allg()->Text(CSchuljKalSeite::kIdDauer), "Dauer (Befristung): 12");
    EXPECT_TRUE(blatt.Allg()->Text(CSchuljKalSeite::kIdUnterbrechungen).isEmpty());

    // The tooltip appears over the factor's label.
    blatt.resize(800, 87);
    blatt.setCurrentIndex(1);
    blatt.show();
    QApplication::processEvents();
    QLabel* faktor = daten.Label(CSchuljKalSeite::kIdFaktor);
    ASSERT_NE(faktor, nullptr);
    EXPECT_EQ(daten.ControlAt(faktor->geometry().center()), CSchuljKalSeite::kIdFaktor);
}

TEST_F(SchuljKalenderTest, HolidaysModeCountsHolidays)
{
    CSchuljKalenderPropSheet blatt(nullptr, nullptr, 0, nullptr, m_pView.get());
    ASSERT_EQ(blatt.count(), 1);
    const CSchuljKalWerteAllg& allg = *blatt.Allg();
    EXPECT_EQ(allg.Text(CSchuljKalSeite::kIdUnterbrechungen), "Anzahl Ferien: 1");
    EXPECT_EQ(allg.Text(CSchuljKalSeite::kIdDauer), "Anzahl Ferientage: 5");
    EXPECT_EQ(allg.Text(CSchuljKalSeite::kIdFeiertage), "Anzahl Feiertage: 1");
    EXPECT_EQ(allg.Tooltip(CSchuljKalSeite::kIdDauer), "Die Anzahl der Ferientage beinhaltet auch Wochenenden und Feiertage");
    EXPECT_TRUE(allg.Tooltip(CSchuljKalSeite::kIdWochenPeriode).isEmpty());
}

// A database whose user may not edit; it records what was queued.
class KeinRechtDb final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return false; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 1; }
    int UpdateDbObjekt(CElement0& objekt, int aktion, int /*unterCode*/, int modus, int /*optionen*/) override
    {
        m_aQueue.emplace_back(&objekt, aktion, modus);
        return 1;
    }
    int CheckEdit(const CElement0* /*objekt*/, int art, int /*unterArt*/, int /*modus*/) override
    {
        m_aGefragt.push_back(art);
        return m_bErlaubt ? 1 : 0;
    }
    bool m_bErlaubt = false;
    std::vector<int> m_aGefragt;
    std::vector<std::tuple<const CElement0*, int, int>> m_aQueue;
};

TEST_F(SchuljKalenderTest, ARefusedEditRightCancelsThePressSilentlyAndATakeOverChangesTheGroup)
{
    KeinRechtDb db;
    SetUntDbDienst(&db);
    Ziehen(20261110, 20261113);
    EXPECT_EQ(db.m_aGefragt, std::vector<int>{2});  // the group's edit right
    EXPECT_EQ(m_pView->Kalender().AnzahlBereiche(), 0);
    EXPECT_FALSE(m_pView->m_bZiehen);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    db.m_bErlaubt = true;
    Ziehen(20261110, 20261113);
    EXPECT_EQ(m_pView->Kalender().AnzahlBereiche(), 1);
    m_pView->BefehlAusfuehren(CSchuljKalender::kIdUebernahme);
    SetUntDbDienst(nullptr);
    // The session finds the changed group by comparison; the window queues nothing.
    EXPECT_TRUE(db.m_aQueue.empty());
}

TEST_F(SchuljKalenderTest, ShiftWithTheArrowsMarksLikeADrag)
{
    m_pView->resize(1400, 560);
    m_pView->show();
    QApplication::processEvents();
    Grid().ZelleWaehlen(Zeile(20261110), Spalte(20261110));
    QTableView& tabelle = Grid().Tabelle();
    auto taste = [&tabelle](QEvent::Type art, int key, Qt::KeyboardModifiers umschalt) {
        QKeyEvent ereignis(art, key, umschalt);
        QApplication::sendEvent(&tabelle, &ereignis);
    };
    taste(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    for (int i = 0; i < 2; ++i) {
        taste(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
        taste(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
    }
    EXPECT_EQ(Grid().GetCol(), Spalte(20261112));
    EXPECT_EQ(m_pView->Kalender().AnzahlBereiche(), 0);  // applied only when Shift is let go
    taste(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    ASSERT_EQ(m_pView->Kalender().AnzahlBereiche(), 1);
    EXPECT_EQ(m_pView->Kalender().Bereiche()[0].m_Von, testenv::Datum(20261110));
    EXPECT_EQ(m_pView->Kalender().Bereiche()[0].m_Bis, testenv::Datum(20261112));
}

// A mask that records the navigation commands it receives.
class NavigationsMaske final : public CMaske {
public:
    using CMaske::CMaske;
    void Befehl(int id) override { m_aBefehle.push_back(id); }
    std::vector<int> m_aBefehle;
};

TEST_F(SchuljKalenderTest, HintsReloadTheOpenersCurrentGroup)
{
    CGru* andere = static_cast<CGru*>(fixture::NeuesElement('G', "Kurs"));
    andere->m_Von = testenv::Datum(20261005);
    andere->m_Bis = testenv::Datum(20270301);
    andere->m_aUnterbrechungen.push_back(CTeilbereich{testenv::Datum(20261201), testenv::Datum(20261204)});
    NavigationsMaske maske('G', CMaske::kStammdaten, &Liste('G'));
    maske.m_pAktElement = m_pGru;
    CSchuljKalender view;
    view.resize(1400, 560);
    view.OnInitialUpdate(m_pGru, &maske);
    maske.m_pAktElement = andere;

    view.BefehlAusfuehren(CSchuljKalender::kIdErstesElement + 2);  // next element: the mask's navigation
    EXPECT_EQ(maske.m_aBefehle, std::vector<int>{30002});
    view.OnUpdate(nullptr, 32, nullptr);  // a take-over elsewhere: nothing reloads
    EXPECT_EQ(view.Gruppe(), m_pGru);
    view.OnUpdate(nullptr, 4, nullptr);
    EXPECT_EQ(view.Gruppe(), andere);
    EXPECT_EQ(view.Kalender().m_Von, andere->m_Von);
    EXPECT_EQ(view.Kalender().AnzahlBereiche(), 1);
    EXPECT_EQ(static_cast<std::uint32_t>(view.Grid().GetCellPropertyAt(grid::Zelle::Hintergrund, Zeile(20261202),
                                                                        Spalte(20261202))),
              view.Farben().m_nLeer);
    EXPECT_EQ(view.Blatt()->Allg()->Text(CSchuljKalSeite::kIdUnterbrechungen), "Anzahl Unterbrechungen: 1");
}

TEST_F(SchuljKalenderTest, WeekTypesGreyOtherWeeksAndColourTheWeekDisplay)
{
    testenv::SetSchuljahr(20260907, 20270604, 2, {{20261102, 20261106, false}});
    m_pGru->m_nWochentypen = 0x8000;  // week A only
    CSchuljKalender view;
    view.resize(1400, 560);
    view.OnInitialUpdate(m_pGru, nullptr);
    auto farbe = [&view, this](int ymd) {
        return static_cast<std::uint32_t>(view.Grid().GetCellPropertyAt(grid::Zelle::Hintergrund, Zeile(ymd), Spalte(ymd)));
    };
    const CSchuljKalFarben& f = view.Farben();
    EXPECT_EQ(farbe(20260908), f.m_nMarkiert);     // week A
    EXPECT_EQ(farbe(20260915), f.m_nAndereWoche);  // week B
    EXPECT_FALSE(view.IstMarkiert(testenv::Datum(20260915)));

    view.BefehlAusfuehren(CSchuljKalender::kIdWochenAnzeige);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    ASSERT_TRUE(view.IstWochenAnzeige());
    EXPECT_EQ(farbe(20260908), f.m_aWoche[0]);
    EXPECT_EQ(farbe(20260915), f.m_aWoche[1]);
    EXPECT_EQ(farbe(20261103), f.m_nFerien);
    EXPECT_EQ(static_cast<QLabel*>(view.Steuerelement(CSchuljKalender::kIdWochenLabel + 1))->text(), "Woche B");
    // No marking while the week types are shown.
    gittermaus::Maus(view.Grid(), QEvent::MouseButtonPress, Zeile(20261110), Spalte(20261110));
    gittermaus::Maus(view.Grid(), QEvent::MouseButtonRelease, Zeile(20261112), Spalte(20261112));
    EXPECT_EQ(view.Kalender().AnzahlBereiche(), 0);

    view.BefehlAusfuehren(CSchuljKalender::kIdWochenAnzeige);
    EXPECT_EQ(farbe(20260915), f.m_nAndereWoche);
}

TEST_F(SchuljKalenderTest, ARightButtonPressStartsNoMark)
{
    CVSFlexGridEx& g = Grid();
    QTableView& tabelle = g.SichtFuer(Zeile(20261110));
    const QPointF punkt = tabelle.visualRect(tabelle.model()->index(Zeile(20261110), Spalte(20261110))).center();
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent ereignis(art, punkt, tabelle.viewport()->mapToGlobal(punkt), Qt::RightButton,
                             art == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tabelle.viewport(), &ereignis);
    }
    EXPECT_FALSE(m_pView->m_bZiehen);
    EXPECT_EQ(m_pView->Kalender().AnzahlBereiche(), 0);
    EXPECT_EQ(Farbe(20261110), m_pView->Farben().m_nMarkiert);
}

TEST_F(SchuljKalenderTest, WithoutSchoolYearOrGroupNothingIsMarked)
{
    testenv::SetSchuljahr(0, 0);
    CSchuljKalender view;
    view.resize(1400, 560);
    view.OnInitialUpdate(nullptr, nullptr);
    EXPECT_EQ(view.Grid().GetRows(), 2);
    gittermaus::Maus(view.Grid(), QEvent::MouseButtonPress, 1, 5);
    gittermaus::Maus(view.Grid(), QEvent::MouseButtonRelease, 1, 5);
    EXPECT_FALSE(view.m_bZiehen);
    view.BefehlAusfuehren(CSchuljKalender::kIdUebernahme);  // no group: nothing to write
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(SchuljKalenderTest, TheFocusPageCountsTheChosenFocusPeriod)
{
    CSchuljKalenderBereiche kalender;
    kalender.SetBereich(testenv::Datum(20260907), testenv::Datum(20270604));
    kalender.m_bFokusModus = true;
    kalender.m_nFokusIndex = 1;
    kalender.FokusWochenSetzen(testenv::Datum(20260916), testenv::Datum(20260923), false);  // two weeks
    kalender.m_nFokusIndex = 2;
    kalender.FokusWochenSetzen(testenv::Datum(20261103), testenv::Datum(20261103), false);  // the holiday week
    CSchuljKalenderPropSheet blatt(kalender, m_pView.get());
    ASSERT_EQ(blatt.count(), 1);
    const CSchuljKalWerteSchwerp& seite = *blatt.Schwerp();
    blatt.SetFokusIndex(1);
    EXPECT_EQ(seite.Text(CSchuljKalSeite::kIdTageSchwerpunkt), "Anzahl Tage: 14");
    EXPECT_EQ(seite.Text(CSchuljKalSeite::kIdWochenSchwerpunkt), "Anzahl Wochen: 2");
    EXPECT_EQ(seite.Text(CSchuljKalSeite::kIdSchwerpunkt), "Schwerpunkt");
    blatt.SetFokusIndex(2);  // holidays Monday to Friday and the Sunday, but not the Saturday
    EXPECT_EQ(seite.Text(CSchuljKalSeite::kIdTageSchwerpunkt), "Anzahl Tage: 7");
    EXPECT_EQ(seite.Tooltip(CSchuljKalSeite::kIdWochenSchwerpunkt),
              "Anzahl der Wochen des Schwerpunktes (ganze Ferienwochen werden abgezogen)");
}

}  // namespace
