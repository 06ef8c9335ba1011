#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/inttext.h"
#include "base/zeigermenge.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "model/kursdienste.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "studentschule.h"

namespace {

using folgschule::NeuerUnt;
using studentschule::NeuerStudent;

// The course planning for the tests: a student's course key names `ziel`,
// and the courses in `kollisionen` clash for every student.
class TestKursDienste final : public IKursDienste {
public:
    TestKursDienste() : m_pVorher(SetKursDienste(this)) {}
    ~TestKursDienste() override { SetKursDienste(m_pVorher); }
    TestKursDienste(const TestKursDienste&) = delete;
    TestKursDienste& operator=(const TestKursDienste&) = delete;

    CUnt* FindKurs(const CStudent&, CUnt* kurs, const CFa*) const override { return ziel != nullptr ? ziel : kurs; }
    int PruefeKurs(const CStudent&, const CUnt& kurs, const CFa*, int modus) const override
    {
        letzterModus = modus;
        return std::find(kollisionen.begin(), kollisionen.end(), &kurs) != kollisionen.end() ? 1 : 0;
    }

    CUnt* ziel = nullptr;
    std::vector<const CUnt*> kollisionen;
    mutable int letzterModus = 0;

private:
    IKursDienste* m_pVorher;
};

class WalTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pEva = NeuerStudent("Eva", m_Schule.k1a);
        m_pUdo = NeuerStudent("Udo", m_Schule.k1a);
    }

    static CUnt& Kurs(int nummer)
    {
        CUnt& kurs = NeuerUnt(nummer, 2, {});
        kurs.SetSchuelerListe(1);
        return kurs;
    }

    static CWalEintrag Eintrag(CUnt* kurs, CFa* fach, std::uint8_t wert = 1)
    {
        CWalEintrag eintrag;
        eintrag.m_pKurs = kurs;
        eintrag.m_nUntNummer = kurs != nullptr ? kurs->m_nNummer : 0;
        eintrag.m_pFa = fach;
        eintrag.m_nFlags = wert;
        return eintrag;
    }

    // A choice of the student linked to the course, with the entries.
    CWal& Wahl(CStudent& student, CUnt* kurs, CFa* fach, std::vector<CWalEintrag> eintraege = {})
    {
        CWal* wal = student.AddWahl(-1);
        wal->m_aEintraege = std::move(eintraege);
        if (kurs != nullptr) {
            EXPECT_TRUE(LinkKurs(*wal, kurs, fach, student));
        }
        return *wal;
    }

    // The three sides agree: the choice's course lists the student and is
    // among the student's lessons.
    static void ExpectVerknuepft(const CWal& wal, CStudent& student, CUnt* kurs)
    {
        ASSERT_EQ(wal.m_pKurs, kurs);
        ASSERT_NE(kurs->m_pSchueler, nullptr);
        EXPECT_TRUE(PtrArrayContains(kurs->m_pSchueler->m_apStudenten, &student));
        EXPECT_TRUE(PtrArrayContains(student.m_apUnterrichte, kurs));
    }

    CStudent* m_pEva = nullptr;
    CStudent* m_pUdo = nullptr;
};

TEST_F(WalTest, CopyFromTakesSettingsEntriesAndText)
{
    CUnt& kurs = Kurs(1);
    CWal quelle;
    quelle.m_nFlags = CWal::kNurKurs;
    quelle.m_nPeriode = 2;
    quelle.m_nSchluessel = 7;
    quelle.m_pFa = m_Schule.ma;
    quelle.m_pKurs = &kurs;
    quelle.m_nUntNummer = 1;
    quelle.m_strText = "LK";
    quelle.m_astrTexte = {"frei"};
    quelle.m_aEintraege = {Eintrag(&kurs, m_Schule.ma, 2)};
    quelle.m_aUnterEintraege = {Eintrag(&kurs, m_Schule.de)};

    CWal kopie;
    kopie.CopyFrom(quelle);
    EXPECT_EQ(kopie.m_nFlags, CWal::kNurKurs);
    EXPECT_EQ(kopie.m_nPeriode, 2);
    EXPECT_EQ(kopie.m_nSchluessel, 7);
    EXPECT_EQ(kopie.m_pKurs, &kurs);
    EXPECT_EQ(kopie.m_pFa, m_Schule.ma);
    EXPECT_EQ(kopie.m_strText, "LK");
    ASSERT_EQ(kopie.m_aEintraege.size(), 1U);
    EXPECT_EQ(kopie.m_aEintraege[0].m_nFlags, 2);
    EXPECT_EQ(kopie.m_aUnterEintraege.size(), 1U);
    EXPECT_TRUE(kopie.m_astrTexte.empty());
    EXPECT_EQ(CWalEintrag().m_nFlags, 1);
}

