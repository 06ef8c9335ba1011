// The lesson mask headless against the grid's own cell store, and the
// lesson edit buffer it works through: the rows of a class, the sum row,
// cell edits into the lesson, refused rights, and the period copies.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/periodenzahl.h"
#include "base/progmodus.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "base/ziehinfo.h"
#include "base/winstil.h"
#include "model/bundesland.h"
#include "base/werttext.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/feld.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/landregeln.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/untstdliste.h"
#include "model/untzellen.h"
#include "model/zeitrasterschalter.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "support/zellenpruefung.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/ansicht.h"
#include "views/maskeneinstellungen.h"
#include "views/maskeoeffnen.h"
#include "views/feldzuruecknehmen.h"
#include "views/maskeunt.h"
#include "views/maskspalten.h"

namespace {

using koppschule::NeuerUnt;

// A database whose user may not edit lessons.
class CUntRechtFake final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& unt, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override
    {
        geaendert.push_back(&unt);
        return 0;
    }
    // Refused for the one lesson named, or for every lesson.
    int CheckEditUnt(const CUnt& unt, int /*art*/, int /*unterArt*/, int /*modus*/) override
    {
        return verboten == nullptr || &unt == verboten ? 0 : 1;
    }
    int HatRecht(int recht, int /*unter*/, int /*modus*/) override { return recht == 231 && !recht231 ? 0 : 1; }
    const CUnt* verboten = nullptr;
    bool recht231 = true;
    std::vector<const CUnt*> geaendert;
};

// The change list's stores of lesson fields, as the shell registers them.
class CUntUndoDienste final : public IAenderungsDienste {
public:
    CUntUndoDienste() : m_pVorher(SetAenderungsDienste(this)) {}
    ~CUntUndoDienste() override { SetAenderungsDienste(m_pVorher); }
    CUntUndoDienste(const CUntUndoDienste&) = delete;
    CUntUndoDienste& operator=(const CUntUndoDienste&) = delete;
    void StoreUntFeld(CUnt& unt, const CFeld& feld, int folgeperioden) override
    {
        UntFeldZuruecknehmen(unt, feld, folgeperioden);
    }

private:
    IAenderungsDienste* m_pVorher;
};

class MaskeUntTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        m_pU1 = &NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 4);
        m_pU2 = &NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.maier},
                              {m_Schule.ma, {m_Schule.k1b}, m_Schule.schmidt}},
                          3);
        NeuerUnt(3, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.hugo}}, 2);
    }
    void TearDown() override
    {
        SetUntDbDienst(nullptr);
        UntMaskenZustandLeeren();
        SchulTest::TearDown();
    }
    // A lesson mask of class 1a (or of the element) over the grid.
    CMaskeUnt& Oeffnen(bool summenzeile = false, CElement* element = nullptr)
    {
        if (element == nullptr) element = m_Schule.k1a;
        CMaskeUnt* maske = UntMaskeAnlegen(*element, summenzeile);
        EXPECT_NE(maske, nullptr);
        maske->SetGrid(&m_Grid);
        maske->m_bNeuAufbau = true;
        maske->FillZeilen(1);
        return *maske;
    }
    // Both lesson rows of class 1a selected.
    void WaehleBeide()
    {
        m_Grid.SetRow(1);
        m_Grid.SetRowSel(2);
    }
    // The database refuses the second lesson only.
    void VerbieteZweiten(CUntRechtFake& db)
    {
        db.verboten = m_pU2;
        SetUntDbDienst(&db);
    }
    int Spalte(int feldId) const { return m_Grid.GetColIndex(std::to_string(feldId)); }
    void Tippe(CMaskeUnt& maske, const CUnt* unt, int feldId, std::string_view text)
    {
        const int zeile = maske.FindObjektZeile(unt);
        ASSERT_GT(zeile, 0);
        m_Grid.SetRow(zeile);
        maske.OnEnterZeile(zeile);
        ASSERT_GE(Spalte(feldId), 0);
        const CFeld* feld = maske.GetSpalten()->FindBySpalte(Spalte(feldId));
        if (feld != nullptr && feld->m_nArt == CFeld::kCheck) {
            m_Grid.SetCol(Spalte(feldId));
            m_Grid.SetCellChecked(text == "x" ? 1 : 2);
        } else {
            m_Grid.SetTextMatrix(zeile, Spalte(feldId), text);
        }
        maske.GetSpalten()->OnAfterEdit(zeile, Spalte(feldId));
    }

    CHDoc m_Doc;
    CGridKern m_Grid;
    CUnt* m_pU1 = nullptr;
    CUnt* m_pU2 = nullptr;
};

TEST_F(MaskeUntTest, TheBufferParsesEditedLinesBackIntoTheLesson)
{
    CUntPuffer puffer(m_pU2);
    ASSERT_EQ(puffer.GetZeilenZahl(), 2);
    EXPECT_EQ(puffer.GetZeile(0)->m_strKlassen, "1a,1b");
    EXPECT_EQ(puffer.GetZeile(1)->m_strLehrer, "Schmidt");
    // Maier's line gets Hugo, the second line an ignored class and a blank;
    // a third line without any reference is dropped.
    puffer.GetZeile(0)->m_strLehrer = "Hugo";
    puffer.GetZeile(1)->m_strKlassen = "2a(i) ";
    puffer.m_apZeilen.push_back(std::make_unique<CUntZeileText>());
    puffer.m_apZeilen.back()->m_pPuffer = &puffer;
    puffer.SetGeaendert(true);
    ApplyUntPuffer(puffer, m_pU2);
    ASSERT_EQ(m_pU2->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(m_pU2->GetLe(m_pU2->m_aKoppZeilen[0].m_nLeIndex), m_Schule.hugo);
    EXPECT_EQ(m_pU2->GetKla(m_pU2->m_aKoppZeilen[1].m_aKlaIndex.front()), m_Schule.k2a);
    EXPECT_EQ(std::count(m_Schule.maier->m_apUnterrichte.begin(), m_Schule.maier->m_apUnterrichte.end(), m_pU2), 0);
    EXPECT_EQ(std::count(m_Schule.hugo->m_apUnterrichte.begin(), m_Schule.hugo->m_apUnterrichte.end(), m_pU2), 1);
    EXPECT_EQ(std::count(m_Schule.k2a->m_apUnterrichte.begin(), m_Schule.k2a->m_apUnterrichte.end(), m_pU2), 1);
    EXPECT_TRUE(m_Doc.IsModified());
    EXPECT_FALSE(puffer.IsGeaendert());

    // A lesson without lines gains one; two lines planning one room share
    // one room pair.
    CUnt& leer = NeuerUnt(9, {});
    CUntPuffer leerPuffer(&leer);
    EXPECT_EQ(leerPuffer.GetZeilenZahl(), 1);
    CUnt& zwei = NeuerUnt(10, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101},
                               {m_Schule.de, {m_Schule.k1b}, m_Schule.maier, m_Schule.r101}});
    CUntPuffer raumPuffer(&zwei);
    EXPECT_EQ(raumPuffer.m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(raumPuffer.GetZeile(1)->m_nRaumIndex, 1);

    // In Light mode a lesson left without classes and teachers is deleted.
    CProgModus::SetLightModus(true);
    CUntPuffer lightPuffer(m_pU1);
    lightPuffer.GetZeile(0)->m_strKlassen.clear();
    lightPuffer.GetZeile(0)->m_strLehrer.clear();
    lightPuffer.SetGeaendert(true);
    ApplyUntPuffer(lightPuffer, m_pU1);
    CProgModus::SetLightModus(false);
    EXPECT_TRUE(m_pU1->IsGeloescht());
}

