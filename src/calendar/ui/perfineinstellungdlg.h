#pragma once
// CPerFinEinstellungDlg: the settings of the year-period planning window:
// how the right view's selected elements act on the lesson table (mark,
// show only, hide), whether the students' course choices are ignored and
// whether the courses of a band are joined. Without students the course
// choices are always ignored and both boxes are disabled (hidden in the
// focus-period planning). OK stores the values into the descriptor.

#include <QDialog>

class CFensterPerFin;
class QCheckBox;
class QGroupBox;
class QRadioButton;

class CPerFinEinstellungDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1120;
    static constexpr int kGruppeId = 10818;
    static constexpr int kMarkierenId = 10819;  // 10819 to 10821: display modes 0 to 2
    static constexpr int kIgnorierenId = 10822;
    static constexpr int kBaenderId = 10824;

    explicit CPerFinEinstellungDlg(CFensterPerFin& fenster, QWidget* parent = nullptr);

    void accept() override;

    [[nodiscard]] QRadioButton* Modus(int modus) const { return m_apModus[modus]; }
    [[nodiscard]] QCheckBox* Ignorieren() const { return m_pIgnorieren; }
    [[nodiscard]] QCheckBox* Baender() const { return m_pBaender; }

private:
    CFensterPerFin& m_Fenster;
    QGroupBox* m_pGruppe = nullptr;
    QRadioButton* m_apModus[3] = {};
    QCheckBox* m_pIgnorieren = nullptr;
    QCheckBox* m_pBaender = nullptr;
};
