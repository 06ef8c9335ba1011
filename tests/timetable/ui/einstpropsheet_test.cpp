// The format sheet on the screen: every page changes its field of the
// working copy and "Übernahme" writes it into the format and lays its
// timetable views out again; Cancel drops only what was not applied; the
// Range page refuses a from value above its to value; the field editors
// close each other and are committed as the sheet says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "grid/ui/kurzedits.h"
#include "base/schrift.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "timetable/einstfenster.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/ui/einstalg.h"
#include "timetable/ui/einstpropsheet.h"
#include "timetable/ui/einstwahl.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/stpeinstlayout.h"

namespace {

int g_nEinstSheetGeaendert = 0;
void EinstSheetTestGeaendert() { ++g_nEinstSheetGeaendert; }

// A field editor that counts what the sheet asks of it.
struct SEinstTestEditor final : CEinstEditor {
    explicit SEinstTestEditor(IEinstSheet& sheet) : CEinstEditor(sheet)
    {
        m_fnFensterSchliessen = [this] { zu = true; };
    }
    int commits = 0;
    bool zu = false;
    int code = 0;
    int art = 0;
    void Commit() override
    {
        ++commits;
        CEinstEditor::Commit();
    }
};

class EinstPropSheetTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        testenv::Meldungen().Clear();
        m_pVorherGeaendert = SetDokumentGeaendertFn(&EinstSheetTestGeaendert);
        g_nEinstSheetGeaendert = 0;
        m_Stp.m_strName = "Kla1";
        m_Stp.m_nErstePeriode = 1;
        m_Stp.m_nLetztePeriode = 6;
        m_Stp.m_nErsteWochenStunde = 1;
        m_Stp.m_nLetzteWochenStunde = 30;
        m_Stp.m_nKopfStil = 8;  // not a style of the table
        TheDaten().m_pEinstStp = &m_Stp;
        TheDaten().m_pEinstLayout = nullptr;
        SetEinstEditorOeffner([this](int code, CFenster&) {
            IEinstSheet* sheet = GetEinstSheet();
            if (sheet == nullptr) return;
            auto& editor = m_aEditoren.emplace_back(std::make_unique<SEinstTestEditor>(*sheet));
            editor->code = code;
            editor->art = editor->m_nArt;
        });
    }
    void TearDown() override
    {
        m_pSheet.reset();
        SetEinstEditorOeffner({});
        CEinstAlg::SetGrundformWahl({});
        TheDaten().m_pEinstStp = nullptr;
        TheDaten().m_pEinstLayout = nullptr;
        SetDokumentGeaendertFn(m_pVorherGeaendert);
        testenv::Meldungen().Clear();
        SchuljahrSchulTest::TearDown();
    }
    CEinstPropSheet& Sheet()
    {
        if (!m_pSheet) {
            m_pSheet = std::make_unique<CEinstPropSheet>(nullptr);
            m_pSheet->m_fnFensterSchliessen = [this] { ++m_nGeschlossen; };
            m_pSheet->show();
        }
        return *m_pSheet;
    }
    template <class T>
    static T& Control(const QWidget& seite, int id)
    {
        T* control = seite.findChild<T*>(QString::number(id));
        if (control == nullptr) throw std::runtime_error("control " + std::to_string(id));
        return *control;
    }
    static void Klick(const QWidget& seite, int id) { Control<QPushButton>(seite, id).click(); }
    void Zeige(QWidget& seite) { Sheet().Seiten().setCurrentWidget(&seite); }

    CStp m_Stp{'K', 1};
    std::unique_ptr<CEinstPropSheet> m_pSheet;
    std::vector<std::unique_ptr<SEinstTestEditor>> m_aEditoren;
    int m_nGeschlossen = 0;
    DokumentGeaendertFn m_pVorherGeaendert = nullptr;
};

