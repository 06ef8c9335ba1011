#pragma once
// The sheet of command befehl::kSuedtirolSollplan "IT Südtirol Plansoll": one export page with
// the export file and the Excel template the staffing plan is written
// from. The sheet remembers its page under "Suedtirol".

#include <functional>
#include <string>
#include <string_view>

#include "interfaces/ui/imexsheet.h"

// The shell's file dialog (open or save, title by text number, filter,
// default extension, the name in and out; IDOK on a choice). Without one
// the template's browse button chooses nothing.
using SuedtirolDateiDialog = std::function<int(bool oeffnen, int titel, std::string_view filter,
                                               std::string_view endung, std::string& name)>;
// Shows the written workbook to the user; without one nothing is shown.
using SuedtirolMappeZeigen = std::function<void(const std::string& pfad)>;

class CExportSuedtirolPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportSuedtirolPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;

    [[nodiscard]] QLineEdit& VorlageFeld() const { return *m_pVorlage; }
    [[nodiscard]] QPushButton& VorlageKnopf() const { return *m_pVorlageKnopf; }
    // The template's browse button.
    void OnBrowseVorlage();

    SuedtirolDateiDialog m_fnDateiDialog;
    SuedtirolMappeZeigen m_fnMappeZeigen;

private:
    QLineEdit* m_pVorlage = nullptr;
    QPushButton* m_pVorlageKnopf = nullptr;
};

void SuedtirolSheetFuellen(CImExPropertySheet& sheet, SuedtirolDateiDialog dateiDialog, SuedtirolMappeZeigen mappeZeigen);
// Command befehl::kSuedtirolSollplan.
void OnSuedtirol(QWidget* owner, SuedtirolDateiDialog dateiDialog, SuedtirolMappeZeigen mappeZeigen);
