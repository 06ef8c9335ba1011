#include "input/ui/zeitwunschrahmen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QList>
#include <QPointer>
#include <QSplitter>

#include "base/elementbefehle.h"
#include "document/toolbarressourcen.h"
#include "input/inputleisten.h"
#include "document/ui/childframe.h"
#include "document/ui/toolbarex.h"
#include "base/fixfeld.h"
#include "base/happ.h"
#include "base/rahmeninhalt.h"
#include "base/ui/qttext.h"
#include "input/ui/zeitwform.h"
#include "input/ui/zeitwunschlupe.h"
#include "input/ui/zitwugrid.h"
#include "model/untliste.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

class CZeitwunschInhalt final : public IRahmenInhalt {
public:
    CZeitwunschInhalt(CMask0& maske, CZeitwForm& form, CZitWuGrid& grid, CZeitwunschLupe* lupe)
        : m_pMaske(&maske), m_pLebt(maske.GetMaske()->Lebenszeichen()), m_pForm(&form), m_pGrid(&grid), m_pLupe(lupe)
    {
    }
    ~CZeitwunschInhalt() override
    {
        // Every change is stored when it is made; the elements may be gone
        // with their school by now.
        delete m_pLupe.data();
        delete m_pForm.data();
        delete m_pGrid.data();
        if (CMask0* maske = Maske()) maske->CloseMaske();
    }
    CZeitwunschInhalt(const CZeitwunschInhalt&) = delete;
    CZeitwunschInhalt& operator=(const CZeitwunschInhalt&) = delete;

