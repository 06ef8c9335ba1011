#pragma once
// The import/export property sheet: pages in tabs, OK runs the shown
// page's action and closes the sheet when it is done, Cancel closes it. The
// shown page is stored under "PropSheet"/<key> and the sheet starts there.

#include <QDialog>
#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// A page of the sheet; Run returns 0 when done, 1 when cancelled or failed.
class CImExPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    virtual int Run() = 0;
};

// A page with a file path and a button that chooses the file.
class CImportPropertyPage : public CImExPage {
    Q_OBJECT

public:
    // `filter`: the file-dialog filters; `speichern`: a file to write.
    CImportPropertyPage(const std::string& pfad, const QStringList& filter, bool speichern, QWidget* parent = nullptr);
    [[nodiscard]] std::string GetPfad() const;
    [[nodiscard]] QLineEdit& PfadFeld() const { return *m_pPfad; }

protected:
    QLineEdit* m_pPfad = nullptr;
};

// An export page: an optional folder field with its browse button, the
// page's own controls (added by the derived page to Inhalt()), a progress
// label and bar, and the export button, which runs Export and closes the
// sheet when it returns 0. The sheet's OK only closes it.
class CExportPropertyPage : public CImExPage {
    Q_OBJECT

public:
    // `ordner`: the folder the field starts with; without `mitOrdner` the
    // page has no folder field.
    CExportPropertyPage(bool mitOrdner, const std::string& ordner, QWidget* parent = nullptr);
    // 0 when done (the sheet closes), else the sheet stays.
    virtual int Export() = 0;
    int Run() override { return 0; }

    [[nodiscard]] std::string GetOrdner() const;
    [[nodiscard]] QLineEdit* OrdnerFeld() const { return m_pOrdner; }
    [[nodiscard]] QVBoxLayout& Inhalt() const { return *m_pInhalt; }
    [[nodiscard]] QPushButton& ExportKnopf() const { return *m_pExport; }
    [[nodiscard]] QProgressBar& Fortschritt() const { return *m_pFortschritt; }
    [[nodiscard]] QLabel& FortschrittText() const { return *m_pText; }

protected:
    // The export button pressed: Export, and the sheet closes on 0.
    virtual void OnExport();

private:
    QLineEdit* m_pOrdner = nullptr;
    QVBoxLayout* m_pInhalt = nullptr;
    QLabel* m_pText = nullptr;
    QProgressBar* m_pFortschritt = nullptr;
    QPushButton* m_pExport = nullptr;
};

class CImExPropertySheet : public QDialog {
    Q_OBJECT

public:
    CImExPropertySheet(const std::string& titel, QWidget* parent, int startSeite, std::string schluessel);
    void AddPage(CImExPage* seite, const std::string& titel);
    // Shows the start page (once every page is added).
    void Starten();
    [[nodiscard]] QTabWidget& Reiter() const { return *m_pReiter; }

    void accept() override;

private:
    QTabWidget* m_pReiter = nullptr;
    int m_nStart;
    std::string m_strSchluessel;
};
