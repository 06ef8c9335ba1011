#pragma once
// The pages of the Austrian extra-duty and salary windows:
// - CATMDLMonatSeite, the extra-duty month page: month or range of months,
//   teacher choice, options, the co-used teachers' grid, calculation,
//   loading and saving of the FMD files, the MDL export, preview, print
//   and the PDF statements;
// - CATMDLEinstSeite, its settings: MDL file, FMD folder, report font;
// - CATFremdlehrerMDLSeite, the FMD export of the external teachers;
// - CATBesoldungMonatSeite and CATBesoldungEinstSeite, the salary window's
//   month page and settings.
// The work is done by the pages' Qt-free objects (ppatmdl.h,
// ppatbesoldung.h); the pages set their values and show their results.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "interfaces/austria/ppatbesoldung.h"
#include "interfaces/austria/ui/atdateidialog.h"
#include "interfaces/austria/ppatmdl.h"
#include "interfaces/ui/imexsheet.h"
#include "model/elementptrliste.h"

class CSchrift;
class CVSFlexGridEx;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CATMDLMonatSeite final : public CExportPropertyPage {
    Q_OBJECT
public:
    // The page's work is `lauf`, or a plain CPPATMDL.
    explicit CATMDLMonatSeite(QWidget* parent = nullptr, std::unique_ptr<CPPATMDL> lauf = nullptr);
    ~CATMDLMonatSeite() override;

    // The data exchange in save direction: the month edit (false after the
    // range message when it is refused), the options, the settings
    // `Monat`, `Monat2` and `Summe`, the grid back into the table.
    bool Speichern();
    // The month edit lost the focus.
    void MonatVerlassen();
    // The September rule on the current month and today's month.
    void SeptemberRegelAnwenden();
    // The export button: the question 40148.3, then the MDL export.
    int Transfer() override;

    [[nodiscard]] CPPATMDL& Lauf() const { return *m_pLauf; }
    [[nodiscard]] CElementPtrListe& Auswahl() { return m_Auswahl; }
    // The selection anew by the page's options and month, keeping the
    // chosen teachers; the selection button shows its text.
    void AuswahlAuffrischen(int typ);
    [[nodiscard]] std::string AuswahlText() const;

    [[nodiscard]] QLineEdit& MonatFeld() const { return *m_pMonat; }
    [[nodiscard]] QPushButton& AuswahlTextKnopf() const { return *m_pAuswahlText; }
    [[nodiscard]] QPushButton& AuswahlKnopf() const { return *m_pAuswahl; }
    [[nodiscard]] QCheckBox& FremdlehrerBox() const { return *m_pFremd; }
    [[nodiscard]] QCheckBox& SummenBox() const { return *m_pSummen; }
    [[nodiscard]] QCheckBox& SeptemberBox() const { return *m_pSeptember; }
    [[nodiscard]] QRadioButton& ArtKnopf(int art) const { return *m_apArt[static_cast<std::size_t>(art - 1)]; }
    [[nodiscard]] QLabel& MonatInArbeit() const { return *m_pInArbeit; }
    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton& VorschauKnopf() const { return *m_pVorschau; }
    [[nodiscard]] QPushButton& DruckKnopf() const { return *m_pDruck; }
    [[nodiscard]] QPushButton& LadenKnopf() const { return *m_pLaden; }
    [[nodiscard]] QPushButton& SpeichernKnopf() const { return *m_pSpeichern; }
    [[nodiscard]] QPushButton& NeuRechnenKnopf() const { return *m_pNeuRechnen; }
    [[nodiscard]] QPushButton& PdfKnopf() const { return *m_pPdf; }

    // Today's calendar month (1-12); the clock when empty.
    std::function<int()> m_fnKalenderMonat;
    // Preview, print and PDF of the form.
    std::function<void()> m_fnVorschau;
    std::function<void()> m_fnDrucken;
    std::function<void()> m_fnPdf;

protected:
    void OnAktion() override;

private:
    void Anlegen();
    void Beschriften();
    // The selection's period: the one of the first day of month m.
    void AuswahlPeriode(int monat);
    // The selection dialog over the selection (modal); true on OK.
    bool AuswahlDialog();
    void OptionGeaendert();

    std::unique_ptr<CPPATMDL> m_pLauf;
    CElementPtrListe m_Auswahl{'L', -1};
    int m_nMonatInKraft = 1;
    bool m_bTest = false;
    QLineEdit* m_pMonat = nullptr;
    QPushButton* m_pAuswahlText = nullptr;
    QPushButton* m_pAuswahl = nullptr;
    QCheckBox* m_pFremd = nullptr;
    QCheckBox* m_pSummen = nullptr;
    QCheckBox* m_pSeptember = nullptr;
    std::array<QRadioButton*, 3> m_apArt{};
    QLabel* m_pWarnung = nullptr;
    QLabel* m_pInArbeit = nullptr;
    CVSFlexGridEx* m_pGrid = nullptr;
    QPushButton* m_pVorschau = nullptr;
    QPushButton* m_pDruck = nullptr;
    QPushButton* m_pLaden = nullptr;
    QPushButton* m_pSpeichern = nullptr;
    QPushButton* m_pNeuRechnen = nullptr;
    QPushButton* m_pPdf = nullptr;
};

