#pragma once
// The two list dialogs of the format transfer (template 4015
// "Formatauswahl"): the multiple choice of transfer entries and the single
// choice of one timetable format or mask.

#include <QDialog>

#include <cstdint>

#include "interfaces/kvfseiten.h"

class CElement0;
class CVSFlexGrid;
class QLabel;

// Multiple choice: one row per entry, several rows selectable.
class CKvfListDlg : public QDialog {
    Q_OBJECT

public:
    CKvfListDlg(CKvfListenAuswahl& auswahl, QWidget* parent = nullptr);
    [[nodiscard]] CVSFlexGrid& Gitter() const { return *m_pGitter; }

    void accept() override;

private:
    CKvfListenAuswahl& m_Auswahl;
    CVSFlexGrid* m_pGitter = nullptr;
};

// Single choice of a timetable format or mask; GetFormat after OK.
class CFormatAuswahlDlg : public QDialog {
    Q_OBJECT

public:
    CFormatAuswahlDlg(char art, std::uint16_t typ, const CElement0* vorwahl, QWidget* parent = nullptr);
    [[nodiscard]] CElement0* GetFormat() const { return m_Auswahl.GetFormat(); }
    [[nodiscard]] CVSFlexGrid& Gitter() const { return *m_pGitter; }

    void accept() override;

private:
    CFormatAuswahl m_Auswahl;
    CVSFlexGrid* m_pGitter = nullptr;
};
