#include "settings/ui/mail_einstellseite.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "publishing/infoausgabe.h"
#include "publishing/mail_bibliothek.h"
#include "substitution/mail_konto.h"

namespace {

std::string MailSeiteText(const QLineEdit* edit) { return edit->text().toStdString(); }

QLineEdit* MailSeiteEdit(QWidget* eltern, const char* id, const std::string& wert)
{
    auto* edit = new QLineEdit(QtText(wert), eltern);
    edit->setObjectName(QString::fromLatin1(id));
    return edit;
}

QLabel* MailSeiteLabel(QWidget* eltern, const char* id, int nr, int zeile)
{
    auto* label = new QLabel(QtText(LinguaText(nr, zeile)), eltern);
    label->setObjectName(QString::fromLatin1(id));
    return label;
}

}  // namespace

CPPMailSettings::CPPMailSettings(QWidget* parent, CInfoAusgabe& info, LogWahl wahl, DateiOeffner oeffner)
    : CDlgPropertyPage(parent), m_Info(info), m_fnWahl(std::move(wahl)), m_fnOeffner(std::move(oeffner))
{
    setWindowTitle(QStringLiteral("E-Mail"));
    if (!m_fnWahl) {
        m_fnWahl = [this](const std::string& start) -> std::optional<std::string> {
            QFileDialog dlg(this, QtText(LinguaText(40356, 3)), QtText(start.substr(0, 512)));
            dlg.setNameFilter(QtText(LinguaText(8048, 2)) + QStringLiteral(" (*)"));
            dlg.setDefaultSuffix(QStringLiteral("log"));
            dlg.setAcceptMode(QFileDialog::AcceptSave);
            dlg.setOption(QFileDialog::DontConfirmOverwrite);
            if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
            return dlg.selectedFiles().front().toStdString();
        };
    }
    if (!m_fnOeffner) {
        m_fnOeffner = [](const std::string& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(QtText(pfad))); };
    }

    // Bind the mail layer; the page opens in any case.
    if (const int ergebnis = m_Info.LoadMailDll(); ergebnis == 16) {
        ShowMeldung(40206);
    } else if (ergebnis != 0) {
        ShowMeldung(40095);
    }

    const CHApp* app = CHApp::Get();
    const auto text = [app](const char* schluessel, const char* vorgabe) {
        return app != nullptr ? app->GetSettingString(kMailSektion, schluessel, vorgabe, 1) : std::string(vorgabe);
    };
    const auto zahl = [app](const char* schluessel, int vorgabe) {
        return app != nullptr ? app->GetSettingInt(kMailSektion, schluessel, vorgabe, 1) : vorgabe;
    };
    m_nMethode = zahl("mailsystem", 0);
    if (m_nMethode == 0) {
        const int standard = m_Info.Mail().GetDefaultMailClient();
        m_nMethode = standard == 2 ? kMailSimpleMapi : standard == 3 ? kMailMapi : kMailSmtp;
    }
    m_nVerfuegbar = m_Info.Mail().Mail_GetAvailableMapi();

    // A clear password left in the profile moves into the key store first.
    CMailPasswoerter& passwoerter = m_Info.MailPasswoerter();
    passwoerter.KlartextUebernehmen();
    m_strServerGehalten = text("mailserver", "");
    m_strBenutzerGehalten = text("AuthUser", "");
    const std::optional<std::string> gehalten = passwoerter.Holen(m_strServerGehalten, m_strBenutzerGehalten);
    m_bPasswortGehalten = gehalten.has_value() && !gehalten->empty();

    auto* layout = new QVBoxLayout(this);
    auto* systemGruppe = new QGroupBox(QtText(LinguaText(40355, 1)), this);
    systemGruppe->setObjectName(QStringLiteral("16692"));
    auto* systemLayout = new QVBoxLayout(systemGruppe);
    m_pSimpleMapi = new QRadioButton(QtText(LinguaText(40355, 2)), systemGruppe);
    m_pSimpleMapi->setObjectName(QStringLiteral("16693"));
    m_pMapi = new QRadioButton(QtText(LinguaText(40355, 3)), systemGruppe);
    m_pMapi->setObjectName(QStringLiteral("16694"));
    m_pSmtp = new QRadioButton(QtText(LinguaText(40355, 4)), systemGruppe);
    m_pSmtp->setObjectName(QStringLiteral("16695"));
    for (QRadioButton* knopf : {m_pSimpleMapi, m_pMapi, m_pSmtp}) systemLayout->addWidget(knopf);
    layout->addWidget(systemGruppe);

    m_pSmtpGruppe = new QGroupBox(QtText(LinguaText(40355, 4)), this);
    m_pSmtpGruppe->setObjectName(QStringLiteral("16696"));
    auto* smtp = new QGridLayout(m_pSmtpGruppe);
    m_pServer = MailSeiteEdit(m_pSmtpGruppe, "16697", text("mailserver", ""));
    m_pAbsender = MailSeiteEdit(m_pSmtpGruppe, "16699", text("sender", ""));
    m_pAbsenderLabel = MailSeiteLabel(m_pSmtpGruppe, "16700", 40357, 2);
    smtp->addWidget(MailSeiteLabel(m_pSmtpGruppe, "16698", 40357, 1), 0, 0);
    smtp->addWidget(m_pServer, 0, 1);
    smtp->addWidget(m_pAbsenderLabel, 1, 0);
    smtp->addWidget(m_pAbsender, 1, 1);
    m_pAnmeldung = new QCheckBox(QtText(LinguaText(40357, 3)), m_pSmtpGruppe);
    m_pAnmeldung->setObjectName(QStringLiteral("17017"));
    m_pAnmeldung->setChecked(zahl("NeedsAuth", 0) != 0);
    smtp->addWidget(m_pAnmeldung, 2, 0, 1, 2);
    m_pBenutzer = MailSeiteEdit(m_pSmtpGruppe, "17018", m_strBenutzerGehalten);
    m_pPasswort = MailSeiteEdit(m_pSmtpGruppe, "17020", m_bPasswortGehalten ? kPasswortMaske : "");
    m_pPasswort->setEchoMode(QLineEdit::Password);
    smtp->addWidget(MailSeiteLabel(m_pSmtpGruppe, "17019", 40391, 2), 3, 0);
    smtp->addWidget(m_pBenutzer, 3, 1);
    smtp->addWidget(MailSeiteLabel(m_pSmtpGruppe, "17021", 11632, 1), 4, 0);
    smtp->addWidget(m_pPasswort, 4, 1);
    layout->addWidget(m_pSmtpGruppe);

    auto* logGruppe = new QGroupBox(QtText(LinguaText(40356, 1)), this);
    logGruppe->setObjectName(QStringLiteral("16701"));
    auto* log = new QGridLayout(logGruppe);
    m_pLogging = new QCheckBox(QtText(LinguaText(40356, 2)), logGruppe);
    m_pLogging->setObjectName(QStringLiteral("16702"));
    m_pLogging->setChecked(zahl("logging", 1) != 0);
    log->addWidget(m_pLogging, 0, 0, 1, 3);
    m_pLogLabel = MailSeiteLabel(logGruppe, "16704", 40356, 3);
    m_pLogLabel->setCursor(Qt::PointingHandCursor);
    m_pLogLabel->installEventFilter(this);
    m_pLogDatei = MailSeiteEdit(logGruppe, "16703", text("logfile", "Horix_Mail.log"));
    m_pLogLabel->setBuddy(m_pLogDatei);
    auto* waehlen = new QPushButton(QStringLiteral("..."), logGruppe);
    waehlen->setObjectName(QStringLiteral("16705"));
    log->addWidget(m_pLogLabel, 1, 0);
    log->addWidget(m_pLogDatei, 1, 1);
    log->addWidget(waehlen, 1, 2);
    layout->addWidget(logGruppe);

    auto* smsGruppe = new QGroupBox(QtText(LinguaText(40354, 2)), this);
    smsGruppe->setObjectName(QStringLiteral("17040"));
    auto* sms = new QHBoxLayout(smsGruppe);
    sms->addWidget(MailSeiteLabel(smsGruppe, "17042", 40368, 1));
    m_pSmsUrl = MailSeiteEdit(smsGruppe, "17041", text("SMSUrl", ""));
    sms->addWidget(m_pSmsUrl);
    layout->addWidget(smsGruppe);
    layout->addStretch(1);

    m_pBenutzer->setEnabled(m_pAnmeldung->isChecked());
    m_pPasswort->setEnabled(m_pAnmeldung->isChecked());
    MethodenKnopf(m_nMethode).setChecked(true);
    MethodeAnwenden();

    for (const auto& [knopf, methode] : {std::pair{m_pSimpleMapi, kMailSimpleMapi}, std::pair{m_pMapi, kMailMapi},
                                         std::pair{m_pSmtp, kMailSmtp}}) {
        connect(knopf, &QRadioButton::clicked, this, [this, m = methode] {
            m_nMethode = m;
            MethodeAnwenden();
        });
    }
    connect(m_pAnmeldung, &QCheckBox::clicked, this, &CPPMailSettings::OnAnmeldung);
    connect(waehlen, &QPushButton::clicked, this, &CPPMailSettings::OnLogWaehlen);
}

