#pragma once
// CStpLayout: the layout and drawing engine of one timetable grid, as far
// as the print choice needs it: the format it lays out, whether only the
// elements that the timetable comparison marked as changed are shown, and
// whether it prints or writes HTML.
//
// Gap: the grid itself (cells, sheets, minute model, drawing) comes with
// the timetable display.

class CStp;

class CStpLayout {
public:
    // m_nFlags bits.
    static constexpr int kDrucken = 0x01;  // printing
    static constexpr int kHtml = 0x02;     // HTML output chosen

    explicit CStpLayout(CStp* stp = nullptr) : m_pStp(stp) {}

    [[nodiscard]] CStp* GetStp() const { return m_pStp; }
    void SetStp(CStp* stp) { m_pStp = stp; }
    [[nodiscard]] bool IsNurGeaenderte() const { return m_bNurGeaenderte; }
    void SetNurGeaenderte(bool an) { m_bNurGeaenderte = an; }

    int m_nFlags = 0;

private:
    CStp* m_pStp = nullptr;        // not owned
    bool m_bNurGeaenderte = false;  // only elements marked changed by the comparison
};
