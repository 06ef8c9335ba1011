#pragma once
// The import/export property sheet and the bases of its pages. Every
// interface shows one sheet with a page per direction; the sheet has a
// single closing button and remembers its active page under
// "PropSheet"/<key>. The import and export pages share their controls: the
// name of a file or folder with its browse button, a progress bar and one
// action button that checks the name and runs the page's Transfer (a core
// function, so that tests and batch runs need no window); the sheet closes
// when Transfer returns 0.

#include <QDialog>
#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// The common base of the pages.
class CImExPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The heading text (line 1 titles the chooser; -(n*100+line) names
    // another line), the chooser's filter as
    // pairs "description|pattern|...", the default extension and the name
    // mode (imexseite::kDatei, kOrdner or kOhneName). A page calls it after
    // it has put its remembered path into the name field.
    void InitPage(int headingText, std::string filter, std::string defaultExtension, int nameMode);
    // The page's own import or export; 0 on success.
    virtual int Transfer() = 0;
    // The choosers: 1 when the user chose a name (it is then in the field).
    virtual int OnBrowseFile();
    virtual int OnBrowseFolder();

    [[nodiscard]] int NamensModus() const { return m_nNamensModus; }
    [[nodiscard]] std::string GetPfad() const;
    void SetPfad(const std::string& pfad);
    // The shared controls; null on a page without them.
    [[nodiscard]] QLineEdit* PfadFeld() const { return m_pPfad; }
    [[nodiscard]] QLabel* NamensLabel() const { return m_pLabel; }
    [[nodiscard]] QPushButton* DurchsuchenKnopf() const { return m_pDurchsuchen; }
    [[nodiscard]] QPushButton& AktionsKnopf() const { return *m_pAktion; }
    [[nodiscard]] QProgressBar& Fortschritt() const { return *m_pFortschritt; }
    [[nodiscard]] QLabel& FortschrittText() const { return *m_pText; }
    // The place of the page's own controls, between name and progress.
    [[nodiscard]] QVBoxLayout& Inhalt() const { return *m_pInhalt; }

protected:
    // Builds the shared controls with the action button's text line of 9072
    // and its object name.
    void SteuerelementeAnlegen(int aktionsZeile, const char* aktionsName);
    // The label lines of 1601 for file and folder mode.
    virtual void Beschriften() {}
    // The action button pressed.
    virtual void OnAktion() {}
    // Ends the sheet with OK after a successful transfer.
    void SheetSchliessen(int ergebnis);
    // The chooser's filter in the file dialog's form, "All files" added.
    [[nodiscard]] QString DialogFilter() const;
    [[nodiscard]] QString Titel() const;

    int m_nHeadingText = 0;
    std::string m_strFilter;
    std::string m_strDefaultExtension;
    int m_nNamensModus = 1;

private:
    void OnDurchsuchen();

    QLabel* m_pLabel = nullptr;
    QLineEdit* m_pPfad = nullptr;
    QPushButton* m_pDurchsuchen = nullptr;
    QVBoxLayout* m_pInhalt = nullptr;
    QLabel* m_pText = nullptr;
    QProgressBar* m_pFortschritt = nullptr;
    QPushButton* m_pAktion = nullptr;
};

// An import page: "Importdatei" or "Importverzeichnis", "&Importieren".
class CImportPropertyPage : public CImExPage {
    Q_OBJECT

public:
    explicit CImportPropertyPage(QWidget* parent = nullptr);
    int OnBrowseFile() override;

protected:
    void Beschriften() override;
    void OnAktion() override;
};

// An export page: "Exportdatei" or "Exportverzeichnis", "&Exportieren".
class CExportPropertyPage : public CImExPage {
    Q_OBJECT

public:
    explicit CExportPropertyPage(QWidget* parent = nullptr);
    int OnBrowseFile() override;
    [[nodiscard]] QPushButton& ExportKnopf() const { return AktionsKnopf(); }

protected:
    void Beschriften() override;
    void OnAktion() override;
};

class CImExPropertySheet : public QDialog {
    Q_OBJECT

public:
    // `startSeite`: the page shown first; `schluessel`: the interface's key
    // under "PropSheet" (empty: the active page is not remembered).
    CImExPropertySheet(const std::string& titel, QWidget* parent, int startSeite, std::string schluessel);
    CImExPropertySheet(int titelText, QWidget* parent, int startSeite, std::string schluessel);
    // The remembered start page of the key, `vorgabe` at first.
    [[nodiscard]] static int StartSeite(const std::string& schluessel, int vorgabe = 0);

    void AddPage(CImExPage* seite, const std::string& titel);
    // Shows the start page (once every page is added).
    void Starten();
    [[nodiscard]] QTabWidget& Reiter() const { return *m_pReiter; }
    [[nodiscard]] QPushButton& SchliessenKnopf() const { return *m_pSchliessen; }

    // However the sheet ends, the active page is remembered.
    void done(int ergebnis) override;

private:
    QTabWidget* m_pReiter = nullptr;
    QPushButton* m_pSchliessen = nullptr;
    int m_nStart;
    std::string m_strSchluessel;
};
