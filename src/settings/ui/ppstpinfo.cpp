#include "settings/ui/ppstpinfo.h"

#include <QVBoxLayout>

#include "model/daten.h"

CPPStpInfo::CPPStpInfo(CEinstPropSheet& sheet, QWidget* parent) : CEinstSeite(parent), m_Sheet(sheet)
{
    setWindowTitle(QStringLiteral("HTML"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    EinstSeitenKnoepfe(
        *this, *layout, [this] { OnOK(); }, [this] { m_Sheet.Cancel(); }, [this] { OnUebernahme(); },
        [this] { OnHilfe(); });
}

void CPPStpInfo::OnOK()
{
    if (Store()) m_Sheet.OkAndClose();
}

void CPPStpInfo::OnUebernahme()
{
    if (Store()) m_Sheet.Apply();
}

void CPPStpInfo::OnHilfe()
{
    // Gap: the help viewer comes with the application's help.
    TheDaten().m_nHilfeKontext = kHilfeKontext;
}

void StpInfoSeiteAnmelden()
{
    CEinstPropSheet::SetInfoSeitenFabrik(
        [](CEinstPropSheet& sheet, QWidget* eltern) -> CEinstSeite* { return new CPPStpInfo(sheet, eltern); });
}
