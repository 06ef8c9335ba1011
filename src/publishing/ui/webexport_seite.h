#pragma once
// The web page of the Info sheet ("Borvalo", shown while Ctrl is held when
// the sheet opens): the web timetable server's profile, the start date of
// the substitution upload, the three uploads and the booking import. In
// test mode ("test" 1) three buttons switch between the profiles
// "Borvalo", "Borvalo2" and "Borvalo3" and the lesson upload is also put on
// the clipboard. The booking file page ("Raumreservierung", Shift held)
// imports "bkrooms.txt" from a folder.

#include <memory>
#include <string>

#include "interfaces/ui/imexsheet.h"
#include "publishing/ui/infoeinst_seiten.h"
#include "publishing/webserver_einstellungen.h"

// The page's line under the password: plain http carries the password's
// digest readable.
inline constexpr const char* kWebHttpHinweis =
    "Über http:// geht die Prüfsumme des Passworts lesbar durchs Netz; https:// verschlüsselt sie.";

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
struct CWebUploadErgebnis;

class CExportDBPropertyPage final : public CImExPage {
    Q_OBJECT

public:
    explicit CExportDBPropertyPage(QWidget* parent = nullptr);
    ~CExportDBPropertyPage() override;
    // The page has buttons of its own and no transfer of the sheet.
    int Transfer() override { return 0; }

    // The page's fields into the profile (the password box's digest rule),
    // then the profile and "pwsave" saved.
    void Uebernehmen();
    void OnStammdaten();
    void OnUnterricht();
    void OnVertretungen();
    // The booking import; on success the booking window opens and the sheet
    // closes.
    void OnImport();
    // Profile 1-3.
    void OnProfil(int nummer);

    [[nodiscard]] const CWebServerSettings& Profil() const { return m_Profil; }
    [[nodiscard]] bool TestModus() const { return m_bTest; }

private:
    void Zeigen();
    void Melden(const CWebUploadErgebnis& ergebnis);

    CWebServerSettings m_Profil;
    bool m_bTest = false;
    QLineEdit* m_pServer = nullptr;
    QSpinBox* m_pPort = nullptr;
    QLineEdit* m_pMandant = nullptr;
    QLineEdit* m_pUser = nullptr;
    QLineEdit* m_pPasswort = nullptr;
    QCheckBox* m_pSpeichern = nullptr;
    std::unique_ptr<CInfoStartDatum> m_pStart;
};

class CRaumReservierungPage final : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CRaumReservierungPage(QWidget* parent = nullptr);
    // Imports the booking file of the folder; 0 when it was read.
    int Transfer() override;
};

// The room queries of the planning show their steps in a progress window.
void WebFortschrittAnmelden();
