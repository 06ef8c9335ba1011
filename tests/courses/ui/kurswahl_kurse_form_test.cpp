// The course pane driven offscreen over a recording window: the rows and
// colours it shows, its gestures and buttons, drops, the kept heading sort
// and the options it keeps in the view settings.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include "base/anzeigefarben.h"
#include "base/happ.h"
#include "base/standardbefehle.h"
#include "courses/kursdetail_zeilen.h"
#include "courses/ui/kurswahl_kurse_form.h"
#include "courses/kurswahlschule.h"
#include "grid/ui/vsflexgridex.h"
#include "support/anwendung_testplattform.h"

namespace {

class CTestFenster final : public ISkwKursFenster {
public:
    CStudent* GetStudent() const override { return m_pStudent; }
    CWal* GetWahl() const override { return m_pWahl; }
    CKla* GetKlasse() const override { return m_pKlasse; }
    const std::vector<CKurs*>& GetKurse() const override { return m_apKurse; }
    void SetAlternativSpalten(int anzahl) override { m_nSpalten = anzahl; }
    void AddKurseToWahl(const std::vector<CKurs*>& kurse, CWal* zeile) override
    {
        m_aHinzu.push_back(kurse);
        m_pHinzuZeile = zeile;
    }
    void RemoveEintraege() override { ++m_nEntfernt; }
    void ExtendAllWahlen() override { ++m_nErweitert; }
    void SetKurseNichtWaehlbar() override { ++m_nNichtWaehlbar; }
    void SetOptionen(bool parallel, bool naechsteZeile) override
    {
        m_bParallel = parallel;
        m_bNaechste = naechsteZeile;
    }
    void SetKursSortierung(int flags, bool geaendert) override
    {
        m_nSortFlags = flags;
        if (geaendert) ++m_nSortWechsel;
    }
    void ShowKurs(const CKursDetailAnfrage& anfrage) override { m_pGezeigt = anfrage.m_pKurs; }
    void MarkKursStunden(CUnt* unt) override { m_pMarkiert = unt; }
    void FlushHints() override {}
    void OnViewActivated() override { ++m_nAktiviert; }
    void WahlGridBefehl(int id) override { m_aBefehle.push_back(id); }

