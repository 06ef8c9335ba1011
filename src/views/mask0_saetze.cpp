// The records of a mask definition in the data file: "0T" names, element,
// dates, heading items and option letters; "ST" kind letters and type;
// "St" window placement, texts and print settings; then the page layout,
// the two fonts and one "Fd" line per written field.

#include <algorithm>
#include <array>
#include <string>

#include "base/ascizeilen.h"
#include "base/bild.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/flagbits.h"
#include "base/texttabelle.h"
#include "document/fenster.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/standardnamen.h"

#include "views/aktdatum.h"
#include "views/mask0.h"
#include "views/maske.h"

using namespace masktyp;

namespace {

constexpr int kMaskSatzKomma = 3;   // the first comma of the comma-separated records
constexpr int kMaskStBreite = 32;   // "ST" is prepared with room for 32 characters
constexpr int kMaskStArt = 2;
constexpr int kMaskStTyp = 3;
constexpr int kMaskStMaskArt = 4;
constexpr int kMaskStMinimiert = 5;
constexpr int kMaskStOffen = 8;
constexpr int kMaskStDruck = 17;
constexpr int kMaskStVtr = 18;
// Sub-version from which the old "ST" columns are no longer written.
constexpr int kMaskAlteUnterversion = 6;

std::array<int, 4> MaskPaar(std::string_view text)
{
    std::array<int, 4> werte{};
    ParseSlashInts(text, werte);
    return werte;
}

}  // namespace

// ---- Before writing, after reading ------------------------------------------------

void CMask0::AfterRead()
{
    if (m_pMaske != nullptr) m_pMaske->SaveLayout();
    m_pElement = nullptr;
    if (CElListe* liste = TheDaten().GetListe(m_cArt); liste != nullptr && !m_strElement.empty()) {
        m_pElement = liste->FindByName(m_strElement, CElListe::kNameStill);
    }
    if (m_pElement == nullptr) m_strElement.clear();
}

void CMask0::BeforeWrite()
{
    if (m_pElement != nullptr) m_strElement = m_pElement->m_strName;
    SetDefaultFelder(0);
    if (m_apFelder.empty()) return;
    if (m_nTyp == 0) ClearOpen();
    if (m_cArt == ' ') m_cArt = 'K';
    if (m_cMaskArt == ' ' || m_cMaskArt == m_cArt) m_cMaskArt = m_cArt == 'K' ? 'F' : 'K';
    if (m_nTyp == kVt) {
        if (m_cMaskArt == ' ') m_cMaskArt = 'l';
    } else if (m_nTyp == kAb) {
        // A stored name stays; an unnamed absence mask takes the default.
        if (m_strName.empty()) m_strName = LinguaText(22101, 2);
        if (m_cArt == ' ') m_cArt = 'L';
    } else if (m_nTyp == kWv) {
        if (m_strName.empty()) m_strName = LinguaText(22164, 2);
        m_cArt = 0;
    } else {
        m_pListe = m_cArt == ' ' ? nullptr : TheDaten().GetListe(m_cArt);
    }
}

// ---- Writing --------------------------------------------------------------------------

void CMask0::WriteRecords(CAsciZeilen& zeilen)
{
    if (m_nTyp == 0) return;
    AfterRead();
    WriteKopfRecord(zeilen);
    WriteStatusRecord(zeilen);
    WriteFensterRecord(zeilen);
    m_Layout.WriteRecord(zeilen);
    m_GridSchrift.WriteRecord(zeilen);
    m_DruckSchrift.WriteRecord(zeilen);
    const bool abfrage = HatOption('A');
    for (const auto& feld : m_apFelder) {
        if (feld->IsGezeigt() || (abfrage && !feld->m_strExtra1.empty())) feld->WriteRecord(zeilen);
    }
    for (const std::string& roh : m_aFeldZeilenRoh) zeilen.AddLine(roh, 0);
}

void CMask0::WriteKopfRecord(CAsciZeilen& zeilen)
{
    m_strElement = m_pElement != nullptr ? m_pElement->m_strName : std::string();
    const int zeile = zeilen.AddLine("0T", 0);
    int spalte = zeilen.PutFeld(zeile, kMaskSatzKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strName);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strLangName);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strElement);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strText4);
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_DatumVon.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_DatumBis.GetTag());
    std::string items;
    for (const auto& [item, prozent] : m_aKopfItems) {
        if (item <= 0) continue;
        if (!items.empty()) items += '~';
        items += std::to_string(item) + '/' + std::to_string(prozent);
    }
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, items);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    std::string buchstaben;
    GetOptionBuchstaben(buchstaben);
    zeilen.PutFeld(zeile, spalte, kPutText, buchstaben);
}

