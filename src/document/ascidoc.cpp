#include "document/ascidoc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <system_error>
#include <utility>

#include "base/pfade.h"
#include "base/texttabelle.h"
#include "document/speicherfehler.h"

namespace {

constexpr std::size_t kMaxAuffuellen = 100;
constexpr std::size_t kLesePuffer = 64 * 1024;
constexpr std::string_view kZeilenEnde = "\r\n";

// A byte below the blank other than TAB ends a line.
bool IstZeilenEnde(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 32 && b != '\t';
}

// The position of the first line-end byte in [von, n), or n. Eight bytes
// are passed over at a time while none of them is below the blank (the
// test is exact about whether there is one: a TAB makes the bytes be
// looked at one by one).
std::size_t ZeilenEndeSuchen(const char* daten, std::size_t von, std::size_t n)
{
    constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
    constexpr std::uint64_t kHoheBits = 0x8080808080808080ULL;
    std::size_t i = von;
    for (;;) {
        for (; i + sizeof(std::uint64_t) <= n; i += sizeof(std::uint64_t)) {
            std::uint64_t acht = 0;
            std::memcpy(&acht, daten + i, sizeof acht);
            const std::uint64_t unterBlank = (acht - kBlanks) & ~acht & kHoheBits;
            if (unterBlank == 0) continue;
            // The lowest marked byte is one below the blank (the marks above
            // it may be wrong): a line end unless it is a TAB.
            if constexpr (std::endian::native == std::endian::little) {
                const std::size_t erstes = i + static_cast<std::size_t>(std::countr_zero(unterBlank)) / 8;
                if (daten[erstes] != '\t') return erstes;
            }
            break;
        }
        const std::size_t bis = std::min(i + sizeof(std::uint64_t), n);
        for (; i < bis; ++i) {
            if (IstZeilenEnde(daten[i])) return i;
        }
        if (i == n) return n;
    }
}

// Clears the loading flag and closes the held file when the read ends,
// however it ends.
class CLeseEnde {
public:
    CLeseEnde(bool& laden, CGehalteneDatei& datei) : m_Laden(laden), m_Datei(datei) {}
    ~CLeseEnde()
    {
        m_Datei.Schliessen();
        m_Laden = false;
    }
    CLeseEnde(const CLeseEnde&) = delete;
    CLeseEnde& operator=(const CLeseEnde&) = delete;

private:
    bool& m_Laden;
    CGehalteneDatei& m_Datei;
};

}  // namespace

CAsciDoc::CAsciDoc() = default;

Codepage CAsciDoc::DateiCodepage() const { return LandCodepage(); }

std::string CAsciDoc::SetStatusText(const std::string& /*text*/) { return {}; }

void CAsciDoc::BeginWrite(CAsciArchiv& /*archiv*/) {}

void CAsciDoc::WriteTrailer(CAsciArchiv& /*archiv*/) {}

int CAsciDoc::NextLineNr() { return m_nZeilenGelesen++; }

int CAsciDoc::ReadLine(const std::string& /*zeile*/) { return 0; }

std::string CAsciDoc::NextExtraLine() { return {}; }

void CAsciDoc::ProduceLines() { Zeilen().clear(); }

void CAsciDoc::ResetState()
{
    m_nMinBreite = 0;
    m_bOhnePruefung = false;
    m_bNaechstesGeteilt = false;
}

void CAsciDoc::DeleteContents()
{
    Zeilen().clear();
    m_nZeilenGelesen = 0;
    m_nGruppenZeilen = 0;
    m_Datei.Schliessen();
}

void CAsciDoc::Serialize(CAsciArchiv& archiv)
{
    if (archiv.IsLoading()) {
        Lesen(archiv);
    } else {
        Schreiben(archiv);
    }
}

// ---- Reading ------------------------------------------------------------------

void CAsciDoc::Lesen(CAsciArchiv& archiv)
{
    m_bLaden = true;
    const CLeseEnde ende(m_bLaden, m_Datei);
    m_nBytesGelesen = 0;
    m_nDateiLaenge = archiv.GetLength();
    SummeAufNull();

    // A line is collected whole, however long it is: the reader's field
    // limits decide what of it is used.
    std::string zeile;
    std::array<char, kLesePuffer> puffer{};
    for (std::size_t n = archiv.Read(puffer); n > 0; n = archiv.Read(puffer)) {
        // The bytes up to the next line end are taken in one piece.
        for (std::size_t i = 0; i < n;) {
            const std::size_t ende = ZeilenEndeSuchen(puffer.data(), i, n);
            zeile.append(puffer.data() + i, ende - i);
            m_nBytesGelesen += ende - i;
            if (ende == n) break;
            ++m_nBytesGelesen;
            if (!zeile.empty() && ZeileAbgeben(zeile)) return;
            i = ende + 1;
        }
    }
    if (!archiv.IsFehler() && !zeile.empty()) ZeileAbgeben(zeile);
}

bool CAsciDoc::ZeileAbgeben(std::string& zeile)
{
    ++m_nZeilenGelesen;
    if (zeile.size() >= 2 && zeile[1] == '0') ++m_nGruppenZeilen;
    // An ASCII line is handed on as it is, without a decoded copy (the
    // blanks it is padded with change nothing about that).
    const bool wieGelesen = m_bRohLesen || IstAscii(zeile);
    if (zeile.size() < m_nMinBreite) zeile.append(std::min<std::size_t>(m_nMinBreite - zeile.size(), kMaxAuffuellen), ' ');
    SetCodepage(DateiCodepage());
    const int ergebnis = wieGelesen ? ReadLine(zeile) : ReadLine(Dekodieren(zeile));
    zeile.clear();
    return ergebnis != 0;
}

