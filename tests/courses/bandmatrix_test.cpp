// The course band matrix without its window: the cells of courses against
// bands, the open periods, and the operations on the model's bands.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/winstil.h"
#include "courses/bandmatrix_diagnose.h"
#include "courses/bandmatrix_kern.h"
#include "courses/bandmatrix_kopplung.h"
#include "model/untliste.h"
#include "courses/kursbestand.h"
#include "courses/kursschule.h"
#include "model/daten.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/undostapel.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "model/untgruppe.h"
#include "model/zeitraster.h"
#include "support/koppschule.h"
#include "support/datenbankrecorder.h"
#include "support/testenv.h"

namespace {

class BandMatrixTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        TheKursBestand().Clear();
        KursPlanungAnmelden();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDYES;
        m_Matrix.m_nJahrgang = 1;
        m_Matrix.m_nBandSort = CBandMatrix::kSortKeine;
        m_Matrix.m_pUndo = &m_Undo;
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        TheDaten().m_apUntFolgen.clear();
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        KursSchulTest::TearDown();
    }
    static CUntFolg& ModellBand(const char* name, std::vector<CUnt*> unterrichte, int stunden)
    {
        auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
        folge->m_strName = name;
        folge->m_apUnterrichte = std::move(unterrichte);
        folge->m_nGleichzeitig = static_cast<std::uint8_t>(stunden);
        return *TheDaten().m_apUntFolgen.emplace_back(std::move(folge));
    }
    CUnt& Kurs(int nummer, CFa* fach, CKla* kla, CLe* le, int stunden)
    {
        CUnt& unt = KursUnt(nummer, {{fach, {kla}, le}});
        unt.m_nStunden = static_cast<std::uint8_t>(stunden);
        unt.EnsureStdAnzahl();
        return unt;
    }
    void Fuellen()
    {
        TheKursBestand().RebuildKurse();
        m_Matrix.FillKurse();
        m_Matrix.FillBaender();
    }
    // The row of the course of the lesson; -1 when absent.
    int Zeile(const CUnt& unt) const
    {
        for (int r = 0; r < m_Matrix.KursAnzahl(); ++r) {
            if (m_Matrix.GetKurs(r)->m_pUnt == &unt) return r;
        }
        return -1;
    }
    int Spalte(const CUntFolg& band) const
    {
        for (int b = 0; b < m_Matrix.BandAnzahl(); ++b) {
            if (m_Matrix.GetBand(b) == &band) return b;
        }
        return -1;
    }
    static std::string LetzteMeldung()
    {
        const auto& boxes = testenv::Meldungen().boxes;
        if (boxes.empty()) return {};
        const std::string& text = boxes.back().text;
        return text.starts_with('\n') ? text.substr(1) : text;
    }
    static std::vector<std::string> BandNamen()
    {
        std::vector<std::string> namen;
        for (const auto& f : TheDaten().m_apUntFolgen) {
            if (!f->IsGeloescht()) namen.push_back(f->m_strName + ":" + std::to_string(f->m_nGleichzeitig));
        }
        return namen;
    }

    CBandMatrix m_Matrix;
    CUndoStapel m_Undo;
};

