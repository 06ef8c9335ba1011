#pragma once
// The booking window (type 29282): the room bookings fetched from the web
// timetable server in a grid of ten columns, with the take-over into
// substitution planning, "Refresh", "Kopieren" (Ctrl+C) and "Schließen".
// Its column order and placement are kept in the views file, section
// "RBImport". Only one booking window is open at a time.

#include <QWidget>

#include <vector>

#include "publishing/webserver_buchungen.h"

class QTableWidget;
class QPushButton;

class CRBImportWnd final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFensterTyp = 29282;
    static constexpr int kSpalten = 10;

    CRBImportWnd(std::vector<CRaumBuchung> buchungen, QWidget* owner);
    ~CRBImportWnd() override;

    [[nodiscard]] QTableWidget& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton& Uebernehmen() const { return *m_pUebernehmen; }
    [[nodiscard]] const std::vector<CRaumBuchung>& Buchungen() const { return m_aBuchungen; }

    // Header row and one row per booking, columns sized to their contents.
    void Fuellen();
    // Frees the bookings; the grid keeps only its header row.
    void Refresh();
    // The grid's text (header and selected rows, cells tab-separated).
    [[nodiscard]] std::string GridText() const;
    void Kopieren() const;
    void OnUebernehmen();

private:
    void SpaltenfolgeLesen();
    void SpaltenfolgeSchreiben() const;

    std::vector<CRaumBuchung> m_aBuchungen;
    QTableWidget* m_pGrid = nullptr;
    QPushButton* m_pUebernehmen = nullptr;
};

// Opens the booking window for the bookings, closing one that is open.
CRBImportWnd* OpenRBImportWindow(std::vector<CRaumBuchung> buchungen, QWidget* owner);
// The open booking window; null when none.
CRBImportWnd* FindRBImportWindow();
