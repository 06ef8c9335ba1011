#include "database/ui/db_logindlg.h"

#include <cstdlib>
#include <exception>

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/dienstregister.h"
#include "base/programm.h"
#include "base/fixfeld.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "database/dbfehler.h"
#include "database/dbrechtart.h"
#include "database/dbschool.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtabschool.h"
#include "database/dbtabterms.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbtabversion.h"
#include "database/dbuser.h"
#include "database/dbversion.h"
#include "database/ui/db_verwaltungsdlg.h"
#include "database/ui/usergroupverwdlg.h"
#include "database/ui/userverwdlg.h"

namespace db_logindlg {
namespace {

constexpr int kMeldungVerbindung = 10260;
constexpr int kMeldungPasswort = 210003;
constexpr int kMeldungPasswoerter = 210006;
constexpr int kMeldungSchule = 10253;
constexpr int kMeldungJahr = 10254;
constexpr int kMeldungVersion = 10255;
constexpr int kMeldungRecht = 10256;
constexpr int kFrageNeu = 10257;
constexpr int kFrageUeberschreiben = 10258;
constexpr int kFehlerOkDb = 300;
constexpr int kFehlerOk = 301;
constexpr std::int32_t kHoechsteSchule = 999999998;
constexpr std::int32_t kErstesJahr = 2000;
constexpr std::int32_t kLetztesJahr = 29992998;
constexpr std::int32_t kHoechsteVersion = 255;
// WriteVersionRow options of the two modes.
constexpr int kVersionLogin = 8;
constexpr int kVersionSpeichern = 5;

std::int32_t IdVon(const std::string& text) { return std::abs(TextToInt(text)); }

QString Beschriftung(int nr, int zeile, bool doppelpunkt)
{
    return QtText(LinguaText(nr, zeile) + (doppelpunkt ? ":" : ""));
}

}  // namespace
}  // namespace db_logindlg

using namespace db_logindlg;

