#pragma once
// The grid print dialogs. CGridDruckDlg: before a grid view prints, the
// user picks the elements of up to two element lists, the page set-up, the
// caption layout and, through "Details", the column width and further
// options of the printed table; the school-year calendar also picks the
// kind of list. CGridDruckDetailsDlg: the column count, column width,
// multi-line cells and fixed columns of a grid print layout.

#include <QDialog>

#include "grid/griddrucklayout.h"

class CElementPtrListe;
class CSchrift;
class CSeitenLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CGridDruckDetailsDlg : public QDialog {
    Q_OBJECT

public:
    CGridDruckDetailsDlg(GridDruckLayout& layout, int mehrzeiligAngeboten, int fixeAngeboten, int anzahlAngeboten,
                         QWidget* parent = nullptr);
    void SetStandardBreite(int breite) { m_nStandardBreite = breite; }
    // The number of columns of the current width that fit the print width.
    [[nodiscard]] int GetMaxSpalten() const;

    [[nodiscard]] QLineEdit* Anzahl() const { return m_pAnzahl; }
    [[nodiscard]] QLineEdit* Breite() const { return m_pBreite; }
    [[nodiscard]] QLabel* AnzahlText() const { return m_pAnzahlText; }
    [[nodiscard]] QCheckBox* Mehrzeilig() const { return m_pMehrzeilig; }
    [[nodiscard]] QCheckBox* Fixe() const { return m_pFixe; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FelderLesen();
    void AnzahlTextSetzen();

    GridDruckLayout& m_Layout;
    int m_nAnzahl;
    int m_nBreite;
    int m_bMehrzeilig;
    int m_bFixe;
    int m_bMehrzeiligAngeboten;
    int m_bFixeAngeboten;
    int m_bAnzahlAngeboten;
    int m_nStandardBreite = 10;
    bool m_bGeoeffnet = false;
    QLineEdit* m_pAnzahl = nullptr;
    QLineEdit* m_pBreite = nullptr;
    QLabel* m_pAnzahlText = nullptr;
    QCheckBox* m_pMehrzeilig = nullptr;
    QCheckBox* m_pFixe = nullptr;
};

class CGridDruckDlg : public QDialog {
    Q_OBJECT

public:
    CGridDruckDlg(char art, QWidget* parent = nullptr);

    void DisableOption1() { m_bOption1 = 0; }
    void DisableOption2() { m_bOption2 = 0; }
    void DisableOption3() { m_bOption3 = 0; }
    void HideAuswahl1() { m_bVerbergen1 = 1; }
    void HideAuswahl2() { m_bVerbergen2 = 1; }
    void SetSpaltenBreite(int breite) { m_nStandardBreite = breite; }
    // Refreshes the character sizes and print width in the layout and returns
    // the number of columns that fit, without showing anything.
    int GetMaxSpalten();

    CElementPtrListe* m_pListe1 = nullptr;
    CElementPtrListe* m_pListe2 = nullptr;
    GridDruckLayout m_Layout;
    CSchrift* m_pSchrift = nullptr;
    CSeitenLayout* m_pSeite = nullptr;
    int m_nListenArt = 0;

    [[nodiscard]] QPushButton* Auswahl1() const { return m_pAuswahl1; }
    [[nodiscard]] QPushButton* Auswahl2() const { return m_pAuswahl2; }
    [[nodiscard]] QLabel* Text1() const { return m_pText1; }
    [[nodiscard]] QLabel* Text2() const { return m_pText2; }
    [[nodiscard]] QPushButton* Details() const { return m_pDetails; }
    [[nodiscard]] QComboBox* Listenart() const { return m_pListenart; }
    [[nodiscard]] QLabel* ListenartText() const { return m_pListenartText; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void Oeffnen();
    void MasseErneuern();
    void AuswahlText(CElementPtrListe* liste, QLabel* text) const;
    void AuswahlZeigen(CElementPtrListe* liste, QLabel* text);
    void OnDetails();
    void OnLayout();
    void OnSeite();

    char m_cArt;
    int m_bAlle = 0;
    int m_bOption1 = 1;
    int m_bOption2 = 1;
    int m_bOption3 = 1;
    int m_bVerbergen2 = 0;
    int m_bVerbergen1 = 0;
    int m_bFixeAngeboten = 0;
    int m_bAnzahlAngeboten = 0;
    int m_nStandardBreite = 10;
    bool m_bGeoeffnet = false;
    QPushButton* m_pAuswahl1 = nullptr;
    QPushButton* m_pAuswahl2 = nullptr;
    QLabel* m_pText1 = nullptr;
    QLabel* m_pText2 = nullptr;
    QPushButton* m_pLayout = nullptr;
    QPushButton* m_pSeiteKnopf = nullptr;
    QPushButton* m_pDetails = nullptr;
    QComboBox* m_pListenart = nullptr;
    QLabel* m_pListenartText = nullptr;
};