TEST_F(MaskeUntTest, AClassMaskListsTheClassLessonsWithAnEmptyLastRow)
{
    CMaskeUnt& maske = Oeffnen();
    ASSERT_EQ(maske.GetZeilenZahl(), 2);
    EXPECT_EQ(m_Grid.GetRows(), 4);  // heading, two lessons, the empty row
    EXPECT_EQ(m_Grid.GetFixedRows(), 1);
    EXPECT_EQ(maske.FindObjektZeile(m_pU2), 2);
    EXPECT_EQ(maske.FindLeerZeile(), 3);
    // The class's line is shown: the lesson of two lines shows 1a's.
    EXPECT_EQ(m_Grid.GetTextMatrix(2, Spalte(12118)), "Maier");
    EXPECT_EQ(m_Grid.GetTextMatrix(2, Spalte(12140)), "2, 2 ");
    EXPECT_EQ(maske.GetAktUnt(), m_pU1);
    EXPECT_EQ(maske.m_strTitel, "Klasse 1a / " + maske.GetMask0()->m_strName);
    EXPECT_EQ(maske.FindNachbarUnt(m_pU2, 4), m_pU2);  // next of the last is the last
    EXPECT_EQ(maske.FindNachbarUnt(m_pU2, 3), m_pU1);

    // The rows follow the shown sort fields.
    for (const auto& feld : maske.m_aFelder) feld->m_nSortNr = feld->m_nId == 12886 ? 1 : 0;
    m_pU1->m_strText1 = "B";
    m_pU2->m_strText1 = "A";
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    EXPECT_EQ(maske.FindObjektZeile(m_pU2), 1);

    // The empty last row drops the current lesson.
    m_Grid.SetRow(3);
    maske.OnEnterZeile(3);
    EXPECT_EQ(maske.GetAktUnt(), nullptr);
}

TEST_F(MaskeUntTest, FieldTextsOfTheCurrentLesson)
{
    CMaskeUnt& maske = Oeffnen();
    const auto text = [&maske](int id) {
        for (const auto& feld : maske.m_aFelder) {
            if (feld->m_nId == id) return feld->m_strNeu;
        }
        return std::string("(kein Feld)");
    };
    for (const auto& feld : maske.m_aFelder) feld->SetAnzeige(CFeld::kGezeigt, true);
    m_pU1->m_nFlags |= CUnt::kMarkiert | CUnt::kFixiert;
    maske.SetAktUnt(m_pU1);
    EXPECT_EQ(text(18206), "m,X");
    EXPECT_EQ(text(13060), "4");  // four weekly periods, none placed
    EXPECT_EQ(text(12140), "");
    EXPECT_EQ(text(12889), "1a");
    EXPECT_EQ(text(12890), "R101");
    EXPECT_EQ(text(12165), "x");
    EXPECT_EQ(text(12901), " ");
    // Ignored only through its class: "i", and the marks read "(i)" after
    // its own.
    m_Schule.k1a->m_nFlags1 |= CElement::kIgnoriert;
    m_pU1->m_nZustand2 |= CUnt::kZ2Inaktiv;
    maske.SetAktUnt(m_pU1);
    EXPECT_EQ(text(12901), "i");
    EXPECT_EQ(text(18206), "m,X (i)");
    maske.SetEinstellungen(false, false, false);
    maske.SetAktUnt(m_pU1);
    EXPECT_EQ(text(18206), "m,X");
    m_Schule.k1a->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kIgnoriert);
    m_pU1->m_nZustand2 &= static_cast<std::uint8_t>(~CUnt::kZ2Inaktiv);

    m_pU1->m_nFlags |= CUnt::kIgnoriert;
    m_pU1->SetSchuelerListe(1);
    maske.SetAktUnt(m_pU1);
    EXPECT_EQ(text(12140), " (i,c)");
    EXPECT_EQ(text(13060), "");  // an ignored lesson has no open periods to show
    // Without dates of its own the range comes from the school year, or
    // from the class when it starts later.
    testenv::SetSchuljahr(20250901, 20260630);
    const CDatum beginn = AktuellesSchuljahr().m_Beginn;
    m_pU1->m_nLeer |= CUnt::kLeerVon | CUnt::kLeerBis;
    m_Schule.k1a->m_DatumVon = CDatum::FromTag(beginn.GetTag() + 14);
    maske.SetAktUnt(m_pU1);
    EXPECT_EQ(text(18368), "15.9. - 30.6. (k)");
    m_Schule.k1a->m_DatumVon = beginn;
    maske.SetAktUnt(m_pU1);
    EXPECT_EQ(text(18368).find('('), std::string::npos) << text(18368);

    m_pU1->m_nStunden = 0;
    m_pU1->m_nFlags |= CUnt::kHalbeStunde;
    maske.SetAktUnt(m_pU1);
    EXPECT_EQ(text(12112), "0.5");
    // Showing the texts leaves the lesson as it is.
    EXPECT_EQ(m_pU1->m_nStunden, 0);
}

TEST_F(MaskeUntTest, MinuteFieldsShowTheMinuteRecordAndTakeTypedMinutes)
{
    CMaskeUnt& maske = Oeffnen();
    const auto feld = [&maske](int id) -> CFeld& {
        const auto it = std::find_if(maske.m_aFelder.begin(), maske.m_aFelder.end(),
                                     [id](const auto& f) { return f->m_nId == id; });
        return **it;
    };
    GetZeitrasterSchalter().bMinutenDaten = true;
    m_pU1->m_pMinStd = std::make_unique<CUntStdListe>();
    m_pU1->m_pMinStd->m_nMinuten = 90;
    m_pU1->m_pMinStd->m_nMinutenGesamt = 600;
    CUntStd& std = m_pU1->m_pMinStd->Add();
    std.m_nTag = 1;
    std.m_nBeginn = 60;
    std.m_nLaenge = 9;  // 45 minutes
    m_pU1->m_nJahresStunden = 33;
    maske.SetAktUnt(m_pU1);
    EXPECT_EQ(feld(12249).m_strNeu, "1.30");
    EXPECT_EQ(feld(12250).m_strNeu, "10.00");
    EXPECT_EQ(feld(13151).m_strNeu, "0.45");
    EXPECT_EQ(feld(13152).m_strNeu, "0.45");
    EXPECT_EQ(feld(13060).m_strNeu, "0.45");
    EXPECT_EQ(m_pU1->m_nJahresStunden, 33);

    CFeld& woche = feld(12249);
    woche.m_strNeu = "2.00";
    EXPECT_NE(SetUntFeldWert(woche, m_pU1), 0);
    EXPECT_EQ(m_pU1->m_pMinStd->m_nMinuten, 120);
    GetZeitrasterSchalter().bMinutenDaten = false;
}

TEST_F(MaskeUntTest, LeavingASortedQueryViewOfEveryLessonAsksToKeepTheOrder)
{
    CMaskeUnt& klassen = Oeffnen();
    klassen.m_nSortSpalte = 0;
    klassen.OnViewDeactivate();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());  // a class mask is not asked
    EXPECT_EQ(klassen.m_nSortSpalte, -1);

    CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kUn));
    def.SetOption('A', true);
    def.CloseMaske();
    auto* abfrage = dynamic_cast<CMaskeUnt*>(def.CreateMaske());
    ASSERT_NE(abfrage, nullptr);
    CGridKern grid;
    abfrage->SetGrid(&grid);
    abfrage->OnActivate();
    ASSERT_EQ(abfrage->GetZeilenZahl(), 3);
    std::reverse(abfrage->m_aUntZeilen.begin(), abfrage->m_aUntZeilen.end());
    abfrage->m_nSortSpalte = 1;
    testenv::Meldungen().antwort = IDYES;
    abfrage->OnViewDeactivate();
    // The question comes first (the recalculation after it may report).
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find(LinguaText(6507, 1)), std::string::npos);
    EXPECT_EQ(TheUntListe().GetUnt(0)->m_nNummer, 3);
    EXPECT_EQ(TheUntListe().GetUnt(2), m_pU1);
}

