// The rules of single master-data columns, on the accessors' own records
// without a database: the teacher's departments, blank letters and dates,
// signs, placeholder teachers, the absence reasons of the login load, the
// description rows, the rooms' alternative links and the six current
// elements.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "database/dbklalesaetze.h"
#include "database/dbsitzung.h"
#include "database/dbstammsaetze.h"
#include "database/dbtab.h"
#include "database/dbtabklale.h"
#include "database/dbtabstamm.h"
#include "database/dbtabstammlisten.h"
#include "model/abt.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/untdatenbank.h"

namespace {

class DbStammRegeln : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Sitzung.InitSession();
        m_Sitzung.m_State = CDbSitzung::kAnmelden;
    }
    void TearDown() override { m_Sitzung.m_State = CDbSitzung::kKeineSitzung; }

    template <class T>
    T& Element(char art, const std::string& name, std::int32_t id)
    {
        auto element = CElListe::NewElement(art);
        element->Reset();
        element->m_strName = name;
        element->m_nNummer = id;
        return static_cast<T&>(*TheDaten().GetListe(art)->Add(std::move(element)));
    }

    CDbTab& Tab(int code) { return *m_Sitzung.FindTab(code); }
    template <class S>
    S& Satz(int code)
    {
        auto& satz = dynamic_cast<S&>(*Tab(code).GetRecord());
        return satz;
    }
    // The row of the teacher `id` read into the model; the teacher.
    CLe* LehrerLesen(std::int32_t id, const std::function<void(CDbTeacher&)>& fuellen)
    {
        auto& satz = Satz<CDbTeacher>(101);
        satz.CountFields();
        satz.m_Id = id;
        satz.m_Name = "T" + std::to_string(id);
        fuellen(satz);
        EXPECT_TRUE(Tab(101).ReadSatz());
        return dynamic_cast<CLe*>(Tab(101).GetCurElement());
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

std::vector<std::string> AbtNamen(const std::vector<CAbt*>& abteilungen)
{
    std::vector<std::string> namen;
    for (const CAbt* abt : abteilungen) namen.push_back(abt->m_strName);
    return namen;
}

TEST_F(DbStammRegeln, TeacherDepartmentsRunToTheFirstZeroAndOnlyFiveAreWritten)
{
    for (std::int32_t id = 1; id <= 7; ++id) Element<CAbt>('M', "A" + std::to_string(id), id);
    struct CFall {
        std::vector<std::int32_t> ids;
        std::vector<std::string> abteilungen;
        std::vector<std::string> namen;
    };
    // One teacher read again and again: each row replaces what the last
    // brought.
    const CFall faelle[] = {
        {{4, 0, 7}, {"A4"}, {"A4"}},
        {{4, 4, 0}, {"A4"}, {"A4", "A4"}},
        {{9, 7, 0}, {"A7"}, {"A7"}},  // an id no department has is passed over
        {{1, 2, 3, 4, 5}, {"A1", "A2", "A3", "A4", "A5"}, {"A1", "A2", "A3", "A4", "A5"}},
        {{0, 3, 0}, {}, {}},
    };
    for (const CFall& fall : faelle) {
        CLe* le = LehrerLesen(12, [&](CDbTeacher& satz) {
            for (std::size_t i = 0; i < fall.ids.size(); ++i) satz.Abteilung(static_cast<int>(i)) = fall.ids[i];
        });
        ASSERT_NE(le, nullptr);
        EXPECT_EQ(AbtNamen(le->m_apAbt), fall.abteilungen);
        EXPECT_EQ(le->m_aAbtNamen, fall.namen);
    }
    EXPECT_EQ(TheDaten().GetListe('L')->GetSize(), 1);

    // Seven departments: the first five are written.
    auto* le = dynamic_cast<CLe*>(Tab(101).GetCurElement());
    le->m_apAbt.clear();
    for (int i = 7; i >= 1; --i) le->m_apAbt.push_back(static_cast<CAbt*>(TheDaten().GetListe('M')->FindByNr(i, 0)));
    auto* geschrieben = dynamic_cast<CDbTeacher*>(Tab(101).UpdateSatz(1));
    ASSERT_NE(geschrieben, nullptr);
    std::vector<std::int32_t> ids;
    for (int i = 0; i < CDbTeacher::kAbteilungen; ++i) ids.push_back(geschrieben->Abteilung(i));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{7, 6, 5, 4, 3}));
}

