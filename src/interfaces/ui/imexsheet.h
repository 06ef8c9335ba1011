#pragma once
// The import/export property sheet: pages in tabs, OK runs the shown
// page's action and closes the sheet when it is done, Cancel closes it. The
// shown page is stored under "PropSheet"/<key> and the sheet starts there.

#include <QDialog>
#include <QWidget>

#include <string>

class QLineEdit;
class QTabWidget;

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