TEST_F(EinstPropSheetTest, EveryPageEditsTheFormatOnlyThroughApply)
{
    CEinstPropSheet& sheet = Sheet();
    ASSERT_EQ(sheet.Seiten().count(), 4);
    EXPECT_EQ(sheet.Seiten().tabText(1), "Auswahl (Bereich)");
    EXPECT_EQ(GetEinstSheet(), static_cast<IEinstSheet*>(&sheet));

    // General: a percentage.
    Control<QLineEdit>(sheet.Allgemein(), CEinstAlg::kIdLupe).setText("20");
    // Range: the to-period.
    Zeige(sheet.Bereich());
    sheet.Bereich().Bis1().setText("3");
    // Layout 1: the heading sunken.
    Zeige(sheet.Layout1());
    EXPECT_TRUE(sheet.Layout1().Radio(0, 0).isChecked());  // style 8 shows raised
    sheet.Layout1().Radio(0, 1).click();
    // Layout 2: changed lessons in red.
    Zeige(sheet.Layout2());
    Control<QCheckBox>(sheet.Layout2(), 10673).click();
    Zeige(sheet.Allgemein());
    EXPECT_EQ(m_Stp.m_nKopfStil, 8);
    EXPECT_EQ(m_Stp.m_nLetztePeriode, 6);

    Klick(sheet.Allgemein(), CEinstPropSheet::kIdUebernahme);
    EXPECT_EQ(m_Stp.m_nProzentLupe, 50);
    EXPECT_EQ(m_Stp.m_nLetztePeriode, 3);
    EXPECT_EQ(m_Stp.m_nKopfStil, 2);
    EXPECT_TRUE(m_Stp.HatFlag(CStp::kGeaendertRot));
    EXPECT_FALSE(m_Stp.HatFlag(CStp::kZeitrasterBereich));
    EXPECT_EQ(g_nEinstSheetGeaendert, 1);
    EXPECT_EQ(m_nGeschlossen, 0);
}

TEST_F(EinstPropSheetTest, CancelLosesOnlyWhatWasNotApplied)
{
    CEinstPropSheet& sheet = Sheet();
    Zeige(sheet.Layout1());
    sheet.Layout1().Radio(1, 2).click();  // occupied flat
    Klick(sheet.Layout1(), CEinstPropSheet::kIdUebernahme);
    EXPECT_EQ(m_Stp.m_nBelegtStil, 4);
    sheet.Layout1().Radio(1, 4).click();  // occupied white
    Klick(sheet.Layout1(), CEinstPropSheet::kIdAbbrechen);
    EXPECT_EQ(m_Stp.m_nBelegtStil, 4);
    EXPECT_EQ(m_nGeschlossen, 1);
}

TEST_F(EinstPropSheetTest, RangeRefusesAFromAboveItsTo)
{
    CEinstPropSheet& sheet = Sheet();
    Zeige(sheet.Bereich());
    sheet.Bereich().Von1().setText("5");
    sheet.Bereich().Bis1().setText("3");
    Klick(sheet.Bereich(), CEinstPropSheet::kIdOk);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("5  -  3"), std::string::npos);
    EXPECT_EQ(m_Stp.m_nErstePeriode, 1);
    EXPECT_EQ(g_nEinstSheetGeaendert, 0);
    EXPECT_EQ(m_nGeschlossen, 0);
    // Leaving the page shows the refusal but goes on.
    Zeige(sheet.Layout1());
    EXPECT_EQ(sheet.Seiten().currentWidget(), &sheet.Layout1());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);
}

TEST_F(EinstPropSheetTest, LayoutStylesSurviveLeavingTheOtherLayoutPage)
{
    CEinstPropSheet& sheet = Sheet();
    Zeige(sheet.Layout2());
    Zeige(sheet.Layout1());
    sheet.Layout1().Radio(2, 3).click();  // free grey
    Zeige(sheet.Layout2());
    Zeige(sheet.Allgemein());
    EXPECT_EQ(sheet.Kopie().m_nFreiStil, 32);
    EXPECT_EQ(sheet.Kopie().m_nKopfStil, 1);  // the unknown 8 is stored as raised
}