TEST_F(WalTest, CollectAndThePositionOfTheLinkedCourse)
{
    CUnt& a = Kurs(1);
    CUnt& b = Kurs(2);
    CWal& wal = Wahl(*m_pEva, &b, m_Schule.ma,
                     {Eintrag(&a, m_Schule.ma), Eintrag(&b, m_Schule.de), Eintrag(&b, m_Schule.ma), Eintrag(nullptr, nullptr)});
    EXPECT_EQ(wal.IndexOfKurs(), 3);
    wal.m_pFa = m_Schule.sp;
    EXPECT_EQ(wal.IndexOfKurs(), 0);
    wal.m_pFa = m_Schule.ma;

    std::vector<CFa*> faecher;
    EXPECT_EQ(wal.CollectFaecher(faecher), 2);
    EXPECT_EQ(faecher, (std::vector<CFa*>{m_Schule.ma, m_Schule.de}));
    std::vector<CUnt*> kurse;
    EXPECT_EQ(wal.CollectKurse(kurse), 2);
    EXPECT_EQ(kurse, (std::vector<CUnt*>{&b, &a}));
    EXPECT_EQ(wal.FindEntries(&b, nullptr), 2);
    EXPECT_EQ(wal.FindEntries(&b, m_Schule.de), 1);

    DetachKurs(wal, *m_pEva);
    EXPECT_EQ(wal.IndexOfKurs(), 0);
}

TEST_F(WalTest, HasFreeKursLooksForACourseThatCanStillServe)
{
    TestKursDienste dienste;
    CUnt& geloescht = Kurs(1);
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    CUnt& ignoriert = Kurs(2);
    ignoriert.m_nFlags |= CUnt::kIgnoriert;
    CUnt& u = Kurs(3);
    u.m_nFlags |= CUnt::kFlagU;
    CUnt& ausgesetzt = Kurs(4);
    ausgesetzt.m_nZustand2 |= CUnt::kZ2Inaktiv;
    CUnt& kollision = Kurs(5);
    dienste.kollisionen = {&kollision};
    CUnt& frei = Kurs(6);
    CUnt& verknuepft = Kurs(7);

    std::vector<CWalEintrag> besetzt;
    for (CUnt* kurs : {&geloescht, &ignoriert, &u, &ausgesetzt, &kollision}) besetzt.push_back(Eintrag(kurs, m_Schule.ma));
    CWal& wal = Wahl(*m_pEva, &verknuepft, m_Schule.ma, besetzt);
    EXPECT_FALSE(wal.HasFreeKurs(*m_pEva));
    EXPECT_EQ(dienste.letzterModus, 4);

    wal.m_aEintraege.push_back(Eintrag(&frei, m_Schule.ma));
    EXPECT_TRUE(wal.HasFreeKurs(*m_pEva));
    // Only the linked course counts.
    wal.m_nFlags |= CWal::kNurKurs;
    EXPECT_FALSE(wal.HasFreeKurs(*m_pEva));
    wal.m_aEintraege.push_back(Eintrag(&verknuepft, m_Schule.ma));
    EXPECT_TRUE(wal.HasFreeKurs(*m_pEva));
}

