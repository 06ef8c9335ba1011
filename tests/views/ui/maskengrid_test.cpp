// The views overview on screen: the lists of masks and timetable formats,
// their kind filter, the flags set by check boxes with their refusals,
// renaming, new views, deleting, reordering and the column layout.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "document/hdoc.h"
#include "document/stpdatei.h"
#include "grid/ui/vsflexgrid.h"
#include "base/meldung.h"
#include "model/daten.h"
#include "model/untdatenbank.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/ui/maskenform.h"
#include "views/ui/maskengrid.h"

using namespace masktyp;

namespace {

// The database mode: the queued changes, and a refusal of one view.
class CAnsichtenDatenbank final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 0; }
    int UpdateDbObjekt(CElement0& objekt, int aktion, int /*unterCode*/, int modus, int /*optionen*/) override
    {
        gemeldet.push_back({objekt.m_strName, aktion, modus});
        return 1;
    }
    int CheckEdit(const CElement0* objekt, int /*art*/, int /*unterArt*/, int /*modus*/) override
    {
        if (objekt == nullptr || objekt != gesperrt) return 1;
        ShowMeldungText("keine Berechtigung");
        return 0;
    }
    struct SMeldung {
        std::string name;
        int art;
        int modus;
        bool operator==(const SMeldung&) const = default;
    };
    std::vector<SMeldung> gemeldet;
    const CElement0* gesperrt = nullptr;
};

class MaskenGridTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        CAnsichtenVerw& verw = TheAnsichtenVerw();
        verw.DeleteAll();
        testenv::Meldungen().Clear();
        kla = verw.GetOrCreateMask0('K', kSd, 0);
        kla2 = &verw.AppendMask0(verw.CreateMask0('K', kSd));
        leh = &verw.AppendMask0(verw.CreateMask0('L', kSd));
        gang = &verw.AppendMask0(verw.CreateMask0('H', kSd));
        verw.AppendMask0(verw.CreateMask0('K', kUn));
        kla2->m_strName = "K2";
        leh->m_strName = "L3";
        gang->m_strName = "G4";
    }
    void TearDown() override
    {
        grid.reset();
        form.reset();
        TheAnsichtenVerw().DeleteAll();
        TheAnsichtenVerw().m_nUebersichtTyp = 0;
        TheDaten().m_apStpFenster.clear();
        TheDaten().m_pAktStp = nullptr;
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    void Oeffnen(std::uint16_t typ)
    {
        grid.reset();
        form.reset();
        TheAnsichtenVerw().m_nUebersichtTyp = typ;
        form = std::make_unique<CMaskenForm>();
        grid = std::make_unique<CMaskenGrid>();
        form->SetGrid(grid.get());
        grid->SetForm(form.get());
        form->ArtenFuellen(typ);
        grid->OnInitialUpdate();
    }
    // The names of the rows shown.
    [[nodiscard]] std::vector<std::string> Zeilen() const
    {
        std::vector<std::string> namen;
        for (int zeile = 1; zeile < grid->Gitter().GetRows(); ++zeile) {
            if (!grid->Gitter().GetRowHidden(zeile)) namen.push_back(grid->ZeilenObjekt(zeile)->m_strName);
        }
        return namen;
    }
    [[nodiscard]] int Zeile(const CFenster* objekt) const { return grid->ZeileVon(objekt); }
    void Klick(const CFenster* objekt, int logisch)
    {
        grid->Gitter().HakenUmschalten(Zeile(objekt), grid->GridSpalte(logisch));
    }
    [[nodiscard]] bool Haken(const CFenster* objekt, int logisch) const
    {
        const int spalte = grid->GridSpalte(logisch);
        const int zeile = Zeile(objekt);
        return grid->Gitter().GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsInt() == grid::kHakenGesetzt;
    }
    // Whether a box showed line 1 of the text.
    static bool Gemeldet(int nr)
    {
        for (const MeldungBox& box : testenv::Meldungen().boxes) {
            if (box.text.find(LinguaText(nr, 1)) != std::string::npos) return true;
        }
        return false;
    }
    // The short-name dialog answered with the names typed and OK, or Cancel.
    void DialogAntwort(std::string kurz, std::string lang, bool ok = true)
    {
        grid->m_fnDialog = [kurz, lang, ok](QDialog& dialog) {
            auto* namen = dynamic_cast<CKurznameDlg*>(&dialog);
            if (namen == nullptr) return static_cast<int>(QDialog::Rejected);
            namen->show();
            QApplication::processEvents();
            namen->Kurz()->setText(QString::fromStdString(kurz));
            namen->Lang()->setText(QString::fromStdString(lang));
            (ok ? namen->Ok() : namen->Abbrechen())->click();
            return namen->result();
        };
    }

    CHDoc doc;
    CMask0* kla = nullptr;
    CMask0* kla2 = nullptr;
    CMask0* leh = nullptr;
    CMask0* gang = nullptr;
    std::unique_ptr<CMaskenForm> form;
    std::unique_ptr<CMaskenGrid> grid;
};

