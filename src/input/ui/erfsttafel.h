#pragma once
// CErfStTafel: the curriculum form above the list of curricula in the mask
// window of kind S. It shows the current curriculum's short and long name,
// the buttons that build lessons from it and fill it from lessons, and the
// grid of its lines (subject, weekly hours, double periods, block sizes,
// the statistics code) with one column per assigned class holding the
// hours that class's lessons give the line, red outside the wanted range.
// The line rules live in input/sttafelzeilen.h, the print in
// input/sttafeldruck.h.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "base/befehlsziel.h"
#include "base/standardbefehle.h"
#include "document/hdocansicht.h"
#include "grid/griddrucklayout.h"
#include "input/sttestatdienst.h"
#include "model/elementptrliste.h"
#include "model/sttfach.h"

class CBericht;
class CFarbButton;
class CGrid;
class CHDoc;
class CKla;
class CMaske;
class CReportView;
class CStTafel;
class CVSFlexGridEx;
class IUnterrichtBildenDialoge;
class QLineEdit;
class QMenu;
class QPushButton;

class CErfStTafel final : public QWidget, public IHDocAnsicht, public IBefehlsZiel, public ISttEStatAnsicht {
    Q_OBJECT
public:
    // Commands.
    static constexpr int kKlassenZuordnen = 35251;
    static constexpr int kStundentafelBilden = 35252;
    static constexpr int kUnterrichtBilden = 35253;
    static constexpr int kKlassenEntfernen = 35258;
    static constexpr int kLoeschen = 32068;
    static constexpr int kKopieren = befehl::kKopieren;
    static constexpr int kEinfuegen = befehl::kEinfuegen;
    static constexpr int kArtFach = 18238;
    static constexpr int kArtGruppe = 18239;
    static constexpr int kDrucken = befehl::kDrucken;
    static constexpr int kVorschau = befehl::kSeitenansicht;

    CErfStTafel(CMaske& maske, CGrid* liste, QWidget* parent = nullptr);
    ~CErfStTafel() override;
    CErfStTafel(const CErfStTafel&) = delete;
    CErfStTafel& operator=(const CErfStTafel&) = delete;

    // Rebuilds the grid from the current curriculum; the number of lines.
    int FillGrid();
    [[nodiscard]] CStTafel* GetTafel() const { return m_pTafel; }
    [[nodiscard]] CVSFlexGridEx& Gitter() const { return *m_pGitter; }
    [[nodiscard]] const std::vector<CKla*>& Klassen() const { return m_apKlassen; }
    [[nodiscard]] QLineEdit* Langname() const { return m_pLangname; }

    void OnAssignClasses();
    void OnRemoveClasses();
    void OnBuildLessons();
    void OnBuildCurriculum();
    void OnDelete();
    void OnCopy();
    void OnPaste();
    void OnSetLineKind(int befehl, int zeile);
    // The E-Stat properties of the line of the grid row, for the first
    // class of the curriculum (a message when it has none).
    void OpenEStatProperties(int zeile);
    // The lessons the E-Stat export counts for the line of the grid row.
    void OpenEStatLessons(int zeile, bool standardRechteck);
    void SttNeuFuellen() override { FillGrid(); }
    CSttFach* SttZeileBewegen(int schritt) override;
    // Print (Ctrl held: the list of all curricula); false when nothing
    // was printed.
    bool Drucken(bool vorschau, bool strg);

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // The class assignment dialog (the chosen classes; nothing on Cancel),
    // the generation dialogs and the print dialog as the form runs them;
    // tests put their own.
    std::function<std::optional<std::vector<CKla*>>(CElementPtrListe&)> m_fnKlassenWahl;
    std::function<IUnterrichtBildenDialoge&()> m_fnBildenDialoge;
    std::function<bool(GridDruckLayout&, CElementPtrListe&, CElementPtrListe&)> m_fnDruckDialog;
    // Takes the report made for a print instead of the printer; tests put
    // their own.
    std::function<void(CBericht& bericht, bool vorschau)> m_fnBerichtAusgabe;

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    [[nodiscard]] CMaske* Maske() const;
    void ElementZeigen();
    void ZeileSchreiben(int zeile, int index);
    void Marken();
    // Entering a line's fixed column names the column in the status bar
    // and makes its help topic current; a row without a name is entered at
    // its name column.
    void OnZelleBetreten();
    [[nodiscard]] int ZeilenIndex(int zeile) const;
    void OnVorBearbeiten(int zeile, int spalte, bool& abbrechen);
    void OnPruefen(int zeile, int spalte, bool& abbrechen);
    void OnNachBearbeiten(int zeile, int spalte);
    void OnZelleVerlassen(int zeile, int spalte);
    void OnTaste(short& taste);
    void ReihenfolgeUebernehmen();
    void OnLangname();
    [[nodiscard]] std::vector<int> MarkierteZeilen() const;
    // Subjects dragged from another window: new lines at the row.
    void OnAbgelegt(int zeile);
    void OnFarbe(int welche);

    CMaske* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    QPointer<CGrid> m_pListe;
    CHDoc* m_pDoc = nullptr;
    CStTafel* m_pTafel = nullptr;
    std::vector<CKla*> m_apKlassen;
    std::vector<CSttFach> m_aPuffer;
    CElementPtrListe m_KlassenWahl{'K'};
    CElementPtrListe m_DruckFaecher{'F'};
    CElementPtrListe m_DruckKlassen{'K'};
    bool m_bFuellen = false;
    bool m_bRecht = true;
    CVSFlexGridEx* m_pGitter = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pLangname = nullptr;
    CReportView* m_pDruckSicht = nullptr;
    std::vector<QPushButton*> m_aRechtKnoepfe;
    std::unique_ptr<IUnterrichtBildenDialoge> m_pDialoge;
    // Widths of the six fixed columns and the one shared by the class
    // columns, kept under "lessontable".
    std::array<int, 7> m_aBreiten{};
    std::array<int, 6> m_aAktiv{};  // the marker and the five line columns switched on
    std::array<std::uint32_t, 2> m_aFarben{};  // subject, subject group
    std::array<CFarbButton*, 2> m_aFarbKnoepfe{};
};
