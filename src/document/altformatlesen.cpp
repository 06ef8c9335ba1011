// The old data file's reader: the first lines up to the first main record
// are kept as header lines and applied then; every later line is a main
// record (an element, holiday or lesson) or a sub-record of the current
// object. Values out of range are clamped, blank ones take their defaults.

#include "base/programm.h"
#include "document/altformatlesen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixfeld.h"
#include "base/meldung.h"
#include "base/oemzeichensatz.h"
#include "base/schuljahrbasis.h"
#include "base/tageswerte.h"
#include "base/werteinstellungen.h"
#include "document/altformatsatz.h"
#include "document/altsatzlesen.h"
#include "document/datendatei.h"
#include "document/elementsaetze.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"
#include "model/beschreibung.h"
#include "model/detail/untsatzspalten.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/kopfwerte.h"
#include "model/koppzeile.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/lesezustand.h"
#include "model/opteinstellungen.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/schuljahr.h"
#include "model/sttafel.h"
#include "model/sttfach.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untraumzeile.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrstundendef.h"
#include "model/zrtagdef.h"

namespace {

// The reader's state for one file.
struct CAltLeseStand {
    int m_nNullZeilen = 0;          // lines whose second character is '0'
    bool m_bKopfFertig = false;     // the header was applied
    bool m_bTag1 = false;           // day 1 of the "C" lines had periods
    bool m_bU1 = false;             // a "U1" since the lesson's "U0"
    int m_nPlRaum = 0;              // the next room position of "PL" and "PM"
    int m_nPlStd = -1;              // the placement (minute placement for "PM") the last group filled
    CUnt* m_pUnt = nullptr;         // the current lesson
    CUntFolg* m_pFolge = nullptr;   // the current lesson sequence
    std::vector<std::size_t> m_aAlleKlassen;  // coupling lines of the lesson that hold every class
    CBeschreibung* m_pUntBeschreibung = nullptr;  // the description of the lessons that follow
};

struct CAltOptLeserHaken {
    using Typ = AltOptZeileLeser;
};

AltOptZeileLeser& AltOptLeser()
{
    return TheDienste().Wert<CAltOptLeserHaken>();
}

// The read of the school's old-format file in progress.
CAltLeseStand& AltLese() { return TheSchule().Teil<CAltLeseStand>(); }

// ---- Fields ----------------------------------------------------------------------------

// A number with its "not set" bit: blank sets the bit and gives the default.
template <typename T, typename F>
void AltGrenzeLesen(const CAltSatz& satz, int spalte, int breite, int von, int bis, int standard, T& wert, F& flags,
                    unsigned bit)
{
    const bool leer = satz.Leer(spalte, breite);
    wert = static_cast<T>(leer ? standard : std::clamp(TextToInt(satz.Text(spalte, breite)), von, bis));
    flags = static_cast<F>(leer ? (flags | bit) : (flags & ~bit));
}

// A minute field with its "not set" bit: two columns hold plain minutes,
// three or four hours and two minute digits; blank gives the default.
template <typename T, typename F>
void AltMinutenLesen(const CAltSatz& satz, int spalte, int breite, int standard, T& wert, F& flags, unsigned bit)
{
    std::uint16_t minuten = 0;
    const bool leer = ParseFixedTime(minuten, satz.Bytes().data() + spalte, breite, standard) != 0;
    wert = static_cast<T>(minuten);
    flags = static_cast<F>(leer ? (flags | bit) : (flags & ~bit));
}

// mmdd as a date of the current school year; no date when blank.
CDatum AltDatumLesen(const CAltSatz& satz, int spalte)
{
    CDatum datum;
    if (!satz.Leer(spalte, 4)) datum.FromFixedText(satz.Bytes().data() + spalte, 4, 4);
    return datum;
}

void AltFaktorLesen(CElement& element, const CAltSatz& satz, int spalte, int breite)
{
    const std::string text = satz.Text(spalte, breite);
    element.m_szFaktor.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), element.m_szFaktor.size()), element.m_szFaktor.begin());
}

template <typename T>
T* AltAktuell(char art)
{
    CElement* element = TheLeseZustand().m_pElement;
    return element != nullptr && element->m_cArt == art ? dynamic_cast<T*>(element) : nullptr;
}

CElement* AltElement(char art, const std::string& name)
{
    if (name.empty() || name == ".") return nullptr;
    CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr ? liste->FindByName(name, 0) : nullptr;
}

}  // namespace

// ---- Header ----------------------------------------------------------------------------

namespace {

void AltGewichteLesen(const CAltSatz& satz, int von, int bis, int spalte)
{
    std::string& gewichte = TheOptEinstellungen().m_strGewichte;
    gewichte.resize(std::max<std::size_t>(gewichte.size(), COptEinstellungen::kKriterien), COptEinstellungen::kStufeFehlend);
    for (int i = von; i <= bis; ++i) {
        const char zeichen = satz.At(spalte + i - von);
        if (zeichen >= '0' && zeichen <= '9') gewichte[static_cast<std::size_t>(i - 1)] = zeichen;
    }
}

// "C1" to "C7": the day's ranges and break positions.
void AltTagLesen(const CAltSatz& satz, bool plusPausen)
{
    CZeitraster& raster = TheZeitraster();
    const int tag = satz.At(1) - '0';
    int vmErste = satz.Zahl(2, 2, 0, 99, 0);
    int vmLetzte = satz.Zahl(4, 2, 0, 99, 0);
    const int nmErste = satz.Zahl(6, 2, 0, 99, 0);
    const int nmLetzte = satz.Zahl(8, 2, 0, 99, 0);
    CAltLeseStand& stand = AltLese();
    if (vmErste == 0 && nmErste == 0) {
        if (tag == 1) {
            stand.m_bTag1 = false;
        } else if (stand.m_bTag1 || tag > 6) {
            return;
        }
        vmErste = 1;
        vmLetzte = 6;
    } else if (tag == 1) {
        stand.m_bTag1 = true;
    }
    if (raster.GetTagDef(tag) == nullptr) return;
    raster.SetTagesbereich(tag, vmErste, vmLetzte, nmErste, nmLetzte, 0, 0);
    std::string marken;
    for (int spalte = 10; spalte <= 18; spalte += 2) {
        const int position = satz.Zahl(spalte, 2, 0, 99, 0);
        if (position == 0) break;
        const std::string periode = std::to_string(position + 1);
        const std::string zweistellig = std::string(2 - std::min<std::size_t>(periode.size(), 2), ' ') + periode;
        marken += "*" + zweistellig;
        if (plusPausen) marken += "+" + zweistellig;
    }
    if (!marken.empty()) raster.SetPausenText(tag, marken);
    raster.BuildTag(tag);
}

}  // namespace