TEST_F(BandMatrixTest, CellsShowMembershipConflictsOpenPeriodsAndFixedBands)
{
    CUnt& de = Kurs(1, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 4);
    CUnt& ma = Kurs(2, m_Schule.ma, m_Schule.k1a, m_Schule.hugo, 3);
    CUnt& sp = Kurs(3, m_Schule.sp, m_Schule.k1b, m_Schule.maier, 2);
    CUnt& fremd = Kurs(4, m_Schule.sp, m_Schule.k2a, m_Schule.schmidt, 2);
    CUntFolg& drei = ModellBand("B3", {&de}, 3);
    CUntFolg& zwei = ModellBand("B2", {&de, &sp}, 2);
    CUntFolg& fix = ModellBand("F", {}, 2);
    fix.m_nFlags1 |= CUntFolg::kFixiert;
    ModellBand("Oben", {&fremd}, 2);
    Fuellen();

    ASSERT_EQ(m_Matrix.BandAnzahl(), 3);  // the band of grade 2 is not listed
    ASSERT_EQ(m_Matrix.KursAnzahl(), 3);
    const int rDe = Zeile(de), rMa = Zeile(ma), rSp = Zeile(sp);
    const int bDrei = Spalte(drei), bZwei = Spalte(zwei), bFix = Spalte(fix);
    EXPECT_EQ(m_Matrix.BandStundenSumme(), 7);

    // 4 periods in bands of 3 and 2: one period too many.
    EXPECT_EQ(m_Matrix.Offen(rDe), -1);
    EXPECT_EQ(m_Matrix.ZellenText(rDe, bDrei), "X");
    EXPECT_EQ(m_Matrix.ZellenFarbe(rDe, bDrei), CBandMatrix::kFarbeMitglied);
    // Without open periods a free cell stays uncoloured.
    EXPECT_EQ(m_Matrix.ZellenFarbe(rDe, bFix), CBandMatrix::kFarbeFixiert);
    EXPECT_EQ(m_Matrix.Offen(rSp), 0);
    EXPECT_EQ(m_Matrix.ZellenFarbe(rSp, bDrei), CBandMatrix::kKeineFarbe);

    // The teacher of German teaches maths too.
    EXPECT_EQ(m_Matrix.Flags(rMa, bDrei), CBandMatrix::kLehrerKonflikt);
    EXPECT_EQ(m_Matrix.ZellenText(rMa, bDrei), "");
    EXPECT_EQ(m_Matrix.ZellenFarbe(rMa, bDrei), CBandMatrix::kKeineFarbe);
    EXPECT_EQ(m_Matrix.Offen(rMa), 3);
    EXPECT_EQ(m_Matrix.ZellenFarbe(rMa, bFix), CBandMatrix::kFarbeMoeglich);
    EXPECT_EQ(m_Matrix.BandNummerText(bFix), std::to_string(bFix + 1) + "*");
    EXPECT_EQ(m_Matrix.BandNummerText(bZwei), std::to_string(bZwei + 1));

    // "Nur offene WSt" hides exactly the rows with 0 open periods.
    m_Matrix.m_bNurOffene = true;
    EXPECT_TRUE(m_Matrix.ZeileSichtbar(rDe));
    EXPECT_TRUE(m_Matrix.ZeileSichtbar(rMa));
    EXPECT_FALSE(m_Matrix.ZeileSichtbar(rSp));
}

TEST_F(BandMatrixTest, TheTimetableCheckMarksCellsWhosePlacedTimesDoNotFit)
{
    const CZeitraster& raster = TheZeitraster();
    const int mo1 = raster.GetStundenNr(1, 1), mo2 = raster.GetStundenNr(1, 2);
    const int di1 = raster.GetStundenNr(2, 1), di2 = raster.GetStundenNr(2, 2);
    ASSERT_GT(di2, 0);
    struct Fall {
        const char* name;
        int stunden;               // the course's periods
        std::vector<int> plaetze;  // its placed slots
        int geteilt;               // periods of another band holding both lessons
        bool pruefung;
        bool zeit;
    };
    const std::vector<Fall> faelle = {
        {"same slots as the member", 2, {mo1, mo2}, 0, true, false},
        {"not placed", 2, {}, 0, true, false},
        {"one slot elsewhere", 2, {mo1, di1}, 0, true, true},
        {"both slots elsewhere", 2, {di1, di2}, 0, true, true},
        {"a longer course keeps room", 3, {mo1, mo2, di1}, 0, true, false},
        {"unless another band takes it", 3, {mo1, mo2, di1}, 1, true, true},
        {"check switched off", 2, {di1, di2}, 0, false, false},
    };
    int nummer = 60;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const auto& alt : TheDaten().m_apUntFolgen) alt->m_nFlags1 |= CUntFolg::kGeloescht;
        CUnt& mitglied = Kurs(++nummer, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 2);
        koppschule::Platziere(mitglied, 0, mo1);
        koppschule::Platziere(mitglied, 1, mo2);
        CUnt& kurs = Kurs(++nummer, m_Schule.ma, m_Schule.k1b, m_Schule.maier, fall.stunden);
        for (std::size_t i = 0; i < fall.plaetze.size(); ++i) koppschule::Platziere(kurs, static_cast<int>(i), fall.plaetze[i]);
        CUntFolg& band = ModellBand("Z", {&mitglied}, 2);
        if (fall.geteilt > 0) ModellBand("Beide", {&mitglied, &kurs}, fall.geteilt);
        m_Matrix.m_bZeitPruefung = fall.pruefung;
        Fuellen();
        const int r = Zeile(kurs), b = Spalte(band);
        ASSERT_GE(r, 0);
        EXPECT_EQ(m_Matrix.Flags(r, b), fall.zeit ? CBandMatrix::kZeitKonflikt : 0);
        EXPECT_EQ(m_Matrix.ZellenFarbe(r, b), fall.zeit ? CBandMatrix::kFarbeZeit : CBandMatrix::kFarbeMoeglich);
    }
    // The matrix window follows the course planning's collision switch.
    TheStudentSchalter().m_bKollision = true;
    EXPECT_TRUE(CKursPlanung::IsZeitPruefung());
    TheStudentSchalter().m_bKollision = false;
    EXPECT_FALSE(CKursPlanung::IsZeitPruefung());
}

