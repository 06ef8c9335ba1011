// The masks over absences, events and reductions, headless against the
// grid's own cell store: listing a span, typing into the input row,
// changing, deleting and dropping, the refusals of the rights and the
// messages of the records.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ziehinfo.h"
#include "calendar/kalendertag.h"
#include "document/hdoc.h"
#include "document/hdocansicht.h"
#include "grid/gridkern.h"
#include "model/absenzgrund.h"
#include "model/aenderungsliste.h"
#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/feld.h"
#include "model/untdatenbank.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "hinweissicht.h"
#include "testabsenz.h"
#include "support/vertretungaktiv.h"
#include "values/anrechnungen.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_abs.h"
#include "views/maske_anr.h"
#include "views/maske_va.h"
#include "views/maskeneinstellungen.h"
#include "views/maskspalten.h"
#include "views/periodenfelder.h"

namespace {

using namespace masktyp;
using namespace periodenfeld;

// A database whose user may be refused single records, record kinds or
// rights; it counts the refusals shown.
class CRechteDatenbank final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& /*unt*/, int /*aktion*/, int /*unterCode*/, int /*modus*/, int /*optionen*/) override { return 0; }
    int UpdateDbObjekt(CElement0& objekt, int aktion, int unterCode, int modus, int /*optionen*/) override
    {
        queue.push_back({&objekt, aktion, unterCode, modus});
        return 0;
    }
    int CheckEdit(const CElement0* objekt, int art, int /*unterArt*/, int modus) override
    {
        const bool gesperrt = (objekt != nullptr && objekt == gesperrtesObjekt) || art == gesperrteArt;
        if (gesperrt && modus == 2) ++gezeigt;
        return gesperrt ? 0 : 1;
    }
    int HatRecht(int recht, int /*unter*/, int modus) override
    {
        if (recht != gesperrtesRecht) return 1;
        if (modus == 1) ++gezeigt;
        return 0;
    }
    struct Eintrag {
        const CElement0* objekt;
        int aktion;
        int unter;
        int modus;
    };
    std::vector<Eintrag> queue;
    const CElement0* gesperrtesObjekt = nullptr;
    int gesperrteArt = -1;
    int gesperrtesRecht = -1;
    int gezeigt = 0;
};

// Undo reaches the records through the services the shell registers.
class CUndoDienste final : public IAenderungsDienste {
public:
    bool StoreAbsenzFeld(int nummer, char art, const CFeld& feld) override { return StoreAbsenzFeldNr(nummer, art, feld); }
    void StoreElementFeld(CElement& element, const CFeld& feld) override { StoreAnrechnungFeldIn(element, feld); }
};

class PeriodenMaskenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240801, 20250731);
        TheAnsichtenVerw().DeleteAll();
        TheAenderungsListe().Clear();
        TheTavero().DeleteAll();
        testenv::Meldungen().Clear();
        SetKalenderTag(testenv::Datum(20240902));
    }
    void TearDown() override
    {
        EndDrag();
        SetUntDbDienst(nullptr);
        TheAnsichtenVerw().DeleteAll();
        TheAenderungsListe().Clear();
        TheTavero().DeleteAll();
        SetKalenderTag(CDatum());
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    // The runtime mask of a new definition of the type, on the test grid.
    template <class T>
    T& Maske(char art, std::uint16_t typ)
    {
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0(art, typ));
        auto* maske = dynamic_cast<T*>(def.CreateMaske());
        EXPECT_NE(maske, nullptr);
        maske->SetGrid(&m_Grid);
        maske->m_bNeuAufbau = true;
        return *maske;
    }
    static CAbsenz& Absenz(CElement* element, int von, int bis) { return NeueTestAbsenz(element, von, bis); }
    static CVeranstaltung& VA(int von, int bis)
    {
        CVeranstaltung& va = TheTavero().NeueVeranstaltung();
        va.m_nNummer = TheTavero().NeueVANr();
        va.m_Von = testenv::Datum(von);
        va.m_Bis = testenv::Datum(bis);
        va.SetFlag(CVeranstaltung::kNeu, false);
        return va;
    }
    int Spalte(int feldId) const { return m_Grid.GetColIndex(std::to_string(feldId)); }
    std::string Zelle(int zeile, int feldId) const { return m_Grid.GetTextMatrix(zeile, Spalte(feldId)); }
    // Types the text into the cell and ends the edit as the grid does.
    void Tippe(CMaske& maske, int zeile, int feldId, std::string_view text)
    {
        m_Grid.SetRow(zeile);
        maske.OnEnterZeile(zeile);
        m_Grid.SetTextMatrix(zeile, Spalte(feldId), text);
        maske.GetSpalten()->OnAfterEdit(zeile, Spalte(feldId));
    }
    // The rows from the current one to the last are marked (the answer to
    // every question is Yes).
    void Markiere(CMaske& maske, int erste, int letzte)
    {
        testenv::Meldungen().antwort = IDYES;
        m_Grid.SetRow(erste);
        maske.OnEnterZeile(erste);
        m_Grid.SetRowSel(letzte);
    }
    static bool Gezeigt(const std::string& text)
    {
        for (const MeldungBox& box : testenv::Meldungen().boxes) {
            if (box.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    CHDoc m_Doc;
    CGridKern m_Grid;
};

// ---- Absences ------------------------------------------------------------------------

TEST_F(PeriodenMaskenTest, AbsencesOverlappingTheSpanAreListedByFromDate)
{
    auto& maske = Maske<CMaskeAbs>('L', kAb);
    maske.m_Von = testenv::Datum(20240910);
    maske.m_Bis = testenv::Datum(20240920);
    CAbsenz& spaet = Absenz(m_Schule.hugo, 20240915, 20240930);
    CAbsenz& beruehrt = Absenz(m_Schule.maier, 20240901, 20240910);  // its last day is the span's first
    Absenz(m_Schule.hugo, 20240921, 20240925);                          // after the span
    Absenz(m_Schule.k1a, 20240912, 20240912);                           // another kind
    CAbsenz& geloescht = Absenz(m_Schule.hugo, 20240912, 20240912);
    geloescht.SetFlag(CAbsenz::kGeloescht, true);
    CVeranstaltung& va = VA(20240911, 20240911);
    va.m_apLehrer = {m_Schule.schmidt};
    va.BuildAbsenzen();

    EXPECT_EQ(maske.FillZeilen(0), 3);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CAbsenz*>{&beruehrt, &spaet}));
    EXPECT_EQ(m_Grid.GetRows(), 4);  // heading, two absences, the input row
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 0), std::to_string(beruehrt.m_nNummer));
    EXPECT_EQ(Zelle(2, kAbElement), "Hugo");
    EXPECT_EQ(Zelle(2, kAbVon), "15.9.");
    EXPECT_EQ(Zelle(2, kAbStundeBis), "6");
    EXPECT_EQ(m_Grid.GetTextMatrix(3, 0), "");
    EXPECT_EQ(m_Grid.GetTextMatrix(0, Spalte(kAbNummer)), "AbsNr.");

    // The absences of events only with the definition's option; they are
    // grey and cannot be changed.
    maske.ApplyEinstellungen(nullptr, true);
    ASSERT_EQ(maske.GetZeilenZahl(), 3);
    CAbsenz* vaAbsenz = maske.GetZeilen()[1];
    EXPECT_EQ(vaAbsenz->m_pVeranstaltung, &va);
    EXPECT_EQ(m_Grid.ZelleRef(2, Spalte(kAbText)).hintergrund, CFeld::kNurLesenFarbe);
    EXPECT_EQ(m_Grid.ZelleRef(1, Spalte(kAbText)).hintergrund, CFeld::kWeiss);
    Tippe(maske, 2, kAbText, "neu");
    EXPECT_TRUE(Gezeigt("Veranstaltungs-Absenz ist nicht änderbar"));
    EXPECT_EQ(vaAbsenz->m_strText, "");
}

TEST_F(PeriodenMaskenTest, TheSelectionPaneChoosesKindElementAndSpan)
{
    auto& maske = Maske<CMaskeAbs>('L', kAb);
    Absenz(m_Schule.hugo, 20240902, 20240902);
    CAbsenz& k1a = Absenz(m_Schule.k1a, 20240903, 20240903);
    Absenz(m_Schule.k1b, 20240903, 20240903);
    Absenz(m_Schule.k1a, 20240910, 20240910);
    maske.m_cAuswahl = 'l';
    EXPECT_EQ(maske.ApplyAuswahl('K', m_Schule.k1a, testenv::Datum(20240902), testenv::Datum(20240906)), " ");
    EXPECT_EQ(maske.GetArt(), 'K');
    EXPECT_EQ(maske.m_cAuswahl, 'K');
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CAbsenz*>{&k1a}));
    EXPECT_EQ(maske.GetMask0()->m_DatumBis.GetYmd(), 20240906);
    // All classes of the span.
    maske.ApplyAuswahl(0, nullptr, testenv::Datum(20240902), testenv::Datum(20240906));
    EXPECT_EQ(maske.GetZeilenZahl(), 2);
}

