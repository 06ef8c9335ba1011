#include "publishing/ui/webexport_seite.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/happ.h"
#include "base/landcodepage.h"
#include "base/meldung.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "base/ui/fortschrittdlg.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "interfaces/imexseite.h"
#include "publishing/infoausgabe.h"
#include "publishing/ui/webbuchung_fenster.h"
#include "publishing/webexport_lauf.h"
#include "publishing/webraumbuchung.h"
#include "publishing/webraumbuchung_datei.h"
#include "publishing/webserver_abfrage.h"
#include "publishing/webserver_buchungen.h"

namespace {

// The window's part while a request runs off the interface thread: the
// share of the body sent, the window's events, and its Cancel.
bool WebFensterWarten(CFortschrittDlg* dlg, int prozent)
{
    if (dlg == nullptr) return false;
    if (prozent >= 0) dlg->SetPos(prozent, {});
    return dlg->PumpMessages();
}

// The progress window of a web request; its Cancel stops the request.
class CWebFortschrittFenster final : public IWebFortschritt {
public:
    explicit CWebFortschrittFenster(QWidget* owner) : m_pDlg(new CFortschrittDlg(owner, 0))
    {
        m_pDlg->SetRange(0, 100, 1);
        m_pDlg->show();
    }
    ~CWebFortschrittFenster() override
    {
        if (m_pDlg) m_pDlg->Zerstoeren();
    }
    CWebFortschrittFenster(const CWebFortschrittFenster&) = delete;
    CWebFortschrittFenster& operator=(const CWebFortschrittFenster&) = delete;
    void Text(std::string_view text) override
    {
        if (m_pDlg) m_pDlg->SetPos(-1, QtText(text));
    }
    bool WebWarten(int prozent) override { return WebFensterWarten(m_pDlg, prozent); }

private:
    QPointer<CFortschrittDlg> m_pDlg;
};

// The progress window of the room queries: opened by a query's first step
// over the active window, ended when the query is over; its Cancel stops
// the query.
class CWebFortschrittNachBedarf final : public IWebFortschritt {
public:
    ~CWebFortschrittNachBedarf() override { Fertig(); }
    void Text(std::string_view text) override
    {
        if (!m_pDlg) {
            m_pDlg = new CFortschrittDlg(QApplication::activeWindow(), 0);
            m_pDlg->SetRange(0, 100, 1);
            m_pDlg->show();
        }
        m_pDlg->SetPos(-1, QtText(text));
    }
    bool WebWarten(int prozent) override { return WebFensterWarten(m_pDlg, prozent); }
    void Fertig() override
    {
        if (m_pDlg) m_pDlg->Zerstoeren();
        m_pDlg = nullptr;
    }

private:
    QPointer<CFortschrittDlg> m_pDlg;
};

QString OhneKuerzel(const std::string& text) { return QtText(text).remove(QLatin1Char('&')); }

}  // namespace

CExportDBPropertyPage::CExportDBPropertyPage(QWidget* parent) : CImExPage(parent)
{
    setObjectName(QStringLiteral("borvalo"));
    if (const CHApp* app = CHApp::Get()) {
        m_Profil.m_Section = std::string(kWebSektion);
        m_Profil.Load(*app, TheInfoAusgabe().MailPasswoerter(), WebSchuleAktuell());
        m_bTest = app->GetSettingInt(kWebSektion, "test", 0, 1) != 0;
    }
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto feld = [this](const char* name) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(name));
        return f;
    };
    m_pServer = feld("server");
    m_pPort = new QSpinBox(this);
    m_pPort->setObjectName(QStringLiteral("port"));
    m_pPort->setRange(0, 65535);
    m_pMandant = feld("mandant");
    m_pUser = feld("user");
    m_pPasswort = feld("passwort");
    m_pPasswort->setEchoMode(QLineEdit::Password);
    form->addRow(OhneKuerzel(LinguaText(40390, 1)), m_pServer);
    form->addRow(OhneKuerzel(LinguaText(40390, 2)), m_pPort);
    form->addRow(OhneKuerzel(LinguaText(40391, 1)), m_pMandant);
    form->addRow(OhneKuerzel(LinguaText(40391, 2)), m_pUser);
    form->addRow(OhneKuerzel(LinguaText(11632, 1)), m_pPasswort);
    // The password's digest travels in the query of every request.
    auto* hinweis = new QLabel(QtText(kWebHttpHinweis), this);
    hinweis->setObjectName(QStringLiteral("httphinweis"));
    form->addRow(hinweis);
    m_pSpeichern = new QCheckBox(QtText(LinguaText(40391, 3)), this);
    m_pSpeichern->setObjectName(QStringLiteral("pwsave"));
    if (const CHApp* app = CHApp::Get()) m_pSpeichern->setChecked(app->GetSettingInt(kWebSektion, "pwsave", 0, 1) != 0);
    form->addRow(m_pSpeichern);
    layout->addLayout(form);
    m_pStart = std::make_unique<CInfoStartDatum>(*this, *layout, std::string(kWebSektion));

    auto* gruppe = new QGroupBox(QtText(LinguaText(40392, 1)), this);
    auto* knoepfe = new QHBoxLayout(gruppe);
    auto knopf = [this, knoepfe](const QString& text, const char* name, auto slot) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        knoepfe->addWidget(k);
        connect(k, &QPushButton::clicked, this, slot);
        return k;
    };
    knopf(QtText(LinguaText(40392, 2)), "stammdaten", &CExportDBPropertyPage::OnStammdaten);
    knopf(QtText(LinguaText(6024, 1)), "unterricht", &CExportDBPropertyPage::OnUnterricht);
    knopf(QtText(LinguaText(22103, 1)), "vertretung", &CExportDBPropertyPage::OnVertretungen);
    knopf(QStringLiteral("Import"), "import", &CExportDBPropertyPage::OnImport);
    layout->addWidget(gruppe);

    auto* profile = new QHBoxLayout;
    for (int nummer = 1; nummer <= 3; ++nummer) {
        auto* k = new QPushButton(QString::number(nummer), this);
        k->setObjectName(QStringLiteral("profil%1").arg(nummer));
        k->setVisible(m_bTest);
        profile->addWidget(k);
        connect(k, &QPushButton::clicked, this, [this, nummer] { OnProfil(nummer); });
    }
    profile->addStretch(1);
    layout->addLayout(profile);
    layout->addStretch(1);
    Zeigen();
}