CDb_LoginDlg::CDb_LoginDlg(CDbSitzung& sitzung, int modus, QWidget* parent)
    : QDialog(parent), m_Sitzung(sitzung), m_bLogin((modus & kLogin) != 0), m_bSpeichern((modus & kSpeichern) != 0),
      m_nUserBeiOeffnen(sitzung.m_UserId), m_strUserBeiOeffnen(sitzung.m_strUser),
      m_nAngemeldetBeiOeffnen(sitzung.UserTab().m_nAngemeldet), m_bDbModusBeiOeffnen(sitzung.m_DbMode),
      m_strSchule(sitzung.m_strSchoolNo), m_strSchuljahr(sitzung.m_strSchoolYearNo), m_strVersion(sitzung.m_strVersion)
{
    setObjectName("1117");
    auto* layout = new QVBoxLayout(this);
    auto gruppe = [&](int id, int nr, int zeile) {
        auto* box = new QGroupBox(Beschriftung(nr, zeile, true), this);
        box->setObjectName(QString::number(id));
        layout->addWidget(box);
        return new QGridLayout(box);
    };
    auto liste = [this](int id) {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setObjectName(QString::number(id));
        return combo;
    };
    auto text = [this](int id, const QString& inhalt) {
        auto* label = new QLabel(inhalt, this);
        label->setObjectName(QString::number(id));
        return label;
    };

    QGridLayout* schule = gruppe(10803, 1024, 1);
    m_pSchulen = liste(10826);
    m_pSchulText = text(10804, {});
    schule->addWidget(m_pSchulen, 0, 0);
    schule->addWidget(NeuerKnopf(10835, 6607, 1), 0, 1);
    schule->addWidget(NeuerKnopf(10827, 11617, 6), 0, 2);
    schule->addWidget(text(10832, Beschriftung(1003, 2, true)), 1, 0);
    schule->addWidget(m_pSchulText, 1, 1, 1, 2);

    QGridLayout* jahr = gruppe(10806, 6058, 1);
    m_pSchuljahre = liste(10841);
    m_pJahrText = text(10807, Beschriftung(6058, 8, false));
    jahr->addWidget(m_pSchuljahre, 0, 0);
    jahr->addWidget(NeuerKnopf(10837, 6607, 1), 0, 1);
    jahr->addWidget(NeuerKnopf(10838, 11618, 6), 0, 2);
    jahr->addWidget(text(10843, Beschriftung(1003, 2, true)), 1, 0);
    jahr->addWidget(m_pJahrText, 1, 1, 1, 2);

    QGridLayout* version = gruppe(10808, 11619, 1);
    m_pVersionen = liste(10842);
    m_pVersionText = text(10809, Beschriftung(11619, 2, false));
    version->addWidget(m_pVersionen, 0, 0);
    version->addWidget(NeuerKnopf(10836, 6607, 1), 0, 1);
    version->addWidget(NeuerKnopf(10840, 11619, 7), 0, 2);
    version->addWidget(text(10844, Beschriftung(1003, 2, true)), 1, 0);
    version->addWidget(m_pVersionText, 1, 1, 1, 2);

    QGridLayout* benutzer = gruppe(10811, 201300, 1);
    m_pBenutzer = liste(10931);
    m_pPasswort = new QLineEdit(this);
    m_pPasswort->setObjectName("10928");
    m_pPasswort->setEchoMode(QLineEdit::Password);
    benutzer->addWidget(m_pBenutzer, 0, 0);
    benutzer->addWidget(NeuerKnopf(10848, 201990, 1), 0, 1);
    benutzer->addWidget(NeuerKnopf(10933, 201301, 1), 0, 2);
    benutzer->addWidget(NeuerKnopf(10878, 201219, 1), 1, 1);
    benutzer->addWidget(NeuerKnopf(10812, 201310, 6), 1, 2);
    benutzer->addWidget(text(10805, Beschriftung(201310, 1, true)), 2, 0);
    benutzer->addWidget(m_pPasswort, 2, 1, 1, 2);

    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(Beschriftung(9002, 1, false), this);
    ok->setObjectName("1");
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(Beschriftung(9001, 1, false), this);
    abbrechen->setObjectName("2");
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CDb_LoginDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CDb_LoginDlg::reject);

    std::string titel = LinguaText(11615, 1);
    if (m_bSpeichern) titel += " / " + LinguaText(11615, 2);
    if (m_bLogin) titel += " / " + LinguaText(11615, 3);
    setWindowTitle(QtText(titel));

    connect(m_pSchulen, &QComboBox::activated, this, &CDb_LoginDlg::OnSchule);
    connect(m_pSchuljahre, &QComboBox::activated, this, &CDb_LoginDlg::OnSchuljahr);
    connect(m_pVersionen, &QComboBox::activated, this, &CDb_LoginDlg::OnVersion);
    connect(m_pBenutzer, &QComboBox::activated, this, &CDb_LoginDlg::OnUser);
    m_pBenutzer->installEventFilter(this);
    if (m_pBenutzer->lineEdit() != nullptr) m_pBenutzer->lineEdit()->installEventFilter(this);
}

QPushButton* CDb_LoginDlg::NeuerKnopf(int id, int nr, int zeile)
{
    auto* knopf = new QPushButton(Beschriftung(nr, zeile, false), this);
    knopf->setObjectName(QString::number(id));
    connect(knopf, &QPushButton::clicked, this, [this, id] { OnKnopf(id); });
    return knopf;
}

QPushButton* CDb_LoginDlg::Knopf(int id) const { return findChild<QPushButton*>(QString::number(id)); }

bool CDb_LoginDlg::OnInitDialog()
{
    bool ok = false;
    try {
        ok = m_Sitzung.UserTab().LoadUsers() && m_Sitzung.SchoolTab().ReadSchools() &&
             m_Sitzung.SchoolYearTab().LoadRows() && m_Sitzung.VersionTab().ReadVersions() &&
             m_Sitzung.UserGroupTab().ReadUserGroups();
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        ShowMeldung(kMeldungVerbindung);
        reject();
        return false;
    }
    // The data go in under the logged-in user.
    if (m_bSpeichern && m_Sitzung.m_DbMode) {
        m_pBenutzer->setEnabled(false);
        m_pPasswort->setEnabled(false);
    }
    FillUsers();
    Refresh();
    return true;
}

