#pragma once
// CDlgKlausurDruck: the print choice of the exam lists ("Klausurdruck"):
// the list in a combo box, print with lesson numbers, the page set-up, the
// caption layout, the lists per page of list 204, and OK, HTML and Cancel.
// CKlausurDruckDialogUi runs it for CKlausurListe::Drucken while the
// interface is up.

#include <array>

#include <QDialog>

#include "report/klausurdruck.h"

class CKlausurListe;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class CDlgKlausurDruck final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdListe = 16162;
    static constexpr int kIdDetails = 16155;
    static constexpr int kIdLayout = 16156;
    static constexpr int kIdSeite = 16161;
    static constexpr int kIdUntNummer = 16706;

    // Shows the choice; the exam list's page layout, font and lists per
    // page are edited in place.
    CDlgKlausurDruck(const CKlausurDruckWahl& wahl, CKlausurListe& klausuren, QWidget* parent = nullptr);

    // The chosen list (200 + combo index) and the options as the dialog ended.
    [[nodiscard]] CKlausurDruckWahl Wahl() const;
    [[nodiscard]] int GetListe() const { return 200 + m_nListe; }

    // The list index changed: title and the HTML and details buttons follow.
    void OnListe(int index);
    void OnSeiteEinrichten();
    void OnLayout();
    void OnDetails();
    void OnHtml();
    void accept() override;

    [[nodiscard]] QComboBox& Kombi() const { return *m_pKombi; }
    [[nodiscard]] QCheckBox& UntNummer() const { return *m_pUntNummer; }
    [[nodiscard]] QPushButton& HtmlKnopf() const { return *m_pHtml; }
    [[nodiscard]] QPushButton& DetailsKnopf() const { return *m_pDetails; }
    [[nodiscard]] QPushButton& LayoutKnopf() const { return *m_pLayout; }
    [[nodiscard]] QPushButton& SeiteKnopf() const { return *m_pSeite; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }

private:
    void WerteUebernehmen();

    CKlausurListe& m_Klausuren;
    int m_nListe = 0;
    bool m_bUntNummer = true;
    std::array<int, 3> m_aWerte{};
    QLabel* m_pListart = nullptr;
    QComboBox* m_pKombi = nullptr;
    QCheckBox* m_pUntNummer = nullptr;
    QPushButton* m_pDetails = nullptr;
    QPushButton* m_pLayout = nullptr;
    QPushButton* m_pSeite = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pHtml = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
};

// The dialog as the exam lists' print choice asks it; report/ui's module
// registers it.
class CKlausurDruckDialogUi final : public IKlausurDruckDialog {
public:
    explicit CKlausurDruckDialogUi(QWidget* owner = nullptr);
    ~CKlausurDruckDialogUi() override;
    CKlausurDruckDialogUi(const CKlausurDruckDialogUi&) = delete;
    CKlausurDruckDialogUi& operator=(const CKlausurDruckDialogUi&) = delete;

    void SetOwner(QWidget* owner) { m_pOwner = owner; }
    int Ausfuehren(CKlausurDruckWahl& wahl, CKlausurListe& liste) override;

private:
    QWidget* m_pOwner = nullptr;
};