void ApplyAltHeader(CHDoc& doc)
{
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    COptEinstellungen& opt = TheOptEinstellungen();
    CZeitraster& raster = TheZeitraster();
    bool plusPausen = false;
    bool rasterGesetzt = false;
    for (const std::string& zeile : TheKopfDokumentWerte().m_aAltKopf) {
        // The kept lines are UTF-8; the fields are read from the file's bytes.
        const std::string bytes = doc.Kodieren(zeile);
        std::string alt = bytes;
        ToOldCharset(std::span<char>(alt));
        const CAltSatz satz(doc, alt);
        const std::string_view typ = satz.Roh(0, 2);
        if (typ == "A1") kopf.m_strSchule = satz.Text(2, 28);
        if (typ == "A2") kopf.m_strSchule2 = satz.Text(2, 28);
        if (typ == "A8") kopf.m_strTitel = satz.Text(2, 28);
        if (typ == "A9") kopf.m_strGueltig = satz.Text(2, 28);
        if (typ == "A4") kopf.SetNummer(satz.Zahl(12, 3, 0, CDruckKopfFuss::kMaxNummer, kopf.m_nNummer));
        if (typ == "B1") {
            opt.m_nPlaeneJeSerie = satz.Zahl(21, 1, 1, 9, 1);
            if (satz.At(25) != ' ') opt.m_cStrategie = satz.At(25);
            opt.m_nErhoehung = satz.Zahl(26, 2, 5, 30, 5);
        } else if (typ == "B3") {
            const int erste = satz.At(27) >= '0' && satz.At(27) <= '9' ? satz.At(27) - '0' : 1;
            raster.SetGrunddaten(satz.Zahl(2, 2, 0, 14, 0), satz.Zahl(4, 2, 0, 50, 0), satz.Zahl(6, 2, 0, 50, 0), 0, erste,
                                 satz.Zahl(20, 2, 0, 99, 0), satz.Zahl(22, 2, 0, 99, 0));
            raster.CreateTage();
            rasterGesetzt = true;
            plusPausen = satz.At(8) == '1';
            TheKopfWerte().m_nPausenEinstellung = satz.Zahl(24, 3, 0, 999, 0);
            AltGewichteLesen(satz, 34, 38, 9);
        } else if (typ == "B4") {
            AltGewichteLesen(satz, 1, 28, 2);
        } else if (typ == "B5") {
            AltGewichteLesen(satz, 29, 30, 7);
            AltGewichteLesen(satz, 31, 31, 13);
            AltGewichteLesen(satz, 32, 33, 28);
            if (satz.At(24) == '1' && opt.m_strGewichte.size() >= 24) opt.m_strGewichte[23] = '5';
            opt.m_nNurFreieTage = satz.Zahl(26, 1, 0, 9, 0);
            opt.m_nBedingtFixieren = satz.Zahl(12, 1, 0, 9, 0);
            opt.m_nRaumKapazitaet = satz.Zahl(4, 1, 0, 9, 0);
            opt.m_nProzentKlassenstunden = satz.Zahl(9, 2, 0, 100, 0);
            opt.m_nSchritteJePlan = satz.Zahl(6, 1, 1, 9, 1);
            opt.m_nMaxLetzteVormittag = satz.Zahl(27, 1, 0, 6, 0);
            opt.m_nGrenzstunde = satz.Zahl(5, 1, 0, 50, 0);
        } else if (typ == "B6") {
            kopf.SetFusszeile(satz.Text(2, 28));
        } else if (typ == "B7") {
            std::string fuss = kopf.GetFusszeile();
            fuss.resize(std::max<std::size_t>(fuss.size(), 28), ' ');
            kopf.SetFusszeile(fuss + satz.Text(2, 28));
        } else if (typ >= "C1" && typ <= "C7" && rasterGesetzt) {
            AltTagLesen(satz, plusPausen);
        } else if (typ == "C9") {
            if (!satz.Leer(2, 6)) TheSchuljahr().SetBeginnText(satz.Roh(2, 6));
            if (!satz.Leer(8, 6)) TheSchuljahr().SetEndeText(satz.Roh(8, 6));
            TheSchuljahr().SetWochenTypen(satz.Roh(14, 1));
        } else if (typ == "D1") {
            // The value calculation's switches; a blank never clears one.
            WertEinstellungen werte = GetWertEinstellungen();
            for (const auto& [spalte, bit] : altsatz::kAltWertSchalter) {
                if (satz.At(spalte) == '1') werte.m_nFlags |= bit;
            }
            SetWertEinstellungen(werte);
        }
        if (typ == "B9" && AltOptLeser() != nullptr) AltOptLeser()(zeile);
        // Gap: "B2" (a settings text nothing reads) and "B1" column 28 (an optimiser run's option bit, out of the file's reach) stay in the kept lines.
    }
    AltLese().m_pFolge = nullptr;
}

// ---- Element records -------------------------------------------------------------------

