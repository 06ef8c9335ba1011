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
enum class Angebot : std::uint8_t { Immer, OhneMinuten, NurMinuten, NurAT, Nie };

struct CWertZeileDef {
    int feld;       // the lesson mask field the row mirrors
    int text;       // heading text number and line
    int zeile;
    std::uint16_t art;
    bool nurLesen;
    Angebot angebot;
};

using enum Angebot;
constexpr std::uint16_t T = kZelleText;
constexpr std::uint16_t Z = kZelleZahl;
constexpr std::uint16_t H = kZelleHaken;
constexpr std::uint16_t W = kZelleWert;

// Rows 1 to 76.
constexpr CWertZeileDef kWertZeilen[] = {
    {12113, 19054, 2, T, true, Immer},       {12140, 1056, 2, T, true, Immer},
    {12112, 1000, 2, Z, false, OhneMinuten}, {12118, 1052, 2, T, false, Immer},
    {12114, 1053, 2, T, false, Immer},       {12889, 1051, 2, T, false, Immer},
    {12890, 1054, 2, T, false, Immer},       {12891, 1055, 2, T, false, Immer},
    {12878, 11211, 2, T, false, Immer},      {12880, 11212, 2, T, false, Immer},
    {12166, 11206, 6, Z, false, Immer},      {12335, 11206, 4, Z, false, Immer},
    {12947, 61340, 1, Z, false, Immer},      {12944, 61341, 1, Z, false, Immer},
    {12696, 11206, 2, Z, true, Immer},       {12636, 1029, 2, T, false, Immer},
    {12690, 1031, 2, T, false, Immer},       {12908, 11061, 2, T, false, Immer},
    {12886, 1003, 2, T, false, Immer},       {12899, 1010, 2, T, false, Immer},
    {12161, 1009, 2, T, false, Immer},       {12021, 11051, 2, T, false, OhneMinuten},
    {12099, 11050, 2, T, false, OhneMinuten}, {12020, 11052, 2, Z, false, OhneMinuten},
    {12025, 11056, 2, Z, false, OhneMinuten}, {12022, 11053, 2, T, false, Immer},
    {12023, 11054, 2, T, false, Immer},      {12024, 11055, 2, T, false, Immer},
    {12885, 11069, 2, T, false, Immer},      {12017, 1101, 2, T, true, Immer},
    {12269, 1501, 2, T, false, Immer},       {12838, 11315, 2, Z, false, OhneMinuten},
    {12883, 11057, 2, T, false, OhneMinuten}, {12119, 11058, 2, W, false, Immer},
    {12903, 11059, 2, W, true, OhneMinuten}, {12999, 11057, 5, W, true, Immer},
    {13000, 11057, 6, W, true, Immer},       {12165, 1016, 2, H, false, Immer},
    {12902, 1005, 2, H, false, Immer},       {12901, 1006, 2, H, false, Immer},
    {12131, 21050, 2, H, false, OhneMinuten}, {12133, 21051, 2, H, false, OhneMinuten},
    {12132, 21052, 2, H, false, OhneMinuten}, {12125, 21053, 2, H, false, OhneMinuten},
    {12126, 21054, 2, H, false, Immer},      {12127, 21055, 2, H, false, Immer},
    {12128, 21056, 2, H, false, OhneMinuten}, {12129, 21057, 2, H, false, Immer},
    {12134, 21058, 2, H, false, OhneMinuten}, {12130, 21059, 2, H, false, OhneMinuten},
    {12135, 21060, 2, H, false, Immer},      {12714, 21064, 2, H, false, Immer},
    {12993, 21065, 2, H, false, Immer},      {13002, 21061, 2, H, false, Immer},
    {13067, 21062, 2, H, false, Immer},      {13074, 21068, 2, H, false, Immer},
    {18202, 61225, 5, H, true, Immer},       {12249, 21097, 2, T, false, NurMinuten},
    {12250, 21098, 2, T, false, NurMinuten}, {12393, 21155, 2, T, false, NurAT},
    {12395, 21157, 2, T, false, NurAT},      {12397, 21154, 2, T, false, NurAT},
    {12399, 21156, 2, T, false, NurAT},      {12401, 21153, 2, T, false, NurAT},
    {12589, 21161, 2, T, false, NurAT},      {16328, 40501, 2, T, false, Nie},
    {16329, 40502, 2, T, false, Nie},        {16330, 40503, 2, T, false, Nie},
    {16331, 40504, 2, T, false, Nie},        {16332, 40505, 2, T, false, Nie},
    {16333, 40506, 2, T, false, Nie},        {13071, 11064, 2, T, true, OhneMinuten},
    {13060, 11065, 2, Z, true, Immer},       {18206, 61335, 1, T, true, Immer},
    {13219, 11067, 2, T, false, Immer},      {18494, 11068, 2, T, false, Immer},
};
static_assert(std::size(kWertZeilen) == kUntWerteZeilen - 1);

