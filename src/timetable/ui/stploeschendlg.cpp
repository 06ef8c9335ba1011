#include "timetable/ui/stploeschendlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "timetable/stploeschen.h"
#include "timetable/ui/stpdlgtexte.h"

CStpLoeschenDlg::CStpLoeschenDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtLinguaText(16170, 1));
    auto* haupt = new QVBoxLayout(this);
    auto* bereich = StpDlgId(new QGroupBox(QtLinguaText(9005, 1), this), kIdBereich);
    auto* boxen = new QVBoxLayout(bereich);
    m_pFixBleibt = StpDlgId(new QCheckBox(QtLinguaText(16170, 3), bereich), kIdFixBleibt);
    m_pNurIgnorierte = StpDlgId(new QCheckBox(QtLinguaText(16170, 4), bereich), kIdNurIgnorierte);
    boxen->addWidget(m_pFixBleibt);
    boxen->addWidget(m_pNurIgnorierte);
    haupt->addWidget(bereich);
    haupt->addWidget(StpDlgKnoepfe(*this));
}

CStpLoeschenDlg::~CStpLoeschenDlg() = default;

bool CStpLoeschenDlg::Ausfuehren(StpLoeschenOptionen& wahl)
{
    m_pFixBleibt->setChecked(wahl.m_nFixBleibt != 0);
    m_pNurIgnorierte->setChecked(wahl.m_nNurIgnorierte != 0);
    if (exec() != QDialog::Accepted) return false;
    wahl.m_nFixBleibt = m_pFixBleibt->isChecked() ? 1 : 0;
    wahl.m_nNurIgnorierte = m_pNurIgnorierte->isChecked() ? 1 : 0;
    return true;
}
