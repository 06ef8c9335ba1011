#pragma once
// CTeilSchultageSchalter: while it lives, the school's value setting that
// scales partial validity ranges by school days is on; it puts back the
// state it found. The setting belongs to the school's data file, so the
// switch must end before anything can save.

class CTeilSchultageSchalter {
public:
    CTeilSchultageSchalter();
    ~CTeilSchultageSchalter();
    CTeilSchultageSchalter(const CTeilSchultageSchalter&) = delete;
    CTeilSchultageSchalter& operator=(const CTeilSchultageSchalter&) = delete;

private:
    bool m_bVorher;
};
