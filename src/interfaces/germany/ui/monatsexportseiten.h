#pragma once
// The monthly exports: command befehl::kNrwMehrarbeit "Änderungsmitteilung LBV" (the NRW
// overtime accounting of six months from a chosen month into one file) and
// command befehl::kBremenAusfallstatistik "Bremen" (the cancellation statistics of a month into a copy
// of the statistics workbook in a folder). Both pages choose the month
// (1-12) with a spin box.

#include <filesystem>
#include <functional>
#include <string>

#include "interfaces/ui/imexsheet.h"

class QLineEdit;
class QSpinBox;

class CExportNRWMehrarbeitPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportNRWMehrarbeitPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QSpinBox& MonatsFeld() const { return *m_pMonat; }

private:
    QSpinBox* m_pMonat = nullptr;
};

class CExportBremenPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportBremenPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    // The template chooser; the chosen file goes into the template field.
    void OnVorlageWaehlen();

    [[nodiscard]] QSpinBox& MonatsFeld() const { return *m_pMonat; }
    [[nodiscard]] QLineEdit& VorlagenFeld() const { return *m_pVorlage; }

    // Asks for the template file (empty: none chosen); tests put their own
    // choice here.
    std::function<std::string(const std::string& bisher)> m_VorlageWaehlen;
    // Shows the written workbook (with the desktop's program for it).
    std::function<void(const std::string& mappe)> m_MappeZeigen;
    // The folder the statistics library is loaded from; empty: the
    // program's folder.
    std::filesystem::path m_ProgrammOrdner;

private:
    QSpinBox* m_pMonat = nullptr;
    QLineEdit* m_pVorlage = nullptr;
};

void NrwMehrarbeitSheetFuellen(CImExPropertySheet& sheet);
void BremenSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kNrwMehrarbeit.
void OnNrwMehrarbeit(QWidget* owner);
// Command befehl::kBremenAusfallstatistik.
void OnBremen(QWidget* owner);