TEST_F(DbStammRegeln, BlankLettersGiveTheDefaultsAndDatesStayOrFollowTheColumn)
{
    CDatum geburt;
    geburt.Set(19800101, 1);
    CLe* le = LehrerLesen(3, [](CDbTeacher& satz) {
        satz.m_BlankFlags = "ah";
        satz.m_NoLessnSucc = 4;
        satz.m_SalaryPeHour = 1234;
        satz.m_BirthDate = 19800101;
    });
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->m_nFolgeMax, 99);
    EXPECT_NE(le->m_nLeFlagsB & CLe::kFolgeLeer, 0);
    EXPECT_EQ(le->m_nStundensatz, 0);
    EXPECT_NE(le->m_nLeFlagsC & CLe::kStundensatzLeer, 0);
    EXPECT_EQ(le->m_Geburtsdatum, geburt);

    // "e": the date of birth stays as it is; without it 0 is no date.
    LehrerLesen(3, [](CDbTeacher& satz) {
        satz.m_BlankFlags = "e";
        satz.m_BirthDate = 19991231;
    });
    EXPECT_EQ(le->m_Geburtsdatum, geburt);
    LehrerLesen(3, [](CDbTeacher& satz) { satz.m_BirthDate = 0; });
    EXPECT_TRUE(le->m_Geburtsdatum.IsEmpty());
    EXPECT_EQ(le->m_nLeFlagsC & CLe::kGeburtLeer, 0);

    // Written, the letters follow the table's order, the hourly rate's last.
    le->m_nLeFlagsA = CLe::kAufsichtLeer;
    le->m_nLeFlagsB = CLe::kFolgeLeer | CLe::kTagesrandLeer;
    le->m_nLeFlagsC = CLe::kStundensatzLeer | CLe::kGeburtLeer;
    le->m_nStundensatz = 777;
    const auto* satz = dynamic_cast<CDbTeacher*>(Tab(101).UpdateSatz(1));
    ASSERT_NE(satz, nullptr);
    EXPECT_EQ(satz->m_BlankFlags, "AaEeh");
    EXPECT_EQ(satz->m_SalaryPeHour, 777);
    EXPECT_TRUE(satz->m_Leer[CDbTeacher::kPointBreaksupMax]);

    // A class whose BlankFlags hold "A" begins on the school year's first
    // day; written again, "A" comes back with the class's date.
    auto& klasse = Satz<CDbClass>(100);
    klasse.CountFields();
    klasse.m_Id = 8;
    klasse.m_Name = "5a";
    klasse.m_BlankFlags = "A";
    klasse.m_DateFrom = 20300101;
    klasse.m_DateTo = 20300630;
    ASSERT_TRUE(Tab(100).ReadSatz());
    auto* kla = dynamic_cast<CKla*>(Tab(100).GetCurElement());
    ASSERT_NE(kla, nullptr);
    EXPECT_EQ(kla->m_DatumVon, AktuellesSchuljahr().m_Beginn);
    EXPECT_EQ(kla->m_DatumBis.GetYmd(), 20300630);
    const auto* neu = dynamic_cast<CDbClass*>(Tab(100).UpdateSatz(1));
    EXPECT_EQ(neu->m_BlankFlags, "A");
    EXPECT_EQ(neu->m_DateFrom, AktuellesSchuljahr().m_Beginn.GetYmd());
    EXPECT_EQ(neu->m_DateTo, 20300630);
}

TEST_F(DbStammRegeln, ResolvingTheReferencesDuringTheLoginLoadKeepsTheDepartmentsRead)
{
    Element<CAbt>('M', "A4", 4);
    CLe* le = LehrerLesen(12, [](CDbTeacher& satz) { satz.m_DEPARTMENT_ID1 = satz.m_DEPARTMENT_ID2 = 4; });
    m_Sitzung.m_DbMode = true;
    SetUntDbDienst(&m_Sitzung);
    le->ResolveRefs();
    EXPECT_EQ(le->m_apAbt.size(), 1U);
    EXPECT_EQ(le->m_aAbtNamen.size(), 2U);
    // Outside the load the names make the links again.
    m_Sitzung.m_State = CDbSitzung::kOffen;
    le->m_aAbtNamen = {"A4", "B"};
    le->ResolveRefs();
    EXPECT_EQ(le->m_aAbtNamen, std::vector<std::string>{"A4"});
    SetUntDbDienst(nullptr);
    m_Sitzung.m_DbMode = false;
}

