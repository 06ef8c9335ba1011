// Reading a timetable format from its records: "0S" starts the format,
// "ST", "SU", "St" and "Fr" fill it. Blank or out-of-range columns take
// their defaults; nothing on a line stops the read.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"

namespace {

// Wide enough for every fixed column of the records.
constexpr std::size_t kStpSatzBreite = 70;
// Comma fields of the "Fr" records count from this column.
constexpr std::size_t kStpFrFelderAb = 14;
// A field standing further below than this many cell heights is misplaced.
constexpr int kStpFeldTiefe = 12;

std::string StpAufgefuellt(std::string_view line)
{
    std::string satz(line);
    if (satz.size() < kStpSatzBreite) satz.resize(kStpSatzBreite, ' ');
    return satz;
}

int StpZahl(const std::string& satz, int spalte, int breite, int minimum, int maximum, int standard)
{
    int wert = standard;
    ParseFixedIntRange(satz.data() + spalte, breite, wert, minimum, maximum, standard);
    return wert;
}

bool StpEins(const std::string& satz, int spalte) { return satz[static_cast<std::size_t>(spalte)] == '1'; }

// "x/y" as two numbers; missing ones give 0.
std::pair<int, int> StpPaar(std::string_view text)
{
    std::array<int, 4> werte{};
    ParseSlashInts(text, werte);
    return {werte[0], werte[1]};
}

}  // namespace

void CStp::ReadName(CStp* stp, std::string_view line, int flag)
{
    if (stp == nullptr) return;
    stp->m_strName = GetFeld(line, 1);
    stp->m_strLangname = GetFeld(line, 2);
    stp->m_strElement = GetFeld(line, 3);
    if ((flag & 1) != 0) {
        GetDatumFeld(line, 4, stp->m_DatumVon);
        GetDatumFeld(line, 5, stp->m_DatumBis);
        stp->m_nVonTag = stp->m_DatumVon.GetTag();
        stp->m_nBisTag = stp->m_DatumBis.GetTag();
    } else {
        CDatum von;
        CDatum bis;
        GetDatumFeld(line, 4, von, kDatumLeerBeginn);
        GetDatumFeld(line, 5, bis, kDatumLeerEnde);
        stp->m_nVonTag = von.GetTag();
        stp->m_nBisTag = bis.GetTag();
        stp->m_DatumVon = von;
        stp->m_DatumBis = bis;
    }
    stp->ReadFormatFlagLetters(GetFeld(line, 9));
    stp->AfterRead();
}

