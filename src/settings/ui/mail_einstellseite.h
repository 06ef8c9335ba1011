#pragma once
// CPPMailSettings: the page "E-Mail" of the miscellaneous settings: the mail
// system, the SMTP server, sender and log-in, the mail log and the SMS
// gateway, stored in the program profile, section "InfoMail"; the mail
// system, the logging switch and the log file are also set live in the Info
// output context. Only SMTP is offered on this system. The password goes to
// the user's key store (or is held for this run), never into the profile:
// the box shows "*****" for a held password and keeps it while it stays so;
// an emptied box removes it.

#include <functional>
#include <optional>
#include <string>

#include "settings/ui/dlgpropertysheet.h"

class CInfoAusgabe;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CPPMailSettings : public CDlgPropertyPage {
    Q_OBJECT
public:
    // What the password box shows for a held password.
    static constexpr const char* kPasswortMaske = "*****";

    // The log file chooser: start file; none when cancelled.
    using LogWahl = std::function<std::optional<std::string>(const std::string& start)>;
    // Opens a file with the desktop's program for it.
    using DateiOeffner = std::function<void(const std::string& pfad)>;

    // Binds the mail layer (40206.1, 40095.1 when that fails) and reads the
    // nine keys; empty helpers: the program's file dialog and the desktop.
    CPPMailSettings(QWidget* parent, CInfoAusgabe& info, LogWahl wahl = {}, DateiOeffner oeffner = {});

    // Writes the keys and the live values in the order of the page's data
    // exchange; the password into the key store.
    void Speichern() override;

    // The log-in check box: takes the data over, then enables the log-in
    // edits with it.
    void OnAnmeldung();
    // Button 16705: a new log file from the chooser.
    void OnLogWaehlen();
    // Label 16704: the log file opened.
    void OnLogOeffnen();

    [[nodiscard]] QRadioButton& MethodenKnopf(int methode) const;
    [[nodiscard]] QLineEdit& Server() const { return *m_pServer; }
    [[nodiscard]] QLineEdit& Absender() const { return *m_pAbsender; }
    [[nodiscard]] QCheckBox& Anmeldung() const { return *m_pAnmeldung; }
    [[nodiscard]] QLineEdit& Benutzer() const { return *m_pBenutzer; }
    [[nodiscard]] QLineEdit& Passwort() const { return *m_pPasswort; }
    [[nodiscard]] QCheckBox& Logging() const { return *m_pLogging; }
    [[nodiscard]] QLineEdit& LogDatei() const { return *m_pLogDatei; }
    [[nodiscard]] QLineEdit& SmsUrl() const { return *m_pSmsUrl; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void MethodeAnwenden();

    CInfoAusgabe& m_Info;
    LogWahl m_fnWahl;
    DateiOeffner m_fnOeffner;
    int m_nMethode = 0;
    int m_nVerfuegbar = 0;
    // The account the held password belongs to, as read.
    std::string m_strServerGehalten;
    std::string m_strBenutzerGehalten;
    bool m_bPasswortGehalten = false;

    QRadioButton* m_pSimpleMapi = nullptr;
    QRadioButton* m_pMapi = nullptr;
    QRadioButton* m_pSmtp = nullptr;
    QGroupBox* m_pSmtpGruppe = nullptr;
    QLineEdit* m_pServer = nullptr;
    QLineEdit* m_pAbsender = nullptr;
    QLabel* m_pAbsenderLabel = nullptr;
    QCheckBox* m_pAnmeldung = nullptr;
    QLineEdit* m_pBenutzer = nullptr;
    QLineEdit* m_pPasswort = nullptr;
    QCheckBox* m_pLogging = nullptr;
    QLineEdit* m_pLogDatei = nullptr;
    QLabel* m_pLogLabel = nullptr;
    QLineEdit* m_pSmsUrl = nullptr;
};
