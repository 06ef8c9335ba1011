#include "views/ui/spezialrahmen.h"
#include "base/standardbefehle.h"
#include "substitution/substitutionbefehle.h"
#include "views/ui/detail/spezialart.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QSplitter>

#include "substitution/bereitschaftstag.h"
#include "calendar/calendarleisten.h"
#include "document/hauptleisten.h"
#include "document/toolbarressourcen.h"
#include "views/ui/kalenderrahmen.h"
#include "document/ui/hauptfenster.h"
#include "views/ui/perfinrahmen.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "calendar/kalendertag.h"
#include "base/ui/qttext.h"
#include "calendar/ui/perfinansicht.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/maskeoeffnen.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maske_anr.h"
#include "views/maske_vtr.h"
#include "views/maske_zeitraum.h"
#include "model/untdatenbank.h"
#include "substitution/padaten.h"
#include "substitution/tavero.h"
#include "substitution/paeingabe.h"
#include "substitution/bereitschaften.h"
#include "substitution/ui/berform.h"
#include "substitution/ui/bergrid.h"
#include "substitution/ui/levorschlag_form.h"
#include "substitution/ui/levorschlag_grid.h"
#include "views/lehrervorschlag.h"
#include "substitution/ui/paform.h"
#include "substitution/ui/pagrid.h"
#include "substitution/substitutionleisten.h"
#include "grid/ui/vsflexgrid.h"
#include "views/ui/anrechform.h"
#include "views/ui/grid.h"
#include "views/ui/vtrwahl.h"


namespace {

// The stand-by window's commands.
constexpr int kBerLoeschen = 32045;
constexpr int kBerOptimieren = 32073;
constexpr int kBerNeuanzeige = 32100;


const std::vector<SSpezialArt>& SpezialArten()
{
    static const std::vector<SSpezialArt> arten{
        {"CChildFrameAbsenz", EVorlage::Absenz, EVorlage::AbsenzLight, 16314, 1, toolbarressource::kPeriodenMaske, {}, {32019},
         {"CVtrWahl", "CGrid"}},
        {"CChildFrameVA", EVorlage::VA, std::nullopt, 16321, 1, toolbarressource::kPeriodenMaske, {32021, 32036, 32035}, {},
         {"CVtrWahl", "CGrid"}},
        {"CChildFrameVtr", EVorlage::Vtr, std::nullopt, 16313, 1, toolbarressource::kVertretungsMaske, {}, {32036, 32035, 32052, 32057, 32065, 32123, 32086},
         {"CVtrWahl", "CGrid"}, false, false},
        {"CChildFrameAnrechnung", EVorlage::Anrechnung, std::nullopt, 23400, 2, toolbarressource::kPeriodenMaske, {}, {},
         {"CAnrechForm", "CGrid"}},
        {"CChildFrameBer", EVorlage::Ber, std::nullopt, 26150, 1, toolbarressource::kBereitschaftPause, {32042}, {}, {"CBerForm", "CBerGrid"}},
        {"CChildFramePA", EVorlage::PA, std::nullopt, 23500, 2, toolbarressource::kBereitschaftPause, {}, {}, {"CPaForm", "CPaGrid"}},
        {"CChildFrameKalender", EVorlage::Kalender, EVorlage::KalenderLight, 16310, 1, 0, {}, {},
         {"CKalenderForm", "CKalenderGrid"}},
        {"CChildFrameKalTagText", EVorlage::KalTagText, std::nullopt, 22173, 1, 0, {}, {}, {"CKalTagesTexte"}},
        {"CChildFrameLeVorschlag", std::nullopt, std::nullopt, 6602, 1, 0, {}, {}, {"CLeVorschlagForm", "CLeVorschlagGrid"}},
        // Gap: no rule describes the planning form and the lesson magnifier
        // of this window (only their names), so it holds the grid alone.
        {"CChildFrameVPdlg", EVorlage::VPdlg, EVorlage::VPdlgLight, 16126, 1, 2068, {}, {}, {"CVPdlgGrid"}},
        {"CChildFrameVtrVorschlag", std::nullopt, std::nullopt, 22105, 1, 2062, {}, {32066, 32083},
         {"CVtrVorschlagForm", "CVtrVorschlagGrid", "CVtrVorziehungGrid"}},
        {"CChildFramePerFin", EVorlage::PerFin, std::nullopt, 16304, 1, toolbarressource::kPerFin, {}, {}, {"CPerFinLDlg", "CPerFinRDlg"}, true},
    };
    return arten;
}

// The name under which an open frame is kept: the class, and for the
// focus-period planning its kind as well, so that both planning windows
// may be open side by side.
std::string SpezialSchluessel(std::string_view klasse, char variante)
{
    std::string schluessel(klasse);
    if (klasse == "CChildFramePerFin" && variante == '1') schluessel += variante;
    return schluessel;
}

const SSpezialArt* SpezialArt(std::string_view klasse)
{
    for (const SSpezialArt& art : SpezialArten()) {
        if (art.klasse == klasse) return &art;
    }
    return nullptr;
}

struct SSpezialZustand {
    std::map<std::string, CSpezialRahmen*, std::less<>> offen;
    // The templates the two proposal frames make for themselves, and the
    // manager they are for.
    std::map<std::string, std::unique_ptr<CHorixDocTemplate>, std::less<>> eigeneVorlagen;
    const CHorixDocManager* manager = nullptr;
    char variante = 0;  // the kind letter of the frame being made
};

SSpezialZustand& Spezial()
{
    static SSpezialZustand zustand;
    return zustand;
}

const CHorixDocTemplate* SpezialVorlage(const SSpezialArt& art, CHorixDocManager& manager)
{
    if (art.vorlage) {
        const bool light = CProgModus::IsLightModus() && art.vorlageLight;
        return manager.GetVorlage(light ? *art.vorlageLight : *art.vorlage);
    }
    SSpezialZustand& zustand = Spezial();
    if (zustand.manager != &manager) {
        zustand.eigeneVorlagen.clear();
        zustand.manager = &manager;
    }
    auto& vorlage = zustand.eigeneVorlagen[std::string(art.klasse)];
    if (!vorlage) vorlage = std::make_unique<CHorixDocTemplate>(manager, CVorlagenArt{kMenuVoll, art.klasse, ""});
    return vorlage.get();
}

// Brings an open window back: to the top and restored.
void SpezialNachVorn(CSpezialRahmen& rahmen)
{
    if (rahmen.isMinimized()) rahmen.showNormal();
    if (rahmen.mdiArea() != nullptr) rahmen.mdiArea()->setActiveSubWindow(&rahmen);
    rahmen.raise();
}

}  // namespace

