// Common data: the settings blocks (50 to 70 and 120 to 240). Each block
// carries what the data file keeps for the same owner in its header
// records.

#include <string>

#include "base/land.h"
#include "base/progmodus.h"
#include "base/werteinstellungen.h"
#include "database/detail/commondataaustausch.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"
#include "model/aktabteilung.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/kopfwerte.h"
#include "model/kursplanung.h"
#include "model/minuteneinstellungen.h"
#include "model/opteinstellungen.h"
#include "model/periodenverw.h"
#include "model/vtreinstellungen.h"

namespace commondata {

namespace {

using T = CDbCommonData;

// The header record number of the kept old-format lines.
constexpr int kAltKopfSatz = 20;

// A setting of one character as a text of that character; read back as
// the first character, the blank for an empty text.
void Zeichen(const CAustausch& a, T::Text feld, char& zeichen)
{
    if (a.schreiben) {
        a.satz.m_aText[feld] = zeichen == 0 || zeichen == ' ' ? std::string() : std::string(1, zeichen);
    } else {
        const std::string& text = a.satz.m_aText[feld];
        zeichen = text.empty() ? ' ' : text.front();
    }
}

// The break-supervision digits: row 1 values 1 to 8 (the first two digits
// stand twice) and 14, 15; row 2 values 9 to 15, applied last.
bool Ziffern(const CAustausch& a, int nummer)
{
    auto& z = TheVtrEinstellungen().m_aZiffern;
    if (nummer == 1) {
        a.Int(1, z[0]);
        a.Int(2, z[0]);
        a.Int(3, z[1]);
        a.Int(4, z[1]);
        for (int i = 0; i < 4; ++i) a.Int(5 + i, z[static_cast<std::size_t>(2 + i)]);
        a.Long(1, z[11]);
        a.Long(2, z[12]);
    } else {
        for (int i = 0; i < 7; ++i) a.Int(1 + i, z[static_cast<std::size_t>(6 + i)]);
    }
    return true;
}

// Course planning: the planning list (items 1 to 7) and the optimisation
// list (items 1 to 10); optimisation items 1 and 3 are one setting.
bool Kursplanung(const CAustausch& a, int nummer)
{
    CKursPlanung& kurse = TheKursPlanung();
    auto& plan = kurse.m_aPlanung;
    auto& opt = kurse.m_aOptimierung;
    if (nummer == 1) {
        a.BoolZahl(1, opt[8]);
        a.BoolZahl(2, opt[2]);
        if (!a.schreiben) opt[0] = opt[2];
        a.Byte(1, opt[9]);
        a.Byte(2, opt[4]);
        a.Int(1, plan[3]);
        a.Int(2, plan[2]);
        a.Int(3, opt[7]);
        a.Int(4, opt[6]);
        a.Int(5, opt[5]);
        a.Int(6, opt[3]);
        a.Int(7, opt[1]);
        int jahrgang = kurse.GetJahrgang();
        a.Int(8, jahrgang);
        std::string klasse = a.schreiben ? kurse.GetKlassenName() : std::string();
        a.Text(T::k20A, klasse);
        if (!a.schreiben) {
            kurse.SetJahrgang(jahrgang);
            kurse.SelectKlasse(klasse);
        }
    } else {
        a.Byte(1, plan[5]);
        a.Byte(2, plan[1]);
        a.Int(1, plan[6]);
        a.Int(2, plan[0]);
        a.Int(3, plan[4]);
    }
    return true;
}

// The department while department mode is on and the current element, as
// names; the load keeps them for the post-load steps to resolve.
void Namen(const CAustausch& a)
{
    CDaten& daten = TheDaten();
    std::string abteilung = a.schreiben ? GetAktAbtName() : std::string();
    a.Text(T::k20A, abteilung);
    a.Text(T::k20B, daten.m_strElementBezug);
    if (!a.schreiben) daten.m_strAbteilung = abteilung;
}

// The value calculation: the bits of the first flag byte in the order 0, 1,
// 5, 2, 3, 4, 6, 7, the factor, the decimal places and the year's weeks.
bool Werte(const CAustausch& a, int nummer)
{
    WertEinstellungen werte = GetWertEinstellungen();
    if (nummer == 1) {
        constexpr unsigned kBits[] = {0, 1, 5, 2, 3, 4, 6, 7};
        for (int i = 0; i < 8; ++i) a.Bit(i + 1, werte.m_nFlags, kBits[i]);
        a.Byte(1, werte.m_nDezimalstellen);
        a.Int(1, werte.m_nJahresWochenModus);
        a.Long(1, werte.m_nFaktor);
    } else {
        a.Bit(1, werte.m_nFlags2, 0);
    }
    if (!a.schreiben) SetWertEinstellungen(werte);
    return true;
}

// The Light mode and the minute timetable's lesson length and minutes.
void Planung(const CAustausch& a)
{
    bool light = CProgModus::IsLightModus();
    a.Bool(2, light);
    if (!a.schreiben) CProgModus::SetLightModus(light);
    CMinutenEinstellungen& minuten = TheMinutenEinstellungen();
    a.Int(1, minuten.m_nStdLaenge);
    for (std::size_t i = 0; i < CMinutenEinstellungen::kSatzWerte.size(); ++i) {
        a.Int(static_cast<int>(i) + 2, minuten.*CMinutenEinstellungen::kSatzWerte[i]);
    }
}

// Screen, backup and the window that was active.
void Fenster(const CAustausch& a)
{
    CDaten& daten = TheDaten();
    CKopfWerte& kopf = TheKopfWerte();
    a.Bool(1, daten.m_bKopfSchalter9);
    a.Bool(2, kopf.m_bSicherung);
    int breite = kopf.m_nBildschirmBreite;
    int hoehe = kopf.m_nBildschirmHoehe;
    a.Int(1, breite);
    a.Int(2, hoehe);
    if (!a.schreiben) kopf.m_nDateiBildschirmBreite = breite;

    CHDoc* doc = CHDoc::GetAktuell();
    int generationen = doc != nullptr ? doc->GetSicherungsGenerationen() : CHDoc::kSicherungsGenerationen;
    int intervall = doc != nullptr ? doc->GetSicherungsIntervall() : CHDoc::kSicherungsIntervall;
    a.Int(3, generationen);
    a.Int(4, intervall);
    if (!a.schreiben && doc != nullptr) doc->SetSicherung(generationen, intervall);

    // The school's codes stand in block 10 too, which applies them.
    if (a.schreiben) {
        a.satz.m_aText[T::k10A] = GetLandKz();
        a.satz.m_aText[T::k10B] = GetBundeslandKz();
        a.satz.m_aText[T::k10C] = daten.m_strSchulart;
    }
    std::string fenster = a.schreiben ? StartFensterText(kopf) : std::string();
    a.Text(T::k50A, fenster);
    if (!a.schreiben) SetStartFensterText(kopf, fenster);
}

bool KopfZeile(const CAustausch& a, int nummer)
{
    CKopfDokumentWerte& werte = TheKopfDokumentWerte();
    if (a.schreiben) {
        if (static_cast<std::size_t>(nummer) > werte.m_aAltKopf.size()) return false;
        a.satz.m_aText[T::k100A] = werte.m_aAltKopf[static_cast<std::size_t>(nummer - 1)];
        return true;
    }
    const std::string zeile = "AA20" + a.satz.m_aText[T::k100A] + std::string(38, ' ');
    ReadKopfSatz(kAltKopfSatz, zeile, werte);
    return true;
}

// The optimisation settings. The data file keeps the share, the two
// levels of fixing and free days, the step limit and the raise as numbers:
// they go into number columns, so that none is cut to a switch.
bool Optimierung(const CAustausch& a, int nummer)
{
    COptEinstellungen& opt = TheOptEinstellungen();
    if (nummer == 2) {
        a.Int(1, opt.m_nGrenzstunde);
        a.Int(2, opt.m_nErhoehung);
        a.Bool(3, opt.m_bLehrerZuordnung);
        a.Bool(4, opt.m_bKeinFachfremderTausch);
        return true;
    }
    Zeichen(a, T::k20A, opt.m_cStrategie);
    a.Bool(4, opt.m_bTauschGleichstuendig);
    a.Byte(1, opt.m_nRaumKapazitaet);
    a.Byte(2, opt.m_nMaxLetzteVormittag);
    a.Byte(3, opt.m_bTauschJahrgang);
    a.Byte(4, opt.m_bDialogSchalter);
    a.Int(1, opt.m_nSchritteJePlan);
    a.Int(2, opt.m_nPlaeneJeSerie);
    a.Int(3, opt.m_nProzentKlassenstunden);
    a.Int(4, opt.m_nBedingtFixieren);
    a.Int(5, opt.m_nNurFreieTage);
    if (a.schreiben) {
        a.satz.m_aText[T::k100A] = opt.m_strGewichte.substr(0, COptEinstellungen::kKriterien);
    } else {
        // Positions the text leaves out take level "2".
        std::string gewichte(COptEinstellungen::kKriterien, '2');
        const std::string& text = a.satz.m_aText[T::k100A];
        gewichte.replace(0, std::min(text.size(), gewichte.size()), text.substr(0, gewichte.size()));
        opt.m_strGewichte = gewichte;
    }
    return true;
}

bool DruckKopf(const CAustausch& a, int nummer)
{
    CDruckKopfFuss& druck = TheDruckKopfFuss();
    if (nummer == 2) {
        a.Text(T::k100A, druck.m_strTitel);
        a.Text(T::k100B, druck.m_strGueltig);
        return true;
    }
    CDaten& daten = TheDaten();
    a.Byte(1, daten.m_nKopfZahl6);
    a.Byte(2, daten.m_nKopfZahl7);
    a.Byte(3, daten.m_nKopfZahl8);
    a.Int(1, druck.m_nNummer);
    std::string optionen = a.schreiben ? druck.GetOptionsText() : std::string();
    a.Text(T::k50A, optionen);
    std::string fuss = druck.GetFusszeile();
    a.Text(T::k100A, fuss);
    a.Text(T::k100B, druck.m_strSchule);
    a.Text(T::k100C, druck.m_strSchule2);
    if (!a.schreiben) {
        druck.SetOptionsText(optionen);
        druck.SetFusszeile(fuss);
    }
    return true;
}

// Substitution planning. Rows 1 to 3 carry the bits the page of the
// settings names; row 3 carries in its further columns the whole flag
// bytes and the counting switches, so that no setting is lost.
bool Vertretung(const CAustausch& a, int nummer)
{
    CVtrEinstellungen& vtr = TheVtrEinstellungen();
    if (nummer == 1) {
        for (unsigned bit = 1; bit <= 4; ++bit) a.Bit(static_cast<int>(bit), vtr.m_nOptionen, bit);
        a.Bit(5, vtr.m_nOptionen, 7);
        a.Bit(6, vtr.m_nOptionen, 6);
        a.Bit(7, vtr.m_nOptionen2, 6);
        a.Bit(8, vtr.m_nOptionen3, 4);
        a.Byte(1, vtr.m_nPausenEinstellungen);
        for (std::size_t i = 0; i < vtr.m_aWerte.size(); ++i) a.Int(static_cast<int>(i) + 1, vtr.m_aWerte[i]);
        int bit7 = (vtr.m_nOptionen2 >> 7) & 1;
        a.Int(8, bit7);
        if (!a.schreiben) vtr.m_nOptionen2 = static_cast<std::uint8_t>((vtr.m_nOptionen2 & 0x7F) | (bit7 != 0 ? 0x80 : 0));
        a.Long(1, vtr.m_nProzent1);
        a.Long(2, vtr.m_nProzent2);
        std::string liste = a.schreiben ? vtr.ZustaendeText() : std::string();
        a.Text(T::k20A, liste);
        if (!a.schreiben) vtr.SetZustaendeText(liste);
        a.Text(T::k50A, vtr.m_strText);
        return true;
    }
    if (nummer == 2) {
        a.Bit(1, vtr.m_nOptionen3, 3);
        a.Bit(2, vtr.m_nOptionen3, 5);
        a.Bit(3, vtr.m_nOptionen3, 6);
        a.Bit(4, vtr.m_nOptionen3, 7);
        // Always written as set; a load takes what the row holds.
        TheKopfWerte().m_bDbSchalter = true;
        a.Bool(5, TheKopfWerte().m_bDbSchalter);
        a.Bit(6, vtr.m_nKopfSchalter, 0);
        a.Bit(7, vtr.m_nOptionen, 5);
        a.BoolZahl(8, vtr.m_nOptionenWeitere);
        a.Int(1, vtr.m_nZaehlerGrenze1);
        a.Int(2, vtr.m_nZaehlerGrenze2);
        return true;
    }
    a.Bit(1, vtr.m_nKopfSchalter, 2);
    a.Bit(2, vtr.m_nKopfSchalter, 3);
    a.Bit(3, vtr.m_nKopfSchalter, 4);
    a.Bool(4, vtr.m_bPausenaufsichtenZaehlen);
    a.Bool(5, vtr.m_bStundenMinuten);
    a.Bool(6, vtr.m_bBetreuungenHalb);
    a.Bool(7, vtr.m_bEntfallNurMitGrund);
    a.Bool(8, vtr.m_bFachAutomatisch);
    a.Byte(1, vtr.m_nOptionen);
    a.Byte(2, vtr.m_nOptionen2);
    a.Byte(3, vtr.m_nOptionen3);
    a.Byte(4, vtr.m_nKopfSchalter);
    a.Byte(5, vtr.m_nOptionenWeitere);
    a.Int(1, vtr.m_nZaehlZeitraum);
    a.Int(2, vtr.m_nMaxZaehler);
    bool* const zaehlen[] = {&vtr.m_bZaehleVertretungen, &vtr.m_bZaehleSondereinsaetze, &vtr.m_bZaehleFreisetzungen,
                             &vtr.m_bZaehleEntfaelle,    &vtr.m_bZaehleWerte,           &vtr.m_bZaehleBezahlte};
    for (std::size_t i = 0; i < std::size(zaehlen); ++i) a.Int(static_cast<int>(i) + 3, *zaehlen[i]);
    return true;
}

}  // namespace

bool EinstellungsBlock(std::uint32_t block, const CAustausch& a, int nummer)
{
    switch (block) {
    case 50: return Ziffern(a, nummer);
    case 60: return Kursplanung(a, nummer);
    case 70: Namen(a); return true;
    case 120: return Werte(a, nummer);
    case 130: Planung(a); return true;
    case 140: Fenster(a); return true;
    case 150: return KopfZeile(a, nummer);
    case 160: return Optimierung(a, nummer);
    case 170: return DruckKopf(a, nummer);
    case 180: return Vertretung(a, nummer);
    case 190: {
        a.Bool(1, TheKopfWerte().m_bVtrJahresUpdate);
        // Gap: no rule names the two view settings of FieldInt1 and FieldInt2, so they stay empty.
        return true;
    }
    case 240: {
        Namen(a);
        a.Bool(1, TheMinutenEinstellungen().m_bMinutenModus);
        a.Bool(3, TheVtrEinstellungen().m_bVertretungsModus);
        a.Int(1, ThePeriodenVerw().m_nAktivIndex);
        return true;
    }
    default: return false;
    }
}

}  // namespace commondata