QRadioButton& CPPMailSettings::MethodenKnopf(int methode) const
{
    if (methode == kMailSimpleMapi) return *m_pSimpleMapi;
    if (methode == kMailMapi) return *m_pMapi;
    return *m_pSmtp;
}

void CPPMailSettings::MethodeAnwenden()
{
    const bool smtp = m_nMethode == kMailSmtp;
    m_pSmtpGruppe->setEnabled(smtp);
    m_pAbsenderLabel->setEnabled(smtp);
    m_pSimpleMapi->setEnabled((m_nVerfuegbar & kMailSimpleMapi) != 0);
    m_pMapi->setEnabled((m_nVerfuegbar & kMailMapi) != 0);
}

void CPPMailSettings::OnAnmeldung()
{
    Speichern();
    m_pBenutzer->setEnabled(m_pAnmeldung->isChecked());
    m_pPasswort->setEnabled(m_pAnmeldung->isChecked());
}

void CPPMailSettings::OnLogWaehlen()
{
    if (const auto neu = m_fnWahl(MailSeiteText(m_pLogDatei))) m_pLogDatei->setText(QtText(*neu));
}

void CPPMailSettings::OnLogOeffnen() { m_fnOeffner(MailLogPfad(MailSeiteText(m_pLogDatei))); }

