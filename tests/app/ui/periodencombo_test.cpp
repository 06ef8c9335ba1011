// The period combo box of the dialogs (no switching): its entries with
// d.m. days over a given list, and a period the database user may not use
// leaving the former selection in place.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "app/ui/periodencombo.h"
#include "document/hdoc.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/untdatenbank.h"
#include "support/periodenrechtdb.h"
#include "support/testenv.h"

namespace {


TEST(PeriodenComboTest, ListsTheGivenPeriodsAndKeepsTheSelectionOnARefusedPeriod)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.DeleteAll();
    const struct {
        const char* lang;
        int nr, von, bis;
    } perioden[] = {{"Herbst", 7, 20240902, 20250131}, {"Frühjahr", 8, 20250203, 20250630}, {"Sommer", 9, 20250501, 0}};
    for (const auto& p : perioden) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strName = p.lang;
        periode->m_strLangName = p.lang;
        periode->m_nDbNr = p.nr;
        periode->m_Von = testenv::Datum(p.von);
        if (p.bis != 0) periode->m_Bis = testenv::Datum(p.bis);
        verw.m_apPerioden.push_back(std::move(periode));
    }
    verw.ZahlAktualisieren();
    CHDoc doc;
    PeriodenRechtDb db;
    SetUntDbDienst(&db);
    testenv::Meldungen().Clear();

    CPeriodenCombo combo(false);
    combo.Fill(&verw.m_apPerioden, 0);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "Herbst (2.9.-31.1.)");
    EXPECT_EQ(combo.itemText(2), "Sommer (1.5.-**.**.)");
    EXPECT_EQ(combo.GetSel(), 0);

    combo.setCurrentIndex(1);
    emit combo.activated(1);
    EXPECT_EQ(combo.GetSel(), 0);
    EXPECT_EQ(combo.currentIndex(), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Sie haben keine Berechtigung für die gewählte Periode.");

    combo.setCurrentIndex(2);
    emit combo.activated(2);
    EXPECT_EQ(combo.GetSel(), 2);
    EXPECT_EQ(verw.m_nAktivIndex, 0);  // the dialogs' box does not switch

    SetUntDbDienst(nullptr);
    testenv::Meldungen().Clear();
    verw.DeleteAll();
    testenv::SetSchuljahr(0, 0);
}

}  // namespace
