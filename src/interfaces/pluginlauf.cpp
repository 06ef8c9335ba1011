#include "interfaces/pluginlauf.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "base/codepage.h"
#include "base/landcodepage.h"
#include "base/texttabelle.h"
#include "interfaces/imexbase.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/periodenverw.h"
#include "model/schule.h"
#include "model/untliste.h"

namespace {

// Where the current school keeps its running plug-in.
struct CPluginSitz {
    CImExPluginLauf* pLauf = nullptr;
};

// A block of the library's memory, read and written as little-endian
// numbers; nothing outside its size is touched.
class CPluginBlock {
public:
    explicit CPluginBlock(std::span<std::uint8_t> bytes) : m_Bytes(bytes) {}

    [[nodiscard]] std::size_t Groesse() const { return m_Bytes.size(); }
    [[nodiscard]] bool Hat(std::size_t offset, std::size_t laenge) const
    {
        return offset <= m_Bytes.size() && laenge <= m_Bytes.size() - offset;
    }
    [[nodiscard]] std::int32_t Int(std::size_t offset) const
    {
        std::uint32_t wert = 0;
        for (std::size_t i = 0; i < 4; ++i) wert |= static_cast<std::uint32_t>(m_Bytes[offset + i]) << (8 * i);
        return static_cast<std::int32_t>(wert);
    }
    void SetInt(std::size_t offset, std::int32_t wert)
    {
        const auto u = static_cast<std::uint32_t>(wert);
        for (std::size_t i = 0; i < 4; ++i) m_Bytes[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    [[nodiscard]] std::uint16_t U16(std::size_t offset) const
    {
        return static_cast<std::uint16_t>(m_Bytes[offset] | m_Bytes[offset + 1] << 8);
    }
    [[nodiscard]] std::uint8_t Byte(std::size_t offset) const { return m_Bytes[offset]; }
    [[nodiscard]] std::span<std::uint8_t> Teil(std::size_t offset) const
    {
        return offset <= m_Bytes.size() ? m_Bytes.subspan(offset) : std::span<std::uint8_t>{};
    }

private:
    std::span<std::uint8_t> m_Bytes;
};

constexpr std::size_t kVersion = offsetof(ImExPluginHeader, nVersion);
constexpr std::size_t kPeriode = offsetof(ImExPluginHeader, nPeriode);
constexpr std::size_t kArt = offsetof(ImExPluginHeader, nArt);
constexpr std::size_t kZeilenArt = offsetof(ImExPluginHeader, nZeilenArt);
constexpr std::size_t kFelder = offsetof(ImExPluginHeader, nFelder);
constexpr std::size_t kEintraege = offsetof(ImExPluginHeader, aFelder);
constexpr std::size_t kEintrag = sizeof(ImExPluginFeld);

std::size_t EintragOffset(std::size_t i) { return kEintraege + kEintrag * i; }

// The header holds entries 0 to anzahl - 1.
bool HatEintraege(const CPluginBlock& kopf, std::int64_t anzahl)
{
    return anzahl >= 0 && kopf.Hat(kEintraege, kEintrag * static_cast<std::size_t>(anzahl));
}

// The zero-terminated text at `offset` of the data area, or nothing when
// it does not end inside the area.
bool TextLesen(const CPluginBlock& daten, std::int32_t offset, std::string& text)
{
    if (offset < 0 || static_cast<std::size_t>(offset) >= daten.Groesse()) return false;
    const std::span<std::uint8_t> rest = daten.Teil(static_cast<std::size_t>(offset));
    const auto ende = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    if (ende == rest.end()) return false;
    text = CodepageToUtf8(std::string_view(reinterpret_cast<const char*>(rest.data()),
                                           static_cast<std::size_t>(ende - rest.begin())),
                          LandCodepage());
    return true;
}

int Perioden() { return static_cast<int>(ThePeriodenVerw().m_apPerioden.size()); }

std::int32_t BeginKind(CImExSatz& satz, CPluginBlock kopf, CPluginBlock puffer, CPluginBlock daten)
{
    if (!kopf.Hat(0, kPluginSuchModusEnde + 1)) return kPluginZuKlein;
    const int art = kopf.Int(kArt);
    satz.SetSatzArt(art);
    std::int32_t ergebnis = 0;
    int p = kopf.Int(kVersion) >= 200 ? kopf.Byte(kPeriode) - 1 : -1;
    if (p != -1 && Perioden() < 2) {
        ergebnis = kPluginPeriode;
        p = -1;
    }
    if (p >= Perioden()) {
        ergebnis = kPluginPeriode;
    } else if (p >= 0 && p != ThePeriodenVerw().m_nAktivIndex) {
        if (satz.GetGesichertePeriode() == -1) {
            satz.SetGesichertePeriode(ThePeriodenVerw().m_nAktivIndex);
            TheDaten().RefreshViews(0);
        }
        ThePeriodenVerw().SetAktivePeriode(p);
    }
    // The number a new lesson would get.
    if ((art == kImExUntZeile || art == kImExStunde) && puffer.Groesse() >= kPluginDatenAnfang + 4) {
        daten.SetInt(0, TheUntListe().GetMaxNr() + 1);
    }
    for (int k = 1; k <= 31; ++k) satz.SetSuchModus(k, kopf.Byte(kFelder + static_cast<std::size_t>(k)));
    satz.AddOptions(kopf.Int(kZeilenArt));
    return ergebnis;
}

// The key entry and every entry up to the count must lie in the header,
// and every text they name must end inside the data area.
bool EintraegeGueltig(const CPluginBlock& kopf, const CPluginBlock& daten, std::int64_t anzahl, std::size_t schluessel)
{
    const std::int64_t noetig = std::max<std::int64_t>(anzahl, static_cast<std::int64_t>(schluessel) + 1);
    if (!HatEintraege(kopf, noetig)) return false;
    std::string text;
    for (std::int64_t i = 0; i < noetig; ++i) {
        const std::int32_t offset = kopf.Int(EintragOffset(static_cast<std::size_t>(i)) + 4);
        if (offset >= 0 && !TextLesen(daten, offset, text)) return false;
    }
    return true;
}

std::int32_t Import(CImExPluginLauf& lauf, CPluginBlock kopf, CPluginBlock daten)
{
    if (!kopf.Hat(0, kEintraege)) return kPluginZuKlein;
    CImExSatz& satz = lauf.Satz();
    const int zeilenArt = kopf.Int(kZeilenArt);
    const std::int32_t anzahl = kopf.Int(kFelder);
    const std::size_t schluessel = zeilenArt != 0 ? 1 : 0;
    if (!EintraegeGueltig(kopf, daten, anzahl, schluessel)) return kPluginZuKlein;
    std::string text;
    if (!TextLesen(daten, kopf.Int(EintragOffset(schluessel) + 4), text)) return kPluginOhneSchluessel;
    satz.SetZeile(zeilenArt, text, 0);
    for (std::int32_t i = 1; i < anzahl; ++i) {
        const std::size_t eintrag = EintragOffset(static_cast<std::size_t>(i));
        if (TextLesen(daten, kopf.Int(eintrag + 4), text)) satz.SetFeld(i, text, kopf.U16(eintrag));
    }
    lauf.SetGeaendert();
    return CImExBase::ImportNachArt(satz);
}

std::int32_t Export(CImExSatz& satz, CPluginBlock kopf, CPluginBlock daten)
{
    satz.ClearFelder();
    const int schritt = satz.GetSatzArt(0) == 0 ? satz.ExportElement() : CImExBase::ExportNachArt(satz);
    // The walk's end is the library's end of the list (a negative result);
    // any other positive step skips the entity.
    if (schritt != 0) return schritt > 0 && satz.IsEnd() ? kPluginListenEnde : schritt;
    if (!kopf.Hat(0, kPluginExportKopf)) return kPluginZuKlein;
    const int anzahl = satz.GetFeldAnzahl();
    if (!HatEintraege(kopf, anzahl)) return kPluginZuKlein;
    int zeilenArt = 0;
    satz.GetZeile(zeilenArt);
    kopf.SetInt(kZeilenArt, zeilenArt);
    kopf.SetInt(kFelder, anzahl);
    std::size_t position = 0;
    const Codepage cp = LandCodepage();
    for (int i = 0; i < anzahl; ++i) {
        const std::size_t eintrag = EintragOffset(static_cast<std::size_t>(i));
        if (kopf.U16(eintrag) != kPluginFeldGewuenscht) continue;
        const std::string text = Utf8ToCodepage(satz.GetFeld(i), cp);
        if (text.empty()) {
            kopf.SetInt(eintrag + 4, -1);
            continue;
        }
        kopf.SetInt(eintrag + 4, static_cast<std::int32_t>(position));
        const std::size_t anfang = position;
        position += text.size() + 1;
        // The texts copied so far stay.
        if (position > daten.Groesse()) return kPluginZuKlein;
        std::span<std::uint8_t> ziel = daten.Teil(anfang);
        std::copy(text.begin(), text.end(), ziel.begin());
        ziel[text.size()] = 0;
    }
    return 0;
}

std::int32_t GetText(CPluginBlock kopf, CPluginBlock daten)
{
    if (!kopf.Hat(0, kZeilenArt + 4)) return kPluginZuKlein;
    const std::int32_t kapazitaet = kopf.Int(kZeilenArt);
    if (kapazitaet < 2 || static_cast<std::size_t>(kapazitaet) > daten.Groesse()) return kPluginZuKlein;
    const std::string text = Utf8ToCodepage(LinguaText(kopf.Int(kArt), 1), LandCodepage());
    std::span<std::uint8_t> ziel = daten.Teil(0).first(static_cast<std::size_t>(kapazitaet));
    const std::size_t n = std::min(text.size(), ziel.size());
    std::copy_n(text.begin(), n, ziel.begin());
    std::fill(ziel.begin() + static_cast<std::ptrdiff_t>(n), ziel.end(), std::uint8_t{0});
    if (ziel.back() != 0) {
        ziel.back() = 0;
        return kPluginZuKlein;
    }
    return 0;
}

std::int32_t End(CImExSatz& satz)
{
    const int gesichert = satz.GetGesichertePeriode();
    if (gesichert != -1) {
        if (gesichert != ThePeriodenVerw().m_nAktivIndex) ThePeriodenVerw().SetAktivePeriode(gesichert);
        TheDaten().OpenStartWindows();
    }
    satz.SetGesichertePeriode(-1);
    return 0;
}

std::int32_t Delete(CImExPluginLauf& lauf, CPluginBlock kopf, CPluginBlock daten)
{
    if (!kopf.Hat(0, kEintraege)) return kPluginZuKlein;
    CImExSatz& satz = lauf.Satz();
    const int zeilenArt = kopf.Int(kZeilenArt);
    const std::size_t schluessel = zeilenArt != 0 ? 1 : 0;
    if (!EintraegeGueltig(kopf, daten, 0, schluessel)) return kPluginZuKlein;
    std::string text;
    if (!TextLesen(daten, kopf.Int(EintragOffset(schluessel) + 4), text)) return kPluginOhneSchluessel;
    satz.SetZeile(zeilenArt, text, 0);
    switch (kopf.Int(kArt)) {
    case 11: case 12: case 16: case 17: case 19: case 21: case 23: case 29: case 30: case 31:
        return kPluginNichtLoeschbar;
    default: break;
    }
    lauf.SetGeaendert();
    return satz.DeleteEntity();
}

// The size a block says it has; 0 for none or a size below its own head.
std::size_t GesagteGroesse(const void* block, std::size_t kopf)
{
    if (block == nullptr) return 0;
    std::int32_t groesse = 0;
    std::memcpy(&groesse, static_cast<const std::uint8_t*>(block) + 8, sizeof groesse);
    return groesse < static_cast<std::int32_t>(kopf) ? 0 : static_cast<std::size_t>(groesse);
}

}  // namespace

CImExPluginLauf::CImExPluginLauf(bool kurseAnlegen) : m_pSatz(std::make_unique<CImExSatz>())
{
    m_pSatz->SetKurseAnlegen(kurseAnlegen);
    CPluginSitz& sitz = TheSchule().Teil<CPluginSitz>();
    m_pVorher = sitz.pLauf;
    sitz.pLauf = this;
}

CImExPluginLauf::~CImExPluginLauf()
{
    // The record commits the last imported kind before the switch clears.
    m_pSatz.reset();
    TheSchule().Teil<CPluginSitz>().pLauf = m_pVorher;
}

CImExPluginLauf* CImExPluginLauf::Aktuell()
{
    const CPluginSitz* sitz = TheSchule().FindeTeil<CPluginSitz>();
    return sitz != nullptr ? sitz->pLauf : nullptr;
}

std::int32_t PluginOperation(CImExPluginLauf& lauf, std::uint32_t op, std::span<std::uint8_t> kopf,
                             std::span<std::uint8_t> puffer)
{
    const CPluginBlock k(kopf);
    const CPluginBlock p(puffer);
    const CPluginBlock daten(puffer.size() > static_cast<std::size_t>(kPluginDatenAnfang)
                                 ? puffer.subspan(kPluginDatenAnfang)
                                 : std::span<std::uint8_t>{});
    switch (op) {
    case kPluginBeginKind: return BeginKind(lauf.Satz(), k, p, daten);
    case kPluginImport: return Import(lauf, k, daten);
    case kPluginExport: return Export(lauf.Satz(), k, daten);
    case kPluginGetText: return GetText(k, daten);
    case kPluginEnd: return End(lauf.Satz());
    case kPluginDelete: return Delete(lauf, k, daten);
    default: return kPluginUnbekannt;
    }
}

extern "C" std::int32_t ImExPluginCallback(std::uint32_t op, ImExPluginHeader* header, ImExPluginBuffer* buffer)
{
    CImExPluginLauf* lauf = CImExPluginLauf::Aktuell();
    if (lauf == nullptr) return kPluginUnbekannt;
    // Only the sizes the blocks give are read; a block too small for its
    // own size field counts as none.
    std::span<std::uint8_t> kopf(reinterpret_cast<std::uint8_t*>(header), GesagteGroesse(header, 12));
    std::span<std::uint8_t> puffer(reinterpret_cast<std::uint8_t*>(buffer),
                                   GesagteGroesse(buffer, static_cast<std::size_t>(kPluginDatenAnfang)));
    try {
        return PluginOperation(*lauf, op, kopf, puffer);
    } catch (const std::exception&) {
        // Nothing may unwind into the library.
        return kPluginUnbekannt;
    }
}