TEST_F(EinstPropSheetTest, GeneralPageDescribesTheFormat)
{
    m_Stp.m_nFormat = 92;
    CEinstAlg& alg = Sheet().Allgemein();
    EXPECT_TRUE(Control<QLabel>(alg, CEinstAlg::kIdFormatText).text().startsWith("Format 92 - Freie Stunden"));
    EXPECT_FALSE(Control<QPushButton>(alg, CEinstAlg::kIdSpalten).isVisible());
    EXPECT_FALSE(Control<QPushButton>(alg, CEinstAlg::kIdFeld).isVisible());
    EXPECT_FALSE(Control<QPushButton>(alg, CEinstAlg::kIdTitel).isEnabled());
    EXPECT_TRUE(Control<QLabel>(alg, CEinstAlg::kIdSpaltenText).text().isEmpty());
    EXPECT_TRUE(Control<QLabel>(alg, CEinstAlg::kIdFeldText).text().isEmpty());

    // The basic-form choice: 20 and 30 swap the heading texts.
    int gefragt = 0;
    CEinstAlg::SetGrundformWahl([&gefragt](int, QWidget*) {
        ++gefragt;
        return std::optional<int>(gefragt == 1 ? 20 : 30);
    });
    Klick(alg, CEinstAlg::kIdFormat);
    EXPECT_EQ(Sheet().Kopie().m_nFormat, 20);
    EXPECT_EQ(Control<QLabel>(alg, CEinstAlg::kIdSpaltenText).text(), "Wochen-Stunden - Überschrift");
    EXPECT_EQ(Control<QLabel>(alg, CEinstAlg::kIdZeilenText).text(), "Überschrift mit Kurznamen");
    Klick(alg, CEinstAlg::kIdFormat);
    EXPECT_EQ(Control<QLabel>(alg, CEinstAlg::kIdSpaltenText).text(), "Überschrift mit Kurznamen");
    EXPECT_EQ(Control<QLabel>(alg, CEinstAlg::kIdZeilenText).text(), "Wochen-Stunden - Überschrift");
    EXPECT_TRUE(Control<QPushButton>(alg, CEinstAlg::kIdFeld).isVisible());
    EXPECT_EQ(m_Stp.m_nFormat, 92);  // not before Apply
}