TEST_F(BandMatrixTest, BandSortingOrdersTheColumnsAndForbidsMovingThem)
{
    ModellBand("b", {}, 2);
    ModellBand("a", {}, 3);
    ModellBand("c", {}, 1);
    struct Fall {
        int sort;
        std::string folge;
    };
    for (const Fall& fall : {Fall{CBandMatrix::kSortKeine, "bac"}, Fall{CBandMatrix::kSortStundenAuf, "cba"},
                             Fall{CBandMatrix::kSortStundenAb, "abc"}, Fall{CBandMatrix::kSortName, "abc"}}) {
        m_Matrix.m_nBandSort = fall.sort;
        Fuellen();
        std::string folge;
        for (int b = 0; b < m_Matrix.BandAnzahl(); ++b) folge += m_Matrix.GetBand(b)->m_strName;
        EXPECT_EQ(folge, fall.folge) << fall.sort;
    }
    EXPECT_FALSE(m_Matrix.BandVerschieben(0, 2));

    // Without sorting the move reorders the model's list too.
    m_Matrix.m_nBandSort = CBandMatrix::kSortKeine;
    Fuellen();
    ASSERT_TRUE(m_Matrix.BandVerschieben(0, 2));
    EXPECT_EQ(BandNamen(), (std::vector<std::string>{"a:3", "c:1", "b:2"}));
    ASSERT_TRUE(m_Matrix.BandVerschieben(2, 0));
    EXPECT_EQ(BandNamen(), (std::vector<std::string>{"b:2", "a:3", "c:1"}));
    ASSERT_TRUE(m_Matrix.BandVerschieben(0, 1));
    EXPECT_EQ(BandNamen(), (std::vector<std::string>{"a:3", "b:2", "c:1"}));
    EXPECT_EQ(m_Matrix.GetBand(1)->m_strName, "b");
}

