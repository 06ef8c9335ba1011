// Writing the header records "AA01" to "AA27", and the check that the data
// fit into them.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/wochentag.h"
#include "document/detail/kopfspalten.h"
#include "document/kopfsaetze.h"
#include "model/abtzustand.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/kopfwerte.h"
#include "model/minutenstundenplan.h"
#include "model/opteinstellungen.h"
#include "model/schuljahr.h"
#include "model/zeitraster.h"

namespace {

using namespace kopf;

// Writes `number` always, 0 as the digit 0.
constexpr int kImmer = 1;

std::string SatzKennung(int nr)
{
    std::array<char, 16> puffer{};
    std::snprintf(puffer.data(), puffer.size(), "AA%.2d", nr);
    return puffer.data();
}

void PutFlag(CAsciZeilen& zeilen, int index, bool gesetzt, int spalte)
{
    if (gesetzt) zeilen.PutText(index, "1", spalte);
}

std::string ZifferSchreiben(int wert) { return std::string(1, static_cast<char>('0' + std::clamp(wert, 0, 9))); }

// The number of characters of a UTF-8 text: the bytes it takes in the
// file's single-byte code page.
std::size_t Zeichenzahl(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void WriteAA01(CAsciZeilen& zeilen, const CKopfDokumentWerte& werte)
{
    const CDaten& daten = TheDaten();
    const CKopfWerte& kopfWerte = TheKopfWerte();
    const int i = zeilen.AddLine(kKennungAA01, kBreiteAA01);
    zeilen.PutText(i, kProgrammJahrText, kProgrammJahr);
    zeilen.PutText(i, kProgrammVersionText, kProgrammVersion);
    // The timetable version has three columns: a larger version is stored
    // as the largest that fits, never with a digit cut off.
    zeilen.PutDatum(i, std::min(TheDruckKopfFuss().m_nNummer, kDruckNummerMax), kDruckNummer, 3);
    PutFlag(zeilen, i, IsMinutenStundenplan(), kMinutenDaten);
    PutFlag(zeilen, i, kopfWerte.m_bVtrJahresUpdate, kVtrUpdate);
    PutFlag(zeilen, i, CProgModus::IsLightModus(), kLightModus);
    zeilen.PutDatum(i, daten.m_nKopfVersion, kKopfVersion, 2);
    int spalte = zeilen.PutFeld(i, kKommaAA01, kPutLeer);
    // A department's file names its department, also when saved again.
    const std::string abteilung =
        !werte.m_strExportAbteilung.empty() ? werte.m_strExportAbteilung : TheAbtZustand().GetAbteilungsName();
    spalte = zeilen.PutFeld(i, spalte, kPutText, abteilung);
    spalte = zeilen.PutFeld(i, spalte, kPutText, CHApp::BuildDate());
    spalte = zeilen.PutFeld(i, spalte, kPutText, std::to_string(kopfWerte.m_nBildschirmBreite));
    zeilen.PutFeld(i, spalte, kPutText, daten.m_strElementBezug);
}

namespace {

void WriteAA02(CAsciZeilen& zeilen)
{
    const CSchuljahr& schuljahr = TheSchuljahr();
    const CZeitraster& raster = TheZeitraster();
    const int i = zeilen.AddLine("AA02", kBreiteAA02);
    zeilen.PutDatum(i, schuljahr.m_Beginn.GetTag(), kBeginn, 8, 0, CAsciZeilen::kDatumTag);
    zeilen.PutDatum(i, schuljahr.m_Ende.GetTag(), kEnde, 8, 0, CAsciZeilen::kDatumTag);
    zeilen.PutDatum(i, schuljahr.m_nWochenTypen, kWochenTypen, 2);
    zeilen.PutDatum(i, raster.m_nTage, kTage, 2, kImmer);
    zeilen.PutDatum(i, raster.m_nStundenProTag, kPerioden, 3, kImmer);
    zeilen.PutDatum(i, raster.m_nNachmittag, kNachmittag, 3, kImmer);
    zeilen.PutDatum(i, raster.m_nMittagKlassen, kMittagKlassen, 3);
    zeilen.PutDatum(i, raster.m_nErsteNummer, kErsteNummer, 1, kImmer);
    zeilen.PutDatum(i, raster.m_nMittagVon, kMittagVon, 3);
    zeilen.PutDatum(i, raster.m_nMittagBis, kMittagBis, 3);
    zeilen.PutDatum(i, TheKopfWerte().m_nPausenEinstellung, kPausenEinstellung, 3);
    // Every file the program saves carries the header flag: the rewrite of
    // the shipped test school never touches a school's own data.
    zeilen.PutText(i, "*", kStern2);
    PutFlag(zeilen, i, raster.m_bTagesZeiten, kTagesZeiten);
    PutFlag(zeilen, i, TheDaten().m_bKopfSchalter, kKopfSchalter);
    const int wochentag = GetWochentagOffset();
    if (wochentag >= 1 && wochentag <= 9) zeilen.PutText(i, ZifferSchreiben(wochentag), kWochentag);
}

void WriteAA03(CAsciZeilen& zeilen)
{
    const CDruckKopfFuss& druckKopf = TheDruckKopfFuss();
    std::string fusszeile = druckKopf.GetFusszeile();
    CleanFieldText(fusszeile);
    const int i = zeilen.AddLine("AA03", kBreiteAA03);
    int spalte = zeilen.PutFeld(i, kKommaAA03, kPutLeer);
    spalte = zeilen.PutFeld(i, spalte, kPutText, fusszeile);
    zeilen.PutFeld(i, spalte, kPutText, druckKopf.GetOptionsText());
}

std::array<const std::string*, 4> DruckTexte()
{
    const CDruckKopfFuss& druckKopf = TheDruckKopfFuss();
    return {&druckKopf.m_strSchule, &druckKopf.m_strSchule2, &druckKopf.m_strTitel, &druckKopf.m_strGueltig};
}

void WriteDruckTexte(CAsciZeilen& zeilen)
{
    int nr = 4;
    for (const std::string* text : DruckTexte()) {
        const int i = zeilen.AddLine(SatzKennung(nr++), kTextSpalte);
        zeilen.PutText(i, *text, kTextSpalte);
    }
}

void WriteAA08(CAsciZeilen& zeilen)
{
    const COptEinstellungen& opt = TheOptEinstellungen();
    const int i = zeilen.AddLine("AA08", kBreiteAA08);
    if (opt.m_cStrategie != 0) zeilen.PutText(i, std::string(1, opt.m_cStrategie), kStrategie);
    zeilen.PutDatum(i, opt.m_nProzentKlassenstunden, kProzent, 3);
    zeilen.PutText(i, ZifferSchreiben(opt.m_nBedingtFixieren), kBedingtFixieren);
    zeilen.PutText(i, ZifferSchreiben(opt.m_nNurFreieTage), kNurFreieTage);
    zeilen.PutText(i, ZifferSchreiben(opt.m_nRaumKapazitaet), kRaumKapazitaet);
    zeilen.PutDatum(i, opt.m_nSchritteJePlan, kSchritte, 2);
    zeilen.PutDatum(i, opt.m_nPlaeneJeSerie, kPlaene, 2);
    zeilen.PutDatum(i, opt.m_nMaxLetzteVormittag, kMaxLetzteVormittag, 2);
    zeilen.PutDatum(i, opt.m_nGrenzstunde, kGrenzstunde, 2);
    zeilen.PutDatum(i, opt.m_nErhoehung, kErhoehung, 2);
    PutFlag(zeilen, i, opt.m_bLehrerZuordnung, kLehrerZuordnung);
    PutFlag(zeilen, i, opt.m_bKeinFachfremderTausch, kKeinFachfremderTausch);
    PutFlag(zeilen, i, opt.m_bTauschGleichstuendig, kTauschGleichstuendig);
    PutFlag(zeilen, i, opt.m_bTauschJahrgang, kTauschJahrgang);
    PutFlag(zeilen, i, opt.m_bDialogSchalter, kDialogSchalter);
    zeilen.PutText(i, std::string_view(opt.m_strGewichte).substr(0, COptEinstellungen::kKriterien), kGewichte);
}

void WriteTage(CAsciZeilen& zeilen)
{
    CZeitraster& raster = TheZeitraster();
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        const CZrTagDef* tagDef = raster.GetTagDef(tag);
        if (tagDef == nullptr) continue;
        const int i = zeilen.AddLine(SatzKennung(kTagSatz + tag), kBreiteTag);
        zeilen.PutDatum(i, tagDef->m_nVmErste, kVmErste, 2, kImmer);
        zeilen.PutDatum(i, tagDef->m_nVmLetzte, kVmLetzte, 2, kImmer);
        zeilen.PutDatum(i, tagDef->m_nNmErste, kNmErste, 2, kImmer);
        zeilen.PutDatum(i, tagDef->m_nNmLetzte, kNmLetzte, 2, kImmer);
        zeilen.PutDatum(i, tagDef->m_nEingErste, kEingErste, 2);
        zeilen.PutDatum(i, tagDef->m_nEingLetzte, kEingLetzte, 2);
        zeilen.PutText(i, raster.GetPausenText(tag), kPausenText);
    }
}

void WriteAltKopf(CAsciZeilen& zeilen, const CKopfDokumentWerte& werte)
{
    for (const std::string& text : werte.m_aAltKopf) {
        const int i = zeilen.AddLine(SatzKennung(kAltKopfSatz), kTextSpalte);
        zeilen.PutText(i, text, kTextSpalte);
    }
}

// "%2d%2d%2d%2d" of a slot's start hour, start minute, end hour, end minute.
std::string ZeitFeld(const CZrStunde& stunde)
{
    std::array<char, 40> puffer{};
    std::snprintf(puffer.data(), puffer.size(), "%2d%2d%2d%2d", stunde.m_nVonStunde, stunde.m_nVonMinute,
                  stunde.m_nBisStunde, stunde.m_nBisMinute);
    return puffer.data();
}

void WriteTagesZeiten(CAsciZeilen& zeilen)
{
    const CZeitraster& raster = TheZeitraster();
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        const CZrTagDef* tagDef = raster.GetTagDef(tag);
        if (tagDef == nullptr) continue;
        const int i = zeilen.AddLine(SatzKennung(kZeitSatz + tag), kBreiteZeit);
        for (std::size_t k = 0; k < kZeitSpalten.size(); ++k) {
            std::array<char, kZeitBreite> feld{};
            PutFixedTime(tagDef->m_aBereich[k], feld.data(), kZeitBreite);
            zeilen.PutText(i, std::string_view(feld.data(), feld.size()), kZeitSpalten[k]);
        }
        if (!raster.m_bTagesZeiten) continue;
        int spalte = zeilen.PutFeld(i, kKommaZeit, kPutLeer);
        for (int n = 0; n < tagDef->m_nStunden; ++n) {
            const CZrStunde* stunde = raster.GetStunde(tagDef->m_nErsteStunde + n);
            if (stunde != nullptr) spalte = zeilen.PutFeld(i, spalte, kPutText, ZeitFeld(*stunde));
        }
    }
}

void MeldeGrenze(int zeile)
{
    ShowMeldung(-(kMeldungGrenze * 100 + 1), {}, -(kMeldungGrenze * 100 + zeile));
}

}  // namespace

