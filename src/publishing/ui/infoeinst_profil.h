#pragma once
// The sheets of one Info profile. Their pages work on the profile itself:
// a page takes its values over when the user moves to another page and on
// OK, so Cancel keeps what the pages already took over. OK also stores the
// output folder in the program profile, makes a new profile active and
// names an unnamed one.

#include <QDialog>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

struct CInfoMonitorSettings;
struct CInfoStatischSettings;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// A page of a profile sheet.
class CInfoProfilSeite : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    // Writes the changed values into the profile; false when a value is
    // refused (the page stays).
    virtual bool Uebernehmen() = 0;
    // The page is shown again.
    virtual void Aktivieren() {}
};

// The tabs of a profile sheet with OK and Cancel.
class CInfoProfilSheet : public QDialog {
    Q_OBJECT

public:
    CInfoProfilSheet(const std::string& titel, QWidget* parent);
    void AddPage(CInfoProfilSeite* seite, const std::string& titel);
    [[nodiscard]] QTabWidget& Reiter() const { return *m_pReiter; }
    void accept() override;

protected:
    // The OK steps after the shown page took its values over.
    virtual void OkSchritte() = 0;

private:
    QTabWidget* m_pReiter = nullptr;
    int m_nAktuell = 0;
};

class CInfoStatischSheet final : public CInfoProfilSheet {
    Q_OBJECT

public:
    // `nummer`: 1-8.
    CInfoStatischSheet(CInfoStatischSettings& profil, int nummer, QWidget* parent = nullptr);

protected:
    void OkSchritte() override;

private:
    CInfoStatischSettings& m_Profil;
    int m_nNummer;
};

class CInfoMonitorSheet final : public CInfoProfilSheet {
    Q_OBJECT

public:
    CInfoMonitorSheet(CInfoMonitorSettings& profil, int nummer, QWidget* parent = nullptr);

protected:
    void OkSchritte() override;

private:
    CInfoMonitorSettings& m_Profil;
    int m_nNummer;
};