void CMask0::WriteStatusRecord(CAsciZeilen& zeilen)
{
    const int zeile = zeilen.AddLine("ST", kMaskStBreite);
    zeilen.InsertLineChar(zeile, m_cArt, kMaskStArt);
    zeilen.InsertLineChar(zeile, BuchstabeFromTypCode(m_nTyp), kMaskStTyp);
    if (static_cast<unsigned char>(m_cMaskArt) < ' ') m_cMaskArt = ' ';
    zeilen.InsertLineChar(zeile, m_cMaskArt, kMaskStMaskArt);
    if ((m_nFlags & kMinimiert) != 0) zeilen.InsertLineChar(zeile, '1', kMaskStMinimiert);
    if (m_pMaske != nullptr) zeilen.InsertLineChar(zeile, '1', kMaskStOffen);
    if (TheDaten().m_nKopfVersion >= kMaskAlteUnterversion) return;
    if (m_nTyp != kAb && m_nTyp != kWv && m_nTyp != kVt) return;
    char druck = ' ';
    if (HatOption('1')) druck = 'T';
    if (HatOption('2')) druck = 'W';
    zeilen.InsertLineChar(zeile, druck, kMaskStDruck);
    if (m_nTyp == kVt) {
        char vtr = ' ';
        if (HatOption('5')) vtr = 'U';
        if (HatOption('6')) vtr = 'V';
        if (HatOption('7')) vtr = 'A';
        zeilen.InsertLineChar(zeile, vtr, kMaskStVtr);
        static constexpr std::array<char, 10> kVtrSpalten{'v', 'r', 's', 'p', 't', '0', 'w', 'q', 'n', 'u'};
        for (std::size_t i = 0; i < kVtrSpalten.size(); ++i) {
            if (HatOption(kVtrSpalten[i])) zeilen.InsertLineChar(zeile, '1', 20 + static_cast<int>(i));
        }
    } else if (HatOption('w')) {
        zeilen.InsertLineChar(zeile, '1', 26);
    }
}

void CMask0::WriteFensterRecord(CAsciZeilen& zeilen) const
{
    const int zeile = zeilen.AddLine("St", 0);
    int spalte = zeilen.PutFeld(zeile, kMaskSatzKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nX, m_nY));
    for (const std::string& text : m_aTexte) spalte = zeilen.PutFeld(zeile, spalte, kPutText, text);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nBreite, m_nHoehe));
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nSpaltenKopf);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nErsteKopfSpalte);
    spalte = (m_nFlags & kMinimiert) != 0 ? zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nMinX, m_nMinY))
                                          : zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_aPane[0]);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_aPane[1]);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    int feld13 = 0;
    int feld14 = 0;
    if (m_nTyp == kSd && m_cArt == 'S') {
        feld13 = m_nLehrplan1;
        feld14 = m_nLehrplan2;
    } else if (m_nTyp == kSd && m_cArt == 'K') {
        feld13 = m_nKlassenZahl;
    }
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, feld13);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, feld14);
    if (m_pBild != nullptr) {
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_pBild->ToText(1));
        zeilen.PutFeld(zeile, spalte, kPutText, m_pBild->ToText(2));
    }
}

// ---- Reading ---------------------------------------------------------------------------

void CMask0::ReadKopfRecord(std::string_view line)
{
    const CFeldZeile felder(line);
    m_strName = felder.Feld(1);
    m_strLangName = felder.Feld(2);
    // Stored default names take their text in the current language.
    TranslateDefaultNamePair(m_strName, m_strLangName);
    m_strElement = felder.Feld(3);
    m_strText4 = felder.Feld(4);
    felder.DatumFeld(5, m_DatumVon, kDatumLeerBeginn);
    felder.DatumFeld(6, m_DatumBis, kDatumLeerBeginn);
    m_aKopfItems.clear();
    const std::string items = felder.Feld(7);
    std::size_t anfang = 0;
    while (anfang <= items.size()) {
        const std::size_t ende = std::min(items.find('~', anfang), items.size());
        const std::string_view stueck = std::string_view(items).substr(anfang, ende - anfang);
        anfang = ende + 1;
        const std::size_t strich = stueck.find('/');
        if (stueck.empty() || strich == std::string_view::npos) continue;
        const int item = TextToInt(stueck.substr(0, strich));
        if (item <= 0) continue;
        m_aKopfItems.emplace_back(item, std::max(0, TextToInt(stueck.substr(strich + 1))));
    }
    SetOptionBuchstaben(felder.Feld(9));
}

