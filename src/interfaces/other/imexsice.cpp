// The lines of the SICE files: the columns of the nine import files and the
// header, data and trailer lines of the timetable file.

#include "interfaces/other/imexsice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <tuple>

#include "base/codepage.h"
#include "base/landcodepage.h"
#include "base/linguaformat.h"
#include "base/lokalzeit.h"
#include "base/textrand.h"
#include "exams/klausur.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/zeitraster.h"

namespace {

constexpr int kSiceBeschreibung = 7;
constexpr int kSiceZwoelftel = 12;
constexpr const char* kSiceTitel = "SICE_HORARTIO.TXT";  // so spelt in the file
constexpr int kSiceTitelBreite = 50;
constexpr int kSiceNummerBreite = 8;
constexpr int kSiceNameBreite = 4;

// A decimal integer after blanks and an optional sign; 0 without digits.
int SiceDezimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    long wert = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
        wert = wert * 10 + (text[i] - '0');
        if (wert > 1000000000L) break;
    }
    return static_cast<int>(negativ ? -wert : wert);
}

// The class of the record's class position in its coupling line.
const CElement* SiceKlasse(const CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    const int zeile = satz.GetSub1();
    if (unt == nullptr || zeile < 0 || zeile >= static_cast<int>(unt->m_aKoppZeilen.size())) return nullptr;
    const CKoppZeile& kopp = unt->m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    const int position = std::max(satz.GetSub2(), 0);
    if (position >= static_cast<int>(kopp.m_aKlaIndex.size())) return nullptr;
    const int index = kopp.m_aKlaIndex[static_cast<std::size_t>(position)];
    if (index < 1 || index > static_cast<int>(unt->m_apKla.size())) return nullptr;
    return unt->m_apKla[static_cast<std::size_t>(index - 1)];
}

// The room of the record: its foreign key when it has one, else its name.
std::string SiceRaumText(const CImExSatz& satz)
{
    const std::string name = satz.GetFeld(CUntStundeFeld::Raum);
    if (name.empty()) return {};
    const CElement* raum = TheDaten().FindElement(name, "R", 0);
    if (raum == nullptr || raum->m_strFremdschluessel.empty()) return name;
    return raum->m_strFremdschluessel;
}

}  // namespace

int SICEZahl(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) == 0) ++i;
    return SiceDezimal(text.substr(i));
}

std::string SICEWochentag(std::string_view text)
{
    static constexpr std::string_view kBuchstaben = "LMXJVS";
    const std::string ziffern(text);
    if (ziffern.size() == 1 && ziffern[0] >= '1' && ziffern[0] <= '6') {
        return std::string(1, kBuchstaben[static_cast<std::size_t>(ziffern[0] - '1')]);
    }
    return ziffern;
}

CImExSICE::CImExSICE(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetAblehnungScheitert(true);
}

int CImExSICE::Open(int art)
{
    m_bKopf = false;
    const int ergebnis = CImExFile::Open(art);
    if (ergebnis < 0 || GetModus() != kExport || art != kImExStunde) return ergebnis;
    WriteLine(KopfZeile());
    m_bKopf = true;
    return 0;
}

int CImExSICE::Close()
{
    if (m_bKopf) {
        WriteLine(SchlussZeile());
        m_bKopf = false;
    }
    return CImExFile::Close();
}

std::string CImExSICE::PadText(std::string_view text, int breite, bool links)
{
    const Codepage codepage = LandCodepage();
    std::string bytes = Utf8ToCodepage(text, codepage);
    const auto grenze = static_cast<std::size_t>(std::max(breite, 0));
    if (bytes.size() > grenze) bytes.resize(grenze);
    if (bytes.size() < grenze) bytes.insert(links ? bytes.size() : 0, grenze - bytes.size(), ' ');
    return CodepageToUtf8(bytes, codepage);
}

