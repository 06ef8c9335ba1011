// The lesson itself: a new lesson's values, copying (CopyFrom, Clone,
// CloneBasis), comparing, the flag letters and the lesson numbers.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/datum.h"
#include "support/fixture.h"
#include "model/schuljahr.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "studentschule.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"

namespace {

class UntTest : public SchuljahrSchulTest {
protected:

    // A lesson of the list: DE with Hugo for 1a and 1b in R101, two weekly
    // periods, the first placed at slot 3.
    CUnt& Beispiel(int nummer)
    {
        CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
        unt->m_nNummer = nummer;
        unt->m_nStunden = 2;
        unt->m_apFa = {m_Schule.de};
        unt->m_apKla = {m_Schule.k1a, m_Schule.k1b};
        unt->m_apLe = {m_Schule.hugo};
        unt->m_aRaumZeilen.resize(1);
        unt->m_aRaumZeilen[0].m_pRaum = m_Schule.r101;
        CKoppZeile zeile;
        zeile.m_nLeIndex = 1;
        zeile.m_nFaIndex = 1;
        zeile.m_nRaumIndex = 1;
        zeile.m_aKlaIndex = {1, 2};
        zeile.m_nNummer = 77;
        unt->m_aKoppZeilen.push_back(zeile);
        unt->m_aStd.assign(6, CUntStd());
        for (CUntStd& std : unt->m_aStd) std.m_apRaeume.assign(1, nullptr);
        unt->m_aStd[0].m_nStunde = 3;
        unt->m_aStd[0].m_apRaeume[0] = m_Schule.r101;
        unt->m_nOffen = 1;
        return *unt;
    }
};

TEST_F(UntTest, NewLessonHasTheDefaultsAndTheSchoolYearAsItsDates)
{
    TheUntListe().SetAenderung(CUntListe::kStdVorbereitet);
    TheUntListe().ClearAenderung(CUntListe::kUntNeu);
    CUnt unt;
    EXPECT_EQ(unt.m_nStunden, 1);
    EXPECT_EQ(unt.m_nPrioritaet, 5);
    EXPECT_EQ(unt.m_nWertFaktor, 100000);
    EXPECT_EQ(unt.m_nLeer, 0xFF);
    EXPECT_EQ(unt.m_nZustand4, CUnt::kZ4Zeitbereich);
    EXPECT_EQ(WertCodeZeichen(unt.m_szWert), "         ");
    EXPECT_EQ(unt.m_VonDatum.GetYmd(), 20240902);
    EXPECT_EQ(unt.m_BisDatum.GetYmd(), 20250630);
    EXPECT_TRUE(unt.m_apFa.empty() && unt.m_apKla.empty() && unt.m_apLe.empty() && unt.m_aKoppZeilen.empty());
    EXPECT_FALSE(unt.HasSchueler());
    // The list learns that a lesson was created and that the placements of
    // the lesson being read are not prepared.
    EXPECT_TRUE(TheUntListe().HatAenderung(CUntListe::kUntNeu));
    EXPECT_FALSE(TheUntListe().HatAenderung(CUntListe::kStdVorbereitet));
}

TEST_F(UntTest, CopyFromTakesEverythingButThePlacements)
{
    CUnt& quelle = Beispiel(12);
    quelle.m_nFlags |= CUnt::kFlagA | CUnt::kHalbeStunde | (1U << 30);
    quelle.m_nZustand4 = 0xFF;
    quelle.m_nZustand5 = 0x03;
    quelle.m_strText1 = "Text";
    quelle.m_GruBereiche.emplace();
    (*quelle.m_GruBereiche)[m_Schule.wpf] = nullptr;
    TheUntListe().m_nKopieWort = CUntListe::kKopieOhneKurswahlen;

    CUnt kopie;
    kopie.CopyFrom(quelle);
    EXPECT_EQ(kopie.m_nNummer, 12);
    EXPECT_EQ(kopie.m_nFlags, CUnt::kHalbeStunde | (1U << 30));  // never letter a
    EXPECT_EQ(kopie.m_nZustand4, 0x7F);  // keeps 0, 1, 5, 6 and gets 2, 3, 4
    EXPECT_EQ(kopie.m_nZustand5, 0x02);
    EXPECT_EQ(kopie.m_apKla, quelle.m_apKla);
    EXPECT_EQ(kopie.m_strText1, "Text");
    ASSERT_EQ(kopie.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(kopie.m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(kopie.m_aKoppZeilen[0].m_nNummer, 0);  // only Clone flag 2 keeps it
    // As many entries as the source, none placed, one empty room per row.
    ASSERT_EQ(kopie.m_aStd.size(), 6U);
    for (const CUntStd& std : kopie.m_aStd) {
        EXPECT_EQ(std.m_nStunde, 0);
        EXPECT_EQ(std.m_apRaeume, std::vector<CRaum*>{nullptr});
    }
    EXPECT_EQ(TheUntListe().m_nKopieWort, 0U);
    // The copy owns a map of its own.
    ASSERT_TRUE(kopie.m_GruBereiche.has_value());
    kopie.m_GruBereiche->clear();
    EXPECT_EQ(quelle.m_GruBereiche->size(), 1U);
}

TEST_F(UntTest, CloneKeepsThePlacementsAndWithFlag2TheLineNumbers)
{
    CUnt& quelle = Beispiel(12);
    quelle.m_aStd[0].m_nFlags |= CUntStd::kFixiert | CUntStd::kEingetragen;
    const std::unique_ptr<CUnt> klon = CUnt::Clone(quelle, 0);
    EXPECT_EQ(klon->m_aStd[0].m_nStunde, 3);
    // The clone stands in no slot yet: its placement is not registered.
    EXPECT_EQ(klon->m_aStd[0].m_nFlags, CUntStd::kFixiert);
    EXPECT_EQ(klon->m_aStd[0].m_apRaeume[0], m_Schule.r101);
    EXPECT_EQ(klon->m_aKoppZeilen[0].m_nNummer, 0);
    EXPECT_FALSE(klon->IsEqual(quelle, 0));  // the lines' carried numbers differ
    const std::unique_ptr<CUnt> mitNummern = CUnt::Clone(quelle, CUnt::kCloneMitNummern);
    EXPECT_EQ(mitNummern->m_aKoppZeilen[0].m_nNummer, 77);
    EXPECT_TRUE(mitNummern->IsEqual(quelle, 0));
}

TEST_F(UntTest, CopyDuplicatesTheStudentsCourseChoicesUnlessAskedNotTo)
{
    studentschule::Kurse kurse;
    CUnt& kurs = kurse.Neu(30, 2, m_Schule.de, {m_Schule.k1a});
    CStudent* anna = studentschule::NeuerStudent("Anna", m_Schule.k1a);
    ASSERT_NE(anna->AddKursWahl(&kurs, m_Schule.de, 0x40), nullptr);
    ASSERT_EQ(anna->GetWahlFuerKurs(&kurs, m_Schule.de) != nullptr, true);
    kurs.m_pSchueler->m_apStudenten = {anna};
    const std::size_t vorher = anna->m_apWahlen.size();

    const std::unique_ptr<CUnt> ohne = CUnt::Clone(kurs, CUnt::kCloneOhneKurswahlen);
    EXPECT_EQ(anna->m_apWahlen.size(), vorher);
    EXPECT_EQ(ohne->m_pSchueler->m_apStudenten, std::vector<CStudent*>{anna});

    CUnt kopie;
    kopie.CopyFrom(kurs);
    EXPECT_EQ(anna->m_apWahlen.size(), vorher + 1);
    EXPECT_NE(anna->GetWahlFuerKurs(&kopie, m_Schule.de), nullptr);
    kopie.SetSchuelerListe(0);
}

TEST_F(UntTest, CloneBasisKeepsTheLessonWithoutItsElements)
{
    CUnt& quelle = Beispiel(12);
    quelle.m_aBloecke = {3};
    quelle.m_nPeriode = 2;
    const std::unique_ptr<CUnt> basis = quelle.CloneBasis();
    EXPECT_TRUE(basis->m_apFa.empty() && basis->m_apKla.empty() && basis->m_apLe.empty());
    EXPECT_TRUE(basis->m_aKoppZeilen.empty() && basis->m_aRaumZeilen.empty());
    EXPECT_EQ(basis->m_aStd[0].m_nStunde, 3);
    EXPECT_EQ(basis->m_aStd[0].m_apRaeume, std::vector<CRaum*>{nullptr});
    EXPECT_EQ(basis->m_aBloecke, std::vector<std::uint8_t>{3});
    EXPECT_EQ(basis->m_nPeriode, 0);
    EXPECT_EQ(basis->m_nStunden, 2);
}

TEST_F(UntTest, IsEqualIgnoresWhatItsFlagsName)
{
    CUnt& a = Beispiel(1);
    struct Fall {
        const char* name;
        void (*aendern)(CUnt&);
        int flags;  // the flag that ignores the change
    };
    const Fall faelle[] = {
        {"dates", [](CUnt& u) { u.m_BisDatum.AddTage(-7); }, CUnt::kGleichOhneDatum},
        {"placements", [](CUnt& u) { u.m_aStd[1].m_nStunde = 9; }, CUnt::kGleichOhneStd},
        {"letter a", [](CUnt& u) { u.m_nFlags ^= CUnt::kFlagA; }, CUnt::kGleichOhneAB},
        {"letter B", [](CUnt& u) { u.m_nFlags ^= CUnt::kBedingtFix; }, CUnt::kGleichOhneAB},
    };
    for (const Fall& fall : faelle) {
        const std::unique_ptr<CUnt> b = CUnt::Clone(a, CUnt::kCloneMitNummern);
        ASSERT_TRUE(b->IsEqual(a, 0)) << fall.name;
        fall.aendern(*b);
        EXPECT_FALSE(b->IsEqual(a, 0)) << fall.name;
        EXPECT_TRUE(b->IsEqual(a, fall.flags)) << fall.name;
    }
    // Letter f and the flag bits above the letters never count; a deleted
    // lesson never equals one that is not.
    const std::unique_ptr<CUnt> b = CUnt::Clone(a, CUnt::kCloneMitNummern);
    b->m_nFlags2 |= CUnt::kEigeneFarben;
    b->m_nFlags |= 1U << 28;
    EXPECT_TRUE(b->IsEqual(a, 0));
    b->m_nFlags2 |= CUnt::kGeloescht;
    EXPECT_FALSE(b->IsEqual(a, 0));
}

TEST_F(UntTest, SubjectsCompareAsSetsButLinesInOrder)
{
    CUnt& a = Beispiel(1);
    a.m_apFa = {m_Schule.de, m_Schule.ma};
    CKoppZeile zweite;
    zweite.m_nFaIndex = 2;
    zweite.m_aKlaIndex = {2};
    a.m_aKoppZeilen.push_back(zweite);

    const std::unique_ptr<CUnt> b = CUnt::Clone(a, CUnt::kCloneMitNummern);
    b->m_apFa = {m_Schule.ma, m_Schule.de};
    EXPECT_TRUE(b->IsEqualElemente(a));
    b->m_aKoppZeilen[0].m_aKlaIndex = {2, 1};  // the same classes in another order
    EXPECT_TRUE(b->IsEqualZeilen(a));
    std::swap(b->m_aKoppZeilen[0], b->m_aKoppZeilen[1]);
    EXPECT_FALSE(b->IsEqualZeilen(a));
    EXPECT_FALSE(b->IsEqual(a, 0));
}

TEST_F(UntTest, FlagLettersAreWrittenInTheirOrderAndReadExactly)
{
    CUnt unt;
    unt.m_nFlags = 1U << 30;
    unt.ReadFlagLetters("A B c");
    EXPECT_EQ(unt.m_nFlags, CUnt::kFlagA | CUnt::kBedingtFix | (1U << 30));
    EXPECT_TRUE(unt.HasSchueler());
    std::string text;
    unt.WriteFlagLetters(text);
    EXPECT_EQ(text, "aBc");

    const std::string alle = "aBCcDEFfGhIKkLMmoRrStUuVX1259!";
    unt.ReadFlagLetters(alle);
    EXPECT_EQ(unt.m_nFlags & 0x007FFFFF, 0x007FFFFFU);
    EXPECT_EQ(unt.m_nFlags2, 0x3F);
    text.clear();
    unt.WriteFlagLetters(text);
    EXPECT_EQ(text, alle);

    // A letter missing from the text clears its bit; 'n' and a missing 'c'
    // leave the student list.
    unt.ReadFlagLetters("n");
    EXPECT_EQ(unt.m_nFlags, 1U << 30);
    EXPECT_EQ(unt.m_nFlags2, 0);
    EXPECT_TRUE(unt.HasSchueler());
    unt.SetSchuelerListe(0);
    text.clear();
    unt.WriteFlagLetters(text);
    EXPECT_EQ(text, "n");
}

TEST_F(UntTest, FileModeNumbersFollowTheHighestNumberNotDeleted)
{
    Beispiel(5);
    CUnt& hoch = Beispiel(9);
    hoch.m_nFlags2 |= CUnt::kGeloescht;
    CUnt* neu = TheUntListe().Add(std::make_unique<CUnt>());
    neu->AssignNr(1);
    EXPECT_EQ(neu->m_nNummer, 6);

    // A copy whose number no other lesson uses keeps it.
    CUnt* kopie = TheUntListe().Add(std::make_unique<CUnt>());
    kopie->m_nNummer = 40;
    kopie->EnsureUniqueNr();
    EXPECT_EQ(kopie->m_nNummer, 40);
    // A copy sharing its source's number gets one of its own.
    CUnt* zweite = TheUntListe().Add(CUnt::Clone(*neu, 0));
    zweite->EnsureUniqueNr();
    EXPECT_NE(zweite->m_nNummer, 6);
    EXPECT_EQ(TheUntListe().FindByNr(zweite->m_nNummer, 0), zweite);
}

class FakeDatenbank final : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return synchron; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> nummern) override
    {
        ++bloecke;
        for (ReservierteUntNummer& n : nummern) {
            n.nummer = ++letzte;
            n.zaehler = 500 + letzte;
        }
        return true;
    }
    int UpdateDb(CUnt& unt, int aktion, int, int modus, int) override
    {
        auftraege.push_back({unt.m_nNummer, aktion, modus});
        return 1;
    }

    bool synchron = true;
    int bloecke = 0;
    int letzte = 1000;
    std::vector<std::array<int, 3>> auftraege;
};

TEST_F(UntTest, DatabaseModeTakesReservedNumbersFiveAtATime)
{
    FakeDatenbank db;
    SetUntDbDienst(&db);
    std::vector<int> nummern;
    for (int i = 0; i < 6; ++i) {
        CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
        unt->AssignNr(i == 0 ? 1 : 0);
        nummern.push_back(unt->m_nNummer);
        EXPECT_EQ(unt->m_nDbNummer, unt->m_nNummer);
        EXPECT_EQ(unt->m_nDbZaehler, 500 + unt->m_nNummer);
        EXPECT_EQ(db.bloecke, i < 5 ? 1 : 2) << i;
    }
    EXPECT_EQ(nummern, (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006}));
    // Only the lesson numbered with flag 1 was queued as new.
    EXPECT_EQ(db.auftraege, (std::vector<std::array<int, 3>>{{1001, CUntDbDienst::kAktionUnt, CUntDbDienst::kModusNeu}}));
    SetUntDbDienst(nullptr);
}

}  // namespace