TEST_F(MaskeUntTest, AQueryViewListsTheLessonsPassingTheFieldFilters)
{
    CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kUn));
    def.SetOption('A', true);
    CFeld* lehrer = def.FindFeldById(12118);
    CFeld* stunden = def.FindFeldById(12112);
    ASSERT_NE(lehrer, nullptr);
    ASSERT_NE(stunden, nullptr);
    lehrer->m_strExtra1 = m_Schule.hugo->m_strName;
    def.CloseMaske();
    auto* abfrage = dynamic_cast<CMaskeUnt*>(def.CreateMaske());
    ASSERT_NE(abfrage, nullptr);
    CGridKern grid;
    abfrage->SetGrid(&grid);
    abfrage->OnActivate();
    EXPECT_EQ(abfrage->m_aUntZeilen, (std::vector<CUnt*>{m_pU1, TheUntListe().FindByNr(3, 0)}));

    // A second field's condition joins the first: more than two periods.
    def.CloseMaske();
    lehrer = def.FindFeldById(12118);
    stunden = def.FindFeldById(12112);
    lehrer->m_strExtra1 = m_Schule.hugo->m_strName;
    stunden->m_strExtra1 = ">2";
    abfrage = dynamic_cast<CMaskeUnt*>(def.CreateMaske());
    abfrage->SetGrid(&grid);
    abfrage->OnActivate();
    EXPECT_EQ(abfrage->m_aUntZeilen, std::vector<CUnt*>{m_pU1});

    // "!" turns an element field's condition round.
    def.CloseMaske();
    def.FindFeldById(12112)->m_strExtra1.clear();
    def.FindFeldById(12118)->m_strExtra1 = "!" + m_Schule.hugo->m_strName;
    abfrage = dynamic_cast<CMaskeUnt*>(def.CreateMaske());
    abfrage->SetGrid(&grid);
    abfrage->OnActivate();
    EXPECT_EQ(abfrage->m_aUntZeilen, std::vector<CUnt*>{m_pU2});

    // Two double quotes on the teacher: a coupling line without a teacher;
    // a subject group pattern: one of the subjects is in such a group.
    CUnt& ohneLehrer = NeuerUnt(4, {{m_Schule.sp, {m_Schule.k2a}, m_Schule.hugo}, {m_Schule.sp, {m_Schule.k1b}, nullptr}});
    m_Schule.ma->m_strFachgruppe = "Nawi";
    struct Fall {
        int feld;
        const char* filter;
        std::vector<CUnt*> zeilen;
    };
    const Fall faelle[] = {
        {12118, "\"\"", {&ohneLehrer}},
        {12017, "Na*", {m_pU2}},
        {12017, "!Na*", {m_pU1, TheUntListe().FindByNr(3, 0), &ohneLehrer}},
    };
    for (const Fall& fall : faelle) {
        def.CloseMaske();
        for (const int id : {12112, 12118, 12017}) def.FindFeldById(id)->m_strExtra1.clear();
        def.FindFeldById(fall.feld)->m_strExtra1 = fall.filter;
        abfrage = dynamic_cast<CMaskeUnt*>(def.CreateMaske());
        abfrage->SetGrid(&grid);
        abfrage->OnActivate();
        EXPECT_EQ(abfrage->m_aUntZeilen, fall.zeilen) << fall.filter;
    }
}

TEST_F(MaskeUntTest, AClassListsItsLessonsInForceInTheCurrentRange)
{
    testenv::SetSchuljahr(20250901, 20260630);
    CZeitbereich herbst;
    herbst.m_Von = testenv::Datum(20250901);
    herbst.m_Bis = testenv::Datum(20251031);
    herbst.Recount();
    CZeitbereich dezember;
    dezember.m_Von = testenv::Datum(20251201);
    dezember.m_Bis = testenv::Datum(20251219);
    dezember.Recount();
    m_pU2->m_pZeitbereich = &dezember;
    AktuellesSchuljahr().m_pAktuellerBereich = &herbst;
    EXPECT_EQ(Oeffnen().m_aUntZeilen, std::vector<CUnt*>{m_pU1});
    AktuellesSchuljahr().m_pAktuellerBereich = &dezember;
    EXPECT_EQ(Oeffnen().m_aUntZeilen, (std::vector<CUnt*>{m_pU1, m_pU2}));
    AktuellesSchuljahr().m_pAktuellerBereich = nullptr;
    m_pU2->m_pZeitbereich = nullptr;
}

TEST_F(MaskeUntTest, NeighboursPassOverDeletedLessonsAndEndAtTheListsEnds)
{
    CMaskeUnt& maske = Oeffnen();
    ASSERT_EQ(maske.m_aUntZeilen, (std::vector<CUnt*>{m_pU1, m_pU2}));
    struct Fall {
        CUnt* unt;
        int schritt;
        CUnt* nachbar;
    };
    const Fall faelle[] = {
        {m_pU1, 1, m_pU2}, {m_pU2, 1, nullptr}, {m_pU2, 0, m_pU1}, {m_pU1, 0, m_pU2}, {m_pU1, -1, nullptr},
        {m_pU2, -1, m_pU1}, {TheUntListe().FindByNr(3, 0), 1, nullptr},
    };
    for (const Fall& f : faelle) EXPECT_EQ(maske.GetNachbarUnt(f.unt, f.schritt), f.nachbar) << f.unt->m_nNummer << " " << f.schritt;
    m_pU2->m_nFlags2 |= CUnt::kGeloescht;
    EXPECT_EQ(maske.GetNachbarUnt(m_pU1, 1), nullptr);
    EXPECT_EQ(maske.GetNachbarUnt(m_pU1, 0), nullptr);
    m_pU2->m_nFlags2 &= static_cast<std::uint8_t>(~CUnt::kGeloescht);
}

TEST_F(MaskeUntTest, TheSumRowAddsTheTotalledColumnsAndIsASecondFixedRow)
{
    CMaskeUnt& maske = Oeffnen(true);
    EXPECT_EQ(m_Grid.GetFixedRows(), 2);
    EXPECT_EQ(m_Grid.GetRows(), 5);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, Spalte(12112)), "7");
    // Turning it off through the settings marks the document modified.
    m_Doc.SetModifiedFlag(false);
    maske.SetEinstellungen(false, true, false);
    EXPECT_EQ(m_Grid.GetFixedRows(), 1);
    EXPECT_TRUE(m_Doc.IsModified());
    EXPECT_FALSE(maske.GetMask0()->HatOption(CMaskeUnt::kOptionSummenzeile));
    m_Doc.SetModifiedFlag(false);
    maske.SetEinstellungen(false, true, false);
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(MaskeUntTest, OnlyFieldsWithAValueHidesBlankTicksAndZeroNumbersAndComesBack)
{
    CMaskeUnt& maske = Oeffnen();
    m_pU2->m_nFlags |= CUnt::kMarkiert;
    ASSERT_GE(Spalte(12165), 0);
    ASSERT_GE(Spalte(12902), 0);
    maske.ToggleNurGefuellteFelder();
    EXPECT_GE(Spalte(12165), 0);  // one lesson is marked
    EXPECT_LT(Spalte(12902), 0);  // no lesson is fixed
    EXPECT_LT(Spalte(12166), 0);  // no student counts
    EXPECT_GE(Spalte(12112), 0);
    EXPECT_EQ(maske.GetAktUnt(), m_pU1);
    maske.ToggleNurGefuellteFelder();
    EXPECT_GE(Spalte(12902), 0);
}

TEST_F(MaskeUntTest, EditedCellsAreStoredIntoTheLesson)
{
    CMaskeUnt& maske = Oeffnen();
    Tippe(maske, m_pU1, 12112, "2,5");
    EXPECT_EQ(m_pU1->m_nStunden, 3);
    EXPECT_NE(m_pU1->m_nFlags & CUnt::kHalbeStunde, 0U);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, Spalte(12112)), "2.5");
    Tippe(maske, m_pU1, 12118, "Schmidt");
    EXPECT_EQ(m_pU1->GetLe(m_pU1->m_aKoppZeilen[0].m_nLeIndex), m_Schule.schmidt);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, Spalte(12118)), "Schmidt");
    Tippe(maske, m_pU1, 12886, "Projekt");
    EXPECT_EQ(m_pU1->m_strText1, "Projekt");
    EXPECT_EQ(TheAenderungsListe().GetEintraege().size(), 3U);
    // A home room at another site than the room: a warning, the edit stays.
    m_Schule.r101->m_cDisloz = '1';
    m_Schule.r102->m_cDisloz = '2';
    CNachfrageFake fragen;
    Tippe(maske, m_pU1, 12891, "R102");
    ASSERT_EQ(fragen.fragen.size(), 1U);
    EXPECT_NE(fragen.fragen.front().text.find(LinguaText(61364, 1)), std::string::npos);
    EXPECT_EQ(m_pU1->GetWunschRaum(m_pU1->m_aKoppZeilen[0].m_nRaumIndex), m_Schule.r102);
    // Emptied, a letter field stores one blank.
    Tippe(maske, m_pU1, 12022, "A");
    Tippe(maske, m_pU1, 12022, "");
    EXPECT_EQ(m_pU1->m_cKollision, ' ');
}