int CDb_LoginDlg::Ausfuehren()
{
    if (!OnInitDialog()) return 0;
    return exec() == QDialog::Accepted ? 1 : 0;
}

bool CDb_LoginDlg::event(QEvent* e)
{
    const bool ergebnis = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Refresh();
    return ergebnis;
}

void CDb_LoginDlg::Refresh()
{
    if (m_Sitzung.m_SchoolId != 0) {
        m_strSchule = m_Sitzung.m_strSchoolNo;
        m_strSchuljahr = m_Sitzung.m_strSchoolYearNo;
        m_strVersion = m_Sitzung.m_strVersion;
    }
    FillUsers();
    FillSchools();
}

void CDb_LoginDlg::FillUsers()
{
    const auto& users = m_Sitzung.UserTab().m_aUsers;
    m_pBenutzer->clear();
    int gewaehlt = -1;
    for (const CDbUser& user : users) {
        if (gewaehlt < 0 && user.m_Name == m_Sitzung.m_strUser) gewaehlt = m_pBenutzer->count();
        m_pBenutzer->addItem(QtText(user.m_Name), user.m_USER_ID);
    }
    if (m_pBenutzer->count() == 0) return;
    if (gewaehlt < 0) {
        gewaehlt = 0;
        m_Sitzung.m_strUser = m_pBenutzer->itemText(0).toStdString();
    }
    m_pBenutzer->setCurrentIndex(gewaehlt);
    m_Sitzung.m_UserId = m_pBenutzer->itemData(gewaehlt).toInt();
}

void CDb_LoginDlg::FillSchools()
{
    CDbSitzung& s = m_Sitzung;
    m_pSchulen->clear();
    m_pSchulText->clear();
    const std::int32_t gesucht = std::abs(TextToInt(m_strSchule));
    for (const CDbSchool& schule : s.SchoolTab().m_aSchools) {
        m_pSchulen->addItem(QtText(schule.m_SchoolNo), schule.m_SCHOOL_ID);
        if (std::abs(TextToInt(schule.m_SchoolNo)) != gesucht) continue;
        m_strSchule = schule.m_SchoolNo;
        m_pSchulText->setText(QtText(schule.m_Text));
        s.m_SchoolId = schule.m_SCHOOL_ID;
        s.m_strSchoolId = std::to_string(schule.m_SCHOOL_ID);
        s.m_strSchoolNo = schule.m_SchoolNo;
    }
    if (m_pSchulen->count() > 0) m_pSchulen->setCurrentIndex(0);
    const int index = m_pSchulen->findData(s.m_SchoolId);
    if (index >= 0) {
        m_pSchulen->setCurrentIndex(index);
    } else if (m_pSchulen->count() > 0) {
        s.m_SchoolId = m_pSchulen->itemData(0).toInt();
        s.m_strSchoolId = std::to_string(s.m_SchoolId);
        for (const CDbSchool& schule : s.SchoolTab().m_aSchools) {
            if (schule.m_SCHOOL_ID == s.m_SchoolId) s.m_strSchoolNo = schule.m_SchoolNo;
        }
    }
    // A typed number that no row has stays in the edit.
    if (index < 0 && m_pSchulen->count() == 0) m_pSchulen->setEditText(QtText(m_strSchule));
    FillSchoolYears();
}