namespace {

// "Z1": range groups and, for classes and teachers, count groups.
void AltZeitwunschLesen(const CAltSatz& satz, CZeitwunschArray& werte, CTagesWerte* tagesWerte, bool gang)
{
    const CZeitraster& raster = TheZeitraster();
    for (const int start : {2, 11, 20}) {
        const char art = satz.At(start);
        if (art == '1') {
            const char zeichen = satz.At(start + 1);
            int wert = zeichen >= '0' && zeichen <= '9' ? zeichen - '0' : (zeichen >= 'A' && zeichen <= 'Z' ? zeichen - 'A' + 10 : -1);
            if (gang) {
                if (wert < 4) continue;
                wert -= 3;
            } else if (wert <= 0 || wert > 6) {
                continue;
            }
            const auto tagVon = satz.At(start + 2);
            const auto tagBis = satz.At(start + 6);
            const int p1 = satz.Zahl(start + 3, 2, 0, 99, 0);
            const int p2 = satz.Zahl(start + 7, 2, 0, 99, 0);
            werte.EnsureSize();
            const auto setzen = [&](char tagZeichen, int periode) {
                for (int tag = 1; tag <= raster.GetTage(); ++tag) {
                    if (tagZeichen != '*' && tagZeichen - '0' != tag) continue;
                    const int stunde = raster.GetStundenNr(tag, periode);
                    if (stunde > 0) werte.Set(stunde, static_cast<std::uint8_t>(wert));
                }
            };
            if (satz.At(start + 5) == '-') {
                const int d1 = tagVon == '*' ? 1 : tagVon - '0';
                const int d2 = tagVon == '*' ? raster.GetTage() : tagBis - '0';
                for (int tag = d1; tag <= d2; ++tag) {
                    for (int periode = p1; periode <= p2; ++periode) setzen(static_cast<char>('0' + tag), periode);
                }
            } else {
                setzen(tagVon, p1);
                setzen(tagBis, p2);
            }
        } else if (art == '2' && tagesWerte != nullptr) {
            for (const int unter : {start + 1, start + 5}) {
                const char erstes = satz.At(unter);
                if (erstes < '1' || erstes > '6') continue;
                const char zweites = satz.At(unter + 1);
                const char buchstabe = satz.At(unter + 3);
                if (zweites == '0' || zweites == ' ') {
                    // A week entry: word, count, letter.
                    if (erstes > '3') continue;
                    const int zahl = std::min(satz.Zahl(unter + 2, 1, 0, 9, 0), 7);
                    const std::string_view buchstaben = "VNTH";
                    const std::size_t pos = buchstaben.find(buchstabe);
                    if (pos == std::string_view::npos) continue;
                    std::uint32_t& wort = tagesWerte->m_Frei[static_cast<std::size_t>(erstes - '1')];
                    const int shift = static_cast<int>(pos) * 3;
                    wort = (wort & ~(7U << shift)) | (static_cast<std::uint32_t>(zahl) << shift);
                } else {
                    // A day entry: count, day, letter.
                    const std::string_view buchstaben = "VNT";
                    const std::size_t pos = buchstaben.find(buchstabe);
                    if (pos == std::string_view::npos) continue;
                    const int shift = static_cast<int>(pos) * 3;
                    const auto zahl = static_cast<std::uint32_t>(erstes - '0');
                    for (int tag = 1; tag <= std::min(raster.GetTage(), CTagesWerte::kWochentage - 1); ++tag) {
                        if (zweites != '*' && zweites - '0' != tag) continue;
                        std::uint32_t& wort = tagesWerte->m_Tag[static_cast<std::size_t>(tag)];
                        wort = (wort & ~(7U << shift) & ~(7U << (shift + CTagesWerte::kGespeichert))) | (zahl << shift) |
                               (zahl << (shift + CTagesWerte::kGespeichert));
                    }
                }
            }
        }
        // Gap: no rule gives how a count group of another element merges
        // into its time requests, so it is skipped.
    }
}

void AltKlaLesen(CKla& kla, const CAltSatz& satz)
{
    const std::string_view typ = satz.Roh(0, 2);
    if (typ == "K1") {
        kla.ReadFlagLetters(satz.Text(2, 5));
        AltFarbeLesen(kla, satz.At(7));
        AltGrenzeLesen(satz, 8, 2, 0, 99, 0, kla.m_nStdProTagMin, kla.m_nGrenzFlags, CKlaLe::kStdMinLeer);
        AltGrenzeLesen(satz, 10, 2, kla.m_nStdProTagMin, 99, 99, kla.m_nStdProTagMax, kla.m_nGrenzFlags, CKlaLe::kStdMaxLeer);
        AltGrenzeLesen(satz, 12, 1, 0, 99, 0, kla.m_nMittagMin, kla.m_nGrenzFlags, CKlaLe::kMittagMinLeer);
        AltGrenzeLesen(satz, 13, 1, kla.m_nMittagMin, 99, 99, kla.m_nMittagMax, kla.m_nGrenzFlags, CKlaLe::kMittagMaxLeer);
        AltGrenzeLesen(satz, 15, 1, 0, 99, 99, kla.m_nHfFolgeMax, kla.m_nKlaFlagsA, CKla::kHfFolgeLeer);
        AltGrenzeLesen(satz, 16, 1, 0, 99, 99, kla.m_nHfTagMax, kla.m_nKlaFlagsA, CKla::kHfTagLeer);
        kla.m_cKlGruppe = satz.At(17) > ' ' ? satz.At(17) : 0;
        AltGrenzeLesen(satz, 18, 2, 0, 99, 0, kla.m_nJahrgang, kla.m_nKlaFlagsB, CKla::kJahrgangLeer);
        kla.m_strAbtName = satz.Text(21, 4);
        AltFaktorLesen(kla, satz, 25, 5);
    } else if (typ == "K2") {
        AltGrenzeLesen(satz, 2, 3, 0, 999, 0, kla.m_nWeiblich, kla.m_nKlaFlagsA, CKla::kWeiblichLeer);
        AltGrenzeLesen(satz, 6, 3, 0, 999, 0, kla.m_nMaennlich, kla.m_nKlaFlagsA, CKla::kMaennlichLeer);
        kla.m_strKlassenlehrer = satz.Text(10, 5);
        if (!satz.Leer(15, 4)) {
            kla.m_DatumVon = AltDatumLesen(satz, 15);
            kla.m_nKlaFlagsA &= static_cast<std::uint8_t>(~CKla::kVonLeer);
        }
        if (!satz.Leer(19, 4)) {
            kla.m_DatumBis = AltDatumLesen(satz, 19);
            kla.m_nKlaFlagsA &= static_cast<std::uint8_t>(~CKla::kBisLeer);
        }
    } else if (typ == "K4") {
        kla.m_strVorjahrName = satz.Text(7, 5);
        kla.m_TagesWerte.m_nGrenzen[0] = static_cast<std::uint8_t>(satz.Zahl(12, 2, 0, 99, 0));
        kla.m_TagesWerte.m_nGrenzen[1] = static_cast<std::uint8_t>(satz.Zahl(14, 2, kla.m_TagesWerte.m_nGrenzen[0], 99, 0));
        kla.m_TagesWerte.m_nGrenzen[2] = static_cast<std::uint8_t>(satz.Zahl(16, 1, 0, 6, 0));
    } else if (typ == "K3") {
        AltMinutenLesen(satz, 2, 4, 0, kla.m_nMinutenProTagMin, kla.m_nGrenzFlags, CKlaLe::kMinutenMinLeer);
        AltMinutenLesen(satz, 6, 4, 0, kla.m_nMinutenProTagMax, kla.m_nGrenzFlags2, CKlaLe::kMinutenMaxLeer);
        AltMinutenLesen(satz, 10, 3, 0, kla.m_nMittagMinutenMin, kla.m_nGrenzFlags2, CKlaLe::kMittagMinutenMinLeer);
        AltMinutenLesen(satz, 13, 3, 0, kla.m_nMittagMinutenMax, kla.m_nGrenzFlags2, CKlaLe::kMittagMinutenMaxLeer);
        AltMinutenLesen(satz, 16, 2, 0, kla.m_nMinPause, kla.m_nStpFlags, CStpEl::kPauseLeer);
        AltMinutenLesen(satz, 18, 3, 0, kla.m_nPausenMax, kla.m_nKlaFlagsB, CKla::kPausenLeer);
        AltMinutenLesen(satz, 21, 3, 0, kla.m_nHfZeitMax, kla.m_nKlaFlagsB, CKla::kHfZeitLeer);
    }
}

void AltLeLesen(CLe& le, const CAltSatz& satz)
{
    const std::string_view typ = satz.Roh(0, 2);
    if (typ == "L1") {
        le.ReadFlagLetters(satz.Text(2, 5));
        AltFarbeLesen(le, satz.At(7));
        AltGrenzeLesen(satz, 8, 2, 0, 99, 0, le.m_nStdProTagMin, le.m_nGrenzFlags, CKlaLe::kStdMinLeer);
        AltGrenzeLesen(satz, 10, 2, le.m_nStdProTagMin, 99, 99, le.m_nStdProTagMax, le.m_nGrenzFlags, CKlaLe::kStdMaxLeer);
        AltGrenzeLesen(satz, 12, 1, 0, 99, 0, le.m_nHohlMin, le.m_nLeFlagsB, CLe::kHohlMinLeer);
        AltGrenzeLesen(satz, 13, 1, le.m_nHohlMin, 99, 99, le.m_nHohlMax, le.m_nLeFlagsB, CLe::kHohlMaxLeer);
        AltGrenzeLesen(satz, 14, 1, 0, 99, 0, le.m_nMittagMin, le.m_nGrenzFlags, CKlaLe::kMittagMinLeer);
        AltGrenzeLesen(satz, 15, 1, le.m_nMittagMin, 99, 99, le.m_nMittagMax, le.m_nGrenzFlags, CKlaLe::kMittagMaxLeer);
        AltGrenzeLesen(satz, 16, 1, 0, 99, 99, le.m_nFolgeMax, le.m_nLeFlagsB, CLe::kFolgeLeer);
        int soll = 0;
        AltGrenzeLesen(satz, 17, 4, 0, 9999, 2000, soll, le.m_nLeFlagsB, CLe::kWochenSollLeer);
        le.m_nWochenSoll = soll * 10;
        le.m_aAbtNamen.clear();
        if (!satz.Leer(21, 4)) le.m_aAbtNamen.push_back(satz.Text(21, 4));
        AltFaktorLesen(le, satz, 25, 5);
    } else if (typ == "L4") {
        le.m_strPersonalNr = satz.Text(2, 13);
        le.m_strStatus = satz.Text(15, 6);
        for (const int spalte : {21, 25}) {
            if (!satz.Leer(spalte, 4)) le.m_aAbtNamen.push_back(satz.Text(spalte, 4));
        }
        if (satz.At(29) > ' ') SetElementMerkmale(&le, std::string(1, satz.At(29)));
    } else if (typ == "L5") {
        std::uint32_t aufsicht = 0;
        AltGrenzeLesen(satz, 2, 2, 0, 255, 999, aufsicht, le.m_nLeFlagsA, CLe::kAufsichtLeer);
        le.m_nAufsichtMax = aufsicht;
        AltGrenzeLesen(satz, 4, 1, 0, 99, 0, le.m_nTagesrandPause, le.m_nLeFlagsB, CLe::kTagesrandLeer);
        AltGrenzeLesen(satz, 6, 6, 0, 9999999, 0, le.m_nJahresSoll, le.m_nLeFlagsB, CLe::kJahresSollLeer);
        le.m_TagesWerte.m_nGrenzen[0] = static_cast<std::uint8_t>(satz.Zahl(12, 2, 0, 99, 0));
        le.m_TagesWerte.m_nGrenzen[1] = static_cast<std::uint8_t>(satz.Zahl(14, 2, le.m_TagesWerte.m_nGrenzen[0], 99, 0));
        le.m_TagesWerte.m_nGrenzen[2] = static_cast<std::uint8_t>(satz.Zahl(16, 1, 0, 6, 0));
    } else if (typ == "L3") {
        for (const int start : {2, 16}) {
            if (satz.At(start) == ' ') continue;
            CLbef lbef;
            lbef.m_strFach = satz.Text(start, 5);
            AltGrenzeLesen(satz, start + 5, 2, 0, 99, 0, lbef.m_nVon, lbef.m_nFlags, CLbef::kVonLeer);
            AltGrenzeLesen(satz, start + 7, 2, lbef.m_nVon, 99, lbef.m_nVon, lbef.m_nBis, lbef.m_nFlags, CLbef::kBisLeer);
            le.m_aLbef.push_back(lbef);
        }
    } else if (typ == "L2") {
        AltMinutenLesen(satz, 2, 4, 0, le.m_nMinutenProTagMin, le.m_nGrenzFlags, CKlaLe::kMinutenMinLeer);
        AltMinutenLesen(satz, 6, 4, CKlaLe::kGanzerTag, le.m_nMinutenProTagMax, le.m_nGrenzFlags2, CKlaLe::kMinutenMaxLeer);
        AltMinutenLesen(satz, 10, 3, 0, le.m_nHohlZeitMin, le.m_nLeFlagsC, CLe::kHohlZeitLeer);
        AltMinutenLesen(satz, 13, 4, 0, le.m_nPausenZeitMax, le.m_nLeFlagsC, CLe::kPausenZeitLeer);
        AltMinutenLesen(satz, 17, 3, 0, le.m_nMittagMinutenMin, le.m_nGrenzFlags2, CKlaLe::kMittagMinutenMinLeer);
        AltMinutenLesen(satz, 20, 3, CKlaLe::kMittagMinutenStandard, le.m_nMittagMinutenMax, le.m_nGrenzFlags2,
                        CKlaLe::kMittagMinutenMaxLeer);
        AltMinutenLesen(satz, 23, 2, CStpEl::kStandardPause, le.m_nMinPause, le.m_nStpFlags, CStpEl::kPauseLeer);
    }
}

void AltRaumLesen(CRaum& raum, const CAltSatz& satz)
{
    if (satz.Roh(0, 2) == "R1") {
        raum.ReadFlagLetters(satz.Text(2, 5));
        AltFarbeLesen(raum, satz.At(7));
        raum.m_cDisloz = satz.At(8);
        AltGrenzeLesen(satz, 9, 1, 0, 4, 2, raum.m_nGewicht, raum.m_nRaumFlags, CRaum::kGewichtLeer);
        AltGrenzeLesen(satz, 10, 3, 0, 999, 0, raum.m_nKapazitaet, raum.m_nRaumFlags, CRaum::kKapazitaetLeer);
        if (satz.At(20) > ' ') SetElementMerkmale(&raum, std::string(1, satz.At(20)));
        raum.m_strAbtName = satz.Text(21, 5);
    } else {
        raum.m_strGang1 = satz.Text(2, 5);
        raum.m_strGang2 = satz.Text(7, 5);
    }
}

// "F2" and "F3": the subject's minute limits; limit i is "not set" by bit
// 0x02 << i of the subject's blank flags.
void AltFaMinutenLesen(CFa& fa, const CAltSatz& satz)
{
    struct CFeld {
        CFa::Minuten grenze;
        int spalte;
        int breite;
    };
    static constexpr CFeld kF2[] = {
        {CFa::kWocheMin, 2, 4},     {CFa::kWocheMax, 6, 4}, {CFa::kNachmittagMin, 10, 4},
        {CFa::kNachmittagMax, 14, 4}, {CFa::kPause1, 18, 2}, {CFa::kPause2, 20, 2},
    };
    static constexpr CFeld kF3[] = {{CFa::kStunde, 2, 3}};
    const bool f2 = satz.Roh(0, 2) == "F2";
    for (const CFeld& feld : f2 ? std::span<const CFeld>(kF2) : std::span<const CFeld>(kF3)) {
        // The old format's defaults: an open week and afternoon, breaks of
        // five minutes, no lesson length.
        const int standard = feld.grenze == CFa::kStunde ? 0 : CFa::kMinutenStandard[feld.grenze];
        AltMinutenLesen(satz, feld.spalte, feld.breite, standard, fa.m_aMinuten[feld.grenze], fa.m_nLeer,
                        0x02U << feld.grenze);
    }
}

void AltFaLesen(CFa& fa, const CAltSatz& satz)
{
    const std::string_view typ = satz.Roh(0, 2);
    if (typ == "F2" || typ == "F3") AltFaMinutenLesen(fa, satz);
    if (typ != "F1") return;
    constexpr unsigned kAltLesenWochenMinLeer = 0x01;
    constexpr unsigned kAltLesenNachmittagMinLeer = 0x01;
    constexpr unsigned kAltLesenNachmittagMaxLeer = 0x02;
    fa.ReadFlagLetters(satz.Text(2, 5));
    AltFarbeLesen(fa, satz.At(7));
    AltGrenzeLesen(satz, 8, 2, 0, 99, 0, fa.m_nWochenMin, fa.m_nLeer, kAltLesenWochenMinLeer);
    AltGrenzeLesen(satz, 10, 2, fa.m_nWochenMin, 99, 99, fa.m_nWochenMax, fa.m_nCodes2, CFa::kWochenMaxLeer);
    if (!satz.Leer(10, 2) && TextToInt(satz.Text(10, 2)) == 0) {
        fa.m_nWochenMax = 99;
        fa.m_nCodes2 |= CFa::kWochenMaxLeer;
    }
    AltGrenzeLesen(satz, 12, 2, 0, fa.m_nWochenMax, 0, fa.m_nNachmittagMin, fa.m_nCodes2, kAltLesenNachmittagMinLeer);
    AltGrenzeLesen(satz, 14, 2, fa.m_nNachmittagMin, fa.m_nWochenMax, 99, fa.m_nNachmittagMax, fa.m_nCodes2,
                   kAltLesenNachmittagMaxLeer);
    fa.m_cFolgeKla = satz.At(16) > ' ' ? satz.At(16) : 0;
    fa.m_cFolgeLe = satz.At(17) > ' ' ? satz.At(17) : 0;
    fa.m_aMerkmale.clear();
    if (satz.At(19) > ' ') SetElementMerkmale(&fa, std::string(1, satz.At(19)));
    fa.m_strFachgruppe = satz.Text(20, 5);
    AltFaktorLesen(fa, satz, 25, 5);
}

void AltGruLesen(CGru& gru, const CAltSatz& satz)
{
    const std::string_view typ = satz.Roh(0, 2);
    if (typ == "G1") {
        gru.ReadFlagLetters(satz.Text(2, 5));
        AltFarbeLesen(gru, satz.At(7));
        if (!satz.Leer(13, 4)) {
            gru.m_Von = AltDatumLesen(satz, 13);
            gru.m_nDatumFlags &= static_cast<std::uint8_t>(~CGru::kVonLeer);
        }
        if (!satz.Leer(17, 4)) {
            gru.m_Bis = AltDatumLesen(satz, 17);
            gru.m_nDatumFlags &= static_cast<std::uint8_t>(~CGru::kBisLeer);
        }
        CSchuljahr& jahr = TheSchuljahr();
        if (jahr.m_nWochenTypen < 8) jahr.m_nWochenTypen = 8;
        std::uint16_t maske = 0;
        for (int i = 0; i < 8; ++i) {
            if (satz.At(22 + i) == 'X' || satz.At(22 + i) == 'x') maske = static_cast<std::uint16_t>(maske | (1U << (15 - i)));
        }
        gru.m_nWochentypen = maske;
    } else if (typ == "G2") {
        AltFaktorLesen(gru, satz, 23, 7);
    } else if (typ == "G5" && !satz.Leer(2, 4)) {
        gru.m_aUnterbrechungen.push_back({AltDatumLesen(satz, 2), AltDatumLesen(satz, 6)});
    }
}

void AltGangLesen(CGang& gang, const CAltSatz& satz)
{
    if (satz.Roh(0, 2) != "PN") return;
    const CZeitraster& raster = TheZeitraster();
    for (const int start : {2, 10, 18}) {
        if (satz.Leer(start + 3, 5)) continue;
        const int tag = satz.At(start) - '0';
        const int pause = satz.Zahl(start + 1, 2, 0, 99, 0);
        if (tag < 1 || tag > raster.GetTage() || raster.GetStundenNr(tag, pause) == 0) continue;
        CAufsichtEintrag eintrag;
        eintrag.m_nWochentag = static_cast<std::uint16_t>(tag);
        eintrag.m_nPause = static_cast<std::uint16_t>(pause);
        eintrag.m_strName = satz.Text(start + 3, 5);
        gang.m_aAufsichten.push_back(eintrag);
    }
}

void AltStTafelLesen(CStTafel& tafel, const CAltSatz& satz)
{
    const std::string name = satz.Text(2, 5);
    if (name.empty()) return;
    CSttFach fach;
    fach.m_strFach = name;
    AltGrenzeLesen(satz, 7, 2, 0, 99, 0, fach.m_nWochenMin, fach.m_nFlags, CSttFach::kWochenMinLeer);
    AltGrenzeLesen(satz, 9, 2, fach.m_nWochenMin, 99, 99, fach.m_nWochenMax, fach.m_nFlags, CSttFach::kWochenMaxLeer);
    AltGrenzeLesen(satz, 11, 2, 0, 99, 0, fach.m_nDoppelMin, fach.m_nFlags, CSttFach::kDoppelMinLeer);
    AltGrenzeLesen(satz, 13, 2, fach.m_nDoppelMin, 99, 99, fach.m_nDoppelMax, fach.m_nFlags, CSttFach::kDoppelMaxLeer);
    tafel.m_aFaecher.push_back(fach);
}

void AltFerienLesen(CFerien& ferien, const CAltSatz& satz)
{
    if (satz.Leer(2, 1) || satz.Leer(6, 1)) return;
    ferien.m_Von = AltDatumLesen(satz, 2);
    ferien.m_Bis = AltDatumLesen(satz, 6);
    CSchuljahrBasis& jahr = TheSchuljahr();
    if (ferien.m_Von.GetTag() <= jahr.GetBeginn().GetTag() && ferien.m_Bis.GetTag() >= jahr.GetEnde().GetTag()) {
        ferien.m_Von.Reset();
        ferien.m_Bis.Reset();
    }
    const char code = satz.At(10);
    ferien.m_nWocheNach = static_cast<std::uint8_t>(code >= 'A' && code <= 'H' ? code - 'A' + 1 : 0);
}

}  // namespace