void CStp::ReadST(CStp* stp, std::string_view line)
{
    if (stp == nullptr) return;
    const std::string satz = StpAufgefuellt(line);
    CStp& s = *stp;
    s.m_cArt = satz[2];
    s.m_nFormat = StpZahl(satz, 3, 3, 0, 99, 1);
    s.m_nFixierung = static_cast<std::uint8_t>(StpZahl(satz, 6, 1, 0, 2, 1));
    s.m_nFlags = static_cast<std::uint8_t>(StpEins(satz, 7) ? (s.m_nFlags | kOffen) : (s.m_nFlags & ~kOffen));
    s.m_nOption3 = StpEins(satz, 8) ? 1 : 0;
    s.m_nOption4 = StpEins(satz, 9) ? 1 : 0;
    s.m_nFlags = static_cast<std::uint8_t>(StpEins(satz, 10) ? (s.m_nFlags | kMinimiert) : (s.m_nFlags & ~kMinimiert));
    s.m_nOption2 = StpEins(satz, 11) ? 1 : 0;
    s.m_nOption1 = StpEins(satz, 12) ? 1 : 0;
    s.m_nSichtSpalten = StpZahl(satz, 13, 3, 1, 999, 1);
    s.m_nDruckWert1 = StpZahl(satz, 16, 4, 1, 9999, 1);
    s.m_nSelSpalte = StpZahl(satz, 20, 3, 1, 999, 1);
    s.m_nSpalten11 = StpZahl(satz, 23, 4, 1, 9999, 1);
    s.m_nSpaltenUebersicht = StpZahl(satz, 27, 4, 1, 9999, 1);
    s.m_nUebFussnotenSpalten = StpZahl(satz, 31, 2, 1, 20, 1);
    s.m_nLegendenSpalten = StpZahl(satz, 33, 2, 1, 20, 1);
    s.m_nSichtZeilen = StpZahl(satz, 35, 3, 1, 999, 1);
    s.m_nDruckWert2 = StpZahl(satz, 38, 4, 1, 9999, 1);
    s.m_nSelZeile = StpZahl(satz, 42, 3, 1, 999, 1);
    s.m_nKopfZeilen = static_cast<std::int16_t>(StpZahl(satz, 45, 1, 1, 3, 1));
    s.m_nZeilen11 = StpZahl(satz, 46, 3, 1, 999, 1);
    s.m_nZeilenUebersicht = StpZahl(satz, 49, 3, 1, 999, 1);
    if (const int art = StpZahl(satz, 52, 1, 0, 9, 0); art != 0) s.m_nKopfArt = static_cast<std::uint8_t>(art);
    s.m_nGespeichertFlag = StpEins(satz, 53) ? 1 : 0;
    s.m_nRevision = static_cast<std::int16_t>(StpZahl(satz, 57, 1, 0, 9, 0));
    if (s.m_nRevision < 2) {
        // Formats of older files show changed lessons in red.
        s.m_nRevision = 2;
        s.SetFlag(kGeaendertRot, true);
    }
    s.m_nZeitOptionen = static_cast<std::uint8_t>((s.m_nZeitOptionen & ~0x03) | (StpEins(satz, 58) ? 0x01 : 0) |
                                                  (StpEins(satz, 59) ? 0x02 : 0));
    s.m_nTageProSeite = StpZahl(satz, 60, 1, 0, 9, 0);
    s.m_nNachZeilen = StpZahl(satz, 63, 3, 0, 999, 0);
    s.m_nNachSpalten = StpZahl(satz, 66, 3, 0, 999, 0);
    // The kind letter of the element shown is known from here on.
    s.FindElement();
}

void CStp::ReadSU(CStp* stp, std::string_view line)
{
    if (stp == nullptr) return;
    const std::string satz = StpAufgefuellt(line);
    CStp& s = *stp;
    s.m_nKopfStil = StpZahl(satz, 10, 4, 0, 9999, 0);
    s.m_nBelegtStil = StpZahl(satz, 14, 4, 0, 9999, 0);
    s.m_nFreiStil = StpZahl(satz, 18, 4, 0, 9999, 0);
    s.m_nPlaeneUntereinander = StpZahl(satz, 22, 2, 1, 99, 1);
    s.m_nPlaeneNebeneinander = StpZahl(satz, 24, 2, 1, 99, 1);
    s.m_nPlaeneProSeite = s.m_nPlaeneUntereinander * s.m_nPlaeneNebeneinander;
    s.m_nLetztePeriode = StpZahl(satz, 26, 2, 1, 99, 99);
    s.m_nErstePeriode = StpZahl(satz, 28, 2, 1, 999, 1);
    s.m_nLetzteWochenStunde = StpZahl(satz, 30, 3, 1, 999, 999);
    s.m_nErsteWochenStunde = StpZahl(satz, 33, 3, 1, 999, 1);
    const CZeitraster& raster = TheZeitraster();
    if (s.m_nErstePeriode == 1 && s.m_nLetztePeriode >= raster.m_nStundenProTag && s.m_nErsteWochenStunde == 1 &&
        s.m_nLetzteWochenStunde >= raster.GetStunden()) {
        s.SetFlag(kZeitrasterBereich, true);
    }
    s.m_nNamenProZeile = StpZahl(satz, 36, 3, 1, 999, 20);
    s.m_nZeitenProZeile = s.HatFlag(kJahr91) ? 0 : StpZahl(satz, 39, 3, 1, 999, 20);
    s.m_nPlaeneProSeite94 = StpZahl(satz, 42, 2, 1, 99, 99);
    s.m_nLegendenLage = static_cast<std::uint8_t>(StpZahl(satz, 44, 3, 0, 255, 0));
    s.m_nUntListenLage = static_cast<std::uint8_t>(StpZahl(satz, 47, 3, 0, 255, 0));
    s.m_nKuerzelLage = static_cast<std::uint8_t>(StpZahl(satz, 50, 3, 0, 255, 0));
    s.m_nKuerzelArt = static_cast<std::uint8_t>(StpZahl(satz, 53, 3, 0, 255, 0));
    s.m_nKuerzelSpalten = StpZahl(satz, 56, 3, 0, 255, 0);
    s.m_nZeilenKopfStil = std::clamp(StpZahl(satz, 59, 2, 0, 255, 0), 1, 3);
    s.m_nListenWert = StpZahl(satz, 61, 2, 0, 99, 0);
}