TEST_F(BandMatrixTest, AddingAndRemovingCoursesAsksAndIsUndoneOneStepAtATime)
{
    CUnt& de = Kurs(1, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 2);
    CUnt& ma = Kurs(2, m_Schule.ma, m_Schule.k1a, m_Schule.hugo, 2);
    CUnt& sp = Kurs(3, m_Schule.sp, m_Schule.k1b, m_Schule.maier, 2);
    CUntFolg& drei = ModellBand("M", {}, 3);
    CUntFolg& leer = ModellBand("L", {}, 0);
    Fuellen();
    DatenbankRecorder db;

    // 2 open periods for a band of 3: asked, the band is divided first.
    ASSERT_EQ(m_Matrix.BandAktion(Zeile(de), Spalte(drei), CBandMatrix::kHinzu, 0), 0);
    EXPECT_NE(LetzteMeldung().find("zu wenige offene Stunden"), std::string::npos);
    EXPECT_EQ(BandNamen(), (std::vector<std::string>{"M:2", "L:0", "M_1:1"}));
    EXPECT_EQ(drei.m_apUnterrichte, (std::vector<CUnt*>{&de}));
    EXPECT_TRUE(FindUntGruppe("M_1", CUntFolg::kKursband)->m_apUnterrichte.empty());
    EXPECT_EQ(m_Matrix.Offen(Zeile(de)), 0);

    // A shared teacher refuses; all periods placed refuses.
    testenv::Meldungen().Clear();
    EXPECT_EQ(m_Matrix.BandAktion(Zeile(ma), Spalte(drei), CBandMatrix::kHinzu, 0), -1);
    EXPECT_EQ(LetzteMeldung(), "Der Lehrer Hugo unterrichtet bereits einen anderen Kurs in diesem Band.");
    EXPECT_EQ(m_Matrix.BandAktion(Zeile(de), Spalte(leer), CBandMatrix::kHinzu, 0), -1);
    EXPECT_EQ(LetzteMeldung(), "Alle Wochenstunden dieses Kurses sind bereits einem Band zugeordnet !");

    // A band of 0 periods takes the course's open periods.
    ASSERT_EQ(m_Matrix.BandAktion(Zeile(sp), Spalte(leer), CBandMatrix::kUmschalten, 0), 0);
    EXPECT_EQ(leer.m_nGleichzeitig, 2);
    EXPECT_EQ(leer.m_apUnterrichte, (std::vector<CUnt*>{&sp}));
    ASSERT_EQ(m_Matrix.BandAktion(Zeile(de), Spalte(drei), CBandMatrix::kUmschalten, 0), 0);
    EXPECT_TRUE(drei.m_apUnterrichte.empty());

    // Each undo takes back one add or remove.
    m_Undo.UndoLast();
    EXPECT_EQ(drei.m_apUnterrichte, (std::vector<CUnt*>{&de}));
    m_Undo.UndoLast();
    EXPECT_TRUE(leer.m_apUnterrichte.empty());
    m_Undo.UndoLast();
    EXPECT_TRUE(drei.m_apUnterrichte.empty());
    EXPECT_TRUE(m_Undo.IsEmpty());

    // Answering No leaves the band as it was.
    testenv::Meldungen().antwort = IDNO;
    drei.m_nGleichzeitig = 3;
    Fuellen();
    EXPECT_EQ(m_Matrix.BandAktion(Zeile(de), Spalte(drei), CBandMatrix::kHinzu, 0), -1);
    EXPECT_EQ(drei.m_nGleichzeitig, 3);
    EXPECT_TRUE(drei.m_apUnterrichte.empty());
}

TEST_F(BandMatrixTest, BandHeadingEditsCheckHoursAndNames)
{
    CUnt& de = Kurs(1, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 4);
    CUnt& ma = Kurs(2, m_Schule.ma, m_Schule.k1a, m_Schule.maier, 5);
    ModellBand("A", {&de, &ma}, 3);
    ModellBand("B", {}, 2);
    Fuellen();
    struct Fall {
        int stunden;
        bool angenommen;
        int danach;
        const char* meldung;
    };
    for (const Fall& fall : {Fall{5, false, 3, "Die Stundenzahl des Bandes kann nicht erhöht werden !"},
                             Fall{0, false, 3, ""}, Fall{-1, false, 3, ""}, Fall{4, true, 4, ""},
                             Fall{1, true, 1, ""}, Fall{3, true, 3, ""}}) {
        testenv::Meldungen().Clear();
        EXPECT_EQ(m_Matrix.SetBandStunden(0, fall.stunden), fall.angenommen) << fall.stunden;
        EXPECT_EQ(m_Matrix.GetBand(0)->m_nGleichzeitig, fall.danach) << fall.stunden;
        EXPECT_EQ(LetzteMeldung().substr(0, std::string(fall.meldung).size()), fall.meldung) << fall.stunden;
    }
    struct Name {
        const char* name;
        bool angenommen;
        const char* meldung;
    };
    for (const Name& fall : {Name{"1A", false, "Ein Bandname muß mit einem Buchstaben beginnen."},
                             Name{"", false, "Ein Bandname muß mit einem Buchstaben beginnen."},
                             Name{"B", false, "Es gibt bereits ein Band mit dem Namen B."},
                             Name{"A1", true, ""}}) {
        testenv::Meldungen().Clear();
        EXPECT_EQ(m_Matrix.SetBandName(0, fall.name), fall.angenommen) << fall.name;
        EXPECT_EQ(LetzteMeldung(), fall.meldung) << fall.name;
    }
    EXPECT_EQ(m_Matrix.GetBand(0)->m_strName, "A1");
}

