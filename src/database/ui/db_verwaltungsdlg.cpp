#include "database/ui/db_verwaltungsdlg.h"

#include "base/dienstregister.h"
#include "base/programm.h"
#include "database/dbsitzungdienste.h"
#include "database/ui/aktiveuserdlg.h"
#include "database/ui/neuesschuljahrdbdlg.h"
#include "database/ui/passwdlg.h"
#include "database/ui/schulverwdlg.h"
#include "database/ui/timedlg.h"

namespace {

template <class Dialog, class... Args>
int Ausfuehren(Args&&... args)
{
    Dialog dialog(std::forward<Args>(args)...);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

}  // namespace

int RunNeueSchuleDlg(CDbSitzung& sitzung, QWidget* parent) { return Ausfuehren<CDb_NeueSchuleDlg>(sitzung, parent); }

int RunSchulenVerwDlg(CDbSitzung& sitzung, QWidget* parent) { return Ausfuehren<CDb_SchulenVerwDlg>(sitzung, parent); }

int RunNeuesSchuljDlg(CDbSitzung& sitzung, QWidget* parent) { return Ausfuehren<CDb_NeuesSchuljDlg>(sitzung, parent); }

int RunSchuljVerwDlg(CDbSitzung& sitzung, QWidget* parent)
{
    return Ausfuehren<CDb_SchuljVerwDlg>(sitzung, true, parent);
}

int RunNeueVersionDlg(CDbSitzung& sitzung, QWidget* parent) { return Ausfuehren<CDb_NeueVersionDlg>(sitzung, parent); }

int RunVersionVerwDlg(CDbSitzung& sitzung, QWidget* parent)
{
    return Ausfuehren<CDb_VersionVerwDlg>(sitzung, true, parent);
}

int RunActiveUsersDlg(CDbSitzung& sitzung, bool bearbeiten, QWidget* parent)
{
    CDb_ActiveUsersDlg dialog(sitzung, bearbeiten, parent);
    return dialog.Ausfuehren();
}

int RunPasswDlg(CDbSitzung& sitzung, QWidget* parent) { return Ausfuehren<CDb_PasswDlg>(sitzung, parent); }

// ---- The hooks of the session -------------------------------------------

class CDbVerwaltungsDienste::CNeuesSchuljahr final : public IDbNeuesSchuljahrDialog {
public:
    explicit CNeuesSchuljahr(QWidget* parent) : m_pParent(parent) {}
    bool Run(CDb_NewSchoolyearDlg& regeln) override { return Ausfuehren<CDbNeuesSchuljahrDbDlg>(regeln, m_pParent) == 1; }

private:
    QWidget* m_pParent;
};

class CDbVerwaltungsDienste::CZeiten final : public IDbZeitDialog {
public:
    explicit CZeiten(QWidget* parent) : m_pParent(parent) {}
    void Zeigen(const CDbZeitmessung& zeiten) override { Ausfuehren<CDb_TimeDlg>(zeiten, m_pParent); }

private:
    QWidget* m_pParent;
};

CDbVerwaltungsDienste::CDbVerwaltungsDienste(QWidget* parent)
    : m_pNeuesSchuljahr(std::make_unique<CNeuesSchuljahr>(parent)), m_pZeiten(std::make_unique<CZeiten>(parent))
{
}

CDbVerwaltungsDienste::~CDbVerwaltungsDienste() = default;

void CDbVerwaltungsDienste::Eintragen(CDienstRegister& dienste)
{
    dienste.Set<IDbNeuesSchuljahrDialog>(m_pNeuesSchuljahr.get());
    dienste.Set<IDbZeitDialog>(m_pZeiten.get());
}
