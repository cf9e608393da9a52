#pragma once

#include <type_traits>
#include <utility>

// Selects the CRefPtr constructor that takes over the caller's reference.
struct CAdoptTag {};
inline constexpr CAdoptTag kAdopt{};

// Unlike std::derived_from, this may be asked of a class that is only declared.
template <class Derived, class Base>
concept UsableAs = std::is_convertible_v<Derived*, Base*>;

// Owns one reference to an object that has AddRef and Release, or is empty.
template <class T>
class CRefPtr {
public:
    constexpr CRefPtr() = default;
    CRefPtr(T* object, CAdoptTag) : m_pObject(object) {}

    // Shares an object that another owner keeps alive.
    CRefPtr(T* object) : m_pObject(object)
    {
        if (m_pObject)
            m_pObject->AddRef();
    }

    CRefPtr(const CRefPtr& other) : CRefPtr(other.m_pObject) {}
    CRefPtr(CRefPtr&& other) noexcept : m_pObject(other.Detach()) {}

    template <UsableAs<T> Derived>
    CRefPtr(CRefPtr<Derived> other) : m_pObject(other.Detach())
    {
    }

    ~CRefPtr()
    {
        if (m_pObject)
            m_pObject->Release();
    }

    // The new reference is taken before the old one goes, so the new object may be the old one, or be
    // kept alive only by it.
    CRefPtr& operator=(CRefPtr other) noexcept { return Attach(other.Detach()); }
    CRefPtr& Assign(T* object) { return *this = object; }

    // Takes over the caller's reference to the object, which may be null.
    CRefPtr& Attach(T* object)
    {
        if (T* old = std::exchange(m_pObject, object))
            old->Release();
        return *this;
    }

    // Hands the reference over to the caller.
    [[nodiscard]] T* Detach() { return std::exchange(m_pObject, nullptr); }
    void Reset() { Attach(nullptr); }

    T* Get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

    bool operator==(const T* object) const { return m_pObject == object; }

    template <class Other>
    bool operator==(const CRefPtr<Other>& other) const
    {
        return m_pObject == other.Get();
    }

private:
    T* m_pObject = nullptr;
};

template <class T, class... Args>
CRefPtr<T> MakeRef(Args&&... args)
{
    return CRefPtr<T>(new T(std::forward<Args>(args)...), kAdopt);
}
