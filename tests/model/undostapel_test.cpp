#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/fixture.h"
#include "support/folgschule.h"
#include "model/student.h"
#include "model/undostapel.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "studentschule.h"

namespace {

using folgschule::NeuerUnt;
using studentschule::NeuerStudent;

class UndoStapelTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pEva = NeuerStudent("Eva", m_Schule.k1a);
        for (const int nummer : {21, 22, 23, 24}) m_apKurse.push_back(&Kurs(nummer));
    }

    CUnt& Kurs(int nummer)
    {
        CUnt& kurs = NeuerUnt(nummer, 2, {m_Schule.k1a});
        kurs.m_apFa = {m_Schule.ma};
        kurs.m_aKoppZeilen[0].m_nFaIndex = 1;
        kurs.SetSchuelerListe(1);
        return kurs;
    }

    // The lesson numbers of the entries of Eva's choice at the index.
    std::vector<int> Eintraege(std::size_t index) const
    {
        std::vector<int> nummern;
        for (const CWalEintrag& e : m_pEva->m_apWahlen.at(index)->m_aEintraege) nummern.push_back(e.KursNummer());
        return nummern;
    }

    static bool InListe(const CUnt& kurs, const CStudent* student)
    {
        const auto& liste = kurs.m_pSchueler->m_apStudenten;
        return std::find(liste.begin(), liste.end(), student) != liste.end();
    }

    CStudent* m_pEva = nullptr;
    std::vector<CUnt*> m_apKurse;
    CUndoStapel m_Stapel;
};

TEST_F(UndoStapelTest, EachUndoTakesBackTheNewestChangeGroupNewestFirst)
{
    m_pEva->AddWahl(-1);
    while (m_Stapel.GetAenderung() < 5) m_Stapel.BeginStep();
    for (const int k : {0, 1, 2}) m_Stapel.AddUntAenderung(CUndoEintrag::kEintragEntfernt, *m_pEva, m_apKurse[k], m_Schule.ma, 0);
    m_Stapel.BeginStep();
    m_Stapel.AddUntAenderung(CUndoEintrag::kEintragEntfernt, *m_pEva, m_apKurse[3], m_Schule.ma, 0);

    m_Stapel.UndoLast();
    EXPECT_EQ(Eintraege(0), (std::vector<int>{24}));
    EXPECT_EQ(m_Stapel.GetEintraege().size(), 3U);
    m_Stapel.UndoLast();
    EXPECT_EQ(Eintraege(0), (std::vector<int>{24, 23, 22, 21}));
    EXPECT_TRUE(m_Stapel.IsEmpty());
    EXPECT_FALSE(m_Stapel.IsReplay());

    m_Stapel.UndoLast();  // an empty stack: nothing
    EXPECT_EQ(Eintraege(0).size(), 4U);
}

TEST_F(UndoStapelTest, EntriesRecordNamesAndNumbers)
{
    m_Stapel.BeginStep();
    m_Stapel.AddKurswahl(CUndoEintrag::kKursHinzu, *m_pEva, *m_apKurse[0], m_Schule.ma);
    m_Stapel.AddUntAenderung(CUndoEintrag::kWahlNeu, *m_pEva, nullptr, nullptr, 2);
    m_Stapel.AddBandAenderung(CUndoEintrag::kBandHinzu, "B1", *m_apKurse[1], m_Schule.ma);
    const auto& e = m_Stapel.GetEintraege();
    ASSERT_EQ(e.size(), 3U);
    EXPECT_EQ(e[0]->m_nAenderung, 1);
    EXPECT_EQ(e[0]->m_strName, "Eva");
    EXPECT_EQ(e[0]->m_nUntNummer, 21);
    EXPECT_EQ(e[0]->m_strFach, "MA");
    EXPECT_EQ(e[1]->m_nUntNummer, 0);
    EXPECT_EQ(e[1]->m_strFach, "");
    EXPECT_EQ(e[1]->m_nIndex, 2);
    EXPECT_NE(dynamic_cast<const CUndoBandEintrag*>(e[2].get()), nullptr);
    EXPECT_EQ(e[2]->m_strName, "B1");
}