class CATMDLEinstSeite final : public QWidget {
    Q_OBJECT
public:
    // `schrift` is the form's report font.
    CATMDLEinstSeite(CSchrift& schrift, QWidget* parent = nullptr);
    // Writes `MDLFile` and `FMDPath`.
    void Speichern() const;
    void OnMdlDurchsuchen();
    void OnFmdDurchsuchen();
    // The font dialog; the font chosen is written as `ReportFont` at once.
    void OnSchrift();

    [[nodiscard]] QLineEdit& MdlFeld() const { return *m_pMdl; }
    [[nodiscard]] QLineEdit& FmdFeld() const { return *m_pFmd; }
    [[nodiscard]] QPushButton& SchriftKnopf() const { return *m_pSchrift; }

    // The file dialog of the MDL file's button (the form sets it).
    ATDateiDialog m_fnDateiDialog;

private:
    CSchrift& m_Schrift;
    QLineEdit* m_pMdl = nullptr;
    QLineEdit* m_pFmd = nullptr;
    QPushButton* m_pSchrift = nullptr;
};

class CATFremdlehrerMDLSeite final : public CExportPropertyPage {
    Q_OBJECT
public:
    explicit CATFremdlehrerMDLSeite(QWidget* parent = nullptr);
    // The month (1-12, else the range message) and the folder are written
    // ("AT-MDL"/`Monat`, "AT-FMD"/`Exportpath`); then the FMD export.
    int Transfer() override;
    bool Speichern();
    [[nodiscard]] QLineEdit& MonatFeld() const { return *m_pMonat; }

private:
    QLineEdit* m_pMonat = nullptr;
    int m_nMonat = 1;
};

class CATBesoldungMonatSeite final : public CExportPropertyPage {
    Q_OBJECT
public:
    CATBesoldungMonatSeite(int schulart, QWidget* parent = nullptr);
    ~CATBesoldungMonatSeite() override;

    // The month (1-12, else the range message), written as `Monat`.
    bool Speichern();
    void MonatVerlassen();
    int Transfer() override;

    [[nodiscard]] CPPATBesoldung& Lauf() const { return *m_pLauf; }
    [[nodiscard]] std::string AuswahlText() const;
    [[nodiscard]] CElementPtrListe& Auswahl() { return m_Auswahl; }
    [[nodiscard]] QLineEdit& MonatFeld() const { return *m_pMonat; }
    [[nodiscard]] QPushButton& AuswahlTextKnopf() const { return *m_pAuswahlText; }
    [[nodiscard]] QPushButton& AuswahlKnopf() const { return *m_pAuswahl; }
    [[nodiscard]] QPushButton& VorschauKnopf() const { return *m_pVorschau; }
    [[nodiscard]] QPushButton& DruckKnopf() const { return *m_pDruck; }

    std::function<void()> m_fnVorschau;
    std::function<void()> m_fnDrucken;

protected:
    void OnAktion() override;

private:
    std::unique_ptr<CPPATBesoldung> m_pLauf;
    CElementPtrListe m_Auswahl{'L', -1};
    QLineEdit* m_pMonat = nullptr;
    QPushButton* m_pAuswahlText = nullptr;
    QPushButton* m_pAuswahl = nullptr;
    QPushButton* m_pVorschau = nullptr;
    QPushButton* m_pDruck = nullptr;
};

class CATBesoldungEinstSeite final : public QWidget {
    Q_OBJECT
public:
    CATBesoldungEinstSeite(int schulart, CSchrift& schrift, QWidget* parent = nullptr);
    void Speichern() const;
    void OnDurchsuchen();
    void OnSchrift();

    [[nodiscard]] QLineEdit& DateiFeld() const { return *m_pDatei; }

    // The file dialog of the file's button (the form sets it).
    ATDateiDialog m_fnDateiDialog;

private:
    bool m_bBS;
    std::string m_strSektion;
    std::string m_strVorgabe;
    CSchrift& m_Schrift;
    QLineEdit* m_pDatei = nullptr;
};

// The teachers of the selection in the order of the selection.
std::vector<CLe*> AuswahlLehrer(const CElementPtrListe& auswahl);
// The period of the first day of month 1-12 (-1 without periods).
[[nodiscard]] int PeriodeImMonat(int monat);