CSpezialRahmen::CSpezialRahmen(CHDoc& doc, const CHorixDocTemplate& vorlage, const SSpezialArt& art, char variante)
    : CHorixMDIChildWnd(doc, vorlage), m_Art(art), m_cVariante(variante)
{
    setObjectName(QtText(art.klasse));
    // The break supervision and the calendar show their grids whole, the
    // planning dialog and the period planning as much of theirs as the area
    // has room for.
    const std::string_view klasse = art.klasse;
    SetWaechstMitInhalt(klasse == "CChildFramePA" || klasse == "CChildFrameKalender" || klasse == "CChildFrameVPdlg" ||
                        klasse == "CChildFramePerFin");
}

CSpezialRahmen::~CSpezialRahmen()
{
    // Leaving the mask commits its current record; the definition keeps
    // its fields.
    if (!m_pMaskeLebt.expired() && m_pMaske0 != nullptr) {
        if (CMaske* maske = m_pMaske0->GetMaske()) maske->OnViewDeactivate();
        m_pMaske0->CloseMaske();
    }
    auto& offen = Spezial().offen;
    if (const auto it = offen.find(SpezialSchluessel(m_Art.klasse, m_cVariante)); it != offen.end() && it->second == this) {
        offen.erase(it);
    }
    if (m_Art.klasse == "CChildFrameBer") BereitschaftSchliessen();
    if (m_pVorschlagSicht && TheAnsichtenVerw().m_pLeVorschlag == m_pVorschlagSicht.get())
        TheAnsichtenVerw().m_pLeVorschlag = nullptr;
}

void CSpezialRahmen::BereitschaftSchliessen()
{
    // Split duties are written back without asking; other changes after
    // the question.
    CBereitschaften& ber = TheBereitschaften();
    ber.m_fnNeuZeichnen = nullptr;
    if (ber.m_bUebernahmeErzwungen) {
        ber.Uebernehmen();
    } else if (ber.m_bGeaendert && ShowMeldung(-(26151 * 100 + 1), {}, 0, {}, 0, MB_YESNO) == IDYES) {
        ber.Uebernehmen();
    }
    SetBereitschaftTagFn({});
    ber.Reset();
    // The proposals for stand-by duties go with the window.
    if (CSpezialRahmen* vorschlag = Offen("CChildFrameLeVorschlag"); vorschlag != nullptr && vorschlag->Variante() == 'B')
        vorschlag->deleteLater();
}

