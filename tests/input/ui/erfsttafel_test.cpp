// The curriculum form above the list of curricula driven like a user: lines
// typed, refused, removed and pasted, classes assigned and removed, and the
// grid print, read back from the model and the grid.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QSplitter>

#include "base/happ.h"
#include "base/land.h"
#include "base/statusleiste.h"
#include "base/winstil.h"
#include "base/ziehinfo.h"
#include "document/hdoc.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/ui/vsflexgridex.h"
#include "input/sttafelzeilen.h"
#include "input/sttestatdienst.h"
#include "input/ui/erfsttafel.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/modellglobale.h"
#include "model/sttafel.h"
#include "report/bericht.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/rasterdruckeinst.h"
#include "views/ui/grid.h"

namespace {

// Remembers the texts the form puts into the status bar.
class CMerkLeiste final : public CStatusLeiste {
public:
    void StartProgress(int /*maximum*/, int /*textNr*/) override {}
    void StartProgressText(int /*maximum*/, std::string_view /*titel*/) override {}
    void StepProgress(int /*position*/, std::string_view /*detail*/) override {}
    void HideProgress() override {}
    void SetProgressText(std::string_view /*text*/) override {}
    void ShowAlert(std::string_view /*text*/, int /*flags*/) override {}
    void SetPaneTextId(int textNr, int zeile, int /*flags*/) override { texte.emplace_back(textNr, zeile); }
    std::vector<std::pair<int, int>> texte;
};

// The status bar known to the model for one test.
struct CLeisteAngemeldet {
    explicit CLeisteAngemeldet(CStatusLeiste& leiste) { ModellGlobaleAnlegen(&leiste, "/opt/horix/bin/horix"); }
    ~CLeisteAngemeldet() { ModellStatusLeisteVergessen(); }
    CLeisteAngemeldet(const CLeisteAngemeldet&) = delete;
    CLeisteAngemeldet& operator=(const CLeisteAngemeldet&) = delete;
};

class ErfStTafelTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
    }
    void TearDown() override
    {
        fenster.reset();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    void Oeffnen()
    {
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('S', masktyp::kSd));
        maske = def.CreateMaske();
        ASSERT_NE(maske, nullptr);
        fenster = std::make_unique<QSplitter>(Qt::Vertical);
        auto* liste = new CGrid(*maske);
        form = new CErfStTafel(*maske, liste);
        fenster->addWidget(form);
        fenster->addWidget(liste);
        sicht = liste;
        fenster->resize(1000, 700);
        fenster->show();
        QApplication::processEvents();
        sicht->Gitter().ZelleWaehlen(maske->FindZeile(m_Schule.ahs), 1);
        QApplication::processEvents();
    }
    bool Tippe(int zeile, int spalte, const char* text)
    {
        CVSFlexGridEx& g = form->Gitter();
        g.ZelleWaehlen(zeile, spalte);
        if (!g.BearbeitungBeginnen()) return false;
        g.SetEditText(text);
        return g.BearbeitungBeenden(true);
    }
    CStTafel& Tafel() { return *m_Schule.ahs; }

    CHDoc m_Doc;
    std::unique_ptr<QSplitter> fenster;
    CMaske* maske = nullptr;
    CErfStTafel* form = nullptr;
    CGrid* sicht = nullptr;
};

TEST_F(ErfStTafelTest, LinesAreTypedRefusedAndRemoved)
{
    m_Schule.ma->m_strFachgruppe = "NAT";
    Oeffnen();
    ASSERT_EQ(form->GetTafel(), &Tafel());
    CVSFlexGridEx& g = form->Gitter();
    EXPECT_EQ(g.GetRows(), 2);
    EXPECT_EQ(g.GetTextMatrix(0, kSttSpalteName), "Fach");
    EXPECT_EQ(g.GetTextMatrix(1, 0), "*");

    DatenbankRecorder db;
    EXPECT_TRUE(Tippe(1, kSttSpalteName, "DE"));
    EXPECT_TRUE(Tippe(2, kSttSpalteName, "NAT"));
    EXPECT_TRUE(Tippe(3, kSttSpalteName, "M*"));
    ASSERT_EQ(Tafel().m_aFaecher.size(), 3u);
    EXPECT_EQ(Tafel().m_aFaecher[0].m_cArt, 'F');
    EXPECT_EQ(Tafel().m_aFaecher[1].m_cArt, 'G');
    EXPECT_EQ(Tafel().m_aFaecher[2].m_cArt, 'W');
    EXPECT_EQ(g.GetRows(), 5);
    EXPECT_TRUE(m_Doc.IsModified());

    // An unknown subject asks first; No cancels the edit.
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(Tippe(4, kSttSpalteName, "QQ"));
    EXPECT_EQ(Tafel().m_aFaecher.size(), 3u);
    testenv::Meldungen().antwort = IDOK;

    // Weekly hours and the refused block size 2.
    EXPECT_TRUE(Tippe(1, kSttSpalteWst, "4,5"));
    EXPECT_EQ(Tafel().m_aFaecher[0].m_nWochenMax, 5);
    testenv::Meldungen().Clear();
    EXPECT_FALSE(Tippe(1, kSttSpalteBlock, "2"));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_TRUE(Tippe(1, kSttSpalteBlock, "2,2"));
    EXPECT_EQ(Tafel().m_aFaecher[0].m_aBloecke.size(), 2u);
    // Class columns cannot be edited; erasing a name and leaving removes it.
    EXPECT_TRUE(Tippe(2, kSttSpalteName, ""));
    g.ZelleWaehlen(1, kSttSpalteName);
    ASSERT_EQ(Tafel().m_aFaecher.size(), 2u);
    EXPECT_EQ(Tafel().m_aFaecher[1].m_strFach, "M*");
}