TEST_F(EinstPropSheetTest, FieldEditorsCloseEachOtherAndFollowApplyAndFormat)
{
    CEinstPropSheet& sheet = Sheet();
    CEinstAlg& alg = sheet.Allgemein();
    Klick(alg, CEinstAlg::kIdSpalten);
    Klick(alg, CEinstAlg::kIdZeilen);
    Klick(alg, CEinstAlg::kIdSpalten);  // already open: nothing
    ASSERT_EQ(m_aEditoren.size(), 2U);
    EXPECT_EQ(m_aEditoren[0]->code, 16);
    EXPECT_EQ(m_aEditoren[0]->art, kEditorWochentage);
    EXPECT_EQ(m_aEditoren[1]->art, kEditorStunden);

    Klick(alg, CEinstAlg::kIdFeld);  // commits and closes both headings
    ASSERT_EQ(m_aEditoren.size(), 3U);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m_aEditoren[static_cast<std::size_t>(i)]->commits, 1);
        EXPECT_TRUE(m_aEditoren[static_cast<std::size_t>(i)]->zu);
    }
    EXPECT_EQ(m_aEditoren[2]->code, 64);
    EXPECT_EQ(m_aEditoren[2]->art, kEditorStundenfeld);
    Klick(alg, CEinstAlg::kIdTitel);
    EXPECT_EQ(m_aEditoren[3]->art, kEditorTitel);

    Klick(alg, CEinstPropSheet::kIdUebernahme);  // committed, still open
    EXPECT_EQ(m_aEditoren[2]->commits, 1);
    EXPECT_FALSE(m_aEditoren[2]->zu);

    // The same format number changes nothing; another closes every editor.
    CEinstAlg::SetGrundformWahl([](int format, QWidget*) { return std::optional<int>(format); });
    Klick(alg, CEinstAlg::kIdFormat);
    EXPECT_FALSE(m_aEditoren[3]->zu);
    CEinstAlg::SetGrundformWahl([](int, QWidget*) { return std::optional<int>(10); });
    Klick(alg, CEinstAlg::kIdFormat);
    EXPECT_EQ(m_aEditoren[2]->commits, 2);
    EXPECT_TRUE(m_aEditoren[2]->zu);
    EXPECT_TRUE(m_aEditoren[3]->zu);
    EXPECT_EQ(sheet.m_apEditoren, (std::array<CEinstEditor*, 4>{}));

    // OK closes the editors without commit.
    Klick(alg, CEinstAlg::kIdZeilen);
    Klick(alg, CEinstPropSheet::kIdOk);
    EXPECT_EQ(m_aEditoren.back()->commits, 1);  // Apply's commit only
    EXPECT_TRUE(m_aEditoren.back()->zu);
    EXPECT_EQ(m_Stp.m_nFormat, 10);
    EXPECT_EQ(m_nGeschlossen, 1);
}

TEST_F(EinstPropSheetTest, BaseFontWithAnotherCellClosesTheEditorsAndRescales)
{
    CEinstPropSheet& sheet = Sheet();
    sheet.Kopie().m_nSpaltenBreite = 100;
    Klick(sheet.Allgemein(), CEinstAlg::kIdFeld);
    ASSERT_EQ(m_aEditoren.size(), 1U);
    CSchrift alt;
    alt.m_nZeichenBreite = 10;
    alt.m_nZeilenHoehe = 20;
    CSchrift neu = alt;
    neu.m_nGroesse = 90;  // another size, the same cell
    sheet.OnBaseFontChanged(alt, neu);
    EXPECT_FALSE(m_aEditoren[0]->zu);
    EXPECT_EQ(sheet.Kopie().m_nSpaltenBreite, 100);
    neu.m_nZeichenBreite = 12;
    sheet.OnBaseFontChanged(alt, neu);
    EXPECT_EQ(m_aEditoren[0]->commits, 1);
    EXPECT_TRUE(m_aEditoren[0]->zu);
    EXPECT_EQ(sheet.Kopie().m_nSpaltenBreite, 120);
    EXPECT_EQ(m_Stp.m_nSpaltenBreite, 0);  // the format waits for Apply
}

TEST_F(EinstPropSheetTest, ApplyLaysOutTheFormatsViewsAgain)
{
    CStpDisView sicht(m_Stp, nullptr);
    sicht.resize(600, 400);
    sicht.show();
    sicht.OnInitialUpdate();
    TheDaten().m_pEinstLayout = &sicht.GetLayout();
    ASSERT_EQ(sicht.GetLayout().GetPeriodenZahl(), 6);
    CEinstPropSheet& sheet = Sheet();
    Zeige(sheet.Bereich());
    sheet.Bereich().Von1().setText("2");
    sheet.Bereich().Bis1().setText("4");
    Klick(sheet.Bereich(), CEinstPropSheet::kIdUebernahme);
    EXPECT_EQ(sicht.GetLayout().GetPeriodenZahl(), 3);
    // Apply without a change still marks the document and lays out again.
    Klick(sheet.Bereich(), CEinstPropSheet::kIdUebernahme);
    EXPECT_EQ(g_nEinstSheetGeaendert, 2);
    EXPECT_EQ(sicht.GetLayout().GetPeriodenZahl(), 3);
}

}  // namespace