void CStp::ReadSt(CStp* stp, std::string_view line)
{
    if (stp == nullptr) return;
    CStp& s = *stp;
    std::tie(s.m_nX, s.m_nY) = StpPaar(GetFeld(line, 1));
    if (const std::string minuten = GetFeld(line, 3); minuten.size() >= 21) {
        s.m_nErsterTag = minuten[0] - '0';
        s.m_nLetzterTag = minuten[2] - '0';
        std::uint16_t zeit = 0;
        ParseHhmm(zeit, minuten.data() + 4);
        s.m_nErsteMinute = static_cast<std::int16_t>(zeit);
        ParseHhmm(zeit, minuten.data() + 9);
        s.m_nLetzteMinute = static_cast<std::int16_t>(zeit);
        s.m_nMinErsteStunde = ParseFixedInt(minuten.data() + 14, 3);
        s.m_nMinLetzteStunde = ParseFixedInt(minuten.data() + 18, 3);
    }
    s.m_strUntAnsicht = GetFeld(line, 4);
    // The window size: the screen's two measures are equal here, so the
    // width is taken as stored.
    std::tie(s.m_nBreite, s.m_nHoehe) = StpPaar(GetFeld(line, 5));
    std::tie(s.m_nZeilenKopfBreite, s.m_nZeilenHoehe) = StpPaar(GetFeld(line, 6));
    std::tie(s.m_nSpaltenBreite, s.m_nKopfHoehe) = StpPaar(GetFeld(line, 7));
    if ((s.m_nFlags & kMinimiert) != 0) {
        if (const std::string minimiert = GetFeld(line, 8); !minimiert.empty()) {
            std::tie(s.m_nMinX, s.m_nMinY) = StpPaar(minimiert);
        }
    }
    for (int i = 0; i < 3; ++i) s.m_aPane[static_cast<std::size_t>(i)] = GetIntFeld(line, 10 + i);
    const std::string bildName = GetFeld(line, 14);
    const std::string bildRechteck = GetFeld(line, 15);
    if (!bildName.empty() || !bildRechteck.empty()) {
        auto bild = std::make_unique<CBild>();
        bild->FromText(1, bildName);
        bild->FromText(2, bildRechteck);
        s.SetBild(std::move(bild));
    }
    for (int i = 0; i < 3; ++i) s.m_aGespeichert[static_cast<std::size_t>(i)] = GetIntFeld(line, 16 + i);
    for (int i = 0; i < 2; ++i) {
        const int wert = GetIntFeld(line, 19 + i);
        s.m_aZaehler[static_cast<std::size_t>(i)] = wert == 0 ? 2 : wert;
    }
    s.m_nLetzterWert = GetIntFeld(line, 21);
    CStpHtml& html = s.m_Html;
    const std::array<int*, 8> htmlWerte{&html.nZeilenKopfBreite, &html.nZeilenKopfAusrichtung, &html.nSpaltenBreite,
                                        &html.nZellenHoehe,      &html.nErweitert,             &html.nGanzeBreite,
                                        &html.nUmbruch,          &html.nStundeAusrichtung};
    for (std::size_t i = 0; i < htmlWerte.size(); ++i) *htmlWerte[i] = GetIntFeld(line, 22 + static_cast<int>(i));
}

