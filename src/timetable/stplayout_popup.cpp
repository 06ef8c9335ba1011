// The commands of a timetable window's popup menu as the layout carries
// them out: the timetable of an element of the selected cell, the next
// kind or element in the cell fields, fixing kind or element, the settings
// window, room assignment and fixing the selected cell's placements.

#include <algorithm>
#include <array>

#include "base/progmodus.h"
#include "document/hdoc.h"
#include "timetable/fenster_stpeinst.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/vertretungsdienste.h"
#include "planning/pdlgstp.h"
#include "planning/raumlehrerfenster.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stplayout.h"

#include "timetable/stplayoutsicht.h"
#include "timetable/stpzelle.h"
#include "timetable/stpziehen.h"

namespace {

// The menu's entries with their captions (line 1 of the text).
constexpr std::array<CStpLayout::SMenueEintrag, 10> kPopupMenue{{
    {CStpLayout::kBefStundenStp, 18001},
    {CStpLayout::kBefAndereDaten, 18003},
    {CStpLayout::kBefNaechstesEl, 18005},
    {CStpLayout::kBefArtFixiert, 18008},
    {CStpLayout::kBefElementFixiert, 18009},
    {CStpLayout::kBefNormalform, 18006},
    {CStpLayout::kBefEinstellungen, 18007},
    {CStpLayout::kBefRaumZuordnen, 16108},
    {CStpLayout::kBefStundeFixieren, 50298},
    {CStpLayout::kBefHtmlKopieren, 18010},
}};

bool PopupSelZelleHatUnterricht(const CStpZelle* zelle) { return zelle != nullptr && zelle->HatUnterrichte(); }

}  // namespace

std::vector<CStpLayout::SMenueEintrag> CStpLayout::KontextMenueEintraege()
{
    std::vector<SMenueEintrag> eintraege;
    if (HDocUmgebung().IsInfoModus()) return eintraege;
    const bool light = CProgModus::IsLightModus();
    for (const SMenueEintrag& eintrag : kPopupMenue) {
        if (light && (eintrag.befehl == kBefStundenStp || eintrag.befehl == kBefNaechstesEl ||
                      eintrag.befehl == kBefEinstellungen)) {
            continue;
        }
        eintraege.push_back(eintrag);
    }
    return eintraege;
}

std::optional<CStpLayout::SBefehlsZustand> CStpLayout::GetBefehlsZustand(int id) const
{
    SBefehlsZustand zustand;
    switch (id) {
    case kBefStundenStp: {
        const bool partner = std::any_of(m_apPartner.begin(), m_apPartner.end(), [](const CStpEl* el) { return el != nullptr; });
        zustand.frei = partner && !(m_pElement != nullptr && m_pElement->m_cArt == 'T');
        break;
    }
    case kBefAndereDaten:
    case kBefNaechstesEl: zustand.frei = true; break;
    case kBefEinstellungen: zustand.frei = !m_pStp->HatFlag(CStp::kVergleichsMarke); break;
    case kBefArtFixiert:
        zustand.frei = true;
        zustand.gesetzt = m_nFixierung != 0;
        break;
    case kBefElementFixiert:
        zustand.frei = true;
        zustand.gesetzt = m_nFixierung == 2;
        break;
    case kBefRaumZuordnen:
        zustand.frei = PopupSelZelleHatUnterricht(m_pSelZelle);
        zustand.text = 16108;
        break;
    case kBefStundeFixieren:
        zustand.frei = PopupSelZelleHatUnterricht(m_pSelZelle) && !IstVertretungAktiv();
        zustand.text = 50298;
        break;
    default: return std::nullopt;
    }
    return zustand;
}

bool CStpLayout::Befehl(int id)
{
    const std::optional<SBefehlsZustand> zustand = GetBefehlsZustand(id);
    if (!zustand) return false;
    if (!zustand->frei) return true;
    switch (id) {
    case kBefStundenStp: ShowCellElement(); break;
    case kBefAndereDaten: ShowOtherData(); break;
    case kBefNaechstesEl: ShowNextElement(); break;
    case kBefEinstellungen: OpenSettings(); break;
    case kBefArtFixiert: ToggleArtFixiert(); break;
    case kBefElementFixiert: ToggleElementFixiert(); break;
    case kBefRaumZuordnen: OpenPlanningForCell(); break;
    case kBefStundeFixieren: ToggleFixed(); break;
    default: break;
    }
    return true;
}

void CStpLayout::ShowCellElement()
{
    const char gezeigteArt = m_pElement != nullptr ? m_pElement->m_cArt : m_pStp->m_cArt;
    bool gewechselt = false;
    for (const std::size_t i : {kPartnerRaum, kPartnerKlasse, kPartnerLehrer}) {
        CStpEl* partner = m_apPartner[i];
        if (partner == nullptr || partner->m_cArt == gezeigteArt) continue;
        m_pElement = partner;
        m_pListe = TheDaten().GetListe(partner->m_cArt);
        gewechselt = true;
    }
    m_nNeuZeichnen |= kNeuKoepfe;
    if (gewechselt) RefreshFields();
    // The minute timetable positions its minute cells again.
    if (IsMinutenLayout()) PositionMinuteCells(0);
}

