// The exam matrix's descriptor: where it places the window, that it writes
// only the common window record, and how it keeps the planned courses
// across rebuilds of the course list, a change of term and a closed file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "document/fensterliste.h"
#include "document/klausurmatrix_fenster.h"
#include "model/kurs.h"
#include "model/unt.h"

namespace {

TEST(KlausurMatrixFenster, PlacesTheWindowAndWritesTheCommonRecordOnly)
{
    CFensterKlausurMatrix fenster;
    EXPECT_EQ(fenster.m_nX, 50);
    EXPECT_EQ(fenster.m_nBreite, 800);
    EXPECT_EQ(fenster.m_nHoehe, 600);
    EXPECT_EQ(fenster.m_aPane[0], 570);
    EXPECT_EQ(fenster.m_aPane[1], 270);
    EXPECT_EQ(&TheFensterKlausurMatrix(), FindStatischesFenster(FensterTyp("KM")));

    CUnt unt;
    CKurs kurs(&unt, nullptr);
    fenster.KursHinzufuegen(&kurs, 0);
    fenster.m_nBreite = 700;
    CAsciZeilen zeilen;
    fenster.WriteRecords(zeilen);
    ASSERT_EQ(zeilen.Zeilen().size(), 1U);
    EXPECT_TRUE(zeilen.Zeilen()[0].starts_with("0Dl"));
}

TEST(KlausurMatrixFenster, CoursesAreFoundAgainAfterARebuildAndForgottenOnATermChangeOrClose)
{
    CUnt de;
    CUnt ma;
    CKurs alterDe(&de, nullptr);
    CKurs alterMa(&ma, nullptr);
    CFensterKlausurMatrix fenster;
    EXPECT_TRUE(fenster.KursHinzufuegen(&alterDe, 1));
    EXPECT_TRUE(fenster.KursHinzufuegen(&alterMa, 1));
    EXPECT_FALSE(fenster.KursHinzufuegen(&alterDe, 1));  // no course twice
    // The course list was rebuilt: German is found again, maths is gone.
    CKurs neuerDe(&de, nullptr);
    fenster.Abgleichen(5, 1, [&](const CUnt* unt, const CFa*) { return unt == &de ? &neuerDe : nullptr; });
    EXPECT_EQ(fenster.Kurse(), std::vector<CKurs*>{&neuerDe});
    // The same generation keeps what it has.
    fenster.Abgleichen(5, 1, [](const CUnt*, const CFa*) -> CKurs* { return nullptr; });
    EXPECT_EQ(fenster.Kurse().size(), 1U);
    // Another term empties the planning.
    fenster.Abgleichen(5, 2, [&](const CUnt*, const CFa*) { return &neuerDe; });
    EXPECT_TRUE(fenster.Kurse().empty());

    fenster.KursHinzufuegen(&neuerDe, 2);
    fenster.m_aKursStudenten.resize(1);
    fenster.Grundstellung();
    EXPECT_TRUE(fenster.Kurse().empty());
    EXPECT_TRUE(fenster.m_aKursStudenten.empty());
}

}  // namespace
