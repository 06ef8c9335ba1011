// Forming the periods of the old Finnish period system: the source
// timetable is saved, the time grid switched to the period grid, one period
// made per source day, and every lesson placed in each period at the target
// times of its source times of that day.

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>

#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "calendar/fensterfpa.h"
#include "calendar/periodenteilung.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/fensterdienste.h"
#include "model/kla.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "planning/meldungen.h"

namespace {

// The lesson's subject of a coupling line whose short name holds "%"; null
// otherwise.
CFa* FpaKursfach(const CUnt& unt, const CKoppZeile& zeile)
{
    if (zeile.m_nFaIndex == 0) return nullptr;
    CFa* fach = unt.GetFa(zeile.m_nFaIndex);
    return fach != nullptr && fach->m_strName.find('%') != std::string::npos ? fach : nullptr;
}

// The grade of the lesson's first class; 0 when none.
int FpaJahrgang(const CUnt& unt)
{
    const CKla* kla = unt.GetKla(1);
    return kla != nullptr ? kla->m_nJahrgang : 0;
}

std::string FpaNummerierterName(std::string_view muster, int nummer)
{
    std::string name;
    for (const char c : muster) {
        if (c == '%') {
            name += std::to_string(nummer);
        } else {
            name += c;
        }
    }
    return name;
}

}  // namespace

