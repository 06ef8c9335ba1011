// The commands of the period planning on its descriptor: the checks of
// opening the planning window, forming the periods from the plan, creating
// periods of equal length and writing one lesson's plan into its period
// copies.

#include <algorithm>
#include <string>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "calendar/fensterperfin.h"
#include "calendar/periodenteilung.h"
#include "calendar/perfinhaken.h"
#include "model/daten.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

constexpr int kPerFinProfil = 1;
constexpr int kRechtJahr = 33;
constexpr int kRechtSchwerpunkt = 34;
constexpr int kAktionBilden = 32;  // forming the year-period planning's periods

// The lesson after its hours changed: placements, open periods, change mark.
void PerFinUntAuffrischen(CUnt& unt)
{
    unt.ResetStd();
    unt.RecountOffen();
    TheUntListe().SetAenderung(CUntListe::kGeaendert);
}

int GroessterBlock(const CUnt& unt)
{
    return unt.m_aBloecke.empty() ? 0 : *std::max_element(unt.m_aBloecke.begin(), unt.m_aBloecke.end());
}

std::string BlockFrageText(const CUnt& unt, const std::string& perioden, int zeile)
{
    return LinguaText(72002, 1) + "\n" + unt.GetNrText(1) + " / " + LinguaText(16308, 1) + ": " + perioden + "\n\n" +
           LinguaText(72002, zeile) + " " + LinguaText(72002, 4);
}

std::string MutterperiodeText()
{
    bool gefunden = false;
    std::string text = LinguaText(73042, 1, &gefunden);
    if (!gefunden) text.clear();
    if (!text.empty()) text += "\n\n";
    return text + LinguaText(73042, 2) + "\n" + LinguaText(73042, 3);
}

}  // namespace

CFensterPerFin::Oeffnen CFensterPerFin::OpenPruefen(bool offen)
{
    CUntListe& liste = TheUntListe();
    if (liste.GetCount() == 0) return Oeffnen::Nichts;
    if (liste.GetCount() == 1 && liste.Unterrichte()[0]->m_nNummer == 0) {
        ShowMeldung(10025);
        return Oeffnen::Abgelehnt;
    }
    CPeriodenVerw& verw = ThePeriodenVerw();
    const int perioden = static_cast<int>(verw.m_apPerioden.size());
    if (m_nArt == kJahr && perioden >= 2 && perioden != m_nPerioden) {
        ShowMeldung(72015);
        return Oeffnen::Abgelehnt;
    }
    if (m_nArt == kSchwerpunkt && perioden >= 2) {
        ShowMeldung(72016);
        return Oeffnen::Abgelehnt;
    }
    if (perioden >= 2 && verw.m_nAktivIndex != 0) {
        if (GetFrage(kFrageMutterperiode).Show(MutterperiodeText()) != kNachfrageOk) return Oeffnen::Abgelehnt;
        TheDaten().RefreshViews(0);
        verw.SetAktivePeriode(0);
        if (PerFinRahmen().m_fnLeisteNeu) PerFinRahmen().m_fnLeisteNeu();
        if (PerFinRahmen().m_fnStartfenster) PerFinRahmen().m_fnStartfenster();
    }
    const CHApp* app = CHApp::Get();
    m_nDebug = app != nullptr ? app->GetSettingInt(GetName(), "Debug", 0, kPerFinProfil) : 0;
    if (offen) return Oeffnen::NachVorne;
    m_nDbAktion = m_nArt == kJahr ? kRechtJahr : kRechtSchwerpunkt;
    m_nDbUnter = 0;
    if (CDbTabUser::CheckRecht(m_nDbAktion, m_nDbUnter) == 0) return Oeffnen::Abgelehnt;
    if (CDb::BeginAktion(m_nDbAktion, m_nDbUnter, 0) == 0) return Oeffnen::Abgelehnt;
    return Oeffnen::Neu;
}

bool CFensterPerFin::AktionZumBilden()
{
    if (CDbTabUser::CheckAlleinBenutzer(kAktionBilden, 0, 1) == 0) return false;
    CDb::EndAktion(m_nDbAktion, m_nDbUnter, 1);
    m_nDbAktion = kAktionBilden;
    m_nDbUnter = 0;
    return CDb::BeginAktion(m_nDbAktion, m_nDbUnter, 0) != 0;
}

void CFensterPerFin::Open(int /*argument*/)
{
    const CPerFinRahmenDienste& rahmen = PerFinRahmen();
    const bool offen = rahmen.m_fnIstOffen && rahmen.m_fnIstOffen(*this);
    switch (OpenPruefen(offen)) {
    case Oeffnen::NachVorne:
        if (rahmen.m_fnNachVorne) rahmen.m_fnNachVorne(*this);
        break;
    case Oeffnen::Neu:
        if (rahmen.m_fnOeffnen) rahmen.m_fnOeffnen(*this);
        break;
    default: break;
    }
}

