#pragma once
// CUeberschriftDlg: the heading dialog. The user picks up to six heading
// fields of a printout and their type sizes in a grid (one row per field,
// rows can be dragged into a new order) and OK writes them into the
// caller's heading field list; Cancel leaves the list as it was.

#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>

class CObjListe;
class CVSFlexGridEx;
class QLabel;
class QPushButton;

class CUeberschriftDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGridId = 16302;
    static constexpr int kLabelId = 16303;
    static constexpr int kFeldZeilen = 6;
    static constexpr int kMinGroesse = 50;
    static constexpr int kMaxGroesse = 500;
    static constexpr int kMeldungGroesse = 40032;

    // The list is the caller's and must outlive the dialog.
    CUeberschriftDlg(std::string caption, CObjListe* liste, QWidget* parent = nullptr);
    ~CUeberschriftDlg() override;

    // The offered field kinds, in the order of the drop-down list: the low
    // 16 bits of each number.
    void SetFelder(int anzahl, const int* arten);

    // Title, texts, the grid set up and filled; done by exec() and show().
    void OnInitDialog();
    // The grid's events.
    void OnKeyDown(short taste);
    void OnRowMoved();
    void OnValidateEdit(int zeile, int spalte, bool& abbrechen);
    // Rewrites the heading list from the rows, then closes with OK.
    void OnOK();

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLabel& Label() const { return *m_pLabel; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }
    [[nodiscard]] int GetSpalten() const { return m_nSpalten; }
    [[nodiscard]] int GetZeilen() const { return m_nZeilen; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void GridEinrichten();
    void GridFuellen();

    int m_nSpalten = 0;
    int m_nZeilen = 0;
    std::string m_strCaption;
    CObjListe* m_pListe = nullptr;  // the caller's; not owned
    std::vector<std::uint16_t> m_aFelder;
    CVSFlexGridEx* m_pGrid = nullptr;
    QLabel* m_pLabel = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    bool m_bInitialisiert = false;
};
