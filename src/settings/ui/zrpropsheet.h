#pragma once
// CZrPropSheet: the sheet of the time-grid window, a child of the window's
// view: up to four pages on a working copy of the time grid and the
// buttons OK (save and close), Cancel (close without saving), Apply (save)
// and Help. CZeitrasterForm: the view that holds the sheet and passes Copy
// and Paste to the days page.

#include <functional>
#include <memory>

#include <QWidget>

class CZrAllgSeite;
class CZrBearbeitung;
class CZrPausenSeite;
class CZrTageSeite;
class CZrVtrSeite;
class QPushButton;
class QTabWidget;

class CZrPropSheet : public QWidget {
    Q_OBJECT
public:
    explicit CZrPropSheet(QWidget* parent);
    ~CZrPropSheet() override;

    // OK and Apply: CZrBearbeitung::SaveZeitraster; a failed check shows
    // the page it failed on. 1 when saved (or nothing had changed).
    int SaveZeitraster();
    void OnOk();
    void OnApply();
    // The help context of the active page.
    [[nodiscard]] int GetHilfeKontext() const;

    [[nodiscard]] CZrBearbeitung& Bearbeitung() const { return *m_pBearbeitung; }
    [[nodiscard]] QTabWidget& Seiten() const { return *m_pSeiten; }
    [[nodiscard]] CZrAllgSeite* AllgSeite() const { return m_pAllg; }
    [[nodiscard]] CZrPausenSeite* PausenSeite() const { return m_pPausen; }
    [[nodiscard]] CZrTageSeite* TageSeite() const { return m_pTage; }
    [[nodiscard]] CZrVtrSeite* VtrSeite() const { return m_pVtr; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }
    [[nodiscard]] QPushButton& UebernehmenKnopf() const { return *m_pUebernehmen; }

    // Closes the window (OK after saving, Cancel); set by the view.
    std::function<void()> m_fnSchliessen;
    // Marks the window busy while the grid is taken over.
    std::function<void(bool)> m_fnBeschaeftigt;

private:
    void SeiteGewechselt(int neu);
    void Auffrischen();

    std::unique_ptr<CZrBearbeitung> m_pBearbeitung;
    QTabWidget* m_pSeiten = nullptr;
    CZrAllgSeite* m_pAllg = nullptr;
    CZrPausenSeite* m_pPausen = nullptr;
    CZrTageSeite* m_pTage = nullptr;
    CZrVtrSeite* m_pVtr = nullptr;
    QWidget* m_pTagePlatz = nullptr;  // the days page's tab until it is shown
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pUebernehmen = nullptr;
    int m_nAktuell = 0;
};

class CZeitrasterForm : public QWidget {
    Q_OBJECT
public:
    explicit CZeitrasterForm(QWidget* parent);

    // Makes the sheet at the first initial update.
    void OnInitialUpdate();
    [[nodiscard]] CZrPropSheet* Sheet() const { return m_pSheet; }
    // Copy (befehl::kKopieren) and Paste (befehl::kEinfuegen) go to the days page when it exists.
    void OnEditCopy();
    void OnEditPaste();

    // Closes the window's frame.
    std::function<void()> m_fnSchliessen;
    std::function<void(bool)> m_fnBeschaeftigt;

private:
    CZrPropSheet* m_pSheet = nullptr;
};