TEST_F(MaskeUntTest, TheFieldStoreRulesByFieldId)
{
    CMaskeUnt& maske = Oeffnen();
    struct Fall {
        int id;
        const char* text;
        std::function<bool(const CUnt&)> pruefe;
    };
    const std::vector<Fall> faelle = {
        {12025, "", [](const CUnt& u) { return (u.m_nLeer & CUnt::kLeerPrioritaet) != 0 && u.m_nPrioritaet == 5; }},
        {12021, "1,2", [](const CUnt& u) { return u.m_nDoppelMin == 1 && u.m_nDoppelMax == 2; }},
        {12133, "x", [](const CUnt& u) { return (u.m_nFlags & CUnt::kBloecke) != 0; }},
        // (C) and (D) exclude each other: while (C) is set, (D) does not stay
        {12132, "x", [](const CUnt& u) { return (u.m_nFlags & (CUnt::kBloecke | CUnt::kDoppelStrikt)) == CUnt::kBloecke; }},
        {12133, " ", [](const CUnt& u) { return (u.m_nFlags & CUnt::kBloecke) == 0; }},
        {12132, "x", [](const CUnt& u) { return (u.m_nFlags & CUnt::kDoppelStrikt) != 0; }},
        {12165, " ", [](const CUnt& u) { return (u.m_nFlags & CUnt::kMarkiert) == 0; }},
        {12166, "17", [](const CUnt& u) { return u.m_aKoppZeilen[0].m_nSchueler1 == 17; }},
        {12890, "R102", [](const CUnt& u) { return u.GetGeplRaum(u.m_aKoppZeilen[0].m_nRaumIndex) != nullptr; }},
    };
    for (const Fall& fall : faelle) {
        Tippe(maske, m_pU1, fall.id, fall.text);
        EXPECT_TRUE(fall.pruefe(*m_pU1)) << fall.id << " '" << fall.text << "'";
    }
    // The lesson number is never stored.
    CFeld nummer(12113, "1", "77");
    EXPECT_EQ(SetUntFeldWert(nummer, m_pU1), 0);
    EXPECT_EQ(m_pU1->m_nNummer, 1);
}

TEST_F(MaskeUntTest, ANewTypeInBavariaEmptiesTheReasonAndAValueCodeShowsTheNewValue)
{
    m_pU1->m_aKoppZeilen[0].m_strText4 = "G";
    CMaskeUnt& maske = Oeffnen();
    maske.SetAktUnt(m_pU1);
    const auto speichere = [&](int id, const char* text) {
        CFeld& feld = *maske.UntFeld(id);
        feld.m_strNeu = text;
        return SetUntFeldWert(feld, m_pU1);
    };
    TheDaten().SetLandCode("DE");
    SetBundeslandKz("BAW");
    EXPECT_NE(speichere(18438, "e"), 0);
    EXPECT_EQ(m_pU1->m_aKoppZeilen[0].m_strText4, "G");
    SetBundeslandKz("BAY");
    maske.SetAktUnt(m_pU1);
    EXPECT_NE(speichere(18438, "f"), 0);
    EXPECT_EQ(m_pU1->m_aKoppZeilen[0].m_strText4, "");
    SetBundeslandKz("");

    CFeld& wert = *maske.UntFeld(12903);
    wert.SetAnzeige(CFeld::kGezeigt, true);
    EXPECT_NE(speichere(12883, "2"), 0);
    const int betrag = CUnt::WertFuerElement(m_pU1, m_Schule.k1a, nullptr, 0);
    EXPECT_NE(betrag, 0);
    EXPECT_EQ(wert.m_strNeu, FormatWert(betrag, 3));
    wert.SetAnzeige(CFeld::kGezeigt, false);
    maske.SetAktUnt(m_pU1);
    EXPECT_NE(speichere(12883, "3"), 0);
    EXPECT_EQ(wert.m_strNeu, FormatWert(0, 3));
}

TEST_F(MaskeUntTest, AnUpperCaseXIsATickWhenTypedAndWhenToggled)
{
    CFeld markiert(12165, " ", "X");
    EXPECT_NE(SetUntFeldWert(markiert, m_pU1), 0);
    EXPECT_NE(m_pU1->m_nFlags & CUnt::kMarkiert, 0U);
    // The cell holds "X": the toggle clears it; a blank becomes "x" again.
    markiert.m_strAlt = "X";
    EXPECT_EQ(ToggleUntKennzeichen(markiert, m_pU1), 1);
    EXPECT_EQ(markiert.m_strNeu, " ");
    EXPECT_EQ(m_pU1->m_nFlags & CUnt::kMarkiert, 0U);
    markiert.m_strAlt = " ";
    EXPECT_EQ(ToggleUntKennzeichen(markiert, m_pU1), 1);
    EXPECT_EQ(markiert.m_strNeu, "x");
    EXPECT_NE(m_pU1->m_nFlags & CUnt::kMarkiert, 0U);
}

TEST_F(MaskeUntTest, AToggledFlagIsShownInTheLessonsRowAtOnce)
{
    CMaskeUnt& maske = Oeffnen();
    for (const auto& feld : maske.m_aFelder) feld->SetAnzeige(CFeld::kGezeigt, true);
    maske.FillZeilen(0);
    maske.SetAktUnt(m_pU1);
    const auto feld = [&maske](int id) -> CFeld& {
        return **std::find_if(maske.m_aFelder.begin(), maske.m_aFelder.end(), [id](const auto& f) { return f->m_nId == id; });
    };
    const int zeile = maske.FindObjektZeile(m_pU1);
    ASSERT_GT(zeile, 0);
    ASSERT_GE(Spalte(18206), 0);
    EXPECT_EQ(m_Grid.GetTextMatrix(zeile, Spalte(18206)), "");
    EXPECT_EQ(ToggleUntKennzeichen(feld(12165), m_pU1), 1);
    EXPECT_NE(m_pU1->m_nFlags & CUnt::kMarkiert, 0U);
    EXPECT_EQ(m_Grid.GetTextMatrix(zeile, Spalte(18206)), "m");
}

TEST_F(MaskeUntTest, ARegionalRuleRefusesATextAndTheCellShowsTheStoredOne)
{
    CMaskeUnt& maske = Oeffnen();
    maske.SetAktUnt(m_pU1);
    CFeld& text2 = **std::find_if(maske.m_aFelder.begin(), maske.m_aFelder.end(),
                                  [](const auto& f) { return f->m_nId == 12690; });
    CreateLandRegeln("DE", "BAY");
    text2.m_strNeu = "xyz";
    EXPECT_EQ(SetUntFeldWert(text2, m_pU1), 0);
    EXPECT_EQ(text2.m_strNeu, text2.m_strAlt);
    EXPECT_EQ(m_pU1->m_aKoppZeilen[0].m_strText2, "");
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());  // the rule's own message
    text2.m_strNeu = "knz";
    EXPECT_NE(SetUntFeldWert(text2, m_pU1), 0);
    EXPECT_EQ(m_pU1->m_aKoppZeilen[0].m_strText2, "knz");
    CreateLandRegeln("", "");
}

TEST_F(MaskeUntTest, TheWarningForAPlacedLessonNoLongerIgnoredComesOncePerWindow)
{
    CNachfrageFake fragen;
    koppschule::Platziere(*m_pU1, 0, 3);
    const auto ignoreWeg = [this](CMaskeUnt& maske) {
        m_pU1->m_nFlags |= CUnt::kIgnoriert;
        maske.SetAktUnt(m_pU1);
        CFeld& ignore = **std::find_if(maske.m_aFelder.begin(), maske.m_aFelder.end(),
                                       [](const auto& f) { return f->m_nId == 12901; });
        ignore.m_strNeu = " ";
        EXPECT_NE(SetUntFeldWert(ignore, m_pU1), 0);
        EXPECT_EQ(m_pU1->m_nFlags & CUnt::kIgnoriert, 0U);
    };
    CMaskeUnt& erste = Oeffnen();
    ignoreWeg(erste);
    ignoreWeg(erste);
    ASSERT_EQ(fragen.fragen.size(), 1U);
    EXPECT_NE(fragen.fragen.front().text.find(LinguaText(61363, 1)), std::string::npos);
    CMaskeUnt& zweite = Oeffnen(false, m_Schule.hugo);
    ignoreWeg(zweite);
    EXPECT_EQ(fragen.fragen.size(), 2U);
}

