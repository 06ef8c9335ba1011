#pragma once
// CKlassenkonferenzDlg: the details of the class conference list: entries
// per line (1 to 1000), with subjects, print names. The caller copies the
// values in before showing it and takes them back after OK.

#include "base/ui/anzahldetailsdlg.h"

class CKlassenkonferenzDlg final : public CAnzahlDetailsDlg {
    Q_OBJECT
public:
    explicit CKlassenkonferenzDlg(QWidget* parent = nullptr);

    int m_nEintraege = 0;
    int m_nMitFaechern = 0;
    int m_nDrucknamen = 0;
};
