#include "optimiser/optsteuerung.h"

#include <algorithm>
#include <utility>

#include "base/fixfeld.h"
#include "base/programm.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/opteinstellungen.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"

namespace {

constexpr int kSteuerMeldungPlaene = 10160;

// Lo when v is below it, hi when above; v unchanged when lo > hi.
int SteuerClamp(int lo, int v, int hi)
{
    if (lo > hi) return v;
    return v < lo ? lo : v > hi ? hi : v;
}

std::string SteuerZahl(int zahl) { return std::to_string(zahl); }

struct COptSteuerDialogHaken {
    using Typ = FnOptSteuerDialog;
};

FnOptSteuerDialog& SteuerDialogRegistriert()
{
    return TheDienste().Wert<COptSteuerDialogHaken>();
}

bool HatAussenstellen()
{
    const CElListe* raeume = TheDaten().GetListe('R');
    if (raeume == nullptr) return false;
    for (const auto& element : raeume->Elemente()) {
        const auto* raum = dynamic_cast<const CRaum*>(element.get());
        if (raum != nullptr && !raum->IsGeloescht() && raum->m_cDisloz != ' ') return true;
    }
    return false;
}

}  // namespace

COptSteuerWerte SteuerWerteLaden(const COptEinstellungen& einstellungen, const COptimierung& opt)
{
    COptSteuerWerte werte;
    const char strategie = static_cast<char>(std::toupper(static_cast<unsigned char>(einstellungen.m_cStrategie)));
    werte.m_nStrategie = strategie >= 'A' && strategie <= 'D' ? strategie - 'A' : 0;
    werte.m_strPlaene = SteuerZahl(einstellungen.m_nPlaeneJeSerie <= 0 ? opt.m_nPlaeneJeSerie : einstellungen.m_nPlaeneJeSerie);
    werte.m_strSchritte = SteuerZahl(einstellungen.m_nSchritteJePlan <= 0 ? opt.m_nStufe : einstellungen.m_nSchritteJePlan);
    const int prozent = COptEinstellungen::ProzentZuVerplanen(einstellungen.m_nProzentKlassenstunden);
    if (prozent != 0) werte.m_strProzent = SteuerZahl(prozent);
    werte.m_strAehnlichkeit =
        std::string(1, einstellungen.m_strGewichte.empty() ? opt.m_cAehnlichkeit : einstellungen.m_strGewichte.back());
    werte.m_strErhoehung = SteuerZahl(einstellungen.m_nErhoehung <= 0 ? opt.m_nErhoehung : einstellungen.m_nErhoehung);
    werte.m_bBedingtFix = einstellungen.m_nBedingtFixieren != 0;
    werte.m_bNurFreieTage = einstellungen.m_nNurFreieTage != 0;
    werte.m_bRaumKapazitaet = einstellungen.m_nRaumKapazitaet != 0;
    werte.m_bKeineZuordnung = einstellungen.m_bLehrerZuordnung;
    werte.m_bKeinTausch = einstellungen.m_bKeinFachfremderTausch;
    werte.m_bGleichstuendig = einstellungen.m_bTauschGleichstuendig;
    werte.m_bJahrgang = einstellungen.m_bTauschJahrgang;
    werte.m_bAussenHalbtag = opt.m_bAussenHalbtag;
    return werte;
}

COptSteuerFreigabe SteuerFreigabeBeiStart(COptSteuerWerte& werte, COptimierung& opt)
{
    COptSteuerFreigabe freigabe;
    freigabe.m_bAussenstellen = HatAussenstellen();
    if (!freigabe.m_bAussenstellen) {
        werte.m_bAussenHalbtag = false;
        opt.m_bAussenHalbtag = false;
    }
    CLehrerZuordnung& zuordnung = opt.m_Zuordnung;
    zuordnung.Scan();
    freigabe.m_bZuordnung = zuordnung.m_bPlatzhalterZeilen || zuordnung.m_bOptUnterrichte;
    freigabe.m_bTauschOptionen = freigabe.m_bZuordnung && SteuerTauschOptionenAn(werte);
    freigabe.m_bLehrerLautUnterricht = freigabe.m_bZuordnung && zuordnung.m_bGeaendert;
    return freigabe;
}

