// The program's room and teacher windows and the planning grid's side of
// them: opening for the current cell, toggling a room row's room at the
// cell, the room changes the windows make and closing.

#include "base/programm.h"
#include "planning/raumlehrerfenster.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/geometrie.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/rechtecktext.h"
#include "document/hdoc.h"
#include "base/datum.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/raumzuordnungsdialog.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "planning/pdlg.h"
#include "planning/pdlgsicht.h"
#include "planning/planbefehle.h"
#include "planning/raumlehrerdlg.h"
#include "planning/raumlehrerweb.h"
#include "planning/synchroplanung.h"

namespace {

constexpr const char* kRaumFensterAbschnitt = "ScheduleDlgRoom";
constexpr int kRaumFensterAnsichten = 3;  // the views settings file
constexpr int kRaumFensterKeinRaum = 10248;

struct CRaumSichtFabrikHaken {
    using Typ = RaumSichtFabrik;
};

RaumSichtFabrik& RaumSichtFabrikRegister()
{
    return TheDienste().Wert<CRaumSichtFabrikHaken>();
}

// A new window with its widgets, when the interface registered them.
std::unique_ptr<CRaumZuordnungDlg> NeuesRaumFenster(CPDlg* grid, bool lehrer)
{
    auto fenster = std::make_unique<CRaumZuordnungDlg>(grid, lehrer);
    if (const RaumSichtFabrik& fabrik = RaumSichtFabrikRegister()) fenster->SetSicht(fabrik(*fenster));
    return fenster;
}

// Shows a new window at the stored rectangle (the default one while Ctrl
// is held down), an existing one where it is.
void RaumFensterZeigen(CRaumZuordnungDlg& fenster, bool neu)
{
    IRaumZuordnungSicht* sicht = fenster.GetSicht();
    if (sicht == nullptr) return;
    if (!neu) {
        sicht->Zeigen(nullptr);
        return;
    }
    const CRect rechteck = sicht->StrgGehalten() ? CRaumZuordnungDlg::kStandardRechteck : RaumFensterRechteck();
    sicht->Zeigen(&rechteck);
}

bool RaumFensterDokumentAendern(int flags)
{
    const CHDoc* doc = CHDoc::GetAktuell();
    return doc == nullptr || doc->CanModify(flags);
}

// The department check, then the database edit check of the lesson's
// rooms (or teachers); the edit check's own department check shows the
// refusal, so a silent call checks the department first.
bool RaumFensterDarfAendern(const CUnt& unt, int unterArt, bool meldung)
{
    if (!meldung && unt.CheckAktAbt(0) == 0) return false;
    return CDbTabUser::CheckEdit(unt, CUntDbDienst::kAktionUnt, unterArt, 2) != 0;
}

// The model's use of the room window.
class CRaumFensterDienst final : public IRaumZuordnungsDialog {
public:
    void Oeffnen(std::unique_ptr<CUnt> arbeit, CVertretung* vertretung) override
    {
        auto& halter = TheRaumFenster();
        const bool neu = halter.pRaum == nullptr;
        if (neu) halter.pRaum = NeuesRaumFenster(nullptr, false);
        halter.pRaum->SetVertretung(std::move(arbeit), vertretung);
        halter.pRaum->InitRoomMode();
        RaumFensterZeigen(*halter.pRaum, neu);
    }
    [[nodiscard]] bool IstOffen() const override
    {
        const CRaumZuordnungDlg* fenster = TheRaumFenster().pRaum.get();
        return fenster != nullptr && (!fenster->IstVertretung() || fenster->IstVertretungOffen());
    }
    // Through the room window of the school's current planning grid.
    bool GibStundeFrei(CRaum& raum, int stunde) override
    {
        CPDlg* aktuell = TheAktPDlg();
        const CRaumZuordnungDlg* fenster = aktuell != nullptr ? aktuell->GetRaumFenster().pRaum.get() : nullptr;
        CPDlg* grid = fenster != nullptr ? fenster->GetGrid() : nullptr;
        const CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde);
        if (grid == nullptr || slot == nullptr || slot->m_pUnt == nullptr) return false;
        CUnt& unt = *slot->m_pUnt;
        const CUntRaumZeile* zeile = nullptr;
        if (const CUntStd* std = unt.GetStd(stunde)) {
            const auto it = std::find(std->m_apRaeume.begin(), std->m_apRaeume.end(), &raum);
            const auto index = static_cast<std::size_t>(it - std->m_apRaeume.begin());
            if (it != std->m_apRaeume.end() && index < unt.m_aRaumZeilen.size()) zeile = &unt.m_aRaumZeilen[index];
        }
        if (!grid->RemoveRoomAtSlot(unt, raum, stunde, 1)) return false;
        CDatum von;
        CDatum bis;
        unt.GetDatumsBereich(von, bis, 0);
        SetWebRoom(von, bis, unt, zeile, {stunde}, raum, 0);
        return true;
    }
    void Schliessen() override { CloseRoomWindows(); }
};

}  // namespace