TEST_F(BandMatrixTest, NewDividedJoinedAndSplitBandsGetTheirNamesAndHours)
{
    CUnt& a = Kurs(1, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 4);
    CUnt& b = Kurs(2, m_Schule.ma, m_Schule.k2a, m_Schule.maier, 4);
    CUnt& c = Kurs(3, m_Schule.sp, m_Schule.k1b, m_Schule.schmidt, 4);
    m_Matrix.m_nJahrgang = 0;
    ModellBand("M_3", {&a, &b}, 3);
    ModellBand("M_x", {&b, &a}, 2);
    ModellBand("X", {&a, &b}, 1);
    Fuellen();

    // Division.
    EXPECT_EQ(m_Matrix.TeileBand(*m_Matrix.GetBand(0), 1)->m_strName, "M_4");
    EXPECT_EQ(m_Matrix.TeileBand(*m_Matrix.GetBand(1), 1)->m_strName, "M_x_1");
    EXPECT_EQ(BandNamen(), (std::vector<std::string>{"M_3:1", "M_x:1", "X:1", "M_4:2", "M_x_1:1"}));

    // Joining: every band with the same members goes into the first.
    testenv::Meldungen().Clear();
    EXPECT_EQ(m_Matrix.JoinBaender(), 4);
    EXPECT_EQ(LetzteMeldung(), "4 Bänder wurden zusammengefasst.");
    EXPECT_EQ(BandNamen(), (std::vector<std::string>{"M_3:6"}));
    EXPECT_EQ(m_Matrix.JoinBaender(), 0);
    EXPECT_EQ(LetzteMeldung(), "Es konnten keine Bänder zusammengefasst werden.");

    // New bands: "C" and the number of sequences, else one above the largest.
    ASSERT_EQ(m_Matrix.BandAktion(-1, -1, CBandMatrix::kNeu, 0), 0);
    EXPECT_EQ(TheDaten().m_apUntFolgen.back()->m_strName, "C5");
    ModellBand("C8", {}, 1);
    ModellBand("C7", {}, 1);
    ASSERT_EQ(m_Matrix.BandAktion(-1, -1, CBandMatrix::kNeu, 0), 0);
    EXPECT_EQ(TheDaten().m_apUntFolgen.back()->m_strName, "C9");
    EXPECT_EQ(TheDaten().m_apUntFolgen.back()->m_nGleichzeitig, 0);

    // Split by grade: grade 1 keeps a and c, grade 2 b; the old band goes.
    CUntFolg& gemischt = ModellBand("G", {&a, &b, &c}, 2);
    Fuellen();
    ASSERT_EQ(m_Matrix.BandNachKlassen({Spalte(gemischt)}), 1);
    EXPECT_TRUE(gemischt.IsGeloescht());
    const auto& folgen = TheDaten().m_apUntFolgen;
    ASSERT_GE(folgen.size(), 2U);
    const CUntFolg& eins = *folgen[folgen.size() - 2];
    const CUntFolg& zwei = *folgen.back();
    EXPECT_EQ(eins.m_strName, "G_1");
    EXPECT_EQ(zwei.m_strName, "G_2");
    EXPECT_EQ(eins.m_apUnterrichte, (std::vector<CUnt*>{&a, &c}));
    EXPECT_EQ(zwei.m_apUnterrichte, (std::vector<CUnt*>{&b}));
    EXPECT_EQ(zwei.m_nGleichzeitig, 2);
}

TEST_F(BandMatrixTest, DeletingFixingAndNamesIntoTextsChangeTheModel)
{
    CUnt& de = Kurs(1, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 2);
    de.m_strText1 = "Text";
    CUnt& ma = Kurs(2, m_Schule.ma, m_Schule.k1a, m_Schule.maier, 2);
    CUntFolg& band = ModellBand("LK", {&de, &ma}, 2);
    ModellBand("GK", {}, 2);
    Fuellen();
    DatenbankRecorder db;
    m_Matrix.BandnamenInText({0});
    EXPECT_EQ(de.m_strText1, "Text, LK");
    EXPECT_EQ(ma.m_strText1, "LK");

    ASSERT_EQ(m_Matrix.BandAktion(0, 0, CBandMatrix::kFixieren, 0), 0);
    EXPECT_EQ(m_Matrix.BandNummerText(0), "1*");
    ASSERT_EQ(m_Matrix.BandAktion(0, 0, CBandMatrix::kLoeschen, 0), 0);
    EXPECT_TRUE(band.IsGeloescht());
    EXPECT_EQ(m_Matrix.BandAnzahl(), 1);
    // Outside the matrix nothing happens.
    EXPECT_EQ(m_Matrix.BandAktion(0, 5, CBandMatrix::kHinzu, 0), -1);
    EXPECT_EQ(m_Matrix.BandAktion(9, 0, CBandMatrix::kHinzu, 0), -1);
}

