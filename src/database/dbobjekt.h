#pragma once
// CDbObjekt: an object of the model as the change queue names it. Most
// queued objects are elements (CElement0); lessons, band conditions,
// calendar days, lesson moves and exams are not, and are kept with their
// type, so that only their own accessor takes them back.

#include <typeinfo>

class CElement0;

class CDbObjekt {
public:
    CDbObjekt() = default;
    // An element or another object derived from CElement0.
    CDbObjekt(CElement0* element) : m_pObjekt(element), m_pElement(element) {}  // NOLINT(google-explicit-constructor)

    // Any other object, taken back with Als<T>().
    template <class T>
    [[nodiscard]] static CDbObjekt Von(T* objekt)
    {
        CDbObjekt ergebnis;
        ergebnis.m_pObjekt = objekt;
        ergebnis.m_pTyp = objekt != nullptr ? &typeid(T*) : nullptr;
        return ergebnis;
    }

    // The element; null for an object that is none.
    [[nodiscard]] CElement0* Element() const { return m_pElement; }
    // The object made with Von<T>; null for another type or an element.
    template <class T>
    [[nodiscard]] T* Als() const
    {
        return m_pTyp != nullptr && *m_pTyp == typeid(T*) ? static_cast<T*>(m_pObjekt) : nullptr;
    }
    [[nodiscard]] bool Leer() const { return m_pObjekt == nullptr; }
    // The object's address, as a key.
    [[nodiscard]] const void* Adresse() const { return m_pObjekt; }

    friend bool operator==(const CDbObjekt& a, const CDbObjekt& b) { return a.m_pObjekt == b.m_pObjekt; }

private:
    void* m_pObjekt = nullptr;
    CElement0* m_pElement = nullptr;
    const std::type_info* m_pTyp = nullptr;
};