bool CSpezialRahmen::BerBefehl(int id)
{
    CBereitschaften& ber = TheBereitschaften();
    auto* grid = findChild<CBerGrid*>();
    switch (id) {
    case kBerOptimieren:
        ber.Optimieren();
        break;
    case kBerNeuanzeige:
        ber.LoadFromUnterricht();
        break;
    case kBerLoeschen:
        // The form asks about all duties, the grid about the selected ones.
        if (auto* form = findChild<CBerForm*>(); form != nullptr && form->isAncestorOf(QApplication::focusWidget())) {
            ber.ClearAllLehrer([](int text) { return ShowMeldung(text, {}, 0, {}, 0, MB_YESNO) == IDYES; });
            ber.RefreshZeilen();
            break;
        }
        if (grid != nullptr) grid->LehrerLoeschen();
        return true;
    case kPaVorschlag:
        // The proposals for stand-by duties; an open window refreshes.
        OpenLehrerVorschlag('B');
        return true;
    default:
        return false;
    }
    if (grid != nullptr) grid->Redraw();
    return true;
}

std::string_view CSpezialRahmen::Klasse() const { return m_Art.klasse; }

std::unique_ptr<QWidget> CSpezialRahmen::MaskenGrid()
{
    std::uint16_t typ = 0;
    if (m_Art.klasse == "CChildFrameAbsenz") typ = masktyp::kAb;
    if (m_Art.klasse == "CChildFrameVA") typ = masktyp::kWv;
    if (m_Art.klasse == "CChildFrameAnrechnung") typ = masktyp::kLR;
    const bool planung = m_Art.klasse == "CChildFrameVPdlg";
    if (m_Art.klasse == "CChildFrameVtr" || planung) typ = masktyp::kVt;
    if (typ == 0) return nullptr;
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    CMask0* def = nullptr;
    if (typ == masktyp::kVt) {
        // Substitutions: the current definition when it is one, else the
        // teachers' substitution mask.
        def = verw.GetAktMaske();
        // A definition keeps one runtime mask: while the substitutions
        // window or the planning dialog lists with one, the other lists
        // with the teachers' substitution mask or their second one.
        const CSpezialRahmen* anderer = Offen(planung ? "CChildFrameVtr" : "CChildFrameVPdlg");
        const CMask0* belegt = anderer != nullptr ? anderer->m_pMaske0 : nullptr;
        if (def == nullptr || def->GetTyp() != typ || def == belegt) def = verw.GetMask0('L', typ);
        if (def != nullptr && def == belegt) def = verw.GetOrCreateMask0('L', typ, 1);
    } else {
        // The last definition of the type in the views manager's list.
        for (const auto& maske : verw.GetMasken()) {
            if (maske->GetTyp() == typ) def = maske.get();
        }
    }
    if (def == nullptr) def = verw.GetOrCreateMask0(typ == masktyp::kLR ? 'C' : 'L', typ, 0);
    if (def == nullptr) return nullptr;
    verw.SetAktMaske(def);
    CMaske* laufzeit = def->CreateMaske();
    if (laufzeit == nullptr) return nullptr;
    m_pMaske0 = def;
    m_pMaskeLebt = laufzeit->Lebenszeichen();
    laufzeit->m_fnFensterSchliessen = [fenster = QPointer<CSpezialRahmen>(this)] {
        if (fenster) fenster->close();
    };
    laufzeit->m_fnFensterVorn = [fenster = QPointer<CSpezialRahmen>(this)] {
        if (fenster) SpezialNachVorn(*fenster);
    };
    auto grid = std::make_unique<CGrid>(*laufzeit);
    // The context menu's commands take the way of the window's toolbar:
    // the window's own first, then the main window's.
    grid->m_fnBefehl = [fenster = QPointer<CSpezialRahmen>(this)](int id) {
        if (fenster) fenster->OnLeistenBefehl(id);
    };
    return grid;
}

namespace {

// The substitution commands of the substitutions window: proposals,
// cancel, assign a room, split; enabled with right 244.
constexpr int kVtrVorschlag = befehl::kVorschlagMenue;
constexpr int kVtrEntfall = 32053;
constexpr int kVtrRaum = 32054;
constexpr int kVtrTeilen = 32057;
constexpr int kVtrRecht = 244;
constexpr int kVtrRechtStill = 0x82;  // the edit right, asked without a message

// The substitution planning dialog for the current substitution.
constexpr int kVtrPlanungsdialog = 32086;

bool IstVtrBefehl(int id) { return id == kVtrVorschlag || id == kVtrEntfall || id == kVtrRaum || id == kVtrTeilen; }

// The planning dialog opens on the substitution's first class when it has
// one, else on the model's current element or the first class: the view
// "Vp" remembers that element.
void PlanungsdialogOeffnen(const CVertretung* vtr)
{
    CDaten& daten = TheDaten();
    if (vtr != nullptr && !vtr->m_apKlassen.empty() && vtr->m_apKlassen.front() != nullptr) {
        daten.SetAktElement(vtr->m_apKlassen.front());
    }
    CElement* element = daten.GetAktElemente().front();
    if (element == nullptr) {
        if (const CElListe* klassen = daten.GetListe('K')) {
            for (const auto& kandidat : klassen->Elemente()) {
                if (kandidat != nullptr && !kandidat->IsGeloescht()) {
                    element = kandidat.get();
                    break;
                }
            }
        }
    }
    if (element != nullptr) {
        CAnsicht& ansicht = TheAnsichtenVerw().GetAnsicht(masktyp::kVp);
        ansicht.m_cArt = element->m_cArt;
        ansicht.m_strElement = element->m_strName;
    }
    VPdlgFensterOeffnen();
}

}  // namespace

