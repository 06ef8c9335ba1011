// The lesson value rows: catalogue, texts and stores.

#include "input/untwerte.h"

#include <string>
#include <vector>

#include "base/datumtext.h"
#include "base/werttext.h"
#include "base/zellwert.h"
#include "model/alias.h"
#include "model/beschreibung.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/feld.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/minutenstundenplan.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/untschueler.h"
#include "model/untupisfeld.h"
#include "model/untuserfelder.h"
#include "model/untzeiletext.h"
#include "views/untfeldtexte.h"

namespace {

// When a row is offered.
enum class UntWertAngebot : std::uint8_t { kUwImmer, kUwOhneMinuten, kUwNurMinuten, kUwNurAT, kUwNie };

struct CUntWertZeileDef {
    int feld;       // the lesson mask field the row mirrors
    int text;       // heading text number and line
    int zeile;
    std::uint16_t art;
    bool nurLesen;
    UntWertAngebot angebot;
};

using enum UntWertAngebot;

// Rows 1 to 76.
constexpr CUntWertZeileDef kUntWertZeilenDefs[] = {
    {12113, 19054, 2, kZelleText, true, kUwImmer},       {12140, 1056, 2, kZelleText, true, kUwImmer},
    {12112, 1000, 2, kZelleZahl, false, kUwOhneMinuten}, {12118, 1052, 2, kZelleText, false, kUwImmer},
    {12114, 1053, 2, kZelleText, false, kUwImmer},       {12889, 1051, 2, kZelleText, false, kUwImmer},
    {12890, 1054, 2, kZelleText, false, kUwImmer},       {12891, 1055, 2, kZelleText, false, kUwImmer},
    {12878, 11211, 2, kZelleText, false, kUwImmer},      {12880, 11212, 2, kZelleText, false, kUwImmer},
    {12166, 11206, 6, kZelleZahl, false, kUwImmer},      {12335, 11206, 4, kZelleZahl, false, kUwImmer},
    {12947, 61340, 1, kZelleZahl, false, kUwImmer},      {12944, 61341, 1, kZelleZahl, false, kUwImmer},
    {12696, 11206, 2, kZelleZahl, true, kUwImmer},       {12636, 1029, 2, kZelleText, false, kUwImmer},
    {12690, 1031, 2, kZelleText, false, kUwImmer},       {12908, 11061, 2, kZelleText, false, kUwImmer},
    {12886, 1003, 2, kZelleText, false, kUwImmer},       {12899, 1010, 2, kZelleText, false, kUwImmer},
    {12161, 1009, 2, kZelleText, false, kUwImmer},       {12021, 11051, 2, kZelleText, false, kUwOhneMinuten},
    {12099, 11050, 2, kZelleText, false, kUwOhneMinuten}, {12020, 11052, 2, kZelleZahl, false, kUwOhneMinuten},
    {12025, 11056, 2, kZelleZahl, false, kUwOhneMinuten}, {12022, 11053, 2, kZelleText, false, kUwImmer},
    {12023, 11054, 2, kZelleText, false, kUwImmer},      {12024, 11055, 2, kZelleText, false, kUwImmer},
    {12885, 11069, 2, kZelleText, false, kUwImmer},      {12017, 1101, 2, kZelleText, true, kUwImmer},
    {12269, 1501, 2, kZelleText, false, kUwImmer},       {12838, 11315, 2, kZelleZahl, false, kUwOhneMinuten},
    {12883, 11057, 2, kZelleText, false, kUwOhneMinuten}, {12119, 11058, 2, kZelleWert, false, kUwImmer},
    {12903, 11059, 2, kZelleWert, true, kUwOhneMinuten}, {12999, 11057, 5, kZelleWert, true, kUwImmer},
    {13000, 11057, 6, kZelleWert, true, kUwImmer},       {12165, 1016, 2, kZelleHaken, false, kUwImmer},
    {12902, 1005, 2, kZelleHaken, false, kUwImmer},       {12901, 1006, 2, kZelleHaken, false, kUwImmer},
    {12131, 21050, 2, kZelleHaken, false, kUwOhneMinuten}, {12133, 21051, 2, kZelleHaken, false, kUwOhneMinuten},
    {12132, 21052, 2, kZelleHaken, false, kUwOhneMinuten}, {12125, 21053, 2, kZelleHaken, false, kUwOhneMinuten},
    {12126, 21054, 2, kZelleHaken, false, kUwImmer},      {12127, 21055, 2, kZelleHaken, false, kUwImmer},
    {12128, 21056, 2, kZelleHaken, false, kUwOhneMinuten}, {12129, 21057, 2, kZelleHaken, false, kUwImmer},
    {12134, 21058, 2, kZelleHaken, false, kUwOhneMinuten}, {12130, 21059, 2, kZelleHaken, false, kUwOhneMinuten},
    {12135, 21060, 2, kZelleHaken, false, kUwImmer},      {12714, 21064, 2, kZelleHaken, false, kUwImmer},
    {12993, 21065, 2, kZelleHaken, false, kUwImmer},      {13002, 21061, 2, kZelleHaken, false, kUwImmer},
    {13067, 21062, 2, kZelleHaken, false, kUwImmer},      {13074, 21068, 2, kZelleHaken, false, kUwImmer},
    {18202, 61225, 5, kZelleHaken, true, kUwImmer},       {12249, 21097, 2, kZelleText, false, kUwNurMinuten},
    {12250, 21098, 2, kZelleText, false, kUwNurMinuten}, {12393, 21155, 2, kZelleText, false, kUwNurAT},
    {12395, 21157, 2, kZelleText, false, kUwNurAT},      {12397, 21154, 2, kZelleText, false, kUwNurAT},
    {12399, 21156, 2, kZelleText, false, kUwNurAT},      {12401, 21153, 2, kZelleText, false, kUwNurAT},
    {12589, 21161, 2, kZelleText, false, kUwNurAT},      {16328, 40501, 2, kZelleText, false, kUwNie},
    {16329, 40502, 2, kZelleText, false, kUwNie},        {16330, 40503, 2, kZelleText, false, kUwNie},
    {16331, 40504, 2, kZelleText, false, kUwNie},        {16332, 40505, 2, kZelleText, false, kUwNie},
    {16333, 40506, 2, kZelleText, false, kUwNie},        {13071, 11064, 2, kZelleText, true, kUwOhneMinuten},
    {13060, 11065, 2, kZelleZahl, true, kUwImmer},       {18206, 61335, 1, kZelleText, true, kUwImmer},
    {13219, 11067, 2, kZelleText, false, kUwImmer},      {18494, 11068, 2, kZelleText, false, kUwImmer},
};
static_assert(std::size(kUntWertZeilenDefs) == kUntWerteZeilen - 1);

const CUntWertZeileDef* UntWertDef(int wertZeile)
{
    return wertZeile >= 1 && wertZeile < kUntWerteZeilen ? &kUntWertZeilenDefs[wertZeile - 1] : nullptr;
}

std::int32_t UntWertTitel(int text, int zeile) { return -(text * 100 + zeile); }

std::string UntWertHaken(bool gesetzt) { return gesetzt ? "x" : std::string(); }

std::string UntWertDatum(const CDatum& datum, bool leer)
{
    CZellWert zelle;
    CellDateText(zelle, datum, leer, 0);
    return zelle.m_strText;
}

std::string UntWertName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

std::string UntWertZahl(int wert) { return wert != 0 ? std::to_string(wert) : std::string(); }

// The split letters, one per class position, joined by ",".
std::string UntWertTeilung(const CUnt& unt)
{
    std::string text;
    for (std::size_t i = 0; i < unt.m_apKla.size(); ++i) {
        if (i > 0) text += ',';
        text += i < unt.m_aKlaZeichen.size() && unt.m_aKlaZeichen[i] != 0 ? static_cast<char>(unt.m_aKlaZeichen[i]) : ' ';
    }
    return text;
}

}  // namespace