CExportDBPropertyPage::~CExportDBPropertyPage() = default;

void CExportDBPropertyPage::Zeigen()
{
    m_pServer->setText(QtText(m_Profil.m_Server));
    m_pPort->setValue(m_Profil.m_nPort);
    m_pMandant->setText(QtText(m_Profil.m_Mandant));
    m_pUser->setText(QtText(m_Profil.m_User));
    m_pPasswort->setText(m_Profil.m_Pw.empty() ? QString() : QtText(kWebPasswortMaske));
}

void CExportDBPropertyPage::Uebernehmen()
{
    m_Profil.m_Server = m_pServer->text().trimmed().toStdString();
    m_Profil.m_nPort = m_pPort->value();
    m_Profil.m_Mandant = m_pMandant->text().toStdString();
    m_Profil.m_User = m_pUser->text().toStdString();
    m_Profil.m_Pw = WebPasswortDigest(m_pPasswort->text().toStdString(), m_Profil.m_Pw);
    m_pPasswort->setText(m_Profil.m_Pw.empty() ? QString() : QtText(kWebPasswortMaske));
    m_pStart->Wahl().DatumUebernehmen();
    const bool speichern = m_pSpeichern->isChecked();
    if (const CHApp* app = CHApp::Get()) {
        m_Profil.Save(*app, TheInfoAusgabe().MailPasswoerter(), speichern);
        app->WriteSettingInt(kWebSektion, "pwsave", speichern ? 1 : 0, 1);
    }
}

void CExportDBPropertyPage::Melden(const CWebUploadErgebnis& ergebnis) { ShowMeldungText(ergebnis.text); }

void CExportDBPropertyPage::OnStammdaten()
{
    Uebernehmen();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CWebUploadErgebnis ergebnis;
    {
        CWebFortschrittFenster fortschritt(this);
        ergebnis = WebStammdatenHochladen(m_Profil, &fortschritt);
    }
    QApplication::restoreOverrideCursor();
    Melden(ergebnis);
}

void CExportDBPropertyPage::OnUnterricht()
{
    Uebernehmen();
    std::string kopie;
    CWebUploadErgebnis ergebnis;
    {
        CWebFortschrittFenster fortschritt(this);
        ergebnis = WebUnterrichtHochladen(m_Profil, &fortschritt, m_bTest ? &kopie : nullptr);
    }
    if (m_bTest && !kopie.empty()) CopyToClipboard(kopie, 0);
    Melden(ergebnis);
}

void CExportDBPropertyPage::OnVertretungen()
{
    Uebernehmen();
    const CDatum start = m_pStart->Datum();
    CWebUploadErgebnis ergebnis;
    {
        CWebFortschrittFenster fortschritt(this);
        ergebnis = WebVertretungenHochladen(m_Profil, start, &fortschritt);
    }
    Melden(ergebnis);
}

void CExportDBPropertyPage::OnImport()
{
    Uebernehmen();
    // The query is the base query of the last load: client, user and
    // password edited since then reach it only after the next load.
    std::vector<CRaumBuchung> buchungen;
    int code = -1;
    {
        CWebFortschrittFenster fortschritt(this);
        code = WebGetBookings(m_Profil, buchungen, LandCodepage(), &fortschritt);
    }
    if (code != 0) return;
    QWidget* sheet = window();
    OpenRBImportWindow(std::move(buchungen), sheet != nullptr ? sheet->parentWidget() : nullptr);
    if (auto* dialog = qobject_cast<QDialog*>(sheet)) dialog->done(QDialog::Accepted);
}

void CExportDBPropertyPage::OnProfil(int nummer)
{
    m_Profil.m_Section = std::string(kWebSektion) + (nummer > 1 ? std::to_string(nummer) : std::string());
    if (const CHApp* app = CHApp::Get()) m_Profil.Load(*app, TheInfoAusgabe().MailPasswoerter(), WebSchuleAktuell());
    Zeigen();
}

void WebFortschrittAnmelden()
{
    TheDienste().Objekt<CWebRaumBuchung>().SetFortschritt(std::make_shared<CWebFortschrittNachBedarf>());
}

// ---- The booking file page ---------------------------------------------------------

CRaumReservierungPage::CRaumReservierungPage(QWidget* parent)
    : CImportPropertyPage(parent)
{
    setObjectName(QStringLiteral("raumreservierung"));
    if (const CHApp* app = CHApp::Get()) SetPfad(app->GetSettingString("InfoRooms", "Importpath", "", 1));
    InitPage(-(1601 * 100 + 3), {}, {}, imexseite::kOrdner);
    // Fetching the reservations from here is not offered.
    auto* holen = new QPushButton(QtText(LinguaText(40351, 1)), this);
    holen->setObjectName(QStringLiteral("holen"));
    holen->setEnabled(false);
    Inhalt().addWidget(holen);
    Inhalt().addStretch(1);
}

int CRaumReservierungPage::Transfer() { return WebRaumDateiImport(GetPfad()) ? 0 : 1; }
