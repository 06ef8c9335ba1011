#include "base/ui/okabbrechen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

QDialogButtonBox* OkAbbrechenKnoepfe(QDialog& dialog)
{
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtText(LinguaText(9002, 1)));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtText(LinguaText(9001, 1)));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return knoepfe;
}
