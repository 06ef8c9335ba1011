#include "report/fachstatistik.h"

#include <array>
#include <cstdint>

#include "base/texttabelle.h"
#include "base/zahltext.h"
#include "model/element.h"
#include "report/liste.h"

namespace {

constexpr int kFachStatistikTeil = 3;
constexpr int kFachStatistikSumme = 6062;
constexpr std::array<const char*, CFachStatistik::kSpalten> kFachStatistikKoepfe{
    "Statistik", "Gegenstand", "Soll Stpl", "n. regulär gehalten", "Fachsuppl.", "gehalten", "%gehalten"};
// The columns "Soll Stpl", "n. regulär gehalten" and "%gehalten".
constexpr std::array<int, 3> kFachStatistikFormatiert{2, 3, 6};
constexpr std::uint32_t kFachStatistikErste = 0xfe000011;
constexpr std::uint32_t kFachStatistikWeitere = 0xfe000001;
constexpr std::uint32_t kFachStatistikSummenZeile = 0xfe000004;

}  // namespace

std::string CFachStatistik::ProzentText(int gehalten, int geplant)
{
    if (geplant < 1) return "---";
    return TenthsTextFixed(gehalten * 1000 / geplant);
}

void CFachStatistik::FachStatistikSpalten(CListe& liste)
{
    const int kopf = liste.Teil(kFachStatistikTeil, 0xF7000008);
    for (std::size_t i = 0; i < kFachStatistikKoepfe.size(); ++i) {
        const int zelle = liste.NeueZelle(kopf);
        liste.SetText(zelle, kFachStatistikKoepfe[i]);
        for (const int f : kFachStatistikFormatiert) {
            if (static_cast<int>(i) == f) liste.SetZellFormat(zelle, 20, 0x400000);
        }
    }
    m_nRumpf = liste.Teil(kFachStatistikTeil, 0xF7000001);
    for (int& zelle : m_aZellen) zelle = liste.NeueZelle(m_nRumpf);
}

void CFachStatistik::FachStatistikBlock(CListe& liste, const std::vector<SFachStatistikEintrag>& eintraege)
{
    if (eintraege.empty() || m_nRumpf == 0) return;
    SFachStatistikSummen block;
    const auto zeile = [&](const std::string& statistik, const std::string& gegenstand, int gehalten, int geplant,
                           int fachSuppl, int nichtRegulaer, std::uint32_t flags) {
        liste.SetText(m_aZellen[0], statistik);
        liste.SetText(m_aZellen[1], gegenstand);
        liste.SetText(m_aZellen[2], std::to_string(geplant));
        liste.SetText(m_aZellen[3], std::to_string(nichtRegulaer));
        liste.SetText(m_aZellen[4], std::to_string(fachSuppl));
        liste.SetText(m_aZellen[5], std::to_string(gehalten));
        liste.SetText(m_aZellen[6], ProzentText(gehalten, geplant));
        liste.NeueZeile(m_nRumpf, flags);
    };
    bool erste = true;
    for (const SFachStatistikEintrag& e : eintraege) {
        zeile(std::string(1, e.code), ElementName(e.fach), e.gehalten, e.geplant, e.fachSuppl, e.nichtRegulaer,
              erste ? kFachStatistikErste : kFachStatistikWeitere);
        erste = false;
        block.Addieren(e);
    }
    zeile(LinguaText(kFachStatistikSumme, 1), {}, block.gehalten, block.geplant, block.fachSuppl, block.nichtRegulaer,
          kFachStatistikSummenZeile);
    m_Gesamt.gehalten += block.gehalten;
    m_Gesamt.geplant += block.geplant;
    m_Gesamt.fachSuppl += block.fachSuppl;
    m_Gesamt.nichtRegulaer += block.nichtRegulaer;
}
