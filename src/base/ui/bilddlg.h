#pragma once
// Drawing pictures (CBild) and the bitmap dialog that chooses a picture's
// file and sets its position and size in millimetres. The file is decoded
// by QImage after the "BM" check of CBild::Load.

#include <QDialog>
#include <memory>
#include <string>

#include "base/bild.h"

class QCheckBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QWidget;

// Draws the loaded picture for printing: its rectangle in millimetres
// turned into 0.01 inch, on a painter whose units are 0.01 inch with y
// downwards. Nothing when it is not loaded or does not decode.
void BildDrucken(QPainter& dc, const CBild& bild);
// Draws the whole bitmap into the rectangle; flag 0 keeps its ratio.
void BildDrawFit(QPainter& dc, const CBild& bild, int x, int y, int breite, int hoehe, int flag);

class CBildDlg final : public QDialog {
    Q_OBJECT
public:
    // Works on the owner's picture (or makes one); keeps a copy for Cancel.
    // The folders are where a file missing at its path is looked for.
    CBildDlg(CBild* bild, std::string ablageOrdner, std::string programmOrdner, QWidget* parent = nullptr);
    ~CBildDlg() override;

    // Loads the picture of the file name field (after it loses the focus).
    void LoadBild();
    void OnBreite();
    void OnHoehe();
    void accept() override;
    void reject() override;

    [[nodiscard]] CBild* GetBild() const { return m_pBild; }
    [[nodiscard]] QLineEdit* Datei() const { return m_pDatei; }
    [[nodiscard]] QLineEdit* X() const { return m_pX; }
    [[nodiscard]] QLineEdit* Y() const { return m_pY; }
    [[nodiscard]] QLineEdit* Breite() const { return m_pBreite; }
    [[nodiscard]] QLineEdit* Hoehe() const { return m_pHoehe; }
    [[nodiscard]] QCheckBox* Seitenverhaeltnis() const { return m_pVerhaeltnis; }
    [[nodiscard]] QWidget* Vorschau() const { return m_pVorschau; }

private:
    void OnDurchsuchen();
    void Ergaenzen(bool breiteGeaendert);

    CBild* m_pBild;
    std::unique_ptr<CBild> m_pEigenes;  // the picture the dialog made
    CBild m_Sicherung;
    std::string m_strAblage;
    std::string m_strProgramm;
    int m_nBreiteVorher = 0;
    int m_nHoeheVorher = 0;
    QLineEdit* m_pDatei = nullptr;
    QLineEdit* m_pX = nullptr;
    QLineEdit* m_pY = nullptr;
    QLineEdit* m_pBreite = nullptr;
    QLineEdit* m_pHoehe = nullptr;
    QCheckBox* m_pVerhaeltnis = nullptr;
    QWidget* m_pVorschau = nullptr;
};
