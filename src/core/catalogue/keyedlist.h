#pragma once

#include "core/catalogue/keyerrors.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace gx
{

// The storage of every catalogue dictionary: the objects in the order they were added (the order the
// reference database gives them in, which lists and reports keep), owned here, and a key -> position
// table to find them. Objects never move once added, so the references that projects keep to them
// stay valid for the life of the catalogue.
template <typename Key, typename T> class KeyedList
{
public:
    using Storage = std::vector<std::unique_ptr<T>>;

    // The dictionary's name as the key errors show it ("la liste des vocations").
    explicit KeyedList(const char *dictionary) : m_dictionary(dictionary) {}
    KeyedList(const KeyedList &) = delete;
    KeyedList &operator=(const KeyedList &) = delete;

    // Stores the object under its key. A key already present is a defect of the reference data
    // (std::runtime_error): nothing is stored and the caller keeps the object.
    T &Add(const Key &key, std::unique_ptr<T> &&item)
    {
        if (m_index.count(key))
            throwDuplicateKey(m_dictionary, key);
        m_items.push_back(std::move(item));
        try {
            m_index.emplace(key, m_items.size() - 1);
        } catch (...) {
            item = std::move(m_items.back());
            m_items.pop_back();
            throw;
        }
        return *m_items.back();
    }

    // Null when the key is missing.
    T *Find(const Key &key) const
    {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : m_items[it->second].get();
    }

    // std::out_of_range when the key is missing.
    T &Get(const Key &key) const
    {
        T *item = Find(key);
        if (!item)
            throwMissingKey(m_dictionary, key);
        return *item;
    }

    bool Contains(const Key &key) const { return m_index.count(key) > 0; }
    // By position in adding order; std::out_of_range past the end.
    T &At(int index) const { return *m_items.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(m_items.size()); }

    // Snapshot of the objects in adding order, or sorted by `less` with ties kept in adding order:
    // adding to the list does not disturb a walk over a snapshot. Ptr may be T * or const T *.
    template <typename Ptr = T *> std::vector<Ptr> Values() const
    {
        std::vector<Ptr> result;
        result.reserve(m_items.size());
        for (const auto &item : m_items)
            result.push_back(item.get());
        return result;
    }
    template <typename Ptr = T *, typename Less> std::vector<Ptr> Sorted(Less less) const
    {
        std::vector<Ptr> result = Values<Ptr>();
        std::stable_sort(result.begin(), result.end(), [&less](Ptr a, Ptr b) { return less(*a, *b); });
        return result;
    }

    const Storage &Items() const { return m_items; }
    typename Storage::const_iterator begin() const { return m_items.begin(); }
    typename Storage::const_iterator end() const { return m_items.end(); }

private:
    const char *m_dictionary;
    Storage m_items;
    std::unordered_map<Key, std::size_t> m_index;
};

} // namespace gx