bool CPPMailSettings::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == m_pLogLabel && event->type() == QEvent::MouseButtonRelease) {
        OnLogOeffnen();
        return true;
    }
    return CDlgPropertyPage::eventFilter(objekt, event);
}

void CPPMailSettings::Speichern()
{
    const CHApp* app = CHApp::Get();
    if (m_pSimpleMapi->isChecked()) m_nMethode = kMailSimpleMapi;
    else if (m_pMapi->isChecked()) m_nMethode = kMailMapi;
    else m_nMethode = kMailSmtp;
    const std::string server = MailSeiteText(m_pServer);
    const std::string benutzer = MailSeiteText(m_pBenutzer);
    const std::string logdatei = MailSeiteText(m_pLogDatei);
    const int logging = m_pLogging->isChecked() ? 1 : 0;
    if (app != nullptr) {
        app->WriteSettingString(kMailSektion, "mailserver", server, 1);
        app->WriteSettingString(kMailSektion, "sender", MailSeiteText(m_pAbsender), 1);
        app->WriteSettingString(kMailSektion, "logfile", logdatei, 1);
        app->WriteSettingInt(kMailSektion, "logging", logging, 1);
    }
    m_Info.m_nMailMethode = m_nMethode;
    m_Info.m_bMailLog = logging;
    m_Info.m_strMailLogDatei = logdatei;

    // The password: kept while the box shows the mask (under the account as
    // it is now), removed when emptied, else the new one.
    CMailPasswoerter& passwoerter = m_Info.MailPasswoerter();
    const std::string passwort = MailSeiteText(m_pPasswort);
    if (passwort == kPasswortMaske && m_bPasswortGehalten) {
        if (server != m_strServerGehalten || benutzer != m_strBenutzerGehalten) {
            const std::optional<std::string> alt = passwoerter.Holen(m_strServerGehalten, m_strBenutzerGehalten);
            passwoerter.Entfernen(m_strServerGehalten, m_strBenutzerGehalten);
            if (alt) passwoerter.Setzen(server, benutzer, *alt);
        }
    } else {
        passwoerter.Entfernen(m_strServerGehalten, m_strBenutzerGehalten);
        passwoerter.Entfernen(server, benutzer);
        if (!passwort.empty()) passwoerter.Setzen(server, benutzer, passwort);
        m_pPasswort->setText(passwort.empty() ? QString() : QString::fromLatin1(kPasswortMaske));
    }
    m_bPasswortGehalten = !passwort.empty();
    m_strServerGehalten = server;
    m_strBenutzerGehalten = benutzer;

    if (app != nullptr) {
        app->WriteSettingInt(kMailSektion, "mailsystem", m_nMethode, 1);
        app->WriteSettingInt(kMailSektion, "NeedsAuth", m_pAnmeldung->isChecked() ? 1 : 0, 1);
        app->WriteSettingString(kMailSektion, "AuthUser", benutzer, 1);
        app->WriteSettingString(kMailSektion, "AuthPw", "", 1);
        app->WriteSettingString(kMailSektion, "SMSUrl", MailSeiteText(m_pSmsUrl), 1);
    }
}
