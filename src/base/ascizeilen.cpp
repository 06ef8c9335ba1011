#include "base/ascizeilen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

#include "base/datenfeld.h"
#include "base/oemzeichensatz.h"
#include "base/textrand.h"

namespace {

constexpr int kMaxAuffuellen = 1200;

bool IstZeilenWeissraum(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The length of the first `laenge` bytes of the line without the white
// space at their end. Lines are blank-filled buffers: a run of blanks goes in
// one step.
std::size_t ZeilenLaengeOhneWeissraum(const std::string& zeile, std::size_t laenge)
{
    laenge = LaengeOhneBlanksAmEnde(std::string_view(zeile).substr(0, laenge));
    while (laenge > 0 && IstZeilenWeissraum(zeile[laenge - 1])) laenge = LaengeOhneBlanksAmEnde(std::string_view(zeile).substr(0, laenge - 1));
    return laenge;
}

void ZeileOhneWeissraumAmEnde(std::string& zeile) { zeile.resize(ZeilenLaengeOhneWeissraum(zeile, zeile.size())); }

// Eight bytes at a time: none has its high bit set.
[[gnu::noinline]] bool NurAsciiLang(std::string_view text)
{
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t acht = 0;
        std::memcpy(&acht, text.data() + i, sizeof acht);
        if ((acht & 0x8080808080808080ULL) != 0) return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Short texts (record tags, most fields) byte by byte.
inline bool NurAscii(std::string_view text)
{
    constexpr std::size_t kKurz = 16;
    if (text.size() > kKurz) return NurAsciiLang(text);
    unsigned oder = 0;
    for (const char c : text) oder |= static_cast<unsigned char>(c);
    return oder < 0x80;
}

// The decimal text of a number into the buffer.
std::string_view ZahlText(std::array<char, 16>& puffer, int number)
{
    const char* ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), number).ptr;
    return {puffer.data(), static_cast<std::size_t>(ende - puffer.data())};
}

// The text of a PutDatum number.
std::string_view DatumsText(std::array<char, 16>& puffer, int number, int flags)
{
    if ((flags & CAsciZeilen::kDatumTag) == 0) return ZahlText(puffer, number);
    return number == 0 ? "        " : FeldZahlText(puffer, kPutDatum, number);
}

}  // namespace

CSpaltenUeberlauf::CSpaltenUeberlauf(std::string_view satz, int zahl)
    : std::runtime_error("number " + std::to_string(zahl) + " too wide for its columns in record " + std::string(satz)),
      m_strSatz(satz),
      m_nZahl(zahl)
{
}

std::string PadRightText(std::string_view text, int width)
{
    const int fehlt = std::max(std::min(width - static_cast<int>(text.size()), kMaxAuffuellen), 0);
    std::string result;
    result.reserve(text.size() + static_cast<std::size_t>(fehlt));
    result.append(text).append(static_cast<std::size_t>(fehlt), ' ');
    return result;
}

CCodepageWandler& CAsciZeilen::Wandler() const
{
    if (m_pWandler == nullptr || m_pWandler->GetCodepage() != m_Codepage) m_pWandler = std::make_unique<CCodepageWandler>(m_Codepage);
    return *m_pWandler;
}

std::string CAsciZeilen::Kodieren(std::string_view utf8) const
{
    return NurAscii(utf8) ? std::string(utf8) : Wandler().NachCodepage(utf8);
}

bool CAsciZeilen::IstAscii(std::string_view bytes) { return NurAscii(bytes); }

std::string CAsciZeilen::Dekodieren(std::string_view bytes) const
{
    return NurAscii(bytes) ? std::string(bytes) : Wandler().NachUtf8(bytes);
}

void CAsciZeilen::ZeilenIndexFalsch(int index)
{
    throw std::invalid_argument("output line index " + std::to_string(index) + " out of range");
}

int CAsciZeilen::AddLine(std::string_view text, int width)
{
    // The list of lines grows first (the text might lie in one of them).
    if (m_aZeilen.size() == m_aZeilen.capacity()) {
        const std::string kopie(text);
        constexpr std::size_t kErsteZeilen = 16;
        m_aZeilen.reserve(std::max(kErsteZeilen, 2 * m_aZeilen.capacity()));
        return AddLine(kopie, width);
    }
    // PadRightText of the (encoded) text, in the memory of a line given back.
    if (!m_aFreieZeilen.empty()) {
        m_aZeilen.push_back(std::move(m_aFreieZeilen.back()));
        m_aFreieZeilen.pop_back();
    } else {
        // A new line gets room for its record at once, not grown in steps.
        constexpr std::size_t kNeueZeileRaum = 128;
        m_aZeilen.emplace_back().reserve(std::max(kNeueZeileRaum, text.size() + static_cast<std::size_t>(std::max(width, 0))));
    }
    std::string& zeile = m_aZeilen.back();
    const bool ascii = NurAscii(text);
    const std::string kodiert = ascii ? std::string() : Kodieren(text);
    const std::string_view inhalt = ascii ? text : std::string_view(kodiert);
    // Blanks to the full width in one step, the text over them.
    const int fehlt = std::max(std::min(width - static_cast<int>(inhalt.size()), kMaxAuffuellen), 0);
    zeile.clear();
    zeile.resize(inhalt.size() + static_cast<std::size_t>(fehlt), ' ');
    if (!inhalt.empty()) std::memcpy(zeile.data(), inhalt.data(), inhalt.size());
    return static_cast<int>(m_aZeilen.size()) - 1;
}