TEST_F(ErfStTafelTest, ClassesAreAssignedRemovedAndShowTheirHours)
{
    Oeffnen();
    Tippe(1, kSttSpalteName, "DE");
    form->m_fnKlassenWahl = [this](CElementPtrListe&) {
        return std::optional<std::vector<CKla*>>({m_Schule.k1a, m_Schule.k2a});
    };
    form->OnAssignClasses();
    CVSFlexGridEx& g = form->Gitter();
    ASSERT_EQ(g.GetCols(), kSttFesteSpalten + 2);
    EXPECT_EQ(g.GetTextMatrix(0, kSttFesteSpalten), "1a");
    EXPECT_EQ(g.GetTextMatrix(1, kSttFesteSpalten), "0");
    EXPECT_EQ(m_Schule.k2a->m_pStTafel, &Tafel());
    EXPECT_FALSE(g.GetTextMatrix(1, kSttFesteSpalten + 1).empty());

    g.ZelleWaehlen(1, kSttFesteSpalten);
    form->OnRemoveClasses();
    EXPECT_EQ(m_Schule.k1a->m_pStTafel, nullptr);
    EXPECT_EQ(g.GetCols(), kSttFesteSpalten + 1);
    EXPECT_EQ(g.GetTextMatrix(0, kSttFesteSpalten), "2a");
}

TEST_F(ErfStTafelTest, CopyPasteDeleteAndPrint)
{
    Oeffnen();
    Tippe(1, kSttSpalteName, "DE");
    Tippe(2, kSttSpalteName, "MA");
    form->OnCopy();
    CVSFlexGridEx& g = form->Gitter();
    g.ZelleWaehlen(1, kSttSpalteName);
    g.SetRowSel(2);
    form->OnDelete();
    EXPECT_TRUE(Tafel().m_aFaecher.empty());
    EXPECT_EQ(g.GetRows(), 2);
    form->OnPaste();
    ASSERT_EQ(Tafel().m_aFaecher.size(), 2u);
    EXPECT_EQ(g.GetTextMatrix(2, kSttSpalteName), "MA");

    // A cancelled print dialog prints nothing and changes nothing.
    int gefragt = 0;
    form->m_fnDruckDialog = [&gefragt](GridDruckLayout& layout, CElementPtrListe&, CElementPtrListe&) {
        ++gefragt;
        EXPECT_EQ(layout.nAnzahlSpalten, 9999);
        return false;
    };
    m_Doc.SetModifiedFlag(false);
    EXPECT_FALSE(form->Drucken(true, false));
    EXPECT_EQ(gefragt, 1);
    EXPECT_FALSE(m_Doc.IsModified());
}

