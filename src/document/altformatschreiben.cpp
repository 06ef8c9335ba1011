// The old data file's records, column by column, as the version-14 program
// wrote them. Every record is a 30-column line; FinishLines pads it, puts
// ';' into a blank last column and converts it to the DOS character set.

#include "document/altformatschreiben.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascizeilen.h"
#include "document/datendatei.h"
#include "document/kopfsaetze.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/koppzeile.h"
#include "model/untfolg.h"
#include "model/unt.h"
#include "model/untraumzeile.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "model/zrstunde.h"

namespace {

constexpr int kAltBreite = CAsciZeilen::kFestSatzBreite;

// The writer state of one export: the description last written per kind.
struct CAltSchreibStand {
    std::array<std::string, 128> m_aBeschreibung;
};

CAltSchreibStand& AltStand()
{
    static CAltSchreibStand stand;
    return stand;
}

// A new record: 30 blanks with the type in columns 0-1.
int StartAltRecord(CAsciZeilen& zeilen, std::string_view typ)
{
    const int zeile = zeilen.AddLine(std::string(kAltBreite, ' '), kAltBreite);
    zeilen.PutText(zeile, typ, 0);
    return zeile;
}

// Records written only when they hold data: a line whose columns 2-29 are
// blank is taken back.
void EmitAltRecord(CAsciZeilen& zeilen, int zeile)
{
    std::vector<std::string>& liste = zeilen.Zeilen();
    const std::string& text = liste[static_cast<std::size_t>(zeile)];
    const bool leer = text.size() <= 2 || text.find_first_not_of(' ', 2) == std::string::npos;
    if (leer && zeile == static_cast<int>(liste.size()) - 1) liste.pop_back();
}

// T(n): the text's first n characters at the column.
void AltTextToRecord(CAsciZeilen& zeilen, int zeile, std::string_view text, int spalte, int breite)
{
    std::string teil(text.substr(0, std::min(text.size(), static_cast<std::size_t>(breite))));
    // Never past the record's end, nor into the next field.
    if (teil.empty()) return;
    zeilen.PutText(zeile, teil, spalte);
    std::string& satz = zeilen.Zeilen()[static_cast<std::size_t>(zeile)];
    if (satz.size() > static_cast<std::size_t>(kAltBreite)) satz.resize(kAltBreite);
}

// The last n decimal digits of a non-negative number.
std::string AltZiffern(int zahl, int breite)
{
    std::string text = std::to_string(std::max(zahl, 0));
    if (text.size() > static_cast<std::size_t>(breite)) text.erase(0, text.size() - static_cast<std::size_t>(breite));
    return text;
}

// NL(n): left-aligned, blank for 0.
void AltZahlLinks(CAsciZeilen& zeilen, int zeile, int zahl, int spalte, int breite)
{
    if (zahl != 0) zeilen.PutText(zeile, AltZiffern(zahl, breite), spalte);
}

// NZ(n): leading zeros, blank for 0.
void AltZahlNullen(CAsciZeilen& zeilen, int zeile, int zahl, int spalte, int breite)
{
    if (zahl == 0) return;
    const std::string text = AltZiffern(zahl, breite);
    zeilen.PutText(zeile, std::string(static_cast<std::size_t>(breite) - text.size(), '0') + text, spalte);
}

// D4: mmdd; blank without a date.
void AltDatum4(CAsciZeilen& zeilen, int zeile, const CDatum& datum, int spalte)
{
    const int ymd = datum.GetYmd();
    if (ymd > 0) zeilen.PutText(zeile, AltZiffern(ymd % 10000 + 10000, 5).substr(1), spalte);
}

// Up to 5 characters of a short name.
std::string AltShortName(const CElement* element)
{
    return element == nullptr ? std::string() : element->m_strName.substr(0, 5);
}

// The first five flag letters at columns 2-6.
void AltFlagLetters(const CElement& element, CAsciZeilen& zeilen, int zeile, int spalte)
{
    std::string flags;
    element.WriteFlagLetters(flags);
    AltTextToRecord(zeilen, zeile, flags, spalte, 5);
}

// "TX" with the text's first 28 characters; nothing for an empty text.
void WriteAltText(CAsciZeilen& zeilen, std::string_view text)
{
    if (text.empty()) return;
    const int zeile = StartAltRecord(zeilen, "TX");
    AltTextToRecord(zeilen, zeile, text, 2, 28);
}

// "Z1" range groups: runs of one day with the same value, three groups a
// record. A corridor's values are counts: value + 3, from 10 on a letter.
void WriteAltZeitwuensche(CAsciZeilen& zeilen, const CZeitwunschArray& werte, bool gang)
{
    if (!werte.HasValues()) return;
    const CZeitraster& raster = TheZeitraster();
    int zeile = -1;
    int gruppe = 0;
    const auto gruppeSchreiben = [&](int tag, int von, int bis, int wert) {
        if (zeile < 0 || gruppe == 3) {
            zeile = StartAltRecord(zeilen, "Z1");
            gruppe = 0;
        }
        const int spalte = 2 + 9 * gruppe++;
        const int v = gang ? wert + 3 : wert;
        const char zeichen = static_cast<char>(v < 10 ? '0' + v : 'A' + (v - 10));
        zeilen.PutText(zeile, std::string{'1', zeichen, static_cast<char>('0' + tag % 10)}, spalte);
        AltZahlNullen(zeilen, zeile, von, spalte + 3, 2);
        zeilen.PutText(zeile, std::string{'-', static_cast<char>('0' + tag % 10)}, spalte + 5);
        AltZahlNullen(zeilen, zeile, bis, spalte + 7, 2);
    };
    int lauf = 0;  // the run's first slot, 0 without one
    for (int stunde = 1; stunde <= raster.GetStunden(); ++stunde) {
        const CZrStunde* slot = raster.GetStunde(stunde);
        const int wert = werte.Get(stunde);
        const CZrStunde* start = lauf > 0 ? raster.GetStunde(lauf) : nullptr;
        if (start != nullptr && (wert != werte.Get(lauf) || slot->m_nTag != start->m_nTag)) {
            gruppeSchreiben(start->m_nTag, start->m_nPeriode, raster.GetStunde(stunde - 1)->m_nPeriode, werte.Get(lauf));
            lauf = 0;
        }
        if (lauf == 0 && wert != 0) lauf = stunde;
    }
    if (lauf > 0) {
        const CZrStunde* start = raster.GetStunde(lauf);
        gruppeSchreiben(start->m_nTag, start->m_nPeriode, raster.GetStunde(raster.GetStunden())->m_nPeriode,
                        werte.Get(lauf));
    }
}

// ---- Header --------------------------------------------------------------------------

// The line types of the header, in their order.
std::vector<std::string> AltKopfTypen()
{
    std::vector<std::string> typen;
    for (char c = '0'; c <= '9'; ++c) typen.push_back(std::string{'A', c});
    for (const char buchstabe : {'B', 'C', 'D'}) {
        for (char c = '1'; c <= '9'; ++c) typen.push_back(std::string{buchstabe, c});
    }
    for (const char* typ : {"DA", "DB", "DC"}) typen.emplace_back(typ);
    return typen;
}

std::string AltKopfVorlage(const std::string& typ)
{
    static const std::array<std::pair<const char*, const char*>, 14> kVorlage{{
        {"A0", "A0pc-Horix/0.4 14.x A KVSUL  ;"},
        {"A5", "A5HH:FFFFF/LLLLL/UUUU/RRRRR, ;"},
        {"A6", "A6HH:FFFFF/KKKKK/UUUU/RRRRR, ;"},
        {"A7", "A7HH:FFFFF/LLLLL/KKKKK/UUUU, ;"},
        {"A8", "A8Stundenplan 1997/98        ;"},
        {"A9", "A9gilt ab 1.10.1997          ;"},
        {"B1", "B145  18  7 10 13  7731      ;"},
        {"B2", "B211223344                   ;"},
        {"B3", "B306083  32404             1 ;"},
        {"B4", "B43323313240342323212  3432303"},
        {"B5", "B50104233  002          000232"},
        {"C6", "C61 5 0 0 2 0 0 0 0          ;"},
        {"C7", "C70 0 0 0 0 0 0 0 0          ;"},
        {"C9", "C9970919980624               ;"},
    }};
    for (const auto& [kennung, text] : kVorlage) {
        if (typ == kennung) return text;
    }
    if (typ >= "C1" && typ <= "C5") return typ + "1 5 6 8 2 0 0 0 0" + std::string(10, ' ') + ";";
    if (typ == "B6") return "B6Stundenplan" + std::string(15, ' ') + ";";
    if (typ == "B7") return "B7" + std::string(27, ' ') + ";";
    return typ + std::string(27, ' ') + ";";
}

std::string OhneLeerAmEnde(std::string text)
{
    const std::size_t ende = text.find_last_not_of(' ');
    text.resize(ende == std::string::npos ? 0 : ende + 1);
    return text;
}

// "C1" to "C8": the day's ranges and up to five break positions.
void AltTagFuellen(std::string& text)
{
    std::fill(text.begin() + 2, text.end(), ' ');
    CZeitraster& raster = TheZeitraster();
    const int tag = text[1] - '0';
    if (tag > raster.GetTage()) return;
    const CZrTagDef* def = raster.GetTagDef(tag);
    if (def == nullptr) return;
    const auto setzen = [&text](int zahl, int spalte) {
        const std::string ziffern = AltZiffern(zahl, 2);
        text.replace(static_cast<std::size_t>(spalte), 2, std::string(2 - ziffern.size(), ' ') + ziffern);
    };
    setzen(def->m_nVmErste, 2);
    setzen(def->m_nVmLetzte, 4);
    setzen(def->m_nNmErste, 6);
    setzen(def->m_nNmLetzte, 8);
    // The marks as letter and two-digit period ("* 3+ 5V 1").
    const std::string marken = raster.GetPausenText(tag);
    int spalte = 10;
    int vorige = -1;
    for (std::size_t i = 0; i + 2 < marken.size() + 0 && spalte <= 18; i += 3) {
        const char art = marken[i];
        const int periode = std::atoi(marken.substr(i + 1, 2).c_str());
        if (periode == 0) break;
        if ((art != CZeitraster::kStern && art != CZeitraster::kPlus) || periode == vorige) continue;
        vorige = periode;
        setzen(periode - 1, spalte);
        spalte += 2;
    }
}

}  // namespace

