#include "interfaces/other/tlrschule.h"

#include <fstream>
#include <optional>

#include "base/happ.h"
#include "base/land.h"
#include "support/koppschule.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/lbef.h"
#include "model/zeitraster.h"
#include "support/testenv.h"

void TlrSchulTest::SetUp()
{
    SchulTest::SetUp();
    SetLandKz("IE");
    TheDaten().m_strSchulNummer = "12345";
    CZeitraster& raster = TheZeitraster();
    for (CZrStunde& stunde : raster.m_aStunden) {
        const int von = 8 * 60 + (stunde.m_nPeriode - 1) * 45;
        stunde.m_nVonStunde = static_cast<std::uint16_t>(von / 60);
        stunde.m_nVonMinute = static_cast<std::uint16_t>(von % 60);
        stunde.m_nBisStunde = static_cast<std::uint16_t>((von + 40) / 60);
        stunde.m_nBisMinute = static_cast<std::uint16_t>((von + 40) % 60);
        stunde.m_nMinuten = 40;
    }
    for (std::size_t p = 1; p < raster.m_aStundenDefs.size(); ++p) {
        const int von = 8 * 60 + static_cast<int>(p - 1) * 45;
        CZrStundenDef& def = raster.m_aStundenDefs[p];
        def.m_nVonStunde = static_cast<std::uint16_t>(von / 60);
        def.m_nVonMinute = static_cast<std::uint16_t>(von % 60);
        def.m_nBisStunde = static_cast<std::uint16_t>((von + 40) / 60);
        def.m_nBisMinute = static_cast<std::uint16_t>((von + 40) % 60);
        def.m_nMinuten = 40;
    }

    m_Schule.ahs->m_strName = "021";
    for (CKla* kla : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) kla->m_pStTafel = m_Schule.ahs;
    m_Schule.de->m_strLangname = "German";
    SetAliasName(m_Schule.de, -1, "3");
    m_Schule.sp->m_strLangname = "Sport Club";
    m_Schule.sp->m_aMerkmale = {'N', '5'};
    m_pQma = static_cast<CFa*>(fixture::NeuesElement('F', "QMA", "Maths Qualification"));
    m_pQma->m_aMerkmale = {'Q'};

    CLe& hugo = *m_Schule.hugo;
    SetAliasName(&hugo, -1, "7");
    hugo.m_strVorname = "Hugo";
    hugo.m_strLangname = "Huber";
    hugo.m_nLeFlagsA |= CLe::kWeiblich;
    hugo.m_strText = "1234567T";
    hugo.m_strPersonalNr = "PN1";
    hugo.m_strTitel = "AP";
    hugo.m_strStatus = "pt";
    hugo.m_aMerkmale = {'j'};
    hugo.m_strStammschule = "61234T;71234X";
    for (const char* fach : {"DE", "QMA"}) {
        CLbef lbef;
        lbef.m_strFach = fach;
        hugo.m_aLbef.push_back(lbef);
    }
    CLe& schmidt = *m_Schule.schmidt;
    SetAliasName(&schmidt, -1, "12");
    schmidt.m_strLangname = "Schmidt";
    schmidt.m_nLeFlagsA |= CLe::kMaennlich;

    using koppschule::NeuerUnt;
    using koppschule::Platziere;
    CUnt& de = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, &hugo}}, 2);
    de.m_aKoppZeilen[0].m_nSchueler1 = 20;
    de.m_aKoppZeilen[0].m_nSchueler2 = 5;
    de.m_aKoppZeilen[0].m_nFlags = 0;
    de.m_strCodes = "g";
    Platziere(de, 0, Slot(1, 1));
    Platziere(de, 1, Slot(3, 2));
    CUnt& club = NeuerUnt(2, {{m_Schule.sp, {m_Schule.k1a}, &hugo}}, 2);
    club.m_aKoppZeilen[0].m_strText1 = "Club; A";
    Platziere(club, 0, Slot(2, 1));
    Platziere(club, 1, Slot(2, 2));
    CUnt& zeit = NeuerUnt(3, {{m_Schule.sp, {}, &schmidt}});
    zeit.m_strText1 = "TU 1:30";
    zeit.m_aKoppZeilen[0].m_strText1 = "Duty";
    CUnt& maier = NeuerUnt(4, {{m_Schule.de, {m_Schule.k2a}, m_Schule.maier}});
    m_apUnt[0] = &de;
    m_apUnt[1] = &club;
    m_apUnt[2] = &zeit;
    m_apUnt[3] = &maier;
    testenv::Meldungen().Clear();
}

void TlrSchulTest::TearDown()
{
    testenv::SetSchuljahr(0, 0);
    TheDaten().m_apAliases.clear();
    TheDaten().m_strSchulNummer.clear();
    SetLandKz("  ");
    testenv::Meldungen().Clear();
    SchulTest::TearDown();
}

void TlrSchulTest::FehlerBeheben(const std::filesystem::path& stammliste)
{
    TheDaten().m_strSchulNummer = "61234T";
    m_apUnt[3]->m_aKoppZeilen[0].m_nSchueler1 = 18;
    m_apUnt[3]->m_aKoppZeilen[0].m_nFlags = 0;
    SetAliasName(m_Schule.maier, -1, "3");
    m_Schule.maier->m_nLeFlagsA |= CLe::kMaennlich;
    m_Schule.maier->m_strLangname = "Maier";
    for (CLe* le : {m_Schule.hugo, m_Schule.schmidt, m_Schule.maier}) {
        le->m_strVorname = "Anne";
        le->m_strPersonalNr.clear();
        le->m_strStammschule.clear();
        le->m_strTitel = "AP";
        le->m_strStatus = "V";
    }
    std::ofstream(stammliste, std::ios::binary) << "Code\tName\tIrish\r\n3\tGerman\tGearmainis\r\n"
                                                   "N5\tSport Club\tClub\r\n";
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString("TLR", "mastersubjects", stammliste.string(), 1);
}

void TlrAppTest::SetUp()
{
    TlrSchulTest::SetUp();
    m_Ordner = testenv::FreshDir("tlrapp");
    CPlattformAngaben plattform;
    plattform.konfigOrdner = m_Ordner / "config";
    plattform.tempOrdner = m_Ordner;
    std::filesystem::create_directories(plattform.konfigOrdner);
    m_pApp = std::make_unique<CHApp>(plattform);
    m_pApp->SetupSettingsStores(std::nullopt);
    testenv::SetSchuljahr(20060901, 20070630);
}

void TlrAppTest::TearDown()
{
    m_pApp.reset();
    TlrSchulTest::TearDown();
}