TEST_F(PeriodenMaskenTest, AnEmptySpanOffersTheUnfinishedAbsenceWithThePaneDates)
{
    auto& maske = Maske<CMaskeAbs>('L', kAb);
    maske.m_Von = testenv::Datum(20241001);
    maske.m_Bis = testenv::Datum(20241004);
    maske.FillZeilen(0);
    EXPECT_EQ(m_Grid.GetRows(), 2);
    EXPECT_EQ(maske.GetZeilenZahl(), 0);

    CAbsenz& offen = Absenz(nullptr, 20240902, 20240902);
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    ASSERT_EQ(maske.GetZeilen(), (std::vector<CAbsenz*>{&offen}));
    EXPECT_EQ(offen.m_Von.GetYmd(), 20241001);
    EXPECT_EQ(offen.m_Bis.GetYmd(), 20241004);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 0), std::to_string(offen.m_nNummer));
}

TEST_F(PeriodenMaskenTest, TypingIntoTheInputRowCreatesExactlyOneAbsence)
{
    auto& maske = Maske<CMaskeAbs>('L', kAb);
    maske.FillZeilen(0);
    ASSERT_EQ(m_Grid.GetRows(), 2);
    // Without the right of entering absences nothing is made.
    {
        CRechteDatenbank db;
        db.gesperrtesRecht = 242;
        SetUntDbDienst(&db);
        maske.OnNeu();
        m_Grid.SetTextMatrix(1, Spalte(kAbElement), "Maier");
        maske.OnLeaveCell(1, Spalte(kAbElement));
        SetUntDbDienst(nullptr);
        EXPECT_TRUE(TheTavero().GetAbsenzen().empty());
        EXPECT_EQ(db.gezeigt, 1);  // the command shows the refusal, leaving the cell does not
    }
    // The grid leaves the cell first, then reports the edit of the same text.
    m_Grid.SetTextMatrix(1, Spalte(kAbElement), "Maier");
    maske.OnLeaveCell(1, Spalte(kAbElement));
    maske.GetSpalten()->OnAfterEdit(1, Spalte(kAbElement));

    ASSERT_EQ(TheTavero().GetAbsenzen().size(), 1U);
    const CAbsenz& absenz = *TheTavero().GetAbsenzen().front();
    EXPECT_EQ(absenz.m_pElement, m_Schule.maier);
    EXPECT_EQ(absenz.m_Von.GetYmd(), 20240902);
    EXPECT_EQ(maske.GetZeilenZahl(), 1);
    EXPECT_EQ(Zelle(1, kAbElement), "Maier");
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 0), std::to_string(absenz.m_nNummer));

    // Its element cannot be changed afterwards: the cell keeps it.
    Tippe(maske, 1, kAbElement, "Hugo");
    EXPECT_TRUE(Gezeigt("Ändern des Namens nicht möglich."));
    EXPECT_EQ(absenz.m_pElement, m_Schule.maier);
    EXPECT_EQ(Zelle(1, kAbElement), "Maier");
}

TEST_F(PeriodenMaskenTest, AbsenceEditsAreStoredRecordedAndTakenBack)
{
    CUndoDienste dienste;
    IAenderungsDienste* vorher = SetAenderungsDienste(&dienste);
    auto* krank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR"));
    auto& maske = Maske<CMaskeAbs>('L', kAb);
    CAbsenz& absenz = Absenz(m_Schule.hugo, 20240902, 20240902);
    maske.FillZeilen(0);

    // Absences are entered in substitution-planning mode.
    auto vertretung = std::make_unique<CVertretungAktiv>();
    TheDaten().SetModus(0);
    ASSERT_NE(TheDaten().GetModus() & CDaten::kModusVertretung, 0);
    Tippe(maske, 1, kAbText, "Kur");
    Tippe(maske, 1, kAbGrund, "KR");
    Tippe(maske, 1, kAbBis, "4.9.");
    Tippe(maske, 1, kAbStundeVon, "3");
    EXPECT_EQ(absenz.m_strText, "Kur");
    EXPECT_EQ(absenz.m_pGrund, krank);
    EXPECT_EQ(absenz.m_Bis.GetYmd(), 20240904);
    EXPECT_EQ(absenz.m_nStundeVon, 3);
    // An unknown period name gives the first period.
    Tippe(maske, 1, kAbStundeVon, "x");
    EXPECT_EQ(absenz.m_nStundeVon, 1);
    // Text and reason are the recorded changes.
    ASSERT_EQ(TheAenderungsListe().GetEintraege().size(), 2U);
    EXPECT_TRUE(TheAenderungsListe().Undo(2));
    EXPECT_EQ(absenz.m_strText, "");
    EXPECT_EQ(absenz.m_pGrund, nullptr);
    SetAenderungsDienste(vorher);
    vertretung.reset();
    TheDaten().SetModus(0);
}