TEST_F(MaskenGridTest, ListsTheMasksOfItsTypeAndFiltersByKind)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    // A filter that does not fit master-data lists falls back to all.
    verw.m_cArtFilter = 'T';
    Oeffnen(kSd);
    EXPECT_EQ(verw.m_cArtFilter, 0);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{kla->m_strName, "K2", "L3", "G4"}));
    EXPECT_EQ(grid->Gitter().GetCols(), 6);
    EXPECT_EQ(grid->Gitter().GetTextMatrix(Zeile(gang), grid->GridSpalte(CMaskenGrid::kArt)), LinguaText(6025, 1));
    ASSERT_EQ(form->Arten()->count(), 5);  // Alle, Klasse, Lehrer, Fach, Raum
    // "Klasse" chosen in the form: only the class masks.
    form->Arten()->setCurrentIndex(1);
    EXPECT_EQ(verw.m_cArtFilter, 'K');
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{kla->m_strName, "K2"}));
    // "Raum" leaves no row: back to all.
    form->Arten()->setCurrentIndex(4);
    EXPECT_EQ(verw.m_cArtFilter, 0);
    EXPECT_EQ(Zeilen().size(), 4U);
    EXPECT_EQ(form->Arten()->currentIndex(), 0);
    // Entering a row makes its mask current and shows it in the form.
    grid->Gitter().ZelleWaehlen(Zeile(leh), 1);
    EXPECT_EQ(verw.GetAktMaske(), leh);
    EXPECT_EQ(form->Name()->text().toStdString(), "L3");
    // A name typed into the form selects its row.
    form->Name()->setText("K2");
    emit form->Name()->returnPressed();
    EXPECT_EQ(verw.GetAktMaske(), kla2);
}

TEST_F(MaskenGridTest, FlagsFromCheckBoxesAndTheirRefusals)
{
    Oeffnen(kSd);
    EXPECT_TRUE(Haken(kla, CMaskenGrid::kStandard));
    // Query on the standard mask: 10021, the box stays clear.
    Klick(kla, CMaskenGrid::kAbfrage);
    EXPECT_TRUE(Gemeldet(10021));
    EXPECT_FALSE(Haken(kla, CMaskenGrid::kAbfrage));
    EXPECT_FALSE(kla->HatOption('A'));
    // Query on a corridor mask: 61245.
    Klick(gang, CMaskenGrid::kAbfrage);
    EXPECT_TRUE(Gemeldet(61245));
    EXPECT_FALSE(gang->HatOption('A'));
    // Query on another class mask is taken; that mask cannot become standard.
    Klick(kla2, CMaskenGrid::kAbfrage);
    EXPECT_TRUE(kla2->HatOption('A'));
    testenv::Meldungen().Clear();
    Klick(kla2, CMaskenGrid::kStandard);
    EXPECT_TRUE(Gemeldet(61243));
    EXPECT_FALSE(kla2->IstStandard());
    EXPECT_TRUE(kla->IstStandard());
    // Without the query it becomes the standard of its kind; the other loses it.
    Klick(kla2, CMaskenGrid::kAbfrage);
    EXPECT_FALSE(kla2->HatOption('A'));
    Klick(kla2, CMaskenGrid::kStandard);
    EXPECT_TRUE(kla2->IstStandard());
    EXPECT_FALSE(kla->IstStandard());
    EXPECT_TRUE(Haken(kla2, CMaskenGrid::kStandard));
    EXPECT_FALSE(Haken(kla, CMaskenGrid::kStandard));
    // The menu box sets the menu option.
    Klick(leh, CMaskenGrid::kImMenu);
    EXPECT_NE(leh->GetOptionByte(2) & CMask0::kMenueEintrag, 0);
}

