#include "database/ui/listenknoepfe.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "base/texttabelle.h"
#include "base/ui/okabbrechen.h"
#include "base/ui/qttext.h"

CListenKnoepfe ListenKnoepfe(QDialog& dialog, QBoxLayout& layout)
{
    auto* zeile = new QHBoxLayout;
    CListenKnoepfe knoepfe{new QPushButton(QtText(LinguaText(6607, 1)), &dialog),
                           new QPushButton(QtText(LinguaText(9036, 3)), &dialog)};
    zeile->addWidget(knoepfe.neu);
    zeile->addWidget(knoepfe.loeschen);
    zeile->addStretch();
    zeile->addWidget(OkAbbrechenKnoepfe(dialog));
    layout.addLayout(zeile);
    return knoepfe;
}