// ---- Lessons ---------------------------------------------------------------------------

namespace {

int AltKlasseDecode(char zeichen)
{
    if (zeichen >= '0' && zeichen <= '9') return zeichen - '0';
    if (zeichen >= 'A' && zeichen <= 'Z') return zeichen - 'A' + 10;
    if (zeichen >= 'a' && zeichen <= 'z') return zeichen - 'a' + 10;
    return 0;
}

// The element's position (from 1) in the list, appended when missing; 0
// for no element.
template <typename T>
int AltPositionIn(std::vector<T*>& liste, T* element)
{
    if (element == nullptr) return 0;
    auto it = std::find(liste.begin(), liste.end(), element);
    if (it == liste.end()) {
        liste.push_back(element);
        it = liste.end() - 1;
    }
    return static_cast<int>(it - liste.begin()) + 1;
}

// A teacher name beginning with "?" or a subject name beginning with a
// digit that matches nothing creates the element.
CElement* AltElementOderNeu(char art, const std::string& name)
{
    CElement* element = AltElement(art, name);
    if (element != nullptr || name.empty() || name == ".") return element;
    const bool neu = (art == 'L' && name.front() == '?') || (art == 'F' && name.front() >= '0' && name.front() <= '9');
    if (!neu) return nullptr;
    CLeseZustand& zustand = TheLeseZustand();
    CElement* vorher = zustand.m_pElement;
    ReadElementMain(art, std::string{art, '0'} + name);
    CElement* erzeugt = AltElement(art, name);
    zustand.m_pElement = vorher;
    return erzeugt;
}

void AltU0Lesen(const CAltSatz& satz)
{
    CAltLeseStand& stand = AltLese();
    TheLeseZustand().m_pElement = nullptr;
    auto neu = std::make_unique<CUnt>();
    CUnt* unt = TheUntListe().Add(std::move(neu));
    stand.m_pUnt = unt;
    stand.m_bU1 = false;
    stand.m_aAlleKlassen.clear();
    TheUntListe().ClearAenderung(CUntListe::kStdVorbereitet);
    unt->m_nNummer = satz.Zahl(2, 4, 0, 9999, 0);
    unt->m_pBeschreibung = stand.m_pUntBeschreibung;
    std::string flags = satz.Text(18, 5);
    if (satz.At(6) == '!') flags += '!';
    unt->m_nStunden = static_cast<std::uint8_t>(satz.Zahl(7, 2, 0, 99, 0));
    const int stunden = unt->m_nStunden;
    if (!satz.Leer(9, 2)) {
        const int block = satz.Zahl(9, 2, 0, stunden, 0);
        if (block > 2) unt->m_aBloecke.push_back(static_cast<std::uint8_t>(block));
        unt->m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerBlock);
    }
    AltGrenzeLesen(satz, 11, 2, 0, stunden, stunden, unt->m_nRaumStunden, unt->m_nLeer, CUnt::kLeerRaumStunden);
    AltGrenzeLesen(satz, 13, 1, 0, stunden / 2 + 1, 0, unt->m_nDoppelMin, unt->m_nLeer, CUnt::kLeerDoppelMin);
    AltGrenzeLesen(satz, 14, 1, unt->m_nDoppelMin, stunden / 2 + 1, 0, unt->m_nDoppelMax, unt->m_nLeer, CUnt::kLeerDoppelMax);
    const char folge = satz.At(15);
    if (folge == 'X') {
        auto neueFolge = std::make_unique<CUntFolg>();
        neueFolge->m_cArt = CUntFolg::kAltFolge;
        neueFolge->m_strName = std::to_string(unt->m_nNummer);
        neueFolge->m_apUnterrichte.push_back(unt);
        stand.m_pFolge = neueFolge.get();
        TheDaten().m_apUntFolgen.push_back(std::move(neueFolge));
    } else if (folge == 'Y') {
        if (stand.m_pFolge != nullptr) stand.m_pFolge->m_apUnterrichte.push_back(unt);
    } else if (folge > ' ') {
        unt->m_cFolgeKla = folge;
        unt->m_nZustand1 &= static_cast<std::uint8_t>(~CUnt::kZ1FolgeKlaLeer);
    } else {
        unt->m_nZustand1 |= CUnt::kZ1FolgeKlaLeer;
    }
    if (satz.At(16) > ' ') {
        unt->m_cFolgeLe = satz.At(16);
        unt->m_nZustand1 &= static_cast<std::uint8_t>(~CUnt::kZ1FolgeLeLeer);
    } else {
        unt->m_nZustand1 |= CUnt::kZ1FolgeLeLeer;
    }
    AltGrenzeLesen(satz, 17, 1, 0, 9, 5, unt->m_nPrioritaet, unt->m_nLeer, CUnt::kLeerPrioritaet);
    unt->ReadFlagLetters(flags);
    std::uint32_t vorne = 0;
    std::uint32_t hinten = 0;
    if (altsatz::AltFarbeAusCode(satz.At(23), vorne, hinten)) {
        unt->m_nFlags2 |= CUnt::kEigeneFarben;
        unt->m_nVordergrund = vorne == hinten ? 0 : vorne;
        unt->m_nHintergrund = vorne == hinten ? 0xFFFFFF : hinten;
    }
    const std::string wert = satz.Text(24, 5);
    unt->m_szWert.fill(' ');
    std::copy_n(wert.begin(), std::min(wert.size(), unt->m_szWert.size()), unt->m_szWert.begin());
}