    CStudent* m_pStudent = nullptr;
    CWal* m_pWahl = nullptr;
    CKla* m_pKlasse = nullptr;
    std::vector<CKurs*> m_apKurse;
    int m_nSpalten = -1;
    std::vector<std::vector<CKurs*>> m_aHinzu;
    CWal* m_pHinzuZeile = nullptr;
    int m_nEntfernt = 0;
    int m_nErweitert = 0;
    int m_nNichtWaehlbar = 0;
    bool m_bParallel = false;
    bool m_bNaechste = false;
    int m_nSortFlags = 0;
    int m_nSortWechsel = 0;
    const CKurs* m_pGezeigt = nullptr;
    const CUnt* m_pMarkiert = nullptr;
    int m_nAktiviert = 0;
    std::vector<int> m_aBefehle;
};

class KurswahlKurseFormTest : public KurswahlSchulTest {
protected:
    void SetUp() override
    {
        KurswahlSchulTest::SetUp();
        GleicheTeilung();
        m_Fenster.m_apKurse = KursListe();
        m_pStudent = &Student("s", m_Schule.k1a);
        m_Fenster.m_pStudent = m_pStudent;
        m_Fenster.m_pKlasse = m_Schule.k1a;
        m_Schule.k1a->m_nJahrgang = 11;
    }
    static std::vector<std::string> Faecher(const CVSFlexGridEx& g)
    {
        std::vector<std::string> namen;
        for (int z = 1; z < g.GetRows(); ++z) namen.push_back(g.GetTextMatrix(z, 0));
        return namen;
    }
    CTestFenster m_Fenster;
    CStudent* m_pStudent = nullptr;
};

TEST_F(KurswahlKurseFormTest, ThePaneListsTheCoursesNoLineNamesGreenWhereTheyFit)
{
    CWal& zeile = Waehle(*m_pStudent, {{m_pKd2, m_pD2}}, m_pKd2, m_pD2);
    Waehle(*m_pStudent, {{m_pKd1, m_pD1}, {m_pKe1, m_pE1}});
    m_Fenster.m_pWahl = nullptr;
    CSkwKursForm form(m_Fenster);
    const CVSFlexGridEx& g = form.Grid();
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Studt");
    EXPECT_EQ(g.GetCols(), 6);
    EXPECT_EQ(Faecher(g), (std::vector<std::string>{"M1", "M2"}));
    EXPECT_EQ(m_Fenster.m_nSpalten, 2);
    EXPECT_EQ(form.KlasseLabel().text(), QStringLiteral("Klasse: 1a"));
    EXPECT_EQ(form.JahrgangLabel().text(), QStringLiteral("Jahrgangsstufe: 11"));
    const CAnzeigeFarben& farben = AnzeigeFarben();
    // M1 shares the division mark of the first line's D2.
    EXPECT_EQ(g.ZelleRef(1, 0).hintergrund, farben.m_nKurswahlNormal);
    m_Fenster.m_pWahl = &zeile;  // in place of D2 it fits
    form.Recolour();
    EXPECT_EQ(g.ZelleRef(1, 0).hintergrund, farben.m_nKurswahlPasst);
    EXPECT_EQ(g.ZelleRef(1, 5).hintergrund, farben.m_nKurswahlPasst);

    // A course taken out of the lines is listed again.
    zeile.RemoveAlternative(m_pKd2, m_pD2, nullptr);
    DetachKurs(zeile, *m_pStudent);
    form.Refresh();
    EXPECT_EQ(Faecher(g), (std::vector<std::string>{"D2", "M1", "M2"}));

    for (const int id : {CSkwKursForm::kPfeilLinks, CSkwKursForm::kPfeilRechts, CSkwKursForm::kPfeilAlle}) {
        EXPECT_FALSE(form.Knopf(id).toolTip().isEmpty()) << id;
        EXPECT_LE(form.Knopf(id).toolTip().size(), 80) << id;
    }
    EXPECT_EQ(form.Knopf(CSkwKursForm::kPfeilAlle).toolTip(),
              QStringLiteral("Kurs als Alternativkurs in alle gleichen Kurswahlen aufnehmen"));
    EXPECT_EQ(form.Option(CSkwKursForm::kNaechsteZeile).text(),
              QStringLiteral("&Nächste Wahlzeile nach Kurseintragung"));
}

TEST_F(KurswahlKurseFormTest, GesturesAndButtonsCallTheWindowWithTheRightCourses)
{
    CWal& zeile = Waehle(*m_pStudent, {{m_pKe1, m_pE1}});
    m_Fenster.m_pWahl = &zeile;
    CSkwKursForm form(m_Fenster);
    CVSFlexGridEx& g = form.Grid();
    ASSERT_EQ(Faecher(g), (std::vector<std::string>{"D1", "D2", "M1", "M2"}));

    g.SetMausZelle(0, 0);  // the heading row
    form.OnDoppelklick();
    EXPECT_TRUE(m_Fenster.m_aHinzu.empty());
    g.SetMausZelle(2, 1);
    form.OnDoppelklick();
    ASSERT_EQ(m_Fenster.m_aHinzu.size(), 1U);
    EXPECT_EQ(m_Fenster.m_aHinzu[0], (std::vector<CKurs*>{form.KursInZeile(2)}));
    EXPECT_EQ(m_Fenster.m_pHinzuZeile, &zeile);

    // The left arrow takes the selected courses in selection order.
    g.SetIsSelected(1, false);
    g.SetIsSelected(2, false);
    g.SetIsSelected(3, true);
    g.SetIsSelected(1, true);
    form.OnPfeilLinks();
    ASSERT_EQ(m_Fenster.m_aHinzu.size(), 2U);
    std::vector<std::string> namen;
    for (const CKurs* k : m_Fenster.m_aHinzu[1]) namen.push_back(k->GetFachName());
    EXPECT_EQ(namen.size(), 2U);
    EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()), (std::set<std::string>{"D1", "M1"}));

    form.Knopf(CSkwKursForm::kPfeilRechts).click();
    form.Knopf(CSkwKursForm::kPfeilAlle).click();
    form.OnNichtWaehlbar();
    EXPECT_EQ(m_Fenster.m_nEntfernt, 1);
    EXPECT_EQ(m_Fenster.m_nErweitert, 1);
    EXPECT_EQ(m_Fenster.m_nNichtWaehlbar, 1);

    // A row change shows the course in the detail form and marks its hours.
    form.OnZeilenwechsel(1, 3);
    EXPECT_EQ(m_Fenster.m_pGezeigt, form.KursInZeile(3));
    EXPECT_EQ(m_Fenster.m_pMarkiert, form.KursInZeile(3)->m_pUnt);

    // Activation shows the current row's course again.
    g.Select(2, 0);
    m_Fenster.m_pGezeigt = nullptr;
    form.OnAktiviert();
    EXPECT_EQ(m_Fenster.m_nAktiviert, 1);
    EXPECT_EQ(m_Fenster.m_pGezeigt, form.KursInZeile(2));

    // The choice grid's navigation, print and preview pass through.
    for (const int id : {29999, 30000, 30003, 30004, befehl::kDrucken, 57608, befehl::kSeitenansicht}) form.OnBefehl(id);
    EXPECT_EQ(m_Fenster.m_aBefehle, (std::vector<int>{30000, 30003, befehl::kDrucken, befehl::kSeitenansicht}));
}

