#include "timetable/freiestundenbericht.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrzeiten.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

CFreieStundenBericht::CFreieStundenBericht(CStpLayout& layout, const CSeitenLayout* seite, const CSchrift* schrift)
    : CStpListenBericht(layout, 19015, 7, seite, schrift)
{
}

int CFreieStundenBericht::NamenProZeile() const
{
    return std::clamp(m_pLayout->GetStp().m_nNamenProZeile, 1, kMaxNamen);
}

void CFreieStundenBericht::Reset()
{
    m_apStunden.clear();
    CStpListenBericht::Reset();
}

void CFreieStundenBericht::Aufbauen()
{
    Beginn(0);
    const int titelGruppe = Teil(1, 0xF7000004);
    SetTeilFormat(titelGruppe, 0, 1, 0xF7000003);
    const int titel = NeueZelle(titelGruppe);
    SetZellFormat(titel, 30, 8);
    SetText(titel, LinguaText(19015, 5));

    const int r1 = Teil(1, 0xF7000008);
    const int r2 = Teil(1, 0xF7000008);
    m_nRumpf = Teil(1, 0xF7000001);
    SetTeilFormat(m_nRumpf, 0, 0, 0xF7000030);

    NeueZelle(r1);
    SetText(NeueZelle(r2), "  " + LinguaText(9035, 2), 0xFB000003);
    m_nStunde = NeueZelle(m_nRumpf);
    SetZellFormat(m_nStunde, 0, 0x100000);

    NeueZelle(r1);
    NeueZelle(r2);
    m_nZeit = NeueZelle(m_nRumpf);
    SetZellFormat(m_nZeit, 0, 0x100000);

    const int anzahl1 = NeueZelle(r1);
    const int anzahl2 = NeueZelle(r2);
    SetText(anzahl1, LinguaText(1057, 2));
    SetText(anzahl2, LinguaText(1057, 3));
    SetZellFormat(anzahl1, 0, 0x20000);
    SetZellFormat(anzahl2, 0, 0x20000);
    m_nAnzahl = NeueZelle(m_nRumpf);
    SetZellFormat(m_nAnzahl, 0, 0x21000);

    m_nNamen = NamenProZeile();
    for (int i = 0; i < m_nNamen; ++i) {
        NeueZelle(r1);
        const int kopf = NeueZelle(r2);
        if (i == 1) SetText(kopf, LinguaText(1058, 1), 0xFB000003);
        m_aNamen[static_cast<std::size_t>(i)] = NeueZelle(m_nRumpf);
    }
}

void CFreieStundenBericht::Abschliessen()
{
    if (m_pLayout->GetStp().HatFlag(CStp::kSeitenbreite)) SetAufSeitenbreite(true);
    Sammeln();
    Schreiben();
}

void CFreieStundenBericht::Sammeln()
{
    CStpLayout& layout = *m_pLayout;
    m_apStunden.clear();
    for (int spalte = 1; spalte <= layout.m_nSpalten; ++spalte) {
        for (int zeile = 1; zeile <= layout.m_nZeilen; ++zeile) {
            const CStpZelle* zelle = layout.GetCell(zeile, spalte);
            if (zelle == nullptr) continue;
            auto stunde = std::make_unique<CFreieStunde>();
            stunde->nStunde = zelle->m_nStunde;
            stunde->nSpalte = spalte;
            stunde->nZeile = zeile;
            m_apStunden.push_back(std::move(stunde));
        }
    }
    CStpEl* vorher = layout.m_pElement;
    const std::vector<CStpEl*> auswahl = layout.m_apAuswahl;
    for (CStpEl* element : auswahl) {
        if (element == nullptr) continue;
        // The element's grid over the range the layout shows.
        layout.m_pElement = element;
        ElementAufbauen();
        for (const auto& stunde : m_apStunden) {
            CStpZelle* zelle = layout.GetCell(stunde->nZeile, stunde->nSpalte);
            if (zelle == nullptr || !zelle->m_apUnt.empty()) continue;
            layout.m_pAktZelle = zelle;
            std::string name = FreierName(*element, *stunde);
            if (name.empty()) continue;
            if (ZelleGesperrt(*zelle, *element) || !HatSpaeterUnterricht(stunde->nStunde)) name.insert(0, "*");
            stunde->namen.push_back(std::move(name));
        }
    }
    layout.m_pElement = vorher;
    ElementAufbauen();
}

std::string CFreieStundenBericht::FreierName(const CStpEl& element, const CFreieStunde&)
{
    switch (element.m_cArt) {
    case 'S': return element.GetText(0);
    case 'L':
        if (IsLePlatzhalter(dynamic_cast<const CLe*>(&element))) return {};
        return element.GetText(0);
    default: return element.m_strName;
    }
}

bool CFreieStundenBericht::HatSpaeterUnterricht(int stunde)
{
    const CZeitraster& raster = TheZeitraster();
    for (int s = stunde; s >= 1 && s <= raster.GetStunden(); ++s) {
        int zeile = 0;
        int spalte = 0;
        if (m_pLayout->SlotToCell(s, zeile, spalte)) {
            const CStpZelle* zelle = m_pLayout->GetCell(zeile, spalte);
            if (zelle != nullptr && !zelle->m_apUnt.empty()) return true;
        }
        const CZrStunde* slot = raster.GetStunde(s);
        if (slot == nullptr || (slot->m_nFlags & CZrZeiten::kLetzteTag) != 0) return false;
    }
    return false;
}

void CFreieStundenBericht::Schreiben()
{
    const CZeitraster& raster = TheZeitraster();
    const int n = m_nNamen;
    for (auto& stunde : m_apStunden) {
        const CZrStunde* slot = raster.GetStunde(stunde->nStunde);
        if (slot != nullptr) {
            SetText(m_nStunde, raster.GetStundenText(slot->m_nTag, slot->m_nPeriode));
            const CZrStundenDef* def = raster.GetStundenDef(slot->m_nPeriode);
            if (def != nullptr) SetText(m_nZeit, def->m_strVon + " - " + def->m_strBis);
        }
        std::stable_partition(stunde->namen.begin(), stunde->namen.end(),
                              [](const std::string& name) { return name.empty() || name.front() != '*'; });
        SetZeit(m_nAnzahl, static_cast<long long>(stunde->namen.size()));
        std::uint32_t flags =
            slot != nullptr && (slot->m_nFlags & CZrZeiten::kErsteTag) != 0 ? 0xFE000021 : 0xFE000001;
        // A filled line keeps the next one with it; the entry's last line,
        // empty when the names filled the one before, closes with a rule.
        const std::size_t anzahl = stunde->namen.size();
        for (std::size_t i = 0; i < anzahl; ++i) {
            SetText(m_aNamen[i % static_cast<std::size_t>(n)], stunde->namen[i]);
            if ((i + 1) % static_cast<std::size_t>(n) == 0) {
                NeueZeile(m_nRumpf, flags | 0xFE000100, 1);
                flags = 0xFE000001;
            }
        }
        NeueZeile(m_nRumpf, flags | 0xFE000040);
    }
}
