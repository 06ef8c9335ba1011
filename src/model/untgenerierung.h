#pragma once
// CUntGenerierung: the record that the lesson generation attaches to a
// lesson it generated. The lesson owns it, copies it and compares it with
// itself; what it holds is the business of the lesson generation, which
// derives its record from this class.

#include <memory>

class CUntGenerierung {
public:
    virtual ~CUntGenerierung() = default;
    CUntGenerierung& operator=(const CUntGenerierung&) = delete;

    [[nodiscard]] virtual std::unique_ptr<CUntGenerierung> Clone() const = 0;
    [[nodiscard]] virtual bool IsEqual(const CUntGenerierung& other) const = 0;

protected:
    CUntGenerierung() = default;
    CUntGenerierung(const CUntGenerierung&) = default;
};

// Both absent, the same record, or equal by the record's own comparison.
inline bool IsEqualGenerierung(const CUntGenerierung* a, const CUntGenerierung* b)
{
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return a->IsEqual(*b);
}