TEST_F(MaskenGridTest, SubjectLessonMaskCannotBeStandard)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    CMask0* fach = &verw.AppendMask0(verw.CreateMask0('F', kUn));
    fach->SetStandardFlag(1);
    Oeffnen(kMu);
    // Listing clears the flag; the box is grey and refuses with 61244.
    EXPECT_FALSE(fach->IstStandard());
    Klick(fach, CMaskenGrid::kStandard);
    EXPECT_TRUE(Gemeldet(61244));
    EXPECT_FALSE(fach->IstStandard());
    EXPECT_EQ(Zeilen().size(), 2U);  // the lesson masks only
}

TEST_F(MaskenGridTest, SubstitutionListShowsDayListsAndOpensNewWindows)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    int neueFenster = 0;
    // Without a substitution mask there is nothing to show.
    Oeffnen(kVt);
    grid->m_fnVtrFenster = [&neueFenster] { ++neueFenster; };
    grid->OnAnsichtZeigen();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Internal Error 0001"), std::string::npos);
    EXPECT_EQ(neueFenster, 0);
    CMask0* vtr = &verw.AppendMask0(verw.CreateMask0('L', kVt));
    Oeffnen(kVt);
    grid->m_fnVtrFenster = [&neueFenster] { ++neueFenster; };
    EXPECT_EQ(grid->Gitter().GetCols(), 7);
    EXPECT_EQ(form->Arten()->count(), 3);  // Alle, Klasse, Lehrer
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{vtr->m_strName}));
    // The day-list box sets option 'D'.
    Klick(vtr, CMaskenGrid::kTagesliste);
    EXPECT_TRUE(vtr->HatOption('D'));
    // A closed mask gets a new substitution window; an open one is reported.
    grid->OnAnsichtZeigen();
    EXPECT_EQ(neueFenster, 1);
    ASSERT_NE(vtr->CreateMaske(), nullptr);
    testenv::Meldungen().Clear();
    grid->OnAnsichtZeigen();
    EXPECT_TRUE(Gemeldet(20040));
    EXPECT_EQ(neueFenster, 1);
    vtr->CloseMaske();
}

TEST_F(MaskenGridTest, RenamingAndNameChecks)
{
    Oeffnen(kSd);
    CVSFlexGrid& gitter = grid->Gitter();
    // Double click on column 0: the short-name dialog renames.
    DialogAntwort("KX", "Klassen X");
    grid->OnUmbenennen(Zeile(kla2));
    EXPECT_EQ(kla2->m_strName, "KX");
    EXPECT_EQ(kla2->m_strLangName, "Klassen X");
    EXPECT_EQ(gitter.GetTextMatrix(Zeile(kla2), grid->GridSpalte(CMaskenGrid::kName)), "KX");
    // A name another row has (in any case) and a new name for the standard
    // view are refused.
    const int name = grid->GridSpalte(CMaskenGrid::kName);
    const auto pruefe = [&](const CMask0* maske, const char* text) {
        grid->OnStartEdit(Zeile(maske), name);
        gitter.SetEditText(text);
        bool abbrechen = false;
        grid->OnValidateEdit(Zeile(maske), name, abbrechen);
        return abbrechen;
    };
    EXPECT_TRUE(pruefe(leh, "kx"));
    EXPECT_TRUE(pruefe(kla, "Neu"));
    EXPECT_FALSE(pruefe(kla, kla->m_strName.c_str()));
    EXPECT_FALSE(pruefe(leh, "L9"));
    // The long name is edited in its cell.
    const int lang = grid->GridSpalte(CMaskenGrid::kLangname);
    ASSERT_TRUE(gitter.ZelleWaehlen(Zeile(leh), lang));
    ASSERT_TRUE(gitter.BearbeitungBeginnen());
    gitter.SetEditText("Lehrer neu");
    gitter.BearbeitungBeenden(true);
    EXPECT_EQ(leh->m_strLangName, "Lehrer neu");
}

