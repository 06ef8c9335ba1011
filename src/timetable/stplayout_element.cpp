// Which element a layout shows: following the program's current elements
// as its fixing mode allows, switching to an element by name, and what
// follows a change of the shown element (current element, scrolling, the
// field order of the shown kind).

#include <algorithm>
#include <memory>
#include <string>

#include "base/zeichenmittel.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minutenstundenplan.h"
#include "model/stpel.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stplayout.h"
#include "timetable/stplayoutsicht.h"

namespace {

// Alignment word of a default field: centred (128) with bit 2.
constexpr std::uint16_t kElementFeldMitte = 132;

bool ElementFolgbareArt(char art) { return art == 'F' || art == 'K' || art == 'L' || art == 'R' || art == 'T'; }

}  // namespace

void CStpLayout::OnElementChanged()
{
    if ((m_nFlags & kDrucken) != 0) return;
    if (m_pElement != nullptr) TheDaten().SetAktElement(m_pElement);
    if (m_nLayoutCode >= 20) ScrollToElement();
    m_nNeuZeichnen |= kNeuKoepfe | kNeuZellen;
    if (m_pSicht != nullptr) {
        m_pSicht->Invalidate(false);
        m_pSicht->RahmenFormAktualisieren();
    }
}

void CStpLayout::RefreshFields()
{
    if ((m_nFlags & kDrucken) != 0) return;
    RebuildElements();
    OnElementChanged();
}

void CStpLayout::RebuildElements()
{
    m_pLetztesElement = nullptr;
    if (m_nLayoutCode >= 20) {
        BuildElementList(0);
        if (m_pSicht != nullptr) m_pSicht->Einpassen();
    }
    CollectFields();
}

std::vector<std::unique_ptr<CStpFeld>>& CStpLayout::FeldListeDerArt() const
{
    const char art = m_pListe != nullptr ? m_pListe->m_cArt : m_pStp->m_cArt;
    if (art == 'F' || art == 'R') return m_pStp->m_aAndereFelder;
    return art == 'L' ? m_pStp->m_aLeFelder : m_pStp->m_aKlaFelder;
}

int CStpLayout::CollectFields()
{
    const char art = m_pListe != nullptr ? m_pListe->m_cArt : m_pStp->m_cArt;
    CStp::FeldListe& felder = FeldListeDerArt();
    if (felder.empty()) {
        const int breite = 5 * CZeichenMittel::Get().DefaultFont().m_nZeichenBreite;
        const auto neu = [&felder, breite](char feldArt) {
            auto feld = std::make_unique<CStpFeld>(feldArt);
            feld->m_nBreite = breite;
            feld->m_nZeichenFlags = kElementFeldMitte;
            felder.push_back(std::move(feld));
        };
        if (art == 'R') {
            neu('K');
            neu('F');
        } else if (art == 'L') {
            neu('K');
        } else {
            neu('F');
        }
    }
    m_aKopfBits[0] = static_cast<std::uint8_t>(m_aKopfBits[0] & ~kKopfPausenaufsicht);
    const bool pausen = art == 'L' && !IsMinutenStundenplan() &&
                        std::any_of(felder.begin(), felder.end(), [](const auto& feld) { return feld->m_cArt == 'H'; });
    if (pausen) m_aKopfBits[0] |= kKopfPausenaufsicht;

    m_apFeldFolge.clear();
    m_aFeldZahlen.fill(0);
    std::vector<CStpFeld*> versteckte;
    for (const auto& feld : felder) {
        feld->UpdateHidden(*m_pStp);
        if (feld->m_nZeichenFlags == kElementFeldMitte) feld->m_nZeichenFlags = 0;
        if (feld->IsHidden()) {
            versteckte.push_back(feld.get());
            continue;
        }
        m_apFeldFolge.push_back(feld.get());
        switch (feld->m_cArt) {
        case 'K': ++m_aFeldZahlen[0]; break;
        case 'L': ++m_aFeldZahlen[1]; break;
        case 'R': ++m_aFeldZahlen[2]; break;
        case 'X': ++m_aFeldZahlen[3]; break;
        default: break;
        }
    }
    m_nSichtbareFelder = static_cast<int>(m_apFeldFolge.size());
    if (m_nSichtbareFelder == 1) m_apFeldFolge.front()->m_nZeichenFlags = kElementFeldMitte;
    m_apFeldFolge.insert(m_apFeldFolge.end(), versteckte.begin(), versteckte.end());
    return static_cast<int>(felder.size());
}

int CStpLayout::FollowAktElement(int flags)
{
    if (m_nFixierung == 2) return -1;
    CDaten& daten = TheDaten();
    const char gezeigteArt = m_pElement != nullptr ? m_pElement->m_cArt : (m_pListe != nullptr ? m_pListe->m_cArt : m_pStp->m_cArt);
    for (CElement* akt : daten.GetAktElemente()) {
        if (akt == nullptr || !ElementFolgbareArt(akt->m_cArt) || daten.GetListe(akt->m_cArt) == nullptr) continue;
        if (m_nFixierung == 1 && akt->m_cArt != gezeigteArt) continue;
        auto* element = dynamic_cast<CStpEl*>(akt);
        if (element == nullptr) continue;
        if (element == m_pElement && (flags & kFolgenImmer) == 0) return -1;
        m_pElement = element;
        m_pListe = daten.GetListe(element->m_cArt);
        m_pLetztesElement = nullptr;
        if (element->m_cArt != gezeigteArt) RebuildElements();
        if (m_nLayoutCode >= 20) ScrollToElement();
        return 0;
    }
    return -1;
}

int CStpLayout::ShowElementByName(std::string_view name, int flags)
{
    if (m_pElement != nullptr && m_pElement->m_strName == name) return 1;
    const char gezeigteArt = m_pElement != nullptr ? m_pElement->m_cArt : (m_pListe != nullptr ? m_pListe->m_cArt : m_pStp->m_cArt);
    std::string arten(1, gezeigteArt);
    if ((flags & kNurGezeigteArt) == 0 && m_pStp->m_cArt != 'F') arten += "KLRT";
    auto* element = dynamic_cast<CStpEl*>(TheDaten().FindElement(name, arten, 0));
    if (element == nullptr) return 0;
    m_pListe = TheDaten().GetListe(element->m_cArt);
    m_pElement = element;
    RefreshFields();
    return 1;
}
