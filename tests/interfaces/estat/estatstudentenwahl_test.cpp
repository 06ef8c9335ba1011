// Assigning external students to a lesson without the dialog: what a
// coupling line offers, the choice shared by every line of the same class
// set and subject, and the file written on OK.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/happ.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatstudentenwahl.h"
#include "model/student.h"
#include "model/unt.h"
#include "support/anwendung_testplattform.h"
#include "support/dateitext.h"
#include "support/estatexterne.h"
#include "support/estattestordner.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

class EStatStudentenWahlTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        EStatTestOrdner(m_App, m_Basis);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        GetEStatDaten().Reset();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    fs::path m_Basis = testenv::FreshDir("estatstudentenwahl");
    CHApp m_App{AnwendungTestPlattform(m_Basis / "app")};
};

TEST_F(EStatStudentenWahlTest, WhatALessonOffersAndWhenItIsRefused)
{
    using koppschule::NeuerUnt;
    SEStatStudentenWahl wahl;
    EXPECT_EQ(EStatStudentenVorbereiten(nullptr, 0, wahl), EEStatStudentenWahl::kKeinUnt);

    CUnt& kurs = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}}});
    kurs.SetSchuelerListe(1);
    EXPECT_EQ(EStatStudentenVorbereiten(&kurs, 0, wahl), EEStatStudentenWahl::kKurs);

    CUnt& ohneFach = NeuerUnt(2, {{nullptr, {m_Schule.k1a}}});
    EXPECT_EQ(EStatStudentenVorbereiten(&ohneFach, 0, wahl), EEStatStudentenWahl::kOhneFach);
    CUnt& ohneKlasse = NeuerUnt(3, {{m_Schule.de, {}}});
    EXPECT_EQ(EStatStudentenVorbereiten(&ohneKlasse, 0, wahl), EEStatStudentenWahl::kKeinUnt);

    // Line 1 of lesson 4; an index beyond the lines is line 0, a negative
    // one stops.
    CUnt& unt = NeuerUnt(4, {{m_Schule.ma, {m_Schule.k2a}}, {m_Schule.de, {m_Schule.k1b, m_Schule.k1a, m_Schule.k1b}}});
    ASSERT_EQ(EStatStudentenVorbereiten(&unt, 1, wahl), EEStatStudentenWahl::kBereit);
    EXPECT_EQ(wahl.klassen, (std::vector<CKla*>{m_Schule.k1b, m_Schule.k1a}));
    EXPECT_EQ(wahl.fach, m_Schule.de);
    EXPECT_EQ(EStatStudentenTitel(wahl), "Unt. 4 - DE");
    ASSERT_EQ(EStatStudentenVorbereiten(&unt, 2, wahl), EEStatStudentenWahl::kBereit);
    EXPECT_EQ(wahl.zeile, 0);
    EXPECT_EQ(wahl.fach, m_Schule.ma);
    EXPECT_EQ(EStatStudentenVorbereiten(&unt, -1, wahl), EEStatStudentenWahl::kKeinUnt);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(EStatStudentenWahlTest, AClassStandingForOthersOffersTheirStudents)
{
    auto& kombi = dynamic_cast<CKla&>(*fixture::NeuesElement('K', "1ab", "=1a,1b,9z,1a"));
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {&kombi, m_Schule.k2a}}});
    SEStatStudentenWahl wahl;
    ASSERT_EQ(EStatStudentenVorbereiten(&unt, 0, wahl), EEStatStudentenWahl::kBereit);
    EXPECT_EQ(wahl.angeboten, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);  // the unknown class 9z

    const CStudent& a = EStatExternerStudent("Anna", "5001", m_Schule.k1a);
    const CStudent& b = EStatExternerStudent("Bert", "5002", m_Schule.k1b);
    const CStudent& eigen = EStatExternerStudent("Eigen", "5003", &kombi);
    const CStudent& ohne = EStatExternerStudent("Ohne", "5004", nullptr);
    EXPECT_TRUE(EStatStudentAngeboten(a, wahl.angeboten));
    EXPECT_TRUE(EStatStudentAngeboten(b, wahl.angeboten));
    EXPECT_FALSE(EStatStudentAngeboten(eigen, wahl.angeboten));
    EXPECT_FALSE(EStatStudentAngeboten(ohne, wahl.angeboten));
}

TEST_F(EStatStudentenWahlTest, OneChoicePerClassSetAndSubjectWrittenOnOk)
{
    using koppschule::NeuerUnt;
    CStudent& a = EStatExternerStudent("Anna", "5001", m_Schule.k1a);
    CStudent& b = EStatExternerStudent("Bert", "5002", m_Schule.k1b);
    CUnt& erste = NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}}});
    CUnt& zweite = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b, m_Schule.k1a}}, {m_Schule.de, {m_Schule.k1a, m_Schule.k1b}}});

    EStatStudentenDateienLesen();
    SEStatStudentenWahl wahl;
    ASSERT_EQ(EStatStudentenVorbereiten(&erste, 0, wahl), EEStatStudentenWahl::kBereit);
    EXPECT_FALSE(wahl.hatGespeichert);
    ASSERT_EQ(EStatStudentenUebernehmen(wahl, {&b, &a}), 0);
    const fs::path datei = m_Basis / "estat" / "UntStudenten.dat";
    EXPECT_EQ(DateiText(datei), "KL\t2\t1a\t1b\t\r\nFA\tMA\r\n5002\r\n5001\r\n");

    // The other order of the same classes finds the choice; another
    // subject of them has none yet.
    ASSERT_EQ(EStatStudentenVorbereiten(&zweite, 0, wahl), EEStatStudentenWahl::kBereit);
    EXPECT_TRUE(wahl.hatGespeichert);
    EXPECT_EQ(wahl.gespeichert, (std::vector<CStudent*>{&b, &a}));
    ASSERT_EQ(EStatStudentenVorbereiten(&zweite, 1, wahl), EEStatStudentenWahl::kBereit);
    EXPECT_FALSE(wahl.hatGespeichert);

    // An empty choice empties the subject group and the file.
    ASSERT_EQ(EStatStudentenVorbereiten(&zweite, 0, wahl), EEStatStudentenWahl::kBereit);
    ASSERT_EQ(EStatStudentenUebernehmen(wahl, {}), 0);
    EXPECT_EQ(GetEStatDaten().m_Gruppen.GetSize(), 1);
    EXPECT_EQ(DateiText(datei), "KL\t2\t1a\t1b\t\r\nFA\tMA\r\n");

    // The stored choice comes back from the file after a reset.
    ASSERT_EQ(EStatStudentenUebernehmen(wahl, {&a}), 0);
    GetEStatDaten().Reset();
    EStatStudentenDateienLesen();
    ASSERT_EQ(EStatStudentenVorbereiten(&erste, 0, wahl), EEStatStudentenWahl::kBereit);
    EXPECT_EQ(wahl.gespeichert, (std::vector<CStudent*>{&a}));
}