void AltU1Lesen(CUnt& unt, const CAltSatz& satz)
{
    CAltLeseStand& stand = AltLese();
    stand.m_bU1 = true;
    TheUntListe().ClearAenderung(CUntListe::kStdVorbereitet);
    auto* kla = dynamic_cast<CKla*>(AltElement('K', satz.Text(5, 5)));
    auto* le = dynamic_cast<CLe*>(AltElementOderNeu('L', satz.Text(10, 5)));
    auto* fa = dynamic_cast<CFa*>(AltElementOderNeu('F', satz.Text(15, 5)));
    auto* raum = dynamic_cast<CRaum*>(AltElement('R', satz.Text(20, 5)));
    auto* wunsch = dynamic_cast<CRaum*>(AltElement('R', satz.Text(25, 5)));
    if (kla != nullptr) AltPositionIn(unt.m_apKla, kla);
    CKoppZeile zeile;
    zeile.m_nLeIndex = static_cast<std::uint8_t>(AltPositionIn(unt.m_apLe, le));
    zeile.m_nFaIndex = static_cast<std::uint8_t>(AltPositionIn(unt.m_apFa, fa));
    if (raum == nullptr) raum = wunsch;
    int reihe = 0;
    for (std::size_t i = 0; i < unt.m_aRaumZeilen.size() && reihe == 0; ++i) {
        const CUntRaumZeile& r = unt.m_aRaumZeilen[i];
        if ((raum != nullptr && r.m_pRaum == raum) || (raum == nullptr && wunsch != nullptr && r.m_pWunschRaum == wunsch)) {
            reihe = static_cast<int>(i) + 1;
        }
    }
    if (reihe == 0 && raum != nullptr) {
        CUntRaumZeile& neu = unt.m_aRaumZeilen.emplace_back();
        neu.m_pRaum = raum;
        neu.m_pWunschRaum = wunsch;
        reihe = static_cast<int>(unt.m_aRaumZeilen.size());
    }
    zeile.m_nRaumIndex = static_cast<std::uint8_t>(reihe);
    const int von = AltKlasseDecode(satz.At(3));
    const int bis = AltKlasseDecode(satz.At(4));
    const bool alle = von == 0 && bis == 0;
    if (!alle && bis >= von) {
        for (int k = von; k <= bis; ++k) zeile.m_aKlaIndex.push_back(static_cast<std::uint8_t>(k));
    }
    if (alle && zeile.m_nLeIndex == 0 && zeile.m_nFaIndex == 0 && zeile.m_nRaumIndex == 0) return;
    unt.m_aKoppZeilen.push_back(zeile);
    if (alle) stand.m_aAlleKlassen.push_back(unt.m_aKoppZeilen.size() - 1);
    // A line without a class run holds every class of the lesson.
    for (const std::size_t index : stand.m_aAlleKlassen) {
        std::vector<std::uint8_t>& klassen = unt.m_aKoppZeilen[index].m_aKlaIndex;
        klassen.clear();
        for (std::size_t k = 1; k <= unt.m_apKla.size(); ++k) klassen.push_back(static_cast<std::uint8_t>(k));
    }
}

