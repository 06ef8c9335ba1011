#pragma once
// CMaskDruckDlg: the print pre-dialog of the masks ("Druckauswahl"): the
// list kind, the date range, the elements, the details, the heading
// fields, the margins, the caption layout and the HTML output. What it
// offers and writes follows views/maskdruckwahl.h; it writes the options
// into the mask definition and the range into the print range.
//
// CMaskDruckDetailsDlg: the "Details" of a mask printout (one page and
// heading per element, only new substitutions, long names, column width,
// the teacher's coupling-line sum).

#include <memory>

#include <QDialog>

#include "views/maskdruckwahl.h"

class CElementAuswahl;
class CElementPtrListe;
class CMask0;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CMaskDruckDlg : public QDialog {
    Q_OBJECT
public:
    CMaskDruckDlg(bool hintergrund, QWidget* parent = nullptr);
    ~CMaskDruckDlg() override;

    // Before the dialog shows: the definition (default: the views
    // manager's current mask) and the elements of the last printout.
    CMask0* m_pMaske = nullptr;
    const CElementPtrListe* m_pVorgabe = nullptr;
    // The grid print values the details edit instead of the mask's; not owned.
    GridDruckLayout* m_pGridWerte = nullptr;
    int m_nModus = 4;  // selection mode: 1 fill by the kind, 4 keep
    bool m_bGridModus = false;  // the grid print: no selection, no list kind

    void OnInitDialog();
    void UpdateControls();
    void OnListart();
    void OnAuswahl();
    void OnDetails();
    void OnUeberschrift();
    void OnRaender();
    void OnLayout();
    void OnHtml();
    void accept() override;
    void reject() override;

    [[nodiscard]] int ListArt() const { return m_nListArt; }
    [[nodiscard]] int Von() const;
    [[nodiscard]] int Bis() const;
    [[nodiscard]] QComboBox& ListArtBox() const { return *m_pListArt; }
    [[nodiscard]] QDateEdit& VonEdit() const { return *m_pVon; }
    [[nodiscard]] QDateEdit& BisEdit() const { return *m_pBis; }
    [[nodiscard]] QGroupBox& AuswahlGruppe() const { return *m_pAuswahlGruppe; }
    [[nodiscard]] QPushButton& AuswahlKnopf() const { return *m_pAuswahl; }
    [[nodiscard]] QPushButton& DetailsKnopf() const { return *m_pDetails; }
    [[nodiscard]] QPushButton& UeberschriftKnopf() const { return *m_pUeberschrift; }
    [[nodiscard]] QPushButton& HtmlKnopf() const { return *m_pHtml; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] CMaskDruckOptionen& Optionen() { return m_Optionen; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void AuswahlFuellen();

    bool m_bHintergrund = false;
    bool m_bInitialisiert = false;
    bool m_bAuswahlErlaubt = true;  // option 'A' disables the selection button
    int m_nListArt = 1;
    CMaskDruckUmfeld m_Umfeld;
    CMaskDruckOptionen m_Optionen;
    std::unique_ptr<CElementAuswahl> m_pElementAuswahl;

    QComboBox* m_pListArt = nullptr;
    QLabel* m_pListArtLabel = nullptr;
    QDateEdit* m_pVon = nullptr;
    QDateEdit* m_pBis = nullptr;
    QGroupBox* m_pAuswahlGruppe = nullptr;
    QPushButton* m_pAuswahl = nullptr;
    QPushButton* m_pDetails = nullptr;
    QPushButton* m_pLayout = nullptr;
    QPushButton* m_pRaender = nullptr;
    QPushButton* m_pUeberschrift = nullptr;
    QPushButton* m_pHtml = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pHilfe = nullptr;
};

class CMaskDruckDetailsDlg : public QDialog {
    Q_OBJECT
public:
    // The teacher variant has the coupling-line box.
    CMaskDruckDetailsDlg(char art, CMaskDruckDetails& details, QWidget* parent = nullptr);
    void accept() override;

    [[nodiscard]] QCheckBox& SeiteBox() const { return *m_pSeite; }
    [[nodiscard]] QCheckBox& KopfBox() const { return *m_pKopf; }
    [[nodiscard]] QCheckBox& NurNeueBox() const { return *m_pNurNeue; }
    [[nodiscard]] QCheckBox& LangnamenBox() const { return *m_pLangnamen; }

private:
    CMaskDruckDetails& m_Details;
    QCheckBox* m_pSeite = nullptr;
    QCheckBox* m_pKopf = nullptr;
    QCheckBox* m_pNurNeue = nullptr;
    QCheckBox* m_pLangnamen = nullptr;
    QCheckBox* m_pKopplung = nullptr;
    QLineEdit* m_pBreite = nullptr;
    QLabel* m_pBreiteLabel = nullptr;
};

// Registers the dialog as the masks' pre-dialog.
void MaskDruckDialogAnmelden();