TEST_F(MaskenGridTest, NewMaskIsInsertedBeforeTheCurrentOrDiscarded)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    leh->SetOption('A', true);
    Oeffnen(kSd);
    grid->Gitter().ZelleWaehlen(Zeile(leh), 1);
    const std::size_t vorher = verw.GetMasken().size();
    // A name that exists for the type and kind: nothing is made.
    DialogAntwort("L3", "doppelt");
    grid->OnNeu();
    EXPECT_EQ(verw.GetMasken().size(), vorher);
    EXPECT_EQ(verw.GetAktMaske(), leh);
    // Cancel: nothing either.
    DialogAntwort("LN", "Lehrer neu", false);
    grid->OnNeu();
    EXPECT_EQ(verw.GetMasken().size(), vorher);
    // A new name: a copy in front of the current mask, current itself.
    DialogAntwort("LN", "Lehrer neu");
    grid->OnNeu();
    ASSERT_EQ(verw.GetMasken().size(), vorher + 1);
    CMask0* neu = verw.GetAktMaske();
    ASSERT_NE(neu, leh);
    EXPECT_EQ(neu->m_strName, "LN");
    EXPECT_EQ(neu->m_cArt, 'L');
    EXPECT_TRUE(neu->HatOption('A'));
    EXPECT_EQ(neu->GetFeldZahl(), leh->GetFeldZahl());
    EXPECT_EQ(verw.IndexOfMask(neu) + 1, verw.IndexOfMask(leh));
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{kla->m_strName, "K2", "LN", "L3", "G4"}));
    EXPECT_EQ(form->Name()->text().toStdString(), "LN");
}

TEST_F(MaskenGridTest, DeleteRefusesStandardAndOpenViews)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    ASSERT_NE(leh->CreateMaske(), nullptr);  // its window is open
    Oeffnen(kSd);
    CVSFlexGrid& gitter = grid->Gitter();
    for (const CMask0* maske : {kla, kla2, leh}) gitter.ListenKlick(Zeile(maske), true);
    grid->OnAnsichtLoeschen();
    EXPECT_TRUE(Gemeldet(2910));
    EXPECT_TRUE(Gemeldet(35));
    // Only the mask that is neither standard nor open went.
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{kla->m_strName, "L3", "G4"}));
    EXPECT_EQ(verw.IndexOfMask(kla2), -1);
    ASSERT_EQ(verw.GetGeloescht().size(), 1U);
    EXPECT_EQ(verw.GetGeloescht().front().get(), static_cast<CFenster*>(kla2));
    // The neighbour at its place is current.
    EXPECT_EQ(verw.GetAktMaske(), leh);
    leh->CloseMaske();
}

