#include "interfaces/dbftabelle.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "base/dateifehler.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/winstil.h"
#include "document/speicherfehler.h"

namespace {

constexpr int kMaxNameLaenge = 10;

std::uint32_t LeseU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

int LeseU16(const std::uint8_t* p) { return static_cast<int>(p[0]) | static_cast<int>(p[1]) << 8; }

void SchreibeU32(std::uint8_t* p, std::uint32_t wert)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(wert >> (8 * i));
}

void SchreibeU16(std::uint8_t* p, int wert)
{
    p[0] = static_cast<std::uint8_t>(wert);
    p[1] = static_cast<std::uint8_t>(wert >> 8);
}

// "Auf die Datei kann nicht zugegriffen werden", the file and the cause.
void DbfLeseFehlerMelden(const std::filesystem::path& datei, std::error_code fehler)
{
    constexpr int kKeinZugriff = 42;
    ShowMeldung(kKeinZugriff, datei.string(), 0, FileErrorText(DateiFehlerUrsache(fehler)), 0, MB_ICONEXCLAMATION);
}

}  // namespace

std::array<std::uint8_t, 3> DbfKopfDatum(std::time_t zeit)
{
    std::tm tag{};
    if (localtime_r(&zeit, &tag) == nullptr && gmtime_r(&zeit, &tag) == nullptr) return {0, 1, 1};
    const int jahr = tag.tm_year + 1900;
    const int jahrByte = jahr >= 2000 ? jahr - 2000 : jahr - 1900;
    return {static_cast<std::uint8_t>(jahrByte), static_cast<std::uint8_t>(tag.tm_mon + 1),
            static_cast<std::uint8_t>(tag.tm_mday)};
}

CDbfTabelle::CDbfTabelle(Codepage cp) : m_Cp(cp) {}

CDbfTabelle::~CDbfTabelle() = default;

void CDbfTabelle::DefineFelder() { m_aFelder.clear(); }

