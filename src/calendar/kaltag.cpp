// A day of the school-year calendar and its records in the data file:
// "0K" with the note, the reason and the flag letters, "Ks" with the free
// periods, "Kt" with a day text and "Kn" with the elements it addresses.

#include "calendar/kalender.h"

#include <algorithm>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/kennbuchstaben.h"
#include "calendar/absenztag.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementetext.h"
#include "model/elliste.h"
#include "model/zeitraster.h"

namespace {

// The record lines: their width before the fields go in and the column of
// the comma that ends the head.
constexpr int kKalSatzBreite = 383;
constexpr int kKalErstesKomma = 3;
// "0K" fields.
constexpr int kKalFeldTag = 2;
constexpr int kKalFeldGrund = 4;
constexpr int kKalFeldAltText = 5;
constexpr int kKalFeldText = 6;
constexpr int kKalFeldFlags = 9;
// "Ks": the periods are fields 3 to 100.
constexpr int kKalErsteStunde = 3;
constexpr int kKalLetzteStunde = 100;
// "Kt": the text from column 16 in a line of 500; "Kn": the kind at column
// 3, the names from column 4 (at most 500 characters).
constexpr std::size_t kKalTextSpalte = 15;
constexpr int kKalTextBreite = 500;
constexpr std::size_t kKalArtSpalte = 2;
constexpr std::size_t kKalNamenSpalte = 3;
constexpr std::size_t kKalNamenLaenge = 500;

constexpr std::string_view kKalZeilenende = "\r\n";

std::string KalErsetzeAlle(std::string_view text, std::string_view was, std::string_view durch)
{
    std::string ergebnis;
    std::size_t start = 0;
    for (std::size_t pos = text.find(was); pos != std::string_view::npos; pos = text.find(was, start)) {
        ergebnis.append(text.substr(start, pos - start)).append(durch);
        start = pos + was.size();
    }
    ergebnis.append(text.substr(start));
    return ergebnis;
}

}  // namespace

CKalTag::CKalTag(int tag) { Init(tag); }

CKalTag::~CKalTag() { VergissAbsenzTage(); }

void CKalTag::VergissAbsenzTage()
{
    for (CAbsenzTag* absenzTag : m_AbsenzTage) absenzTag->m_pTag = nullptr;
    m_AbsenzTage.clear();
}

void CKalTag::Init(int tag)
{
    m_Datum = CDatum::FromTag(tag);
    VergissAbsenzTage();
    m_FreieStunden.clear();
    m_Texte.clear();
    m_Texte.reserve(3);
    m_AltText.clear();
    m_Text.clear();
}

bool CKalTag::HatDaten() const
{
    return !m_AltText.empty() || !m_Text.empty() || !m_FreieStunden.empty() || !m_Texte.empty() ||
           m_pGrund != nullptr;
}

bool CKalTag::IstFreieStunde(int stunde) const
{
    return std::find(m_FreieStunden.begin(), m_FreieStunden.end(), stunde) != m_FreieStunden.end();
}

const CKalTagText* CKalTag::GetText(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Texte.size())) return nullptr;
    return &m_Texte[static_cast<std::size_t>(index)];
}

void CKalTag::RemoveAbsenzTag(const CAbsenzTag* absenzTag)
{
    const auto it = std::find(m_AbsenzTage.begin(), m_AbsenzTage.end(), absenzTag);
    if (it != m_AbsenzTage.end()) m_AbsenzTage.erase(it);
}

void CKalTag::SortAbsenzTage()
{
    const auto position = [](const CAbsenzTag* absenzTag) {
        const CElement* element = absenzTag->m_pElement;
        if (element == nullptr) return 0;
        const CElListe* liste = TheDaten().GetListe(element->m_cArt);
        return liste != nullptr ? std::max(0, liste->IndexOf(element)) : 0;
    };
    std::stable_sort(m_AbsenzTage.begin(), m_AbsenzTage.end(),
                     [&](const CAbsenzTag* a, const CAbsenzTag* b) { return position(a) < position(b); });
}

CKalTag::AbsenzZahlen CKalTag::ZaehleAbsenzen() const
{
    AbsenzZahlen zahlen;
    for (const CAbsenzTag* absenzTag : m_AbsenzTage) {
        switch (absenzTag->GetArt()) {
            case 'K': ++zahlen.klassen; break;
            case 'R': ++zahlen.raeume; break;
            case 'L':
                if (!absenzTag->m_bZeitraum) ++zahlen.lehrer;
                break;
            default: break;
        }
    }
    return zahlen;
}

void CKalTag::WriteFlagLetters(std::string& text) const
{
    AppendFlagLetter(text, 'U', IstUnterrichtsfrei());
    AppendFlagLetter(text, 'F', IstFeiertag());
}

void CKalTag::ReadFlagLetters(std::string_view text)
{
    const auto setze = [this](std::uint8_t bit, bool an) {
        m_Flags = an ? static_cast<std::uint8_t>(m_Flags | bit) : static_cast<std::uint8_t>(m_Flags & ~bit);
    };
    setze(kUnterrichtsfrei, text.find('U') != std::string_view::npos);
    setze(kFeiertag, text.find('F') != std::string_view::npos);
}

// ---- Records --------------------------------------------------------------

