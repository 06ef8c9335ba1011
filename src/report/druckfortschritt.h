#pragma once
// IDruckFortschritt: the status bar's progress display while a print is
// prepared. The interface shows it; the pagination opens it with the
// number of lines, steps it for every line and hides it at the end.

#include <string_view>

class IDruckFortschritt {
public:
    virtual ~IDruckFortschritt() = default;
    virtual void Oeffnen(int bereich, std::string_view text) = 0;
    virtual void Setzen(int position) = 0;
    virtual void Schliessen() = 0;
};

class CStatusLeiste;

// The print progress on the status bar's progress display; nothing without
// a bar.
class CStatusDruckFortschritt final : public IDruckFortschritt {
public:
    explicit CStatusDruckFortschritt(CStatusLeiste* leiste) : m_pLeiste(leiste) {}
    void Oeffnen(int bereich, std::string_view text) override;
    void Setzen(int position) override;
    void Schliessen() override;

private:
    CStatusLeiste* m_pLeiste;
};