TEST_F(MaskeUntTest, TheAfternoonDoubleFlagNamesSubjectsWithoutAfternoonsAndAsksForDoublePeriods)
{
    CNachfrageFake fragen;
    CMaskeUnt& maske = Oeffnen();
    maske.SetAktUnt(m_pU1);
    CFeld& u = **std::find_if(maske.m_aFelder.begin(), maske.m_aFelder.end(),
                              [](const auto& f) { return f->m_nId == 13067; });
    m_Schule.de->m_nNachmittagMax = 1;
    m_pU1->m_nDoppelMax = 0;
    u.m_strNeu = "x";
    EXPECT_NE(SetUntFeldWert(u, m_pU1), 0);
    ASSERT_EQ(fragen.fragen.size(), 2U);
    EXPECT_NE(fragen.fragen[0].text.find(LinguaText(61630, 3) + " " + m_Schule.de->m_strName), std::string::npos);
    EXPECT_NE(fragen.fragen[1].text.find(LinguaText(61631, 2)), std::string::npos);
    // Afternoons allowed and a double period: nothing to say.
    m_Schule.de->m_nNachmittagMax = 2;
    m_pU1->m_nDoppelMax = 1;
    maske.SetAktUnt(m_pU1);
    u.m_strNeu = " ";
    SetUntFeldWert(u, m_pU1);
    maske.SetAktUnt(m_pU1);
    u.m_strNeu = "x";
    EXPECT_NE(SetUntFeldWert(u, m_pU1), 0);
    EXPECT_EQ(fragen.fragen.size(), 2U);
}

TEST_F(MaskeUntTest, GroupsUpisAndAliasAreStoredAndShown)
{
    CMaskeUnt& maske = Oeffnen();
    const auto speichere = [this](int id, const char* text) {
        CFeld feld(id, "", text);
        return SetUntFeldWert(feld, m_pU1);
    };
    EXPECT_NE(speichere(18494, "WPF"), 0);
    EXPECT_EQ(m_pU1->m_pGru, m_Schule.wpf);
    EXPECT_NE(speichere(12397, "f"), 0);
    EXPECT_NE(speichere(12393, "k"), 0);
    EXPECT_NE(speichere(12589, "Z 12/3"), 0);
    ASSERT_NE(m_pU1->m_pUpis, nullptr);
    EXPECT_EQ(m_pU1->m_pUpis->m_cF, 'F');  // upper-cased
    EXPECT_EQ(m_pU1->m_pUpis->m_cK, 'k');
    EXPECT_EQ(m_pU1->m_pUpis->m_strErlass, "Z 12/3");
    const auto text = [&maske](int id) {
        for (const auto& feld : maske.m_aFelder) {
            if (feld->m_nId == id) return feld->m_strNeu;
        }
        return std::string("(kein Feld)");
    };
    maske.SetAktUnt(m_pU2);
    maske.SetAktUnt(m_pU1);
    EXPECT_EQ(text(18494), "WPF");
    EXPECT_EQ(text(12397), "F");
    EXPECT_EQ(text(12589), "Z 12/3");
}

TEST_F(MaskeUntTest, MovingALessonReordersTheRowsTheClassAndTheLessonList)
{
    CMaskeUnt& maske = Oeffnen();
    ASSERT_EQ(maske.m_aUntZeilen, (std::vector<CUnt*>{m_pU1, m_pU2}));
    EXPECT_FALSE(maske.MoveUnt(m_pU2, m_pU2));
    EXPECT_TRUE(maske.MoveUnt(m_pU2, m_pU1));
    EXPECT_EQ(maske.m_aUntZeilen, (std::vector<CUnt*>{m_pU2, m_pU1}));
    EXPECT_EQ(m_Schule.k1a->m_apUnterrichte.front(), m_pU2);
    EXPECT_LT(TheUntListe().IndexOf(m_pU2), TheUntListe().IndexOf(m_pU1));
    EXPECT_TRUE(maske.MoveUnt(m_pU2, nullptr));
    EXPECT_EQ(maske.m_aUntZeilen.back(), m_pU2);
    EXPECT_EQ(TheUntListe().IndexOf(m_pU2), TheUntListe().GetCount() - 1);
}

TEST_F(MaskeUntTest, ARefusedRightChangesNothingAndPutsTheCellBack)
{
    CMaskeUnt& maske = Oeffnen();
    CUntRechtFake db;
    SetUntDbDienst(&db);
    Tippe(maske, m_pU1, 12886, "verboten");
    EXPECT_TRUE(m_pU1->m_strText1.empty());
    EXPECT_EQ(m_Grid.GetTextMatrix(1, Spalte(12886)), "");
    EXPECT_TRUE(db.geaendert.empty());
    EXPECT_TRUE(TheAenderungsListe().GetEintraege().empty());
}

// ---- Commands ------------------------------------------------------------------

TEST_F(MaskeUntTest, NewMakesAClassLessonWithTheQuestionMarkTeacherBeforeTheCurrentOne)
{
    CMaskeUnt& maske = Oeffnen();
    maske.SetAktUnt(m_pU2);
    ASSERT_EQ(TheDaten().FindElement("?", "L", CDaten::kFindExakt), nullptr);
    maske.OnNeu();
    CUnt* neu = maske.GetAktUnt();
    ASSERT_NE(neu, nullptr);
    ASSERT_NE(neu, m_pU2);
    EXPECT_EQ(neu->m_apKla, std::vector<CKla*>{m_Schule.k1a});
    ASSERT_EQ(neu->m_apLe.size(), 1U);
    EXPECT_EQ(neu->m_apLe.front()->m_strName, "?");
    EXPECT_EQ(TheUntListe().IndexOf(neu) + 1, TheUntListe().IndexOf(m_pU2));
    EXPECT_TRUE(maske.m_bNeuerUnt);
    EXPECT_EQ(maske.GetZeilenZahl(), 3);
}

TEST_F(MaskeUntTest, TypingIntoTheEmptyLastRowMakesALessonWithThatValue)
{
    CMaskeUnt& maske = Oeffnen();
    m_Grid.SetRow(3);
    maske.OnEnterZeile(3);
    ASSERT_EQ(maske.GetAktUnt(), nullptr);
    ASSERT_TRUE(maske.OnLeaveCell(3, Spalte(12114), "SP"));
    CUnt* neu = maske.GetAktUnt();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_apFa, std::vector<CFa*>{m_Schule.sp});
    EXPECT_EQ(m_Grid.GetTextMatrix(maske.FindObjektZeile(neu), Spalte(12114)), "SP");

    // The same through a cell edit of the grid's empty last row.
    const int leer = maske.FindLeerZeile();
    ASSERT_GT(leer, 0);
    m_Grid.SetRow(leer);
    maske.OnEnterZeile(leer);
    m_Grid.SetTextMatrix(leer, Spalte(12114), "MA");
    maske.GetSpalten()->OnAfterEdit(leer, Spalte(12114));
    ASSERT_EQ(maske.GetZeilenZahl(), 4);
    EXPECT_EQ(maske.m_aUntZeilen.back()->m_apFa, std::vector<CFa*>{m_Schule.ma});
}

TEST_F(MaskeUntTest, DeleteAsksWithTheNumbersAndARefusalForOneLessonDeletesNone)
{
    CMaskeUnt& maske = Oeffnen();
    WaehleBeide();
    CUntRechtFake db;
    VerbieteZweiten(db);
    maske.DeleteSelected();
    EXPECT_FALSE(m_pU1->IsGeloescht());
    EXPECT_FALSE(m_pU2->IsGeloescht());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    SetUntDbDienst(nullptr);

    testenv::Meldungen().antwort = IDNO;
    WaehleBeide();
    maske.DeleteSelected();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("1 - 2"), std::string::npos);
    EXPECT_FALSE(m_pU1->IsGeloescht());
    testenv::Meldungen().antwort = IDYES;
    WaehleBeide();
    maske.DeleteSelected();
    EXPECT_TRUE(m_pU1->IsGeloescht());
    EXPECT_TRUE(m_pU2->IsGeloescht());
    EXPECT_EQ(maske.GetZeilenZahl(), 0);
    EXPECT_EQ(maske.GetAktUnt(), nullptr);
}