void CStpLayout::ShowOtherData()
{
    const char gezeigteArt = m_pElement != nullptr ? m_pElement->m_cArt : m_pStp->m_cArt;
    for (const auto& feld : FeldListeDerArt()) feld->NextKind(gezeigteArt);
    m_aKopfBits[0] |= 0x01;
    if (m_pSicht != nullptr) m_pSicht->Invalidate(true);
}

void CStpLayout::ShowNextElement()
{
    m_aKopfBits[0] |= 0x01;
    ++m_nElementOffset;
    if (m_pSicht != nullptr) m_pSicht->AuswahlErneuern();
}

void CStpLayout::ToggleArtFixiert()
{
    m_nFixierung = m_nFixierung == 0 || m_pStp->m_cArt == 'F' ? 1 : 0;
    m_pStp->m_nFixierung = m_nFixierung;
}

void CStpLayout::ToggleElementFixiert()
{
    m_nFixierung = m_nFixierung == 2 ? 1 : 2;
    m_pStp->m_nFixierung = m_nFixierung;
}

void CStpLayout::OpenSettings()
{
    if (m_pSicht != nullptr) m_pSicht->FensterZustandUebernehmen();
    TheDaten().m_pAktStp = m_pStp;
    TheDaten().m_pEinstStp = m_pStp;
    TheDaten().m_pEinstLayout = this;
    // In Light mode the window opens hidden with its lesson-field editor.
    if (m_pSicht != nullptr) m_pSicht->EinstellungenOeffnen();
}

void CStpLayout::CloseSettingsWindow()
{
    if (m_pEinstFenster) m_pEinstFenster->Close();
    if (TheDaten().m_pEinstLayout == this) TheDaten().m_pEinstLayout = nullptr;
}

void CStpLayout::OpenPlanningForCell()
{
    CStpZelle* zelle = m_pSelZelle;
    if (!PopupSelZelleHatUnterricht(zelle)) return;
    CUnt* unt = zelle->m_apUnt.front();
    const int stunde = zelle->m_nStunde;
    CPDlgStp& grid = EnsurePlanningGrid();
    TheDaten().m_nAktStunde = stunde;
    grid.ShowUnt(unt, 0);
    grid.SetAktStunde(grid.EigeneStunde(stunde));
    // Gap: no rule says what the planning grid reads of a slot's date in
    // substitution planning, so it takes the slot alone.
    OpenRaumFensterFuer(grid, *unt, stunde);
}

void CStpLayout::RoomWindowFollowCell()
{
    const CStpZiehZustand* ziehen = GetZiehen();
    CStpZelle* zelle = m_pSelZelle;
    if (ziehen == nullptr || ziehen->pGrid == nullptr || !RaumFensterAmGrid(ziehen->pGrid.get())) return;
    if (!PopupSelZelleHatUnterricht(zelle)) return;
    OpenRaumFensterFuer(*ziehen->pGrid, *zelle->m_apUnt.front(), zelle->m_nStunde, true);
}

bool CStpLayout::ToggleFixed()
{
    CStpZelle* zelle = m_pSelZelle;
    if (!PopupSelZelleHatUnterricht(zelle)) return false;
    // Fixing is a change of the data: the document must allow it and is
    // modified afterwards.
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr && !doc->CanModify(CHDoc::kMitMeldung)) return false;
    const int perioden = std::max<int>(zelle->m_nSpanne, 1);
    std::vector<std::pair<CUnt*, CUntStd*>> platzierungen;
    for (int p = 0; p < perioden; ++p) {
        for (CUnt* unt : zelle->m_apUnt) {
            if (CUntStd* std = unt != nullptr ? unt->GetStd(zelle->m_nStunde + p) : nullptr) {
                platzierungen.emplace_back(unt, std);
            }
        }
    }
    if (platzierungen.empty()) return false;
    const auto& [ersterUnt, erste] = platzierungen.front();
    const bool loesen = (ersterUnt->m_nFlags & CUnt::kFixiert) != 0 || (erste->m_nFlags & CUntStd::kFixiert) != 0;
    for (const auto& [unt, std] : platzierungen) {
        if (loesen) {
            std->m_nFlags = static_cast<std::uint8_t>(std->m_nFlags & ~CUntStd::kFixiert);
        } else if ((unt->m_nFlags & CUnt::kFixiert) == 0) {
            std->m_nFlags |= CUntStd::kFixiert;
        }
    }
    if (doc != nullptr) doc->SetModifiedFlag(true);
    m_pLetztesElement = nullptr;
    if (m_pSicht != nullptr) {
        m_pSicht->Invalidate(true);
        m_pSicht->LupeAktualisieren();
    }
    return true;
}