TEST_F(MaskenGridTest, DatabaseModeChecksEveryViewAndQueuesNothing)
{
    CAnsichtenDatenbank datenbank;
    SetUntDbDienst(&datenbank);
    Oeffnen(kSd);
    // One of the two selected views may not be changed: one message,
    // nothing deleted.
    datenbank.gesperrt = gang;
    grid->Gitter().ListenKlick(Zeile(kla2), true);
    grid->Gitter().ListenKlick(Zeile(gang), true);
    grid->OnAnsichtLoeschen();
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(Zeilen().size(), 4U);
    EXPECT_TRUE(datenbank.gemeldet.empty());
    // Allowed: both go; the session finds the deleted and the new masks by
    // comparing the mask table, so the grid queues nothing.
    datenbank.gesperrt = nullptr;
    grid->OnAnsichtLoeschen();
    EXPECT_EQ(Zeilen().size(), 2U);
    grid->Gitter().ZelleWaehlen(Zeile(leh), 1);
    DialogAntwort("LN", "Lehrer neu");
    grid->OnNeu();
    EXPECT_EQ(Zeilen().size(), 3U);
    EXPECT_TRUE(datenbank.gemeldet.empty());
    SetUntDbDienst(nullptr);
}

TEST_F(MaskenGridTest, OrderByDropAndByTheCornerCell)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    Oeffnen(kSd);
    // The corridor mask dropped on the first row goes in front of it.
    grid->OnDragStart(Zeile(gang));
    grid->OnDragDrop(1);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"G4", kla->m_strName, "K2", "L3"}));
    EXPECT_EQ(verw.IndexOfMask(gang), 0);
    EXPECT_EQ(verw.GetAktMaske(), gang);
    // A row moved in the grid moves its mask in the list.
    ASSERT_TRUE(grid->Gitter().ZeileZiehen(Zeile(leh), 2));
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"G4", "L3", kla->m_strName, "K2"}));
    EXPECT_EQ(verw.IndexOfMask(leh), 1);
    // The corner cell sorts by name, ascending then descending; the list
    // follows.
    grid->OnKopfEcke();
    EXPECT_EQ(grid->GetSortCode(), grid::kSortTextAuf);
    std::vector<std::string> aufsteigend = Zeilen();
    EXPECT_TRUE(std::is_sorted(aufsteigend.begin(), aufsteigend.end()));
    grid->OnKopfEcke();
    EXPECT_EQ(grid->GetSortCode(), grid::kSortTextAb);
    const std::vector<std::string> absteigend = Zeilen();
    EXPECT_EQ(verw.GetMasken().front()->m_strName, absteigend.front());
    EXPECT_TRUE(std::is_sorted(absteigend.rbegin(), absteigend.rend()));
    // Once sorted, drops and row moves are refused.
    const std::vector<std::string> sortiert = Zeilen();
    grid->OnDragStart(Zeile(gang));
    grid->OnDragDrop(1);
    EXPECT_TRUE(Gemeldet(61651));
    EXPECT_EQ(Zeilen(), sortiert);
    EXPECT_FALSE(grid->Gitter().ZeileZiehen(2, 1));
    EXPECT_EQ(Zeilen(), sortiert);
}