TEST_F(MaskeUntTest, CutAndPasteInAnotherClassMovesTheLesson)
{
    // Lesson 1 is placed at slot 3 of class 1a.
    bool neu = false;
    CUntStd* platz = m_pU1->PlaceAt(1, 3, 0, neu);
    ASSERT_NE(platz, nullptr);
    m_pU1->RegisterStd(*platz, 0);
    CMaskeUnt& maske = Oeffnen();
    maske.SetAktUnt(m_pU1);
    m_Grid.SetRowSel(m_Grid.GetRow());
    maske.OnEditCut();
    EXPECT_TRUE(m_pU1->IsGeloescht());
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(3), nullptr) << "the cut lesson leaves its cells";
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
    EXPECT_EQ(maske.GetZeilenZahl(), 1);
    maske.ShowElement(m_Schule.k1b, 0, 0);
    ASSERT_EQ(maske.GetAktUnt(), m_pU2);
    m_Grid.SetRowSel(m_Grid.GetRow());
    maske.OnEditPaste();
    EXPECT_FALSE(m_pU1->IsGeloescht());
    EXPECT_EQ(m_pU1->m_nNummer, 1);
    EXPECT_EQ(m_pU1->m_apKla, std::vector<CKla*>{m_Schule.k1b});
    // Pasted in 1b it stands in 1b's cell at its slot.
    EXPECT_EQ(m_Schule.k1b->m_aSlots.GetUnt(3), m_pU1);
    EXPECT_EQ(m_Schule.k1a->m_aSlots.GetUnt(3), nullptr);
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
    EXPECT_EQ(TheUntListe().IndexOf(m_pU1) + 1, TheUntListe().IndexOf(m_pU2));
    EXPECT_EQ(maske.GetAktUnt(), m_pU1);
    EXPECT_TRUE(maske.IstUntInZeilen(m_pU1));
    // Pasting the same clipboard again copies the lesson, now not deleted.
    const int vorher = TheUntListe().GetCount();
    maske.OnEditPaste();
    EXPECT_EQ(TheUntListe().GetCount(), vorher + 1);
    EXPECT_NE(maske.GetAktUnt(), m_pU1);
}

