#pragma once
// CTrennzeichenDlg: the choice of the field separator (comma, semicolon,
// tab, blank or another character) and the string delimiter of a text
// import or export. Both edits take one character; OK refuses an empty
// string delimiter, and an empty other separator while "anderes" is
// chosen.

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QRadioButton;

class CTrennzeichenDlg final : public QDialog {
    Q_OBJECT
public:
    // The radio buttons in the order of the group.
    static constexpr int kKomma = 0;
    static constexpr int kSemikolon = 1;
    static constexpr int kTab = 2;
    static constexpr int kLeerzeichen = 3;
    static constexpr int kAnderes = 4;

    // Opens with the separator and delimiter given.
    CTrennzeichenDlg(char trennzeichen, char begrenzung, QWidget* parent = nullptr);

    // The two characters chosen (after OK).
    void GetTrennzeichen(char& trennzeichen, char& begrenzung) const;

    [[nodiscard]] QRadioButton* Knopf(int index) const;
    [[nodiscard]] QLineEdit* Anderes() const { return m_pAnderes; }
    [[nodiscard]] QLineEdit* Begrenzung() const { return m_pBegrenzung; }

    void accept() override;

private:
    QButtonGroup* m_pGruppe = nullptr;
    QLineEdit* m_pAnderes = nullptr;
    QLineEdit* m_pBegrenzung = nullptr;
    char m_cTrennzeichen = ',';
    char m_cBegrenzung = '"';
};
