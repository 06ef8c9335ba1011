#pragma once
// The wait pointer while core work runs on the interface thread. The
// interface registers how it shows and hides the pointer; without a
// registered function nothing is shown. Guards may nest: each one shows the
// pointer when it begins and takes it back when it ends.

#include <functional>

using WarteZeigerFn = std::function<void(bool an)>;

// Returns the function registered before.
WarteZeigerFn SetWarteZeigerFn(WarteZeigerFn fn);

// Shows the wait pointer for its lifetime.
class CWarteZeiger {
public:
    CWarteZeiger();
    ~CWarteZeiger();
    CWarteZeiger(const CWarteZeiger&) = delete;
    CWarteZeiger& operator=(const CWarteZeiger&) = delete;

private:
    WarteZeigerFn m_fnZeiger;  // the function that showed it
};