CMaskeVtr* CSpezialRahmen::VtrMaske() const
{
    // The planning dialog lists substitutions through the same mask.
    const bool vtr = m_Art.klasse == "CChildFrameVtr" || m_Art.klasse == "CChildFrameVPdlg";
    if (!vtr || m_pMaskeLebt.expired() || m_pMaske0 == nullptr) return nullptr;
    return dynamic_cast<CMaskeVtr*>(m_pMaske0->GetMaske());
}

void CSpezialRahmen::PaPanesVerbinden(CPaForm& form)
{
    auto* grid = findChild<CPaGrid*>();
    form.SetGrid(grid);
    form.SetDokument(&GetDocument());
    // The view definition "Pa" keeps the top pane's height in hundredths
    // of an inch; the lower pane takes the rest.
    form.m_fnPaneLaden = [this] {
        const std::int32_t hoehe = TheAnsichtenVerw().GetAnsicht(masktyp::kPa).m_aPane[0];
        if (hoehe > 0) SetPaneGroesse(0, hoehe * logicalDpiY() / 100);
    };
    form.m_fnPaneSpeichern = [this] {
        if (GetSplitter() != nullptr) TheAnsichtenVerw().GetAnsicht(masktyp::kPa).m_aPane[0] = PaneGroessen()[0];
    };
    form.m_fnDrucken = [this] { DruckBefehl(kPaDrucken); };
    form.m_fnPaneLaden();
    if (grid != nullptr) {
        // The grid shows the supervisions anew whenever the window is activated.
        connect(this, &QMdiSubWindow::aboutToActivate, grid, &CPaGrid::Redraw);
        grid->Redraw();
    }
}

namespace {

// The proposal grid as the views manager's proposal view.
class CVorschlagSicht final : public ILeVorschlagSicht {
public:
    explicit CVorschlagSicht(CLeVorschlagGrid& grid) : m_pGrid(&grid) {}
    void Aktualisieren() override
    {
        if (m_pGrid) m_pGrid->Aktualisieren();
    }

private:
    QPointer<CLeVorschlagGrid> m_pGrid;
};

}  // namespace

void CSpezialRahmen::VorschlagPanesVerbinden()
{
    auto* grid = findChild<CLeVorschlagGrid*>();
    if (grid == nullptr) return;
    if (auto* form = findChild<CLeVorschlagForm*>()) form->SetGrid(grid);
    if (grid->Art() == 'V') {
        // A double click on a free teacher makes him the substitute, as
        // typed into the substitutions window's substitute column.
        grid->m_fnWaehlen = [](CLe& lehrer) {
            CSpezialRahmen* vtrRahmen = Offen("CChildFrameVtr");
            CMaskeVtr* maske = vtrRahmen != nullptr ? vtrRahmen->VtrMaske() : nullptr;
            if (maske == nullptr || maske->GetAktVertretung() != TheTavero().m_pAktVertretung) return;
            maske->VertreterEintragen(lehrer.m_strName);
        };
        return;
    }
    m_pVorschlagSicht = std::make_unique<CVorschlagSicht>(*grid);
    TheAnsichtenVerw().m_pLeVorschlag = m_pVorschlagSicht.get();
}

void CSpezialRahmen::DokumentSchliesst()
{
    if (auto* form = findChild<CPaForm*>()) form->SetDokument(nullptr);
    PerFinPanesDokument(*this, nullptr, {});
}

bool CSpezialRahmen::PaVorschlag()
{
    if (!CPaEingabe(ThePaDaten()).VorschlagErlaubt()) return true;
    // The proposals window refreshes itself when it is open already.
    OpenLehrerVorschlag('P');
    return true;
}