// ---- Writing ------------------------------------------------------------------

void CAsciDoc::Schreiben(CAsciArchiv& archiv)
{
    SetCodepage(DateiCodepage());
    SummeAufNull();
    BeginWrite(archiv);
    // The running sum is taken over the stored lines in one step at the end.
    const std::size_t beginn = archiv.GetBytes().size();
    const int gespeichertVorher = m_nZeilenGespeichert;
    // Finished lines end in no white space; a fixed record may.
    const bool fertig = !IsFestSatz();
    for (;;) {
        ProduceLines();
        const std::size_t erzeugt = Zeilen().size();
        FinishLines();
        std::vector<std::string> stapel;
        stapel.swap(Zeilen());
        for (std::string& zeile : stapel) Speichern(archiv, zeile, fertig);
        for (std::string extra = NextExtraLine(); !extra.empty(); extra = NextExtraLine()) {
            std::string kodiert = Kodieren(extra);
            Speichern(archiv, kodiert, false);
        }
        // The next batch is built in the memory of this one.
        if (Zeilen().empty()) {
            ZeilenZurueck(stapel);
            stapel.swap(Zeilen());
        }
        if (erzeugt == 0) break;
    }
    const auto zeilen = static_cast<unsigned>(m_nZeilenGespeichert - gespeichertVorher);
    const auto enden = zeilen * static_cast<unsigned>(ZeichenSumme(kZeilenEnde));
    SummeDazu(static_cast<int>(static_cast<unsigned>(ZeichenSumme(std::string_view(archiv.GetBytes()).substr(beginn))) - enden));
    WriteTrailer(archiv);
    m_Datei.Schliessen();
}

void CAsciDoc::Speichern(CAsciArchiv& archiv, std::string& zeile, bool getrimmt)
{
    ++m_nZeilenGespeichert;
    if (!getrimmt) ZurAusgabe(zeile);
    archiv.Write(zeile);
    archiv.Write(kZeilenEnde);
}

// ---- Open, load and save --------------------------------------------------------

bool CAsciDoc::OnOpenDocument(const std::filesystem::path& pfad) { return DokumentLesen(pfad); }

bool CAsciDoc::DokumentLesen(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return false;
    std::error_code ec;
    const std::uintmax_t laenge = std::filesystem::file_size(pfad, ec);
    DeleteContents();
    CAsciArchiv archiv = CAsciArchiv::ZumLesen(datei, ec ? 0 : laenge);
    try {
        Serialize(archiv);
    } catch (const std::exception&) {
        DeleteContents();
        return false;
    }
    if (archiv.IsFehler()) {
        DeleteContents();
        return false;
    }
    return true;
}

bool CAsciDoc::DokumentSchreiben(const std::filesystem::path& pfad)
{
    m_SchreibFehler.clear();
    SpeicherUrsacheSetzen({});
    CAsciArchiv archiv = CAsciArchiv::ZumSchreiben(std::move(m_SchreibPuffer));
    try {
        Serialize(archiv);
    } catch (const std::exception&) {
        Zeilen().clear();
        m_Datei.Schliessen();
        return false;
    }
    const bool ersetzt = DateiErsetzen(pfad, archiv.GetBytes(), m_SchreibFehler);
    m_SchreibPuffer = archiv.NimmBytes();
    return ersetzt;
}

// LoadFile(path, flags):
// 1. Unless kLadenOhneStatus: the status bar shows text 8039 line 2, ": "
//    and the path; the former text is given back at the end.
// 2. Lines stored := 0. Unless SetOhnePruefung is on, the file must open for
//    reading; otherwise 0.
// 3. The file is read through the framework's document open; failure gives 0.
// 4. The file is then held: exclusively, or shared once when
//    SetNaechstesGeteilt was set (the setting is used up).
// The result tells whether the file was read; HaeltDatei whether it is held.
int CAsciDoc::LoadFile(const std::filesystem::path& pfad, int flags)
{
    const bool mitStatus = (flags & kLadenOhneStatus) == 0;
    std::string vorher;
    if (mitStatus) vorher = SetStatusText(LinguaText(8039, 2) + ": " + pfad.string());

    m_nZeilenGespeichert = 0;
    bool gelesen = true;
    if (!m_bOhnePruefung) gelesen = std::ifstream(pfad, std::ios::binary).is_open();
    gelesen = gelesen && DokumentLesen(pfad);

    const bool exklusiv = !m_bNaechstesGeteilt;
    if (gelesen) m_bNaechstesGeteilt = false;
    if (mitStatus) SetStatusText(vorher);
    if (!gelesen) return 0;
    m_Datei.Oeffnen(pfad, exklusiv);
    return 1;
}

bool CAsciDoc::OnSaveDocument(const std::filesystem::path& pfad)
{
    const std::string vorher = SetStatusText(LinguaText(8006, 3) + ": " + pfad.string());
    m_nZeilenGespeichert = 0;
    Zeilen().clear();
    const bool ok = DokumentSchreiben(pfad);
    SetStatusText(vorher);
    return ok;
}