TEST_F(MaskeUntTest, CopyGivesOneLinePerCouplingLineAndPasteMakesNumberedCopies)
{
    CMaskeUnt& maske = Oeffnen();
    m_pU1->m_strText1 = "Projekt";
    WaehleBeide();
    const std::string text = maske.OnEditCopy();
    // Headings, one line for the first lesson, two for the second.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_NE(text.find("Schmidt"), std::string::npos);

    const int vorher = TheUntListe().GetCount();
    maske.SetAktUnt(m_pU1);
    maske.OnEditPaste();
    ASSERT_EQ(TheUntListe().GetCount(), vorher + 2);
    CUnt* kopie = maske.GetAktUnt();
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(kopie, m_pU2);
    EXPECT_NE(kopie->m_nNummer, m_pU2->m_nNummer);
    EXPECT_TRUE(kopie->m_strText1.empty());
    EXPECT_EQ(kopie->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(maske.GetZeilenZahl(), 4);
}

TEST_F(MaskeUntTest, QuestionMarkTeacherChangesOnlyTheLinesOfTheClass)
{
    CMaskeUnt& maske = Oeffnen();
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(maske.OnLehrerFragezeichen(), 1);
    EXPECT_EQ(m_pU1->GetLe(m_pU1->m_aKoppZeilen[0].m_nLeIndex)->m_strName, "?");
    ASSERT_EQ(m_pU2->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(m_pU2->GetLe(m_pU2->m_aKoppZeilen[0].m_nLeIndex)->m_strName, "?");
    EXPECT_EQ(m_pU2->GetLe(m_pU2->m_aKoppZeilen[1].m_nLeIndex), m_Schule.schmidt);
}

TEST_F(MaskeUntTest, QuestionMarkTeacherBySeriesChangeInATeacherMask)
{
    // Schmidt's mask: only Schmidt's line of the lesson of two lines changes.
    CMaskeUnt& maske = Oeffnen(false, m_Schule.schmidt);
    ASSERT_EQ(maske.GetZeilenZahl(), 1);
    // The students: all lines, or with the option only Schmidt's.
    m_pU2->m_aKoppZeilen[0].m_nSchueler1 = 20;
    m_pU2->m_aKoppZeilen[1].m_nSchueler1 = 5;
    const auto studenten = [&maske]() {
        maske.SetAktUnt(nullptr);
        maske.SetAktUnt(maske.m_aUntZeilen.front());
        for (const auto& feld : maske.m_aFelder) {
            if (feld->m_nId == 12696) return feld->m_strNeu;
        }
        return std::string();
    };
    EXPECT_EQ(studenten(), "25");
    maske.GetMask0()->SetOption(CMaskeUnt::kOptionNurLehrerZeilen, true);
    EXPECT_EQ(studenten(), "5");
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(maske.OnLehrerLoeschen(), 1);
    EXPECT_EQ(m_pU2->GetLe(m_pU2->m_aKoppZeilen[0].m_nLeIndex), m_Schule.maier);
    EXPECT_EQ(m_pU2->GetLe(m_pU2->m_aKoppZeilen[1].m_nLeIndex)->m_strName, "?");
    EXPECT_FALSE(TheAnsichtenVerw().m_bSerie);
}

TEST_F(MaskeUntTest, ALessonNumberShowsItsClassAndMakesItCurrent)
{
    CMaskeUnt& maske = Oeffnen();
    maske.GotoUnt("3");
    EXPECT_EQ(maske.m_pAktElement, m_Schule.k2a);
    EXPECT_EQ(maske.GetAktUnt()->m_nNummer, 3);
    maske.GotoUnt("99");  // names no lesson: nothing happens
    EXPECT_EQ(maske.GetAktUnt()->m_nNummer, 3);
}

TEST_F(MaskeUntTest, TeachersDroppedOnTheEmptyRowMakeOneLessonEach)
{
    CMaskeUnt& maske = Oeffnen();
    CDragInfo* drag = StartDrag('L', nullptr);
    drag->AddObject(m_Schule.maier, "Maier");
    drag->AddObject(m_Schule.schmidt, "Schmidt");
    maske.OnDrop(3, Spalte(12118));
    EndDrag();
    ASSERT_EQ(maske.GetZeilenZahl(), 4);
    for (int i = 2; i < 4; ++i) {
        const CUnt* neu = maske.m_aUntZeilen[static_cast<std::size_t>(i)];
        EXPECT_EQ(neu->m_apKla, std::vector<CKla*>{m_Schule.k1a});
        ASSERT_EQ(neu->m_apLe.size(), 1U);
        EXPECT_EQ(neu->m_apLe.front(), i == 2 ? m_Schule.maier : m_Schule.schmidt);
    }
    EXPECT_FALSE(maske.m_bNeuerUnt);
    // A subject dropped on a teacher column's empty row makes nothing.
    drag = StartDrag('F', nullptr);
    drag->AddObject(m_Schule.sp, "SP");
    maske.OnDrop(5, Spalte(12118));
    EndDrag();
    EXPECT_EQ(maske.GetZeilenZahl(), 4);
}

TEST_F(MaskeUntTest, TheSpecialColourOfTheSelectionAndItsRefusal)
{
    CMaskeUnt& maske = Oeffnen();
    WaehleBeide();
    CUntRechtFake db;
    VerbieteZweiten(db);
    EXPECT_FALSE(maske.SetZeilenFarbe(false, 0x00FF00, 0x0000FF));
    EXPECT_EQ(m_pU1->m_nFlags2 & CUnt::kEigeneFarben, 0);
    SetUntDbDienst(nullptr);
    WaehleBeide();
    EXPECT_TRUE(maske.SetZeilenFarbe(false, 0x00FF00, 0x0000FF));
    EXPECT_NE(m_pU2->m_nFlags2 & CUnt::kEigeneFarben, 0);
    EXPECT_EQ(m_pU2->m_nHintergrund, 0x00FF00U);
    maske.SetAktUnt(m_pU2);
    for (const auto& feld : maske.m_aFelder) {
        if (feld->m_nId == 12886) {
            EXPECT_EQ(feld->m_nHintergrund, 0x00FF00U);
        }
    }
    WaehleBeide();
    EXPECT_TRUE(maske.SetZeilenFarbe(true, 0x00FF00, 0x0000FF));
    EXPECT_EQ(m_pU1->m_nVordergrund, 0U);
    EXPECT_EQ(m_pU1->m_nHintergrund, 0xFFFFFFU);
}

// The element fields show an element's colours only when it has colours of
// its own; one without (both colours 0) stays black on white, not black on
// black.
TEST_F(MaskeUntTest, ElementFieldsTakeOnlyAnElementsOwnColours)
{
    CMaskeUnt& maske = Oeffnen();
    ASSERT_FALSE(m_pU1->m_apLe.empty());
    CElement& lehrer = *m_pU1->m_apLe.front();
    const auto farben = [&maske, this] {
        maske.SetAktUnt(m_pU2);
        maske.SetAktUnt(m_pU1);
        const CFeld* feld = maske.UntFeld(12118);
        return feld != nullptr ? std::pair(feld->m_nTextFarbe, feld->m_nHintergrund) : std::pair(1U, 1U);
    };
    lehrer.m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kEigeneFarben);
    lehrer.m_nVordergrund = 0;
    lehrer.m_nHintergrund = 0;
    EXPECT_EQ(farben(), std::pair(CFeld::kSchwarz, CFeld::kWeiss));
    lehrer.m_nFlags1 |= CElement::kEigeneFarben;
    lehrer.m_nVordergrund = 0x0000FF;
    lehrer.m_nHintergrund = 0x00FFFF;
    EXPECT_EQ(farben(), std::pair(0x0000FFU, 0x00FFFFU));
}

TEST_F(MaskeUntTest, ASeriesChangeOfATextFieldOverAllRows)
{
    CMaskeUnt& maske = Oeffnen();
    CFeld* feld = maske.GetMask0()->FindFeldById(12886);
    ASSERT_NE(feld, nullptr);
    maske.m_strSerieAlt = "*";
    maske.m_strSerieNeu = "Kurs";
    CFeld* maskFeld = nullptr;
    for (const auto& f : maske.m_aFelder) {
        if (f->m_nId == 12886) maskFeld = f.get();
    }
    ASSERT_NE(maskFeld, nullptr);
    maske.OnZeileEdit(*maskFeld, false, false, false, false);
    EXPECT_EQ(m_pU1->m_strText1, "Kurs");
    EXPECT_EQ(m_pU2->m_strText1, "Kurs");
    EXPECT_FALSE(TheAnsichtenVerw().m_bSerie);
}

TEST_F(MaskeUntTest, ASeriesChangeOfALineFieldStoresOnceAndItsUndoNamesTheOldText)
{
    CMaskeUnt& maske = Oeffnen();
    CFeld* maskFeld = nullptr;
    for (const auto& f : maske.m_aFelder) {
        if (f->m_nId == 12636) maskFeld = f.get();
    }
    ASSERT_NE(maskFeld, nullptr);
    ASSERT_TRUE(maskFeld->IsZeilenFeld());
    TheAenderungsListe().Clear();
    const CUntUndoDienste dienste;
    maske.m_strSerieAlt = "*";
    maske.m_strSerieNeu = "Kurs";
    maske.OnZeileEdit(*maskFeld, false, false, false, false);
    EXPECT_EQ(m_pU1->m_aKoppZeilen[0].m_strText1, "Kurs");
    EXPECT_EQ(m_pU2->m_aKoppZeilen[0].m_strText1, "Kurs");
    // One entry per line stored, each with the text the line had.
    const auto& eintraege = TheAenderungsListe().GetEintraege();
    ASSERT_FALSE(eintraege.empty());
    for (const auto& eintrag : eintraege) {
        EXPECT_NE(eintrag->m_strAlt, "*");
        EXPECT_EQ(eintrag->m_strNeu, "Kurs");
    }
    // The undo gives each line its text back, not "*".
    TheAenderungsListe().Undo(static_cast<int>(eintraege.size()));
    EXPECT_EQ(m_pU1->m_aKoppZeilen[0].m_strText1, "");
    EXPECT_EQ(m_pU2->m_aKoppZeilen[0].m_strText1, "");
    TheAenderungsListe().Clear();
}

TEST_F(MaskeUntTest, OnlyMarkedWithOneSelectedRowTakesEveryMarkedRow)
{
    CMaskeUnt& maske = Oeffnen();
    CFeld* feld = nullptr;
    for (const auto& f : maske.m_aFelder) {
        if (f->m_nId == 12886) feld = f.get();
    }
    ASSERT_NE(feld, nullptr);
    // Row 1 (lesson 1) is selected alone; lesson 2 carries the mark.
    m_pU2->m_nFlags |= CUnt::kMarkiert;
    m_Grid.SetRow(1);
    m_Grid.SetRowSel(1);
    maske.OnEnterZeile(1);
    maske.m_strSerieAlt = "*";
    maske.m_strSerieNeu = "Markiert";
    maske.OnZeileEdit(*feld, false, true, false, false);
    EXPECT_EQ(m_pU2->m_strText1, "Markiert");
    EXPECT_NE(m_pU1->m_strText1, "Markiert");
}

TEST_F(MaskeUntTest, ChangeOfTheTimeRequestsWithoutCurrentLessonDeletesNone)
{
    CMaskeUnt& maske = Oeffnen();
    CFeld* feld = nullptr;
    for (const auto& f : maske.m_aFelder) {
        if (f->m_nId == 12886) feld = f.get();
    }
    ASSERT_NE(feld, nullptr);
    for (CUnt* unt : {m_pU1, m_pU2}) {
        unt->m_Zeitwunsch.Allocate();
        unt->m_Zeitwunsch.Set(4, 6);
    }
    maske.SetAktUnt(nullptr);
    maske.OnZeileEdit(*feld, false, false, true, false);
    EXPECT_EQ(m_pU1->m_Zeitwunsch.Get(4), 6);
    EXPECT_EQ(m_pU2->m_Zeitwunsch.Get(4), 6);
}

TEST_F(MaskeUntTest, UndoOfFewerHoursPutsThePlacementBackAndRedoTakesItAgain)
{
    // Lesson 1 (1a, Hugo, R101) with 4 periods, placed at 1, 3, 9 and 15.
    for (const int slot : {1, 3, 9, 15}) {
        bool neu = false;
        CUntStd* std = m_pU1->PlaceAt((slot - 1) / 6 + 1, (slot - 1) % 6 + 1, 0, neu);
        ASSERT_NE(std, nullptr);
        std->m_apRaeume[0] = m_Schule.r101;
        m_pU1->RegisterStd(*std, 0);
    }
    ASSERT_EQ(zellenpruefung::Abweichungen(), "");
    TheAenderungsListe().Clear();
    const CUntUndoDienste dienste;
    CMaskeUnt& maske = Oeffnen();
    Tippe(maske, m_pU1, 12112, "3");
    EXPECT_EQ(m_pU1->m_nStunden, 3);
    EXPECT_EQ(zellenpruefung::UntSlots(*m_pU1), (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(zellenpruefung::ZellSlots(*m_Schule.k1a, *m_pU1), (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");

    ASSERT_TRUE(TheAenderungsListe().Undo(1));
    EXPECT_EQ(m_pU1->m_nStunden, 4);
    EXPECT_EQ(m_pU1->m_nOffen, 0);
    EXPECT_EQ(zellenpruefung::UntSlots(*m_pU1), (std::vector<int>{1, 3, 9, 15}));
    EXPECT_EQ(zellenpruefung::ZellSlots(*m_Schule.k1a, *m_pU1), (std::vector<int>{1, 3, 9, 15}));
    EXPECT_EQ(zellenpruefung::ZellSlots(*m_Schule.r101, *m_pU1), (std::vector<int>{1, 3, 9, 15}));
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");

    ASSERT_TRUE(TheAenderungsListe().Redo(1));
    EXPECT_TRUE(UntZellenPruefen().empty());
    EXPECT_EQ(m_pU1->m_nStunden, 3);
    EXPECT_EQ(zellenpruefung::UntSlots(*m_pU1), (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");

    ASSERT_TRUE(TheAenderungsListe().Undo(1));
    EXPECT_EQ(zellenpruefung::UntSlots(*m_pU1), (std::vector<int>{1, 3, 9, 15}));
    EXPECT_EQ(zellenpruefung::Abweichungen(), "");
    TheAenderungsListe().Clear();
}

TEST_F(MaskeUntTest, TheTeacherProposalOpensTheProposalsForTheCurrentLesson)
{
    CMaskeUnt& maske = Oeffnen();
    char art = ' ';
    int geoeffnet = 0;
    SetAnsichtsFensterOeffner(masktyp::kLv, [&](CAnsicht& ansicht) {
        art = ansicht.m_cArt;
        ++geoeffnet;
        return true;
    });
    // Lesson 2's row shows class 1a's line, Maier's; Maier is its first
    // teacher.
    const int zeile = maske.FindObjektZeile(m_pU2);
    m_Grid.SetRow(zeile);
    maske.OnEnterZeile(zeile);
    EXPECT_TRUE(maske.OnLehrerVorschlag());
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(art, 'U');
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pU2);
    EXPECT_EQ(maske.m_nLehrerPos, 1);
    // The teacher button's drop-down: the proposals, the teacher "?" (in a
    // class mask through the edit buffers: only the class's lines) and the
    // previous year's teachers.
    EXPECT_EQ(maske.LehrerMenue(), (std::vector<int>{32039, 32045, 32046}));
    EXPECT_EQ(maske.OnToolbarDropDown(32039, false), 1);
    EXPECT_EQ(geoeffnet, 2);
    EXPECT_EQ(maske.OnToolbarDropDown(32068, false), 0);
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(maske.OnToolbarDropDown(32045, false), 1);
    EXPECT_EQ(m_pU2->GetLe(m_pU2->m_aKoppZeilen[0].m_nLeIndex)->m_strName, "?");
    EXPECT_EQ(m_pU2->GetLe(m_pU2->m_aKoppZeilen[1].m_nLeIndex), m_Schule.schmidt);
    // A refused lesson-input right opens nothing.
    CUntRechtFake db;
    SetUntDbDienst(&db);
    db.recht231 = false;
    EXPECT_FALSE(maske.OnLehrerVorschlag());
    EXPECT_EQ(geoeffnet, 2);
    SetAnsichtsFensterOeffner(masktyp::kLv, {});
}

class MaskeUntPeriodenTest : public MaskeUntTest {
protected:
    void SetUp() override
    {
        MaskeUntTest::SetUp();
        for (int p = 0; p < 3; ++p) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = "P" + std::to_string(p);
            periode->m_pMutter = p > 0 ? m_Verw.m_apPerioden.back().get() : nullptr;
            m_Verw.m_apPerioden.push_back(std::move(periode));
        }
        m_Verw.CheckPerioden(1);
        m_Verw.m_nAllePerioden = 1;
        m_Verw.GruppenAnlegen();
        m_Verw.m_nAllePerioden = 0;
        m_Verw.m_pAktivePeriode = m_Verw.GetPeriode(1);
        SetPeriodenZahl(3);
        m_pU1->CopyToPerioden();
        // The periods have no dates: loading them reports that.
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SetPeriodChangeMode(4);
        TheAnsichtenVerw().ResetAntworten();
        SetPeriodenZahl(1);
        TheUntListe().DeleteAll();
        m_Verw.DeleteAll();
        MaskeUntTest::TearDown();
    }
    // Stores the lesson text; the text of the copy in period 2.
    std::string Speichern(const std::string& text)
    {
        CFeld feld(12886, m_pU1->m_strText1, text);
        EXPECT_EQ(SetUntFeldWert(feld, m_pU1), 1);
        EXPECT_EQ(m_pU1->m_strText1, text);
        std::vector<CUnt*> kopien;
        m_pU1->CollectTochterKopien(kopien);
        return kopien.empty() ? std::string("-") : kopien.front()->m_strText1;
    }

    CPeriodenVerw& m_Verw = ThePeriodenVerw();
};

TEST_F(MaskeUntPeriodenTest, TheSettingDecidesWhetherTheCopiesChangeAndAnUnknownModeAsks)
{
    SetPeriodChangeMode(1);
    EXPECT_EQ(Speichern("immer"), "immer");
    SetPeriodChangeMode(2);
    EXPECT_EQ(Speichern("nie"), "immer");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    for (const int modus : {4, 3, 0, 7}) {
        testenv::Meldungen().Clear();
        SetPeriodChangeMode(modus);
        testenv::Meldungen().antwort = IDYES;
        const std::string text = "gefragt" + std::to_string(modus);
        EXPECT_EQ(Speichern(text), text) << modus;
        EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U) << modus;
    }
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDNO;
    EXPECT_EQ(Speichern("nein"), "gefragt7");
}

TEST_F(MaskeUntPeriodenTest, ANewLessonGoesIntoTheFollowingPeriodsAtItsFirstSave)
{
    CMaskeUnt& maske = Oeffnen();
    maske.OnNeu();
    CUnt* neu = maske.GetAktUnt();
    ASSERT_NE(neu, nullptr);
    ASSERT_TRUE(maske.m_bNeuerUnt);
    std::vector<CUnt*> kopien;
    EXPECT_EQ(neu->CollectTochterKopien(kopien), 0);
    SetPeriodChangeMode(5);  // not a mode the setting knows: asked
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDYES;
    maske.SaveUnt(0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_FALSE(maske.m_bNeuerUnt);
    EXPECT_EQ(neu->CollectTochterKopien(kopien), 1);
}

TEST_F(MaskeUntPeriodenTest, DeletingWithAnUnknownModeAsksBeforeTheCopiesGo)
{
    CMaskeUnt& maske = Oeffnen();
    maske.SetAktUnt(m_pU1);
    m_Grid.SetRowSel(m_Grid.GetRow());
    std::vector<CUnt*> kopien;
    ASSERT_EQ(m_pU1->CollectTochterKopien(kopien), 1);
    CUnt* kopie = kopien.front();
    SetPeriodChangeMode(3);
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDYES;
    maske.DeleteSelected();
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);  // delete, then the following periods
    EXPECT_TRUE(m_pU1->IsGeloescht());
    EXPECT_TRUE(kopie->IsGeloescht());
}

TEST_F(MaskeUntPeriodenTest, InheritedMarksOfAnotherPeriodComeFromTheElementsCopiesThere)
{
    CElement* kopie = m_Schule.k1a->GetPeriodEl(2, 0);
    ASSERT_NE(kopie, nullptr);
    ASSERT_NE(kopie, m_Schule.k1a);
    kopie->m_nFlags1 |= CElement::kMarkiert;
    CMaskeUnt& maske = Oeffnen();
    CFeld& marken = *maske.UntFeld(18206);
    marken.SetAnzeige(CFeld::kGezeigt, true);
    maske.SetAktUnt(m_pU1);
    maske.KennzeichenText(-1);
    EXPECT_EQ(marken.m_strNeu, "");
    maske.KennzeichenText(2);
    EXPECT_EQ(marken.m_strNeu, "(m)");
}

TEST_F(MaskeUntTest, PreviousYearsTeachersGoIntoTheClassesOpenLessons)
{
    CElement* offen = fixture::NeuesElement('L', "?");
    CUnt& neu = NeuerUnt(4, {{m_Schule.sp, {m_Schule.k1a}, static_cast<CLe*>(offen)}}, 2);
    CMaskeUnt& maske = Oeffnen();
    const auto lehrer = [](const CUnt& unt) { return unt.GetLe(unt.m_aKoppZeilen[0].m_nLeIndex); };
    // Without a previous-year name: message 10051, nothing changes.
    testenv::Meldungen().Clear();
    EXPECT_EQ(maske.OnToolbarDropDown(32046, false), 1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Vorjahresnamen"), std::string::npos);
    EXPECT_EQ(lehrer(neu), offen);
    // Last year 1a was 2a: 2a's sports teacher takes the open line; the
    // lines with a teacher keep theirs.
    m_Schule.k1a->m_strVorjahrName = "2a";
    EXPECT_EQ(maske.OnVorjahresLehrer(), 1);
    EXPECT_EQ(lehrer(neu), m_Schule.hugo);
    EXPECT_EQ(lehrer(*m_pU1), m_Schule.hugo);
    EXPECT_EQ(lehrer(*m_pU2), m_Schule.maier);
    // Without the right to edit lessons nothing is entered.
    CUntRechtFake db;
    SetUntDbDienst(&db);
    db.recht231 = false;
    EXPECT_EQ(maske.OnVorjahresLehrer(), 0);
}

}  // namespace
