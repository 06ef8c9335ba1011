#pragma once
// CMaskenForm: the form pane of the views overview above its grid: the
// current view's short name, its long name, the kind filter of the list
// and the help button.

#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

class CMaskenGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CMaskenForm : public QWidget {
    Q_OBJECT
public:
    explicit CMaskenForm(QWidget* parent = nullptr);

    void SetGrid(CMaskenGrid* grid) { m_pGrid = grid; }
    // The kind letters of the filter's entries for a list type (0 "Alle").
    static std::vector<char> ArtEintraege(std::uint16_t listenTyp);
    // Fills the combo box for the list type and selects the current filter.
    void ArtenFuellen(std::uint16_t listenTyp);
    // The current view's short name and long name.
    void Aktualisieren();
    // An entry of the combo box chosen: the views manager's kind filter and
    // the grid refilled.
    void OnArtGewaehlt(int index);
    // The help context of the list.
    void OnHilfe();

    [[nodiscard]] QLineEdit* Name() const { return m_pName; }
    [[nodiscard]] QComboBox* Arten() const { return m_pArten; }
    [[nodiscard]] QLabel* Langname() const { return m_pLangname; }
    [[nodiscard]] QPushButton* Hilfe() const { return m_pHilfe; }

private:
    CMaskenGrid* m_pGrid = nullptr;
    QLineEdit* m_pName = nullptr;
    QComboBox* m_pArten = nullptr;
    QLabel* m_pLangname = nullptr;
    QPushButton* m_pHilfe = nullptr;
    std::vector<char> m_aArten;
    bool m_bFuellen = false;
};
