// The model's entry to the database queue: no effect outside database mode,
// new entries for elements without number, every other report forwarded to
// the session as made (a code without table queues nothing there), the kind
// letters' action codes and the user's edit right.

#include <gtest/gtest.h>

#include "model/untdatenbank.h"
#include "support/testenv.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"

namespace {

using DbTest = SchulTest;

TEST_F(DbTest, QueueOnlyInDatabaseModeAndNewForElementsWithoutNumber)
{
    EXPECT_EQ(CDb::UpdateDb(*m_Schule.hugo, CDb::kAktionElement, 0, CDb::kModusAendern, 0), 0);
    EXPECT_EQ(CDbTabUser::CheckEdit(nullptr, CDb::kAktionUnt, 0, CDb::kModusNeu), 1);

    DatenbankRecorder db;
    db.darf = 0;
    m_Schule.maier->m_nNummer = 17;
    EXPECT_EQ(CDb::UpdateDb(*m_Schule.hugo, CDb::kAktionElement, 0, CDb::kModusAendern, 0), 1);
    CDb::UpdateDb(*m_Schule.maier, CDb::kAktionElement, 0, CDb::kModusAendern, 0);
    CDb::UpdateDb(*m_Schule.hugo, CDb::kAktionAlias, 0, CDb::kModusAendern, 0);
    CDb::UpdateDb(*m_Schule.hugo, 12, 0, CDb::kModusAendern, 0);  // the window descriptors' view table
    EXPECT_EQ(db.auftraege, (std::vector<DatenbankRecorder::Auftrag>{
                                {"Hugo", 150, 2}, {"Maier", 150, 1}, {"Hugo", 7, 1}, {"Hugo", 12, 1}}));
    EXPECT_EQ(CDbTabUser::CheckEdit(m_Schule.hugo, CDb::kAktionElement, 0, CDb::kModusAendern), 0);

    CDb::UpdateDb(*m_Schule.hugo, 99, 0, CDb::kModusAendern, 0);
    EXPECT_EQ(db.auftraege.size(), 5U);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST(DbArtNr, KindLettersGiveTheirActionCodes)
{
    constexpr std::pair<char, int> kFaelle[] = {{'F', 1},  {'G', 2},   {'I', 3},   {'=', 4},   {'H', 5},   {'M', 6},
                                                {'W', 13}, {'S', 16},  {'E', 22},  {'C', 23},  {'K', 100}, {'L', 101},
                                                {'R', 102}, {'T', 103}, {'U', 200}, {'X', 0}};
    for (const auto& [art, nr] : kFaelle) EXPECT_EQ(CDb::GetArtNr(art), nr) << art;
}

}  // namespace