TEST_F(PeriodenMaskenTest, LeavingARowCommitsTheAbsenceAndDropsOneWithoutElement)
{
    auto& maske = Maske<CMaskeAbs>('L', kAb);
    CAbsenz& ohne = Absenz(nullptr, 20240902, 20240902);
    CAbsenz& hugo = Absenz(m_Schule.hugo, 20240902, 20240902);
    maske.FillZeilen(0);
    CRechteDatenbank db;
    SetUntDbDienst(&db);
    CHinweisSicht sicht;
    Tippe(maske, 2, kAbText, "x");
    ASSERT_EQ(maske.GetAktAbsenz(), &hugo);
    maske.OnEnterZeile(1);
    EXPECT_FALSE(hugo.IsGeaendert());
    // The views hear of the absence; the edit asked for a refill. The
    // database's session finds the change by comparison.
    EXPECT_EQ(sicht.hints, (std::vector<std::uint32_t>{0x12400}));
    EXPECT_TRUE(db.queue.empty());
    // The one without element is marked deleted when its row is left.
    ohne.SetFlag(CAbsenz::kGeaendert, true);
    maske.OnEnterZeile(2);
    EXPECT_TRUE(ohne.IsGeloescht());
}

TEST_F(PeriodenMaskenTest, DeletingFollowsTheGridOrderAndARefusalDeletesNothing)
{
    auto& maske = Maske<CMaskeAbs>('L', kAb);
    CAbsenz& a = Absenz(m_Schule.hugo, 20240902, 20240902);
    CAbsenz& b = Absenz(m_Schule.maier, 20240902, 20240902);
    CAbsenz& c = Absenz(m_Schule.schmidt, 20240902, 20240902);
    maske.FillZeilen(0);
    // The grid sorted its rows itself (by the element, descending): the
    // numbers in column 0 say the new order.
    for (const auto& [zeile, absenz] : {std::pair{1, &c}, {2, &b}, {3, &a}}) {
        m_Grid.SetTextMatrix(zeile, 0, std::to_string(absenz->m_nNummer));
    }
    maske.SyncZeilen();
    ASSERT_EQ(maske.GetZeilen(), (std::vector<CAbsenz*>{&c, &b, &a}));

    CRechteDatenbank db;
    db.gesperrtesObjekt = &b;
    SetUntDbDienst(&db);
    Markiere(maske, 1, 2);
    maske.DeleteSelected();
    EXPECT_EQ(db.gezeigt, 1);
    EXPECT_FALSE(b.IsGeloescht());
    EXPECT_FALSE(c.IsGeloescht());

    db.gesperrtesObjekt = nullptr;
    maske.DeleteSelected();
    EXPECT_TRUE(c.IsGeloescht());
    EXPECT_TRUE(b.IsGeloescht());
    EXPECT_FALSE(a.IsGeloescht());
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CAbsenz*>{&a}));
}

TEST_F(PeriodenMaskenTest, CopyGivesTheHeadingAndTheMarkedRowsThatAreNotDeleted)
{
    auto& maske = Maske<CMaskeAbs>('L', kAb);
    CAbsenz& a = Absenz(m_Schule.hugo, 20240902, 20240902);
    a.m_strText = "Kur";
    CAbsenz& b = Absenz(m_Schule.maier, 20240903, 20240903);
    Absenz(m_Schule.schmidt, 20240904, 20240904);
    maske.m_Bis = testenv::Datum(20240910);
    maske.FillZeilen(0);
    Markiere(maske, 1, 2);
    b.SetFlag(CAbsenz::kGeloescht, true);
    const std::string text = maske.OnEditCopy();
    const std::string kopf = "AbsNr.\tLe.\tVon TT.MM.\tab St.\tBis TT.MM.\tbis St.\tGrund\tText\r\n";
    EXPECT_EQ(text, kopf + std::to_string(a.m_nNummer) + "\tHugo\t2.9.\t1\t2.9.\t6\t\tKur\r\n");
}