std::string CImExSICE::KopfZeile()
{
    const std::optional<std::tm> teile = LokaleZeitteile(m_Zeit.value_or(std::time(nullptr)));
    char text[32] = {};
    if (teile) std::strftime(text, sizeof text, "%d%m%Y%H%M", &*teile);
    m_strDatum = text;
    m_nDatenZeilen = 0;
    return "0" + PadText(kSiceTitel, kSiceTitelBreite, true) + PadText(TheDaten().m_strSchulNummer, kSiceNummerBreite, false) +
           m_strDatum;
}

std::string CImExSICE::SchlussZeile() const
{
    char anzahl[16];
    std::snprintf(anzahl, sizeof anzahl, "%05d", m_nDatenZeilen);
    return "9" + PadText(kSiceTitel, kSiceTitelBreite, true) + PadText(TheDaten().m_strSchulNummer, kSiceNummerBreite, false) +
           m_strDatum + anzahl;
}

int CImExSICE::WriteRecord(CImExSatz& satz)
{
    if (satz.GetSatzArt(0) != kImExStunde) return CImExFile::WriteRecord(satz);
    std::int32_t tag = 0;
    std::int32_t beginn = 0;
    satz.GetFeldInt(CUntStundeFeld::Tag, tag);
    satz.GetFeldInt(CUntStundeFeld::Position, beginn);
    const int periode = beginn / kSiceZwoelftel + 1;
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(periode);
    const std::string label = def != nullptr && !def->m_strLabel.empty() ? def->m_strLabel : std::to_string(periode);
    const CUnt* unt = satz.GetUnterricht();
    const CElement* beschreibung = unt != nullptr ? unt->m_pBeschreibung : nullptr;

    std::string zeile = "1";
    zeile += PadText(label, kSiceNameBreite, true);
    zeile += PadText(SICEWochentag(std::to_string(tag)), 1, true);
    zeile += PadText(satz.GetFeld(CUntFeld::Lehrer), kSiceNameBreite, true);
    zeile += PadText(ElementText(SiceKlasse(satz), false, kTextAliasBehoerde), kSiceNameBreite, true);
    zeile += PadText(beschreibung != nullptr ? beschreibung->m_strName : std::string(), kSiceNameBreite, true);
    zeile += PadText(satz.GetFeld(CUntFeld::Fach), kSiceNameBreite, true);
    zeile += PadText(SiceRaumText(satz), kSiceNameBreite, true);
    ++m_nDatenZeilen;
    return WriteLine(zeile);
}

// ---- Reading ---------------------------------------------------------------

std::string CImExSICE::Spalten(int von, int bis) const
{
    const auto anfang = static_cast<std::size_t>(von - 1);
    if (anfang >= m_strBytes.size() || bis < von) return {};
    return CodepageToUtf8(m_strBytes.substr(anfang, static_cast<std::size_t>(bis - von + 1)), LandCodepage());
}

int CImExSICE::SpaltenZahl(int von, int bis) const { return SiceDezimal(Spalten(von, bis)); }

std::string CImExSICE::KursSchluessel(int a, int b, int c, int d) const
{
    // Each part keeps its blanks: the key has a fixed form on a long line.
    return Spalten(a, a + 2) + ":" + Spalten(b, b + 2) + ":" + Spalten(c, c + 2) + ":" + Spalten(d, d + 9);
}

int CImExSICE::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    if (IsEnde()) return 1;
    ++m_nZeilen;
    // Only data lines count.
    if (m_strZeile.empty() || m_strZeile.front() != '1') return 1;
    m_strBytes = Utf8ToCodepage(m_strZeile, LandCodepage());
    const int art = satz.GetSatzArt(0);
    switch (art) {
    case kImExFach:
    case kSiceBeschreibung:
    case kImExAbteilung:
    case kImExKlasse:
    case kImExLehrer:
    case kImExRaum: ElementLesen(satz, art); return 0;
    case kImExUntZeile:
        if (satz.HasOption(kNurSammeln)) return KursFachLesen();
        return UnterrichtLesen(satz) ? 0 : -1;
    case kImExZeitraster: return SitzungLesen() ? 1 : -1;
    default: satz.Reset(); return 0;
    }
}