// The print takes its settings from the views manager's grid print
// settings and puts what the dialog confirmed back there; the document
// changes only when they did.
TEST_F(ErfStTafelTest, PrintKeepsItsSettingsWithTheViewsManager)
{
    Oeffnen();
    Tippe(1, kSttSpalteName, "DE");
    Tafel().m_strLangname = "Unterstufe";
    form->Langname()->setText("Unterstufe");
    CMask0& einst = TheAnsichtenVerw().GetGridDruck();
    einst.m_nLehrplan2 = 6;
    einst.m_nSpaltenKopf = 1;
    einst.m_DruckSchrift.m_nGroesse = 130;
    einst.m_Layout.SetOrientierung(CSeitenLayout::kQuerformat);
    GridDruckLayout gezeigt;
    form->m_fnDruckDialog = [&gezeigt](GridDruckLayout& layout, CElementPtrListe&, CElementPtrListe&) {
        gezeigt = layout;
        layout.nAnzahlSpalten = 0;
        layout.nSpaltenBreite = -3;
        layout.bBeschriftungJedeSeite = 2;
        return true;
    };
    struct Gedruckt {
        std::string titel;
        int fix = -1;
        bool quer = false;
        int groesse = 0;
    };
    std::vector<Gedruckt> gedruckt;
    form->m_fnBerichtAusgabe = [&gedruckt](CBericht& bericht, bool) {
        bericht.Erstellen();
        gedruckt.push_back({bericht.m_strTitel, bericht.m_nFixSpalten, bericht.m_pLayout->IsQuerformat(),
                            bericht.m_pSchrift->m_nGroesse});
    };
    m_Doc.SetModifiedFlag(false);
    ASSERT_TRUE(form->Drucken(false, false));
    EXPECT_EQ(gezeigt.nAnzahlSpalten, 9999);
    EXPECT_EQ(gezeigt.nSpaltenBreite, 6);
    EXPECT_EQ(gezeigt.nBeschriftung, 1);
    // Out-of-range values are corrected before they are kept.
    EXPECT_EQ(einst.m_nLehrplan1, 10);
    EXPECT_EQ(einst.m_nLehrplan2, 0);
    EXPECT_EQ(einst.m_nErsteKopfSpalte, 2);
    EXPECT_TRUE(m_Doc.IsModified());
    ASSERT_EQ(gedruckt.size(), 1u);
    EXPECT_EQ(gedruckt[0].titel, einst.m_strName + ": AHS Unterstufe");
    EXPECT_EQ(gedruckt[0].fix, 2);
    EXPECT_TRUE(gedruckt[0].quer);
    EXPECT_EQ(gedruckt[0].groesse, 130);

    // Confirmed unchanged: printed, the document stays as it was.
    form->m_fnDruckDialog = [](GridDruckLayout&, CElementPtrListe&, CElementPtrListe&) { return true; };
    m_Doc.SetModifiedFlag(false);
    ASSERT_TRUE(form->Drucken(true, true));
    EXPECT_FALSE(m_Doc.IsModified());
    ASSERT_EQ(gedruckt.size(), 2u);
    EXPECT_EQ(gedruckt[1].groesse, 130);
}

TEST_F(ErfStTafelTest, DroppedSubjectsBecomeLinesWhereTheyAreDropped)
{
    Oeffnen();
    Tippe(1, kSttSpalteName, "DE");
    Tippe(2, kSttSpalteName, "EN*");
    CDragInfo* ziehen = StartDrag('F', nullptr);
    ziehen->AddObject(m_Schule.ma, "MA");
    ziehen->AddObject(m_Schule.sp, "SP");
    CVSFlexGridEx& g = form->Gitter();
    g.SetMausZelle(2, kSttSpalteName);
    int wirkung = 0;
    emit g.abgelegt(nullptr, wirkung, 1, 0, 0.0F, 0.0F);
    EndDrag();
    ASSERT_EQ(Tafel().m_aFaecher.size(), 4u);
    EXPECT_EQ(Tafel().m_aFaecher[1].m_strFach, "MA");
    EXPECT_EQ(Tafel().m_aFaecher[2].m_strFach, "SP");
    EXPECT_EQ(Tafel().m_aFaecher[3].m_strFach, "EN*");
    EXPECT_EQ(g.GetTextMatrix(3, kSttSpalteName), "SP");
}

TEST_F(ErfStTafelTest, EnteringALineColumnNamesItInTheStatusBar)
{
    CMerkLeiste leiste;
    const CLeisteAngemeldet angemeldet(leiste);
    Oeffnen();
    Tippe(1, kSttSpalteName, "DE");
    CVSFlexGridEx& g = form->Gitter();
    leiste.texte.clear();
    // A line's fixed columns: line 1 of the heading, the field's help topic.
    const std::pair<int, int> faelle[] = {
        {kSttSpalteWst, 1000}, {kSttSpalteBlock, 11050}, {kSttSpalteName, 1053}};
    for (const auto& [spalte, text] : faelle) {
        g.ZelleWaehlen(1, spalte);
        ASSERT_FALSE(leiste.texte.empty());
        EXPECT_EQ(leiste.texte.back(), std::make_pair(text, 1));
    }
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 131072 + 12122);
    // The empty row for a new line is entered at its name and says nothing,
    // nor do the class columns.
    leiste.texte.clear();
    g.ZelleWaehlen(g.GetRows() - 1, kSttSpalteWst);
    EXPECT_EQ(g.GetCol(), kSttSpalteName);
    EXPECT_EQ(g.GetRow(), g.GetRows() - 1);
    ASSERT_TRUE(g.BearbeitungBeginnen());
    g.SetEditText("MA");
    ASSERT_TRUE(g.BearbeitungBeenden(true));
    ASSERT_EQ(Tafel().m_aFaecher.size(), 2u);
    EXPECT_EQ(Tafel().m_aFaecher[1].m_strFach, "MA");
    g.ZelleWaehlen(2, kSttSpalteWst);
    EXPECT_EQ(g.GetCol(), kSttSpalteWst);
    leiste.texte.clear();
    if (g.GetCols() > kSttFesteSpalten) g.ZelleWaehlen(1, kSttFesteSpalten);
    EXPECT_TRUE(leiste.texte.empty());
    fenster.reset();
}