TEST_F(PeriodenMaskenTest, ADroppedTeacherFillsTheInputRow)
{
    auto& maske = Maske<CMaskeAbs>('L', kAb);
    maske.FillZeilen(0);
    CDragInfo* drag = StartDrag('L', nullptr);
    drag->AddObject(m_Schule.schmidt, "Schmidt");
    maske.OnDrop(1, Spalte(kAbElement));
    ASSERT_EQ(maske.GetZeilenZahl(), 1);
    EXPECT_EQ(maske.GetZeilen().front()->m_pElement, m_Schule.schmidt);
    // A room is not of the mask's kind.
    drag = StartDrag('R', nullptr);
    drag->AddObject(m_Schule.r101, "R101");
    maske.OnDrop(2, Spalte(kAbElement));
    EXPECT_EQ(TheTavero().GetAbsenzen().size(), 1U);
}

// ---- Reductions ----------------------------------------------------------------------

class AnrechnungMaskeTest : public PeriodenMaskenTest {
protected:
    CAnrechnung& Anrechnung(CLe* le, CAnrechnungsGrund* grund, int wert)
    {
        auto* anrechnung = static_cast<CAnrechnung*>(fixture::NeuesElement('C', ""));
        anrechnung->Registrieren();
        anrechnung->m_pLe = le;
        anrechnung->m_pGrund = grund;
        anrechnung->m_nWert = wert;
        return *anrechnung;
    }
};

TEST_F(AnrechnungMaskeTest, AChosenTeacherHidesItsColumnAndTheRowsGoByReason)
{
    auto* a = static_cast<CAnrechnungsGrund*>(fixture::NeuesElement('E', "A"));
    auto* b = static_cast<CAnrechnungsGrund*>(fixture::NeuesElement('E', "B"));
    CAnrechnung& hugoB = Anrechnung(m_Schule.hugo, b, 100000);
    CAnrechnung& hugoA = Anrechnung(m_Schule.hugo, a, 50000);
    Anrechnung(m_Schule.maier, a, 50000);
    auto& maske = Maske<CMaskeAnr>('C', kLR);
    maske.m_pLehrer = m_Schule.hugo;
    maske.m_pAktElement = m_Schule.hugo;
    maske.FillZeilen(0);
    EXPECT_EQ(Spalte(kAnLehrer), -1);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CAnrechnung*>{&hugoA, &hugoB}));
    EXPECT_EQ(Zelle(1, kAnGrund), "A");
    EXPECT_EQ(Zelle(2, kAnWert), "1.000");

    // Without a teacher every reduction is listed with its teacher.
    maske.m_pLehrer = nullptr;
    maske.m_pAktElement = nullptr;
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    EXPECT_EQ(maske.GetZeilenZahl(), 3);
    EXPECT_GE(Spalte(kAnLehrer), 0);
}

TEST_F(AnrechnungMaskeTest, TheFormListsByTeacherOrByReason)
{
    auto* kust = static_cast<CAnrechnungsGrund*>(fixture::NeuesElement('E', "KUST"));
    CAnrechnung& hugo = Anrechnung(m_Schule.hugo, kust, 100000);
    CAnrechnung& maier = Anrechnung(m_Schule.maier, kust, 100000);
    Anrechnung(m_Schule.maier, nullptr, 100000);
    auto& maske = Maske<CMaskeAnr>('C', kLR);
    maske.WaehleElement(m_Schule.hugo);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CAnrechnung*>{&hugo}));
    // By reason: the teacher filter goes.
    maske.SetListenModus('E');
    EXPECT_EQ(maske.m_pLehrer, nullptr);
    maske.WaehleElement(kust);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CAnrechnung*>{&hugo, &maier}));
    // A teacher made current elsewhere is no filter in this mode.
    maske.ShowElement(m_Schule.maier, 0, 1);
    EXPECT_EQ(maske.m_pAktElement, m_Schule.maier);
    EXPECT_EQ(maske.m_pLehrer, nullptr);
    EXPECT_EQ(maske.GetZeilenZahl(), 2);
    maske.m_nFixiert = 2;
    maske.ShowElement(m_Schule.hugo, 0, 1);
    EXPECT_EQ(maske.m_pAktElement, m_Schule.maier);
}