void AltU2Lesen(CUnt& unt, const CAltSatz& satz)
{
    CAltLeseStand& stand = AltLese();
    if (!stand.m_bU1) return;
    if (unt.m_aKoppZeilen.empty()) unt.m_aKoppZeilen.emplace_back();
    CKoppZeile& zeile = unt.m_aKoppZeilen.back();
    if (satz.Roh(24, 5) == "*0000" && unt.m_aKoppZeilen.size() >= 2) {
        // A further run of the line before, after a break in its classes.
        const std::vector<std::uint8_t> klassen = std::move(unt.m_aKoppZeilen.back().m_aKlaIndex);
        unt.m_aKoppZeilen.pop_back();
        std::vector<std::uint8_t>& vorher = unt.m_aKoppZeilen.back().m_aKlaIndex;
        vorher.insert(vorher.end(), klassen.begin(), klassen.end());
        return;
    }
    AltGrenzeLesen(satz, 2, 3, 0, 999, 0, zeile.m_nSchueler1, zeile.m_nFlags, CKoppZeile::kAnzahl1Leer);
    if (satz.At(5) > ' ' && !unt.m_apKla.empty()) {
        unt.m_aKlaZeichen.resize(std::max(unt.m_aKlaZeichen.size(), unt.m_apKla.size()), ' ');
        unt.m_aKlaZeichen[unt.m_apKla.size() - 1] = static_cast<std::uint8_t>(satz.At(5));
    }
    const std::string wert = satz.Text(24, 5);
    zeile.m_szWert.fill(' ');
    std::copy_n(wert.begin(), std::min(wert.size(), zeile.m_szWert.size()), zeile.m_szWert.begin());
    zeile.m_cCode = satz.At(29);
}