TEST_F(ErfStTafelTest, ActiveColumnsAreKeptAndTheStatisticsColumnFollowsTheState)
{
    CPlattformAngaben plattform;
    plattform.konfigOrdner = testenv::FreshDir("erfsttafel_spalten");
    plattform.tempOrdner = plattform.konfigOrdner;
    auto app = std::make_unique<CHApp>(plattform);
    app->SetupSettingsStores(std::nullopt);
    // Stored flags cannot switch off a line column; outside DE/BAWU the
    // statistics column stays off.
    AnsichtSchreiben("lessontable", "ColsActive", "000001");
    struct Fall {
        const char* bundesland;
        bool versteckt;
        const char* gespeichert;
    };
    for (const Fall& fall : {Fall{"", true, "111110"}, Fall{"BAWU", false, "111111"}}) {
        SetLandKz("DE");
        SetBundeslandKz(fall.bundesland);
        Oeffnen();
        EXPECT_EQ(form->Gitter().GetColHidden(kSttSpalteEStat), fall.versteckt) << fall.bundesland;
        fenster.reset();
        EXPECT_EQ(AnsichtText("lessontable", "ColsActive"), fall.gespeichert) << fall.bundesland;
    }
    SetBundeslandKz("");
    SetLandKz("");
    app.reset();
}

TEST_F(ErfStTafelTest, DoubleClickOpensTheEStatPropertiesOrTheLessonsInBadenWuerttemberg)
{
    Tafel().m_aFaecher.resize(2);
    Tafel().m_aFaecher[0].m_strFach = "DE";
    Tafel().m_aFaecher[1].m_strFach = "MA";
    std::vector<std::pair<CSttFach*, CKla*>> geoeffnet;
    const SttEStatOeffner vorher = SetSttEStatOeffner([&geoeffnet](ISttEStatAnsicht&, CSttFach& zeile, CKla& kla) {
        geoeffnet.emplace_back(&zeile, &kla);
        return true;
    });
    // A class column shows the lessons of the line for the curriculum.
    std::vector<std::pair<CSttFach*, CStTafel*>> unterricht;
    const SttUntOeffner untVorher = SetSttUntOeffner([&unterricht](ISttEStatAnsicht&, CSttFach& zeile, CStTafel& tafel, bool) {
        unterricht.emplace_back(&zeile, &tafel);
    });
    const auto doppelklick = [this](int zeile, int spalte) {
        form->Gitter().ZelleWaehlen(zeile, spalte);
        emit form->Gitter().doppelklick();
    };
    SetLandKz("DE");
    SetBundeslandKz("BAWU");
    Oeffnen();
    // Without a class only the message.
    doppelklick(2, kSttSpalteEStat);
    EXPECT_TRUE(geoeffnet.empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Bitte ordnen Sie der Stundentafel eine Klasse zu"),
              std::string::npos);

    m_Schule.k1b->m_pStTafel = &Tafel();
    m_Schule.k2a->m_pStTafel = &Tafel();
    form->FillGrid();
    doppelklick(2, kSttSpalteEStat);
    doppelklick(1, kSttSpalteName);
    doppelklick(1, kSttFesteSpalten);  // a class column: another dialog
    doppelklick(3, kSttSpalteName);    // the empty row
    ASSERT_EQ(geoeffnet.size(), 2U);
    EXPECT_EQ(geoeffnet[0], (std::pair<CSttFach*, CKla*>{&Tafel().m_aFaecher[1], m_Schule.k1b}));
    EXPECT_EQ(geoeffnet[1].first, &Tafel().m_aFaecher[0]);
    EXPECT_EQ(unterricht, (std::vector<std::pair<CSttFach*, CStTafel*>>{{&Tafel().m_aFaecher[0], &Tafel()}}));

    // The arrows of the dialog step through the rows.
    form->Gitter().ZelleWaehlen(1, kSttSpalteName);
    EXPECT_EQ(form->SttZeileBewegen(1), &Tafel().m_aFaecher[1]);
    EXPECT_EQ(form->Gitter().GetRow(), 2);
    EXPECT_EQ(form->SttZeileBewegen(-5), nullptr);
    EXPECT_EQ(form->Gitter().GetRow(), 2);

    SetBundeslandKz("");
    doppelklick(1, kSttSpalteName);
    EXPECT_EQ(geoeffnet.size(), 2U);
    EXPECT_EQ(unterricht.size(), 1U);
    SetLandKz("");
    SetSttEStatOeffner(vorher);
    SetSttUntOeffner(untVorher);
}

}  // namespace