void CAsciZeilen::ZeilenZurueck(std::vector<std::string>& zeilen)
{
    for (std::string& zeile : zeilen) {
        if (m_aFreieZeilen.size() >= kMaxFreieZeilen) break;
        m_aFreieZeilen.push_back(std::move(zeile));
    }
    zeilen.clear();
}

// An ASCII text goes in as it is, without an encoded copy.
int CAsciZeilen::PutText(int index, std::string_view text, int column)
{
    if (NurAscii(text)) return ::PutText(Zeile(index), text, column);
    return ::PutText(Zeile(index), Kodieren(text), column);
}

namespace {

// Room for a field that ends before column `ende`: the line grows by 30
// blanks at a time, as ::PutFeld grows it.
inline void FeldRaum(std::string& zeile, std::size_t ende)
{
    if (zeile.size() < ende) {
        constexpr std::size_t kSchritt = 30;
        zeile.append((ende - zeile.size() + kSchritt - 1) / kSchritt * kSchritt, ' ');
    }
}

}  // namespace

int CAsciZeilen::PutFeld(int index, int column, int flags, std::string_view text, int number)
{
    std::string& zeile = Zeile(index);
    // Most fields are nothing, a number or a short ASCII text: they go in
    // here, as ::PutFeld writes them (trailing white space left out, ',' as
    // ';', the comma behind; the line grows by 30 blanks at a time).
    if (column < 0) return PutFeldAllgemein(zeile, column, flags, text, number);
    const auto spalte = static_cast<std::size_t>(column);
    std::string_view feld;
    std::array<char, 16> zahl;
    if (flags == kPutText) {
        feld = text;
    } else if (flags == (kPutText | kPutQuotes) && text.empty()) {
        // An empty text in quotes is an empty field.
    } else if ((flags == kPutZahl || flags == kPutDatum) && text.empty()) {
        feld = FeldZahlText(zahl, flags, number);
    } else if (flags != kPutLeer) {
        return PutFeldAllgemein(zeile, column, flags, text, number);
    }
    // Long blank-filled texts (a row of flags) lose their blanks in one
    // step.
    constexpr std::size_t kLangesFeld = 32;
    std::size_t laenge = feld.size() > kLangesFeld ? LaengeOhneBlanksAmEnde(feld) : feld.size();
    while (laenge > 0 && IstLeerraumZeichen(feld[laenge - 1])) --laenge;
    const std::size_t ende = spalte + laenge + 1;
    if (ende > static_cast<std::size_t>(kMaxSatzLaenge)) return PutFeldAllgemein(zeile, column, flags, text, number);
    if (laenge > 0) {
        // A text that lies in the line itself or is not ASCII takes the
        // general way (the line may grow; the text needs encoding).
        const bool imSatz = std::less_equal<>()(zeile.data(), feld.data()) && std::less<>()(feld.data(), zeile.data() + zeile.size());
        unsigned oder = 0;
        for (std::size_t i = 0; i < laenge; ++i) oder |= static_cast<unsigned char>(feld[i]);
        if (oder >= 0x80 || imSatz) return PutFeldAllgemein(zeile, column, flags, text, number);
    }
    FeldRaum(zeile, ende);
    char* ziel = zeile.data() + spalte;
    for (std::size_t i = 0; i < laenge; ++i) ziel[i] = feld[i] == ',' ? ';' : feld[i];
    ziel[laenge] = ',';
    return static_cast<int>(ende);
}

int CAsciZeilen::PutFeldAllgemein(std::string& zeile, int column, int flags, std::string_view text, int number)
{
    if (NurAscii(text)) return ::PutFeld(zeile, column, flags, text, number);
    return ::PutFeld(zeile, column, flags, Kodieren(text), number);
}

int CAsciZeilen::PutDatum(int index, int number, int column, int width, int zweite, int flags)
{
    std::string& zeile = Zeile(index);
    if ((flags & kDatumNichts) != 0 || (number == 0 && zweite == 0)) return column + width;
    std::array<char, 16> puffer;
    std::string_view text = DatumsText(puffer, number, flags);
    if (static_cast<int>(text.size()) > width) {
        if ((flags & kDatumGekuerzt) == 0) throw CSpaltenUeberlauf(std::string_view(zeile).substr(0, 2), number);
        text = text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    }
    return ::PutText(zeile, text, column);
}

void CAsciZeilen::PruefeZahl(int index, int number, int width)
{
    if (static_cast<int>(std::to_string(number).size()) > width) {
        throw CSpaltenUeberlauf(std::string_view(Zeile(index)).substr(0, 2), number);
    }
}