    [[nodiscard]] std::uint16_t MaskenTyp() const override { return Maske() != nullptr ? Maske()->GetTyp() : 0; }
    [[nodiscard]] char ElementArt() const override { return Maske() != nullptr ? Maske()->m_cArt : ' '; }
    [[nodiscard]] CElement* GetElement() const override
    {
        return Maske() != nullptr ? Maske()->GetMaske()->m_pAktElement : nullptr;
    }
    void Navigieren(int id) override
    {
        CMaske* laufzeit = Maske() != nullptr ? Maske()->GetMaske() : nullptr;
        if (laufzeit == nullptr) return;
        if (laufzeit->GetArt() == 'U') {
            UntNavigieren(id);
            return;
        }
        CElListe* liste = TheDaten().GetListe(laufzeit->GetArt());
        if (liste == nullptr) return;
        std::vector<CElement*> elemente;
        for (const auto& element : liste->Elemente()) {
            if (!element->IsGeloescht()) elemente.push_back(element.get());
        }
        if (elemente.empty()) return;
        const auto it = std::find(elemente.begin(), elemente.end(), laufzeit->m_pAktElement);
        const int index = it == elemente.end() ? 0 : static_cast<int>(it - elemente.begin());
        const int letzte = static_cast<int>(elemente.size()) - 1;
        int ziel = index;
        if (id == befehl::kErstesElement) ziel = 0;
        if (id == befehl::kLetztesElement) ziel = letzte;
        if (id == befehl::kNaechstesElement) ziel = std::min(letzte, index + 1);
        if (id == befehl::kVorherigesElement) ziel = std::max(0, index - 1);
        ElementZeigen(elemente[static_cast<std::size_t>(ziel)]);
    }
    void ElementZeigen(CElement* element) override
    {
        CMaske* laufzeit = Maske() != nullptr ? Maske()->GetMaske() : nullptr;
        if (laufzeit == nullptr || element == nullptr || element->m_cArt != laufzeit->GetArt()) return;
        if (m_pForm) m_pForm->SaveTagesWerte();
        if (m_pGrid) m_pGrid->StoreAndQueue();
        laufzeit->m_pAktElement = element;
        // The element shown becomes the program's current one of its kind.
        TheDaten().SetAktElement(element);
        Neu();
    }
    bool Kopieren() override { return Maske() != nullptr && Maske()->GetMaske()->ZeitwunschKopieren(); }
    bool Ausschneiden() override
    {
        if (Maske() == nullptr) return false;
        Maske()->GetMaske()->OnEditCut();
        Neu();
        return true;
    }
    bool Einfuegen() override
    {
        if (Maske() == nullptr) return false;
        Maske()->GetMaske()->OnEditPaste();
        Neu();
        return true;
    }
    [[nodiscard]] bool KannAusschneiden() const override { return Maske() != nullptr && ElementArt() != 'U'; }
    [[nodiscard]] bool KannEinfuegen() const override { return Maske() != nullptr && ElementArt() != 'U'; }
    bool Befehl(int id) override
    {
        if (Maske() == nullptr || !m_pGrid) return false;
        if (std::find(CZitWuGrid::kPenBefehle.begin(), CZitWuGrid::kPenBefehle.end(), id) !=
            CZitWuGrid::kPenBefehle.end()) {
            m_pGrid->OnPenCommand(id);
            return true;
        }
        if (id == 32071) {
            m_pGrid->OnFarbe();
            return true;
        }
        if (id == 32141) {
            m_pGrid->OnKopierenInPerioden();
            return true;
        }
        return false;
    }
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override
    {
        if (id == 32030) return ElementArt() != 'U';
        if (id == 32071 || id == 32141 ||
            std::find(CZitWuGrid::kPenBefehle.begin(), CZitWuGrid::kPenBefehle.end(), id) !=
                CZitWuGrid::kPenBefehle.end()) {
            return Maske() != nullptr;
        }
        return std::nullopt;
    }
    void FokusVerloren() override
    {
        if (Maske() == nullptr) return;
        if (m_pForm) m_pForm->SaveTagesWerte();
        if (m_pGrid) m_pGrid->StoreAndQueue();
    }

private:
    [[nodiscard]] CMask0* Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

public:
    // A short name (or a lesson number) typed into the form's name field.
    void NameGewaehlt(const std::string& text)
    {
        CMaske* laufzeit = Maske() != nullptr ? Maske()->GetMaske() : nullptr;
        if (laufzeit == nullptr || text.empty()) return;
        if (laufzeit->GetArt() == 'U') {
            const int nummer = TextToInt(text);
            for (const auto& unt : TheUntListe().Unterrichte()) {
                if (unt->m_nNummer != nummer || unt->IsGeloescht()) continue;
                if (m_pGrid) m_pGrid->StoreAndQueue();
                TheDaten().m_pAktUnt = unt.get();
                Neu();
                return;
            }
            return;
        }
        CElListe* liste = TheDaten().GetListe(laufzeit->GetArt());
        CElement* element = liste != nullptr ? liste->FindByName(text, 0) : nullptr;
        if (element != nullptr && !element->IsGeloescht() && element != laufzeit->m_pAktElement) ElementZeigen(element);
    }

private:
    void Neu()
    {
        if (m_pGrid) m_pGrid->Fill();
        if (m_pForm) m_pForm->FillFelder();
        if (m_pLupe && m_pGrid) m_pLupe->ShowTag(std::max(1, m_pGrid->AktZeile()));
    }
    // A lesson window steps through the lesson list.
    void UntNavigieren(int id)
    {
        const auto unterrichte = TheUntListe().Unterrichte();
        if (unterrichte.empty() || !m_pGrid) return;
        m_pGrid->StoreAndQueue();
        // Opened from a lesson mask: that mask steps to its next lesson, and
        // the window follows.
        if (CMaske* untMaske = Maske()->GetMaske()->GetUntVerknuepfung()) {
            untMaske->m_nRichtung = id == befehl::kErstesElement    ? 1
                                    : id == befehl::kLetztesElement   ? 2
                                    : id == befehl::kVorherigesElement ? 3
                                                                      : 4;
            untMaske->ShowElement(nullptr, 0, 1);
            Neu();
            return;
        }
        const auto it = std::find_if(unterrichte.begin(), unterrichte.end(),
                                     [](const auto& unt) { return unt.get() == TheDaten().m_pAktUnt; });
        const int index = it == unterrichte.end() ? 0 : static_cast<int>(it - unterrichte.begin());
        const int letzte = static_cast<int>(unterrichte.size()) - 1;
        int ziel = index;
        if (id == befehl::kErstesElement) ziel = 0;
        if (id == befehl::kLetztesElement) ziel = letzte;
        if (id == befehl::kNaechstesElement) ziel = std::min(letzte, index + 1);
        if (id == befehl::kVorherigesElement) ziel = std::max(0, index - 1);
        TheDaten().m_pAktUnt = unterrichte[static_cast<std::size_t>(ziel)].get();
        Neu();
    }

    CMask0* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    QPointer<CZeitwForm> m_pForm;
    QPointer<CZitWuGrid> m_pGrid;
    QPointer<CZeitwunschLupe> m_pLupe;
};

}  // namespace

