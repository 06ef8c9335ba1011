// Common data: the school data and the time grid (blocks 10 to 40), in the
// order the data file's reader builds them: school data and basic values,
// the days, the completed grid with the period definitions, the slots.

#include <algorithm>
#include <charconv>
#include <string>

#include "base/happ.h"
#include "base/land.h"
#include "base/progmodus.h"
#include "base/wochentag.h"
#include "database/detail/commondataaustausch.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/kopfwerte.h"
#include "model/landregeln.h"
#include "model/minuteneinstellungen.h"
#include "model/schuljahr.h"
#include "model/vertretungsdienste.h"
#include "model/vtreinstellungen.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"

namespace commondata {

namespace {

using T = CDbCommonData;

// The release year of this program, which it writes as the data's year.
constexpr int kProgrammJahr = 2007;
constexpr int kMaxWochenTypen = 16;

void DatumAustauschen(const CAustausch& a, int feld, CSchuljahr& schuljahr, bool beginn)
{
    CDatum& datum = beginn ? schuljahr.m_Beginn : schuljahr.m_Ende;
    if (a.schreiben) {
        a.satz.m_aLong[static_cast<std::size_t>(feld - 1)] = datum.GetTag() != 0 ? datum.GetYmd() : 0;
        return;
    }
    const std::int32_t ymd = a.satz.m_aLong[static_cast<std::size_t>(feld - 1)];
    if (ymd == 0) return;
    const std::string text = std::to_string(ymd);
    if (beginn) schuljahr.SetBeginnText(text);
    else schuljahr.SetEndeText(text);
}

void Schuldaten(const CAustausch& a)
{
    CDaten& daten = TheDaten();
    CKopfWerte& kopf = TheKopfWerte();
    CZeitraster& raster = TheZeitraster();

    bool tagesZeiten = raster.m_bTagesZeiten;
    a.Bool(1, tagesZeiten);
    a.Bool(2, daten.m_bKopfSchalter);
    a.Bool(3, TheMinutenEinstellungen().m_bMinutenModus);
    bool vertretung = TheVtrEinstellungen().m_bVertretungsModus || (a.schreiben && IstVertretungAktiv());
    a.Bool(4, vertretung);
    a.Bool(5, GetZeitrasterSchalter().bMinutenDaten);
    a.Bool(6, kopf.m_bKopfFlag);

    int wochentag = GetWochentagOffset();
    a.Byte(1, wochentag);
    a.Byte(2, daten.m_nKopfVersion);
    a.Byte(3, daten.m_nKopfVersion);

    int jahr = kProgrammJahr;
    a.Int(1, jahr);
    a.Int(2, daten.m_nDatenRevision);
    a.Int(3, kopf.m_nPausenEinstellung);
    a.Int(4, kopf.m_nDbZahl);

    DatumAustauschen(a, 1, TheSchuljahr(), true);
    DatumAustauschen(a, 2, TheSchuljahr(), false);
    a.Long(3, daten.m_nKopfZahl5);

    std::string land = GetLandKz();
    std::string region = GetBundeslandKz();
    a.Text(T::k10A, land);
    a.Text(T::k10B, region);
    a.Text(T::k10C, daten.m_strSchulart);
    a.Text(T::k10D, daten.m_strSchulNummer);
    std::string build = a.schreiben ? std::string(CHApp::BuildDate()) : std::string();
    a.Text(T::k20A, build);
    a.Text(T::k20B, daten.m_strKopfText);
    if (a.schreiben) return;

    raster.m_bTagesZeiten = tagesZeiten;
    GetZeitrasterSchalter().bTagesZeiten = tagesZeiten;
    TheVtrEinstellungen().m_bVertretungsModus = vertretung;
    if (wochentag >= 1 && wochentag <= 9) SetWochentagOffset(wochentag);
    daten.m_nKopfVersionGelesen = daten.m_nKopfVersion;
    daten.m_nDatenVersion = jahr;
    daten.m_nDatenRevisionGelesen = daten.m_nDatenRevision;
    kopf.m_strBuildDatum = build;
    SetLandKz(land);
    SetBundeslandKz(region);
    CreateLandRegeln(GetLandKz(), GetBundeslandKz());
}

// Row 2: the week types and the grid's seven basic values in the order
// SetGrunddaten takes them.
void Grunddaten(const CAustausch& a, CLeseStand& stand)
{
    CZeitraster& raster = TheZeitraster();
    CSchuljahr& schuljahr = TheSchuljahr();
    a.Byte(1, schuljahr.m_nWochenTypen);
    if (!a.schreiben) schuljahr.m_nWochenTypen = std::min<std::uint16_t>(schuljahr.m_nWochenTypen, kMaxWochenTypen);
    std::array<int, 7> werte{raster.m_nTage,          raster.m_nStundenProTag, raster.m_nNachmittag, raster.m_nMittagKlassen,
                             raster.m_nErsteNummer,   raster.m_nMittagVon,     raster.m_nMittagBis};
    for (std::size_t i = 0; i < werte.size(); ++i) a.Byte(static_cast<int>(i) + 2, werte[i]);
    if (a.schreiben) return;
    stand.grunddaten = werte;
    stand.hatGrunddaten = true;
}

// Row 3 applies the basic values read in row 2 as the data file's reader
// does after its record of them.
void GrunddatenAnwenden(CLeseStand& stand)
{
    if (!stand.hatGrunddaten) return;
    stand.hatGrunddaten = false;
    CZeitraster& raster = TheZeitraster();
    const auto& w = stand.grunddaten;
    const int tage = std::min(w[0], CZeitraster::kMaxTage);
    const int perioden = std::min(w[1], CZeitraster::kMaxPerioden);
    raster.SetGrunddaten(tage, perioden, std::min(w[2], perioden), w[3], w[4], w[5], w[6]);
    raster.CreateTage();
    raster.m_nTagBeginn = 0;
    raster.m_nTagEnde = 0;
}

bool Tag(const CAustausch& a, int tag)
{
    CZeitraster& raster = TheZeitraster();
    if (tag > raster.GetTage() || raster.GetTagDef(tag) == nullptr) return false;
    CZrTagDef& def = raster.m_aTage[static_cast<std::size_t>(tag)];
    std::array<int, 6> bereich{def.m_nVmErste, def.m_nVmLetzte, def.m_nNmErste,
                               def.m_nNmLetzte, def.m_nEingErste, def.m_nEingLetzte};
    for (std::size_t i = 0; i < bereich.size(); ++i) a.Byte(static_cast<int>(i) + 1, bereich[i]);
    std::array<std::int16_t, 4> minuten = def.m_aBereich;
    for (std::size_t i = 0; i < minuten.size(); ++i) a.Int(static_cast<int>(i) + 1, minuten[i]);
    std::string text = a.schreiben ? raster.GetPausenText(tag) : std::string();
    a.Text(T::k100A, text);
    if (a.schreiben) return true;

    if (bereich[0] != 0 || bereich[2] != 0) {
        raster.SetTagesbereich(tag, bereich[0], bereich[1], bereich[2], bereich[3], bereich[4], bereich[5]);
    }
    CZrTagDef& gelesen = raster.m_aTage[static_cast<std::size_t>(tag)];
    gelesen.m_aBereich = minuten;
    // The earliest start and the latest end over the days.
    if (raster.m_nTagBeginn == 0) raster.m_nTagBeginn = 1440;
    raster.m_nTagBeginn = std::min(raster.m_nTagBeginn, minuten[0]);
    raster.m_nTagEnde = std::max(raster.m_nTagEnde, minuten[1]);
    raster.SetPausenText(tag, text);
    raster.BuildTag(tag);
    return true;
}

// Before the first period definition is read the grid is completed, as
// the data file's reader does after the day records.
void RasterVervollstaendigen()
{
    CZeitraster& raster = TheZeitraster();
    if (raster.GetStunden() > 0) {
        try {
            raster.Rebuild();
        } catch (const std::out_of_range&) {
            // Slots outside the periods: the grid stays as the days built it.
            return;
        }
        raster.ComputeStundenFlags();
    }
    raster.m_nStundenGeladen = raster.GetStunden();
    TheSchuljahr().CheckBeginn();
}

bool Periode(const CAustausch& a, int periode)
{
    CZeitraster& raster = TheZeitraster();
    if (periode > raster.m_nStundenProTag || static_cast<std::size_t>(periode) >= raster.m_aStundenDefs.size()) {
        return false;
    }
    CZrStundenDef& def = raster.m_aStundenDefs[static_cast<std::size_t>(periode)];
    a.Byte(1, def.m_nVonStunde);
    a.Byte(2, def.m_nVonMinute);
    a.Byte(3, def.m_nBisStunde);
    a.Byte(4, def.m_nBisMinute);
    a.Text(T::k50A, def.m_aTexte[0]);
    a.Text(T::k50B, def.m_aTexte[1]);
    if (!a.schreiben) raster.SetStundenZeit(periode);
    return true;
}

// Without own slot times every slot takes its period definition's times.
void SlotsNehmenPeriodenZeiten()
{
    CZeitraster& raster = TheZeitraster();
    for (int n = 1; n <= raster.GetStunden(); ++n) {
        const CZrStunde& stunde = *raster.GetStunde(n);
        if (static_cast<std::size_t>(stunde.m_nPeriode) >= raster.m_aStundenDefs.size()) continue;
        const CZrStundenDef& def = raster.m_aStundenDefs[stunde.m_nPeriode];
        raster.SetStundeZeiten(n, def.m_nVonStunde, def.m_nVonMinute, def.m_nBisStunde, def.m_nBisMinute);
    }
}

bool Slot(const CAustausch& a, int tag, int periode)
{
    CZeitraster& raster = TheZeitraster();
    if (!a.schreiben && tag == 1 && periode == 1 && !raster.m_bTagesZeiten) SlotsNehmenPeriodenZeiten();
    if (tag > raster.GetTage() || periode > raster.m_nStundenProTag) return false;
    const int nr = raster.GetStundenNr(tag, periode);
    CZrStunde* stunde = nr > 0 ? raster.GetStunde(nr) : nullptr;
    if (stunde == nullptr) return false;
    if (raster.m_bTagesZeiten) {
        std::array<int, 4> zeiten{stunde->m_nVonStunde, stunde->m_nVonMinute, stunde->m_nBisStunde, stunde->m_nBisMinute};
        for (std::size_t i = 0; i < zeiten.size(); ++i) a.Byte(static_cast<int>(i) + 1, zeiten[i]);
        if (!a.schreiben) raster.SetStundeZeiten(nr, zeiten[0], zeiten[1], zeiten[2], zeiten[3]);
    }
    if (a.schreiben) {
        a.satz.m_aText[T::k100A] = PaareText(stunde->m_aPaar1, stunde->m_aPaar2);
    } else if (!a.satz.m_aText[T::k100A].empty()) {
        PaareLesen(a.satz.m_aText[T::k100A], stunde->m_aPaar1, stunde->m_aPaar2);
    }
    return true;
}

int Zahl(std::string_view text)
{
    int wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

}  // namespace

std::string PaareText(const std::vector<std::uint8_t>& erste, const std::vector<std::uint8_t>& zweite)
{
    std::string text;
    const std::size_t paare = std::min(erste.size(), zweite.size());
    for (std::size_t i = 0; i < paare; ++i) {
        if (i > 0) text += '~';
        text += std::to_string(erste[i]) + "/" + std::to_string(zweite[i]);
    }
    return text;
}

void PaareLesen(std::string_view text, std::vector<std::uint8_t>& erste, std::vector<std::uint8_t>& zweite)
{
    int paare = 0;
    while (paare < kMaxPaare) {
        const std::size_t ende = text.find('~');
        const std::string_view paar = text.substr(0, ende);
        const std::size_t strich = paar.find('/');
        erste.push_back(static_cast<std::uint8_t>(Zahl(paar.substr(0, strich))));
        zweite.push_back(static_cast<std::uint8_t>(strich == std::string_view::npos ? 0 : Zahl(paar.substr(strich + 1))));
        ++paare;
        if (ende == std::string_view::npos) break;
        text.remove_prefix(ende + 1);
    }
}

bool RasterBlock(std::uint32_t block, const CAustausch& a, int nummer, int nummer1, CLeseStand& stand)
{
    switch (block) {
    case 10:
        if (nummer == 1) Schuldaten(a);
        else if (nummer == 2) Grunddaten(a, stand);
        else if (!a.schreiben) GrunddatenAnwenden(stand);
        return true;
    case 20: return Tag(a, nummer);
    case 30:
        if (!a.schreiben && nummer == 1) RasterVervollstaendigen();
        return Periode(a, nummer);
    case 40: return Slot(a, nummer, nummer1);
    default: return false;
    }
}

}  // namespace commondata