void CDb_LoginDlg::FillSchoolYears()
{
    CDbSitzung& s = m_Sitzung;
    m_pSchuljahre->clear();
    m_pJahrText->clear();
    const std::int32_t gesucht = std::abs(TextToInt(m_strSchuljahr));
    for (const CDbSchoolYear& jahr : s.SchoolYearTab().m_aSchoolYears) {
        if (jahr.m_SCHOOL_ID != s.m_SchoolId) continue;
        m_pSchuljahre->addItem(QtText(jahr.m_SchoolYearZoned), jahr.m_SCHOOLYEAR_ID);
        if (std::abs(TextToInt(jahr.m_SchoolYearZoned)) != gesucht) continue;
        m_strSchuljahr = jahr.m_SchoolYearZoned;
        m_pJahrText->setText(QtText(jahr.m_Text));
        s.m_SchoolYearId = jahr.m_SCHOOLYEAR_ID;
        s.m_strSchoolYearId = std::to_string(jahr.m_SCHOOLYEAR_ID);
        s.m_strSchoolYearNo = jahr.m_SchoolYearZoned;
    }
    if (m_pSchuljahre->count() > 0) m_pSchuljahre->setCurrentIndex(0);
    const int index = m_pSchuljahre->findData(s.m_SchoolYearId);
    if (index >= 0) {
        m_pSchuljahre->setCurrentIndex(index);
    } else if (m_pSchuljahre->count() > 0) {
        s.m_SchoolYearId = m_pSchuljahre->itemData(0).toInt();
        s.m_strSchoolYearId = std::to_string(s.m_SchoolYearId);
        for (const CDbSchoolYear& jahr : s.SchoolYearTab().m_aSchoolYears) {
            if (jahr.m_SCHOOL_ID == s.m_SchoolId && jahr.m_SCHOOLYEAR_ID == s.m_SchoolYearId)
                s.m_strSchoolYearNo = jahr.m_SchoolYearZoned;
        }
    }
    if (m_pSchuljahre->count() == 0) m_pSchuljahre->setEditText(QtText(m_strSchuljahr));
    FillVersions();
}

void CDb_LoginDlg::FillVersions()
{
    CDbSitzung& s = m_Sitzung;
    m_pVersionen->clear();
    bool gefunden = false;
    for (const CDbVersion& version : s.VersionTab().m_aVersions) {
        if (version.m_SCHOOL_ID != s.m_SchoolId || version.m_SCHOOLYEAR_ID != s.m_SchoolYearId) continue;
        const std::string nummer = std::to_string(version.m_VERSION_ID);
        m_pVersionen->addItem(QtText(nummer), version.m_VERSION_ID);
        if (gefunden || nummer != m_strVersion) continue;
        gefunden = true;
        m_pVersionen->setCurrentIndex(m_pVersionen->count() - 1);
        m_pVersionText->setText(QtText(version.m_Text));
        s.m_Version = version.m_VERSION_ID;
        s.m_strVersion = nummer;
    }
    if (!gefunden && m_pVersionen->count() > 0) {
        m_pVersionen->setCurrentIndex(0);
        s.m_Version = m_pVersionen->itemData(0).toInt();
        s.m_strVersion = std::to_string(s.m_Version);
    }
    if (m_pVersionen->count() == 0) m_pVersionen->setEditText(QtText(m_strVersion));
}

void CDb_LoginDlg::OnSchule(int index)
{
    CDbSitzung& s = m_Sitzung;
    const std::string text = m_pSchulen->itemText(index).toStdString();
    for (const CDbSchool& schule : s.SchoolTab().m_aSchools) {
        if (schule.m_SchoolNo != text) continue;
        m_pSchulText->setText(QtText(schule.m_Text));
        m_strSchule = schule.m_SchoolNo;
        s.m_SchoolId = schule.m_SCHOOL_ID;
        s.m_strSchoolId = std::to_string(schule.m_SCHOOL_ID);
        s.m_strSchoolNo = schule.m_SchoolNo;
        break;
    }
    FillSchoolYears();
}

