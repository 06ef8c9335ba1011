// The model's rights and edit checks, answered by the session's User
// accessor.

#include "database/dbsitzung.h"
#include "database/dbtabuser.h"
#include "model/element.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/untfolg.h"

int CDbSitzung::CheckEdit(const CElement0* objekt, int art, int unterArt, int flags)
{
    return CheckEditModus(objekt, art, unterArt, flags, 0);
}

int CDbSitzung::CheckEditModus(const CElement0* objekt, int art, int unterArt, int flags, int modus)
{
    char buchstabe = ' ';
    char folge = ' ';
    if (const auto* element = dynamic_cast<const CElement*>(objekt)) buchstabe = element->m_cArt;
    if (const auto* untFolge = dynamic_cast<const CUntFolg*>(objekt)) folge = untFolge->m_cArt;
    return m_pUserTab->CheckEdit(art, unterArt, flags, modus, buchstabe, folge);
}

int CDbSitzung::CheckEditUnt(const CUnt& /*unt*/, int art, int unterArt, int flags)
{
    return m_pUserTab->CheckEdit(art, unterArt, flags, 0, 'U', ' ');
}

int CDbSitzung::CheckRecht(int recht, int unter, int flags) { return m_pUserTab->CheckRecht(recht, unter, flags); }

int CDbSitzung::HatRecht(int recht, int unter, int flags) { return m_pUserTab->HatRecht(recht, unter, flags); }

int CDbSitzung::CheckAlleinBenutzer(int recht, int unter, int flags)
{
    return m_pUserTab->CheckAlleinBenutzer(recht, unter, flags);
}

void CDbSitzung::ResetRecht() { m_pUserTab->ResetRecht(); }

int CDbSitzung::HatPeriodenRecht(int periodeDbNr)
{
    const CPeriodenVerw& verw = ThePeriodenVerw();
    for (int i = 0; const CPeriode* periode = verw.GetPeriode(i); ++i) {
        if (periode->m_nDbNr == periodeDbNr) return m_pUserTab->CheckSchuleJahrVersion(periode->m_strName, 1, false);
    }
    return 1;
}