TEST_F(MaskenGridTest, ColumnLayoutIsKeptPerListType)
{
    // An application with its own views settings file.
    const std::filesystem::path ordner = testenv::FreshDir("maskengrid");
    CPlattformAngaben plattform;
    plattform.konfigOrdner = ordner;
    plattform.tempOrdner = ordner;
    auto app = std::make_unique<CHApp>(plattform);
    app->SetupSettingsStores(std::nullopt);
    Oeffnen(kSd);
    // "Art" (grid column 4) moved to column 1, "Langname" made wider.
    grid->OnAfterMoveColumn(grid->GridSpalte(CMaskenGrid::kArt), 1);
    EXPECT_EQ(grid->GridSpalte(CMaskenGrid::kArt), 1);
    EXPECT_EQ(grid->GridSpalte(CMaskenGrid::kLangname), 2);
    grid->Gitter().SetColWidth(grid->GridSpalte(CMaskenGrid::kLangname), 2500);
    grid->OnAfterUserResize(grid->GridSpalte(CMaskenGrid::kLangname));
    // Saved when the pane goes, read by the next list of masks; the list of
    // formats has its own section.
    Oeffnen(kMu);
    EXPECT_EQ(grid->GridSpalte(CMaskenGrid::kArt), 1);
    EXPECT_EQ(grid->GetBreiten()[CMaskenGrid::kLangname], 2500);
    EXPECT_EQ(grid->Gitter().GetColWidth(grid->GridSpalte(CMaskenGrid::kLangname)), 2500);
    Oeffnen(kMs);
    EXPECT_EQ(grid->GetBreiten()[CMaskenGrid::kLangname], CMaskenGrid::kStandardBreite);
    EXPECT_EQ(grid->Gitter().GetCols(), 4);
    grid.reset();
    std::ifstream ein(app->AnsichtDatei(), std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    EXPECT_NE(inhalt.find("[STAMM-ANSICHTEN]"), std::string::npos);
    EXPECT_NE(inhalt.find("[STP-ANSICHTEN]"), std::string::npos);
}

// Timetable formats: a standard per kind, new formats as copies, delete.
TEST_F(MaskenGridTest, TimetableFormats)
{
    const auto format = [](char art, int nummer, const char* name) {
        CStp& stp = AddStp(std::make_unique<CStp>(art, nummer));
        stp.m_strName = name;
        stp.m_strLangname = std::string(name) + " lang";
        return &stp;
    };
    CStp* k1 = format('K', 10, "Kla1");
    CStp* k2 = format('K', 10, "Kla2");
    CStp* ueber = format('K', 20, "KlaUeb");
    CStp* bericht = format('L', 91, "Liste");
    StpDateiAnmelden();
    k1->SetFlag(CStp::kStandard, true);
    k2->SetFlag(CStp::kStandard, true);
    Oeffnen(kMs);
    // Report formats (90 and above) are not listed; one standard per kind.
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Kla1", "Kla2", "KlaUeb"}));
    EXPECT_EQ(grid->ZeileVon(bericht), -1);
    EXPECT_TRUE(k1->HatFlag(CStp::kStandard));
    EXPECT_FALSE(k2->HatFlag(CStp::kStandard));
    ASSERT_EQ(form->Arten()->count(), 6);
    // An overview format cannot be standard (10082); a single one can.
    Klick(ueber, CMaskenGrid::kStandard);
    EXPECT_TRUE(Gemeldet(10082));
    EXPECT_FALSE(ueber->HatFlag(CStp::kStandard));
    Klick(k2, CMaskenGrid::kStandard);
    EXPECT_TRUE(k2->HatFlag(CStp::kStandard));
    EXPECT_FALSE(k1->HatFlag(CStp::kStandard));
    // The menu box toggles the list option.
    Klick(ueber, CMaskenGrid::kImMenu);
    EXPECT_NE(ueber->m_nZeitOptionen & CStp::kZeitOptionListe, 0);
    // New: a copy of the current format in front of it, never standard.
    grid->Gitter().ZelleWaehlen(Zeile(k2), 1);
    DialogAntwort("Kopie", "Kopie lang");
    grid->OnNeu();
    CStp* neu = FindStp("Kopie");
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(StpIndex(neu) + 1, StpIndex(k2));
    EXPECT_FALSE(neu->HatFlag(CStp::kStandard));
    EXPECT_EQ(neu->m_nFormat, 10);
    EXPECT_EQ(TheDaten().m_pAktStp, neu);
    // Delete: the standard refuses, a format with an open window refuses,
    // the others go to the deleted definitions.
    testenv::Meldungen().Clear();
    k1->m_apViews.push_back(nullptr);
    for (const CStp* stp : {k1, k2, neu}) grid->Gitter().ListenKlick(Zeile(stp), true);
    grid->OnAnsichtLoeschen();
    EXPECT_TRUE(Gemeldet(2910));
    EXPECT_TRUE(Gemeldet(35));
    EXPECT_EQ(FindStp("Kopie"), nullptr);
    EXPECT_EQ(TheAnsichtenVerw().GetGeloescht().size(), 1U);
    EXPECT_NE(TheDaten().m_pAktStp, nullptr);
    k1->m_apViews.clear();
    SetStpDatei(nullptr);
}

}  // namespace
