#include "input/ui/maskenrahmen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QToolButton>
#include <QPointer>

#include "document/befehlsweg.h"
#include "document/toolbarressourcen.h"
#include "input/inputleisten.h"
#include "document/ui/childframe.h"
#include "document/dynamischeeintraege.h"
#include "document/ui/hauptfenster.h"
#include "views/ui/spezialrahmen.h"
#include "document/ui/toolbarex.h"
#include "document/ui/vorlagenrahmen.h"
#include "input/ui/zeitwunschrahmen.h"
#include "document/vorlagen.h"
#include "base/happ.h"
#include "base/land.h"
#include "base/periodenzahl.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "document/bildschirmsatz.h"
#include "document/fenstertypen.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgrid.h"
#include "input/erfregeln.h"
#include "input/inputbefehle.h"
#include "input/ui/fachengpassdlg.h"
#include "input/ui/erfform.h"
#include "input/ui/erfsttafel.h"
#include "input/ui/namen.h"
#include "input/ui/unterrform.h"
#include "input/ui/zeitwunschoeffnen.h"
#include "input/untformregeln.h"
#include "input/ui/externeschueler.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/maskenclip.h"
#include "model/untdatenbank.h"
#include "views/ui/maskenbefehle.h"
#include "views/ansichtenverw.h"
#include "views/editsperre.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskenleiste.h"
#include "views/maskeoeffnen.h"
#include "views/maskeunt.h"
#include "views/viewsbefehle.h"
#include "views/ui/felderdlg.h"
#include "views/ui/grid.h"
#include "views/ui/maskdruckdlg.h"
#include "views/ui/maskenform.h"
#include "views/ui/maskengrid.h"
#include "views/ui/untlupe.h"
#include "substitution/substitutionbefehle.h"

namespace {

constexpr int kFelderBefehl = 32019;
constexpr int kNeuBefehl = 32021;
constexpr int kSerienAenderung = 32037;
constexpr int kLoeschenBefehl = 32068;
constexpr int kFarbeBefehl = 32071;
constexpr int kFelderMitInhalt = 32092;
constexpr int kFilterBefehl = 32082;
constexpr int kEinstellungenBefehl = 32042;
constexpr int kFelderBefehl2 = 32052;
constexpr int kUntVergleich = 32088;
constexpr int kLehrerFragezeichen = 32045;
constexpr int kLehrerVorschlag = 32039;
constexpr int kVorjahresLehrer = 32046;
constexpr int kEinstellungenBefehl2 = 32065;
constexpr int kNormalGroesse = 32090;
constexpr int kVtrZeitraster = 32056;
constexpr int kKoppeln = 32040;
constexpr int kEntkoppeln = 32041;
constexpr int kErweitertEntkoppeln = 32080;
constexpr int kUntVorschlag = 32097;
constexpr int kFachEngpass = 32070;
constexpr int kSchuljahresKalender = 32081;
constexpr int kZeitwunschBefehl = 32022;
constexpr int kUntButtonBawu = 32076;

// What a mask frame holds: the mask definition whose runtime mask it shows.
// When the frame goes, the grid view goes first and then the runtime mask.
// A closed document's masks may be gone before its frames: the content then
// touches nothing.
class CMaskenInhalt final : public IRahmenInhalt {
public:
    CMaskenInhalt(CMask0& maske, CGrid& sicht, CErfForm* form, CUnterrForm* untForm = nullptr, CUntLupe* lupe = nullptr,
                  CNamen* namen = nullptr)
        : m_pMaske(&maske), m_pLebt(maske.GetMaske()->Lebenszeichen()), m_pSicht(&sicht), m_pForm(form),
          m_pUntForm(untForm), m_pLupe(lupe), m_pNamen(namen)
    {
    }
    ~CMaskenInhalt() override
    {
        // The form stores what is still being typed while the mask lives.
        if (m_pForm && Maske() != nullptr) m_pForm->Speichern();
        if (m_pUntForm && Maske() != nullptr) m_pUntForm->Speichern();
        if (m_pNamen && Maske() != nullptr) m_pNamen->Speichern();
        delete m_pNamen.data();
        delete m_pForm.data();
        delete m_pUntForm.data();
        delete m_pLupe.data();
        delete m_pSicht.data();
        if (CMask0* maske = Maske()) maske->CloseMaske();
    }
    CMaskenInhalt(const CMaskenInhalt&) = delete;
    CMaskenInhalt& operator=(const CMaskenInhalt&) = delete;

    // The window keeps the pane sizes of a collapsed names form as they
    // were before it collapsed.
    bool Schliessen() override
    {
        if (m_pNamen) m_pNamen->RestoreSplitter();
        return true;
    }

