// A focus period: its stored text, the kinds of a lesson's copies, the
// marked slice of a planning row and the check of its slices.

#include "calendar/perfinschwerpunkt.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "calendar/perfinzeile.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gru.h"
#include "model/unt.h"

namespace {

std::vector<std::string> SchwerpunktTeile(std::string_view text, char trenner)
{
    std::vector<std::string> teile;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t ende = text.find(trenner, start);
        teile.emplace_back(text.substr(start, ende == std::string_view::npos ? std::string_view::npos : ende - start));
        if (ende == std::string_view::npos) break;
        start = ende + 1;
    }
    return teile;
}

int SchwerpunktZahl(const std::string& text)
{
    int wert = 0;
    bool minus = false;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '-') {
        minus = true;
        ++i;
    }
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && wert < 100000; ++i) wert = wert * 10 + (text[i] - '0');
    return minus ? -wert : wert;
}

CGru* SchwerpunktGruppe(const std::string& name)
{
    if (name.empty()) return nullptr;
    CElListe* liste = TheDaten().GetListe('G');
    if (liste == nullptr) return nullptr;
    return static_cast<CGru*>(liste->FindByName(name, CElListe::kNameStill));
}

bool IstGeloeschteGruppe(const CGru* gru) { return gru == nullptr || gru->IsGeloescht(); }

}  // namespace

CPerFinSchwerpunkt::CPerFinSchwerpunkt(int nummer, int zeitraeume) : m_nNummer(nummer), m_nZeitraeume(zeitraeume) {}

std::string CPerFinSchwerpunkt::GetAnzeigeName() const { return m_strName + std::to_string(m_nNummer); }

std::string CPerFinSchwerpunkt::GetText() const
{
    std::string zeitraeume;
    for (const CGru* gru : m_apZeitraeume) {
        if (IstGeloeschteGruppe(gru)) continue;
        if (!zeitraeume.empty()) zeitraeume += '~';
        zeitraeume += gru->m_strName;
    }
    return std::to_string(m_nNummer) + ';' + std::to_string(m_nZeitraeume) + ';' + m_strName + ';' +
           (m_pGruppe != nullptr ? m_pGruppe->m_strName : std::string()) + ';' + zeitraeume + ';';
}

std::unique_ptr<CPerFinSchwerpunkt> CPerFinSchwerpunkt::FromText(std::string_view text)
{
    const std::vector<std::string> felder = SchwerpunktTeile(text, ';');
    const auto feld = [&felder](std::size_t i) { return i < felder.size() ? felder[i] : std::string(); };
    const int nummer = SchwerpunktZahl(feld(0));
    if (nummer < 1 || nummer > kMaxNummer) return nullptr;
    auto schwerpunkt = std::make_unique<CPerFinSchwerpunkt>(nummer, SchwerpunktZahl(feld(1)));
    schwerpunkt->m_strName = feld(2);
    schwerpunkt->m_pGruppe = SchwerpunktGruppe(feld(3));
    if (!feld(4).empty()) {
        for (const std::string& name : SchwerpunktTeile(feld(4), '~')) {
            if (CGru* gru = SchwerpunktGruppe(name)) schwerpunkt->m_apZeitraeume.push_back(gru);
        }
    }
    return schwerpunkt;
}

int CPerFinSchwerpunkt::ZeitraumIndex(const CGru* gru) const
{
    if (gru == nullptr) return -1;
    const auto it = std::find(m_apZeitraeume.begin(), m_apZeitraeume.end(), gru);
    return it == m_apZeitraeume.end() ? -1 : static_cast<int>(it - m_apZeitraeume.begin());
}

int CPerFinSchwerpunkt::GetKopieArt(const CUnt* unt) const
{
    if (unt == nullptr || unt->IsGeloescht()) return kKeineKopie;
    if (unt->m_pGru != nullptr) {
        if (unt->m_pGru == m_pGruppe) return kStundenKopie;
        return ZeitraumIndex(unt->m_pGru) >= 0 ? kZeitraumKopie : kKeineKopie;
    }
    if (!unt->m_GruBereiche.has_value() || unt->m_GruBereiche->size() < 2) return kKeineKopie;
    for (const auto& [gru, bereich] : *unt->m_GruBereiche) {
        if (!IstGeloeschteGruppe(gru) && ZeitraumIndex(gru) < 0) return kKeineKopie;
    }
    return kZeitraumKopie;
}

