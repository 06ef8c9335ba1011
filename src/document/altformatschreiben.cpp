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
#include <utility>
#include <vector>

#include "base/ascizeilen.h"
#include "document/datendatei.h"
#include "document/kopfsaetze.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/kopfwerte.h"
#include "model/druckkopffuss.h"
#include "model/opteinstellungen.h"
#include "model/schuljahr.h"
#include "base/schuljahrbasis.h"
#include "base/werteinstellungen.h"
#include "base/zeitbereich.h"
#include "model/element.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/fa.h"
#include "model/gru.h"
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

#include "document/altformatsatz.h"

using namespace altsatz;

namespace {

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


namespace {

// Blanks the columns and puts the text there, cut to their width.
void AltKopfText(std::string& text, std::string_view inhalt, int spalte, int breite)
{
    const auto von = static_cast<std::size_t>(spalte);
    const auto weite = static_cast<std::size_t>(breite);
    text.replace(von, weite, std::string(weite, ' '));
    text.replace(von, std::min(inhalt.size(), weite), inhalt.substr(0, std::min(inhalt.size(), weite)));
}

// N(n) right-aligned, or NB(n) blank for 0.
void AltKopfZahl(std::string& text, int zahl, int spalte, int breite, bool leerBeiNull = false)
{
    std::string ziffern = leerBeiNull && zahl == 0 ? std::string() : AltZiffern(zahl, breite);
    ziffern.insert(0, static_cast<std::size_t>(breite) - ziffern.size(), ' ');
    AltKopfText(text, ziffern, spalte, breite);
}

// Weights from..to (1-based) of the optimisation criteria at the column.
void AltKopfGewichte(std::string& text, int von, int bis, int spalte)
{
    const std::string& gewichte = TheOptEinstellungen().m_strGewichte;
    for (int i = von; i <= bis; ++i) {
        const auto pos = static_cast<std::size_t>(i - 1);
        text[static_cast<std::size_t>(spalte + i - von)] = pos < gewichte.size() ? gewichte[pos] : ' ';
    }
}

// D6: yymmdd; blank without a date.
std::string AltDatum6(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    return ymd > 0 ? AltZiffern(ymd % 1000000 + 1000000, 7).substr(1) : std::string(6, ' ');
}

// The text holds the bytes of the file's code page; model texts are
// encoded on the way in.
void AltKopfFuellen(std::string& text, const CAsciZeilen& zeilen)
{
    const CZeitraster& raster = TheZeitraster();
    const CDruckKopfFuss& kopf = TheDruckKopfFuss();
    const COptEinstellungen& opt = TheOptEinstellungen();
    const std::string typ = text.substr(0, 2);
    const auto ziffer = [](int wert, int von, int bis) { return std::string(1, static_cast<char>('0' + std::clamp(wert, von, bis))); };
    if (typ == "A0") {
        AltKopfText(text, "14.x", 15, 4);
    } else if (typ == "A4") {
        AltKopfZahl(text, kopf.m_nNummer, 12, 3);
    } else if (typ == "A8") {
        AltKopfText(text, zeilen.Kodieren(kopf.m_strTitel), 2, 28);
    } else if (typ == "A9") {
        AltKopfText(text, zeilen.Kodieren(kopf.m_strGueltig), 2, 28);
    } else if (typ == "B1") {
        AltKopfText(text, ziffer(opt.m_nPlaeneJeSerie, 1, 9), 21, 1);
        if (opt.m_cStrategie != 0) AltKopfText(text, std::string(1, opt.m_cStrategie), 25, 1);
        AltKopfZahl(text, std::clamp(opt.m_nErhoehung, 5, 30), 26, 2);
    } else if (typ == "B3") {
        AltKopfZahl(text, raster.GetTage(), 2, 2);
        AltKopfZahl(text, raster.m_nStundenProTag, 4, 2);
        AltKopfZahl(text, raster.m_nNachmittag, 6, 2);
        AltKopfGewichte(text, 34, 38, 9);
        AltKopfZahl(text, raster.m_nMittagVon, 20, 2, true);
        AltKopfZahl(text, raster.m_nMittagBis, 22, 2, true);
        AltKopfZahl(text, TheKopfWerte().m_nPausenEinstellung, 24, 3, true);
        AltKopfText(text, ziffer(raster.m_nErsteNummer, 0, 9), 27, 1);
    } else if (typ == "B4") {
        AltKopfGewichte(text, 1, 28, 2);
    } else if (typ == "B5") {
        AltKopfText(text, ziffer(opt.m_nRaumKapazitaet, 0, 9), 4, 1);
        AltKopfText(text, ziffer(opt.m_nSchritteJePlan, 1, 9), 6, 1);
        AltKopfGewichte(text, 29, 30, 7);
        AltKopfZahl(text, COptEinstellungen::ProzentZuVerplanen(opt.m_nProzentKlassenstunden), 9, 2, true);
        AltKopfText(text, ziffer(opt.m_nBedingtFixieren, 0, 9), 12, 1);
        AltKopfGewichte(text, 31, 31, 13);
        AltKopfText(text, opt.m_strGewichte.size() >= 24 && opt.m_strGewichte[23] == '5' ? "1" : " ", 24, 1);
        AltKopfText(text, ziffer(opt.m_nNurFreieTage, 0, 9), 26, 1);
        // One digit each: a larger weighting value is written as 9.
        AltKopfText(text, ziffer(opt.m_nGrenzstunde, 0, 9), 5, 1);
        AltKopfText(text, ziffer(opt.m_nMaxLetzteVormittag, 0, 9), 27, 1);
        AltKopfGewichte(text, 32, 33, 28);
    } else if (typ == "B6") {
        text = "B6" + zeilen.Kodieren(kopf.GetFusszeile());
    } else if (typ == "B7") {
        const std::string fuss = zeilen.Kodieren(kopf.GetFusszeile());
        if (fuss.size() >= 29) text = "B7" + fuss.substr(28);
    } else if (typ >= "C1" && typ <= "C8") {
        AltTagFuellen(text);
    } else if (typ == "C9") {
        const CZeitbereich& jahr = TheSchuljahr().m_Bereich;
        AltKopfText(text, AltDatum6(jahr.m_Von), 2, 6);
        AltKopfText(text, AltDatum6(jahr.m_Bis), 8, 6);
        AltKopfZahl(text, TheSchuljahr().m_nWochenTypen, 14, 1, true);
    } else if (typ == "D1") {
        for (const auto& [spalte, bit] : kAltWertSchalter) {
            AltKopfText(text, GetWertEinstellungen().Hat(bit) ? "1" : " ", spalte, 1);
        }
    }
    // Gap: "B1" column 28 (an optimiser run's option bit, out of the file's reach) and "B2" (a settings text nothing reads) keep the kept text.
}

}  // namespace

void WriteAltHeader(CAsciZeilen& zeilen)
{
    BeginAltExport();
    if (TheKopfDokumentWerte().m_aAltKopf.empty()) InitAltHeader();
    for (const std::string& eintrag : TheKopfDokumentWerte().m_aAltKopf) {
        std::string text = zeilen.Kodieren(eintrag);
        text.resize(std::max<std::size_t>(text.size(), kAltBreite), ' ');
        AltKopfFuellen(text, zeilen);
        text.resize(kAltBreite, ' ');
        const int zeile = zeilen.AddLine(std::string(kAltBreite, ' '), kAltBreite);
        zeilen.Zeilen()[static_cast<std::size_t>(zeile)] = std::move(text);
    }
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

// "U2" of a coupling line: students, the class's code, value and code
// character; "*0000" as value after a break in the line's classes.
void WriteAltU2(const CUnt& unt, const CKoppZeile& koppel, std::size_t index, bool fortsetzung, CAsciZeilen& zeilen)
{
    const int u2 = StartAltRecord(zeilen, "U2");
    AltZahlLinks(zeilen, u2, koppel.GetSchueler(), 2, 3);
    if (index < unt.m_apKla.size() && index < unt.m_aKlaZeichen.size()) {
        AltZeichen(zeilen, u2, static_cast<char>(unt.m_aKlaZeichen[index]), 5);
    }
    if (fortsetzung) {
        zeilen.PutText(u2, "*0000", 24);
    } else {
        AltWertText(std::string_view(koppel.m_szWert.data(), koppel.m_szWert.size()), zeilen, u2, 24);
    }
    AltZeichen(zeilen, u2, koppel.m_cCode, 29);
    EmitAltRecord(zeilen, u2);
}

// "U1" of a run of the line's classes (positions from 1).
void WriteAltU1(const CUnt& unt, const CKoppZeile& koppel, std::size_t index, int von, int bis, bool klasseZeigen,
                CAsciZeilen& zeilen)
{
    const int u1 = StartAltRecord(zeilen, "U1");
    if (von > 0 && koppel.m_aKlaIndex.size() != unt.m_apKla.size()) {
        zeilen.PutText(u1, std::string{AltKlasseCode(von), AltKlasseCode(bis)}, 3);
    }
    if (klasseZeigen && index < unt.m_apKla.size()) AltTextToRecord(zeilen, u1, AltShortName(unt.m_apKla[index]), 5, 5);
    AltTextToRecord(zeilen, u1, AltShortName(AltAnPosition(unt.m_apLe, koppel.m_nLeIndex)), 10, 5);
    AltTextToRecord(zeilen, u1, AltShortName(AltAnPosition(unt.m_apFa, koppel.m_nFaIndex)), 15, 5);
    if (koppel.m_nRaumIndex >= 1 && koppel.m_nRaumIndex <= unt.m_aRaumZeilen.size()) {
        const CUntRaumZeile& reihe = unt.m_aRaumZeilen[koppel.m_nRaumIndex - 1U];
        AltTextToRecord(zeilen, u1, AltShortName(reihe.m_pWunschRaum), 25, 5);
        if (reihe.m_pRaum != reihe.m_pWunschRaum) AltTextToRecord(zeilen, u1, AltShortName(reihe.m_pRaum), 20, 5);
    }
}

void WriteAltU0(const CUnt& unt, CAsciZeilen& zeilen, char folge)
{
    const auto leer = [&unt](std::uint8_t bit) { return (unt.m_nLeer & bit) != 0; };
    const int u0 = StartAltRecord(zeilen, "U0");
    AltZahlLinks(zeilen, u0, unt.m_nNummer, 2, 4);
    std::string flags;
    unt.WriteFlagLetters(flags);
    if (flags.find('!') != std::string::npos) zeilen.PutText(u0, "!", 6);
    AltZahlLinks(zeilen, u0, unt.m_nStunden, 7, 2);
    if (!leer(CUnt::kLeerBlock) && !unt.m_aBloecke.empty()) AltZahlLinks(zeilen, u0, unt.m_aBloecke.front(), 9, 2);
    if (!leer(CUnt::kLeerRaumStunden)) AltZahlLinks(zeilen, u0, unt.m_nRaumStunden, 11, 2);
    if (!leer(CUnt::kLeerDoppelMin)) AltZahlLinks(zeilen, u0, unt.m_nDoppelMin, 13, 1);
    if (!leer(CUnt::kLeerDoppelMax)) AltZahlLinks(zeilen, u0, unt.m_nDoppelMax, 14, 1);
    AltZeichen(zeilen, u0, folge != ' ' ? folge : unt.m_cFolgeKla, 15);
    AltZeichen(zeilen, u0, unt.m_cFolgeLe, 16);
    if (!leer(CUnt::kLeerPrioritaet)) AltZahlLinks(zeilen, u0, unt.m_nPrioritaet, 17, 1);
    AltTextToRecord(zeilen, u0, flags, 18, 5);
    AltZeichen(zeilen, u0,
               AltFarbCode((unt.m_nFlags2 & CUnt::kEigeneFarben) != 0, unt.m_nVordergrund, unt.m_nHintergrund), 23);
    AltWertText(std::string_view(unt.m_szWert.data(), unt.m_szWert.size()), zeilen, u0, 24);
}

void WriteAltUnt(const CUnt& unt, CAsciZeilen& zeilen, char folge)
{
    WriteAltBeschreibung('U', unt.m_pBeschreibung, zeilen);
    WriteAltU0(unt, zeilen, folge);
    const int u4 = StartAltRecord(zeilen, "U4");
    AltTextToRecord(zeilen, u4, AltShortName(unt.m_pGru), 2, 5);
    if ((unt.m_nLeer & CUnt::kLeerVon) == 0) AltDatum4(zeilen, u4, unt.m_VonDatum, 13);
    if ((unt.m_nLeer & CUnt::kLeerBis) == 0) AltDatum4(zeilen, u4, unt.m_BisDatum, 17);
    AltZeichen(zeilen, u4, unt.m_cKollision, 22);
    EmitAltRecord(zeilen, u4);
    WriteAltText(zeilen, unt.m_strText1);

    for (std::size_t index = 0; index < unt.m_aKoppZeilen.size(); ++index) {
        const CKoppZeile& koppel = unt.m_aKoppZeilen[index];
        // Every run of consecutive class positions gets its own "U1".
        const std::vector<std::uint8_t>& klassen = koppel.m_aKlaIndex;
        std::size_t start = 0;
        bool fortsetzung = false;
        do {
            std::size_t ende = start;
            while (ende + 1 < klassen.size() && klassen[ende + 1] == klassen[ende] + 1) ++ende;
            const int von = klassen.empty() ? 0 : klassen[start];
            const int bis = klassen.empty() ? 0 : klassen[ende];
            WriteAltU1(unt, koppel, index, von, bis, start == 0, zeilen);
            WriteAltU2(unt, koppel, index, fortsetzung, zeilen);
            fortsetzung = true;
            start = ende + 1;
        } while (start < klassen.size());
        WriteAltText(zeilen, koppel.m_strText1);
    }
    // Classes beyond the coupling lines.
    for (std::size_t k = unt.m_aKoppZeilen.size(); k < unt.m_apKla.size(); ++k) {
        const int u1 = StartAltRecord(zeilen, "U1");
        AltTextToRecord(zeilen, u1, AltShortName(unt.m_apKla[k]), 5, 5);
    }

    // "PL": one group per room row and placed entry, three groups a record.
    // The k-th group of an entry takes the k-th room row the coupling lines
    // name, then the rows in their order.
    std::vector<std::size_t> reihenFolge;
    for (const CKoppZeile& koppel : unt.m_aKoppZeilen) {
        if (koppel.m_nRaumIndex == 0) continue;
        const std::size_t reihe = koppel.m_nRaumIndex - 1U;
        if (std::find(reihenFolge.begin(), reihenFolge.end(), reihe) == reihenFolge.end()) reihenFolge.push_back(reihe);
    }
    const std::size_t reihen = std::max<std::size_t>(unt.m_aRaumZeilen.size(), 1);
    const CZeitraster& raster = TheZeitraster();
    int pl = -1;
    int gruppe = 0;
    for (const CUntStd& eintrag : unt.m_aStd) {
        const CZrStunde* slot = eintrag.IstPlatziert() ? raster.GetStunde(eintrag.m_nStunde) : nullptr;
        if (slot == nullptr) continue;
        for (std::size_t k = 0; k < reihen; ++k) {
            if (pl < 0 || gruppe == 3) {
                pl = StartAltRecord(zeilen, "PL");
                gruppe = 0;
            }
            const int spalte = 2 + 8 * gruppe;
            const std::size_t r = k < reihenFolge.size() ? reihenFolge[k] : k;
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