void CDb_LoginDlg::OnSchuljahr(int index)
{
    CDbSitzung& s = m_Sitzung;
    const std::string text = m_pSchuljahre->itemText(index).toStdString();
    for (const CDbSchoolYear& jahr : s.SchoolYearTab().m_aSchoolYears) {
        if (jahr.m_SchoolYearZoned != text) continue;
        m_pJahrText->setText(QtText(jahr.m_Text));
        m_strSchuljahr = jahr.m_SchoolYearZoned;
        s.m_SchoolYearId = jahr.m_SCHOOLYEAR_ID;
        s.m_strSchoolYearId = std::to_string(jahr.m_SCHOOLYEAR_ID);
        s.m_strSchoolYearNo = jahr.m_SchoolYearZoned;
        break;
    }
    FillVersions();
}

void CDb_LoginDlg::OnVersion(int index)
{
    CDbSitzung& s = m_Sitzung;
    const std::string text = m_pVersionen->itemText(index).toStdString();
    for (const CDbVersion& version : s.VersionTab().m_aVersions) {
        if (std::to_string(version.m_VERSION_ID) != text) continue;
        m_pVersionText->setText(QtText(version.m_Text));
        m_strVersion = text;
        s.m_Version = version.m_VERSION_ID;
        s.m_strVersion = text;
        break;
    }
}

bool CDb_LoginDlg::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (objekt == m_pBenutzer || objekt == m_pBenutzer->lineEdit())) {
        const int taste = static_cast<const QKeyEvent*>(e)->key();
        // With the list open, Return picks its entry as always.
        if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !m_pBenutzer->view()->isVisible()) {
            BenutzerUebernehmen();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, e);
}

void CDb_LoginDlg::BenutzerUebernehmen()
{
    const int index = m_pBenutzer->findText(m_pBenutzer->currentText());
    if (index >= 0) {
        m_pBenutzer->setCurrentIndex(index);
        OnUser(index);
    }
    if (m_pPasswort->isEnabled()) {
        m_pPasswort->setFocus();
    } else {
        focusNextChild();
    }
}

void CDb_LoginDlg::OnUser(int index)
{
    m_Sitzung.m_strUser = m_pBenutzer->itemText(index).toStdString();
    m_Sitzung.m_UserId = m_pBenutzer->itemData(index).toInt();
    FillSchools();
}

bool CDb_LoginDlg::CheckAdminRight(int art, bool meldung)
{
    CDbSitzung& s = m_Sitzung;
    db::CDbTabUser& user = s.UserTab();
    user.FindUser(s.m_strUser, true);
    if (!s.m_DbMode && !user.CheckPassword(m_pPasswort->text().toStdString())) {
        ShowMeldung(kMeldungPasswort);
        return false;
    }
    std::uint64_t maske = 0;
    switch (art) {
        case kSchulen: maske = dbrechte::kOpenSchool; break;
        case kSchuljahre: maske = dbrechte::kOpenSchoolYear; break;
        case kVersionen: maske = dbrechte::kOpenVersion; break;
        case kBenutzer:
        case kGruppen:
        case 6: maske = dbrechte::kUserAdministration; break;
        default: break;
    }
    // Outside database mode every rights test grants: the gate tests the
    // group for the time of the check.
    const bool vorher = s.m_DbMode;
    s.m_DbMode = true;
    const int ergebnis = user.TestMask(maske, dbrechte::kAnsehen | (meldung ? 0 : dbrechte::kStill));
    s.m_DbMode = vorher;
    return ergebnis != 0;
}

