/*
 * Keeps a vector sorted by placing each item as it arrives, and searches it from either end. Items
 * are handed out as const, so callers can't break the order by assignment. A pointer from `Find`
 * or `FindLast` leads into the vector, so use it before the next change to the list.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// A list kept in ascending order of its items' `<`. A copy is a snapshot.
template <class T>
class PriorityList {
public:
  /// A new item goes before its equals, unless they are the last ones and something lower comes first.
  void Add(T item) {
    // [1, 2, 2] takes another 2 at its end, since 1 < 2 and nothing is above 2. [2, 2] and [1, 2,
    // 3] take it before their first 2.
    const bool last = !data.empty() && data.front() < item && !(item < data.back());
    const auto place = last ? data.end() : std::lower_bound(data.begin(), data.end(), item);
    data.insert(place, std::move(item));
  }

  // `index` must be below `Count()`; nothing checks it.
  void RemoveAt(std::size_t index) { data.erase(data.begin() + static_cast<std::ptrdiff_t>(index)); }
  void Remove(const T& item) {
    // Drops the first item that is `==`, not merely equal in order. Without a match the list stays
    // as it is.
    if (const auto found = std::find(data.begin(), data.end(), item); found != data.end()) data.erase(found);
  }
  void RemoveAll(auto matches) { std::erase_if(data, matches); }
  void Clear() { data.clear(); }

  const T* Find(auto matches) const { return FindIn(data.begin(), data.end(), matches); }
  const T* FindLast(auto matches) const { return FindIn(data.rbegin(), data.rend(), matches); }
  bool Exists(auto matches) const { return Find(matches) != nullptr; }
  bool Contains(const T& item) const { return std::find(data.begin(), data.end(), item) != data.end(); }

  std::size_t Count() const { return data.size(); }
  const T& operator[](std::size_t index) const { return data[index]; }
  auto begin() const { return data.begin(); }
  auto end() const { return data.end(); }

  std::string ToString() const {
    std::string text;
    for (const T& item : data) text += item.ToString() + ' ';
    return text;
  }

private:
  static const T* FindIn(auto first, auto last, auto matches) {
    const auto found = std::find_if(first, last, matches);
    return found == last ? nullptr : &*found;
  }

  std::vector<T> data;
};