bool ZeitwunschClientBauen(CChildFrame& rahmen, CMask0& maske, CMaske& laufzeit)
{
    if (laufzeit.m_pAktElement == nullptr && laufzeit.GetArt() != 'U') {
        laufzeit.m_pAktElement = TheDaten().GetAktElement(laufzeit.GetArt());
        if (laufzeit.m_pAktElement == nullptr) {
            if (const CElListe* liste = TheDaten().GetListe(laufzeit.GetArt()); liste != nullptr && liste->GetSize() > 0) {
                laufzeit.m_pAktElement = liste->GetAt(0);
            }
        }
    }
    if (ToolbarRessource(toolbarressource::kZeitwuensche) &&
        rahmen.CreateToolBar(toolbarressource::kZeitwuensche) < 0) {
        maske.CloseMaske();
        return false;
    }
    auto grid = std::make_unique<CZitWuGrid>(laufzeit);
    auto form = std::make_unique<CZeitwForm>(laufzeit, *grid);
    CZitWuGrid& gridPane = *grid;
    CZeitwForm& formPane = *form;
    std::vector<std::unique_ptr<QWidget>> panes;
    panes.push_back(std::move(form));
    panes.push_back(std::move(grid));
    // A lesson's window shows below the grid which element a request comes from.
    CZeitwunschLupe* lupe = nullptr;
    if (laufzeit.GetArt() == 'U') {
        auto lupenPane = std::make_unique<CZeitwunschLupe>(gridPane);
        lupe = lupenPane.get();
        gridPane.m_fnTagGewechselt = [lupe](int tag) { lupe->ShowTag(tag); };
        formPane.m_fnAnsichtGewechselt = [lupe, &gridPane] { lupe->ShowTag(std::max(1, gridPane.AktZeile())); };
        panes.push_back(std::move(lupenPane));
    }
    if (!rahmen.CreateSplitter(std::move(panes), true)) {
        maske.CloseMaske();
        return false;
    }
    // The form 250 pixels high, the grid below it, in a column 800 wide.
    // The heights the form and the grid had when a window closed last.
    int formHoehe = 250;
    int gridHoehe = lupe != nullptr ? 150 : 250;
    if (const CHApp* app = CHApp::Get()) {
        formHoehe = std::max(20, app->GetSettingInt("TimeRequest", "HeightForm", formHoehe, 3));
        gridHoehe = std::max(20, app->GetSettingInt("TimeRequest", "HeightGrid", gridHoehe, 3));
    }
    if (QSplitter* splitter = rahmen.GetSplitter()) {
        splitter->setSizes(lupe != nullptr ? QList<int>{formHoehe, gridHoehe, 150} : QList<int>{formHoehe, gridHoehe});
    }
    if (QWidget* fenster = rahmen.parentWidget(); fenster != nullptr && fenster->inherits("QMdiSubWindow")) {
        fenster->resize(std::max(fenster->width(), 820), std::max(fenster->height(), lupe != nullptr ? 640 : 560));
    } else {
        rahmen.resize(std::max(rahmen.width(), 820), std::max(rahmen.height(), lupe != nullptr ? 640 : 560));
    }
    gridPane.m_fnLayoutHint = [fenster = QPointer<CChildFrame>(&rahmen)](std::uint32_t hint) {
        if (fenster) fenster->OnLayoutHint(hint);
    };
    // The armed pen's button shows checked.
    gridPane.m_fnPenGewechselt = [fenster = QPointer<CChildFrame>(&rahmen), &gridPane] {
        CToolBarEx* leiste = fenster ? fenster->GetToolBar() : nullptr;
        if (leiste == nullptr) return;
        for (std::size_t i = 0; i < CZitWuGrid::kPenBefehle.size(); ++i) {
            if (QAction* aktion = leiste->ButtonAktion(CZitWuGrid::kPenBefehle[i])) {
                aktion->setCheckable(true);
                aktion->setChecked(gridPane.ArmedPen() == static_cast<int>(i));
            }
        }
    };
    auto inhalt = std::make_unique<CZeitwunschInhalt>(maske, formPane, gridPane, lupe);
    CZeitwunschInhalt* inhaltPtr = inhalt.get();
    // The form's name field and up-down control switch the window's element
    // or lesson (the content lives as long as the form).
    formPane.m_fnNameGewaehlt = [inhaltPtr](const std::string& text) { inhaltPtr->NameGewaehlt(text); };
    formPane.m_fnBlaettern = [inhaltPtr](int id) { inhaltPtr->Navigieren(id); };
    rahmen.SetInhalt(std::move(inhalt));
    laufzeit.m_fnFensterSchliessen = [fenster = QPointer<CChildFrame>(&rahmen)] {
        if (fenster) fenster->close();
    };
    laufzeit.m_fnFensterVorn = [fenster = QPointer<CChildFrame>(&rahmen)] {
        if (!fenster) return;
        fenster->raise();
    };
    rahmen.setWindowTitle(QtText(laufzeit.GetTitel()));
    return true;
}