bool CSpezialRahmen::BefehlAusfuehren(int id)
{
    if (m_Art.klasse == "CChildFrameBer" && (BereitschaftNavigieren(id) || BerBefehl(id))) return true;
    if ((m_Art.klasse == "CChildFrameKalender" || m_Art.klasse == "CChildFrameKalTagText") && KalenderBefehl(*this, id)) {
        return true;
    }
    if (DruckBefehl(id)) return true;
    // The planning window prints the table that holds the focus.
    if (id == CPerFinPane::kDrucken) {
        if (IBefehlsZiel* pane = PerFinDruckPane(*this); pane != nullptr && pane->BefehlAusfuehren(id)) return true;
    }
    // The planning commands go to the lesson table.
    if (auto* links = findChild<CPerFinLDlg*>(); links != nullptr && links->BefehlAusfuehren(id)) return true;
    if (m_Art.klasse == "CChildFramePA" && PaBefehl(id, this)) return true;
    if (m_Art.klasse == "CChildFramePA" && id == kPaVorschlag) return PaVorschlag();
    if (CMaskeVtr* vtr = VtrMaske(); vtr != nullptr && id == kVtrPlanungsdialog) {
        PlanungsdialogOeffnen(vtr->GetAktVertretung());
        return true;
    }
    if (CMaskeVtr* vtr = VtrMaske(); vtr != nullptr && IstVtrBefehl(id)) {
        if (id == kVtrVorschlag) {
            // The proposals for the current substitution in the view "Vv".
            // Gap: no rule describes what the supervision proposals (view "Pv") show, so a break supervision's substitution gets "Vv" too.
            if (CDbTabUser::CheckRecht(kVtrRecht) == 0 || vtr->GetAktVertretung() == nullptr) return true;
            TheTavero().m_pAktVertretung = vtr->GetAktVertretung();
            vtr->SammleMarkierteVertretungen();
            TheAnsichtenVerw().GetAnsicht(masktyp::kVv).Open(0);
            return true;
        }
        vtr->SammleMarkierteVertretungen();
        if (id == kVtrEntfall) vtr->OnEntfall();
        if (id == kVtrRaum) vtr->RaumZuordnen();
        if (id == kVtrTeilen) vtr->OnTeilen();
        return true;
    }
    if (MaskenBefehl(id)) return true;
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

std::optional<bool> CSpezialRahmen::BefehlFrei(int id) const
{
    if (m_Art.klasse == "CChildFrameBer" && id >= bereitschaft::kErster && id <= bereitschaft::kVoriger) return true;
    if (m_Art.klasse == "CChildFrameBer" && (id == kBerOptimieren || id == kBerNeuanzeige || id == kBerLoeschen)) return true;
    if (m_Art.klasse == "CChildFrameBer" && id == kPaVorschlag) return HatAnsichtsFensterOeffner(masktyp::kLv);
    if (IstVtrBefehl(id) && VtrMaske() != nullptr) return CDbTabUser::HatRecht(kVtrRecht, 0, kVtrRechtStill) != 0;
    // Not for a break supervision's substitution.
    if (id == kVtrPlanungsdialog && VtrMaske() != nullptr) {
        const CVertretung* vtr = VtrMaske()->GetAktVertretung();
        return vtr == nullptr || vtr->m_pGang == nullptr;
    }
    if (const std::optional<bool> frei = MaskenBefehlFrei(id)) return frei;
    if (const auto* links = findChild<CPerFinLDlg*>()) {
        if (const std::optional<bool> frei = links->BefehlFrei(id)) return frei;
    }
    if (m_Art.klasse == "CChildFramePA") {
        // The proposals open once their window is there.
        if (id == kPaVorschlag) return CPaEingabe::DarfAendern() && HatAnsichtsFensterOeffner(masktyp::kLv);
        if (const std::optional<bool> frei = PaBefehlFrei(id)) return frei;
    }
    // The calendar prints its week without a preview; the day texts print
    // nothing.
    if (m_Art.klasse == "CChildFrameKalender" && id == befehl::kSeitenansicht) return false;
    if (m_Art.klasse == "CChildFrameLeVorschlag" && id == befehl::kSeitenansicht) return false;
    if (m_Art.klasse == "CChildFrameKalTagText" && (id == befehl::kDrucken || id == befehl::kSeitenansicht)) {
        return false;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}

CSpezialRahmen* CSpezialRahmen::Offen(std::string_view klasse, char variante)
{
    const auto& offen = Spezial().offen;
    const auto it = offen.find(SpezialSchluessel(klasse, variante));
    return it != offen.end() ? it->second : nullptr;
}

int CSpezialRahmen::OnCreateClient()
{
    const bool light = CProgModus::IsLightModus();
    if (m_Art.einzeln) {
        if (CSpezialRahmen* offen = Offen(m_Art.klasse, m_cVariante)) {
            SpezialNachVorn(*offen);
            return 0;
        }
        // In Light mode the Light template serves the planning dialog.
        if (light && GetVorlage().GetNummer() == EVorlage::VPdlg) return 0;
    }
    // The teacher proposal shows the panes of its kind letter.
    std::vector<std::string> panes(m_Art.panes.begin(), m_Art.panes.end());
    if (m_Art.klasse == "CChildFrameLeVorschlag") {
        const char* endung = m_cVariante == 'U' ? "Unt" : m_cVariante == 'P' ? "PA" : m_cVariante == 'B' ? "Ber" : nullptr;
        if (endung == nullptr) return 0;
        for (std::string& pane : panes) pane += endung;
    }
    if (m_Art.klasse == "CChildFrameVtrVorschlag" && light) panes.pop_back();
    if (m_Art.titelNr != 0) {
        std::string titel = LinguaText(m_Art.titelNr, m_Art.titelZeile);
        // The break supervision names the substitution planning in its mode.
        if (m_Art.klasse == "CChildFramePA" && (TheDaten().GetModus() & CDaten::kModusVertretung) != 0) {
            titel += " / " + LinguaText(16312, 1);
        }
        setWindowTitle(QtText(titel));
    }
    // The focus-period planning has a bar of its own, without the blocking.
    const bool schwerpunkt = m_Art.klasse == "CChildFramePerFin" && m_cVariante == '1';
    const int leistenNr = schwerpunkt ? toolbarressource::kSchwerpunkt : m_Art.leiste;
    // The planning bars keep their buttons under their descriptors' keys,
    // apart from each other.
    std::optional<std::string> leistenName;
    if (m_Art.klasse == "CChildFramePerFin") leistenName = schwerpunkt ? RahmenleisteKey("xE", 'x') : RahmenleisteKey("fP", 'F');
    // A toolbar whose layout its subsystem has not given yet is left out.
    if (leistenNr != 0 && ToolbarRessource(leistenNr) && CreateToolBar(leistenNr, leistenName) < 0) return -1;
    if (CToolBarEx* leiste = GetToolBar()) {
        if (schwerpunkt) leiste->DeleteButton(kSchwerpunktSperren);
        for (const int knopf : m_Art.immerOhne) leiste->DeleteButton(knopf);
        if (light) {
            for (const int knopf : m_Art.lightOhne) leiste->DeleteButton(knopf);
        }
    }
    if (m_Art.leiste == 0) SetFlags(GetFlags() | kOhneToolbar);
    std::vector<std::unique_ptr<QWidget>> widgets;
    // The grid pane of the absences, events, reductions and substitutions
    // frames is their mask's grid view; it is made first, since the
    // selection pane above it works on its mask.
    std::unique_ptr<QWidget> maskenGrid;
    const auto istMaskenGrid = [](const std::string& pane) { return pane == "CGrid" || pane == "CVPdlgGrid"; };
    if (std::any_of(panes.begin(), panes.end(), istMaskenGrid)) maskenGrid = MaskenGrid();
    CVtrWahl* wahl = nullptr;
    for (const std::string& pane : panes) {
        if (istMaskenGrid(pane) && maskenGrid) {
            maskenGrid->setObjectName(QString::fromStdString(pane));
            widgets.push_back(std::move(maskenGrid));
            continue;
        }
        if (pane == "CVtrWahl" && !m_pMaskeLebt.expired() && m_pMaske0 != nullptr) {
            if (auto* zeitraum = dynamic_cast<CMaskeZeitraum*>(m_pMaske0->GetMaske())) {
                auto neu = std::make_unique<CVtrWahl>(*zeitraum);
                wahl = neu.get();
                widgets.push_back(std::move(neu));
                continue;
            }
        }
        if (pane == "CAnrechForm" && !m_pMaskeLebt.expired() && m_pMaske0 != nullptr) {
            if (auto* anrechnung = dynamic_cast<CMaskeAnr*>(m_pMaske0->GetMaske())) {
                widgets.push_back(std::make_unique<CAnrechForm>(*anrechnung));
                continue;
            }
        }
        if (pane == "CBerForm") {
            widgets.push_back(std::make_unique<CBerForm>());
            continue;
        }
        if (pane == "CBerGrid") {
            widgets.push_back(std::make_unique<CBerGrid>());
            continue;
        }
        if (pane == "CLeVorschlagFormBer" || pane == "CLeVorschlagFormPA") {
            widgets.push_back(std::make_unique<CLeVorschlagForm>(m_cVariante));
            continue;
        }
        if (pane == "CLeVorschlagGridBer" || pane == "CLeVorschlagGridPA") {
            widgets.push_back(std::make_unique<CLeVorschlagGrid>(m_cVariante));
            continue;
        }
        // The substitution proposals: the teachers for the current
        // substitution.
        // Gap: no rule describes the pane of lessons to bring forward
        // (CVtrVorziehungGrid, only its name), so the window has none.
        if (pane == "CVtrVorschlagForm") {
            widgets.push_back(std::make_unique<CLeVorschlagForm>('V'));
            continue;
        }
        if (pane == "CVtrVorschlagGrid") {
            widgets.push_back(std::make_unique<CLeVorschlagGrid>('V'));
            continue;
        }
        // Without that pane the teachers' list is the last one and takes
        // the window's room.
        if (pane == "CVtrVorziehungGrid") continue;
        if (pane == "CPaForm") {
            widgets.push_back(std::make_unique<CPaForm>());
            continue;
        }
        if (pane == "CPaGrid") {
            widgets.push_back(std::make_unique<CPaGrid>());
            continue;
        }
        if (m_Art.klasse == "CChildFramePerFin") {
            if (std::unique_ptr<QWidget> planung = PerFinPane(pane, m_cVariante == '1' ? 1 : 0)) {
                widgets.push_back(std::move(planung));
                continue;
            }
        }
        if (std::unique_ptr<QWidget> kalender = KalenderPane(pane)) {
            widgets.push_back(std::move(kalender));
            continue;
        }
        auto platzhalter = std::make_unique<CHView>(GetDocument(), this);
        platzhalter->setObjectName(QString::fromStdString(pane));
        widgets.push_back(std::move(platzhalter));
    }
    if (!CreateSplitter(std::move(widgets), !m_Art.spalten)) return 0;
    // The mask lists what its selection pane chose; the planning dialog
    // lists the current day's substitutions.
    if (wahl != nullptr) wahl->Apply();
    // Leaving the window commits the mask's current record (an absence
    // typed makes its substitutions); coming back refills rows that other
    // windows changed: the substitutions follow the program's changes.
    if (MaskenSicht() != nullptr) {
        connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates alt, Qt::WindowStates neu) {
            const bool aktiv = neu.testFlag(Qt::WindowActive);
            CGrid* grid = MaskenSicht();
            if (grid == nullptr || alt.testFlag(Qt::WindowActive) == aktiv) return;
            CMaske& maske = *grid->GetMaske();
            if (!aktiv) {
                maske.OnViewDeactivate();
            } else if (maske.m_bNeuFuellen || VtrMaske() != nullptr) {
                grid->RefillRows(0);
            }
        });
    }
    if (m_Art.klasse == "CChildFrameVPdlg" && !m_pMaskeLebt.expired() && m_pMaske0 != nullptr) {
        if (auto* zeitraum = dynamic_cast<CMaskeZeitraum*>(m_pMaske0->GetMaske())) {
            const CDatum tag = GetKalenderTag();
            zeitraum->ApplyAuswahl(0, nullptr, tag, tag);
        }
        // Without a selection pane above it the list sets the window's size.
        if (auto* liste = findChild<CVSFlexGrid*>()) liste->SetGroesseNachInhalt(true);
    }
    // In Light mode the substitutions window shows only its grid.
    if (m_Art.klasse == "CChildFrameVtr" && light) GetSplitter()->widget(0)->hide();
    Spezial().offen[SpezialSchluessel(m_Art.klasse, m_cVariante)] = this;
    KalenderPanesVerbinden(*this);
    PerFinPanesVerbinden(*this);
    if (m_Art.klasse == "CChildFramePerFin") {
        PerFinPanesDokument(*this, &GetDocument(), [this](std::uint32_t hint) { OnLayoutHint(hint); });
        PerFinRahmenEinrichten(*this, schwerpunkt ? 1 : 0);
    }
    if (auto* form = findChild<CPaForm*>(); form != nullptr) PaPanesVerbinden(*form);
    VorschlagPanesVerbinden();
    if (auto* form = findChild<CBerForm*>(); form != nullptr) {
        auto* grid = findChild<CBerGrid*>();
        form->SetGrid(grid);
        // The toolbar's element steps choose which duty of a cell is shown.
        if (grid != nullptr) SetBereitschaftTagFn([grid](int n) { grid->Redraw(std::max(n, 1)); });
        form->Start();
    }
    return 1;
}