void CKalTag::WriteRecords(CAsciZeilen& zeilen) const
{
    if (!HatDaten()) return;
    const int zeile = zeilen.AddLine("0K", kKalSatzBreite);
    int spalte = zeilen.PutFeld(zeile, kKalErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_Datum.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutEscapes, m_pGrund != nullptr ? m_pGrund->m_strName : std::string());
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutEscapes, m_Text);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    std::string flags;
    WriteFlagLetters(flags);
    zeilen.PutFeld(zeile, spalte, kPutText, flags);

    if (!m_FreieStunden.empty()) {
        const int ks = zeilen.AddLine("Ks", kKalSatzBreite);
        spalte = zeilen.PutFeld(ks, kKalErstesKomma, kPutLeer);
        spalte = zeilen.PutFeld(ks, spalte, kPutLeer);
        spalte = zeilen.PutFeld(ks, spalte, kPutLeer);
        for (const std::uint16_t stunde : m_FreieStunden) spalte = zeilen.PutFeld(ks, spalte, kPutZahl, {}, stunde);
    }
    for (const CKalTagText& text : m_Texte) {
        if (text.m_Text.empty()) continue;
        const int kt = zeilen.AddLine("Kt", kKalTextBreite);
        zeilen.PutText(kt, KalErsetzeAlle(text.m_Text, kKalZeilenende, "~"), static_cast<int>(kKalTextSpalte));
        if (text.m_cArt == ' ') continue;
        const std::string namen = ElementeText(text.m_cArt, text.m_Elemente, -1, 0);
        const int kn = zeilen.AddLine(std::string("Kn") + text.m_cArt, 0);
        zeilen.PutText(kn, namen, static_cast<int>(kKalNamenSpalte));
    }
}

void CKalTag::ReadRecord(std::string_view line)
{
    const std::string grund = GetFeld(line, kKalFeldGrund, kFeldEscapes);
    m_pGrund = grund.empty() ? nullptr
                             : dynamic_cast<CAbsenzGrund*>(TheDaten().FindElement(grund, "W", CDaten::kFindExakt));
    m_AltText = GetFeld(line, kKalFeldAltText, kFeldEscapes);
    m_Text = GetFeld(line, kKalFeldText, kFeldEscapes);
    ReadFlagLetters(GetFeld(line, kKalFeldFlags));
}

void CKalTag::ReadFreieStunden(std::string_view line)
{
    const std::size_t komma = line.find(',');
    if (komma != std::string_view::npos) ParseFreieStunden(line.substr(komma));
}

void CKalTag::ParseFreieStunden(std::string_view text)
{
    const int stunden = TheZeitraster().m_nStundenProTag;
    const CFeldZeile felder(text);
    for (int feld = kKalErsteStunde; feld <= kKalLetzteStunde; ++feld) {
        const int stunde = felder.IntFeld(feld);
        if (stunde >= 1 && stunde <= stunden) m_FreieStunden.push_back(static_cast<std::uint16_t>(stunde));
    }
}

void CKalTag::ReadText(std::string_view line)
{
    CKalTagText text;
    if (line.size() > kKalTextSpalte) {
        const std::string_view rest = line.substr(kKalTextSpalte);
        text.m_Text = KalErsetzeAlle(FixedFieldText(rest.data(), static_cast<int>(rest.size())), "~", kKalZeilenende);
    }
    m_Texte.push_back(std::move(text));
}

void CKalTag::ReadTextElemente(std::string_view line)
{
    if (m_Texte.empty()) return;
    CKalTagText& text = m_Texte.back();
    text.m_cArt = line.size() > kKalArtSpalte ? line[kKalArtSpalte] : ' ';
    const std::string_view namen =
        line.size() > kKalNamenSpalte ? line.substr(kKalNamenSpalte, kKalNamenLaenge) : std::string_view();
    ParseElementeText(text.m_cArt, text.m_Elemente, namen, -1, ~0);
}

// ---- The calendar's records --------------------------------------------------

void CKalender::ReadRecord(std::string_view line)
{
    CDatum datum;
    GetDatumFeld(line, kKalFeldTag, datum);
    // A day outside the school year is passed over with its lines; an
    // empty date is the school year's first day.
    const int tag = datum.IsEmpty() ? ErsterTag() : datum.GetTag();
    m_pLeseTag = tag >= ErsterTag() && tag <= LetzterTag() ? GetTag(tag) : nullptr;
    if (m_pLeseTag == nullptr) return;
    m_pAktTag = m_pLeseTag;
    m_pLeseTag->ReadRecord(line);
}

void CKalender::ReadUnterSatz(std::string_view line)
{
    if (m_pLeseTag == nullptr || line.size() < 2) return;
    const std::string_view tag = line.substr(0, 2);
    if (tag == "Ks") {
        m_pLeseTag->ReadFreieStunden(line);
    } else if (tag == "Kt") {
        m_pLeseTag->ReadText(line);
    } else if (tag == "Kn") {
        m_pLeseTag->ReadTextElemente(line);
    }
}

void CKalender::WriteRecords(CAsciZeilen& zeilen) const
{
    if (zeilen.IsFestSatz()) return;
    for (const auto& tag : m_Tage) tag->WriteRecords(zeilen);
}
