// The records every element kind shares in the data file: the main record
// "00" with the common fields, its time requests "ZA" and its blocked minute
// spans "ZM". The kinds add their own records after these.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/detail/elementdatei.h"
#include "model/element.h"
#include "model/elementdatei.h"
#include "model/elementfeld.h"
#include "model/lesezustand.h"

namespace {

// Main record fields.
enum FeldElement : int {
    kFeldName = 1,
    kFeldLangname,
    kFeldRaum,
    kFeldText,
    kFeldBeschreibung,
    kFeldFaktor,
    kFeldVordergrund,
    kFeldHintergrund,
    kFeldFremdschluessel,
    kFeldFremddaten,
    kFeldFlags,
    kFeldMerkmale,
};

// The fields of the current layout count from column 5 (the first comma
// stands at column 6, column 5 stays blank).
constexpr std::size_t kFelderAb = 5;
constexpr int kElementErstesKomma = 6;
constexpr std::uint32_t kElementWeiss = 0xFFFFFF;

// The old layout's columns.
constexpr int kElementAltNameSpalte = 2;
constexpr int kElementAltNameBreite = 5;
constexpr int kAltLangnameSpalte = 7;
constexpr int kAltLangnameBreite = 18;
constexpr int kAltRaumSpalte = 25;
constexpr int kAltRaumBreite = 5;

bool UeberLeerzeichen(char c) { return static_cast<unsigned char>(c) > ' '; }

bool HatRaumName(char art) { return art == 'F' || art == 'K' || art == 'L' || art == 'R'; }

// The attribute letter n (from 0) of the head; a blank when there is none.
char KopfMerkmal(const std::vector<std::uint8_t>& merkmale, std::size_t n)
{
    return n < merkmale.size() ? static_cast<char>(merkmale[n]) : ' ';
}

}  // namespace

void ReadElRecord(CElement& el, std::string_view line)
{
    CLeseZustand& zustand = TheLeseZustand();
    zustand.m_pElement = &el;
    if (TheDaten().m_nDatenVersion >= CDaten::kAktuellesFormat) {
        el.m_cArt = line.size() > 2 ? line[2] : 0;
        el.m_aMerkmale.clear();
        for (std::size_t spalte = 3; spalte <= 4 && spalte < line.size(); ++spalte) {
            if (UeberLeerzeichen(line[spalte])) el.m_aMerkmale.push_back(static_cast<std::uint8_t>(line[spalte]));
        }
        const CFeldZeile felder(line.size() > kFelderAb ? line.substr(kFelderAb) : std::string_view());
        el.m_strName = felder.Feld(kFeldName, kFeldTrenner);
        el.m_strLangname = felder.Feld(kFeldLangname);
        el.m_strText = felder.Feld(kFeldText);
        el.m_strBeschreibungName = felder.Feld(kFeldBeschreibung, kFeldTrenner);
        const std::string faktor = felder.Feld(kFeldFaktor);
        el.m_szFaktor.fill(' ');
        std::copy_n(faktor.begin(), std::min(faktor.size(), el.m_szFaktor.size()), el.m_szFaktor.begin());
        if (!felder.Feld(kFeldVordergrund).empty()) {
            el.m_nFlags1 |= CElement::kEigeneFarben;
            el.m_nVordergrund = static_cast<std::uint32_t>(felder.IntFeld(kFeldVordergrund));
            el.m_nHintergrund = static_cast<std::uint32_t>(felder.IntFeld(kFeldHintergrund));
            if (el.m_nVordergrund == el.m_nHintergrund) {
                // Text and background of one colour are unreadable: black on white.
                el.m_nVordergrund = 0;
                el.m_nHintergrund = kElementWeiss;
            }
        }
        el.m_strFremdschluessel = felder.Text(kFeldFremdschluessel);
        el.m_strFremddaten = felder.Text(kFeldFremddaten);
        el.ReadFlagLetters(felder.Feld(kFeldFlags));
        const std::string merkmale = felder.Feld(kFeldMerkmale);
        if (!merkmale.empty()) SetElementMerkmale(&el, merkmale);
        if (HatRaumName(el.m_cArt)) el.m_strRaumName = felder.Feld(kFeldRaum, kFeldTrenner);
        return;
    }

    // The old layout: fixed columns (the line padded so every field exists).
    std::string alt(line);
    if (alt.size() < static_cast<std::size_t>(kAltRaumSpalte + kAltRaumBreite)) {
        alt.resize(static_cast<std::size_t>(kAltRaumSpalte + kAltRaumBreite), ' ');
    }
    el.m_cArt = alt[0];
    el.m_strName = FixedFieldText(alt.data() + kElementAltNameSpalte, kElementAltNameBreite);
    el.m_strLangname = FixedFieldText(alt.data() + kAltLangnameSpalte, kAltLangnameBreite);
    if (HatRaumName(el.m_cArt)) el.m_strRaumName = FixedFieldText(alt.data() + kAltRaumSpalte, kAltRaumBreite);
    // A description record opens a block: the elements that follow get it.
    const CElListe* liste = zustand.m_pListe;
    if (el.m_cArt != '=' && liste != nullptr && liste->m_nBeschreibungen > 0 && liste->m_pAktBeschreibung != nullptr) {
        el.m_pBeschreibung = liste->m_pAktBeschreibung;
    }
}

void ReadElementZM(CElement& element, std::string_view line)
{
    if (element.m_pZeitSpannen == nullptr) element.m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    element.m_pZeitSpannen->ReadZM(line);
}

void WriteElRecords(const CElement& el, CAsciZeilen& zeilen)
{
    // A deleted element and one without a name are not stored; the old
    // format has records of its own.
    if (el.IsGeloescht() || zeilen.IsFestSatz() || NameFeldText(el.m_strName).empty()) return;

    const std::string kopf{'0', '0', el.m_cArt, KopfMerkmal(el.m_aMerkmale, 0), KopfMerkmal(el.m_aMerkmale, 1)};
    // Unpadded: the fields grow the line.
    const int zeile = zeilen.AddLine(kopf, 0);
    int spalte = PutElementFeld(zeilen, nullptr, zeile, kElementErstesKomma, kPutLeer);
    spalte = PutElementFeld(zeilen, &el, zeile, spalte, kElFeldName);
    spalte = PutElementFeld(zeilen, &el, zeile, spalte, kElFeldLangname);
    spalte = PutElementFeld(zeilen, el.m_pRaum, zeile, spalte, kElFeldName);
    spalte = PutElementFeld(zeilen, &el, zeile, spalte, kElFeldText);
    spalte = PutElementFeld(zeilen, el.m_pBeschreibung, zeile, spalte, kElFeldName);
    spalte = PutElementFeld(zeilen, &el, zeile, spalte, kElFeldFaktor);
    spalte = PutElementFeld(zeilen, &el, zeile, spalte, kElFeldVordergrund);
    spalte = PutElementFeld(zeilen, &el, zeile, spalte, kElFeldHintergrund);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, el.m_strFremdschluessel);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, el.m_strFremddaten);
    std::string flags;
    el.WriteFlagLetters(flags);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, flags);
    zeilen.PutFeld(zeile, spalte, kPutText, GetMerkmaleText(el.m_aMerkmale));

    if (el.m_Zeitwunsch.HasValues()) el.m_Zeitwunsch.WriteRecord(zeilen, "ZA");
    if (el.m_pZeitSpannen != nullptr) el.m_pZeitSpannen->WriteRecord(zeilen);
}
