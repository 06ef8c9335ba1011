#pragma once
// CPPDateiablage: the page "Dateiablage" of the miscellaneous settings: the
// default folder of each kind of file, one row per kind. Choosing and
// clearing change only the page; the page writes all eight folders to the
// program profile when the sheet applies it or the user leaves it.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "base/dateiablage.h"
#include "settings/ui/dlgpropertysheet.h"

class QPushButton;
class QTableWidget;

class CPPDateiablage : public CDlgPropertyPage {
    Q_OBJECT
public:
    // The folder chooser: title and start folder; none when cancelled.
    using OrdnerWahl = std::function<std::optional<std::string>(const std::string& titel, const std::string& start)>;

    // Reads the eight folders; `wahl` empty: the program's folder chooser.
    explicit CPPDateiablage(QWidget* parent, OrdnerWahl wahl = {});

    // Writes all eight folders, in kind order, empty ones as empty texts.
    void Speichern() override;

    // Button 16225: the current data row's folder from the chooser.
    void OnBearbeiten();
    // Button 16405 and Delete: the current data row's folder becomes empty.
    void OnLoeschen();

    [[nodiscard]] const std::string& Ordner(int art) const { return m_aOrdner[static_cast<std::size_t>(art)]; }
    [[nodiscard]] QTableWidget& Tabelle() const { return *m_pTabelle; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // The kind of the current row; -1 when no data row is current.
    [[nodiscard]] int AktuelleArt() const;
    void ZeileSetzen(int art);

    std::array<std::string, kAblageArten> m_aOrdner;
    OrdnerWahl m_fnWahl;
    QTableWidget* m_pTabelle = nullptr;
};