bool CFensterPerFin::PeriodenBilden()
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    if (verw.m_apPerioden.size() >= 2) {
        ShowMeldung(10087);
        return false;
    }
    for (const auto& eintrag : m_apZeilen) {
        CPerFinZeile& zeile = *eintrag;
        zeile.Normalisieren();
        CUnt* unt = zeile.m_pUnt;
        if (unt == nullptr) continue;
        const int block = GroessterBlock(*unt);
        std::string perioden;
        for (int i = 0; i < static_cast<int>(zeile.m_aEintraege.size()); ++i) {
            const int stunden = zeile.GetStunden(i);
            if (stunden <= 0 || stunden >= block) continue;
            if (!perioden.empty()) perioden += ',';
            perioden += std::to_string(i + 1);
        }
        if (perioden.empty()) continue;
        const int antwort = GetFrage(kFrageBlockBilden).Show(BlockFrageText(*unt, perioden, 3));
        if (antwort == kNachfrageAbbrechen) return false;
        if (antwort == kNachfrageOk) unt->m_aBloecke.clear();
    }
    if (KurswahlenBeachten() && KurswahlenPruefenPerioden() == 0) return false;

    const CPerFinRahmenDienste& rahmen = PerFinRahmen();
    if (rahmen.m_fnBeschaeftigt) rahmen.m_fnBeschaeftigt(*this, true);
    verw.EnsurePeriode();
    PeriodenAnlegen();
    const int n = static_cast<int>(verw.m_apPerioden.size());
    for (int k = 0; k < n; ++k) {
        if (n >= 2) verw.Wechseln(verw.m_pAktivePeriode, verw.GetPeriode(k), 0);
        for (const auto& eintrag : TheUntListe().Unterrichte()) {
            CUnt* unt = eintrag.get();
            if (unt == nullptr || unt->IsGeloescht()) continue;
            const CPerFinZeile* zeile = FindZeile(*unt);
            if (zeile == nullptr) continue;
            const int stunden = zeile->GetStunden(k);
            if (stunden > 0) {
                unt->m_nStunden = static_cast<std::uint8_t>(std::min(stunden, 250));
            } else if (k > 0 && !unt->HasSchueler()) {
                unt->m_nFlags2 |= CUnt::kGeloescht;
            } else {
                unt->m_nStunden = 0;
                unt->m_aBloecke.clear();
            }
            PerFinUntAuffrischen(*unt);
        }
    }
    if (n >= 2) verw.Wechseln(verw.m_pAktivePeriode, verw.GetPeriode(0), 0);
    verw.AenderungAbschliessen();
    if (rahmen.m_fnBeschaeftigt) rahmen.m_fnBeschaeftigt(*this, false);
    if (rahmen.m_fnLeisteNeu) rahmen.m_fnLeisteNeu();
    if (rahmen.m_fnSchliessen) rahmen.m_fnSchliessen(*this);
    return true;
}

void CFensterPerFin::PeriodenAnlegen() { GleichePeriodenAnlegen(m_nPerioden); }

void CFensterPerFin::UebernehmenInPerioden(CUnt& unt)
{
    for (int i = 0; i < m_nPerioden; ++i) {
        const CPerFinZeile* zeile = FindZeile(unt);
        if (zeile == nullptr) continue;
        const int stunden = zeile->GetStunden(i);
        CUnt* kopie = GetUntPer(unt.m_nNummer, i);
        if (kopie != nullptr) {
            kopie->m_nStunden = static_cast<std::uint8_t>(std::clamp(stunden, 0, 250));
            if (stunden > 0) {
                kopie->m_nFlags2 = static_cast<std::uint8_t>(kopie->m_nFlags2 & ~CUnt::kGeloescht);
            } else if (i > 0 && !kopie->HasSchueler()) {
                kopie->m_nFlags2 |= CUnt::kGeloescht;
            }
        } else {
            if (stunden <= 0 || unt.m_pPerioden == nullptr) continue;
            CUnt* neu = TheUntListe().AddKopie(CUnt::Clone(unt, CUnt::kCloneOhneKurswahlen | CUnt::kCloneMitNummern));
            neu->m_nStunden = static_cast<std::uint8_t>(std::min(stunden, 250));
            neu->m_nFlags2 = static_cast<std::uint8_t>(neu->m_nFlags2 & ~CUnt::kGeloescht);
            if (!unt.m_pPerioden->SetUnt(neu, i)) continue;
            kopie = neu;
        }
        PerFinUntAuffrischen(*kopie);
        if (stunden > 0 && stunden < GroessterBlock(*kopie) &&
            GetFrage(kFrageBlockPeriode).Show(BlockFrageText(*kopie, std::to_string(i + 1), 2)) == kNachfrageOk) {
            kopie->m_aBloecke.clear();
        }
    }
}
