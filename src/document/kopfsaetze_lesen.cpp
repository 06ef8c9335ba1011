// Reading the header records "AA01" to "AA27". The readers take their
// fixed columns from a copy of the line padded with blanks to the record's
// width, so a short line reads as blank fields.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/progmodus.h"
#include "base/utf8.h"
#include "base/wochentag.h"
#include "document/detail/kopfspalten.h"
#include "document/kopfsaetze.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/kopfwerte.h"
#include "model/opteinstellungen.h"
#include "model/schuljahr.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"

namespace {

using namespace kopf;

// The line padded with blanks to `breite` bytes.
std::string Aufgefuellt(std::string_view line, int breite) { return PadRightText(line, breite); }

int ZahlLesen(const std::string& z, int spalte, int breite) { return ParseFixedInt(z.data() + spalte, breite); }

int ZahlAnSpalte(const std::string& z, int spalte, int breite, int minimum, int maximum)
{
    int wert = 0;
    ParseFixedIntRange(z.data() + spalte, breite, wert, minimum, maximum, 0);
    return wert;
}

bool Flag(const std::string& z, int spalte) { return z[static_cast<std::size_t>(spalte)] == '1'; }

char ZeichenLesen(const std::string& z, int spalte) { return z[static_cast<std::size_t>(spalte)]; }

// A digit 0-9 as its value; anything else (a blank) as 0.
int Ziffer(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// The text of a field of at most `zeichen` characters at the start of the
// text, trimmed and ended after more than 50 blanks in a row. The file's
// code pages hold one byte per character, so the limit counts characters
// of the UTF-8 text.
std::string FeldText(std::string_view text, int zeichen)
{
    std::size_t bytes = 0;
    for (int i = 0; i < zeichen && bytes < text.size(); ++i) NextUtf8Zeichen(text, bytes);
    const std::string feld(text.substr(0, bytes));
    return std::string(FixedFieldText(feld.c_str(), static_cast<int>(feld.size())));
}

std::string_view AbSpalte(std::string_view line, int spalte)
{
    return line.size() > static_cast<std::size_t>(spalte) ? line.substr(static_cast<std::size_t>(spalte))
                                                          : std::string_view();
}

void LeseAA01(std::string_view line, CKopfDokumentWerte& werte)
{
    const std::string z = Aufgefuellt(line, kKommaAA01 + 1);
    CDaten& daten = TheDaten();
    CKopfWerte& kopfWerte = TheKopfWerte();

    // A new header begins: the day records wait for "AA02".
    werte.m_nLetzterTag = -1;

    daten.m_nDatenVersion = std::clamp(ZahlLesen(z, kProgrammJahr, 4), kDateiVersionMin, kDateiVersionMax);
    TheDruckKopfFuss().m_nNummer = ZahlAnSpalte(z, kDruckNummer, 3, 0, kDruckNummerMax);
    if (Flag(z, kMinutenDaten)) GetZeitrasterSchalter().bMinutenDaten = true;
    if (Flag(z, kVtrUpdate)) kopfWerte.m_bVtrJahresUpdate = true;
    CProgModus::SetLightModus(Flag(z, kLightModus));
    daten.m_nKopfVersion = ZahlAnSpalte(z, kKopfVersion, 2, 0, 99);
    daten.m_nKopfVersionGelesen = daten.m_nKopfVersion;

    const std::string_view felder = AbSpalte(line, kFelderAA01);
    daten.m_strAbteilung = GetFeld(felder, 1);
    kopfWerte.m_strBuildDatum = GetFeld(felder, 2);
    kopfWerte.m_nDateiBildschirmBreite = std::max(0, TextToInt(GetFeld(felder, 3)));
    daten.m_strElementBezug = GetFeld(felder, 4);
}

void LeseAA02(std::string_view line, CKopfDokumentWerte& werte)
{
    const std::string z = Aufgefuellt(line, kBreiteAA02);
    CSchuljahr& schuljahr = TheSchuljahr();
    CZeitraster& raster = TheZeitraster();
    ZeitrasterSchalter& schalter = GetZeitrasterSchalter();

    schuljahr.SetBeginnText(std::string_view(z).substr(kBeginn, 8));
    schuljahr.SetEndeText(std::string_view(z).substr(kEnde, 8));
    schuljahr.SetWochenTypen(std::string_view(z).substr(kWochenTypen, 2));

    // The file holds the records of seven days at most; a grid said to have
    // more is read as one of seven days.
    const int tage = ZahlAnSpalte(z, kTage, 2, 0, kKopfMaxTage);
    const int perioden = ZahlAnSpalte(z, kPerioden, 3, 0, CZeitraster::kMaxPerioden);
    const int nachmittag = ZahlAnSpalte(z, kNachmittag, 3, 0, perioden);
    const int mittagKlassen = ZahlAnSpalte(z, kMittagKlassen, 3, 0, 999);
    const char ersteNummerZeichen = ZeichenLesen(z, kErsteNummer);
    const int ersteNummer = ersteNummerZeichen >= '0' && ersteNummerZeichen <= '9' ? ersteNummerZeichen - '0' : 1;
    const int mittagVon = nachmittag != 0 ? ZahlAnSpalte(z, kMittagVon, 3, 0, CZeitraster::kMaxPerioden) : 0;
    const int mittagBis = nachmittag != 0 ? ZahlAnSpalte(z, kMittagBis, 3, 0, CZeitraster::kMaxPerioden) : 0;
    TheKopfWerte().m_nPausenEinstellung = ZahlAnSpalte(z, kPausenEinstellung, 3, 0, 999);

    if (ZeichenLesen(z, kStern1) == '*') werte.m_bOhneSchuljahrSchritt1 = true;
    if (ZeichenLesen(z, kStern2) == '*') {
        werte.m_bOhneSchuljahrSchritt2 = true;
        TheKopfWerte().m_bKopfFlag = true;
    }
    schalter.bTagesZeiten = Flag(z, kTagesZeiten);
    raster.m_bTagesZeiten = schalter.bTagesZeiten;
    TheDaten().m_bKopfSchalter = Flag(z, kKopfSchalter);
    const char wochentag = ZeichenLesen(z, kWochentag);
    if (wochentag >= '1' && wochentag <= '9') SetWochentagOffset(wochentag - '0');

    raster.SetGrunddaten(tage, perioden, nachmittag, mittagKlassen, ersteNummer, mittagVon, mittagBis);
    raster.CreateTage();
    // The day-time records compute the earliest start and the latest end
    // over the days of this grid afresh.
    raster.m_nTagBeginn = 0;
    raster.m_nTagEnde = 0;
    werte.m_nLetzterTag = 0;
}

void LeseAA03(std::string_view line)
{
    CDruckKopfFuss& druckKopf = TheDruckKopfFuss();
    const std::string z = Aufgefuellt(line, kKommaAA03 + 1);
    const std::string_view ab4 = AbSpalte(line, kTextSpalte);
    if (ZeichenLesen(z, kTextSpalte) == ' ' && ZeichenLesen(z, kKommaAA03) == ',') {
        druckKopf.SetFusszeile(GetFeld(line, 1));
    } else {
        druckKopf.SetFusszeile(FeldText(ab4, kTextZeichen));
    }
    // The older form has no second field: it clears every option.
    druckKopf.SetOptionsText(GetFeld(ab4, 2));
}

void LeseDruckText(int nr, std::string_view line)
{
    CDruckKopfFuss& druckKopf = TheDruckKopfFuss();
    std::string* const texte[] = {&druckKopf.m_strSchule, &druckKopf.m_strSchule2, &druckKopf.m_strTitel,
                                  &druckKopf.m_strGueltig};
    *texte[nr - 4] = FeldText(AbSpalte(line, kTextSpalte), kTextZeichen);
}

// The record's columns count characters of the file's code page, where
// every letter is one byte; a character outside ASCII (two or more bytes of
// the UTF-8 line) stands in its one column as '?', which is no strategy
// letter and no level digit.
std::string AA08Spalten(std::string_view line)
{
    std::string spalten;
    spalten.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t anfang = i;
        NextUtf8Zeichen(line, i);
        if (i == anfang) ++i;
        spalten.push_back(i - anfang == 1 && static_cast<unsigned char>(line[anfang]) < 0x80 ? line[anfang] : '?');
    }
    return spalten;
}

void LeseAA08(std::string_view line)
{
    const std::string spalten = AA08Spalten(line);
    const std::string z = Aufgefuellt(spalten, kBreiteAA08);
    COptEinstellungen& opt = TheOptEinstellungen();

    // The strategy letter and the weights are taken as they stand: the
    // optimiser and the weight conversion judge them (a level outside '0'
    // to '5' counts as level 1).
    opt.m_cStrategie = ZeichenLesen(z, kStrategie);
    // Three columns, but only 1..98 is a share: 99 and more mean all hours.
    opt.m_nProzentKlassenstunden = COptEinstellungen::ProzentZuVerplanen(ZahlAnSpalte(z, kProzent, 3, 0, 999));
    opt.m_nBedingtFixieren = Ziffer(ZeichenLesen(z, kBedingtFixieren));
    opt.m_nNurFreieTage = Ziffer(ZeichenLesen(z, kNurFreieTage));
    opt.m_nRaumKapazitaet = Ziffer(ZeichenLesen(z, kRaumKapazitaet));
    opt.m_nSchritteJePlan = ZahlAnSpalte(z, kSchritte, 2, 0, 99);
    opt.m_nPlaeneJeSerie = ZahlAnSpalte(z, kPlaene, 2, 0, 99);
    opt.m_nMaxLetzteVormittag = ZahlAnSpalte(z, kMaxLetzteVormittag, 2, 0, COptEinstellungen::kMaxLetzteVormittagMax);
    opt.m_nGrenzstunde = ZahlAnSpalte(z, kGrenzstunde, 2, 0, 99);
    opt.m_nErhoehung = ZahlAnSpalte(z, kErhoehung, 2, 0, 99);
    // These switches are only ever set by the file.
    if (Flag(z, kLehrerZuordnung)) opt.m_bLehrerZuordnung = true;
    if (Flag(z, kKeinFachfremderTausch)) opt.m_bKeinFachfremderTausch = true;
    if (Flag(z, kTauschGleichstuendig)) opt.m_bTauschGleichstuendig = true;
    if (Flag(z, kTauschJahrgang)) opt.m_bTauschJahrgang = true;
    if (Flag(z, kDialogSchalter)) opt.m_bDialogSchalter = true;

    // A record cut short leaves its missing positions at the stored
    // default level.
    std::string gewichte(COptEinstellungen::kKriterien, COptEinstellungen::kStufeFehlend);
    if (spalten.size() > static_cast<std::size_t>(kGewichte)) {
        const std::string_view da = std::string_view(spalten).substr(kGewichte, COptEinstellungen::kKriterien);
        gewichte.replace(0, da.size(), da);
    }
    opt.m_strGewichte = gewichte;
}

void LeseTag(std::string_view line, CKopfDokumentWerte& werte)
{
    const std::string z = Aufgefuellt(line, kPausenText);
    CZeitraster& raster = TheZeitraster();
    const int tag = ZeichenLesen(z, kTagZiffer) - '0';
    // Days are built in ascending order into the grid "AA02" set up, once
    // each and within its days.
    if (werte.m_nLetzterTag < 0 || tag <= werte.m_nLetzterTag || tag > raster.GetTage() ||
        raster.GetTagDef(tag) == nullptr) {
        return;
    }
    raster.SetTagesbereich(tag, ZahlLesen(z, kVmErste, 2), ZahlLesen(z, kVmLetzte, 2), ZahlLesen(z, kNmErste, 2),
                           ZahlLesen(z, kNmLetzte, 2), ZahlLesen(z, kEingErste, 2), ZahlLesen(z, kEingLetzte, 2));
    raster.SetPausenText(tag, AbSpalte(line, kPausenText).substr(0, kPausenTextLesen));
    raster.BuildTag(tag);
    werte.m_nLetzterTag = tag;
}

void LeseAltKopf(std::string_view line, CKopfDokumentWerte& werte)
{
    std::string_view text = AbSpalte(line, kTextSpalte);
    const std::size_t ende = text.find_last_not_of(" \t\r\n");
    text = ende == std::string_view::npos ? std::string_view() : text.substr(0, ende + 1);
    werte.m_aAltKopf.emplace_back(text);
}

void LeseTagesZeiten(std::string_view line)
{
    const std::string z = Aufgefuellt(line, kFelderZeit + 1);
    CZeitraster& raster = TheZeitraster();
    const int tag = ZeichenLesen(z, kTagZiffer) - '0';
    if (tag < 0 || tag >= static_cast<int>(raster.m_aTage.size())) {
        throw std::invalid_argument("day-time record for a day the time grid has no record of");
    }
    CZrTagDef& tagDef = raster.m_aTage[static_cast<std::size_t>(tag)];
    for (std::size_t i = 0; i < kZeitSpalten.size(); ++i) {
        std::uint16_t minuten = 0;
        ParseHhmm(minuten, z.data() + kZeitSpalten[i]);
        tagDef.m_aBereich[i] = static_cast<std::int16_t>(minuten);
    }
    if (raster.m_nTagBeginn == 0) raster.m_nTagBeginn = 1440;
    raster.m_nTagBeginn = std::min(raster.m_nTagBeginn, tagDef.m_aBereich[0]);
    raster.m_nTagEnde = std::max(raster.m_nTagEnde, tagDef.m_aBereich[1]);

    tagDef.m_aZeiten.clear();
    if (!GetZeitrasterSchalter().bTagesZeiten) return;
    const std::string_view felder = AbSpalte(line, kFelderZeit);
    for (int n = 1; n <= kMaxZeitFelder; ++n) {
        std::string feld = GetFeld(felder, n);
        if (feld.empty()) break;
        tagDef.m_aZeiten.push_back(std::move(feld));
    }
}

}  // namespace

bool ReadKopfSatz(int nr, std::string_view line, CKopfDokumentWerte& werte)
{
    switch (nr) {
    case 1: LeseAA01(line, werte); return true;
    case 2: LeseAA02(line, werte); return true;
    case 3: LeseAA03(line); return true;
    case 4:
    case 5:
    case 6:
    case 7: LeseDruckText(nr, line); return true;
    case 8: LeseAA08(line); return true;
    case kAltKopfSatz: LeseAltKopf(line, werte); return true;
    default: break;
    }
    if (nr > kTagSatz && nr <= kTagSatz + kKopfMaxTage) {
        LeseTag(line, werte);
        return true;
    }
    if (nr > kZeitSatz && nr <= kZeitSatz + kKopfMaxTage) {
        LeseTagesZeiten(line);
        return true;
    }
    return ReadKopfEinstellungen(nr, line);
}
