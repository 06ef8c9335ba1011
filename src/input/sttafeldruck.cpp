#include "input/sttafeldruck.h"

#include <algorithm>
#include <utility>

#include "base/texttabelle.h"
#include "input/druckzellen.h"
#include "input/lehrplanstunden.h"
#include "input/sttafelzeilen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/sttafel.h"

namespace {

constexpr int kMaxZellen = 500;
constexpr int kMinBreite = 16;
constexpr std::uint32_t kErsteZeile = 0xfe000043;
constexpr std::uint32_t kWeitereZeile = 0xfe000041;

}  // namespace

std::string CSttDruckRaster::Text(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= static_cast<int>(zellen.size())) return {};
    const auto& reihe = zellen[static_cast<std::size_t>(zeile)];
    return spalte >= 0 && spalte < static_cast<int>(reihe.size()) ? reihe[static_cast<std::size_t>(spalte)]
                                                                  : std::string();
}

CSttDruckBereich SttDruckBereich(int zeilen, int spalten, int selZeile1, int selSpalte1, int selZeile2,
                                 int selSpalte2)
{
    if (selZeile1 == selZeile2 && selSpalte1 == selSpalte2) return {1, spalten - 1, 1, zeilen - 2};
    return {std::min(selSpalte1, selSpalte2), std::max(selSpalte1, selSpalte2), std::min(selZeile1, selZeile2),
            std::max(selZeile1, selZeile2)};
}

CSttDruckPlan SttDruckPlanen(const CSttDruckRaster& raster, const CSttDruckBereich& bereich,
                             const SttDruckAuswahl& fach, const SttDruckAuswahl& klasse, int klassen, int maxSpalten)
{
    CSttDruckPlan plan;
    plan.maxProBlock = klassen + 5 < maxSpalten - 2 ? klassen + 5 : maxSpalten - 2;
    plan.maxProBlock = std::max(plan.maxProBlock, 2);
    for (int z = bereich.ersteZeile; z <= bereich.letzteZeile; ++z) {
        const std::string name = raster.Text(z, kSttSpalteName);
        if (TheDaten().FindElement(name, "F", CDaten::kFindExakt) != nullptr && fach(name)) plan.zeilen.push_back(z);
    }
    const auto versteckt = [&raster](int s) {
        return s < static_cast<int>(raster.versteckt.size()) && raster.versteckt[static_cast<std::size_t>(s)];
    };
    const auto klasseAus = [&](int s) { return s >= kSttFesteSpalten && !klasse(raster.Text(0, s)); };
    int druckbar = 0;
    for (int s = bereich.ersteSpalte; s <= bereich.letzteSpalte; ++s) {
        if (!versteckt(s) && !klasseAus(s)) ++druckbar;
    }
    plan.proBlock = std::min(plan.maxProBlock, druckbar);
    if (plan.proBlock <= 1 || plan.zeilen.empty() || (bereich.ersteSpalte == 0 && bereich.letzteSpalte == 0))
        return plan;
    int start = bereich.ersteSpalte;
    while (start <= bereich.letzteSpalte) {
        std::vector<int> block;
        int s = start;
        for (; s <= bereich.letzteSpalte && static_cast<int>(block.size()) < plan.proBlock; ++s) {
            const int breite =
                s < static_cast<int>(raster.breite.size()) ? raster.breite[static_cast<std::size_t>(s)] : kMinBreite;
            if (breite < kMinBreite || versteckt(s) || klasseAus(s)) continue;
            block.push_back(s);
        }
        if (!block.empty()) plan.bloecke.push_back(std::move(block));
        start = s;
    }
    return plan;
}

CStTafelGridBericht::CStTafelGridBericht(std::string titel, CSttDruckRaster raster, CSttDruckPlan plan,
                                         const GridDruckLayout& werte, const CSeitenLayout* layout,
                                         const CSchrift* schrift)
    : CBericht(layout, schrift),
      m_strTitelText(std::move(titel)),
      m_Raster(std::move(raster)),
      m_Plan(std::move(plan)),
      m_Werte(werte)
{
}

void CStTafelGridBericht::Aufbauen()
{
    m_strTitel = m_strTitelText;
    DruckTeileAnlegen(*this, m_Werte.nBeschriftung, m_nKopf, m_nRumpf);
    SetFixSpalten(m_Werte.bBeschriftungJedeSeite);
    m_aKopf.clear();
    m_aRumpf.clear();
    const int anzahl = std::clamp(m_Plan.proBlock, 1, kMaxZellen);
    if (m_Plan.proBlock <= 1) {
        m_aRumpf.push_back(DruckZelle(*this, m_nRumpf, m_Werte.nSpaltenBreite));
        return;
    }
    for (int i = 0; i < anzahl; ++i) {
        m_aRumpf.push_back(DruckZelle(*this, m_nRumpf, m_Werte.nSpaltenBreite));
        m_aKopf.push_back(DruckZelle(*this, m_nKopf, m_Werte.nSpaltenBreite));
    }
}