void KopfVorbereiten()
{
    TheZeitraster().CheckTagesZeiten();
    SetWochentagOffset(std::clamp(GetWochentagOffset(), 1, 9));
}

bool KopfPasstInDatei()
{
    CZeitraster& raster = TheZeitraster();
    if (raster.GetTage() > kKopfMaxTage) {
        MeldeGrenze(kGrenzeTage);
        return false;
    }
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        if (raster.GetPausenText(tag).size() > 3 * static_cast<std::size_t>(kPausenGruppen)) {
            MeldeGrenze(kGrenzePausen);
            return false;
        }
    }
    for (const std::string* text : DruckTexte()) {
        if (Zeichenzahl(*text) > static_cast<std::size_t>(kTextZeichen)) {
            MeldeGrenze(kGrenzeText);
            return false;
        }
    }
    return true;
}

bool WriteKopfSaetze(CAsciZeilen& zeilen, const CKopfDokumentWerte& werte)
{
    KopfVorbereiten();
    if (!KopfPasstInDatei()) return false;
    WriteAA01(zeilen, werte);
    WriteAA02(zeilen);
    WriteAA03(zeilen);
    WriteDruckTexte(zeilen);
    WriteAA08(zeilen);
    WriteTage(zeilen);
    WriteAltKopf(zeilen, werte);
    WriteTagesZeiten(zeilen);
    WriteKopfEinstellungen(zeilen);
    return true;
}
