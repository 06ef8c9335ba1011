#pragma once
// CEntkoppelnDlg: the modal decoupling dialog. It lists the coupling lines
// of a lesson in the grid of the old lesson; the planner moves lines to
// the grid of new lessons (double click or the exchange button, several
// rows at once) and confirms. The dialog only collects the choice: the
// line numbers that stay and those that become lessons of their own.

#include <memory>
#include <vector>

#include <QDialog>

class CUnt;
class CUntPuffer;
class CVSFlexGridEx;
class QLabel;
class QPushButton;

class CEntkoppelnDlg final : public QDialog {
    Q_OBJECT
public:
    // The result of "Alle Entkoppeln": split completely.
    static constexpr int kAlleEntkoppeln = 6;

    explicit CEntkoppelnDlg(QWidget* parent = nullptr);
    ~CEntkoppelnDlg() override;

    // The lesson is loaded; the old grid lists its lines.
    void SetUnt(CUnt* unt);
    // After OK: the line numbers that stay and those that become lessons;
    // both empty after Cancel and "Alle Entkoppeln".
    [[nodiscard]] const std::vector<int>& GetBleiben() const { return m_aBleiben; }
    [[nodiscard]] const std::vector<int>& GetNeu() const { return m_aNeu; }

    // The row under the mouse (double click) moves to the other grid.
    void OnDblClickAlt();
    void OnDblClickNeu();
    // The selected rows of both grids change sides.
    void OnUmsetzen();
    void OnAlleEntkoppeln();
    void OnOK();

    [[nodiscard]] CVSFlexGridEx& Alt() const { return *m_pAlt; }
    [[nodiscard]] CVSFlexGridEx& Neu() const { return *m_pNeu; }
    [[nodiscard]] QPushButton* Umsetzen() const { return m_pUmsetzen; }
    [[nodiscard]] QPushButton* AlleKnopf() const { return m_pAlle; }
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }
    [[nodiscard]] QLabel* Ueberschrift() const { return m_pUeberschrift; }

protected:
    // The close box accepts the choice like OK.
    void closeEvent(QCloseEvent* event) override;

private:
    void FillAltGrid();
    // Moves the rows of `von` (in that order) to the end of `nach`.
    static void Verschieben(CVSFlexGridEx& von, CVSFlexGridEx& nach, const std::vector<int>& zeilen);
    static std::vector<int> Nummern(const CVSFlexGridEx& gitter);
    void Leeren();

    CUnt* m_pUnt = nullptr;
    std::unique_ptr<CUntPuffer> m_pPuffer;
    std::vector<int> m_aBleiben;
    std::vector<int> m_aNeu;
    CVSFlexGridEx* m_pAlt = nullptr;
    CVSFlexGridEx* m_pNeu = nullptr;
    QLabel* m_pUeberschrift = nullptr;
    QPushButton* m_pUmsetzen = nullptr;
    QPushButton* m_pAlle = nullptr;
    QPushButton* m_pOk = nullptr;
    bool m_bEreignisse = true;  // selection events of the grids are handled
    bool m_bFertig = false;
};