namespace {

// The opener of the view "Lv": the proposal window of the view's kind.
CSpezialRahmen* VorschlagFensterOeffnen(char art)
{
    // Gap: no rule describes the lesson proposal panes (kind 'U', only their
    // names), so the lesson windows' command opens nothing.
    if (art != 'B' && art != 'P') return nullptr;
    if (CSpezialRahmen* offen = CSpezialRahmen::Offen("CChildFrameLeVorschlag")) {
        if (offen->Variante() == art) {
            if (auto* grid = offen->findChild<CLeVorschlagGrid*>()) grid->Aktualisieren();
            SpezialNachVorn(*offen);
            return offen;
        }
        delete offen;
    }
    return SpezialFensterOeffnen("CChildFrameLeVorschlag", art);
}

// The opener of the view "Vv": the substitution proposals; an open window
// shows the current substitution's proposals again and comes to the top.
CSpezialRahmen* VtrVorschlagFensterOeffnen()
{
    if (CSpezialRahmen* offen = CSpezialRahmen::Offen("CChildFrameVtrVorschlag")) {
        if (auto* grid = offen->findChild<CLeVorschlagGrid*>()) grid->Aktualisieren();
        SpezialNachVorn(*offen);
        return offen;
    }
    return SpezialFensterOeffnen("CChildFrameVtrVorschlag");
}

}  // namespace

