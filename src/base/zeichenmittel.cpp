#include "base/zeichenmittel.h"

#include <memory>
#include <string_view>

#include "base/land.h"
#include "base/programm.h"
#include "base/schriftkontext.h"
#include "base/skalierung.h"

namespace {

constexpr std::array<std::uint32_t, CZeichenMittel::kPaletteGroesse> kPalette = {
    0xff0000, 0xff8080, 0xffe0e0, 0x808080, 0x00ffff, 0x00ff00, 0x008000, 0x80ff80,
    0xe0ffe0, 0xe0e0e0, 0xc0c0c0, 0x808080, 0xd2d2ff, 0xffffc8, 0x8080ff, 0xc0c0ff,
    0x0000ff, 0x000000, 0xffffff, 0x4040ff, 0x8080ff, 0xc4c4ff, 0x20ff20, 0x80ff80,
    0xc4ffc4, 0xff00ff, 0xff40ff, 0xff80ff, 0xffc400, 0xffe860, 0xffffc4,
};

constexpr std::array<std::string_view, 4> kDefaultFaces = {"Arial", "Arial CE", "MS Sans Serif", "System"};
constexpr int kDefaultGroesse = 90;

}  // namespace

int IsComplexScriptCountry()
{
    const std::string& land = GetLandKz();
    return land == "AR" || land == "RU" || land == "TH" ? 1 : 0;
}

CZeichenMittel::CZeichenMittel(StandInTag)
{
    m_DefaultFont.m_sFaceName.clear();
    m_DefaultFont.Reset();
}

CZeichenMittel::CZeichenMittel() : CZeichenMittel(StandInTag{})
{
    CProgramm& programm = TheProgramm();
    if (programm.ZeichenMittel() == nullptr) programm.SetZeichenMittel(this);
}

CZeichenMittel::~CZeichenMittel()
{
    ClearFontCaches();
    m_pZeichenKontext = nullptr;
    CProgramm& programm = TheProgramm();
    if (programm.ZeichenMittel() == this) programm.SetZeichenMittel(nullptr);
}

CZeichenMittel& CZeichenMittel::StandIn()
{
    // A process without a main window (batch runs, tests) measures with
    // resources of its own that live to the end of the program; they never
    // stand as the program's registered ones.
    return TheProgramm().EigeneZeichenMittel([] { return std::unique_ptr<CZeichenMittel>(new CZeichenMittel(StandInTag{})); });
}

CZeichenMittel& CZeichenMittel::Get()
{
    CZeichenMittel* registriert = TheProgramm().ZeichenMittel();
    return registriert != nullptr ? *registriert : StandIn();
}

CZeichenMittel* CZeichenMittel::Vorhanden() { return TheProgramm().ZeichenMittel(); }

void CZeichenMittel::KontextGeht(const CSchriftKontext& kontext)
{
    // A new context may come at the same address: neither may take it for
    // the one whose device cache it holds.
    if (CZeichenMittel* registriert = TheProgramm().ZeichenMittel()) registriert->KontextEntfernt(kontext);
    StandIn().KontextEntfernt(kontext);
}

void CZeichenMittel::KontextEntfernt(const CSchriftKontext& kontext)
{
    if (m_pZeichenKontext != &kontext) return;
    m_pZeichenKontext = nullptr;
    ClearDeviceCache();
}

void CZeichenMittel::Init(CSchriftKontext& kontext)
{
    const std::size_t erste = IsComplexScriptCountry() != 0 ? 2 : 0;
    for (std::size_t i = erste; i < kDefaultFaces.size(); ++i) {
        m_DefaultFont.m_nGroesse = kDefaultGroesse;
        m_DefaultFont.m_sFaceName = std::string(kDefaultFaces[i]);
        if (kontext.HatSchriftart(kDefaultFaces[i])) break;
    }
    m_DefaultFont.Select(kontext, CSchrift::kSelectAbmelden);
    SetStiftBreiten(m_DefaultFont.m_nZeilenHoehe);
}

void CZeichenMittel::SetStiftBreiten(int zeilenHoehe)
{
    m_nW1 = zeilenHoehe / 30 + 1;
    m_nW2 = zeilenHoehe / 10 + 1;
    m_nW3 = zeilenHoehe / 5 + 1;
    SetAnzeigeRahmenBreite(3 * m_nW1);
    m_Stift3 = {CStift::Art::Durchgehend, m_nW1, 0};
    m_Stift2 = {CStift::Art::Punktiert, m_nW1, 0};
    m_Stift1 = {CStift::Art::Durchgehend, m_nW2, 0};
    m_Stift4 = {CStift::Art::Durchgehend, m_nW3, 0};
}

const CZeichenMittel::Cache& CZeichenMittel::CacheFuer(const CSchrift& schrift) const
{
    return schrift.HasFlag(CSchrift::kGeraet) ? m_GeraeteCache : m_BildschirmCache;
}

const CSchrift* CZeichenMittel::FindCachedFont(const CSchrift& schrift) const
{
    for (const auto& eintrag : CacheFuer(schrift)) {
        if (eintrag->IsEqual(&schrift)) return eintrag.get();
    }
    return nullptr;
}

const CSchrift* CZeichenMittel::AddCachedFont(const CSchrift& schrift)
{
    Cache& cache = schrift.HasFlag(CSchrift::kGeraet) ? m_GeraeteCache : m_BildschirmCache;
    cache.push_back(std::make_unique<CSchrift>(schrift));
    return cache.back().get();
}

void CZeichenMittel::ClearDeviceCache()
{
    for (const auto& eintrag : m_GeraeteCache) {
        if (eintrag.get() == m_pAktuelleBeschreibung) m_pAktuelleBeschreibung = nullptr;
    }
    m_GeraeteCache.clear();
}

void CZeichenMittel::ClearFontCaches()
{
    m_pAktuelleBeschreibung = nullptr;
    m_BildschirmCache.clear();
    m_GeraeteCache.clear();
}

std::uint32_t CZeichenMittel::Farbe(int eintrag)
{
    if (eintrag < 1 || eintrag > kPaletteGroesse) return 0;
    return kPalette[static_cast<std::size_t>(eintrag - 1)];
}