TEST_F(WalTest, TextFormsOfTheEntries)
{
    CUnt& a = Kurs(12);
    CUnt& b = Kurs(14);
    m_Schule.ma->m_nNummer = 3;
    m_Schule.de->m_nNummer = 5;
    const std::vector<CWalEintrag> zwei = {Eintrag(&a, m_Schule.ma, 2), Eintrag(&b, m_Schule.de, 1)};
    EXPECT_EQ(CWal::FormatEntries(zwei), "12/3/2,14/5/1");
    EXPECT_EQ(CWal::FormatEntries({}), "");

    CWal wal;
    std::vector<CWalEintrag> gelesen = {Eintrag(&b, nullptr)};
    // The empty second item ends the list; a lesson that is not found is
    // skipped.
    wal.ParseEntries("12/3/2,,14/5/1", gelesen);
    ASSERT_EQ(gelesen.size(), 1U);
    EXPECT_EQ(gelesen[0].m_pKurs, &a);
    EXPECT_EQ(gelesen[0].m_pFa, m_Schule.ma);
    EXPECT_EQ(gelesen[0].m_nFlags, 2);
    wal.ParseEntries("99/3/1,14/5/1", gelesen);
    ASSERT_EQ(gelesen.size(), 1U);
    EXPECT_EQ(gelesen[0].m_pKurs, &b);

    wal.m_aEintraege = zwei;
    EXPECT_EQ(wal.FormatKurse(":", ";"), "12:MA;14:DE");
    EXPECT_EQ(zwei[0].GetText(), "12~2~MA~");
    b.m_nFlags2 |= CUnt::kGeloescht;
    EXPECT_EQ(zwei[1].GetText(), "");
    EXPECT_EQ(Eintrag(nullptr, m_Schule.ma).GetText(), "");
    EXPECT_EQ(ByteToText(0x1FF), "255");
    EXPECT_EQ(IntToText(-12), "-12");
}

TEST_F(WalTest, ResolveRefsLinksByTheNumbers)
{
    CUnt& a = Kurs(4);
    CUnt& b = Kurs(5);
    CWal wal;
    wal.m_nUntNummer = 5;
    wal.m_aEintraege = {Eintrag(nullptr, m_Schule.ma), Eintrag(&a, m_Schule.de)};
    wal.m_aEintraege[0].m_nUntNummer = 4;
    // The lesson of the second entry was renumbered meanwhile.
    a.m_nNummer = 5;
    b.m_nNummer = 4;
    EXPECT_EQ(wal.ResolveRefs(), &a);
    EXPECT_EQ(wal.m_aEintraege[0].m_pKurs, &b);
    EXPECT_EQ(wal.m_aEintraege[1].m_pKurs, &a);
    EXPECT_EQ(wal.m_aEintraege[1].m_nUntNummer, 5);
}

TEST_F(WalTest, RelinkFindsAnotherCourseForADeletedOne)
{
    TestKursDienste dienste;
    CUnt& alt = Kurs(1);
    CUnt& neu = Kurs(2);
    CWal& wal = Wahl(*m_pEva, &alt, m_Schule.ma);

    dienste.ziel = &neu;
    wal.Relink(*m_pEva);
    EXPECT_EQ(wal.m_pKurs, &alt);  // the linked course is still there

    alt.m_nFlags2 |= CUnt::kGeloescht;
    wal.Relink(*m_pEva);
    ExpectVerknuepft(wal, *m_pEva, &neu);
    EXPECT_EQ(wal.m_pFa, m_Schule.ma);
    EXPECT_FALSE(PtrArrayContains(alt.m_pSchueler->m_apStudenten, m_pEva));
    EXPECT_FALSE(PtrArrayContains(m_pEva->m_apUnterrichte, &alt));

    wal.RemoveStudent(*m_pEva);
    EXPECT_TRUE(neu.m_pSchueler->m_apStudenten.empty());
}

TEST_F(WalTest, StudentListsCompareAsSetsWithTheirLimits)
{
    CUntSchueler a;
    CUntSchueler b;
    a.m_apStudenten = {m_pEva, m_pUdo};
    b.m_apStudenten = {m_pUdo, m_pEva};
    EXPECT_TRUE(CUntSchueler::IsGleich(nullptr, nullptr));
    EXPECT_FALSE(CUntSchueler::IsGleich(&a, nullptr));
    EXPECT_TRUE(CUntSchueler::IsGleich(&a, &b));
    b.m_nMaximum = 20;
    EXPECT_FALSE(CUntSchueler::IsGleich(&a, &b));
    CUntSchueler c;
    c.CopyFrom(b);
    EXPECT_TRUE(CUntSchueler::IsGleich(&b, &c));
    c.m_apStudenten.pop_back();
    EXPECT_FALSE(CUntSchueler::IsGleich(&b, &c));
    EXPECT_EQ(CUntSchueler().m_nLeer, CUntSchueler::kMinimumLeer | CUntSchueler::kMaximumLeer);
}