// An element chosen in the current reductions mask becomes the program's
// current element and the views hear of it, unless the caller asks for
// silence.
TEST_F(AnrechnungMaskeTest, AnElementChosenInTheCurrentMaskBecomesTheProgramsCurrentOne)
{
    auto& maske = Maske<CMaskeAnr>('C', kLR);
    TheAnsichtenVerw().SetAktMaske(maske.GetMask0());
    TheDaten().SetAktElement(m_Schule.hugo);
    CHinweisSicht sicht;
    maske.SelectElement(m_Schule.maier, 1);
    EXPECT_EQ(maske.m_pAktElement, m_Schule.maier);
    EXPECT_EQ(TheDaten().GetAktElement('L'), m_Schule.hugo);
    EXPECT_TRUE(sicht.hints.empty());
    maske.SelectElement(m_Schule.schmidt, 0);
    EXPECT_EQ(TheDaten().GetAktElement('L'), m_Schule.schmidt);
    EXPECT_EQ(sicht.hints, (std::vector<std::uint32_t>{4}));
    maske.SelectElement(m_Schule.schmidt, 0);  // already current: nothing
    EXPECT_EQ(sicht.hints.size(), 1U);
}

TEST_F(AnrechnungMaskeTest, EditsNeedTheRightAndLeaveReductionsOfLessonsAlone)
{
    CAnrechnung& frei = Anrechnung(m_Schule.hugo, nullptr, 100000);
    CAnrechnung& ausUnt = Anrechnung(m_Schule.hugo, nullptr, 200000);
    ausUnt.m_nUntNr = 5;
    auto& maske = Maske<CMaskeAnr>('C', kLR);
    maske.FillZeilen(0);

    Tippe(maske, 1, kAnWert, "1.25");
    EXPECT_EQ(frei.m_nWert, 125000);
    Tippe(maske, 1, kAnText, "Bibliothek");
    EXPECT_EQ(frei.m_strText, "Bibliothek");

    // Derived from a lesson: grey, and an edit goes back.
    EXPECT_EQ(m_Grid.ZelleRef(2, Spalte(kAnWert)).hintergrund, CFeld::kNurLesenFarbe);
    Tippe(maske, 2, kAnWert, "9");
    EXPECT_TRUE(Gezeigt("Anrechnung aus Unterr. kann nicht geändert werden"));
    EXPECT_EQ(ausUnt.m_nWert, 200000);
    EXPECT_EQ(Zelle(2, kAnWert), "2.000");

    // Without the right of the value computation nothing changes.
    CRechteDatenbank db;
    db.gesperrtesRecht = CMaskeAnr::kRechtAnrechnung;
    SetUntDbDienst(&db);
    Tippe(maske, 1, kAnWert, "3");
    EXPECT_EQ(frei.m_nWert, 125000);
    EXPECT_EQ(db.gezeigt, 1);
    EXPECT_EQ(Zelle(1, kAnWert), "1.250");
}

TEST_F(AnrechnungMaskeTest, AnAustrianSchoolOfTypeOneChangesNoReduction)
{
    CAnrechnung& anrechnung = Anrechnung(m_Schule.hugo, nullptr, 100000);
    auto& maske = Maske<CMaskeAnr>('C', kLR);
    maske.FillZeilen(0);
    TheDaten().SetLandCode("AT");
    TheDaten().m_strSchulart = "AHS";
    ASSERT_EQ(TheDaten().GetSchulart(), 1);
    Tippe(maske, 1, kAnWert, "3");
    maske.OnNeu();
    CFeld feld(kAnWert, "1.000", "3");
    EXPECT_EQ(StoreAnrechnungFeld(anrechnung, feld), 0);
    TheDaten().m_strSchulart.clear();
    TheDaten().SetLandCode("");
    EXPECT_EQ(anrechnung.m_nWert, 100000);
    EXPECT_EQ(Zelle(1, kAnWert), "1.000");
    EXPECT_EQ(CollectAnrechnungen(nullptr, nullptr).size(), 1U);
    EXPECT_TRUE(Gezeigt("Das Feld kann nicht geändert werden"));
}