CRaumFensterHalter::CRaumFensterHalter() = default;

CRaumFensterHalter::~CRaumFensterHalter() = default;

CRaumFensterHalter& TheRaumFenster() { return TheSchule().Teil<CRaumFensterHalter>(); }

void SetRaumSichtFabrik(RaumSichtFabrik fabrik) { RaumSichtFabrikRegister() = std::move(fabrik); }

CRect RaumFensterRechteck()
{
    CRect rechteck = CRaumZuordnungDlg::kStandardRechteck;
    if (const CHApp* app = CHApp::Get()) {
        CRect gelesen{};
        RectFromText(app->GetSettingString(kRaumFensterAbschnitt, "WinSize", "", kRaumFensterAnsichten), gelesen);
        if (gelesen.right > gelesen.left && gelesen.bottom > gelesen.top) rechteck = gelesen;
    }
    return rechteck;
}

void CloseRoomWindows() { CloseRoomWindows(TheRaumFenster()); }

void CloseRoomWindows(CRaumFensterHalter& halter)
{
    const CRaumZuordnungDlg* fenster = halter.pRaum != nullptr ? halter.pRaum.get() : halter.pLehrer.get();
    const CHApp* app = CHApp::Get();
    if (fenster != nullptr && fenster->GetSicht() != nullptr && app != nullptr) {
        app->WriteSettingString(kRaumFensterAbschnitt, "WinSize", RectText(fenster->GetSicht()->Rechteck()),
                                kRaumFensterAnsichten);
    }
    // Moved out first: a window deleted here may be the caller.
    std::unique_ptr<CRaumZuordnungDlg> raum = std::move(halter.pRaum);
    std::unique_ptr<CRaumZuordnungDlg> lehrer = std::move(halter.pLehrer);
}

bool RaumFensterAmGrid(const CPDlg* grid)
{
    if (grid == nullptr) return false;
    const CRaumFensterHalter& halter = grid->GetRaumFenster();
    return halter.pRaum != nullptr || halter.pLehrer != nullptr;
}

IRaumZuordnungsDialog* RaumFensterDienst()
{
    return &TheDienste().Objekt<CRaumFensterDienst>();
}

void OpenRaumFensterFuer(CPDlg& grid, CUnt& unt, int schulStunde, bool folgen)
{
    CRaumFensterHalter& halter = grid.GetRaumFenster();
    if (folgen && halter.pRaum == nullptr) return;
    if (!RaumFensterDokumentAendern(folgen ? CHDoc::kVerarbeitung : CHDoc::kMitMeldung | CHDoc::kVerarbeitung)) return;
    if (unt.m_aRaumZeilen.empty()) {
        if (!folgen) ShowMeldung(kRaumFensterKeinRaum);
        return;
    }
    const bool neu = halter.pRaum == nullptr;
    if (neu) {
        if (!RaumFensterDarfAendern(unt, 202, true)) return;
        halter.pRaum = NeuesRaumFenster(&grid, false);
    }
    CRaumZuordnungDlg& fenster = *halter.pRaum;
    fenster.SetGrid(&grid);
    fenster.SetUnt(&unt, unt.GetStd(schulStunde));
    fenster.SetZeilenElement(nullptr, schulStunde);
    fenster.InitRoomMode();
    RaumFensterZeigen(fenster, neu);
}

void RaumFensterNachPlanung(CPDlg& grid)
{
    CRaumFensterHalter& halter = grid.GetRaumFenster();
    if (halter.pRaum != nullptr && halter.pRaum->GetGrid() == &grid) {
        grid.OpenRaumFenster(1);
        // A window that could not follow the cell and whose hour moved away
        // would work on a placement that is no longer there.
        const CRaumZuordnungDlg* raum = halter.pRaum.get();
        if (raum != nullptr && raum->GetStd() != nullptr && !raum->GetStd()->IstPlatziert()) {
            grid.CloseRoomWindows(1);
            return;
        }
    }
    if (halter.pLehrer != nullptr && halter.pLehrer->GetGrid() == &grid) {
        CRaumZuordnungDlg& lehrer = *halter.pLehrer;
        lehrer.SetUnt(grid.GetFirstUnt(), nullptr);
        lehrer.RefreshAll();
    }
}

