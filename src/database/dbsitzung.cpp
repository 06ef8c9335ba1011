#include "database/dbsitzung.h"

#include "database/dbtab.h"
#include "model/schule.h"
#include "model/untdatenbank.h"

CDbSitzung::~CDbSitzung() = default;

CDbTab* CDbSitzung::FindTab(int code) const
{
    for (CDbTab* tab : m_Tabs) {
        if (tab->GetTabCode() == code) return tab;
    }
    return nullptr;
}

CDbTab* CDbSitzung::FindTab(int code, const CUnt* unt) const
{
    if (code == kZeitwunschCode && unt != nullptr) return m_pUntZeitwunschTab;
    return FindTab(code, static_cast<const CElement0*>(nullptr));
}

CDbTab* CDbSitzung::FindTab(int code, const CElement0*) const
{
    if (code == 0) return nullptr;
    for (CDbTab* tab : m_Tabs) {
        if (tab->GetTabCode() == code && (code != kZeitwunschCode || tab != m_pUntZeitwunschTab)) return tab;
    }
    return nullptr;
}

char CDbSitzung::GetArtLetter(int code)
{
    for (const char art : {'F', 'G', 'I', '=', 'H', 'M', 'W', 'S', 'E', 'C', 'K', 'L', 'R', 'T', 'U'}) {
        if (CDb::GetArtNr(art) == code) return art;
    }
    return ' ';
}

CDbSitzung& TheDbSitzung() { return TheSchule().Teil<CDbSitzung>(); }
