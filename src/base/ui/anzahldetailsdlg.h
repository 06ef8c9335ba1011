#pragma once
// The details dialog of a print choice: a count in a field with its text
// beside it, check boxes below it, OK and Cancel, captioned "Druck -
// Details". It edits fields of the dialog derived from it: they are shown
// when the dialog first opens and taken back on OK; a count outside its
// range shows the range message and keeps the dialog open.

#include <QDialog>

#include <cstddef>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CAnzahlDetailsDlg : public QDialog {
    Q_OBJECT
public:
    void OnInitDialog();
    void accept() override;

    [[nodiscard]] QLineEdit& AnzahlFeld() const { return *m_pAnzahl; }
    [[nodiscard]] QLabel& AnzahlText() const { return *m_pAnzahlText; }
    // The boxes in the order they were given.
    [[nodiscard]] QCheckBox& Box(std::size_t i) const { return *m_aBoxen.at(i).pBox; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }

protected:
    // A text of the text table by number and line.
    struct SText {
        int nNummer = 0;
        int nZeile = 0;
    };
    // A box: its text and the field it sets to 1 (checked) or 0.
    struct SBox {
        SText text;
        int* pWert = nullptr;
    };
    struct SAnzahl {
        SText text;
        int* pWert = nullptr;
        int nMinimum = 0;
        int nMaximum = 0;
    };
    // The fields are the derived dialog's own, read no sooner than the
    // dialog first opens.
    CAnzahlDetailsDlg(QWidget* parent, SAnzahl anzahl, const std::vector<SBox>& boxen);

    void showEvent(QShowEvent* ereignis) override;

private:
    struct SBoxFeld {
        QCheckBox* pBox = nullptr;
        SBox box;
    };

    SAnzahl m_Anzahl;
    QLineEdit* m_pAnzahl = nullptr;
    QLabel* m_pAnzahlText = nullptr;
    std::vector<SBoxFeld> m_aBoxen;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    bool m_bInitialisiert = false;
};