TEST_F(WalTest, DetachOfADeletedCourseReleasesTheChoices)
{
    CUnt& kurs = Kurs(1);
    CUnt& anderer = Kurs(2);
    CWal& ohneSchluessel = Wahl(*m_pEva, &kurs, m_Schule.ma);
    CWal& mitSchluessel = Wahl(*m_pUdo, &kurs, m_Schule.ma);
    mitSchluessel.m_nSchluessel = 4;
    CWal& fremd = Wahl(*m_pUdo, &anderer, m_Schule.de);

    // A course that is not deleted leaves the students' choices alone.
    CUntSchueler kopie;
    kopie.CopyFrom(*kurs.m_pSchueler);
    kopie.Detach(kurs);
    EXPECT_TRUE(kopie.m_apStudenten.empty());
    ExpectVerknuepft(ohneSchluessel, *m_pEva, &kurs);

    kurs.m_nFlags2 |= CUnt::kGeloescht;
    kurs.m_pSchueler->Detach(kurs);
    EXPECT_TRUE(kurs.m_pSchueler->m_apStudenten.empty());
    EXPECT_TRUE(m_pEva->m_apWahlen.empty());
    ASSERT_EQ(m_pUdo->m_apWahlen.size(), 2U);
    EXPECT_EQ(mitSchluessel.m_pKurs, nullptr);
    EXPECT_EQ(mitSchluessel.m_pFa, m_Schule.ma);
    EXPECT_FALSE(PtrArrayContains(m_pUdo->m_apUnterrichte, &kurs));
    ExpectVerknuepft(fremd, *m_pUdo, &anderer);
}

TEST_F(WalTest, ACopiedCourseTakesItsStudentsChoicesAlong)
{
    CUnt& kurs = Kurs(1);
    CUnt& anderer = Kurs(2);
    Wahl(*m_pEva, &kurs, m_Schule.ma, {Eintrag(&kurs, m_Schule.ma), Eintrag(&anderer, m_Schule.ma)});
    Wahl(*m_pUdo, &kurs, m_Schule.ma);
    CWal& fremd = Wahl(*m_pUdo, &anderer, m_Schule.de);

    CUnt* kopie = TheUntListe().Add(CUnt::Clone(kurs, 0));
    kopie->m_nNummer = 9;
    ASSERT_NE(kopie->m_pSchueler, nullptr);
    EXPECT_EQ(kopie->m_pSchueler->m_apStudenten, (std::vector<CStudent*>{m_pEva, m_pUdo}));

    // Eva: the choice and its twin; the twin names the copy where the choice
    // named the course.
    ASSERT_EQ(m_pEva->m_apWahlen.size(), 2U);
    const CWal& zwilling = *m_pEva->m_apWahlen[1];
    ExpectVerknuepft(zwilling, *m_pEva, kopie);
    EXPECT_EQ(zwilling.m_pFa, m_Schule.ma);
    ASSERT_EQ(zwilling.m_aEintraege.size(), 2U);
    EXPECT_EQ(zwilling.m_aEintraege[0].m_pKurs, kopie);
    EXPECT_EQ(zwilling.m_aEintraege[1].m_pKurs, &anderer);
    ExpectVerknuepft(*m_pEva->m_apWahlen[0], *m_pEva, &kurs);

    // Udo: only the choice of the course is duplicated.
    ASSERT_EQ(m_pUdo->m_apWahlen.size(), 3U);
    ExpectVerknuepft(*m_pUdo->m_apWahlen[2], *m_pUdo, kopie);
    ExpectVerknuepft(fremd, *m_pUdo, &anderer);

    // Without duplication the students keep their choices only.
    TheUntListe().Add(CUnt::Clone(kurs, CUnt::kCloneOhneKurswahlen));
    EXPECT_EQ(m_pEva->m_apWahlen.size(), 2U);
    EXPECT_EQ(m_pUdo->m_apWahlen.size(), 3U);
}

TEST_F(WalTest, StudentKollisionNamesTheSharedStudent)
{
    CUnt& a = Kurs(1);
    CUnt& b = Kurs(2);
    CUnt& klasse = NeuerUnt(3, 1, {m_Schule.k1a});
    a.m_pSchueler->m_apStudenten = {m_pEva, m_pUdo};
    b.m_pSchueler->m_apStudenten = {m_pUdo};
    EXPECT_EQ(StudentKollision(a, b), m_pUdo);
    b.m_pSchueler->m_apStudenten.clear();
    EXPECT_EQ(StudentKollision(a, b), nullptr);
    EXPECT_EQ(StudentKollision(a, klasse), nullptr);
}

}  // namespace
