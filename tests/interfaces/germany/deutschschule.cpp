#include "deutschschule.h"

#include <fstream>
#include <iterator>

#include "model/daten.h"
#include "model/koppzeile.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/koppschule.h"
#include "support/testenv.h"

using koppschule::NeuerUnt;
using koppschule::Zeile;

void DeutschSchulTest::SetUp()
{
    SchulTest::SetUp();
    m_pApp = std::make_unique<CHApp>();
    m_pApp->SetupSettingsStores(std::nullopt);
    testenv::SetSchuljahr(20240902, 20240913);
    TheDaten().m_strSchulNummer = "1234";
    TheDaten().m_strSchulart = "GY";
    CKla& k1a = *m_Schule.k1a;
    k1a.m_nJahrgang = 5;
    k1a.m_nMaennlich = 10;
    k1a.m_nWeiblich = 12;
    k1a.m_nKlaFlagsA &= static_cast<std::uint8_t>(~(CKla::kMaennlichLeer | CKla::kWeiblichLeer));
    CKla& k1b = *m_Schule.k1b;
    k1b.m_nMaennlich = 7;
    k1b.m_nKlaFlagsA &= static_cast<std::uint8_t>(~CKla::kMaennlichLeer);
    k1b.m_nKlaFlagsA |= CKla::kWeiblichLeer;
    m_Schule.k2a->m_strStammschule = "9999";
    m_pFragezeichen = static_cast<CLe*>(fixture::NeuesElement('L', "?1", "Stelle"));
}

void DeutschSchulTest::TearDown()
{
    TheDaten().m_strSchulNummer.clear();
    TheDaten().m_strSchulart.clear();
    m_pApp.reset();
    SchulTest::TearDown();
    testenv::SetSchuljahr(0, 0);
}

void DeutschSchulTest::Unterrichte()
{
    const fixture::Schule& s = m_Schule;
    CUnt& de = NeuerUnt(1, {Zeile{s.de, {s.k1a}, s.hugo, s.r101}}, 4);
    de.m_aKoppZeilen[0].m_strText1 = "Lektüre";
    de.m_strCodes = "P";
    CSttFach tafelZeile;
    tafelZeile.m_strFach = "DE";
    tafelZeile.m_nWochenMin = 4;
    tafelZeile.m_nWochenMax = 5;
    tafelZeile.m_nFlags &= static_cast<std::uint8_t>(~(CSttFach::kWochenMinLeer | CSttFach::kWochenMaxLeer));
    s.ahs->m_aFaecher.push_back(tafelZeile);
    s.k1a->m_pStTafel = s.ahs;
    CUnt& kopp = NeuerUnt(2, {Zeile{s.ma, {s.k1a}, s.maier}, Zeile{s.sp, {s.k1b, s.k2a}, s.schmidt, nullptr, s.turnhalle}}, 2);
    kopp.m_aKoppZeilen[1].m_nSchueler1 = 9;
    kopp.m_aKoppZeilen[1].m_nFlags &= static_cast<std::uint8_t>(~(CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer));
    NeuerUnt(3, {Zeile{s.de, {s.k1b}, s.hugo}, Zeile{s.ma, {s.k1b}, s.maier}}, 3);
    CUnt& ohne = NeuerUnt(4, {Zeile{s.sp, {s.k1a}, s.schmidt}}, 1);
    ohne.m_strCodes = "-";
    NeuerUnt(5, {Zeile{s.ma, {s.k2a}, m_pFragezeichen}}, 2);
    NeuerUnt(6, {Zeile{nullptr, {s.k1a}, s.maier}}, 1);
    for (const auto& unt : TheUntListe().Unterrichte()) unt->CalcWertFaktor();
}

std::string DeutschSchulTest::Lesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::string DeutschSchulTest::Golden(const std::string& name) { return Lesen(std::filesystem::path(HORIX_GERMANY_GOLDEN) / name); }
