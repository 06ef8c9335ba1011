#pragma once
// CPerFinDiagItem: a course choice the period planning's checks list: the
// student and the choice; the finding's other fields stay 0.

#include "planning/diagitem.h"

class CStudent;
class CWal;

class CPerFinDiagItem : public CDiagItem {
public:
    CPerFinDiagItem(CStudent* student, CWal* wal) : m_pStudent(student), m_pWal(wal) {}

    CStudent* m_pStudent = nullptr;  // not owned
    CWal* m_pWal = nullptr;          // not owned
};

// The key of the list window of these findings.
inline constexpr int kPerFinDiagSchluessel = 4870224;