void UntWerteTitel(CUntWerteReihe& titel)
{
    titel.fill(0);
    const bool bran = TheDaten().GetLandCode() == "DE" && GetBundeslandKz() == "BRAN";
    for (int n = 1; n < kUntWerteZeilen; ++n) {
        const CUntWertZeileDef& def = *UntWertDef(n);
        titel[static_cast<std::size_t>(n)] = UntWertTitel(def.text, def.zeile);
        if (bran && def.feld == 12636) titel[static_cast<std::size_t>(n)] = UntWertTitel(49223, 2);
        if (bran && def.feld == 12690) titel[static_cast<std::size_t>(n)] = UntWertTitel(49222, 2);
    }
}

void UntWerteFlags(CUntWerteReihe& nurLesen, CUntWerteReihe& verfuegbar)
{
    nurLesen.fill(0);
    verfuegbar.fill(0);
    const bool minuten = IsMinutenStundenplan();
    const bool at = TheDaten().GetLandCode() == "AT";
    for (int n = 1; n < kUntWerteZeilen; ++n) {
        const CUntWertZeileDef& def = *UntWertDef(n);
        const auto i = static_cast<std::size_t>(n);
        nurLesen[i] = def.nurLesen ? 1 : 0;
        bool angeboten = true;
        switch (def.angebot) {
        case kUwImmer: break;
        case kUwOhneMinuten: angeboten = !minuten; break;
        case kUwNurMinuten: angeboten = minuten; break;
        case kUwNurAT: angeboten = at; break;
        case kUwNie: angeboten = false; break;
        }
        verfuegbar[i] = angeboten ? 1 : 0;
    }
}

