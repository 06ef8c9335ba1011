#pragma once
// CTeilOptDlg: the parameter dialog of the partial band optimisation (1083,
// "Teilbereiche festlegen"): the grade, the candidate courses with their
// selection check boxes, the counts, the number of bands and the limits
// and weights. OK prepares the sub-area; when that gives messages or too
// few courses the dialog ends as cancelled with the stop flag set, so that
// the caller shows it afresh. CBandUebernahmeDlg (1084, "Bänder
// übernehmen") marks working bands whose courses the sub-area takes over.

#include <QDialog>

#include "courses/teilopt_dialog.h"
#include "courses/teilopt_werte.h"

class CElementFilterCombo;
class CFensterTeilOpt;
class CFlexGridBh;
class CKursPlanung;
class ITeilOptMeldungen;
class QCheckBox;
class QLabel;
class QLineEdit;

class CTeilOptDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1083;
    static constexpr int kGridId = 10579;
    static constexpr int kJahrgangId = 10561;
    static constexpr int kNeuId = 10522;
    static constexpr int kUebernehmenId = 10563;
    static constexpr int kOptZahlId = 10615;
    static constexpr int kBaenderId = 10566;
    static constexpr int kKurseJeBandId = 10580;
    static constexpr int kKollisionenId = 10570;
    static constexpr int kAMinId = 10574;
    static constexpr int kAMaxId = 10576;
    static constexpr int kKId = 10578;
    static constexpr int kAnzahlId = 10581;
    static constexpr int kSelektiertId = 10555;
    static constexpr int kErforderlichId = 10879;
    static constexpr int kBelegungId = 10880;
    static constexpr int kUebernommenId = 10584;

    CTeilOptDlg(CFensterTeilOpt& fenster, CKursPlanung& planung, ITeilOptMeldungen& meldungen, QWidget* parent = nullptr);
    ~CTeilOptDlg() override;

    // OK ended with the stop flag: the dialog must show again.
    [[nodiscard]] bool Stop() const { return m_bStop; }

    [[nodiscard]] CFlexGridBh& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLineEdit* Feld(int id) const;
    [[nodiscard]] QLabel* Zaehler(int id) const;
    [[nodiscard]] CElementFilterCombo* Jahrgang() const { return m_pJahrgang; }

    // The course rows from the current row to the selection's other end
    // change their lessons' selection bit.
    void AuswahlAendern(ETeilOptAuswahl art);
    // The grade combo changed (with message 10112 when it falls back).
    void JahrgangGewechselt(bool meldung);
    // "Bänder übernehmen".
    void BaenderUebernehmen();
    void FillGrid();
    void UpdateCounts(bool erforderlichNeu);

    void accept() override;
    void reject() override;

private:
    STeilOptEingaben Lesen() const;
    void WerteZeigen();

    CFensterTeilOpt& m_Fenster;
    CKursPlanung& m_Planung;
    ITeilOptMeldungen& m_Meldungen;
    STeilOptZaehler m_Zaehler;
    bool m_bStop = false;
    bool m_bFuellt = false;
    CFlexGridBh* m_pGrid;
    CElementFilterCombo* m_pJahrgang;
    QCheckBox* m_pNeu;
};

class CBandUebernahmeDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1084;
    static constexpr int kBandGridId = 10583;
    static constexpr int kKursGridId = 10582;

    explicit CBandUebernahmeDlg(CFensterTeilOpt& fenster, QWidget* parent = nullptr);

    [[nodiscard]] CFlexGridBh& BandGrid() const { return *m_pBaender; }
    [[nodiscard]] CFlexGridBh& KursGrid() const { return *m_pKurse; }
    // The course grid shows the band's courses.
    void BandZeigen(int band);

    void accept() override;

private:
    CFensterTeilOpt& m_Fenster;
    CFlexGridBh* m_pBaender;
    CFlexGridBh* m_pKurse;
};
