#pragma once
// CDlgPropertySheet: the base of the program's modal settings sheets: pages
// on tabs, OK, Cancel and Help with the program's own texts. OK applies the
// pages that were shown, in order, up to the first that refuses, and sets
// the document modified whatever the result. A page also takes its values
// over whenever the user leaves it for another page, so a later Cancel does
// not take them back. Closing the sheet records the database action of its
// kind and clears the current access right.
//
// CPropertyPageHorix: a page that sits in a view of a child frame rather
// than in a modal sheet; the shortcuts of the main window keep working
// while the focus is on one of its controls.

#include <functional>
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
    // The page's data exchange in save direction: its checks, then
    // Speichern. False when the page refuses (it has told the user why).
    virtual bool Anwenden()
    {
        Speichern();
        return true;
    }
};

class CPropertyPageHorix : public CDlgPropertyPage {
    Q_OBJECT
public:
    explicit CPropertyPageHorix(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
};

class CDlgPropertySheet : public QDialog {
    Q_OBJECT
public:
    // Database-action kinds: the action that closing the sheet records.
    static constexpr int kAktionKeine = 0;

    CDlgPropertySheet(const std::string& titel, QWidget* parent, int startSeite);
    ~CDlgPropertySheet() override;

    // Pages are added by the derived sheet, in order; the sheet owns them.
    void AddPage(CDlgPropertyPage* seite, const std::string& name);
    // A page of another widget class with its data exchange (true: taken
    // over, false: refused); an empty exchange takes nothing over.
    void AddPage(QWidget* seite, const QString& name, std::function<bool()> anwenden);
    // Kind 1, 2 or 3: closing the sheet records database action 3, 23 or
    // 24; any other kind records action 0.
    void SetDbAktionArt(int art) { m_nDbAktionArt = art; }
    [[nodiscard]] int GetDbAktionArt() const { return m_nDbAktionArt; }
    // The help topic of a page (0: no help); the Help button asks for
    // 0x20000 plus the topic of the active page.
    [[nodiscard]] virtual int GetHilfeId(int seite) const;
    [[nodiscard]] int GetHilfeKontext() const;

    // Applies every shown page in order while none refused; sets the
    // document modified. False when a page refused.
    virtual bool ApplyAllPages();

    [[nodiscard]] QTabWidget& Seiten() const { return *m_pSeiten; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }
    [[nodiscard]] QPushButton& UebernehmenKnopf() const { return *m_pUebernehmen; }
    [[nodiscard]] QPushButton& HilfeKnopf() const { return *m_pHilfe; }

    // Makes the start page current; call after adding the pages.
    void StartSeiteZeigen();
    // OK: the sheet ends only when every shown page took its values.
    void accept() override;
    void done(int ergebnis) override;

private:
    void SeiteVerlassen(int neu);

    QTabWidget* m_pSeiten = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pUebernehmen = nullptr;
    QPushButton* m_pHilfe = nullptr;
    struct SSeite {
        QWidget* widget = nullptr;  // owned by the tabs
        std::function<bool()> anwenden;
        bool gezeigt = false;       // the page was current once
    };
    static bool SeiteAnwenden(const SSeite& seite);
    std::vector<SSeite> m_aSeiten;
    int m_nStartSeite = 0;
    int m_nAktuell = -1;
    int m_nDbAktionArt = kAktionKeine;
    bool m_bBeendet = false;
};
