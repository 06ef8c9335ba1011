#pragma once
// CDlgPropertySheet: the base of the program's settings sheets: pages on
// tabs, OK, Cancel and Help. A page takes its values over when the sheet is
// confirmed and whenever the user leaves it for another page, so a later
// Cancel does not take them back. In database mode closing the sheet ends
// the database action of its kind.

#include <string>
#include <vector>

#include <QDialog>
#include <QWidget>

class QTabWidget;
class QPushButton;

// A page of a settings sheet.
class CDlgPropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit CDlgPropertyPage(QWidget* parent = nullptr) : QWidget(parent) {}
    // Writes the page's values back into the model.
    virtual void Speichern() = 0;
};

class CDlgPropertySheet : public QDialog {
    Q_OBJECT
public:
    // Database-action kinds: the action that closing the sheet ends.
    static constexpr int kAktionKeine = 0;

    CDlgPropertySheet(const std::string& titel, QWidget* parent, int startSeite);
    ~CDlgPropertySheet() override;

    // Pages are added by the derived sheet, in order; the sheet owns them.
    void AddPage(CDlgPropertyPage* seite, const std::string& name);
    // Kind 1, 2 or 3: closing the sheet ends database action 3, 23 or 24.
    void SetDbAktionArt(int art) { m_nDbAktionArt = art; }
    [[nodiscard]] int GetDbAktionArt() const { return m_nDbAktionArt; }
    // The help topic of a page (0: no help); the Help button asks for
    // 0x20000 plus the topic of the active page.
    [[nodiscard]] virtual int GetHilfeId(int seite) const;
    [[nodiscard]] int GetHilfeKontext() const;

    [[nodiscard]] QTabWidget& Seiten() const { return *m_pSeiten; }
    [[nodiscard]] QPushButton& HilfeKnopf() const { return *m_pHilfe; }

    // Makes the start page current; call after adding the pages.
    void StartSeiteZeigen();
    void accept() override;
    void done(int ergebnis) override;

private:
    void SeiteVerlassen(int neu);

    QTabWidget* m_pSeiten = nullptr;
    QPushButton* m_pHilfe = nullptr;
    std::vector<CDlgPropertyPage*> m_apSeiten;  // owned by the tabs
    int m_nStartSeite = 0;
    int m_nAktuell = -1;
    int m_nDbAktionArt = kAktionKeine;
};
