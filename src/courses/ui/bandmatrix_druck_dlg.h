#pragma once
// CKursBandDruckDlg: the print dialog of the course band matrix
// ("Kurs-Bandmatrix Druck"): the list (100 matrix, 101 band course list,
// 102 course-course matrix), the course selection of the matrix's class or
// grade, the list's width details, the caption layout and the page set-up.

#include <array>
#include <vector>

#include "courses/kursliste_auswahl.h"

#include <QDialog>

class CKla;
class CKurs;
class CKursKopplungFenster;
class CSchrift;
class CSeitenLayout;
class QComboBox;
class QGroupBox;
class QPushButton;

class CKursBandDruckDlg final : public QDialog {
    Q_OBJECT
public:
    CKursBandDruckDlg(CKursKopplungFenster& fenster, CKla* klasse, int jahrgang, QWidget* parent = nullptr);

    void OnListe(int index);
    void OnAuswahl();
    void OnDetails();
    void OnLayout();
    void OnSeite();
    // The selection reconciled with the courses offered, the summary anew.
    void UpdateAuswahl();

    [[nodiscard]] int GetListe() const { return m_nListe; }
    [[nodiscard]] const std::vector<CKurs*>& Kurse() const { return m_apKurse; }

    // First-label-column flag, caption orientation, passed through.
    std::array<int, 3> m_aWerte{};

    [[nodiscard]] QComboBox& Kombi() const { return *m_pKombi; }
    [[nodiscard]] QGroupBox& KurseGruppe() const { return *m_pGruppe; }
    [[nodiscard]] QPushButton& DetailsKnopf() const { return *m_pDetails; }

private:
    CKursKopplungFenster& m_rFenster;
    CKla* m_pKlasse = nullptr;  // not owned
    int m_nJahrgang = 0;
    int m_nListe = 100;
    std::vector<CKurs*> m_apKurse;
    QComboBox* m_pKombi = nullptr;
    QGroupBox* m_pGruppe = nullptr;
    QPushButton* m_pAuswahl = nullptr;
    QPushButton* m_pDetails = nullptr;
    QPushButton* m_pLayout = nullptr;
    QPushButton* m_pSeite = nullptr;
};

// CKursStudMatrixDruckDlg: the print dialog of the course x student matrix
// ("Kurs-Studenten-Matrix Druck"): the course selection of the class or
// grade, the caption layout and the page set-up with its page-width
// restriction. The second selection's controls stay hidden and its list as
// passed.
class CKursStudMatrixDruckDlg final : public QDialog {
    Q_OBJECT
public:
    CKursStudMatrixDruckDlg(std::vector<CKursSchluessel>& auswahl, CKla* klasse, int jahrgang, CSeitenLayout& layout,
                            CSchrift& schrift, QWidget* parent = nullptr);

    void OnAuswahl();
    void OnLayout();
    void OnSeite();
    void UpdateAuswahl();

    [[nodiscard]] const std::vector<CKurs*>& Kurse() const { return m_apKurse; }
    int m_nErsteWiederholen = 0;
    int m_nAusrichtung = 0;
    int m_nSeitenbreite = 0;

    [[nodiscard]] QGroupBox& KurseGruppe() const { return *m_pGruppe; }
    [[nodiscard]] QPushButton& DetailsKnopf() const { return *m_pDetails; }

private:
    std::vector<CKursSchluessel>& m_rAuswahl;
    CKla* m_pKlasse = nullptr;  // not owned
    int m_nJahrgang = 0;
    CSeitenLayout& m_rLayout;
    CSchrift& m_rSchrift;
    std::vector<CKurs*> m_apKurse;
    QGroupBox* m_pGruppe = nullptr;
    QPushButton* m_pDetails = nullptr;
};
