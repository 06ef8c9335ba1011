#include "kursschnittstellen.h"

#include <memory>
#include <stdexcept>

#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "support/koppschule.h"
#include "support/untlisteschule.h"

using koppschule::NeuerUnt;
using koppschule::Zeile;

namespace {

CUnt& KursUnt(int nummer)
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_nNummer == nummer) return *unt;
    }
    throw std::logic_error("no lesson");
}

void KursPlatz(CUnt& unt, std::size_t index, int tag, int periode)
{
    koppschule::Platziere(unt, static_cast<int>(index), TheZeitraster().GetStundenNr(tag, periode));
}

}  // namespace

void KursSchnittstellenTest::SetUp()
{
    DeutschSchulTest::SetUp();
    Unterrichte();
    CUnt& de = KursUnt(1);
    CUnt& kopp = KursUnt(2);
    de.SetSchuelerListe(1);
    kopp.SetSchuelerListe(1);
    KursPlatz(de, 0, 1, 1);
    KursPlatz(de, 1, 3, 2);
    KursPlatz(kopp, 0, 2, 4);

    m_pTom = static_cast<CStudent*>(fixture::NeuesElement('T', "Tom", "Tom Lang"));
    m_pTom->m_pKlasse = m_Schule.k1a;
    m_pTom->m_strIdNummer = "42";
    m_pTom->m_strVorname = "Thomas";
    auto wahl = std::make_shared<CWal>();
    wahl->m_pKurs = &kopp;
    wahl->m_pFa = m_Schule.ma;
    wahl->m_aEintraege.resize(2);
    wahl->m_aEintraege[0].m_pKurs = &kopp;
    wahl->m_aEintraege[0].m_pFa = m_Schule.ma;
    wahl->m_aEintraege[1].m_pKurs = &de;
    wahl->m_aEintraege[1].m_pFa = m_Schule.de;
    m_pTom->m_apWahlen.push_back(wahl);

    auto band = std::make_unique<CUntFolg>(CUntFolg::kKursband);
    band->m_strName = "B1";
    band->m_nGleichzeitig = 2;
    band->m_apUnterrichte = {&de, &kopp};
    TheDaten().m_apUntFolgen.push_back(std::move(band));
    auto folge = std::make_unique<CUntFolg>(CUntFolg::kFolge);
    folge->m_strName = "F1";
    folge->m_apUnterrichte = {&KursUnt(3)};
    TheDaten().m_apUntFolgen.push_back(std::move(folge));

    TheDruckKopfFuss().m_strTitel = "Gymnasium Nord";
    TheDruckKopfFuss().m_strGueltig = "ab 2. September";
}

void KursSchnittstellenTest::TearDown()
{
    TheDaten().m_apUntFolgen.clear();
    TheDruckKopfFuss().m_strTitel.clear();
    TheDruckKopfFuss().m_strGueltig.clear();
    DeutschSchulTest::TearDown();
}

void KursSchnittstellenTest::XxlToolsUnterrichte()
{
    const fixture::Schule& s = m_Schule;
    NeuerUnt(7, {Zeile{s.sp, {s.k2a, s.k1b}, s.schmidt}}, 3);
    NeuerUnt(8, {Zeile{s.ma, {s.k2a}, s.maier}, Zeile{s.ma, {s.k2a}, s.maier}}, 1);
    auto* k5a = static_cast<CKla*>(fixture::NeuesElement('K', "5a"));
    auto* k5b = static_cast<CKla*>(fixture::NeuesElement('K', "5b"));
    NeuerUnt(9, {Zeile{s.de, {k5b, k5a, k5b}, s.hugo}}, 2);
    untlisteschule::Inaktiv(NeuerUnt(10, {Zeile{s.de, {s.k1a}, s.hugo}}, 2));
    for (const auto& unt : TheUntListe().Unterrichte()) unt->CalcWertFaktor();
}