void UntWerteKatalog(CSpaltenInfoArray& zeilen)
{
    CUntWerteReihe titel{};
    CUntWerteReihe nurLesen{};
    CUntWerteReihe verfuegbar{};
    UntWerteTitel(titel);
    UntWerteFlags(nurLesen, verfuegbar);
    for (int n = 0; n < kUntWerteZeilen && n < zeilen.GetSize(); ++n) {
        UntWertZeile& zeile = zeilen[n];
        const auto i = static_cast<std::size_t>(n);
        zeile.m_nKopf = titel[i];
        zeile.m_bGrau = nurLesen[i];
        zeile.m_bVerfuegbar = verfuegbar[i];
        const CUntWertZeileDef* def = UntWertDef(n);
        zeile.m_nZelle = def != nullptr ? def->art : kZelleText;
    }
}

void GetUntWerte(CUnt& unt, CSpaltenInfoArray& zeilen, int zeile)
{
    zeilen.RemoveAll();
    CUntPuffer puffer(&unt);
    const CUntZeileText* linie = puffer.GetZeile(zeile);
    const CKoppZeile* kopp = zeile >= 0 && zeile < static_cast<int>(unt.m_aKoppZeilen.size())
                                 ? &unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)]
                                 : nullptr;
    const auto element = [linie](char art) { return linie != nullptr ? linie->GetElement(art) : nullptr; };
    const CUntSchueler* liste = unt.m_pSchueler.get();
    CUntMinutenTexte minuten;
    UntMinutenTexte(unt, minuten);
    int studenten = 0;
    for (const CKoppZeile& k : unt.m_aKoppZeilen) studenten += k.GetSchueler();
    const int klassen = static_cast<int>(unt.m_apKla.size());
    const int lehrer = static_cast<int>(unt.m_apLe.size());
    const std::uint8_t leer = unt.m_nLeer;

    std::vector<std::string> texte(kUntWerteZeilen);
    texte[1] = std::to_string(unt.m_nNummer);
    texte[2] = klassen > 1 || lehrer > 1 ? std::to_string(klassen) + ", " + std::to_string(lehrer) : std::string();
    texte[3] = UntStundenText(unt);
    texte[4] = UntWertName(element('L'));
    texte[5] = UntWertName(element('F'));
    texte[6] = UntWertName(element('K'));
    texte[7] = UntWertName(element('R'));
    texte[8] = UntWertName(element('r'));
    texte[9] = UntWertDatum(unt.m_VonDatum, (leer & CUnt::kLeerVon) != 0);
    texte[10] = UntWertDatum(unt.m_BisDatum, (leer & CUnt::kLeerBis) != 0);
    if (linie != nullptr) {
        texte[11] = UntWertZahl(linie->m_nSchueler1);
        texte[12] = UntWertZahl(linie->m_nSchueler2);
        texte[16] = linie->m_strText1;
        texte[17] = linie->m_strText2;
    }
    if (liste != nullptr) {
        texte[13] = std::to_string(liste->m_nMaximum);
        texte[14] = std::to_string(liste->m_nMinimum);
    }
    texte[15] = std::to_string(studenten);
    texte[18] = UntWertTeilung(unt);
    texte[19] = unt.m_strText1;
    texte[20] = UntStatistikText(unt);
    texte[21] = UntWertName(unt.m_pBeschreibung);
    texte[22] = UntDoppelText(unt);
    texte[23] = UntBlockText(unt);
    texte[24] = UntZahlText(unt.m_nRaumStunden, (leer & CUnt::kLeerRaumStunden) != 0);
    texte[25] = UntZahlText(unt.m_nPrioritaet, (leer & CUnt::kLeerPrioritaet) != 0);
    texte[26] = UntZeichenText(unt.m_cKollision);
    texte[27] = (unt.m_nZustand1 & CUnt::kZ1FolgeKlaLeer) != 0 ? std::string() : UntZeichenText(unt.m_cFolgeKla);
    texte[28] = (unt.m_nZustand1 & CUnt::kZ1FolgeLeLeer) != 0 ? std::string() : UntZeichenText(unt.m_cFolgeLe);
    texte[29] = UntWertName(unt.m_pGru);
    if (const auto* fach = static_cast<const CFa*>(element('F'))) texte[30] = fach->m_strFachgruppe;
    texte[31] = GetAliasNameUnt(&unt, -1);
    texte[32] = UntZahlText(unt.m_nNummernFeld, (leer & CUnt::kLeerNummernFeld) != 0);
    texte[33] = UntWertCodeAnzeige(unt);
    if (kopp != nullptr) {
        texte[34] = WertText(kopp->m_nWertFaktor, 4);
        texte[35] = FormatWert(CUnt::KoppZeileWert(&unt, element('L'), zeile, 0), 3);
    }
    texte[36] = UntFaktorText(element('F'));
    if (CElement* klasse = element('K')) {
        CElement* kopie = klasse->GetPeriodEl(unt.m_nPeriode, 0);
        texte[37] = UntFaktorText(kopie != nullptr ? kopie : klasse);
    }
    for (int n = 38; n <= 56; ++n) texte[static_cast<std::size_t>(n)] = UntWertHaken(UntTickText(unt, UntWertDef(n)->feld) == "x");
    texte[39] = UntWertHaken(UntIstFixiert(unt));
    texte[40] = UntWertHaken(UntIstIgnoriert(unt));
    texte[57] = UntWertHaken(unt.SumZeitwuensche());
    texte[58] = minuten.woche;
    texte[59] = minuten.jahrSoll;
    for (int n = 60; n <= 64; ++n) {
        char zeichen = ' ';
        GetUpisFeld(unt, UntWertDef(n)->feld, zeichen);
        texte[static_cast<std::size_t>(n)] = std::string(1, zeichen);
    }
    char keinZeichen = ' ';
    texte[65] = std::string(GetUpisFeld(unt, 12589, keinZeichen));
    for (int n = 1; n <= 6; ++n) {
        texte[static_cast<std::size_t>(65 + n)] = unt.m_pStatistik != nullptr ? GetUserFeld(*unt.m_pStatistik, n) : std::string();
    }
    texte[72] = unt.GetFolgenText();
    int ganze = 0;
    int halbe = 0;
    unt.GetOffeneStd(ganze, halbe);
    texte[73] = ganze <= 0 && halbe <= 0 ? std::string() : std::to_string(ganze) + (halbe > 0 ? ".5" : "");
    texte[74] = UntKennzeichenText(unt, true);
    texte[75] = UntZeichenText(unt.m_cCode4);
    texte[76] = unt.GetGruppenText(',');

    for (std::string& text : texte) {
        UntWertZeile wert;
        wert.m_strText = std::move(text);
        wert.m_bVerfuegbar = 1;
        zeilen.Add(wert);
    }
}

