#pragma once
// The tab titles of an interface sheet, in their order.

#include <QStringList>
#include <QTabWidget>

#include "interfaces/ui/imexsheet.h"

inline QStringList SheetReiter(const CImExPropertySheet& sheet)
{
    QStringList titel;
    for (int i = 0; i < sheet.Reiter().count(); ++i) titel << sheet.Reiter().tabText(i);
    return titel;
}