void SpezialRahmenAnmelden()
{
    SetAnsichtsFensterOeffner(masktyp::kLv, [](CAnsicht& ansicht) { return VorschlagFensterOeffnen(ansicht.m_cArt) != nullptr; });
    SetAnsichtsFensterOeffner(masktyp::kVv, [](CAnsicht&) { return VtrVorschlagFensterOeffnen() != nullptr; });
    for (const SSpezialArt& art : SpezialArten()) {
        RegisterRahmenKlasse(art.klasse, [&art](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
            auto rahmen = std::make_unique<CSpezialRahmen>(doc, vorlage, art, Spezial().variante);
            if (rahmen->OnCreateClient() != 1) return nullptr;
            return rahmen.release();  // the area takes it over
        });
    }
}

void SpezialRahmenAbmelden()
{
    SetAnsichtsFensterOeffner(masktyp::kLv, {});
    SetAnsichtsFensterOeffner(masktyp::kVv, {});
    for (const SSpezialArt& art : SpezialArten()) RegisterRahmenKlasse(art.klasse, {});
}

CSpezialRahmen* SpezialFensterOeffnen(std::string_view klasse, char variante)
{
    const SSpezialArt* art = SpezialArt(klasse);
    const std::optional<SFensterZiel> ziel = FensterZiel();
    if (art == nullptr || !ziel) return nullptr;
    if (art->einzeln) {
        if (CSpezialRahmen* offen = CSpezialRahmen::Offen(klasse, variante)) {
            // The open calendar shows the current week again.
            if (klasse == "CChildFrameKalender") KalenderGridAktualisieren(*offen);
            SpezialNachVorn(*offen);
            return offen;
        }
    }
    const CHorixDocTemplate* vorlage = SpezialVorlage(*art, ziel->manager);
    if (vorlage == nullptr) return nullptr;
    Spezial().variante = variante;
    CHorixMDIChildWnd* rahmen = CreateNewFrame(*vorlage, ziel->doc, ziel->bereich);
    Spezial().variante = 0;
    return qobject_cast<CSpezialRahmen*>(rahmen);
}

