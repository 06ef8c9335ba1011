#pragma once
// CStpLayout: the layout and drawing engine of one timetable grid, as far
// as the print choice needs it: the format it lays out and whether only the
// elements that the timetable comparison marked as changed are shown.
//
// Gap: the grid itself (cells, sheets, minute model, drawing) comes with
// the timetable display.

class CStp;

class CStpLayout {
public:
    explicit CStpLayout(CStp* stp = nullptr) : m_pStp(stp) {}

    [[nodiscard]] CStp* GetStp() const { return m_pStp; }
    void SetStp(CStp* stp) { m_pStp = stp; }
    [[nodiscard]] bool IsNurGeaenderte() const { return m_bNurGeaenderte; }
    void SetNurGeaenderte(bool an) { m_bNurGeaenderte = an; }

private:
    CStp* m_pStp = nullptr;        // not owned
    bool m_bNurGeaenderte = false;  // only elements marked changed by the comparison
};