void CDb_LoginDlg::OnKnopf(int id)
{
    CDbSitzung& s = m_Sitzung;
    switch (id) {
        case 10835:
            if (!CheckAdminRight(kSchulen, true)) return;
            RunNeueSchuleDlg(s, this);
            s.SchoolTab().ReadSchools();
            FillSchools();
            break;
        case 10827:
            if (CheckAdminRight(kSchulen, true)) RunSchulenVerwDlg(s, this);
            break;
        case 10837:
            if (!CheckAdminRight(kSchuljahre, true)) return;
            RunNeuesSchuljDlg(s, this);
            s.SchoolYearTab().LoadRows();
            FillSchoolYears();
            break;
        case 10838:
            if (CheckAdminRight(kSchuljahre, true)) RunSchuljVerwDlg(s, this);
            break;
        case 10836:
            if (!CheckAdminRight(kVersionen, true)) return;
            RunNeueVersionDlg(s, this);
            s.VersionTab().ReadVersions();
            FillVersions();
            break;
        case 10840:
            if (CheckAdminRight(kVersionen, true)) RunVersionVerwDlg(s, this);
            break;
        case 10933:
            if (CheckAdminRight(kBenutzer, true)) {
                CDb_UserVerwDlg dialog(s, this);
                dialog.exec();
            }
            break;
        case 10848:
            if (CheckAdminRight(kAlle, true)) {
                CDb_UserGroupVerwDlg dialog(s, CheckAdminRight(kGruppen, false), this);
                dialog.exec();
            }
            break;
        case 10878:
            if (CheckAdminRight(kAlle, true)) RunActiveUsersDlg(s, CheckAdminRight(kGruppen, false), this);
            break;
        case 10812: RunPasswDlg(s, this); break;
        default: break;
    }
}

void CDb_LoginDlg::accept()
{
    bool fertig = false;
    m_Sitzung.SchoolTab().AusfuehrenOderMelden([&] { fertig = OkPruefen(); }, kFehlerOkDb, kFehlerOk);
    if (fertig) QDialog::accept();
}

bool CDb_LoginDlg::OkPruefen()
{
    CDbSitzung& s = m_Sitzung;
    db::CDbTabUser& user = s.UserTab();
    const bool dbModus = s.m_DbMode;
    if (!dbModus && user.LoginUser(s.m_strUser, m_pPasswort->text().toStdString()) == 0) return false;

    m_strSchule = m_pSchulen->currentText().toStdString();
    m_strSchuljahr = m_pSchuljahre->currentText().toStdString();
    m_strVersion = m_pVersionen->currentText().toStdString();
    if (auto* terms = dynamic_cast<CDbTabTerms*>(s.FindTab(CDbSitzung::kTermsCode))) terms->ReadAllRows(2);

    const std::int32_t schule = IdVon(m_strSchule);
    const std::int32_t jahr = IdVon(m_strSchuljahr);
    const std::int32_t version = IdVon(m_strVersion);
    if (user.CheckLoginSchule(schule, jahr, version, true) == 0) return false;

    int meldung = 0;
    if (schule < 1 || schule > kHoechsteSchule) meldung = kMeldungSchule;
    if (jahr < kErstesJahr || jahr > kLetztesJahr) meldung = kMeldungJahr;
    if (version < 1 || version > kHoechsteVersion) meldung = kMeldungVersion;
    if (m_bSpeichern && user.TestMask(dbrechte::kOpenSchool, dbrechte::kAnsehen) == 0) meldung = kMeldungRecht;
    if (!s.SchoolTab().SchoolExists(m_strSchule) && m_bSpeichern &&
        user.TestMask(dbrechte::kOpenSchool, dbrechte::kAnsehen) == 0)
        meldung = kMeldungRecht;
    if (meldung != 0) {
        ShowMeldung(meldung);
        return false;
    }
    const bool vorhanden = s.VersionTab().VersionExists(m_strSchule, m_strSchuljahr, m_strVersion, 1);
    int frage = 0;
    if (m_bSpeichern) {
        frage = vorhanden ? kFrageUeberschreiben : kFrageNeu;
        if (user.TestMask(dbrechte::kOpenVersion, dbrechte::kAnsehen) == 0) {
            ShowMeldung(kMeldungRecht);
            return false;
        }
        if (user.CheckAlleinBenutzer(0, 0, 1) == 0) return false;
    }
    if (m_bLogin && dbModus && user.IsExklusivBelegt(true) != 0) return false;
    if (frage != 0) {
        const std::string schulText = CDbTabSchool::FormatSchoolText(m_strSchule, CDbTabSchool::kMitTitel);
        if (ShowMeldung(frage, schulText, 0, s.GetVersionText(1), 0, MB_OKCANCEL) != IDOK) return false;
    }
    if (!vorhanden) s.m_CounterLoaded = 1;

    s.m_strSchoolNo = m_strSchule;
    s.m_SchoolId = schule;
    s.m_strSchoolId = std::to_string(schule);
    s.m_strSchoolYearNo = m_strSchuljahr;
    s.m_SchoolYearId = jahr;
    s.m_strSchoolYearId = std::to_string(jahr);
    s.m_Version = version;
    s.m_strVersion = std::to_string(version);
    s.SchoolTab().WriteSchoolRow(0);
    // The school year gets its row as the school and the version do, so that
    // the dialog's list offers it next time.
    s.SchoolYearTab().InsertYear(m_strSchuljahr, {}, CDbTabSchoolYear::kStill);
    s.VersionTab().WriteVersionRow(m_bLogin ? kVersionLogin : m_bSpeichern ? kVersionSpeichern : 0);
    // The user row names the school, school year and version chosen now, so
    // that the other users' checks see who works where.
    if (const CDbUser* eigen = user.FindUserById(s.m_UserId)) {
        const CDbUser kopie = *eigen;
        user.WriteLogin(kopie, db::CDbTabUser::kLogin | db::CDbTabUser::kRefresh);
    }
    s.SaveLastLogin();
    return true;
}