void CStTafelGridBericht::Abschliessen()
{
    bool ersterBlock = true;
    for (const std::vector<int>& block : m_Plan.bloecke) {
        for (std::size_t k = 0; k < m_aKopf.size(); ++k) {
            SetText(m_aKopf[k], k < block.size() ? m_Raster.Text(0, block[k]) : std::string());
        }
        bool ersteZeile = true;
        for (const int zeile : m_Plan.zeilen) {
            for (std::size_t k = 0; k < m_aRumpf.size(); ++k) {
                SetText(m_aRumpf[k], k < block.size() ? m_Raster.Text(zeile, block[k]) : std::string());
            }
            NeueZeile(m_nRumpf, ersteZeile && !ersterBlock ? kErsteZeile : kWeitereZeile);
            ersteZeile = false;
        }
        ersterBlock = false;
    }
}

CStTafelListeBericht::CStTafelListeBericht(std::string name, const GridDruckLayout& werte,
                                           const CSeitenLayout* layout, const CSchrift* schrift)
    : CBericht(layout, schrift), m_strName(std::move(name)), m_Werte(werte)
{
}

void CStTafelListeBericht::Aufbauen()
{
    m_nTitel = Teil(1, 4);
    SetTeilFormat(m_nTitel, 1, 1, 0xf7000002);
    DruckTeileAnlegen(*this, m_Werte.nBeschriftung, m_nKopf, m_nRumpf);
    SetFixSpalten(m_Werte.bBeschriftungJedeSeite);
    int klassen = 0;
    if (const CElListe* liste = TheDaten().GetListe('S')) {
        for (const auto& el : liste->Elemente()) {
            if (!el->IsGeloescht())
                klassen = std::max(klassen, static_cast<int>(SttKlassen(static_cast<const CStTafel&>(*el)).size()));
        }
    }
    const int spalten = std::clamp(4 + klassen, 2, kMaxZellen);
    m_aKopf.clear();
    m_aRumpf.clear();
    for (int i = 0; i < spalten; ++i) {
        m_aRumpf.push_back(DruckZelle(*this, m_nRumpf, m_Werte.nSpaltenBreite));
        m_aKopf.push_back(DruckZelle(*this, m_nKopf, m_Werte.nSpaltenBreite));
    }
    m_nTitelZelle = DruckZelle(*this, m_nTitel, m_Werte.nSpaltenBreite);
}

void CStTafelListeBericht::Abschliessen()
{
    const CElListe* liste = TheDaten().GetListe('S');
    if (liste == nullptr) return;
    for (const auto& el : liste->Elemente()) {
        if (el->IsGeloescht()) continue;
        const auto& tafel = static_cast<const CStTafel&>(*el);
        const std::vector<CKla*> klassen = SttKlassen(tafel);
        SetText(m_nTitelZelle, m_strName + ": " + tafel.m_strName + " " + tafel.m_strLangname);
        NeueZeile(m_nTitel);
        for (std::size_t k = 0; k < m_aKopf.size(); ++k) {
            std::string text;
            if (k < 4) {
                static constexpr std::pair<int, int> kKopf[] = {{1053, 2}, {1000, 2}, {11051, 2}, {11050, 2}};
                text = LinguaText(kKopf[k].first, kKopf[k].second);
            } else if (k - 4 < klassen.size()) {
                text = klassen[k - 4]->m_strName;
            }
            SetText(m_aKopf[k], text);
        }
        SetSichtbareZellen(4 + static_cast<int>(klassen.size()));
        bool erste = true;
        for (const CSttFach& zeile : tafel.m_aFaecher) {
            CSttFach ohneHalbe = zeile;
            ohneHalbe.m_nFlagI = 0;
            ohneHalbe.m_nFlagA = 0;
            const CSttZeilenTexte texte = SttZeileTexte(ohneHalbe);
            const std::string feste[] = {texte.name, texte.wochenstunden, texte.doppelstunden, texte.bloecke};
            for (std::size_t k = 0; k < m_aRumpf.size(); ++k) {
                std::string text;
                if (k < 4) {
                    text = feste[k];
                } else if (k - 4 < klassen.size()) {
                    text = ZehntelText(KlassenZeilenStunden(*klassen[k - 4], zeile));
                }
                SetText(m_aRumpf[k], text);
            }
            NeueZeile(m_nRumpf, erste ? kErsteZeile : kWeitereZeile);
            erste = false;
        }
        for (const int zelle : m_aRumpf) SetText(zelle, {});
    }
}
