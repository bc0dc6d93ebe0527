#pragma once
// Growable lists of the map model. An index outside 0..Count()-1 raises
// EListError instead of reaching memory it does not own.

#include "SysUtils.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

class EListError : public Exception {
public:
    using Exception::Exception;
};

[[noreturn]] void RaiseListIndexError(long long index, long long count);

template <typename T>
class TList {
public:
    int Count() const { return int(m_items.size()); }

    T &operator[](int i) { verificar(i); return m_items[size_t(i)]; }
    const T &operator[](int i) const { verificar(i); return m_items[size_t(i)]; }

    // Returns the index of the new entry.
    int Add(const T &v) { m_items.push_back(v); return Count() - 1; }
    void Clear() { m_items.clear(); }
    // Room for n entries, so appending up to n allocates once.
    void Reservar(int n) { m_items.reserve(size_t(std::max(n, 0))); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    void verificar(int i) const
    {
        if (i < 0 || size_t(i) >= m_items.size()) RaiseListIndexError(i, Count());
    }
    std::vector<T> m_items;
};

// A list that owns its objects: clearing it or releasing it frees them.
template <typename T>
class TObjectList {
public:
    int Count() const { return int(m_items.size()); }

    T &operator[](int i) { verificar(i); return *m_items[size_t(i)]; }
    const T &operator[](int i) const { verificar(i); return *m_items[size_t(i)]; }

    // Takes the object over and returns it.
    T &Add(std::unique_ptr<T> item)
    {
        m_items.push_back(std::move(item));
        return *m_items.back();
    }
    void Clear() { m_items.clear(); }

private:
    void verificar(int i) const
    {
        if (i < 0 || size_t(i) >= m_items.size() || !m_items[size_t(i)]) RaiseListIndexError(i, Count());
    }
    std::vector<std::unique_ptr<T>> m_items;
};
