#pragma once
// CKursSchuelerDruckDlg: the print dialog of the course/student window
// ("Kurs-Schüler Druck"): the list kind, the student and course selections
// with their summaries, the statistic-code filter, the headings, layout,
// page set-up and the list's details. The options are the window
// descriptor's; the layout numbers and the statistic code are the dialog's
// until the caller takes them back. Ends with OK, HTML (kIdHtml) or Cancel.

#include <array>
#include <string>
#include <vector>

#include <QDialog>

#include "courses/kursliste_auswahl.h"

class CFensterKursStud;
class CKla;
class CSchrift;
class CSeitenLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CKursSchuelerDruckDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdHtml = 16325;

    CKursSchuelerDruckDlg(int liste, CFensterKursStud& fenster, QWidget* parent = nullptr);
    // The class (or none) and the grade that restrict both selections.
    void SetAuswahlFilter(CKla* klasse, int jahrgang);

    // Both selections reconciled with what is offered, summaries rewritten.
    void UpdateAuswahlTexte();
    void OnListeGewaehlt(int index);
    void OnDetails();
    void OnUeberschrift();
    void OnLayout();
    void OnSeite();
    void OnStudentenAuswahl();
    void OnKurseAuswahl();
    void OnHtml();
    void accept() override;

    [[nodiscard]] int GetListe() const { return m_nListe; }
    // The chosen students and courses as the lists take them.
    [[nodiscard]] const std::vector<CStudent*>& Studenten() const { return m_apStudenten; }
    [[nodiscard]] const std::vector<CKurs*>& Kurse() const { return m_apKurse; }

    std::array<int, 3> m_aLayout{};  // first-label-column flag, caption orientation, passed through
    std::string m_strStatistik;

    [[nodiscard]] QComboBox& Kombi() const { return *m_pKombi; }
    [[nodiscard]] QPushButton& HtmlKnopf() const { return *m_pHtml; }
    [[nodiscard]] QPushButton& DetailsKnopf() const { return *m_pDetails; }
    [[nodiscard]] QPushButton& UeberschriftKnopf() const { return *m_pUeberschrift; }
    [[nodiscard]] QLineEdit& StatistikFeld() const { return *m_pStatistik; }
    [[nodiscard]] QCheckBox& DoppelteKurse() const { return *m_pDoppelt; }
    [[nodiscard]] QGroupBox& StudentenGruppe() const { return *m_pStudentenGruppe; }
    [[nodiscard]] QGroupBox& KurseGruppe() const { return *m_pKurseGruppe; }
    [[nodiscard]] QPushButton& StudentenKnopf() const { return *m_pStudentenKnopf; }
    [[nodiscard]] QPushButton& KurseKnopf() const { return *m_pKurseKnopf; }

private:
    void KurseAbgleichen();
    void WerteUebernehmen();

    CFensterKursStud& m_rFenster;
    int m_nListe = 0;
    CKla* m_pKlasse = nullptr;  // not owned
    int m_nJahrgang = 0;
    std::vector<CStudent*> m_apStudenten;  // the chosen students
    std::vector<CKurs*> m_apKurse;         // the chosen courses
    std::size_t m_nStudentenGesamt = 0;
    std::size_t m_nKurseGesamt = 0;
    QComboBox* m_pKombi = nullptr;
    QGroupBox* m_pStudentenGruppe = nullptr;
    QGroupBox* m_pKurseGruppe = nullptr;
    QPushButton* m_pStudentenKnopf = nullptr;
    QPushButton* m_pKurseKnopf = nullptr;
    QCheckBox* m_pDoppelt = nullptr;
    QLabel* m_pStatistikLabel = nullptr;
    QLineEdit* m_pStatistik = nullptr;
    QPushButton* m_pDetails = nullptr;
    QPushButton* m_pUeberschrift = nullptr;
    QPushButton* m_pLayout = nullptr;
    QPushButton* m_pSeite = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pHtml = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
};

// The caption layout dialog over the orientation and the first-label-column
// flag; both taken back after OK.
bool KursDruckLayout(int& ausrichtung, int& wiederholen, QWidget* parent);
// The page set-up over the layout with the font; with `seitenbreite` the
// page-width restriction too, taken back after OK.
bool KursDruckSeite(CSeitenLayout& layout, CSchrift* schrift, int* seitenbreite, QWidget* parent);

// Lets the user tick the offered courses (the current choice ticked); on OK
// the selection becomes the ticked ones. False on Cancel.
bool KursDruckKurseWaehlen(const std::vector<CKurs*>& angeboten, const std::vector<CKurs*>& aktuell,
                           std::vector<CKursSchluessel>& auswahl, QWidget* parent);

// Lets the user tick the entries to keep; false on Cancel.
bool KursDruckWaehlen(const QString& titel, const std::vector<std::string>& namen, std::vector<bool>& gewaehlt,
                      QWidget* parent);