TEST_F(AnrechnungMaskeTest, TypingIntoTheInputRowAddsANumberedReductionOfTheTeacher)
{
    Anrechnung(m_Schule.hugo, nullptr, 100000);
    auto& maske = Maske<CMaskeAnr>('C', kLR);
    maske.m_pLehrer = m_Schule.maier;
    maske.FillZeilen(0);
    ASSERT_EQ(m_Grid.GetRows(), 2);
    m_Grid.SetTextMatrix(1, Spalte(kAnWert), "0.5");
    maske.OnLeaveCell(1, Spalte(kAnWert));
    maske.GetSpalten()->OnAfterEdit(1, Spalte(kAnWert));

    const std::vector<CAnrechnung*> maiers = CollectAnrechnungen(m_Schule.maier, nullptr);
    ASSERT_EQ(maiers.size(), 1U);
    EXPECT_EQ(maiers.front()->m_nNummer, 2);
    EXPECT_EQ(maiers.front()->m_strName, "2");
    EXPECT_EQ(maiers.front()->m_nWert, 50000);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 0), "2");

    // Serial change over both rows of the teacher: one refused record
    // changes none.
    Anrechnung(m_Schule.maier, nullptr, 100000);
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    CRechteDatenbank db;
    db.gesperrtesObjekt = maske.GetZeilen().back();
    SetUntDbDienst(&db);
    maske.m_strSerieNeu = "2";
    maske.OnZeileEdit(*maske.Feld(kAnWert), true, false, false, false);
    EXPECT_EQ(db.gezeigt, 1);
    EXPECT_EQ(maiers.front()->m_nWert, 50000);
    db.gesperrtesObjekt = nullptr;
    maske.OnZeileEdit(*maske.Feld(kAnWert), true, false, false, false);
    for (const CAnrechnung* anrechnung : CollectAnrechnungen(m_Schule.maier, nullptr)) EXPECT_EQ(anrechnung->m_nWert, 200000);
}

// ---- Events --------------------------------------------------------------------------

TEST_F(PeriodenMaskenTest, AnEventTypedIntoTheInputRowIsNumberedAndNoSecondInputRowIsOffered)
{
    auto& maske = Maske<CMaskeVA>('L', kWv);
    VA(20240902, 20240902).m_apLehrer = {m_Schule.hugo};
    maske.FillZeilen(0);
    ASSERT_EQ(m_Grid.GetRows(), 3);
    maske.OnEnterZeile(2);
    // The pending event is the input row's; it has no number yet.
    ASSERT_NE(maske.GetAktVA(), nullptr);
    EXPECT_EQ(maske.GetAktVA()->m_nNummer, 0);
    EXPECT_EQ(m_Grid.GetRows(), 3);
    EXPECT_EQ(m_Grid.GetTextMatrix(2, 0), "0");

    Tippe(maske, 2, kVaRaeume, "R101");
    CVeranstaltung* va = maske.GetAktVA();
    ASSERT_NE(va, nullptr);
    EXPECT_EQ(va->m_nNummer, 2);
    EXPECT_EQ(va->m_apRaeume, (std::vector<CElement*>{m_Schule.r101}));
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(0);
    EXPECT_EQ(m_Grid.GetRows(), 4);  // both numbered: an input row again
}

TEST_F(PeriodenMaskenTest, AToPeriodBeyondTheDayIsLoweredAndKept)
{
    auto& maske = Maske<CMaskeVA>('L', kWv);
    CVeranstaltung& va = VA(20240902, 20240902);
    va.m_apLehrer = {m_Schule.hugo};
    va.m_nStundeBis = 9;
    maske.FillZeilen(0);
    EXPECT_EQ(Zelle(1, kVaStundeBis), "6");
    EXPECT_EQ(va.m_nStundeBis, 6);
}

TEST_F(PeriodenMaskenTest, DropsOnEventsFitTheirColumnAndNewEventsNeedTheRight)
{
    auto& maske = Maske<CMaskeVA>('L', kWv);
    CVeranstaltung& va = VA(20240902, 20240902);
    va.m_apLehrer = {m_Schule.hugo};
    maske.FillZeilen(0);
    CDragInfo* drag = StartDrag('R', nullptr);
    drag->AddObject(m_Schule.r101, "R101");
    maske.OnDrop(1, Spalte(kVaLehrer));
    EXPECT_EQ(va.m_apLehrer, (std::vector<CElement*>{m_Schule.hugo}));
    EXPECT_TRUE(va.m_apRaeume.empty());

    drag = StartDrag('K', nullptr);
    drag->AddObject(m_Schule.k1a, "1a");
    drag->AddObject(m_Schule.k1b, "1b");
    maske.OnDrop(1, Spalte(kVaKlTeile));
    EXPECT_EQ(va.m_apKlTeile, (std::vector<CElement*>{m_Schule.k1a, m_Schule.k1b}));
    EXPECT_TRUE(va.m_apKlassen.empty());

    // On the input row the drop creates an event, unless refused.
    CRechteDatenbank db;
    db.gesperrteArt = CVeranstaltung::kDbAktion;
    SetUntDbDienst(&db);
    drag = StartDrag('L', nullptr);
    drag->AddObject(m_Schule.maier, "Maier");
    maske.OnDrop(2, Spalte(kVaLehrer));
    EXPECT_EQ(TheTavero().GetVeranstaltungen().size(), 1U);
    EXPECT_EQ(db.gezeigt, 1);
    db.gesperrteArt = -1;
    maske.OnDrop(2, Spalte(kVaLehrer));
    ASSERT_EQ(TheTavero().GetVeranstaltungen().size(), 2U);
    const CVeranstaltung& neu = *TheTavero().GetVeranstaltungen().back();
    EXPECT_EQ(neu.m_apLehrer, (std::vector<CElement*>{m_Schule.maier}));
    EXPECT_EQ(neu.m_nNummer, 2);
}