TEST_F(DbStammRegeln, SignsAreWrittenAsTextsOfOneCharacter)
{
    struct CFall {
        char zeichen;
        bool leerBehalten;
        const char* text;
    };
    const CFall faelle[] = {
        {'A', false, "A"},  {'1', false, "1"},           {' ', false, ""},  {' ', true, " "},
        {'\t', true, ""},   {'\x7F', false, "\x7F"},     {'\x80', true, ""}, {'\xE4', false, ""},
    };
    for (const CFall& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.zeichen));
        EXPECT_EQ(CDbTabStamm::ZeichenText(fall.zeichen, fall.leerBehalten), fall.text);
    }
    EXPECT_EQ(CDbTabStamm::TextZeichen(""), ' ');
    EXPECT_EQ(CDbTabStamm::TextZeichen("Bx"), 'B');

    // The room's dislocation keeps its blank.
    CRaum& raum = Element<CRaum>('R', "R1", 1);
    Tab(102).SetCurrentElement(&raum);
    EXPECT_EQ(dynamic_cast<CDbRoom*>(Tab(102).UpdateSatz(1))->m_Dislocation, " ");
}

TEST_F(DbStammRegeln, PlaceholderTeacherRowsAreEqualWhateverTheyHold)
{
    CDbTeacher a;
    CDbTeacher b;
    a.m_Name = "?1";
    b.m_Name = "?2";
    a.m_PNumber = "100";
    b.m_PNumber = "200";
    EXPECT_TRUE(a.IsEqual(b));
    b.m_Name = "X";
    EXPECT_FALSE(a.IsEqual(b));
    // Dates and the hourly rate count by value, whatever their letters say.
    CDbTeacher c;
    CDbTeacher d;
    c.m_SalaryPeHour = 5;
    EXPECT_FALSE(c.IsEqual(d));
    d.m_SalaryPeHour = 5;
    c.m_Leer[CDbTeacher::kCavityMin] = true;
    d.m_Leer[CDbTeacher::kCavityMin] = true;
    c.m_CavityMin = 3;
    EXPECT_TRUE(c.IsEqual(d));
}

TEST_F(DbStammRegeln, TheLoginLeavesAnAbsenceReasonTheProgramMadeAndAReReadOverwritesIt)
{
    auto& grund = Element<CAbsenzGrund>('W', "K", 4);
    grund.m_strLangname = "krank";
    auto& satz = Satz<CDbAbsenceReason>(13);
    satz.CountFields();
    satz.m_Id = 4;
    satz.m_Name = "K";
    satz.m_Longname = "aus der Datenbank";
    EXPECT_TRUE(Tab(13).ReadSatz());
    EXPECT_EQ(grund.m_strLangname, "krank");
    m_Sitzung.m_State = CDbSitzung::kOffen;
    EXPECT_TRUE(Tab(13).ReadSatz());
    EXPECT_EQ(grund.m_strLangname, "aus der Datenbank");

    // A description row is never refused, even one that gives no element.
    auto& beschreibung = Satz<CDbDescription>(4);
    beschreibung.CountFields();
    beschreibung.m_Id = 2;
    EXPECT_TRUE(Tab(4).ReadSatz());
    EXPECT_EQ(TheDaten().GetListe('=')->GetSize(), 0);
    EXPECT_FALSE(Tab(6).ReadSatz()) << "a department row without name is refused";
}

TEST_F(DbStammRegeln, RoomsAreLinkedToTheirAlternativesAfterTheLoad)
{
    CRaum& punkt = Element<CRaum>('R', ".", 1);
    CRaum& r2 = Element<CRaum>('R', "R2", 2);
    CRaum& weg = Element<CRaum>('R', "R3", 3);
    weg.SetGeloescht(true);
    punkt.m_nAusweichNr = 2;
    r2.m_nAusweichNr = 2;
    weg.m_nAusweichNr = 1;
    CRaum& r4 = Element<CRaum>('R', "R4", 4);
    r4.m_nAusweichNr = 3;
    r4.m_pRaum = &r2;
    Tab(102).AfterRead();
    EXPECT_FALSE(punkt.IsGeloescht());
    EXPECT_EQ(punkt.m_pRaum, &r2);
    EXPECT_EQ(r2.m_pRaum, &r2);
    EXPECT_EQ(r4.m_pRaum, &weg);  // a deleted alternative is linked too
    EXPECT_EQ(weg.m_pRaum, nullptr);  // a deleted room is passed over
}

TEST_F(DbStammRegeln, ACurrentTeacherReReadAsksForARedrawOnlyInARunningSession)
{
    CLe& le = Element<CLe>('L', "T5", 5);
    TheDaten().SetAktElement(&le);
    LehrerLesen(5, [](CDbTeacher&) {});
    EXPECT_EQ(m_Sitzung.m_ViewHint, 0U);
    m_Sitzung.m_State = CDbSitzung::kOffen;
    LehrerLesen(5, [](CDbTeacher&) {});
    EXPECT_EQ(m_Sitzung.m_ViewHint, 0x2000U);
    TheDaten().ClearAktElemente();
}

}  // namespace
