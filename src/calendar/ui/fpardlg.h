#pragma once
// CFpaRDlg: the right pane of the Finnish period planning window. The week
// grid of the period timetables (d days by p periods) shows for every
// target time the source time of the current source day it is assigned
// to; the marked cells are assigned to the current source time or their
// assignment is deleted. The two edits set d and p.

#include <functional>
#include <optional>

#include <QWidget>

#include "base/befehlsziel.h"
#include "base/standardbefehle.h"

class CFensterFpa;
class CFlexGridBh;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CFpaRDlg final : public QWidget, public IBefehlsZiel {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1100;
    static constexpr int kTitelId = 10715;
    static constexpr int kGruppeId = 10716;
    static constexpr int kTageTextId = 10721;
    static constexpr int kTageId = 10717;
    static constexpr int kStundenTextId = 10719;
    static constexpr int kStundenId = 10718;
    static constexpr int kGridId = 10720;
    static constexpr int kZuordnenId = 10722;
    static constexpr int kLoeschenId = 10723;
    static constexpr int kPeriodeId = 10724;
    static constexpr int kHilfe = 0x20000 + kDialogId;
    static constexpr int kDrucken = befehl::kDrucken;

    explicit CFpaRDlg(CFensterFpa& fpa, QWidget* parent = nullptr);

    // Texts, values and enabled states, then the grid.
    void OnInitialUpdate();
    // The week grid anew for the current source time.
    void Fuellen();
    // The marked target times assigned to the current source time, or their
    // assignment deleted; the document is marked modified.
    void OnZuordnen();
    void OnLoeschen();
    // A double click on a target time of the current source day deletes,
    // on any other assigns the marked cells.
    void OnDoppelklick();
    // The edits' values taken over (when either field is left).
    void RasterUebernehmen();
    // Called after an assignment changed (the left pane refills).
    void SetZuordnungGeaendert(std::function<void()> fn) { m_fnGeaendert = std::move(fn); }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    [[nodiscard]] CFlexGridBh& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLineEdit* Tage() const { return m_pTage; }
    [[nodiscard]] QLineEdit* Stunden() const { return m_pStunden; }
    [[nodiscard]] QPushButton* Zuordnen() const { return m_pZuordnen; }
    [[nodiscard]] QPushButton* Loeschen() const { return m_pLoeschen; }
    [[nodiscard]] QLabel* Periode() const { return m_pPeriode; }

protected:
    void focusInEvent(QFocusEvent* ereignis) override;

private:
    // Each marked cell's target time (day = column, period = row).
    void MarkierteZeiten(const std::function<void(int tag, int stunde)>& fn) const;
    void NachAenderung();

    CFensterFpa& m_Fpa;
    QLabel* m_pTitel = nullptr;
    QGroupBox* m_pGruppe = nullptr;
    QLabel* m_pTageText = nullptr;
    QLineEdit* m_pTage = nullptr;
    QLabel* m_pStundenText = nullptr;
    QLineEdit* m_pStunden = nullptr;
    CFlexGridBh* m_pGrid = nullptr;
    QPushButton* m_pZuordnen = nullptr;
    QPushButton* m_pLoeschen = nullptr;
    QLabel* m_pPeriode = nullptr;
    std::function<void()> m_fnGeaendert;
};