void InitAltHeader()
{
    std::vector<std::string>& liste = TheKopfDokumentWerte().m_aAltKopf;
    for (const std::string& typ : AltKopfTypen()) liste.push_back(OhneLeerAmEnde(AltKopfVorlage(typ)));
}

void BeginAltExport() { AltStand() = CAltSchreibStand(); }

void WriteAltHeader(CAsciZeilen& zeilen)
{
    BeginAltExport();
    if (TheKopfDokumentWerte().m_aAltKopf.empty()) InitAltHeader();
    const CZeitraster& raster = TheZeitraster();
    for (const std::string& eintrag : TheKopfDokumentWerte().m_aAltKopf) {
        std::string text = eintrag;
        if (text.size() < static_cast<std::size_t>(kAltBreite)) text.resize(kAltBreite, ' ');
        const std::string_view typ = std::string_view(text).substr(0, 2);
        if (typ == "A0") {
            text.replace(15, 4, "14.x");
        } else if (typ == "B3") {
            const auto setzen = [&text](int zahl, int spalte) {
                const std::string ziffern = AltZiffern(zahl, 2);
                text.replace(static_cast<std::size_t>(spalte), 2, std::string(2 - ziffern.size(), ' ') + ziffern);
            };
            setzen(raster.GetTage(), 2);
            setzen(raster.m_nStundenProTag, 4);
            setzen(raster.m_nNachmittag, 6);
            const auto leerOderZahl = [&text, &setzen](int zahl, int spalte) {
                if (zahl == 0) text.replace(static_cast<std::size_t>(spalte), 2, "  ");
                else setzen(zahl, spalte);
            };
            leerOderZahl(raster.m_nMittagVon, 20);
            leerOderZahl(raster.m_nMittagBis, 22);
            text[27] = static_cast<char>('0' + std::clamp(raster.m_nErsteNummer, 0, 9));
        } else if (typ >= "C1" && typ <= "C8") {
            AltTagFuellen(text);
        }
        // Gap: the fills of "A4", "A8", "A9", "B1", "B2", "B4" to "B7", "C9"
        // and "D1" from the print header, the optimiser's settings and the
        // school year come with those services; the kept texts stand.
        const int zeile = zeilen.AddLine(std::string(kAltBreite, ' '), kAltBreite);
        zeilen.Zeilen()[static_cast<std::size_t>(zeile)] = text.substr(0, kAltBreite);
    }
}