int SteuerWerteUebernehmen(const COptSteuerWerte& werte, COptEinstellungen& einstellungen, COptimierung& opt)
{
    const char strategie = static_cast<char>('A' + SteuerClamp(0, werte.m_nStrategie, 3));
    const int plaene = SteuerClamp(1, TextToInt(werte.m_strPlaene), 20);
    const int schritte = SteuerClamp(1, TextToInt(werte.m_strSchritte), 9);
    if (strategie != 'A' && plaene == 1) {
        return kSteuerMeldungPlaene;
    }
    einstellungen.m_cStrategie = strategie;
    einstellungen.m_nPlaeneJeSerie = plaene;
    einstellungen.m_nSchritteJePlan = schritte;
    einstellungen.m_bLehrerZuordnung = werte.m_bKeineZuordnung;
    einstellungen.m_bKeinFachfremderTausch = werte.m_bKeinTausch;
    einstellungen.m_bTauschGleichstuendig = werte.m_bGleichstuendig;
    einstellungen.m_bTauschJahrgang = werte.m_bJahrgang;
    opt.m_bAussenHalbtag = werte.m_bAussenHalbtag;
    einstellungen.m_nProzentKlassenstunden = COptEinstellungen::ProzentZuVerplanen(TextToInt(werte.m_strProzent));
    const char aehnlichkeit = static_cast<char>('0' + SteuerClamp(0, TextToInt(werte.m_strAehnlichkeit), 4));
    if (einstellungen.m_strGewichte.empty()) einstellungen.m_strGewichte.assign(COptEinstellungen::kKriterien, COptEinstellungen::kStufeNeu);
    einstellungen.m_strGewichte.back() = aehnlichkeit;
    einstellungen.m_nBedingtFixieren = werte.m_bBedingtFix ? 1 : 0;
    einstellungen.m_nNurFreieTage = werte.m_bNurFreieTage ? 1 : 0;
    einstellungen.m_nRaumKapazitaet = werte.m_bRaumKapazitaet ? 1 : 0;
    // Stored in eight bits: 0 or less (as a byte) is the default step.
    int erhoehung = TextToInt(werte.m_strErhoehung) & 0xFF;
    if (erhoehung == 0 || erhoehung > 127) erhoehung = 10;
    einstellungen.m_nErhoehung = SteuerClamp(5, erhoehung, 30);
    return 0;
}

int LehrerLautUnterricht(bool zuruecksetzen)
{
    int anzahl = 0;
    CUntIter iter(TheUntListe(), 0);
    while (CUnt* unt = iter.Next()) {
        bool geaendert = false;
        for (std::size_t zeile = 0; zeile < unt->m_aKoppZeilen.size() && !geaendert; ++zeile) {
            geaendert = unt->RestoreLeZiel(static_cast<int>(zeile), 1) != nullptr;
        }
        if (!geaendert) continue;
        ++anzahl;
        if (zuruecksetzen) unt->RestoreLe(1);
    }
    return anzahl;
}

void SetOptSteuerDialog(FnOptSteuerDialog dialog) { SteuerDialogRegistriert() = std::move(dialog); }

const FnOptSteuerDialog& GetOptSteuerDialog() { return SteuerDialogRegistriert(); }

void LightEinstellungen(COptimierung& opt)
{
    opt.m_cStrategie = 'B';
    opt.m_nPlaeneJeSerie = 7;
    opt.m_nStufe = 9;
    opt.m_nProzent = 0;
    opt.m_cAehnlichkeit = '4';
    opt.m_bBedingtFix = false;
    // Wanted free days and room capacity off (NurFreieTage, RaumKapazitaet).
    opt.m_bFesteWerte = true;
    opt.m_nErhoehung = 10;
}
