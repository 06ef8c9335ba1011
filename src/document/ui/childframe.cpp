// The data windows' child frame: its frame word, its client, the element
// navigation, the clipboard, undo, print and close commands.

#include "document/ui/childframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <map>
#include <memory>

#include "document/fenstertypen.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/progmodus.h"
#include "base/programm.h"
#include "base/winstil.h"
#include "document/fenster.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementschritt.h"
#include "model/elliste.h"
#include "model/periodenverw.h"

namespace {

// The program-wide state of the data windows.
struct RahmenStand {
    std::uint32_t fensterBit = 0;
    CChildFrame* aktuell = nullptr;
    CChildFrame* datenRahmen = nullptr;
};

RahmenStand& Stand()
{
    static RahmenStand stand;
    return stand;
}

// The client factories by frame word.
struct CClientFabrikenHaken {
    using Typ = std::map<std::uint32_t, CChildFrame::ClientFabrik>;
};

std::map<std::uint32_t, CChildFrame::ClientFabrik>& ClientFabriken() { return TheDienste().Wert<CClientFabrikenHaken>(); }

// Buttons the timetable windows do without in Light mode.
constexpr int kLightOhne[] = {31002, 31000};
// Buttons the timetable windows of a subject format do without.
constexpr int kFachOhne[] = {31000, 31004};

}  // namespace

CChildFrame::CChildFrame(CHDoc& doc, const CHorixDocTemplate& vorlage, QWidget* parent)
    : CHorixMDIChildWnd(doc, vorlage, parent), m_nFrameWord(RahmenWort(Stand().fensterBit))
{
    Stand().aktuell = this;
}

CChildFrame::~CChildFrame()
{
    RahmenStand& stand = Stand();
    if (stand.aktuell == this) stand.aktuell = nullptr;
    if (stand.datenRahmen == this) stand.datenRahmen = nullptr;
}

void CChildFrame::SetFensterBit(std::uint32_t bit) { Stand().fensterBit = bit; }

std::uint32_t CChildFrame::GetFensterBit() { return Stand().fensterBit; }

CChildFrame* CChildFrame::GetAktuell() { return Stand().aktuell; }

CChildFrame* CChildFrame::GetDatenRahmen() { return Stand().datenRahmen; }

void CChildFrame::SetClientFabrik(std::uint32_t frameWord, ClientFabrik fabrik)
{
    if (fabrik) {
        ClientFabriken().insert_or_assign(frameWord, std::move(fabrik));
    } else {
        ClientFabriken().erase(frameWord);
    }
}

int CChildFrame::OnCreateClient()
{
    RahmenStand& stand = Stand();
    // A time-request mask opened from a data window keeps that window's
    // mask as its second one.
    if (stand.datenRahmen != nullptr && stand.datenRahmen != this && stand.datenRahmen->m_pInhalt &&
        stand.datenRahmen->m_pInhalt->MaskenTyp() == FensterTyp("Zw")) {
        m_pInhalt2 = stand.datenRahmen->m_pInhalt.get();
    }
    stand.datenRahmen = this;
    if (m_nFrameWord == kStundenplan && !HDocUmgebung().IsInfoModus()) {
        if (CreateToolBar(kStundenplanLeiste) < 0) return -1;
        if (CProgModus::IsLightModus()) {
            for (const int befehl : kLightOhne) GetToolBar()->DeleteButton(befehl);
        }
    }
    const auto& fabriken = ClientFabriken();
    const auto fabrik = fabriken.find(m_nFrameWord);
    if (fabrik != fabriken.end() && !fabrik->second(*this)) return -1;
    // A subject timetable does without two more buttons.
    if (m_nFrameWord == kStundenplan && GetToolBar() != nullptr && m_pInhalt && m_pInhalt->ElementArt() == 'F') {
        for (const int befehl : kFachOhne) GetToolBar()->DeleteButton(befehl);
    }
    return 0;
}

bool CChildFrame::IstMaskenWort() const
{
    switch (m_nFrameWord) {
    case kMaske:
    case 0x20:
    case 0x40:
    case 0x80:
    case 0x4000:
        return true;
    default:
        return false;
    }
}

// ---- Element navigation -----------------------------------------------------------

CElement* CChildFrame::AktuellesElement() const
{
    const CDaten& daten = TheDaten();
    if (m_nFrameWord == kStundenplan && m_pInhalt) {
        if (CElement* element = m_pInhalt->GetElement()) return element;
    }
    return daten.GetAktElemente()[0];
}

IRahmenInhalt* CChildFrame::NavigationsMaske() const
{
    if (!m_pInhalt && m_pInhalt2 != nullptr) return m_pInhalt2;
    if (!m_pInhalt) return nullptr;
    if (m_pInhalt->ElementArt() == 'U' && m_pInhalt2 != nullptr) return m_pInhalt2;
    if (m_pInhalt->MaskenTyp() == FensterTyp("Un")) return m_pInhalt.get();
    return nullptr;
}