// The first placement record after a "U1" resets the lesson's placements.
void AltPlatzierungenBeginnen(CUnt& unt)
{
    CAltLeseStand& stand = AltLese();
    if (!stand.m_bU1) return;
    unt.ClearStunden();
    stand.m_bU1 = false;
    stand.m_nPlStd = -1;
}

// The room position a placement group fills: 0 in a placement just made or
// another than the group before filled, else the one after that group's.
int AltRaumPosition(bool neu, int index)
{
    CAltLeseStand& stand = AltLese();
    const int position = neu || index != stand.m_nPlStd ? 0 : stand.m_nPlRaum + 1;
    stand.m_nPlStd = index;
    stand.m_nPlRaum = position;
    return position;
}

void AltPlLesen(CUnt& unt, const CAltSatz& satz)
{
    AltPlatzierungenBeginnen(unt);
    const CZeitraster& raster = TheZeitraster();
    int gruppe = 0;
    for (const int start : {2, 10, 18}) {
        const int tag = satz.At(start) - '0';
        const int periode = satz.Zahl(start + 1, 2, 0, 99, 0);
        const char marke = satz.At(26 + gruppe++);
        if (tag < 1 || tag > raster.GetTage() || raster.GetStundenNr(tag, periode) == 0) continue;
        bool neu = false;
        CUntStd* std = unt.PlaceAt(tag, periode, 0, neu);
        if (std == nullptr) continue;
        const int position = AltRaumPosition(neu, static_cast<int>(std - unt.m_aStd.data()));
        const std::size_t reihen = std::max<std::size_t>(unt.m_aRaumZeilen.size(), 1);
        if (static_cast<std::size_t>(position) >= reihen) continue;
        if (std->m_apRaeume.size() < reihen) std->m_apRaeume.resize(reihen, nullptr);
        std->m_apRaeume[static_cast<std::size_t>(position)] = dynamic_cast<CRaum*>(AltElement('R', satz.Text(start + 3, 5)));
        if (marke == 'X' || marke == 'x') std->m_nFlags |= CUntStd::kFixiert;
    }
}

// "PM": two minute placements (columns 2 and 16: day, start hhmm, length
// hmm, room). A day and start already in the lesson's minute list take the
// room into their next room position.
void AltPmLesen(CUnt& unt, const CAltSatz& satz)
{
    AltPlatzierungenBeginnen(unt);
    if (unt.m_pMinStd == nullptr) unt.m_pMinStd = std::make_unique<CUntStdListe>();
    CUntStdListe& liste = *unt.m_pMinStd;
    for (const int start : {2, 16}) {
        const int tag = satz.At(start) - '0';
        const std::string beginnText(satz.Roh(start + 1, 4));
        std::uint16_t beginn = 0;
        ParseHhmm(beginn, beginnText.c_str());
        // The list counts five-minute steps from the earliest start.
        if (tag < 1 || tag > TheZeitraster().GetTage() || beginn < untsatz::kErsteMinute) continue;
        const auto schritt = static_cast<std::uint16_t>(untsatz::MinutenZuSchritten(beginn));
        int index = 0;
        while (index < liste.GetAnzahl() &&
               (liste.GetAt(index)->m_nTag != tag || liste.GetAt(index)->m_nBeginn != schritt)) {
            ++index;
        }
        const bool neu = index == liste.GetAnzahl();
        if (neu) {
            CUntStd platz;
            platz.m_nTag = static_cast<std::uint8_t>(tag);
            platz.m_nBeginn = schritt;
            liste.Add(platz);
        }
        CUntStd& platz = *liste.GetAt(index);
        const auto stelle = static_cast<std::size_t>(AltRaumPosition(neu, index));
        if (!unt.m_aRaumZeilen.empty() && stelle >= unt.m_aRaumZeilen.size()) continue;
        if (platz.m_apRaeume.size() <= stelle) platz.m_apRaeume.resize(stelle + 1, nullptr);
        platz.m_apRaeume[stelle] = dynamic_cast<CRaum*>(AltElement('R', satz.Text(start + 8, 5)));
        const std::string laengeText(satz.Roh(start + 5, 3));
        std::uint16_t laenge = 0;
        ParseFixedTime(laenge, laengeText.c_str(), 3, 0);
        platz.m_nLaenge = static_cast<std::uint16_t>(laenge / untsatz::kMinutenProSchritt);
    }
}

void AltU4Lesen(CUnt& unt, const CAltSatz& satz)
{
    unt.m_pGru = dynamic_cast<CGru*>(AltElement('G', satz.Text(2, 5)));
    if (!satz.Leer(13, 4)) {
        unt.m_VonDatum = AltDatumLesen(satz, 13);
        unt.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerVon);
    }
    if (!satz.Leer(17, 4)) {
        unt.m_BisDatum = AltDatumLesen(satz, 17);
        unt.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerBis);
    }
    unt.m_cKollision = satz.At(22) > ' ' ? satz.At(22) : 0;
}

}  // namespace

// ---- Dispatch --------------------------------------------------------------------------