    [[nodiscard]] std::uint16_t MaskenTyp() const override { return Maske() != nullptr ? Maske()->GetTyp() : 0; }
    [[nodiscard]] char ElementArt() const override { return Maske() != nullptr ? Maske()->m_cArt : ' '; }
    [[nodiscard]] CElement* GetElement() const override
    {
        return Maske() != nullptr ? Maske()->GetMaske()->m_pAktElement : nullptr;
    }
    void Navigieren(int befehl) override
    {
        if (Maske() == nullptr) return;
        Maske()->GetMaske()->Befehl(befehl);
        if (m_pSicht) m_pSicht->RefillRows(0);
        // The lesson form names the element the list now shows.
        if (IstUnMaske() && m_pUntForm) m_pUntForm->ElementGewaehlt(Maske()->GetMaske()->m_pAktElement);
    }
    // Copy, cut and paste of the mask's rows.
    bool Kopieren() override
    {
        if (Maske() == nullptr) return false;
        if (LupeAktiv()) {
            m_pLupe->Kopieren();
            return true;
        }
        CopyToClipboard(Maske()->GetMaske()->OnEditCopy(), 0);
        return true;
    }
    bool Ausschneiden() override
    {
        if (Maske() == nullptr) return false;
        Maske()->GetMaske()->OnEditCut();
        return true;
    }
    bool Einfuegen() override
    {
        if (Maske() == nullptr) return false;
        if (LupeAktiv()) {
            m_pLupe->Einfuegen();
            return true;
        }
        Maske()->GetMaske()->OnEditPaste();
        return true;
    }
    // The extended paste of the lesson mask (with the placements).
    bool ErweitertEinfuegen() override
    {
        if (Maske() == nullptr || !IstUnMaske()) return false;
        Maske()->GetMaske()->OnErweitertesEinfuegen();
        return true;
    }
    // Print and preview of the mask's list through the grid view.
    bool Drucken() override
    {
        if (m_pStTafel && Maske() != nullptr) return m_pStTafel->BefehlAusfuehren(CErfStTafel::kDrucken);
        return Maske() != nullptr && m_pSicht && m_pSicht->FilePrint();
    }
    bool Vorschau() override
    {
        if (m_pStTafel && Maske() != nullptr) return m_pStTafel->BefehlAusfuehren(CErfStTafel::kVorschau);
        return Maske() != nullptr && m_pSicht && m_pSicht->FilePrintPreview();
    }
    [[nodiscard]] bool KannAusschneiden() const override { return Maske() != nullptr && !IstVergleich(); }
    // A lesson mask pastes the lessons of the mask clipboard; the other
    // masks an element of their kind.
    [[nodiscard]] bool KannEinfuegen() const override
    {
        if (Maske() == nullptr || IstVergleich()) return false;
        if (IstUnMaske()) return TheMaskenClip().GetAnzahl() > 0;
        const CElement* kopiert = TheMaskenClip().GetElement();
        return kopiert != nullptr && kopiert->m_cArt == Maske()->m_cArt;
    }
    // 32019 the field design dialog of the mask, modeless over the window;
    // 32035 and 32036 the fixing of the mask; the grid view's commands.
    bool Befehl(int id) override
    {
        CMask0* maske = Maske();
        if (maske == nullptr) return false;
        if (m_pStTafel && m_pStTafel->BefehlAusfuehren(id)) return true;
        if (id == kUntVergleich) {
            // The lesson form gives its room to the grid while comparing.
            if (IstUnMaske() && m_pUntForm) {
                m_pUntForm->OnUnterrichtsvergleich();
            } else if (IstUnMaske() && m_pSicht) {
                m_pSicht->OnUnterrichtsVergleich();
            }
            return true;
        }
        if (id == kLehrerFragezeichen) {
            if (IstUnMaske() && m_pSicht) m_pSicht->OnLehrerLoeschen();
            return true;
        }
        if (id == kUntVorschlag) {
            if (IstUnMaske() && m_pSicht) m_pSicht->OnUnterrichtVorschlag();
            return true;
        }
        if (id == kFachEngpass) {
            CFachEngpassDlg::Befehl();
            return true;
        }
        if (id == kKoppeln || id == kEntkoppeln || id == kErweitertEntkoppeln) {
            if (!IstUnMaske() || !m_pSicht) return true;
            if (id == kKoppeln) m_pSicht->OnKoppeln();
            if (id == kEntkoppeln) m_pSicht->OnEntkoppeln();
            if (id == kErweitertEntkoppeln) {
                m_pSicht->OnErweitertEntkoppeln((QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
            }
            return true;
        }
        if (id == kLehrerVorschlag) {
            auto* unt = dynamic_cast<CMaskeUnt*>(maske->GetMaske());
            if (unt == nullptr || CheckEditLock(3, 10005, kSperreVerarbeitung, 0) != 0) return true;
            // From the coupling lines: for the teacher of the current line.
            if (LupeAktiv()) m_pLupe->LehrerVorschlag();
            else unt->OnLehrerVorschlag();
            return true;
        }
        if (id == kVorjahresLehrer) {
            if (auto* unt = dynamic_cast<CMaskeUnt*>(maske->GetMaske())) unt->OnVorjahresLehrer();
            return true;
        }
        if (id == kZeitwunschBefehl) {
            const bool lektion = IstUnMaske() || maske->m_cArt == 'U';
            if (CElement* element = maske->GetMaske()->m_pAktElement; element != nullptr && !lektion) {
                TheDaten().SetAktElement(element);
            }
            if (auto* unt = dynamic_cast<CMaskeUnt*>(maske->GetMaske()); unt != nullptr && unt->GetAktUnt() != nullptr) {
                TheDaten().m_pAktUnt = unt->GetAktUnt();
            }
            ZeitwunschFensterOeffnen(lektion ? 'U' : maske->m_cArt, lektion ? maske->GetMaske() : nullptr);
            return true;
        }
        if (id == kNormalGroesse && m_pUntForm) {
            const Qt::KeyboardModifiers tasten = QApplication::keyboardModifiers();
            m_pUntForm->Normalform(UntNormalformModus(false, (tasten & Qt::GroupSwitchModifier) != 0,
                                                      (tasten & Qt::AltModifier) != 0, (tasten & Qt::ControlModifier) != 0));
            return true;
        }
        if (id == kNormalGroesse && (m_pForm || m_pNamen)) {
            const Qt::KeyboardModifiers tasten = QApplication::keyboardModifiers();
            const bool strg = (tasten & Qt::ControlModifier) != 0;
            const bool alt = (tasten & Qt::AltModifier) != 0;
            m_pForm ? m_pForm->OnNormalSize(strg, alt, false) : m_pNamen->OnNormalSize(strg, alt, false);
            return true;
        }
        if (id == kVtrZeitraster && m_pForm && maske->m_cArt == 'K') {
            MaskeOeffnen('K', masktyp::kVr);
            return true;
        }
        if (id == kSchuljahresKalender) {
            maske->GetMaske()->OnSchuljahresKalender();
            return true;
        }
        // The external students of the current lesson's pane line.
        if (id == befehl::kExterneSchueler) {
            auto* unt = IstUnMaske() ? dynamic_cast<CMaskeUnt*>(maske->GetMaske()) : nullptr;
            CUnt* aktuell = nullptr;
            int zeile = 0;
            if (unt != nullptr && unt->GetAktUntUndPaneZeile(aktuell, zeile) != 0) {
                ExterneSchuelerZuweisen(aktuell, zeile, QApplication::activeWindow());
            }
            return true;
        }
        if (m_pForm && ErfArtVonBefehl(id) != ' ') {
            m_pForm->OnStammdaten(id);
            return true;
        }
        if (id == maskenbefehl::kAnsichtFixiert || id == maskenbefehl::kArtFixiert) {
            id == maskenbefehl::kAnsichtFixiert ? maske->GetMaske()->ToggleAnsichtFixiert() : maske->GetMaske()->ToggleArtFixiert();
            return true;
        }
        // The coupling-line pane deletes its current line.
        if (id == kLoeschenBefehl && LupeAktiv()) {
            m_pLupe->DeleteZeile();
            return true;
        }
        if (m_pSicht && IstSichtBefehl(id)) {
            switch (id) {
            case kNeuBefehl: m_pSicht->OnNeu(); break;
            case kSerienAenderung: m_pSicht->OnSerienAenderung(); break;
            case maskenbefehl::kSortieren: m_pSicht->OnSortieren(); break;
            case kLoeschenBefehl: m_pSicht->OnLoeschen(); break;
            case kFarbeBefehl: m_pSicht->OnSonderfarbe(); break;
            case kFilterBefehl: m_pSicht->OnFilter(); break;
            case kEinstellungenBefehl:
            case kEinstellungenBefehl2: m_pSicht->OnEinstellungen(); break;
            default: m_pSicht->OnFelderMitInhalt(); break;
            }
            return true;
        }
        if ((id != kFelderBefehl && id != kFelderBefehl2) || !m_pSicht) return false;
        maske->GetMaske()->SaveLayout();
        TheAnsichtenVerw().SetAktMaske(maske);
        auto* dialog = new CFelderDlg(*maske, m_pSicht.data());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        if (const CFeld* spalte = m_pSicht->GetSpaltenFeld(m_pSicht->Gitter().GetCol())) {
            dialog->SetFeld(maske->FindFeldById(spalte->m_nId));
        }
        dialog->show();
        return true;
    }
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override
    {
        if (m_pStTafel) {
            if (const std::optional<bool> frei = m_pStTafel->BefehlFrei(id)) return frei;
        }
        // Lesson masks compare two periods when the school year has them;
        // the command does nothing in other masks.
        if (id == kUntVergleich) return Maske() != nullptr && (!IstUnMaske() || GetPeriodenZahl() > 1);
        // Without the right to change lessons the lesson form's editing
        // commands rest.
        if (m_pUntForm && !m_pUntForm->DarfAendern() &&
            (id == kNeuBefehl || id == kLoeschenBefehl || id == kSerienAenderung || id == kFarbeBefehl ||
             id == kEinstellungenBefehl || id == kKoppeln || id == kErweitertEntkoppeln || id == kLehrerVorschlag)) {
            return false;
        }
        if (id == kZeitwunschBefehl) {
            return Maske() != nullptr && (IstUnMaske() || std::string_view("FKLR").find(Maske()->m_cArt) != std::string_view::npos);
        }
        // A lesson comparison leaves the layout and the rows alone.
        if (id == kFelderBefehl || id == kFelderBefehl2 || id == maskenbefehl::kAnsichtFixiert || id == maskenbefehl::kArtFixiert) {
            return Maske() != nullptr && !IstVergleich();
        }
        // The view's commands reach the lesson mask's own versions; a
        // lesson comparison takes none.
        if (id == kLehrerFragezeichen) {
            return IstUnMaske() && m_pSicht && !IstVergleich() && CDbTabUser::HatRecht(231, 0, 0x82) != 0;
        }
        // Coupling and splitting change lessons: not while comparing, and
        // the dialogs only with the right to edit lessons.
        if (id == kEntkoppeln) return IstUnMaske() && m_pSicht && !IstVergleich();
        if (id == kFachEngpass) return true;
        if (id == kUntVorschlag) {
            const auto* unt = IstUnMaske() ? dynamic_cast<const CMaskeUnt*>(Maske()->GetMaske()) : nullptr;
            return unt != nullptr && m_pSicht && unt->UntVorschlagFrei();
        }
        if (id == kKoppeln || id == kErweitertEntkoppeln) {
            return IstUnMaske() && m_pSicht && !IstVergleich() && CDbTabUser::HatRecht(231, 0, 0x82) != 0;
        }
        // The proposals need the window of their subsystem.
        if (id == kLehrerVorschlag) {
            return IstUnMaske() && !IstVergleich() && HatAnsichtsFensterOeffner(masktyp::kLv) &&
                   CDbTabUser::HatRecht(231, 0, 0x82) != 0;
        }
        // The previous year's teachers go into a class's lessons.
        if (id == kVorjahresLehrer) {
            return IstUnMaske() && Maske()->m_cArt == 'K' && !IstVergleich() && CDbTabUser::HatRecht(231, 0, 0x82) != 0;
        }
        // The form's window sizes; a class's substitution time grid.
        if (id == kNormalGroesse && m_pUntForm) return !IstVergleich();
        if (id == kNormalGroesse) return m_pForm || m_pNamen ? std::optional<bool>(true) : std::nullopt;
        if (id == kVtrZeitraster && m_pForm) return Maske() != nullptr && Maske()->m_cArt == 'K';
        // The school-year calendar: always in the form's window, in a
        // lesson mask except in a comparison; the form's menu of the
        // master-data windows.
        if (id == kSchuljahresKalender) return Maske() != nullptr && (m_pForm || !IstVergleich());
        if (id == befehl::kExterneSchueler) return IstUnMaske() && !IstVergleich();
        if (m_pForm && ErfArtVonBefehl(id) != ' ') return true;
        // Without the right to edit the form's kind the editing commands rest.
        if ((id == kNeuBefehl || id == kLoeschenBefehl || id == kSerienAenderung || id == kFarbeBefehl) && m_pForm &&
            !m_pForm->HatEditRecht()) {
            return false;
        }
        if ((id == kNeuBefehl || id == kLoeschenBefehl || id == kSerienAenderung) && m_pNamen && !m_pNamen->HatEditRecht()) {
            return false;
        }
        if (IstSichtBefehl(id)) return Maske() != nullptr && m_pSicht && !IstVergleich();
        return std::nullopt;
    }

private:
    [[nodiscard]] static bool IstSichtBefehl(int id)
    {
        return id == kNeuBefehl || id == kSerienAenderung || id == maskenbefehl::kSortieren || id == kLoeschenBefehl ||
               id == kFarbeBefehl || id == kFelderMitInhalt || id == kFilterBefehl || id == kEinstellungenBefehl || id == kEinstellungenBefehl2;
    }
    [[nodiscard]] bool IstUnMaske() const { return Maske() != nullptr && Maske()->GetTyp() == CMaske::kUnterricht; }
    [[nodiscard]] bool IstVergleich() const
    {
        const auto* unt = Maske() != nullptr ? dynamic_cast<const CMaskeUnt*>(Maske()->GetMaske()) : nullptr;
        return unt != nullptr && unt->IsVergleich();
    }

    // The coupling-line pane has the focus.
    [[nodiscard]] bool LupeAktiv() const { return m_pLupe && m_pLupe->isAncestorOf(QApplication::focusWidget()); }

    // The definition while its runtime mask lives; null afterwards.
    [[nodiscard]] CMask0* Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

    CMask0* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    QPointer<CGrid> m_pSicht;
    QPointer<CErfForm> m_pForm;  // null for masks without a form
    QPointer<CUnterrForm> m_pUntForm;  // the lesson form of a lesson window
    QPointer<CUntLupe> m_pLupe;        // its coupling-line pane
    QPointer<CNamen> m_pNamen;         // the names form of the small kinds

public:
    // A form pane that takes commands of its own (the curriculum form)
    // is asked before the mask.
    QPointer<CErfStTafel> m_pStTafel;
};

// The teacher button of a lesson mask's toolbar gets its drop-down menu of
// the teacher commands; the chosen one goes to the mask while it lives.
void LehrerMenueAnbinden(CToolBarEx& bar, CMaskeUnt& maske)
{
    QAction* knopf = bar.ButtonAktion(kLehrerVorschlag);
    if (knopf == nullptr) return;
    auto* menue = new QMenu(&bar);
    for (const int befehl : maske.LehrerMenue()) {
        const int text = befehl == kLehrerVorschlag ? 6602 : befehl == kVorjahresLehrer ? 6611 : 6606;
        QAction* eintrag = menue->addAction(QtText(LinguaText(text, 1)));
        QObject::connect(eintrag, &QAction::triggered, &bar, [lebt = maske.Lebenszeichen(), ziel = &maske, befehl] {
            if (lebt.expired()) return;
            ziel->OnToolbarDropDown(befehl, (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
        });
    }
    // The proposals wait for their window's subsystem.
    QObject::connect(menue, &QMenu::aboutToShow, menue, [menue] {
        if (!menue->actions().isEmpty()) menue->actions().front()->setEnabled(HatAnsichtsFensterOeffner(masktyp::kLv));
    });
    knopf->setMenu(menue);
    if (auto* werkzeug = qobject_cast<QToolButton*>(bar.widgetForAction(knopf))) {
        werkzeug->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

// What the frame of the views overview holds: the overview's definition,
// whose runtime mask lives as long as the frame, and the grid pane, which
// takes the list's commands.
class CUebersichtInhalt final : public IRahmenInhalt {
public:
    CUebersichtInhalt(CMask0& maske, CMaskenGrid& grid)
        : m_pMaske(&maske), m_pLebt(maske.GetMaske()->Lebenszeichen()), m_pGrid(&grid)
    {
    }
    ~CUebersichtInhalt() override
    {
        delete m_pGrid.data();
        if (!m_pLebt.expired()) m_pMaske->CloseMaske();
    }
    CUebersichtInhalt(const CUebersichtInhalt&) = delete;
    CUebersichtInhalt& operator=(const CUebersichtInhalt&) = delete;

    [[nodiscard]] std::uint16_t MaskenTyp() const override { return m_pLebt.expired() ? 0 : m_pMaske->GetTyp(); }
    bool Befehl(int id) override
    {
        if (!m_pGrid || !BefehlFrei(id).value_or(false)) return false;
        switch (id) {
        case kFelderBefehl: m_pGrid->OnFelder(); break;
        case kNeuBefehl: m_pGrid->OnNeu(); break;
        case kAnsichtZeigen: m_pGrid->OnAnsichtZeigen(); break;
        case kAnsichtLoeschen: m_pGrid->OnAnsichtLoeschen(); break;
        default: break;  // 32042: the list has no settings of its own
        }
        return true;
    }
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override
    {
        if (id != kFelderBefehl && id != kNeuBefehl && id != kAnsichtZeigen && id != kAnsichtLoeschen &&
            id != kEinstellungenBefehl) {
            return std::nullopt;
        }
        if (!m_pGrid) return false;
        if (id == kFelderBefehl && m_pGrid->IstFormatListe()) return false;
        return CMaskenGrid::BefehlFrei(id);
    }

private:
    static constexpr int kAnsichtZeigen = 32034;
    static constexpr int kAnsichtLoeschen = 32044;
    CMask0* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    QPointer<CMaskenGrid> m_pGrid;
};

// The views overview: its form pane above the grid pane of the list type
// the definition's type gives.
bool UebersichtBauen(CChildFrame& rahmen, CMask0& maske, CMaske& laufzeit)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    const std::uint16_t typ = maske.GetTyp();
    std::pair<int, int> titel{8090, 1};
    verw.m_nUebersichtTyp = masktyp::kSd;
    if (typ == masktyp::kMu) {
        titel = {6034, 1};
        verw.m_nUebersichtTyp = masktyp::kMu;
    } else if (typ == masktyp::kMs) {
        titel = {26010, 1};
        verw.m_nUebersichtTyp = masktyp::kMs;
    } else if (typ == masktyp::kMv) {
        titel = {22103, 1};
        verw.m_nUebersichtTyp = masktyp::kVt;
    }
    const std::string text = LinguaText(titel.first, titel.second);
    maske.m_strName = text;
    if (ToolbarRessource(toolbarressource::kMaskenUebersicht)) {
        if (rahmen.CreateToolBar(toolbarressource::kMaskenUebersicht) < 0) {
            maske.CloseMaske();
            return false;
        }
        if (CToolBarEx* bar = rahmen.GetToolBar(); bar != nullptr && typ == masktyp::kMs) bar->DeleteButton(kFelderBefehl);
    }
    auto form = std::make_unique<CMaskenForm>();
    auto grid = std::make_unique<CMaskenGrid>();
    CMaskenForm& formPane = *form;
    CMaskenGrid& gridPane = *grid;
    form->SetGrid(grid.get());
    grid->SetForm(form.get());
    form->ArtenFuellen(grid->GetListenTyp());
    grid->m_fnVtrFenster = [] {
        if (IHauptfenster* haupt = Hauptfenster()) haupt->OnBefehl(befehl::kVertretungen);
    };
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(grid));
    if (!rahmen.CreateSplitter(std::move(panes), true)) {
        maske.CloseMaske();
        return false;
    }
    gridPane.OnInitialUpdate();
    formPane.Aktualisieren();
    rahmen.SetInhalt(std::make_unique<CUebersichtInhalt>(maske, gridPane));
    laufzeit.m_fnFensterSchliessen = [fenster = QPointer<CChildFrame>(&rahmen)] {
        if (fenster) fenster->close();
    };
    laufzeit.m_fnFensterVorn = [fenster = QPointer<CChildFrame>(&rahmen)] {
        if (!fenster) return;
        if (fenster->isMinimized()) fenster->showNormal();
        if (fenster->mdiArea() != nullptr) fenster->mdiArea()->setActiveSubWindow(fenster);
        fenster->raise();
    };
    rahmen.setWindowTitle(QtText(text));
    return true;
}

// The frame words of mask windows: masks, and the overviews of master-data
// views, lesson views, timetable formats and substitution views.
constexpr std::array<std::uint32_t, 5> kMaskenWorte{CChildFrame::kMaske, 0x20, 0x40, 0x80, 0x4000};

// The mask whose window is being opened; null otherwise.
CMask0*& OeffnendeMaske()
{
    static CMask0* maske = nullptr;
    return maske;
}

// The client of a mask frame: the grid view of the mask being opened. A
// frame of the mask word made otherwise keeps the template's client.
bool MaskenClientBauen(CChildFrame& rahmen)
{
    CMask0* maske = OeffnendeMaske();
    if (maske == nullptr) return true;
    CMaske* laufzeit = maske->CreateMaske();
    if (laufzeit == nullptr) return false;
    const std::uint16_t typ = maske->GetTyp();
    if (typ == masktyp::kMa || typ == masktyp::kMu || typ == masktyp::kMs || typ == masktyp::kMv) {
        return UebersichtBauen(rahmen, *maske, *laufzeit);
    }
    if (typ == masktyp::kZw) return ZeitwunschClientBauen(rahmen, *maske, *laufzeit);
    auto sicht = std::make_unique<CGrid>(*laufzeit);
    CGrid& grid = *sicht;
    // The context menu's commands go to the main window.
    grid.m_fnBefehl = [](int id) {
        if (IHauptfenster* haupt = Hauptfenster()) haupt->OnBefehl(id);
    };
    // The toolbar of the mask's type without the buttons its kind and the
    // modes remove.
    const SMaskenLeiste leiste =
        MaskenLeiste(maske->m_cArt, maske->GetTyp(), maske->HatOption('A'), CProgModus::IsLightModus(),
                     HDocUmgebung().IsInfoModus(), HDocUmgebung().IsVertretungsModus());
    if (leiste.ressource != 0 && ToolbarRessource(leiste.ressource)) {
        if (rahmen.CreateToolBar(leiste.ressource) < 0) {
            maske->CloseMaske();
            return false;
        }
        if (CToolBarEx* bar = rahmen.GetToolBar()) {
            for (const int knopf : leiste.ohne) bar->DeleteButton(knopf);
            if (auto* unt = dynamic_cast<CMaskeUnt*>(laufzeit)) LehrerMenueAnbinden(*bar, *unt);
            // In Baden-Wuerttemberg a lesson window's button 32076 gives
            // way to the assignment of external students.
            if (typ == CMaske::kUnterricht && GetLandKz() == "DE" && GetBundeslandKz() == "BAWU" &&
                bar->InsertButton(kUntButtonBawu, befehl::kExterneSchueler)) {
                bar->DeleteButton(kUntButtonBawu);
            }
        }
    }
    // The master-data masks of classes, teachers, rooms, subjects, students
    // and groups show the element form above the grid.
    // The small kinds show the names form instead.
    std::vector<std::unique_ptr<QWidget>> panes;
    CErfForm* form = nullptr;
    CNamen* namen = nullptr;
    CUnterrForm* untForm = nullptr;
    CUntLupe* lupe = nullptr;
    auto* untMaske = dynamic_cast<CMaskeUnt*>(laufzeit);
    if (typ == CMaske::kStammdaten && std::string_view("FKLRTG").find(maske->m_cArt) != std::string_view::npos) {
        auto erfForm = std::make_unique<CErfForm>(*laufzeit, &grid);
        form = erfForm.get();
        panes.push_back(std::move(erfForm));
    } else if (typ == CMaske::kStammdaten && CNamen::HatNamenForm(maske->m_cArt)) {
        auto namenForm = std::make_unique<CNamen>(*laufzeit, &grid);
        namen = namenForm.get();
        namen->m_fnLayoutHinweis = [fenster = QPointer<CChildFrame>(&rahmen)](std::uint32_t hint) {
            if (fenster) fenster->OnLayoutHint(hint);
        };
        panes.push_back(std::move(namenForm));
    }
    // A lesson window: the lesson form above the grid, the coupling lines
    // of the current lesson below it.
    if (untMaske != nullptr && typ == CMaske::kUnterricht) {
        auto neueForm = std::make_unique<CUnterrForm>(*untMaske, &grid);
        untForm = neueForm.get();
        panes.push_back(std::move(neueForm));
    }
    // The curriculum mask: the curriculum form above its list.
    CErfStTafel* stTafel = nullptr;
    if (typ == CMaske::kStammdaten && maske->m_cArt == 'S') {
        auto neueTafel = std::make_unique<CErfStTafel>(*laufzeit, &grid);
        stTafel = neueTafel.get();
        panes.push_back(std::move(neueTafel));
    }
    panes.push_back(std::move(sicht));
    if (untForm != nullptr) {
        auto neueLupe = std::make_unique<CUntLupe>(*untMaske);
        lupe = neueLupe.get();
        panes.push_back(std::move(neueLupe));
    }
    // The lesson grid takes the room the form and the coupling lines leave.
    const int restPane = lupe != nullptr ? static_cast<int>(panes.size()) - 2 : -1;
    if (!rahmen.CreateSplitter(std::move(panes), true, restPane)) {
        maske->CloseMaske();
        return false;
    }
    if (form != nullptr && leiste.formZu) form->OnHideForm();
    // In Light mode the lesson window shows no form at all: its row has no
    // height and cannot be pulled open.
    if (untForm != nullptr && CProgModus::IsLightModus()) {
        untForm->hide();
    } else if (untForm != nullptr && leiste.formZu) {
        untForm->OnHideForm();
    }
    if (namen != nullptr && leiste.formZu) namen->OnHideForm();
    // The lesson window's element box stands in the place of 32069.
    if (CToolBarEx* bar = rahmen.GetToolBar(); bar != nullptr && untForm != nullptr) {
        auto box = std::make_unique<CElementCombo>();
        box->setObjectName("32069");
        if (bar->SetControl(32069, std::move(box), 120)) {
            untForm->SetElementBox(qobject_cast<CElementCombo*>(bar->FindControl(32069)));
        }
    }
    auto inhalt = std::make_unique<CMaskenInhalt>(*maske, grid, form, untForm, lupe, namen);
    inhalt->m_pStTafel = stTafel;
    rahmen.SetInhalt(std::move(inhalt));
    laufzeit->m_fnFensterSchliessen = [fenster = QPointer<CChildFrame>(&rahmen)] {
        if (fenster) fenster->close();
    };
    laufzeit->m_fnFensterVorn = [fenster = QPointer<CChildFrame>(&rahmen)] {
        if (!fenster) return;
        if (fenster->isMinimized()) fenster->showNormal();
        if (fenster->mdiArea() != nullptr) fenster->mdiArea()->setActiveSubWindow(fenster);
        fenster->raise();
    };
    rahmen.setWindowTitle(QtText(laufzeit->GetTitel()));
    return true;
}

// The template of the mask frames: the child frame that builds its own
// client.
const CHorixDocTemplate* MaskenVorlage(CHorixDocManager& manager)
{
    static std::unique_ptr<CHorixDocTemplate> vorlage;
    static const CHorixDocManager* fuer = nullptr;
    if (!vorlage || fuer != &manager) {
        vorlage = std::make_unique<CHorixDocTemplate>(manager, CVorlagenArt{kMenuVoll, "CChildFrame", ""});
        fuer = &manager;
    }
    return vorlage.get();
}

// The absence, substitution, event and reduction masks live in frames of
// their own (the selection pane or the reductions form above the grid).
CSpezialRahmen* (*SpezialMaskenOeffner(std::uint16_t typ))()
{
    if (typ == masktyp::kAb) return AbsenzFensterOeffnen;
    if (typ == masktyp::kVt) return VertretungFensterOeffnen;
    if (typ == masktyp::kWv) return VeranstaltungFensterOeffnen;
    if (typ == masktyp::kLR) return AnrechnungFensterOeffnen;
    return nullptr;
}

bool MaskenFensterAufmachen(CMask0& maske)
{
    if (const auto oeffnen = SpezialMaskenOeffner(maske.GetTyp())) {
        TheAnsichtenVerw().SetAktMaske(&maske);
        return oeffnen() != nullptr && maske.GetMaske() != nullptr;
    }
    const std::optional<SFensterZiel> ziel = FensterZiel();
    const CFensterTypZeile* zeile = FindFensterTyp(maske.GetTyp());
    if (!ziel || zeile == nullptr ||
        std::find(kMaskenWorte.begin(), kMaskenWorte.end(), zeile->rahmenWort) == kMaskenWorte.end()) {
        return false;
    }
    CChildFrame::SetFensterBit(zeile->fensterBit);
    TheAnsichtenVerw().SetAktMaske(&maske);
    OeffnendeMaske() = &maske;
    CHorixMDIChildWnd* rahmen = CreateNewFrame(*MaskenVorlage(ziel->manager), ziel->doc, ziel->bereich);
    OeffnendeMaske() = nullptr;
    // A window group being restored gives the mask the place and size it
    // keeps for it.
    if (rahmen != nullptr && TheFensterFenGru().m_bRestoring && maske.m_nBreite > 0 && maske.m_nHoehe > 0) {
        rahmen->SetNormalLage(QRect(maske.m_nX, maske.m_nY, maske.m_nBreite, maske.m_nHoehe));
    }
    return rahmen != nullptr && maske.GetMaske() != nullptr;
}

// The main frame's command guard for the edit guard of the masks.
class CMaskenSperreDienste final : public IEditSperreDienste {
public:
    [[nodiscard]] bool BefehlErlaubt(int flags) override { return HauptfensterErlaubt(flags); }
};

}  // namespace

void MaskenRahmenAnmelden()
{
    for (const std::uint32_t wort : kMaskenWorte) CChildFrame::SetClientFabrik(wort, MaskenClientBauen);
    SetMaskenFensterOeffner(MaskenFensterAufmachen);
    static CMaskenSperreDienste sperre;
    SetEditSperreDienste(&sperre);
    // The stand-by planning and the break supervision open through their
    // main-window commands.
    for (const auto& [typ, befehl] : {std::pair{FensterTyp("Be"), befehl::kBereitschaft}, std::pair{FensterTyp("Pa"), befehl::kPausenaufsicht}}) {
        SetAnsichtsFensterOeffner(typ, [befehl = befehl](CAnsicht&) {
            IHauptfenster* haupt = Hauptfenster();
            return haupt != nullptr && haupt->OnBefehl(befehl);
        });
    }
    // The master-data popup lists the master-data masks with the menu
    // option, the lessons popup the lesson masks, each under a number of
    // its range.
    SetDynamischeEintraege([](int von, int bis) {
        std::vector<std::pair<int, std::string>> eintraege;
        CAnsichtenVerw& verw = TheAnsichtenVerw();
        verw.VergebeMenueBefehle();
        for (const auto& maske : verw.GetMasken()) {
            if (maske->m_nMenueBefehl >= von && maske->m_nMenueBefehl <= bis && maske->m_nMenueBefehl != 0) {
                eintraege.emplace_back(maske->m_nMenueBefehl, maske->m_strName);
            }
        }
        return eintraege;
    });
}

void MaskenBefehleRegistrieren(CBefehlsWeg& weg)
{
    const auto oeffnen = [](int id) { TheAnsichtenVerw().OpenByCommand(id); };
    weg.Registrieren(befehl::kUntMaskeErste, befehl::kUntMaskeLetzte, oeffnen);
    weg.Registrieren(befehl::kStammMaskeErste, befehl::kStammMaskeLetzte, oeffnen);
    weg.Registrieren(befehl::kUntFaecher, oeffnen);
    // The lesson masks of the classes and the teachers and the overviews of
    // the lesson views and of the timetable formats.
    for (const int id : {befehl::kUntKlassen, befehl::kUntLehrer, befehl::kUnterrichtsAnsichten,
                         befehl::kAnsichtenUebersicht}) {
        weg.Registrieren(id, [id](int) { MaskeOeffnen(' ', static_cast<std::uint32_t>(id)); });
    }
    // The overview of the master-data views.
    weg.Registrieren(befehl::kStammdatenAnsichten, [](int) { MaskeOeffnen('?', 1); });
    // The master-data menu: the default master-data mask of each kind.
    for (const auto& [id, art] :
         {std::pair{befehl::kStammKlassen, 'K'}, std::pair{befehl::kStammLehrer, 'L'},
          std::pair{befehl::kStammRaeume, 'R'}, std::pair{befehl::kStammFaecher, 'F'},
          std::pair{befehl::kUnterrichtsgruppen, 'G'}, std::pair{befehl::kAbteilungen, 'M'},
          std::pair{befehl::kGaenge, 'H'}, std::pair{befehl::kStundentafel, 'S'},
          std::pair{befehl::kBeschreibungen, '='}, std::pair{befehl::kStammStudenten, 'T'}, std::pair{befehl::kAbsenzgruende, 'W'},
          std::pair{befehl::kAnrechnungsgruende, 'E'}}) {
        weg.Registrieren(id, [art = art](int) { MaskeOeffnen(art, 1); });
    }
}