bool CFensterFpa::OnPeriodenBilden()
{
    if (!ThePeriodenVerw().m_apPerioden.empty()) {
        ShowMeldung(kMeldungPeriodenDa);
        return false;
    }
    if (ShowMeldungNr(kFrageBilden, 0, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    const CDbAktionsKlammer aktion(kDbAktionBilden);
    if (!aktion.Erlaubt()) return false;
    PeriodenBilden();
    return true;
}

void CFensterFpa::PeriodenBilden()
{
    if (m_pAnsichten != nullptr) m_pAnsichten->SetBeschaeftigt(true);
    AusgangsplanSichern();
    m_nQuellTage = m_AusgangsRaster.GetTage();
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.EnsurePeriode();
    PeriodenAnlegen(m_nQuellTage);
    KursfaecherZaehlen();
    const bool mehrere = verw.m_apPerioden.size() > 1;
    const std::vector<std::uint16_t> keine;
    for (int j = 1; j <= m_nQuellTage; ++j) {
        if (mehrere) {
            CPeriode* periode = verw.GetPeriode(j - 1);
            if (periode == nullptr) break;
            verw.Wechseln(verw.m_pAktivePeriode, periode, 0);
        }
        const auto unterrichte = TheUntListe().Unterrichte();
        for (std::size_t k = 0; k < unterrichte.size(); ++k) {
            UntInPeriode(*unterrichte[k], k < m_aGesichert.size() ? m_aGesichert[k] : keine, j);
        }
    }
    if (mehrere) verw.Wechseln(verw.m_pAktivePeriode, verw.GetPeriode(0), 0);
    verw.AenderungAbschliessen();
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->UpdateTitel();
    m_Kurszaehler.clear();
    if (m_pAnsichten != nullptr) m_pAnsichten->SetBeschaeftigt(false);
}

void CFensterFpa::AusgangsplanSichern()
{
    const auto unterrichte = TheUntListe().Unterrichte();
    m_aGesichert.assign(unterrichte.size(), {});
    for (std::size_t k = 0; k < unterrichte.size(); ++k) {
        const CUnt& unt = *unterrichte[k];
        std::vector<std::uint16_t>& slots = m_aGesichert[k];
        // A lesson with fewer entries than weekly periods has its missing
        // ones unplaced.
        slots.assign(unt.m_nStunden, 0);
        const std::size_t n = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
        for (std::size_t i = 0; i < n; ++i) slots[i] = static_cast<std::uint16_t>(std::max(0, int{unt.m_aStd[i].m_nStunde}));
    }
    CZeitraster& raster = TheZeitraster();
    m_AusgangsRaster.Copy(raster);

    CDaten& daten = TheDaten();
    daten.ApplyZeitraster(1);
    raster.m_nTage = m_nTage;
    raster.m_nStundenProTag = m_nStunden;
    if (raster.m_aTage.size() <= static_cast<std::size_t>(m_nTage)) raster.m_aTage.resize(static_cast<std::size_t>(m_nTage) + 1);
    const bool nachmittag = raster.m_nNachmittag > 0;
    for (int t = 1; t <= m_nTage; ++t) {
        CZrTagDef& tag = raster.m_aTage[static_cast<std::size_t>(t)];
        tag.m_nTag = static_cast<std::uint8_t>(t);
        tag.m_nErste = 1;
        tag.m_nLetzte = static_cast<std::uint8_t>(m_nStunden);
        if (tag.m_nVmErste == 0) tag.m_nVmErste = 1;
        if (nachmittag && tag.m_nNmErste != 0 && tag.m_nNmErste <= m_nStunden) {
            tag.m_nNmLetzte = static_cast<std::uint8_t>(m_nStunden);
        } else {
            tag.m_nVmLetzte = static_cast<std::uint8_t>(m_nStunden);
            tag.m_nNmErste = 0;
            tag.m_nNmLetzte = 0;
        }
    }
    daten.ApplyZeitraster(2);
}

void CFensterFpa::PeriodenAnlegen(int quellTage) { GleichePeriodenAnlegen(quellTage); }

void CFensterFpa::KursfaecherZaehlen()
{
    m_Kurszaehler.clear();
    for (const auto& unt : TheUntListe().Unterrichte()) {
        const int jahrgang = FpaJahrgang(*unt);
        if (jahrgang <= 0) continue;
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            const CFa* fach = FpaKursfach(*unt, zeile);
            if (fach == nullptr) continue;
            std::vector<std::uint16_t>& zaehler = m_Kurszaehler[fach];
            if (zaehler.size() <= static_cast<std::size_t>(jahrgang)) zaehler.resize(static_cast<std::size_t>(jahrgang) + 1, 0);
            zaehler[static_cast<std::size_t>(jahrgang)] =
                static_cast<std::uint16_t>(zaehler[static_cast<std::size_t>(jahrgang)] + unt->m_nStunden);
        }
    }
}

void CFensterFpa::UntInPeriode(CUnt& unt, const std::vector<std::uint16_t>& gesichert, int tag)
{
    const CZeitraster& raster = TheZeitraster();
    bool besucht = false;
    std::vector<CUntStd> gesammelt;
    const std::size_t stunden = unt.m_nStunden;
    for (std::size_t i = 0; i < stunden; ++i) {
        const int slot = i < gesichert.size() ? gesichert[i] : 0;
        if (slot == 0) continue;
        besucht = true;
        const CZrStunde* quelle = m_AusgangsRaster.GetStunde(slot);
        if (quelle == nullptr || quelle->m_nTag != tag || i >= unt.m_aStd.size()) continue;
        const CFpaZuordnung& zuordnung = FindOrInsertZuordnung(*quelle);
        for (int z = 0; z < zuordnung.GetZielAnzahl(); ++z) {
            const auto zi = static_cast<std::size_t>(z);
            const CZrStunde* ziel = raster.FindStunde(zuordnung.m_aZielTage[zi], zuordnung.m_aZielStunden[zi]);
            if (ziel == nullptr) continue;
            CUntStd eintrag;
            eintrag.CopyFrom(unt.m_aStd[i]);
            eintrag.m_nStunde = static_cast<std::int16_t>(ziel->m_nStunde);
            gesammelt.push_back(eintrag);
        }
    }
    if (!besucht) return;
    if (gesammelt.empty()) {
        unt.m_nFlags2 |= CUnt::kGeloescht;
        return;
    }
    const int n = static_cast<int>(gesammelt.size());
    unt.m_nStunden = static_cast<std::uint8_t>(std::min(n, 250));
    if (n >= m_nTage) {
        unt.m_nDoppelMin = 0;
        unt.m_nDoppelMax = static_cast<std::uint8_t>(std::min(n - m_nTage + 1, 255));
    }
    unt.m_aStd.resize(static_cast<std::size_t>(3 * n));
    std::copy(gesammelt.begin(), gesammelt.end(), unt.m_aStd.begin());
    unt.ResetStd();
    KursfachSetzen(unt);
}

void CFensterFpa::KursfachSetzen(CUnt& unt)
{
    const int jahrgang = FpaJahrgang(unt);
    if (jahrgang <= 0) return;
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        CFa* fach = FpaKursfach(unt, zeile);
        if (fach == nullptr) continue;
        const auto it = m_Kurszaehler.find(fach);
        if (it == m_Kurszaehler.end()) continue;
        const std::vector<std::uint16_t>& zaehler = it->second;
        const auto g = static_cast<std::size_t>(jahrgang);
        const int c = g < zaehler.size() ? zaehler[g] : 0;
        if (c == 0) continue;
        const int basis = std::accumulate(zaehler.begin(), zaehler.begin() + static_cast<std::ptrdiff_t>(std::min(g, zaehler.size())), 0);
        CElListe* liste = GetElListe(fach);
        if (liste == nullptr) continue;
        std::string name;
        for (int n = 1; n <= c; ++n) {
            name = FpaNummerierterName(fach->m_strName, n + basis);
            if (liste->FindByName(name, CElListe::kNameStill) == nullptr) break;
        }
        CElement* neu = liste->FindByName(name, CElListe::kNameAnlegen | CElListe::kNameStill);
        auto* neuFach = dynamic_cast<CFa*>(neu);
        if (neuFach == nullptr || neuFach == fach) continue;
        // The numbered subject takes the course subject's data but stays a
        // database row and element of its own.
        const auto nummer = neuFach->m_nNummer;
        const auto nummer2 = neuFach->m_nNummer2;
        neuFach->CopyFrom(*fach, 0);
        neuFach->m_strName = name;
        neuFach->m_nNummer = nummer;
        neuFach->m_nNummer2 = nummer2;
        unt.m_apFa[static_cast<std::size_t>(zeile.m_nFaIndex - 1)] = neuFach;
    }
}