bool RaumLehrerBefehl(CPDlg& grid, int befehl)
{
    if (befehl == 31011) {
        grid.OpenRaumFenster(0);
    } else if (befehl == 31028) {
        grid.OpenLehrerFenster();
    } else {
        return false;
    }
    return true;
}

// ---- The planning grid ---------------------------------------------------

void CPDlg::CloseRoomWindows(int /*flag*/) { ::CloseRoomWindows(m_RaumFenster); }

bool CPDlg::AssignRoomToLine(CUnt* unt, CRaum* raum, CUntStd* std, int linie)
{
    if (unt == nullptr || raum == nullptr || std == nullptr || linie < 0) return false;
    if (unt->CheckAktAbt(CUnt::kAbtMeldung) == 0) return false;
    if (ISynchroVerbindung* link = GetSynchroVerbindung()) link->SendRaumGesetzt(*unt, *raum, *std);
    unt->SetzeRaum(raum, *std, linie);
    return static_cast<std::size_t>(linie) < std->m_apRaeume.size() && std->m_apRaeume[static_cast<std::size_t>(linie)] == raum;
}

bool CPDlg::RemoveRoomAtSlot(CUnt& unt, CRaum& raum, int slot, int flag)
{
    if (!RaumFensterDarfAendern(unt, 202, true)) return false;
    const int schule = (flag & 0x01) != 0 ? slot : SlotIndex(slot, kEigenZuSchule);
    const CUntStd* std = unt.GetStd(schule);
    if (std == nullptr || std::find(std->m_apRaeume.begin(), std->m_apRaeume.end(), &raum) == std->m_apRaeume.end()) {
        return false;
    }
    if (ISynchroVerbindung* link = GetSynchroVerbindung()) link->SendRaumEntfernt(unt, raum, schule);
    unt.GibRaumFrei(&raum, schule);
    return true;
}

bool CPDlg::RemoveRoomFromMinutStd(CUnt& unt, CRaum& raum, const CUntStd& platz)
{
    if (!RaumFensterDarfAendern(unt, 202, true)) return false;
    // The minute placement as the lesson keeps it (the cell shows it read-only).
    CUntStd* eintrag = nullptr;
    for (int i = 0; unt.m_pMinStd != nullptr && i < unt.m_pMinStd->GetAnzahl(); ++i) {
        if (unt.m_pMinStd->GetAt(i) == &platz) eintrag = unt.m_pMinStd->GetAt(i);
    }
    if (eintrag == nullptr || std::find(platz.m_apRaeume.begin(), platz.m_apRaeume.end(), &raum) == platz.m_apRaeume.end()) {
        return false;
    }
    if (ISynchroVerbindung* link = GetSynchroVerbindung()) link->SendRaumEntfernt(unt, raum, platz.m_nStunde);
    unt.RemoveElementFromMinutStd(raum, *eintrag);
    return true;
}

int CPDlg::CheckElementAtSlot(CElement& element, CUnt& unt, const CUntStd& std, int flags)
{
    if (m_pBefehle != nullptr) return m_pBefehle->CheckElement(unt, element, std.m_nStunde, flags);
    CPDlgBefehle befehle(*this);
    return befehle.CheckElement(unt, element, std.m_nStunde, flags);
}