bool CChildFrame::PeriodeWechseln(int befehl)
{
    const int anzahl = GetPeriodenZahl();
    if ((QApplication::keyboardModifiers() & Qt::ControlModifier) == 0 || anzahl <= 1) return false;
    CPeriodenVerw& perioden = ThePeriodenVerw();
    const int schritt = befehl == kErstesElement ? -1 : 1;
    perioden.SetAktivePeriode(((perioden.m_nAktivIndex + schritt) % anzahl + anzahl) % anzahl);
    return true;
}

bool CChildFrame::ElementSchritt(int schritt)
{
    CElement* vorher = AktuellesElement();
    const int filter =
        kSchrittOhneGeloeschte | (m_nFrameWord == kStundenplan && m_pInhalt && m_pInhalt->NurMarkierte() ? kSchrittNurMarkierte : 0);
    CElement* neu = FindNaechstesElement(vorher, schritt, filter);
    if (neu == nullptr || neu == vorher) return false;
    TheDaten().SetAktElement(neu);
    return true;
}

void CChildFrame::Navigieren(int befehl)
{
    if ((befehl == kErstesElement || befehl == kLetztesElement) && PeriodeWechseln(befehl)) return;
    if (IRahmenInhalt* maske = NavigationsMaske()) {
        maske->Navigieren(befehl);
        return;
    }
    if (m_nFrameWord == kPlanung) {
        if (m_pInhalt) m_pInhalt->Navigieren(befehl);
        return;
    }
    int schritt = 1;
    switch (befehl) {
    case kErstesElement: schritt = kSchrittErstes; break;
    case kLetztesElement: schritt = kSchrittLetztes; break;
    case kVorherigesElement: schritt = -1; break;
    default: break;
    }
    if (!ElementSchritt(schritt)) return;
    // Timetable and mask windows show the new element; other frames do
    // nothing more.
    // (the step made it the first current element; a timetable's own
    // element is still the one it showed).
    if (m_pInhalt && (m_nFrameWord == kStundenplan || IstMaskenWort())) {
        m_pInhalt->ElementZeigen(TheDaten().GetAktElemente()[0]);
    }
}

bool CChildFrame::StepElement(int tasten, int schritt, bool maske)
{
    if (m_pInhalt && m_pInhalt->MaskenTyp() == FensterTyp("Un") && maske) return true;
    if (m_nFrameWord == kPlanung) {
        if (m_pInhalt) m_pInhalt->StepElement(tasten, schritt);
        return false;
    }
    return ElementSchritt(schritt);
}

bool CChildFrame::IsFirstElement() const
{
    CElement* element = AktuellesElement();
    return element == nullptr || FindNaechstesElement(element, -1, kSchrittOhneGeloeschte) == element;
}

bool CChildFrame::IsLastElement() const
{
    CElement* element = AktuellesElement();
    return element == nullptr || FindNaechstesElement(element, 1, kSchrittOhneGeloeschte) == element;
}

// ---- Commands -----------------------------------------------------------------------

bool CChildFrame::BefehlAusfuehren(int id)
{
    IRahmenInhalt* inhalt = m_pInhalt.get();
    switch (id) {
    case kErstesElement:
    case kLetztesElement:
    case kNaechstesElement:
    case kVorherigesElement:
        Navigieren(id);
        return true;
    case kKopieren:
        if (inhalt != nullptr && (m_nFrameWord == kMaske || m_nFrameWord == kStundenplan || m_nFrameWord == kDiagnose)) {
            inhalt->Kopieren();
        }
        return true;
    case kAusschneiden:
    case kEinfuegen:
        if (inhalt != nullptr && (m_nFrameWord == kMaske || m_nFrameWord == kPlanung)) {
            id == kAusschneiden ? inhalt->Ausschneiden() : inhalt->Einfuegen();
        }
        return true;
    case kErweitertEinfuegen:
        if (inhalt != nullptr && inhalt->MaskenTyp() == FensterTyp("Un")) inhalt->ErweitertEinfuegen();
        return true;
    case kRueckgaengig:
        // Planning and timetable windows undo in their own grid; every
        // other frame leaves it to the main frame's undo of master data.
        if (inhalt != nullptr && (m_nFrameWord == kPlanung || m_nFrameWord == kStundenplan) &&
            !HDocUmgebung().IsVertretungsModus()) {
            inhalt->Rueckgaengig();
            return true;
        }
        return false;
    case kDrucken:
        if (inhalt != nullptr && (IstMaskenWort() || m_nFrameWord == kStundenplan || m_nFrameWord == kOptimierung ||
                                  m_nFrameWord == kDiagnose || m_nFrameWord == kFolgenMaske)) {
            inhalt->Drucken();
        }
        return true;
    case kVorschau:
        if (inhalt != nullptr && (m_nFrameWord == kMaske || m_nFrameWord == kStundenplan)) inhalt->Vorschau();
        return true;
    case kNaechsteInfoSeite:
    case kVorherigeInfoSeite:
        if (inhalt != nullptr && m_nFrameWord == kPlanung) inhalt->InfoSeite(id == kNaechsteInfoSeite ? 1 : -1);
        return true;
    default:
        if (inhalt != nullptr && inhalt->Befehl(id)) return true;
        return CHorixMDIChildWnd::BefehlAusfuehren(id);
    }
}