TEST_F(BandMatrixTest, CommonSlotsOfABandLeaveOutSlotsOfOtherBandsLessons)
{
    CUnt& a = Kurs(1, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 3);
    CUnt& b = Kurs(2, m_Schule.ma, m_Schule.k1a, m_Schule.maier, 3);
    CUnt& c = Kurs(3, m_Schule.sp, m_Schule.k1b, m_Schule.schmidt, 1);
    for (int i = 0; i < 3; ++i) {
        koppschule::Platziere(a, i, 1 + i);
        koppschule::Platziere(b, i, 1 + i);
    }
    koppschule::Platziere(c, 0, 3);
    CUntFolg& band = ModellBand("B", {&a, &b}, 2);
    EXPECT_EQ(BandZeiten(band), (std::vector<int>{1, 2}));
    ModellBand("Andere", {&b, &c}, 1);
    band.m_nGleichzeitig = 3;
    EXPECT_EQ(BandZeiten(band), (std::vector<int>{1, 2}));
    EXPECT_TRUE(BandZeiten(*TheDaten().m_apUntFolgen.back()).size() <= 1);
    EXPECT_TRUE(BandZeiten(ModellBand("leer", {}, 2)).empty());
}

TEST_F(BandMatrixTest, StudentsOfABandAreFilteredByClassAndGradeAndTheOthersAreTheRest)
{
    CUnt& de = Kurs(51, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 2);
    CUnt& ma = Kurs(52, m_Schule.ma, m_Schule.k1b, m_Schule.maier, 2);
    CStudent& anna = NeuerStudent("Anna", m_Schule.k1a, "Anna A");
    CStudent& ben = NeuerStudent("Ben", m_Schule.k1b, "Ben B");
    CStudent& cem = NeuerStudent("Cem", m_Schule.k2a, "Cem C");
    CStudent& dora = NeuerStudent("Dora", m_Schule.k1a, "Dora D");
    de.m_pSchueler->m_apStudenten = {&anna, &cem};
    ma.m_pSchueler->m_apStudenten = {&ben, &anna};
    CUntFolg& band = ModellBand("S", {&de, &ma}, 2);
    EXPECT_EQ(Namen(BandStudenten(band, nullptr, 0)), (std::vector<std::string>{"Anna", "Cem", "Ben"}));
    EXPECT_EQ(Namen(BandStudenten(band, nullptr, 1)), (std::vector<std::string>{"Anna", "Ben"}));
    EXPECT_EQ(Namen(BandStudenten(band, m_Schule.k1b, 0)), (std::vector<std::string>{"Ben"}));
    EXPECT_EQ(Namen(BandOhneStudenten(band, m_Schule.k1a, 1)), (std::vector<std::string>{"Dora"}));
    (void)dora;
}

TEST_F(BandMatrixTest, DiagnosisReportsTheBandsSlotsNotAllItsLessonsShare)
{
    const CZeitraster& raster = TheZeitraster();
    const int mo1 = raster.GetStundenNr(1, 1), di3 = raster.GetStundenNr(2, 3), mi5 = raster.GetStundenNr(3, 5);
    ASSERT_GT(mo1, 0);
    ASSERT_GT(mi5, 0);
    CUnt& a = Kurs(11, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 2);
    CUnt& b = Kurs(12, m_Schule.ma, m_Schule.k1a, m_Schule.maier, 2);
    CUnt& c = Kurs(13, m_Schule.sp, m_Schule.k1b, m_Schule.schmidt, 2);
    for (CUnt* unt : {&a, &b, &c}) koppschule::Platziere(*unt, 0, mo1);
    koppschule::Platziere(a, 1, di3);
    koppschule::Platziere(b, 1, di3);
    koppschule::Platziere(c, 1, di3);
    ModellBand("Ganz", {&a, &b, &c}, 2);
    CBandDiagDaten daten;
    daten.Build();
    EXPECT_TRUE(daten.Ergebnis().empty());

    // C moves to Wed-5: Tue-3 is one of the band's slots without C.
    koppschule::Platziere(c, 1, mi5);
    daten.Build();
    ASSERT_EQ(daten.Ergebnis().size(), 1U);
    const auto zeile = daten.Zeile(daten.Ergebnis().front());
    EXPECT_EQ(zeile, (std::vector<std::string>{"Ganz", raster.GetStundenText(2, 3), "11, 12", "13"}));

    // The slots of a lesson count for the first band only; deleted lessons
    // and lessons without periods are left out.
    ModellBand("Zweites", {&a, &b}, 2);
    CUnt& leer = Kurs(14, m_Schule.sp, m_Schule.k1b, m_Schule.schmidt, 0);
    TheDaten().m_apUntFolgen.back()->m_apUnterrichte.push_back(&leer);
    daten.Build();
    EXPECT_EQ(daten.Ergebnis().size(), 1U);
}