// ---- Elements --------------------------------------------------------------------------

void WriteAltElement(const CElement& element, CAsciZeilen& zeilen)
{
    const char art = element.m_cArt;
    // Students write nothing; descriptions no main record.
    if (element.IsGeloescht() || art == 'T' || art == '=' || element.m_strName.empty()) return;

    const int haupt = StartAltRecord(zeilen, std::string{art, '0'});
    AltTextToRecord(zeilen, haupt, element.m_strName, 2, 5);
    AltTextToRecord(zeilen, haupt, element.m_strLangname, 7, 18);
    AltTextToRecord(zeilen, haupt, AltShortName(element.m_pRaum), 25, 5);
    std::string& satz = zeilen.Zeilen()[static_cast<std::size_t>(haupt)];
    if (art == 'A') satz[6] = ' ';
    if (art == 'G') satz[25] = 'U';
    if (art == 'H') {
        if (const auto* gang = dynamic_cast<const CGang*>(&element); gang != nullptr && gang->m_cDisloz > ' ') {
            satz[25] = gang->m_cDisloz;
        }
    }

    // The second line of classes, teachers, rooms, subjects, lesson groups
    // and corridors: the flag letters.
    // Gap: the colour code (column 7), the limits and the further records
    // of each kind ("K2" to "L5", "R2", "G2", "G5", "PN", "S1") and the day
    // rules.
    if (art == 'K' || art == 'L' || art == 'R' || art == 'F' || art == 'G') {
        const int zweite = StartAltRecord(zeilen, std::string{art, '1'});
        AltFlagLetters(element, zeilen, zweite, 2);
    } else if (art == 'H') {
        StartAltRecord(zeilen, "H1");
    }
    WriteAltText(zeilen, element.m_strText);
    WriteAltZeitwuensche(zeilen, element.m_Zeitwunsch, art == 'H');
}

