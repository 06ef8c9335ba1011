#pragma once
// CElement0: the root of every persisted model object that has a short name
// (elements, window descriptors, aliases, lesson sequences, screen sets).
// The short name is the object's key within its list; it is compared
// byte-wise and case-sensitively.

#include <string>

class CElement0 {
public:
    CElement0() = default;
    virtual ~CElement0() = default;
    CElement0(const CElement0&) = delete;
    CElement0& operator=(const CElement0&) = delete;

    // Takes the short name of another object.
    virtual void AssignName(const CElement0& other) { m_strName = other.m_strName; }
    // True when both short names are equal.
    [[nodiscard]] virtual bool IsSameName(const CElement0& other) const { return m_strName == other.m_strName; }

    std::string m_strName;  // short name
};