TEST_F(PeriodenMaskenTest, AnEmptyNumberedEventIsDeletedWithOneMessageWhenItsRowIsLeft)
{
    auto& maske = Maske<CMaskeVA>('L', kWv);
    CVeranstaltung& leer = VA(20240902, 20240902);
    CVeranstaltung& andere = VA(20240902, 20240902);
    andere.m_apLehrer = {m_Schule.hugo};
    maske.FillZeilen(0);
    Tippe(maske, 1, kVaText, "Ausflug");
    ASSERT_EQ(maske.GetAktVA(), &leer);
    maske.OnEnterZeile(2);
    EXPECT_TRUE(leer.IsGeloescht());
    int meldungen = 0;
    for (const MeldungBox& box : testenv::Meldungen().boxes) meldungen += box.text == "Veranstaltung unvollständig";
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CVeranstaltung*>{&andere}));
}

TEST_F(PeriodenMaskenTest, TheReasonFilterPassesEventsWithoutReasonAndDeletingNeedsEveryRight)
{
    auto* krank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR"));
    auto* kur = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KU"));
    CVeranstaltung& ohne = VA(20240902, 20240902);
    CVeranstaltung& mit = VA(20240902, 20240902);
    mit.m_pGrund = krank;
    CVeranstaltung& andere = VA(20240902, 20240902);
    andere.m_pGrund = kur;
    ohne.m_apKlassen = {m_Schule.k1b, m_Schule.k1a};
    auto& maske = Maske<CMaskeVA>('L', kWv);
    maske.m_Von = testenv::Datum(20240902);
    maske.m_Bis = maske.m_Von;
    maske.FillZeilen(0);
    EXPECT_EQ(Zelle(1, kVaKlassen), "1b, 1a");
    maske.ApplyEinstellungen(krank, true);
    EXPECT_EQ(maske.GetZeilen(), (std::vector<CVeranstaltung*>{&ohne, &mit}));
    EXPECT_EQ(Zelle(1, kVaKlassen), "1ab");
    EXPECT_TRUE(maske.GetMask0()->HatOption(CMaskeAbs::kOptionVeranstaltungen));

    CRechteDatenbank db;
    db.gesperrtesObjekt = &mit;
    SetUntDbDienst(&db);
    Markiere(maske, 1, 2);
    maske.DeleteSelected();
    EXPECT_FALSE(ohne.IsGeloescht());
    EXPECT_EQ(db.gezeigt, 1);
    db.gesperrtesRecht = CMaskeVA::kRechtLoeschen;
    db.gesperrtesObjekt = nullptr;
    maske.DeleteSelected();
    EXPECT_FALSE(ohne.IsGeloescht());
    db.gesperrtesRecht = -1;
    maske.DeleteSelected();
    EXPECT_TRUE(ohne.IsGeloescht());
    EXPECT_TRUE(mit.IsGeloescht());
    EXPECT_FALSE(andere.IsGeloescht());
}

TEST(PeriodChangeMode, AnUnknownValueAsks)
{
    const int vorher = GetPeriodChangeMode();
    for (const auto& [gesetzt, gelesen] : {std::pair{1, 1}, {2, 2}, {4, 4}, {0, 4}, {3, 4}, {-1, 4}, {99, 4}}) {
        SetPeriodChangeMode(gesetzt);
        EXPECT_EQ(GetPeriodChangeMode(), gelesen) << gesetzt;
    }
    SetPeriodChangeMode(vorher);
}

}  // namespace