void CStp::ReadFr(CStp* stp, std::string_view line)
{
    if (stp == nullptr || line.size() < 3) return;
    CStp& s = *stp;
    const char buchstabe = line[2];
    std::string text;
    int prozent = 100;
    int stellen = 1;
    CRect rechteck;
    const auto teil = [&](int index) -> CSchrift& { return s.m_aSchriften[static_cast<std::size_t>(kSchriftA + index)]; };
    const auto kurz = [](int wert) { return static_cast<std::int16_t>(wert); };
    switch (buchstabe) {
    case 'A':
        teil(0).ReadFormatRecord(line, text, prozent, &stellen, &rechteck);
        s.m_nProzentA = kurz(prozent);
        s.m_nZeichenA = kurz(stellen);
        s.m_aBereiche[kBereichKurzname] = rechteck;
        break;
    case 'B':
        teil(1).ReadFormatRecord(line, text, prozent, &stellen, &rechteck);
        s.m_nProzentB = kurz(prozent);
        s.m_nZeichenB = kurz(stellen);
        s.m_aBereiche[kBereichLangname] = rechteck;
        break;
    case 'C':
        teil(2).ReadFormatRecord(line, text, prozent, nullptr, &rechteck);
        s.m_nProzentC = kurz(prozent);
        s.m_aBereiche[kBereichPeriode] = rechteck;
        break;
    case 'D':
        teil(3).ReadFormatRecord(line, text, prozent, nullptr, &rechteck);
        s.m_nProzentD = kurz(prozent);
        s.m_aBereiche[kBereichZeit] = rechteck;
        break;
    case 'E':
        teil(4).ReadFormatRecord(line, text, prozent, &stellen, nullptr);
        s.m_nProzentE = kurz(prozent);
        s.m_nZeichenE = kurz(stellen);
        break;
    case 'F':
        teil(5).ReadFormatRecord(line, text, prozent, nullptr, &rechteck);
        s.m_nProzentF = kurz(prozent);
        s.m_nZeilenHoeheF = rechteck.bottom;
        break;
    case 'G':
        teil(6).ReadFormatRecord(line, text, prozent, nullptr, nullptr);
        s.m_nProzentG = kurz(prozent);
        break;
    case 'H':
        teil(7).ReadFormatRecord(line, text, prozent, nullptr, &rechteck);
        s.m_nProzentH = kurz(prozent);
        s.m_nZeilenHoeheH = rechteck.bottom;
        break;
    case 'I':
        teil(8).ReadFormatRecord(line, text, prozent, nullptr, nullptr);
        s.m_nProzentI = kurz(prozent);
        break;
    case 'M':
        s.m_aSchriften[kLegendenSchrift].ReadFormatRecord(line, text, prozent, nullptr, nullptr);
        s.m_nProzentLegende = kurz(prozent);
        break;
    case 'N':
        s.m_aSchriften[kLupenSchrift].ReadFormatRecord(line, text, prozent, nullptr, nullptr);
        s.m_nProzentLupe = kurz(prozent);
        break;
    case 'P':
        s.m_aSchriften[kTitelSchrift].ReadFormatRecord(line, text, prozent, nullptr, nullptr);
        s.m_nProzentTitel = kurz(prozent);
        break;
    default:
        if (FeldListe* liste = s.GetFeldListe(buchstabe)) {
            auto feld = std::make_unique<CStpFeld>();
            feld->m_Schrift.ReadFormatRecord(line, text, prozent, &stellen, &rechteck);
            const std::string art = PadRightText(text, 3);
            feld->m_cArt = art[0];
            // The coupling number counts from 1: a blank or a 0 (as formats of
            // older standard fields carry it) shows the first element.
            ParseFixedByte(art.data() + 1, 2, feld->m_nIndex, 1, 99, 1);
            if (feld->m_cArt == 'E') feld->m_nOptionen |= CStpFeld::kRechtsUnten;
            feld->m_nProzent = kurz(prozent);
            // A blank places column is no limit on the characters shown.
            const std::string satz = StpAufgefuellt(line);
            feld->m_nMaxZeichen = static_cast<std::uint16_t>(
                std::string_view(satz).substr(11, 3).find_first_not_of(' ') == std::string_view::npos ? 0 : stellen);
            feld->m_nX = rechteck.left;
            feld->m_nY = rechteck.top;
            feld->m_nBreite = rechteck.right - rechteck.left;
            if (feld->m_nY < -kStpFeldTiefe * s.m_nZeilenHoehe) feld->m_nY = 0;
            const std::string_view felder = line.size() > kStpFrFelderAb ? line.substr(kStpFrFelderAb) : std::string_view();
            feld->ReadOptionLetters(GetFeld(felder, 5));
            feld->m_strText = GetFeld(felder, 6);
            liste->push_back(std::move(feld));
        }
        break;
    }
    if (s.m_nProzentG < 30) s.m_nProzentG = 100;
}