void CImExSICE::ElementLesen(CImExSatz& satz, int art)
{
    const auto schluessel = [&](int bis) { satz.SetZeile(0, Spalten(2, bis), CImExSatz::kFeldErsetzen); };
    switch (art) {
    case kImExFach:
        schluessel(5);
        satz.SetFeld(CElFeld::Langname, Spalten(6, 25));
        satz.SetFeld(CElFeld::Text, Spalten(26, 175));
        break;
    case kSiceBeschreibung:
        schluessel(5);
        satz.SetFeld(CElFeld::Langname, Spalten(6, 65));
        satz.SetFeld(CElFeld::Merkmal1, Spalten(66, 66));
        break;
    case kImExAbteilung: schluessel(4); break;
    case kImExKlasse: {
        schluessel(11);
        satz.SetFeld(CElFeld::Langname, Spalten(2, 11));
        // The code is a key the lessons look the class up by, and keys are
        // compared trimmed: a shorter code must not keep its padding.
        const std::string gruppe(Getrimmt(Spalten(12, 15)));
        satz.SetFeld(CElFeld::Fremdschluessel, gruppe);
        satz.SetFeld(CKlaFeld::Alias, gruppe);
        satz.SetFeld(CElFeld::Text, KursSchluessel(16, 19, 22, 25));
        break;
    }
    case kImExLehrer:
        schluessel(5);
        satz.SetFeld(CElFeld::Langname, Spalten(6, 95));
        break;
    default:  // rooms
        schluessel(11);
        satz.SetFeld(CElFeld::Langname, Spalten(2, 11));
        satz.SetFeld(CElFeld::Fremdschluessel, Getrimmt(Spalten(12, 15)));
        satz.SetFeld(CElFeld::Text, Spalten(16, 85));
        break;
    }
}

int CImExSICE::KursFachLesen()
{
    // An unknown subject is reported by the lookup and the line dropped.
    CElListe* faecher = TheDaten().GetListe('F');
    auto* fach = faecher != nullptr ? dynamic_cast<CFa*>(faecher->FindByName(Spalten(24, 27), CElListe::kNameMeldung))
                                    : nullptr;
    if (fach != nullptr) m_aKursFaecher.push_back(SKursFach{KursSchluessel(2, 5, 8, 11), fach, SpaltenZahl(28, 33)});
    return 1;
}

bool CImExSICE::UnterrichtLesen(CImExSatz& satz)
{
    // A lesson needs its class group and its subject: a cut line makes none.
    for (const auto& [von, bis, feld] : {std::tuple{12, 15, FeldNr(CUntFeld::Klasse)}, std::tuple{16, 19, FeldNr(CUntFeld::Fach)}}) {
        if (Getrimmt(Spalten(von, bis)).empty()) {
            AblehnungMelden(FormatLinguaText(CImExSatzKern::kTextAblehnung, 6, feld));
            return false;
        }
    }
    // Its weekly periods are a number.
    if (std::string grund = CImExSatzKern::KeineZahl(CUntFeld::Wochenstunden, Spalten(20, 23)); !grund.empty()) {
        AblehnungMelden(grund);
        return false;
    }
    // Every line a lesson of its own: a negative key finds none.
    satz.SetZeile(0, std::to_string(m_nUntSchluessel), CImExSatz::kFeldErsetzen);
    satz.SetSuchModus(kImExKlasse, 1);
    const std::string gruppe = Spalten(12, 15);
    satz.SetFeld(CUntFeld::Klasse, gruppe);
    satz.SetFeld(CUntFeld::Fach, Spalten(16, 19));
    satz.SetFeldInt(CUntFeld::Wochenstunden, SpaltenZahl(20, 23));
    if (const CElement* kla = TheDaten().FindElement(Getrimmt(gruppe), "K", 0); kla != nullptr && kla->m_pRaum != nullptr) {
        satz.SetFeld(CUntFeld::WunschRaum, kla->m_pRaum->m_strName);
    }
    if (const CLe* platzhalter = FindErstenPlatzhalter(); platzhalter != nullptr) satz.SetFeld(CUntFeld::Lehrer, platzhalter->m_strName);
    --m_nUntSchluessel;
    return true;
}