CSpezialRahmen* AbsenzFensterOeffnen() { return SpezialFensterOeffnen("CChildFrameAbsenz"); }
CSpezialRahmen* VeranstaltungFensterOeffnen() { return SpezialFensterOeffnen("CChildFrameVA"); }
CSpezialRahmen* VertretungFensterOeffnen() { return SpezialFensterOeffnen("CChildFrameVtr"); }
CSpezialRahmen* AnrechnungFensterOeffnen() { return SpezialFensterOeffnen("CChildFrameAnrechnung"); }
CSpezialRahmen* VPdlgFensterOeffnen() { return SpezialFensterOeffnen("CChildFrameVPdlg"); }
CSpezialRahmen* BereitschaftFensterOeffnen()
{
    // An open window comes to the top; a new one starts on a fresh model.
    if (CSpezialRahmen* offen = CSpezialRahmen::Offen("CChildFrameBer")) {
        SpezialNachVorn(*offen);
        return offen;
    }
    TheBereitschaften().Build();
    return SpezialFensterOeffnen("CChildFrameBer");
}

CSpezialRahmen* OpenLehrerVorschlag(char art)
{
    CAnsicht& ansicht = TheAnsichtenVerw().GetAnsicht(masktyp::kLv);
    ansicht.m_cArt = art;
    // The stand-by planning leaves its mark in the view's character.
    if (art == 'B') ansicht.m_cAnsichtZeichen = 'B';
    ansicht.Open(0);
    CSpezialRahmen* offen = CSpezialRahmen::Offen("CChildFrameLeVorschlag");
    return offen != nullptr && offen->Variante() == art ? offen : nullptr;
}

CSpezialRahmen* PausenaufsichtFensterOeffnen()
{
    return PausenaufsichtOeffnen() ? SpezialFensterOeffnen("CChildFramePA") : nullptr;
}

CSpezialRahmen* PerFinFensterOeffnen(int argument)
{
    CSpezialRahmen* rahmen = SpezialFensterOeffnen("CChildFramePerFin", argument == 1 ? '1' : '0');
    // Focus-period planning has its own title.
    if (rahmen != nullptr && argument == 1) rahmen->setWindowTitle(QtText(LinguaText(71170, 1)));
    return rahmen;
}