namespace {

// "x0=": the kind's current description, found by name or created.
void ReadAltBeschreibung(const CAltSatz& satz)
{
    const char art = satz.At(0);
    // Lessons keep their current description in the reader's state.
    CElListe* liste = art == 'U' ? nullptr : TheDaten().GetListe(art);
    CElListe* beschreibungen = TheDaten().GetListe('=');
    if ((liste == nullptr && art != 'U') || beschreibungen == nullptr) return;
    const std::string name = satz.Text(3, 4);
    if (liste != nullptr) ++liste->m_nBeschreibungen;
    CBeschreibung*& aktuell = liste != nullptr ? liste->m_pAktBeschreibung : AltLese().m_pUntBeschreibung;
    if (name.empty()) {
        aktuell = nullptr;
        return;
    }
    auto* beschreibung = dynamic_cast<CBeschreibung*>(beschreibungen->FindByName(name, 0));
    if (beschreibung == nullptr) {
        auto neu = std::make_unique<CBeschreibung>();
        neu->m_strName = name;
        neu->m_strLangname = satz.Text(7, 23);
        beschreibung = dynamic_cast<CBeschreibung*>(beschreibungen->Add(std::move(neu)));
    }
    aktuell = beschreibung;
}

// A main record: an element, a holiday or a lesson. The names are read
// from the file's bytes and decoded here.
void ReadAltMain(const CAltSatz& satz)
{
    CAltLeseStand& stand = AltLese();
    const char art = satz.At(0);
    if (art == 'U') {
        AltU0Lesen(satz);
        return;
    }
    stand.m_pUnt = nullptr;
    ReadElementMain(art, satz.Bytes());
    CLeseZustand& zustand = TheLeseZustand();
    CElement* element = art == 'I' ? static_cast<CElement*>(zustand.m_pFerien) : zustand.m_pElement;
    if (element == nullptr) return;
    element->m_strName = satz.Text(2, 5);
    element->m_strLangname = satz.Text(7, 18);
    if (!element->m_strRaumName.empty()) element->m_strRaumName = satz.Text(25, 5);
    if (auto* gang = dynamic_cast<CGang*>(element)) gang->m_cDisloz = satz.At(25) > ' ' ? satz.At(25) : ' ';
}

void ReadAltSubRecord(const CAltSatz& satz)
{
    if (satz.At(1) == '0' && satz.At(2) == '=') {
        ReadAltBeschreibung(satz);
        return;
    }
    CAltLeseStand& stand = AltLese();
    CUnt* unt = stand.m_pUnt;
    CLeseZustand& zustand = TheLeseZustand();
    CElement* element = zustand.m_pElement;
    const std::string_view typ = satz.Roh(0, 2);
    if (typ == "TX") {
        const std::string text = satz.Text(2, 28);
        if (unt != nullptr) {
            (unt->m_aKoppZeilen.empty() ? unt->m_strText1 : unt->m_aKoppZeilen.back().m_strText1) = text;
        } else if (element != nullptr) {
            element->m_strText = text;
        }
        return;
    }
    if (typ == "Z1") {
        if (unt != nullptr) {
            AltZeitwunschLesen(satz, unt->m_Zeitwunsch, nullptr, false);
        } else if (element != nullptr) {
            CTagesWerte* tageswerte = element->m_cArt == 'K' || element->m_cArt == 'L' ? element->GetTagesWerteZumAendern() : nullptr;
            AltZeitwunschLesen(satz, element->m_Zeitwunsch, tageswerte, element->m_cArt == 'H');
        }
        return;
    }
    if (unt != nullptr) {
        if (typ == "U1") AltU1Lesen(*unt, satz);
        if (typ == "U2") AltU2Lesen(*unt, satz);
        if (typ == "U4") AltU4Lesen(*unt, satz);
        if (typ == "PL") AltPlLesen(*unt, satz);
        if (typ == "PM") AltPmLesen(*unt, satz);
        return;
    }
    if (typ == "I1" && zustand.m_pFerien != nullptr && element == nullptr) {
        AltFerienLesen(*zustand.m_pFerien, satz);
        return;
    }
    if (element == nullptr) return;
    switch (satz.At(0)) {
    case 'K':
        if (auto* kla = AltAktuell<CKla>('K')) AltKlaLesen(*kla, satz);
        break;
    case 'L':
        if (auto* le = AltAktuell<CLe>('L')) AltLeLesen(*le, satz);
        break;
    case 'R':
        if (auto* raum = AltAktuell<CRaum>('R')) AltRaumLesen(*raum, satz);
        break;
    case 'F':
        if (auto* fa = AltAktuell<CFa>('F')) AltFaLesen(*fa, satz);
        break;
    case 'G':
        if (auto* gru = AltAktuell<CGru>('G')) AltGruLesen(*gru, satz);
        break;
    case 'P':
        if (auto* gang = AltAktuell<CGang>('H')) AltGangLesen(*gang, satz);
        break;
    case 'S':
        if (auto* tafel = AltAktuell<CStTafel>('S')) AltStTafelLesen(*tafel, satz);
        break;
    default:
        break;  // "Y1" and every other type: no effect
    }
}

void DispatchAltLine(const CAltSatz& satz)
{
    const char erstes = satz.At(0);
    if (erstes >= 'A' && erstes <= 'Z') {
        if (satz.At(1) == '0' && satz.At(2) != '=') {
            ReadAltMain(satz);
        } else {
            ReadAltSubRecord(satz);
        }
        return;
    }
    if (satz.At(1) == '0') {
        ReadAltMain(satz);
        return;
    }
    ShowMeldungText("Falsche Satzart");
}

// The header is complete: it is applied, and the grid completed as after
// the header records of the data file. The old format carries no period
// times: those the program held stay when the dimensions agree.
void AltKopfFertig(CHDoc& doc)
{
    const CZeitraster vorher = TheZeitraster();
    ApplyAltHeader(doc);
    CZeitraster& raster = TheZeitraster();
    if (raster.GetStunden() > 0) {
        try {
            raster.Rebuild();
        } catch (const std::out_of_range&) {
            // A header without a complete grid leaves it as built.
        }
        raster.ComputeStundenFlags();
    }
    raster.m_nStundenGeladen = raster.GetStunden();
    TheSchuljahr().CheckBeginn();
    // The names of an old file are the school's own: they are not rewritten
    // into the language of the texts as the shipped test school's are.
    TheKopfWerte().m_bKopfFlag = true;
    EndOfHeaderRead();
    if (vorher.m_nStundenProTag == raster.m_nStundenProTag && vorher.m_nVormittag == raster.m_nVormittag &&
        vorher.m_aStundenDefs.size() == raster.m_aStundenDefs.size()) {
        for (std::size_t i = 0; i < raster.m_aStundenDefs.size(); ++i) {
            const CZrStundenDef& zeiten = vorher.m_aStundenDefs[i];
            raster.SetStundenDefZeiten(static_cast<int>(i), zeiten.m_nVonStunde, zeiten.m_nVonMinute, zeiten.m_nBisStunde,
                                       zeiten.m_nBisMinute);
        }
    }
}

}  // namespace

void SetAltOptZeileLeser(AltOptZeileLeser leser) { AltOptLeser() = leser; }

void ReadAltFormatLine(CHDoc& doc, std::string_view line)
{
    CAltLeseStand& stand = AltLese();
    if (doc.GetZeilenGelesen() == 1) stand = CAltLeseStand();
    const CAltSatz satz(doc, line);
    const bool null = satz.At(1) == '0';
    if (null) ++stand.m_nNullZeilen;
    if (null && stand.m_nNullZeilen == 2 && !stand.m_bKopfFertig) {
        stand.m_bKopfFertig = true;
        TheLeseZustand().m_pLe = nullptr;
        AltKopfFertig(doc);
    }
    if (TheDaten().m_nDatenVersion < 60 && stand.m_nNullZeilen < 2) {
        std::string text = doc.Dekodieren(satz.Bytes());
        while (!text.empty() && text.back() == ' ') text.pop_back();
        TheKopfDokumentWerte().m_aAltKopf.push_back(std::move(text));
        return;
    }
    DispatchAltLine(satz);
}