void CAsciZeilen::PruefeZeit(int index, int minutes, int width)
{
    if (minutes < 0 || (width > 2 && static_cast<int>(std::to_string(minutes / 60).size()) > width - 2)) {
        throw CSpaltenUeberlauf(std::string_view(Zeile(index)).substr(0, 2), minutes);
    }
}

void CAsciZeilen::InsertLineChar(int index, char zeichen, int position)
{
    std::string& zeile = Zeile(index);
    if (static_cast<unsigned char>(zeichen) <= ' ' || position < 0) return;
    const auto pos = static_cast<std::size_t>(position);
    if (zeile.size() <= pos) zeile.resize(pos + 1, ' ');
    zeile[pos] = zeichen;
}

void CAsciZeilen::FinishLines()
{
    if (m_bFestSatz) {
        for (std::string& zeile : m_aZeilen) {
            zeile.append(kFestSatzBreite, ' ');
            zeile.resize(kFestSatzBreite);
            if (zeile.back() == ' ') zeile.back() = ';';
            ToOldCharset(std::span<char>(zeile));
        }
        return;
    }
    for (std::string& zeile : m_aZeilen) {
        std::size_t laenge = ZeilenLaengeOhneWeissraum(zeile, zeile.size());
        const std::size_t mitKommas = laenge;
        // Runs of empty fields at the end go eight commas at a time.
        constexpr std::uint64_t kAchtKommas = 0x2C2C2C2C2C2C2C2CULL;
        for (std::uint64_t acht = 0; laenge >= 2 + sizeof acht; laenge -= sizeof acht) {
            std::memcpy(&acht, zeile.data() + laenge - sizeof acht, sizeof acht);
            if (acht != kAchtKommas) break;
        }
        while (laenge > 2 && zeile[laenge - 1] == ',') --laenge;
        if (laenge != mitKommas) laenge = ZeilenLaengeOhneWeissraum(zeile, laenge);
        zeile.resize(laenge);
    }
    // Dropped lines give their memory to the next lines AddLine makes.
    std::size_t behalten = 0;
    for (std::size_t i = 0; i < m_aZeilen.size(); ++i) {
        if (m_aZeilen[i].size() <= 2) continue;
        if (i != behalten) m_aZeilen[behalten].swap(m_aZeilen[i]);
        ++behalten;
    }
    for (std::size_t i = behalten; i < m_aZeilen.size() && m_aFreieZeilen.size() < kMaxFreieZeilen; ++i) {
        m_aFreieZeilen.push_back(std::move(m_aZeilen[i]));
    }
    m_aZeilen.resize(behalten);
}

// Sums wrap around in 32 bits, as the trailer stores them.
// Eight bytes at a time: the sum of the bytes taken as unsigned, less 256
// for every byte with its high bit set (a negative signed byte).
int CAsciZeilen::ZeichenSumme(std::string_view bytes)
{
    constexpr std::uint64_t kJedesZweite = 0x00FF00FF00FF00FFULL;
    constexpr std::uint64_t kJedesUnterste = 0x0101010101010101ULL;
    // 16-bit lanes hold at most 2 * 255 per word: 128 words fit.
    constexpr std::size_t kWorteJeRunde = 128;
    unsigned summe = 0;
    std::size_t i = 0;
    while (i + sizeof(std::uint64_t) <= bytes.size()) {
        std::uint64_t paare = 0;
        std::uint64_t hohe = 0;
        for (std::size_t n = 0; n < kWorteJeRunde && i + sizeof(std::uint64_t) <= bytes.size(); ++n, i += sizeof(std::uint64_t)) {
            std::uint64_t acht = 0;
            std::memcpy(&acht, bytes.data() + i, sizeof acht);
            paare += (acht & kJedesZweite) + ((acht >> 8) & kJedesZweite);
            hohe += (acht >> 7) & kJedesUnterste;  // at most 128 per byte lane
        }
        const std::uint64_t vierer = (paare & 0x0000FFFF0000FFFFULL) + ((paare >> 16) & 0x0000FFFF0000FFFFULL);
        const std::uint64_t hoheZweier = (hohe & kJedesZweite) + ((hohe >> 8) & kJedesZweite);
        const std::uint64_t hoheVierer = (hoheZweier & 0x0000FFFF0000FFFFULL) + ((hoheZweier >> 16) & 0x0000FFFF0000FFFFULL);
        summe += static_cast<unsigned>((vierer & 0xFFFFFFFFULL) + (vierer >> 32));
        summe -= 256U * static_cast<unsigned>((hoheVierer & 0xFFFFFFFFULL) + (hoheVierer >> 32));
    }
    for (; i < bytes.size(); ++i) summe += static_cast<unsigned>(static_cast<int>(static_cast<signed char>(bytes[i])));
    return static_cast<int>(summe);
}

void CAsciZeilen::ZurAusgabe(std::string& zeile) { ZeileOhneWeissraumAmEnde(zeile); }