int CPerFinSchwerpunkt::GetPeriode(const CPerFinZeile& zeile) const
{
    if (zeile.m_cGruppe != GetZiffer()) return -1;
    for (std::size_t i = 0; i < zeile.m_aEintraege.size(); ++i) {
        if (zeile.m_aEintraege[i].m_nStunden > 0) return static_cast<int>(i);
    }
    return -1;
}

void CPerFinSchwerpunkt::SetPeriode(int flags, CPerFinZeile& zeile, int periode) const
{
    if (zeile.m_cGruppe != GetZiffer()) return;
    const int markiert = GetPeriode(zeile);
    const auto alleLeer = [&zeile] {
        for (CPerFinEintrag& eintrag : zeile.m_aEintraege) {
            eintrag.m_nStunden = 0;
            eintrag.m_nFlags = static_cast<std::uint8_t>(eintrag.m_nFlags & ~CPerFinEintrag::kFixiert);
        }
    };
    if ((flags & kFixierteLassen) != 0 && markiert >= 0 &&
        zeile.m_aEintraege[static_cast<std::size_t>(markiert)].IstFixiert()) {
        return;
    }
    if ((flags & kLoeschen) != 0) {
        if (markiert >= 0 && (periode == -1 || periode == markiert)) alleLeer();
        return;
    }
    if (periode == markiert) {
        alleLeer();
        return;
    }
    if (periode < 0 || periode >= static_cast<int>(zeile.m_aEintraege.size())) return;
    if (zeile.m_aEintraege[static_cast<std::size_t>(periode)].IstGesperrt() || zeile.m_nGesamt == 0 || zeile.m_nMin == 0) return;
    alleLeer();
    zeile.m_aEintraege[static_cast<std::size_t>(periode)].m_nStunden = 1;
}

void CPerFinSchwerpunkt::SetZeile(CPerFinZeile& zeile, int stunden, int flags) const
{
    if (zeile.m_cGruppe != ' ' && zeile.m_cGruppe != GetZiffer()) return;
    zeile.m_nMin = stunden;
    zeile.m_nMax = stunden;
    if (stunden > 0) {
        zeile.m_cGruppe = GetZiffer();
        return;
    }
    const bool ohneKopien = zeile.m_aSchwerpunktNr.empty() && zeile.m_apSchwerpunkt.empty();
    if (ohneKopien || (flags & 1) != 0) {
        zeile.m_cGruppe = ' ';
    } else {
        SetPeriode(kLoeschen, zeile, -1);
    }
}

void CPerFinSchwerpunkt::KuerzeZeitraeume()
{
    const std::size_t n = static_cast<std::size_t>(std::max(m_nZeitraeume, 0));
    for (std::size_t i = n; i < m_apZeitraeume.size(); ++i) {
        if (m_apZeitraeume[i] != nullptr) m_apZeitraeume[i]->SetGeloescht(true);
    }
    if (m_apZeitraeume.size() > n) m_apZeitraeume.resize(n);
}

int CPerFinSchwerpunkt::PruefeZeitraeume(std::string& text) const
{
    text.clear();
    const std::string fehlt = LinguaText(71180, 1);
    if (static_cast<int>(m_apZeitraeume.size()) != m_nZeitraeume || (m_pGruppe != nullptr && m_pGruppe->IsGeloescht())) {
        text = fehlt;
        return 0;
    }
    int ersteWochen = -1;
    bool ungleich = false;
    for (const CGru* gru : m_apZeitraeume) {
        if (IstGeloeschteGruppe(gru)) {
            text = fehlt;
            return 0;
        }
        CZeitbereich bereich;
        gru->SetZeitbereich(bereich);
        const int wochen = bereich.m_nSchulwochen;
        if (ersteWochen < 0) {
            ersteWochen = wochen;
        } else if (wochen != ersteWochen) {
            ungleich = true;
        }
    }
    if (ungleich) text = LinguaText(71181, 1);
    return 1;
}