bool CPDlg::AssignRoomsInRange()
{
    if (!m_bDialogArt || IsMinutenStundenplan()) return false;
    if (!HatMehrfachAuswahl()) return false;
    const int zeile1 = m_nAuswahlZeile1;
    const int zeile2 = m_nAuswahlZeile2;
    const int spalte1 = m_nAuswahlSpalte1;
    const int spalte2 = m_nAuswahlSpalte2;
    struct SGefunden {
        CUnt* pUnt;
        CRaum* pRaum;
        int nSlot;
    };
    std::vector<SGefunden> gefunden;
    for (int z = std::max(zeile1, kErsteDatenZeile); z <= zeile2 && z < m_nZeilenBenutzt; ++z) {
        auto* raum = dynamic_cast<CRaum*>(Zeile(z).pElement);
        for (int s = spalte1; s <= spalte2; ++s) {
            const int eigene = CellToSlot(z, s);
            if (eigene < 1 || eigene > GetPeriodenSpalten()) continue;
            const CPDlgFeld& feld = Feld(z, eigene);
            if (raum != nullptr && feld.GetErsteUnt() != nullptr) {
                gefunden.push_back({feld.GetErsteUnt(), raum, SlotIndex(eigene, kEigenZuSchule)});
            }
        }
    }
    CUnt* unt = GetFirstUnt();
    if (gefunden.empty()) {
        if (unt == nullptr) return true;
        for (int s = spalte1; s <= spalte2; ++s) {
            const int eigene = CellToSlot(m_nAktZeile, s);
            CUntStd* std = eigene > 0 ? unt->GetStd(SlotIndex(eigene, kEigenZuSchule)) : nullptr;
            if (std == nullptr || !std->IstPlatziert()) continue;
            for (int z = std::max(zeile1, kErsteDatenZeile); z <= zeile2 && z < m_nZeilenBenutzt; ++z) {
                auto* raum = dynamic_cast<CRaum*>(Zeile(z).pElement);
                if (raum == nullptr) continue;
                const auto frei = std::find(std->m_apRaeume.begin(), std->m_apRaeume.end(), nullptr);
                if (frei == std->m_apRaeume.end()) break;
                AssignRoomToLine(unt, raum, std, static_cast<int>(frei - std->m_apRaeume.begin()));
            }
        }
    } else {
        for (const SGefunden& g : gefunden) RemoveRoomAtSlot(*g.pUnt, *g.pRaum, g.nSlot, 1);
    }
    Refresh();
    return true;
}

void CPDlg::DropRoomSwap(int spalte, int zeile)
{
    if (!m_bDialogArt || spalte != m_nAuswahlSpalte1 || zeile == m_nAuswahlZeile1) return;
    if (zeile < kErsteDatenZeile || zeile >= m_nZeilenBenutzt || m_nAuswahlZeile1 < kErsteDatenZeile ||
        m_nAuswahlZeile1 >= m_nZeilenBenutzt) {
        return;
    }
    auto* vonRaum = dynamic_cast<CRaum*>(Zeile(m_nAuswahlZeile1).pElement);
    auto* nachRaum = dynamic_cast<CRaum*>(Zeile(zeile).pElement);
    if (vonRaum == nullptr || nachRaum == nullptr || vonRaum == nachRaum) return;
    struct SRaumPlatz {
        CUnt* pUnt = nullptr;
        CUntStd* pStd = nullptr;
        int nPosition = -1;
    };
    const auto platz = [](CRaum& raum, int schule) {
        SRaumPlatz p;
        const CStpElSlot* slot = raum.m_aSlots.GetSlot(schule);
        p.pUnt = slot != nullptr ? slot->m_pUnt : nullptr;
        p.pStd = p.pUnt != nullptr ? p.pUnt->GetStd(schule) : nullptr;
        if (p.pStd != nullptr) {
            const auto it = std::find(p.pStd->m_apRaeume.begin(), p.pStd->m_apRaeume.end(), &raum);
            if (it != p.pStd->m_apRaeume.end()) p.nPosition = static_cast<int>(it - p.pStd->m_apRaeume.begin());
        }
        return p;
    };
    for (int s = m_nAuswahlSpalte1; s <= m_nAuswahlSpalte2; ++s) {
        const int eigene = CellToSlot(zeile, s);
        if (eigene < 1 || eigene > GetPeriodenSpalten()) continue;
        const int schule = SlotIndex(eigene, kEigenZuSchule);
        const SRaumPlatz von = platz(*vonRaum, schule);
        const SRaumPlatz nach = platz(*nachRaum, schule);
        const bool vonRaus = von.nPosition >= 0 && RemoveRoomAtSlot(*von.pUnt, *vonRaum, eigene, 0);
        const bool nachRaus = nach.nPosition >= 0 && RemoveRoomAtSlot(*nach.pUnt, *nachRaum, eigene, 0);
        if (vonRaus) AssignRoomToLine(von.pUnt, nachRaum, von.pStd, von.nPosition);
        if (nachRaus) AssignRoomToLine(nach.pUnt, vonRaum, nach.pStd, nach.nPosition);
    }
    GotoCell(zeile, m_nAuswahlSpalte1, kRahmenNeu);
}