void CDbfTabelle::AddFeld(char typ, std::string_view name, int laenge, int dezimalen)
{
    CDbfFeld feld;
    feld.typ = static_cast<char>(std::toupper(static_cast<unsigned char>(typ)));
    feld.name.assign(name.substr(0, kMaxNameLaenge));
    for (char& c : feld.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    switch (feld.typ) {
    case 'C': laenge = std::clamp(laenge, 0, 255); dezimalen = 0; break;
    case 'D': laenge = 8; dezimalen = 0; break;
    case 'L': laenge = 1; dezimalen = 0; break;
    default: laenge = std::clamp(laenge, 0, 255); dezimalen = std::clamp(dezimalen, 0, 255); break;
    }
    feld.laenge = laenge;
    feld.dezimalen = dezimalen;
    feld.offset = m_aFelder.empty() ? 1 : m_aFelder.back().offset + m_aFelder.back().laenge;
    m_aFelder.push_back(std::move(feld));
}

int CDbfTabelle::FindFeld(std::string_view name) const
{
    for (std::size_t i = 0; i < m_aFelder.size(); ++i) {
        if (m_aFelder[i].name == name) return static_cast<int>(i) + 1;
    }
    return -1;
}

std::uint32_t CDbfTabelle::GetRecordCount() const { return LeseU32(&m_Kopf[4]); }
int CDbfTabelle::GetHeaderSize() const { return LeseU16(&m_Kopf[8]); }
int CDbfTabelle::GetRecordSize() const { return LeseU16(&m_Kopf[10]); }
void CDbfTabelle::SetRecordCount(std::uint32_t anzahl) { SchreibeU32(&m_Kopf[4], anzahl); }
void CDbfTabelle::SetHeaderSize(int groesse) { SchreibeU16(&m_Kopf[8], groesse); }
void CDbfTabelle::SetRecordSize(int groesse) { SchreibeU16(&m_Kopf[10], groesse); }

void CDbfTabelle::UpdateHeader()
{
    m_Kopf[0] = 3;
    const auto datum = DbfKopfDatum(std::time(nullptr));
    std::copy(datum.begin(), datum.end(), m_Kopf.begin() + 1);
    SetHeaderSize(kFeldGroesse * static_cast<int>(m_aFelder.size()) + kKopfGroesse + 1);
}

bool CDbfTabelle::OpenRead(const std::filesystem::path& datei)
{
    Verwerfen();
    m_Fehler.clear();
    m_aFelder.clear();
    m_Pfad = datei;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        std::error_code fehler;
        m_Fehler = std::make_error_code(std::filesystem::exists(datei, fehler) ? std::errc::permission_denied
                                                                               : std::errc::no_such_file_or_directory);
        return false;
    }
    std::string daten{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (ein.bad()) {
        m_Fehler = std::make_error_code(std::errc::io_error);
        DbfLeseFehlerMelden(datei, m_Fehler);
        return false;
    }
    // A file too short for its header and descriptors, or whose fields do
    // not fit its records, is no table this program can read.
    const auto keineTabelle = [this] {
        m_Fehler = std::make_error_code(std::errc::invalid_argument);
        m_aFelder.clear();
        return false;
    };
    if (daten.size() < static_cast<std::size_t>(kKopfGroesse)) return keineTabelle();
    std::copy_n(reinterpret_cast<const std::uint8_t*>(daten.data()), kKopfGroesse, m_Kopf.begin());
    const int kopfGroesse = GetHeaderSize();
    if (kopfGroesse < kKopfGroesse + 1 || daten.size() < static_cast<std::size_t>(kopfGroesse)) return keineTabelle();
    const int anzahl = (kopfGroesse - kKopfGroesse - 1) / kFeldGroesse;
    for (int i = 0; i < anzahl; ++i) {
        const auto* d = reinterpret_cast<const std::uint8_t*>(daten.data()) + kKopfGroesse + i * kFeldGroesse;
        CDbfFeld feld;
        const auto* nameEnde = std::find(d, d + 11, std::uint8_t{0});
        feld.name.assign(reinterpret_cast<const char*>(d), static_cast<std::size_t>(nameEnde - d));
        feld.typ = static_cast<char>(d[11]);
        feld.laenge = d[16];
        feld.dezimalen = d[17];
        // The stored offset is not used: the fields follow one another.
        feld.offset = m_aFelder.empty() ? 1 : m_aFelder.back().offset + m_aFelder.back().laenge;
        m_aFelder.push_back(std::move(feld));
    }
    const int satzLaenge = m_aFelder.empty() ? 1 : m_aFelder.back().offset + m_aFelder.back().laenge;
    if (GetRecordSize() < satzLaenge) return keineTabelle();
    m_Daten = std::move(daten);
    m_nPos = static_cast<std::size_t>(kopfGroesse);
    m_Zustand = Zustand::Lesen;
    m_bGeaendert = 0;
    return true;
}

bool CDbfTabelle::Create(const std::filesystem::path& datei)
{
    Verwerfen();
    m_Fehler.clear();
    m_Pfad = datei;
    // The folder must be there; the file itself is written on Close.
    std::error_code fehler;
    const std::filesystem::path ordner = datei.has_parent_path() ? datei.parent_path() : ".";
    if (!std::filesystem::is_directory(ordner, fehler) || std::filesystem::is_directory(datei, fehler)) {
        m_Fehler = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    m_Kopf.fill(0);
    UpdateHeader();
    SetRecordCount(0);
    int satz = 1;
    for (const CDbfFeld& feld : m_aFelder) satz += feld.laenge;
    SetRecordSize(satz);
    m_Daten.clear();
    m_nPos = 0;
    m_Zustand = Zustand::Neu;
    m_bGeaendert = 1;
    return true;
}

std::string CDbfTabelle::KopfBytes() const
{
    std::string kopf(reinterpret_cast<const char*>(m_Kopf.data()), m_Kopf.size());
    for (const CDbfFeld& feld : m_aFelder) {
        std::string eintrag(kFeldGroesse, '\0');
        std::copy(feld.name.begin(), feld.name.end(), eintrag.begin());
        eintrag[11] = feld.typ;
        SchreibeU32(reinterpret_cast<std::uint8_t*>(eintrag.data()) + 12, static_cast<std::uint32_t>(feld.offset));
        eintrag[16] = static_cast<char>(feld.laenge);
        eintrag[17] = static_cast<char>(feld.dezimalen);
        kopf += eintrag;
    }
    kopf += static_cast<char>(kKopfEnde);
    return kopf;
}

int CDbfTabelle::ReadNext()
{
    if (m_Zustand != Zustand::Lesen) return -1;
    const std::size_t laenge = static_cast<std::size_t>(GetRecordSize());
    m_nPos = std::max(m_nPos, static_cast<std::size_t>(GetHeaderSize()));
    if (m_Daten.size() < m_nPos + laenge) {
        m_nPos = m_Daten.size();
        return -1;
    }
    m_Satz.assign(m_Daten, m_nPos, laenge);
    m_nPos += laenge;
    int ergebnis = 1;
    if (m_Satz[0] != '*') {
        m_bSatz = true;
        DoFelder(kLesen);
        ergebnis = 0;
    }
    m_bSatz = false;
    m_Satz.clear();
    return ergebnis;
}

int CDbfTabelle::AppendRecord()
{
    if (m_Zustand != Zustand::Neu) return -1;
    m_Satz.assign(static_cast<std::size_t>(GetRecordSize()), '\0');
    m_Satz[0] = ' ';
    m_bSatz = true;
    DoFelder(kSchreiben);
    m_bSatz = false;
    m_Daten += m_Satz;
    m_Satz.clear();
    if (m_bZaehlen == 1) SetRecordCount(GetRecordCount() + 1);
    m_bGeaendert = 1;
    return 0;
}

bool CDbfTabelle::IsEof() const
{
    if (m_Zustand != Zustand::Lesen) return true;
    const std::size_t laenge = static_cast<std::size_t>(GetRecordSize());
    const std::size_t pos = std::max(m_nPos, static_cast<std::size_t>(GetHeaderSize()));
    return m_Daten.size() < pos + laenge;
}

bool CDbfTabelle::Close(int anzahl)
{
    bool ok = true;
    if (m_Zustand == Zustand::Neu && m_bGeaendert != 0) {
        UpdateHeader();
        if (anzahl > 0) SetRecordCount(static_cast<std::uint32_t>(anzahl));
        std::string datei = KopfBytes();
        datei += m_Daten;
        datei += static_cast<char>(kDateiEnde);
        std::error_code fehler;
        if (!DateiErsetzen(m_Pfad, datei, fehler)) {
            m_Fehler = fehler;
            SpeicherFehlerMelden(m_Pfad, fehler);
            ok = false;
        }
        m_bGeaendert = 0;
    }
    m_Zustand = Zustand::Zu;
    m_Daten.clear();
    m_nPos = 0;
    return ok;
}

void CDbfTabelle::Verwerfen()
{
    m_Zustand = Zustand::Zu;
    m_bGeaendert = 0;
    m_Daten.clear();
    m_nPos = 0;
}

int CDbfTabelle::DoFelder(int) { return 0; }
int CDbfTabelle::FromRecord(CImExSatz&) { return 0; }
int CDbfTabelle::ToRecord(CImExSatz&) { return 0; }

const CDbfFeld* CDbfTabelle::Feld(int index) const
{
    if (!m_bSatz || index < 1 || index > static_cast<int>(m_aFelder.size())) return nullptr;
    const CDbfFeld& feld = m_aFelder[static_cast<std::size_t>(index) - 1];
    if (static_cast<std::size_t>(feld.offset + feld.laenge) > m_Satz.size()) return nullptr;
    return &feld;
}

std::string CDbfTabelle::FeldBytes(const CDbfFeld& feld) const
{
    std::string_view text(m_Satz.data() + feld.offset, static_cast<std::size_t>(feld.laenge));
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    const std::size_t ende = text.find_last_not_of(' ');
    return std::string(text.substr(anfang, ende - anfang + 1));
}

void CDbfTabelle::FeldSetzen(const CDbfFeld& feld, std::string_view bytes, bool rechts)
{
    const std::size_t laenge = static_cast<std::size_t>(feld.laenge);
    bytes = bytes.substr(0, laenge);
    std::string wert(laenge, ' ');
    std::copy(bytes.begin(), bytes.end(), wert.begin() + (rechts ? static_cast<std::ptrdiff_t>(laenge - bytes.size()) : 0));
    std::copy(wert.begin(), wert.end(), m_Satz.begin() + feld.offset);
}