TEST_F(BandMatrixTest, DivisionWithCopiesSplitsTheMembersIntoTheNewBand)
{
    for (const bool kopien : {false, true}) {
        SCOPED_TRACE(kopien);
        CUnt& a = Kurs(kopien ? 31 : 41, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 3);
        CUntFolg& band = ModellBand(kopien ? "K" : "O", {&a}, 3);
        Fuellen();
        EXPECT_EQ(m_Matrix.Bandteilung(Spalte(band), 3, kopien), nullptr);  // at most one period less
        CUntFolg* neu = m_Matrix.Bandteilung(Spalte(band), 1, kopien);
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->m_strName, std::string(kopien ? "K" : "O") + "_1");
        EXPECT_EQ(neu->m_nGleichzeitig, 1);
        EXPECT_EQ(band.m_nGleichzeitig, 2);
        ASSERT_EQ(neu->m_apUnterrichte.size(), 1U);
        if (kopien) {
            const CUnt* teil = neu->m_apUnterrichte.front();
            EXPECT_NE(teil, &a);
            EXPECT_EQ(teil->m_nStunden, 1);
            EXPECT_EQ(a.m_nStunden, 2);
            EXPECT_NE(teil->m_pSchueler, nullptr);
            EXPECT_EQ(TheUntListe().IndexOf(teil) + 1, TheUntListe().IndexOf(&a));  // the part stands before
        } else {
            EXPECT_EQ(neu->m_apUnterrichte.front(), &a);
            EXPECT_EQ(a.m_nStunden, 3);
        }
    }
}

TEST_F(BandMatrixTest, BandIntoCouplingSplitsLongerMembersAndPlacesTheCoupledPartsAtTheBandsSlots)
{
    const CZeitraster& raster = TheZeitraster();
    const int mo1 = raster.GetStundenNr(1, 1), mo2 = raster.GetStundenNr(1, 2), di3 = raster.GetStundenNr(2, 3);
    CUnt& a = Kurs(21, m_Schule.de, m_Schule.k1a, m_Schule.hugo, 3);
    CUnt& b = Kurs(22, m_Schule.ma, m_Schule.k1b, m_Schule.maier, 3);
    for (CUnt* unt : {&a, &b}) {
        koppschule::Platziere(*unt, 0, mo1);
        koppschule::Platziere(*unt, 1, mo2);
        koppschule::Platziere(*unt, 2, di3);
    }
    CUntFolg& band = ModellBand("Kurs", {&a, &b}, 2);
    ASSERT_EQ(BandZeiten(band), (std::vector<int>{mo1, mo2}));

    CUnt* gekoppelt = BandZuKopplung(band, nullptr, 0, true);
    ASSERT_NE(gekoppelt, nullptr);
    EXPECT_EQ(gekoppelt->m_nStunden, 2);
    EXPECT_EQ(gekoppelt->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(gekoppelt->m_strText1, "Kurs");
    std::vector<int> plaetze;
    for (int i = 0; i < gekoppelt->m_nStunden; ++i) plaetze.push_back(gekoppelt->m_aStd[static_cast<std::size_t>(i)].m_nStunde);
    std::sort(plaetze.begin(), plaetze.end());
    EXPECT_EQ(plaetze, (std::vector<int>{mo1, mo2}));
    // The remainders keep one period each, at their other slot.
    for (CUnt* rest : {&a, &b}) {
        EXPECT_EQ(rest->m_nStunden, 1);
        EXPECT_EQ(rest->m_aStd.front().m_nStunde, di3);
        EXPECT_FALSE(rest->IsGeloescht());
    }
}

}  // namespace