void SetUntWertElement(CUnt& unt, std::string_view text, char art, int zeile)
{
    CUntPuffer puffer(&unt);
    CUntZeileText* linie = puffer.GetZeile(zeile);
    if (linie == nullptr) return;
    std::string* ziel = nullptr;
    switch (art) {
    case 'F': ziel = &linie->m_strFach; break;
    case 'K': ziel = &linie->m_strKlassen; break;
    case 'L': ziel = &linie->m_strLehrer; break;
    case 'R': ziel = &linie->m_strRaum; break;
    default: ziel = &linie->m_strWunschRaum; break;
    }
    *ziel = text;
    puffer.SetGeaendert(true);
    unt.m_nEditFlags |= CUnt::kEditPlan;
    TheUntListe().SetAenderung(CUntListe::kWerteNeu);
    puffer.ParseTexts();
    puffer.Apply(0);
    unt.CalcWertFaktor();
    unt.BereinigeRaumZeilen();
}

void SetUntWert(CUnt& unt, std::string_view text, int wertZeile, int zeile)
{
    const CUntWertZeileDef* def = UntWertDef(wertZeile);
    if (def == nullptr) return;
    switch (wertZeile) {
    case 4: SetUntWertElement(unt, text, 'L', zeile); return;
    case 5: SetUntWertElement(unt, text, 'F', zeile); return;
    case 6: SetUntWertElement(unt, text, 'K', zeile); return;
    case 7: SetUntWertElement(unt, text, 'R', zeile); return;
    case 8: SetUntWertElement(unt, text, 'S', zeile); return;
    // Rows shown only, and the line's value, whose typed text has no store.
    case 1: case 2: case 15: case 18: case 30: case 34: case 35: case 36: case 37: case 57:
        return;
    default:
        break;
    }
    if (wertZeile >= 66 && wertZeile <= 74) return;
    const bool zeilenRegel = wertZeile == 11 || wertZeile == 12 || wertZeile == 16 || wertZeile == 17;
    if (zeilenRegel && (zeile < 0 || zeile >= static_cast<int>(unt.m_aKoppZeilen.size()))) return;
    std::string eingabe(text);
    // A tick row is set exactly by "x" or "X".
    if (def->art == kZelleHaken) eingabe = text == "x" || text == "X" ? "x" : " ";
    // The field store works on the lesson's current coupling line.
    const int aktuell = unt.m_nAktKoppZeile;
    unt.m_nAktKoppZeile = zeile;
    CFeld feld(def->feld, std::string(), eingabe);
    feld.StoreInUnt(unt, 1);
    unt.m_nAktKoppZeile = aktuell;
    if (wertZeile == 39) {
        unt.m_nZustand2 = static_cast<std::uint8_t>(eingabe == "x" ? unt.m_nZustand2 | CUnt::kZ2AlleFix
                                                                   : unt.m_nZustand2 & ~CUnt::kZ2AlleFix);
    }
    if (wertZeile == 40) {
        unt.m_nZustand2 = static_cast<std::uint8_t>(eingabe == "x" ? unt.m_nZustand2 | CUnt::kZ2Inaktiv
                                                                   : unt.m_nZustand2 & ~CUnt::kZ2Inaktiv);
    }
}