void CDb_LoginDlg::DropChosenUser()
{
    CDbSitzung& s = m_Sitzung;
    db::CDbTabUser& user = s.UserTab();
    // Only a login of this dialog is undone; a user merely chosen in the
    // list logs nobody out.
    if (user.m_nAngemeldet != 0 && user.m_nAngemeldet != m_nAngemeldetBeiOeffnen) {
        user.LogoutUser();
        s.m_DbMode = m_bDbModusBeiOeffnen;
    }
    s.m_UserId = m_nUserBeiOeffnen;
    s.m_strUser = m_strUserBeiOeffnen;
}

void CDb_LoginDlg::reject()
{
    DropChosenUser();
    if (!m_Sitzung.m_DbMode) m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
    QDialog::reject();
}

// ---- The hooks of the session -------------------------------------------

class CDbLoginDienste::CDialog final : public IDbLoginDialog {
public:
    explicit CDialog(QWidget* parent) : m_pParent(parent) {}
    int Run(CDbSitzung& sitzung, int modus) override
    {
        CDb_LoginDlg dialog(sitzung, modus, m_pParent);
        return dialog.Ausfuehren();
    }

private:
    QWidget* m_pParent;
};

class CDbLoginDienste::CPasswort final : public IDbErstesPasswort {
public:
    explicit CPasswort(QWidget* parent) : m_pParent(parent) {}
    bool Abfragen(std::string& passwort) override
    {
        bool ok = false;
        const QString titel = QtText(LinguaText(202002, 3));
        const QString erstes = QInputDialog::getText(m_pParent, titel, QtText(LinguaText(201310, 3)),
                                                     QLineEdit::Password, {}, &ok);
        if (!ok || erstes.isEmpty()) return false;
        const QString zweites = QInputDialog::getText(m_pParent, titel, QtText(LinguaText(201310, 5)),
                                                      QLineEdit::Password, {}, &ok);
        if (!ok) return false;
        if (zweites != erstes) {
            ShowMeldung(kMeldungPasswoerter);
            return false;
        }
        passwort = erstes.toStdString();
        return true;
    }

private:
    QWidget* m_pParent;
};

CDbLoginDienste::CDbLoginDienste(QWidget* parent)
    : m_pDialog(std::make_unique<CDialog>(parent)),
      m_pPasswort(std::make_unique<CPasswort>(parent)),
      m_pVerwaltung(std::make_unique<CDbVerwaltungsDienste>(parent))
{
}

CDbLoginDienste::~CDbLoginDienste() = default;

void CDbLoginDienste::Eintragen(CDienstRegister& dienste)
{
    dienste.Set<IDbLoginDialog>(m_pDialog.get());
    dienste.Set<IDbErstesPasswort>(m_pPasswort.get());
    m_pVerwaltung->Eintragen(dienste);
}