const CWertZeileDef* Def(int wertZeile)
{
    return wertZeile >= 1 && wertZeile < kUntWerteZeilen ? &kWertZeilen[wertZeile - 1] : nullptr;
}

std::int32_t Titel(int text, int zeile) { return -(text * 100 + zeile); }

std::string Haken(bool gesetzt) { return gesetzt ? "x" : std::string(); }

std::string DatumText(const CDatum& datum, bool leer)
{
    CZellWert zelle;
    CellDateText(zelle, datum, leer, 0);
    return zelle.m_strText;
}

std::string Name(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

std::string ZahlOderLeer(int wert) { return wert != 0 ? std::to_string(wert) : std::string(); }

// The split letters, one per class position, joined by ",".
std::string TeilungsText(const CUnt& unt)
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
        const CWertZeileDef& def = *Def(n);
        titel[static_cast<std::size_t>(n)] = Titel(def.text, def.zeile);
        if (bran && def.feld == 12636) titel[static_cast<std::size_t>(n)] = Titel(49223, 2);
        if (bran && def.feld == 12690) titel[static_cast<std::size_t>(n)] = Titel(49222, 2);
    }
}

void UntWerteFlags(CUntWerteReihe& nurLesen, CUntWerteReihe& verfuegbar)
{
    nurLesen.fill(0);
    verfuegbar.fill(0);
    const bool minuten = IsMinutenStundenplan();
    const bool at = TheDaten().GetLandCode() == "AT";
    for (int n = 1; n < kUntWerteZeilen; ++n) {
        const CWertZeileDef& def = *Def(n);
        const auto i = static_cast<std::size_t>(n);
        nurLesen[i] = def.nurLesen ? 1 : 0;
        bool angeboten = true;
        switch (def.angebot) {
        case Immer: break;
        case OhneMinuten: angeboten = !minuten; break;
        case NurMinuten: angeboten = minuten; break;
        case NurAT: angeboten = at; break;
        case Nie: angeboten = false; break;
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
        const CWertZeileDef* def = Def(n);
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
    texte[4] = Name(element('L'));
    texte[5] = Name(element('F'));
    texte[6] = Name(element('K'));
    texte[7] = Name(element('R'));
    texte[8] = Name(element('r'));
    texte[9] = DatumText(unt.m_VonDatum, (leer & CUnt::kLeerVon) != 0);
    texte[10] = DatumText(unt.m_BisDatum, (leer & CUnt::kLeerBis) != 0);
    if (linie != nullptr) {
        texte[11] = ZahlOderLeer(linie->m_nSchueler1);
        texte[12] = ZahlOderLeer(linie->m_nSchueler2);
        texte[16] = linie->m_strText1;
        texte[17] = linie->m_strText2;
    }
    if (liste != nullptr) {
        texte[13] = std::to_string(liste->m_nMaximum);
        texte[14] = std::to_string(liste->m_nMinimum);
    }
    texte[15] = std::to_string(studenten);
    texte[18] = TeilungsText(unt);
    texte[19] = unt.m_strText1;
    texte[20] = UntStatistikText(unt);
    texte[21] = Name(unt.m_pBeschreibung);
    texte[22] = UntDoppelText(unt);
    texte[23] = UntBlockText(unt);
    texte[24] = UntZahlText(unt.m_nRaumStunden, (leer & CUnt::kLeerRaumStunden) != 0);
    texte[25] = UntZahlText(unt.m_nPrioritaet, (leer & CUnt::kLeerPrioritaet) != 0);
    texte[26] = UntZeichenText(unt.m_cKollision);
    texte[27] = (unt.m_nZustand1 & CUnt::kZ1FolgeKlaLeer) != 0 ? std::string() : UntZeichenText(unt.m_cFolgeKla);
    texte[28] = (unt.m_nZustand1 & CUnt::kZ1FolgeLeLeer) != 0 ? std::string() : UntZeichenText(unt.m_cFolgeLe);
    texte[29] = Name(unt.m_pGru);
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
    for (int n = 38; n <= 56; ++n) texte[static_cast<std::size_t>(n)] = Haken(UntTickText(unt, Def(n)->feld) == "x");
    texte[39] = Haken(UntIstFixiert(unt));
    texte[40] = Haken(UntIstIgnoriert(unt));
    texte[57] = Haken(unt.SumZeitwuensche());
    texte[58] = minuten.woche;
    texte[59] = minuten.jahrSoll;
    for (int n = 60; n <= 64; ++n) {
        char zeichen = ' ';
        GetUpisFeld(unt, Def(n)->feld, zeichen);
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
    const CWertZeileDef* def = Def(wertZeile);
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