void WriteAltFerien(const CFerien& ferien, CAsciZeilen& zeilen)
{
    if (ferien.IsGeloescht()) return;
    const int name = StartAltRecord(zeilen, "I0");
    AltTextToRecord(zeilen, name, ferien.m_strName, 2, 5);
    AltTextToRecord(zeilen, name, ferien.m_strLangname, 7, 18);
    const int daten = StartAltRecord(zeilen, "I1");
    AltDatum4(zeilen, daten, ferien.m_Von, 2);
    AltDatum4(zeilen, daten, ferien.m_Bis, 6);
    if (ferien.m_nWocheNach >= 1 && ferien.m_nWocheNach <= 8) {
        zeilen.PutText(daten, std::string(1, static_cast<char>('A' + ferien.m_nWocheNach - 1)), 10);
    }
}

// ---- Lessons ---------------------------------------------------------------------------

namespace {

// The class letter of a position: 0-9 as digits, 10 on as "A" onward.
char AltKlasseCode(int position)
{
    return static_cast<char>(position < 10 ? '0' + position : 'A' + (position - 10));
}

template <typename T>
const T* AltAnPosition(const std::vector<T*>& liste, int position)
{
    return position >= 1 && position <= static_cast<int>(liste.size()) ? liste[static_cast<std::size_t>(position - 1)]
                                                                        : nullptr;
}

void WriteAltUnt(const CUnt& unt, CAsciZeilen& zeilen, char folge)
{
    const int u0 = StartAltRecord(zeilen, "U0");
    AltZahlLinks(zeilen, u0, unt.m_nNummer, 2, 4);
    AltZahlLinks(zeilen, u0, unt.m_nStunden, 7, 2);
    if (folge != ' ') zeilen.PutText(u0, std::string(1, folge), 15);
    // Gap: the block, room-period, double-period, sequence, priority,
    // flag, colour, value and attribute columns of "U0", and "U2"/"U4".
    WriteAltText(zeilen, unt.m_strText1);

    for (const CKoppZeile& koppel : unt.m_aKoppZeilen) {
        const int u1 = StartAltRecord(zeilen, "U1");
        const std::size_t klassen = koppel.m_aKlaIndex.size();
        if (klassen > 0 && klassen != unt.m_apKla.size()) {
            zeilen.PutText(u1, std::string{AltKlasseCode(koppel.m_aKlaIndex.front()),
                                           AltKlasseCode(koppel.m_aKlaIndex.back())}, 3);
        }
        if (klassen > 0) AltTextToRecord(zeilen, u1, AltShortName(AltAnPosition(unt.m_apKla, koppel.m_aKlaIndex.front())), 5, 5);
        AltTextToRecord(zeilen, u1, AltShortName(AltAnPosition(unt.m_apLe, koppel.m_nLeIndex)), 10, 5);
        AltTextToRecord(zeilen, u1, AltShortName(AltAnPosition(unt.m_apFa, koppel.m_nFaIndex)), 15, 5);
        if (koppel.m_nRaumIndex >= 1 && koppel.m_nRaumIndex <= unt.m_aRaumZeilen.size()) {
            const CUntRaumZeile& reihe = unt.m_aRaumZeilen[koppel.m_nRaumIndex - 1U];
            AltTextToRecord(zeilen, u1, AltShortName(reihe.m_pWunschRaum), 25, 5);
            if (reihe.m_pRaum != reihe.m_pWunschRaum) AltTextToRecord(zeilen, u1, AltShortName(reihe.m_pRaum), 20, 5);
        }
        EmitAltRecord(zeilen, u1);
        WriteAltText(zeilen, koppel.m_strText1);
    }
    // Classes beyond the coupling lines.
    for (std::size_t k = unt.m_aKoppZeilen.size(); k < unt.m_apKla.size(); ++k) {
        const int u1 = StartAltRecord(zeilen, "U1");
        AltTextToRecord(zeilen, u1, AltShortName(unt.m_apKla[k]), 5, 5);
    }

    // "PL": one group per room row and placed entry, three groups a record.
    const std::size_t reihen = std::max<std::size_t>(unt.m_aRaumZeilen.size(), 1);
    const CZeitraster& raster = TheZeitraster();
    int pl = -1;
    int gruppe = 0;
    for (const CUntStd& eintrag : unt.m_aStd) {
        const CZrStunde* slot = eintrag.IstPlatziert() ? raster.GetStunde(eintrag.m_nStunde) : nullptr;
        if (slot == nullptr) continue;
        for (std::size_t r = 0; r < reihen; ++r) {
            if (pl < 0 || gruppe == 3) {
                pl = StartAltRecord(zeilen, "PL");
                gruppe = 0;
            }
            const int spalte = 2 + 8 * gruppe;
            zeilen.PutText(pl, std::string(1, static_cast<char>('0' + slot->m_nTag % 10)), spalte);
            AltZahlNullen(zeilen, pl, slot->m_nPeriode, spalte + 1, 2);
            if (r < eintrag.m_apRaeume.size()) AltTextToRecord(zeilen, pl, AltShortName(eintrag.m_apRaeume[r]), spalte + 3, 5);
            if ((eintrag.m_nFlags & CUntStd::kFixiert) != 0) zeilen.PutText(pl, "X", 26 + gruppe);
            ++gruppe;
        }
    }
    WriteAltZeitwuensche(zeilen, unt.m_Zeitwunsch, false);
}

bool AltInFolge(const CUnt& unt)
{
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge == nullptr || folge->IsGeloescht()) continue;
        if (folge->m_cArt != CUntFolg::kFolge && folge->m_cArt != CUntFolg::kAltFolge) continue;
        if (std::find(folge->m_apUnterrichte.begin(), folge->m_apUnterrichte.end(), &unt) !=
            folge->m_apUnterrichte.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void WriteAltUntFolgen(CAsciZeilen& zeilen)
{
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge == nullptr || folge->IsGeloescht()) continue;
        if (folge->m_cArt != CUntFolg::kFolge && folge->m_cArt != CUntFolg::kAltFolge) continue;
        bool erster = true;
        for (const CUnt* unt : folge->m_apUnterrichte) {
            if (unt == nullptr || unt->IsGeloescht()) continue;
            const char markierung = folge->m_cArt == CUntFolg::kAltFolge ? (erster ? 'X' : 'Y') : ' ';
            WriteAltUnt(*unt, zeilen, markierung);
            erster = false;
        }
    }
}

void WriteAltUntWennFrei(const CUnt& unt, CAsciZeilen& zeilen)
{
    if (unt.IsGeloescht() || unt.m_nNummer == 0 || AltInFolge(unt)) return;
    WriteAltUnt(unt, zeilen, ' ');
}
