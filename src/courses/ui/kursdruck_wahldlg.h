#pragma once
// CKurswahlDruckDlg: the print dialog of the two course-choice windows
// ("Kurswahlen Druck"). The student variant chooses students and the
// options of the student choice list; the course variant chooses courses
// and the lists per page of the course-student list. Heading fields, page
// layout, font and layout numbers are the window's; the selection is
// offered as names with their ticks. Ends with OK or Cancel (the HTML
// button stays hidden).

#include <array>
#include <string>
#include <vector>

#include <QDialog>

#include "courses/kursliste_berichte.h"

class CObjListe;
class CSchrift;
class CSeitenLayout;
class QGroupBox;
class QPushButton;

class CKurswahlDruckDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdHtml = 16325;

    // `kursVariante`: courses ('c') instead of students ('T').
    CKurswahlDruckDlg(bool kursVariante, QWidget* parent = nullptr);

    // The window's page layout and font, edited in place.
    void SetSeite(CSeitenLayout* layout, CSchrift* schrift);
    void SetUeberschrift(CObjListe* felder, CKurswahlDruckWerte* werte);
    // The offered entries and which are chosen (an empty choice: all).
    void SetAuswahl(std::vector<std::string> namen, std::vector<bool> gewaehlt);
    [[nodiscard]] const std::vector<bool>& Gewaehlt() const { return m_aGewaehlt; }

    void OnAuswahl();
    void OnDetails();
    void OnUeberschrift();
    void OnLayout();
    void OnSeite();

    // Caption orientation and first-label-column flag, taken back by the caller.
    std::array<int, 2> m_aLayout{};
    int m_nSeitenbreite = 0;  // the page set-up's page-width restriction

    [[nodiscard]] QGroupBox& AuswahlGruppe() const { return *m_pGruppe; }
    [[nodiscard]] QPushButton& DetailsKnopf() const { return *m_pDetails; }
    [[nodiscard]] QPushButton& HtmlKnopf() const { return *m_pHtml; }

private:
    void Zusammenfassung();

    bool m_bKurse = false;
    CSeitenLayout* m_pLayout = nullptr;  // not owned
    CSchrift* m_pSchrift = nullptr;      // not owned
    CObjListe* m_pFelder = nullptr;      // not owned
    CKurswahlDruckWerte* m_pWerte = nullptr;  // not owned
    std::vector<std::string> m_aNamen;
    std::vector<bool> m_aGewaehlt;
    QGroupBox* m_pGruppe = nullptr;
    QPushButton* m_pDetails = nullptr;
    QPushButton* m_pHtml = nullptr;
};
