#pragma once
// CDiverseEinst: the sheet "Diverse Einstellungen" that gathers the
// settings pages of several subsystems in one modal dialog. Each page is
// made by the factory its subsystem registers under the page's class name;
// a page nobody registered yet is an empty placeholder with the dialog's
// name.

#include <functional>
#include <string_view>

#include <QDialog>

class QTabWidget;

// A settings page: its widget (the sheet takes it over) and what it does
// when the sheet is confirmed.
struct SDiverseSeiteWidget {
    QWidget* widget = nullptr;
    std::function<void()> uebernehmen;
};
using DiverseSeitenFabrik = std::function<SDiverseSeiteWidget(QWidget* parent)>;
// Registers (or with an empty factory removes) the factory of a page.
void RegisterDiverseSeite(std::string_view klasse, DiverseSeitenFabrik fabrik);
// Registers the pages of the subsystems built so far (the value
// calculation's).
void DiverseSeitenAnmelden();

class CDiverseEinst : public QDialog {
    Q_OBJECT
public:
    // Starts on the first page; the caption is text 9210 line 1.
    explicit CDiverseEinst(QWidget* parent);
    ~CDiverseEinst() override;

    // Command 30091 (its access right is checked by the command's guard):
    // shows the sheet modally; after OK the pages take over their settings.
    static void Run(QWidget* parent);

    [[nodiscard]] QTabWidget& Seiten() const { return *m_pSeiten; }
    // The help id of the page at the index.
    [[nodiscard]] int GetPageHelpId(int index) const;
    void accept() override;

private:
    QTabWidget* m_pSeiten = nullptr;
    std::vector<std::string_view> m_aKlassen;
    std::vector<std::function<void()>> m_aUebernehmen;
};