void CMask0::ReadStatusRecord(std::string_view line)
{
    const auto zeichen = [line](int spalte) { return spalte < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(spalte)] : ' '; };
    m_cArt = zeichen(kMaskStArt);
    m_nTyp = TypCodeFromBuchstabe(zeichen(kMaskStTyp));
    SetzeBits(m_nFlags, kOffen, zeichen(kMaskStOffen) == '1');
    SetzeBits(m_nFlags, kMinimiert, zeichen(kMaskStMinimiert) == '1');
    m_cMaskArt = zeichen(kMaskStMaskArt);
    BeforeWrite();
    if (zeichen(kMaskStDruck) == 'T') SetOption('1', true);
    if (zeichen(kMaskStDruck) == 'W') SetOption('2', true);
    if (zeichen(kMaskStVtr) == 'A') SetOption('7', true);
    if (zeichen(kMaskStVtr) == 'U') SetOption('5', true);
    if (zeichen(kMaskStVtr) == 'V') SetOption('6', true);
    bool eine = false;
    for (const char buchstabe : {'v', 'p', 't', 'w', 's', 'r', '0'}) eine = eine || HatOption(buchstabe);
    if (!eine) {
        for (const char buchstabe : {'v', 'p', 't', 's', 'r', '0'}) SetOption(buchstabe, true);
    }
    // An open substitution mask shows today when lists start on it.
    if (m_nTyp == kVt && IsOpen()) {
        if (const CDatum heute = AktDatumImSchuljahr(); !heute.IsEmpty()) {
            const bool beide = HatOption('1') || HatOption('2');
            if (beide || m_DatumVon.GetTag() > heute.GetTag()) m_DatumVon = heute;
            if (beide || m_DatumBis.GetTag() < heute.GetTag()) m_DatumBis = heute;
        }
    }
}

void CMask0::ReadFensterRecord(std::string_view line)
{
    const CFeldZeile felder(line);
    const std::array<int, 4> position = MaskPaar(felder.Feld(1));
    m_nX = position[0];
    m_nY = position[1];
    for (std::size_t i = 0; i < m_aTexte.size(); ++i) m_aTexte[i] = felder.Feld(static_cast<int>(i) + 2);
    const std::array<int, 4> groesse = MaskPaar(felder.Feld(5));
    m_nBreite = groesse[0];
    m_nHoehe = groesse[1];
    m_nSpaltenKopf = felder.IntFeld(6);
    m_nErsteKopfSpalte = felder.IntFeld(7);
    if ((m_nFlags & kMinimiert) != 0 && !felder.Feld(8).empty()) {
        const std::array<int, 4> minimiert = MaskPaar(felder.Feld(8));
        m_nMinX = minimiert[0];
        m_nMinY = minimiert[1];
    }
    m_aPane[0] = felder.IntFeld(10);
    m_aPane[1] = felder.IntFeld(11);
    m_nLehrplan1 = static_cast<std::int16_t>(felder.IntFeld(13));
    m_nLehrplan2 = static_cast<std::int16_t>(felder.IntFeld(14));
    if (m_nTyp == kSd && m_cArt == 'K') {
        const int zahl = felder.IntFeld(13);
        m_nKlassenZahl = static_cast<std::int16_t>(zahl < 1 ? 10 : zahl);
    }
    const std::string datei = felder.Feld(15);
    const std::string rechteck = felder.Feld(16);
    if (!datei.empty() || !rechteck.empty()) {
        m_pBild = std::make_unique<CBild>();
        m_pBild->FromText(1, datei);
        m_pBild->FromText(2, rechteck);
    }
}

void CMask0::ReadSchriftRecord(std::string_view line)
{
    if ((GetOptionByte(2) & kSchriftGelesen) == 0) {
        m_GridSchrift.ReadRecord(line);
        SetOptionBits(2, kSchriftGelesen, true);
    } else {
        m_DruckSchrift.ReadRecord(line);
    }
}

void CMask0::ReadFeldRecord(std::string_view line)
{
    std::string schluessel = ::GetFeld(line, 1);
    if (schluessel == "*****") schluessel = "dradr";
    if (CFeld* feld = FindFeldById(FindFeldSchluessel(schluessel))) {
        feld->ReadRecord(line);
    } else if (m_apFelder.empty() && m_nTyp != 0) {
        // A definition without fields of its own (the time-request mask
        // builds its columns from the time grid) keeps its field lines as
        // read, so that they are written back unchanged.
        m_aFeldZeilenRoh.emplace_back(line);
    }
}