std::optional<bool> CChildFrame::BefehlFrei(int id) const
{
    const IRahmenInhalt* inhalt = m_pInhalt.get();
    const bool unMaske = inhalt != nullptr && inhalt->MaskenTyp() == FensterTyp("Un");
    const bool zwOderVr =
        inhalt != nullptr && (inhalt->MaskenTyp() == FensterTyp("Zw") || inhalt->MaskenTyp() == FensterTyp("Vr"));
    switch (id) {
    case kErstesElement:
    case kLetztesElement:
    case kNaechstesElement:
    case kVorherigesElement: {
        if ((m_nFrameWord == kPlanung || unMaske) && inhalt != nullptr) {
            if (const std::optional<bool> frei = inhalt->KannNavigieren(id)) return frei;
        }
        const bool rueckwaerts = id == kErstesElement || id == kVorherigesElement;
        if (rueckwaerts ? IsFirstElement() : IsLastElement()) return false;
        return m_nFrameWord == kMaske || m_nFrameWord == kStundenplan;
    }
    case kKopieren:
        if (m_nFrameWord == kMaske) return inhalt != nullptr;
        return m_nFrameWord == kStundenplan || m_nFrameWord == kDiagnose;
    case kAusschneiden:
    case kEinfuegen:
        if (m_nFrameWord != kMaske && m_nFrameWord != kPlanung) return false;
        if (inhalt == nullptr) return false;
        return id == kAusschneiden ? inhalt->KannAusschneiden() : inhalt->KannEinfuegen();
    case kErweitertEinfuegen:
        // The store of copied lessons belongs to the lesson mask.
        return unMaske && inhalt->KannEinfuegen();
    case kRueckgaengig:
        if (HDocUmgebung().IsVertretungsModus()) return true;
        if (m_nFrameWord == kPlanung || m_nFrameWord == kStundenplan) return inhalt != nullptr && inhalt->UndoEintraege() > 0;
        return true;
    case kDrucken:
        if (m_nFrameWord == kMaske && zwOderVr) return false;
        // Masks follow the print rule of every frame too; in the
        // information display a timetable window still prints.
        if (IstMaskenWort()) return CHorixMDIChildWnd::BefehlFrei(id).value_or(true);
        return m_nFrameWord == kStundenplan || m_nFrameWord == kOptimierung || m_nFrameWord == kDiagnose;
    case kVorschau:
        return (m_nFrameWord == kMaske && !zwOderVr) || m_nFrameWord == kStundenplan;
    default:
        if (inhalt != nullptr) return inhalt->BefehlFrei(id);
        return std::nullopt;
    }
}

// ---- Focus, closing, help ---------------------------------------------------------

bool CChildFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        Stand().aktuell = this;
        if (m_pInhalt) {
            if (m_nFrameWord == kStundenplan) {
                if (CElement* element = m_pInhalt->GetElement()) TheDaten().SetAktElement(element);
            }
            m_pInhalt->FokusErhalten();
        }
        if (IstMaskenWort() || m_nFrameWord == kStundenplan) Stand().datenRahmen = this;
        break;
    case QEvent::WindowDeactivate:
        if (m_pInhalt) m_pInhalt->FokusVerloren();
        break;
    case QEvent::WhatsThis:
    case QEvent::QueryWhatsThis:
        // The frame answers no help request of its own.
        return true;
    default:
        break;
    }
    return CHorixMDIChildWnd::event(event);
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (m_nFrameWord == kOptimierung && HDocUmgebung().IsOptimierungAktiv()) {
        ShowMeldung(10009);
        event->ignore();
        return;
    }
    if (m_pInhalt && !m_pInhalt->Schliessen()) {
        event->ignore();
        return;
    }
    CHorixMDIChildWnd::closeEvent(event);
}

void ChildFrameAnmelden()
{
    RegisterRahmenKlasse("CChildFrame", [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        auto* rahmen = new CChildFrame(doc, vorlage);  // the area takes it over
        // A client that cannot be built leaves the frame to the template's
        // view.
        rahmen->OnCreateClient();
        return rahmen;
    });
}

int ShowMeldungOnTop(QWidget* fenster, int nr, const std::string& text1, const std::string& text2, std::uint32_t stil)
{
    const int antwort = ShowMeldung(nr, text1, 0, text2, 0, stil == 0 ? MB_OK : stil);
    if (fenster != nullptr) fenster->raise();
    return antwort;
}

const CHorixDocTemplate& ChildFrameVorlage(CHorixDocManager& manager)
{
    static std::unique_ptr<CHorixDocTemplate> vorlage;
    static const CHorixDocManager* fuer = nullptr;
    if (!vorlage || fuer != &manager) {
        vorlage = std::make_unique<CHorixDocTemplate>(manager, CVorlagenArt{kMenuVoll, "CChildFrame", ""});
        fuer = &manager;
    }
    return *vorlage;
}
