// The reduction records of the data file: "00C" with its own record "Ca"
// after it, as stored, read back into the model and stored again to the
// same bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/le.h"
#include "support/datenschule.h"
#include "values/anrechnungen.h"

namespace {

using datenschule::Neu;

class AnrechnungSaetzeTest : public DatenDateiTest {};

TEST_F(AnrechnungSaetzeTest, ReductionsRoundTripByteForByte)
{
    auto* hugo = static_cast<CLe*>(Neu('L', "Hugo"));
    Neu('L', "Maier");
    auto* kust = static_cast<CAnrechnungsGrund*>(Neu('E', "KUST", "Kustodiat"));

    auto* voll = static_cast<CAnrechnung*>(Neu('C', "7"));
    voll->m_nNummer = 7;
    voll->m_pLe = hugo;
    voll->m_pGrund = kust;
    voll->m_nWert = 150000;
    voll->m_Von = datenschule::Datum(20240902);
    voll->m_Bis = datenschule::Datum(20250131);
    voll->m_strText = "Sammlung";
    SetElementMerkmale(voll, "S");
    // Derived from lesson 12, with a negative value and no dates.
    auto* leer = static_cast<CAnrechnung*>(Neu('C', "8"));
    leer->m_nNummer = 8;
    leer->m_nUntNr = 12;
    leer->m_nWert = -25000;
    WieGeladen();

    const std::string erste = Schreiben();
    const std::vector<std::string> erwartet{
        R"(00CS  ,7,,,"Sammlung",,,,,,,,S)",
        "Ca,7,,150000,KUST,Hugo,20240902,20250131",
        "00C   ,8",
        "Ca,8,12,-25000",
    };
    std::vector<std::string> gelesen;
    for (const std::string& zeile : datenschule::Zeilen(erste)) {
        if (zeile.starts_with("00C") || zeile.starts_with("Ca")) gelesen.push_back(zeile);
    }
    EXPECT_EQ(gelesen, erwartet);

    Lesen(erste);
    const std::vector<CAnrechnung*> alle = CollectAnrechnungen(nullptr, nullptr);
    ASSERT_EQ(alle.size(), 2U);
    const CAnrechnung& a = *FindAnrechnung(7);
    ASSERT_NE(a.m_pLe, nullptr);
    EXPECT_EQ(a.m_pLe->m_strName, "Hugo");
    ASSERT_NE(a.m_pGrund, nullptr);
    EXPECT_EQ(a.m_pGrund->m_strName, "KUST");
    EXPECT_EQ(a.m_nWert, 150000);
    EXPECT_EQ(a.m_Von.GetYmd(), 20240902);
    EXPECT_EQ(a.m_Bis.GetYmd(), 20250131);
    EXPECT_EQ(a.m_strText, "Sammlung");
    const CAnrechnung& b = *FindAnrechnung(8);
    EXPECT_EQ(b.m_nUntNr, 12);
    EXPECT_EQ(b.m_nWert, -25000);
    EXPECT_TRUE(b.m_Von.IsEmpty());
    EXPECT_EQ(b.m_pLe, nullptr);
    EXPECT_EQ(Schreiben(), erste);
}

TEST_F(AnrechnungSaetzeTest, CollectFiltersByTeacherAndReasonAndSkipsDeleted)
{
    auto* hugo = static_cast<CLe*>(Neu('L', "Hugo"));
    auto* maier = static_cast<CLe*>(Neu('L', "Maier"));
    auto* kust = static_cast<CAnrechnungsGrund*>(Neu('E', "KUST"));
    const auto neu = [](const char* name, CLe* le, CAnrechnungsGrund* grund) {
        auto* anrechnung = static_cast<CAnrechnung*>(Neu('C', name));
        anrechnung->Registrieren();
        anrechnung->m_pLe = le;
        anrechnung->m_pGrund = grund;
        return anrechnung;
    };
    CAnrechnung* a = neu("", hugo, kust);
    CAnrechnung* b = neu("", hugo, nullptr);
    CAnrechnung* c = neu("", maier, kust);
    CAnrechnung* weg = neu("", hugo, kust);
    weg->SetGeloescht(true);
    EXPECT_EQ(a->m_strName, "1");
    EXPECT_EQ(c->m_nNummer, 3);
    EXPECT_EQ(CollectAnrechnungen(hugo, nullptr), (std::vector<CAnrechnung*>{a, b}));
    EXPECT_EQ(CollectAnrechnungen(nullptr, kust), (std::vector<CAnrechnung*>{a, c}));
    EXPECT_EQ(CollectAnrechnungen(hugo, kust), (std::vector<CAnrechnung*>{a}));
    EXPECT_EQ(FindAnrechnung(4), nullptr);
    EXPECT_EQ(FindAnrechnung(0), nullptr);
    // A copy (a pasted duplicate) keeps teacher, reason and value.
    a->m_nWert = 70000;
    CAnrechnung kopie;
    kopie.CopyFrom(*a, 0);
    EXPECT_EQ(kopie.m_pLe, hugo);
    EXPECT_EQ(kopie.m_pGrund, kust);
    EXPECT_EQ(kopie.m_nWert, 70000);
}

}  // namespace