TEST_F(KurswahlKurseFormTest, OnlyAlternativesDraggedFromTheChoiceGridAreDroppedHere)
{
    CSkwKursForm form(m_Fenster);
    const int andere = 0;
    struct Fall {
        int art;
        const void* quelle;
        int entfernt;
    };
    for (const Fall& fall : {Fall{CSkwKursForm::kZiehKurse, &form, 0}, Fall{CSkwKursForm::kZiehKurse, &andere, 0},
                             Fall{CSkwKursForm::kZiehAlternativen, &form, 0},
                             Fall{CSkwKursForm::kZiehAlternativen, &andere, 1}}) {
        m_Fenster.m_nEntfernt = 0;
        std::unique_ptr<QMimeData> daten(CSkwKursForm::ZiehDaten(fall.art, fall.quelle, {}));
        form.OnAblage(daten.get());
        EXPECT_EQ(m_Fenster.m_nEntfernt, fall.entfernt) << fall.art;
    }
    QMimeData fremd;
    fremd.setText(QStringLiteral("D1"));
    form.OnAblage(&fremd);
    form.OnAblage(nullptr);
    EXPECT_EQ(m_Fenster.m_nEntfernt, 1);

    // The drag data carry kind, source and courses in order.
    const std::vector<CKurs*> kurse{m_Fenster.m_apKurse[2], m_Fenster.m_apKurse[0]};
    std::unique_ptr<QMimeData> daten(CSkwKursForm::ZiehDaten(CSkwKursForm::kZiehKurse, &form, kurse));
    const void* quelle = nullptr;
    std::vector<CKurs*> gelesen;
    EXPECT_EQ(CSkwKursForm::ZiehArt(daten.get(), &quelle, &gelesen), CSkwKursForm::kZiehKurse);
    EXPECT_EQ(quelle, &form);
    EXPECT_EQ(gelesen, kurse);
}

TEST_F(KurswahlKurseFormTest, AHeadingSortSurvivesARefreshAndAnOrderOfZeroIsNotApplied)
{
    CSkwKursForm form(m_Fenster);
    CVSFlexGridEx& g = form.Grid();
    // Sort by lesson number descending through the heading's event.
    short ordnung = 2;
    emit g.vorSortieren(3, ordnung);
    g.Select(1, 3);
    g.SetSort(ordnung);
    ASSERT_EQ(Faecher(g), (std::vector<std::string>{"E1", "M2", "M1", "D2", "D1"}));
    form.Refresh();
    EXPECT_EQ(Faecher(g), (std::vector<std::string>{"E1", "M2", "M1", "D2", "D1"}));

    short keine = 0;
    emit g.vorSortieren(3, keine);
    form.Refresh();
    EXPECT_EQ(Faecher(g), (std::vector<std::string>{"D1", "D2", "M1", "M2", "E1"}));
}

TEST_F(KurswahlKurseFormTest, TheOptionsComeFromAndGoBackToTheViewSettings)
{
    CHApp app(AnwendungTestPlattform(testenv::FreshDir("kurswahlkurse")));
    app.SetupSettingsStores(std::nullopt);
    {
        CSkwKursForm form(m_Fenster);
        EXPECT_FALSE(form.Option(CSkwKursForm::kParallel).isChecked());
        EXPECT_EQ(m_Fenster.m_nSortFlags, 256);
        EXPECT_EQ(m_Fenster.m_nSortWechsel, 0);
        form.Option(CSkwKursForm::kParallel).setChecked(true);
        form.Option(CSkwKursForm::kFachSortierung).setChecked(true);
        EXPECT_TRUE(m_Fenster.m_bParallel);
        EXPECT_FALSE(m_Fenster.m_bNaechste);
        EXPECT_EQ(m_Fenster.m_nSortFlags, 1024);
        EXPECT_EQ(m_Fenster.m_nSortWechsel, 1);
    }
    EXPECT_EQ(app.GetSettingInt("StudKursWahl", "LektSort", 0, 3), 1024);
    CTestFenster zweites;
    zweites.m_apKurse = m_Fenster.m_apKurse;
    CSkwKursForm form(zweites);
    EXPECT_TRUE(form.Option(CSkwKursForm::kParallel).isChecked());
    EXPECT_FALSE(form.Option(CSkwKursForm::kNaechsteZeile).isChecked());
    EXPECT_TRUE(form.Option(CSkwKursForm::kFachSortierung).isChecked());
    EXPECT_TRUE(zweites.m_bParallel);
    EXPECT_EQ(zweites.m_nSortFlags, 1024);
    EXPECT_EQ(Faecher(form.Grid()).size(), 5U);  // without student every course
}

}  // namespace