TEST_F(UndoStapelTest, AddedAndRemovedCoursesComeBack)
{
    CUnt& kurs = *m_apKurse[0];
    ASSERT_NE(m_pEva->AddKursWahl(&kurs, m_Schule.ma, 0x40), nullptr);
    m_Stapel.BeginStep();
    m_Stapel.AddKurswahl(CUndoEintrag::kKursHinzu, *m_pEva, kurs, m_Schule.ma);
    m_Stapel.UndoLast();
    EXPECT_FALSE(InListe(kurs, m_pEva));
    EXPECT_EQ(m_pEva->GetWahlFuerKurs(&kurs, m_Schule.ma), nullptr);

    m_Stapel.BeginStep();
    m_Stapel.AddKurswahl(CUndoEintrag::kKursEntfernt, *m_pEva, kurs, m_Schule.ma);
    m_Stapel.UndoLast();
    EXPECT_TRUE(InListe(kurs, m_pEva));
    EXPECT_NE(m_pEva->GetWahlFuerKurs(&kurs, m_Schule.ma), nullptr);
}

TEST_F(UndoStapelTest, ChoicesAndEntriesAtAnIndex)
{
    m_pEva->AddWahl(-1);
    auto& eintraege = m_pEva->m_apWahlen[0]->m_aEintraege;
    eintraege.push_back(CWalEintrag{{}, 21, m_Schule.ma, m_apKurse[0], 0, 1});
    eintraege.push_back(CWalEintrag{{}, 22, m_Schule.ma, m_apKurse[1], 0, 1});
    m_Stapel.BeginStep();
    m_Stapel.AddUntAenderung(CUndoEintrag::kWahlGeloescht, *m_pEva, nullptr, nullptr, 0);
    m_Stapel.AddUntAenderung(CUndoEintrag::kWahlNeu, *m_pEva, nullptr, nullptr, 5);  // outside: nothing
    m_Stapel.AddUntAenderung(CUndoEintrag::kEintragHinzu, *m_pEva, m_apKurse[0], m_Schule.ma, 0);
    m_Stapel.UndoLast();
    ASSERT_EQ(m_pEva->m_apWahlen.size(), 2U);
    EXPECT_TRUE(Eintraege(0).empty());  // the new empty choice in front
    EXPECT_EQ(Eintraege(1), (std::vector<int>{22}));

    m_Stapel.BeginStep();
    m_Stapel.AddUntAenderung(CUndoEintrag::kWahlNeu, *m_pEva, nullptr, nullptr, 0);
    m_Stapel.UndoLast();
    ASSERT_EQ(m_pEva->m_apWahlen.size(), 1U);
    EXPECT_EQ(Eintraege(0), (std::vector<int>{22}));
}

TEST_F(UndoStapelTest, AnEntryOfAVanishedStudentOrCourseGoesWithoutEffect)
{
    CStudent* udo = NeuerStudent("Udo", m_Schule.k1a);
    m_Stapel.BeginStep();
    m_Stapel.AddKurswahl(CUndoEintrag::kKursEntfernt, *udo, *m_apKurse[0], m_Schule.ma);
    m_Stapel.AddKurswahl(CUndoEintrag::kKursEntfernt, *m_pEva, *m_apKurse[1], m_Schule.ma);
    udo->SetGeloescht(true);
    m_apKurse[1]->m_nFlags2 |= CUnt::kGeloescht;
    m_Stapel.UndoLast();
    EXPECT_TRUE(m_Stapel.IsEmpty());
    EXPECT_FALSE(InListe(*m_apKurse[0], udo));
    EXPECT_TRUE(m_pEva->m_apWahlen.empty());
}

TEST_F(UndoStapelTest, BandEntriesPutTheLessonBackOrTakeItOutOnlyWhenNeeded)
{
    CUntFolg& band = folgschule::NeueFolge("B1", CUntFolg::kKursband, {m_apKurse[0], m_apKurse[1]});
    m_Stapel.BeginStep();
    m_Stapel.AddBandAenderung(CUndoEintrag::kBandHinzu, "B1", *m_apKurse[0], m_Schule.ma);
    m_Stapel.AddBandAenderung(CUndoEintrag::kBandEntfernt, "B1", *m_apKurse[2], m_Schule.ma);
    m_Stapel.AddBandAenderung(CUndoEintrag::kBandEntfernt, "B1", *m_apKurse[1], m_Schule.ma);  // already in
    m_Stapel.AddBandAenderung(CUndoEintrag::kBandHinzu, "B1", *m_apKurse[3], m_Schule.ma);     // not in
    m_Stapel.UndoLast();
    EXPECT_EQ(band.m_apUnterrichte, (std::vector<CUnt*>{m_apKurse[1], m_apKurse[2]}));
}

}  // namespace