void CPDlg::OpenRaumFenster(int flag)
{
    const bool folgen = flag == 1;
    if (!RaumFensterDokumentAendern(folgen ? CHDoc::kVerarbeitung : CHDoc::kMitMeldung | CHDoc::kVerarbeitung)) return;
    CRaumFensterHalter& halter = m_RaumFenster;
    if (folgen && halter.pRaum == nullptr) return;
    const bool minuten = IsMinutenStundenplan();
    int s = SlotIndex(m_nAktSlot, kEigenZuSchule);
    CPDlgZellInfo zelle;
    bool hatZelle = GetAktZelle(zelle);
    CElement* element = GetZeilenElement();

    // A room row toggles its room at the cell without the window.
    if (!folgen && element != nullptr && element->m_cArt == 'R') {
        auto& raum = static_cast<CRaum&>(*element);
        CUnt* unt = GetFirstUnt();
        CUntStd* std = unt != nullptr ? unt->GetStd(s) : nullptr;
        bool erledigt = true;
        if (AssignRoomsInRange()) return;
        if (hatZelle && zelle.GetErsteUnt() != nullptr) {
            // In minute mode the cell's own minute placement loses the room.
            if (minuten) {
                if (zelle.GetErsteStd() != nullptr) RemoveRoomFromMinutStd(*zelle.GetErsteUnt(), raum, *zelle.GetErsteStd());
            } else {
                RemoveRoomAtSlot(*zelle.GetErsteUnt(), raum, s, 1);
            }
        } else if (!minuten && std != nullptr && std->IstPlatziert() && std->m_nStunde == s) {
            const auto frei = std::find(std->m_apRaeume.begin(), std->m_apRaeume.end(), nullptr);
            if (frei != std->m_apRaeume.end()) {
                AssignRoomToLine(unt, &raum, std, static_cast<int>(frei - std->m_apRaeume.begin()));
            }
        } else {
            erledigt = false;
        }
        if (erledigt) {
            Refresh();
            if (halter.pRaum != nullptr) {
                if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetModifiedFlag(true);
                halter.pRaum->RefreshLines();
            }
            return;
        }
    }

    CUnt* unt = hatZelle ? zelle.GetErsteUnt() : nullptr;
    if (unt != nullptr) {
        if (unt->m_aRaumZeilen.empty()) {
            if (!folgen) ShowMeldung(kRaumFensterKeinRaum);
            return;
        }
        if (halter.pRaum == nullptr && !RaumFensterDarfAendern(*unt, 202, !folgen)) return;
    }
    const bool neu = halter.pRaum == nullptr;
    if (neu) {
        if (folgen) return;
        halter.pRaum = NeuesRaumFenster(this, false);
    }
    CRaumZuordnungDlg& fenster = *halter.pRaum;
    fenster.SetGrid(this);
    if (hatZelle && zelle.acMarke[0] == '+' && zelle.acMarke[1] == '+' && m_bDialogArt) {
        int spalte = m_nAktSpalte;
        if (GotoCell(m_nAktZeile + 1, spalte, 0) && m_pSicht != nullptr) m_pSicht->AktZelleAbgleichen();
        s = SlotIndex(m_nAktSlot, kEigenZuSchule);
        hatZelle = GetAktZelle(zelle);
        element = GetZeilenElement();
        unt = hatZelle ? zelle.GetErsteUnt() : nullptr;
    }
    if (unt == nullptr && !minuten) {
        fenster.SetUnt(nullptr, nullptr);
        fenster.SetZeilenElement(element, s);
    } else if (unt != nullptr) {
        fenster.SetUnt(unt, unt->GetStd(s));
    }
    fenster.InitRoomMode();
    RaumFensterZeigen(fenster, neu);
}

void CPDlg::OpenLehrerFenster()
{
    CRaumFensterHalter& halter = m_RaumFenster;
    const bool neu = halter.pLehrer == nullptr;
    if (neu) halter.pLehrer = NeuesRaumFenster(this, true);
    CRaumZuordnungDlg& fenster = *halter.pLehrer;
    fenster.SetGrid(this);
    fenster.SetUnt(GetFirstUnt(), nullptr);
    if (neu) {
        fenster.InitTeacherMode();
    } else {
        fenster.RefreshAll();
    }
    RaumFensterZeigen(fenster, neu);
}
