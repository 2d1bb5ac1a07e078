#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Zundrel::Data::Persistence {

struct CloudValue;

// A cloud document's dictionary: string keys to values, kept in the order they were added, which is the
// order a merge walks them in.
class CloudDictionary {
public:
    struct Entry;

    // Out of line, below, where Entry is complete: CloudValue holds a dictionary by value before that.
    CloudDictionary();
    CloudDictionary(const CloudDictionary& other);
    CloudDictionary(CloudDictionary&& other) noexcept;
    CloudDictionary& operator=(const CloudDictionary& other);
    CloudDictionary& operator=(CloudDictionary&& other) noexcept;
    ~CloudDictionary();

    // Null when the key is absent.
    const CloudValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Adds the entry at the end, or replaces the value of the key where it stands.
    CloudValue& Set(std::string key, CloudValue value);

    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const;
    bool empty() const;

    friend bool operator==(const CloudDictionary& a, const CloudDictionary& b);

private:
    std::vector<Entry> entries_;
};

// One value of a cloud document: an int, bool, long, string or float, or a nested dictionary for a parent.
struct CloudValue {
    using Variant = std::variant<int32_t, bool, int64_t, std::string, float, CloudDictionary>;

    CloudValue() = default;
    CloudValue(int32_t v) : value(v) {}
    CloudValue(bool v) : value(v) {}
    CloudValue(int64_t v) : value(v) {}
    CloudValue(std::string v) : value(std::move(v)) {}
    CloudValue(const char* v) : value(std::string(v)) {}
    CloudValue(float v) : value(v) {}
    CloudValue(CloudDictionary v) : value(std::move(v)) {}

    const CloudDictionary* AsDictionary() const { return std::get_if<CloudDictionary>(&value); }
    friend bool operator==(const CloudValue& a, const CloudValue& b) { return a.value == b.value; }

    Variant value;
};

struct CloudDictionary::Entry {
    std::string key;
    CloudValue value;
    friend bool operator==(const Entry& a, const Entry& b) { return a.key == b.key && a.value == b.value; }
};

inline CloudDictionary::CloudDictionary() = default;
inline CloudDictionary::CloudDictionary(const CloudDictionary& other) = default;
inline CloudDictionary::CloudDictionary(CloudDictionary&& other) noexcept = default;
inline CloudDictionary& CloudDictionary::operator=(const CloudDictionary& other) = default;
inline CloudDictionary& CloudDictionary::operator=(CloudDictionary&& other) noexcept = default;
inline CloudDictionary::~CloudDictionary() = default;

inline size_t CloudDictionary::size() const {
    return entries_.size();
}

inline bool CloudDictionary::empty() const {
    return entries_.empty();
}

inline const CloudValue* CloudDictionary::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

inline CloudValue& CloudDictionary::Set(std::string key, CloudValue value) {
    for (Entry& entry : entries_) {
        if (entry.key == key) {
            entry.value = std::move(value);
            return entry.value;
        }
    }
    entries_.push_back(Entry{std::move(key), std::move(value)});
    return entries_.back().value;
}

inline bool operator==(const CloudDictionary& a, const CloudDictionary& b) {
    return a.entries_ == b.entries_;
}

// A copy of a module's values as the cloud document holds it.
struct CloudData {
    int version = 0;
    CloudDictionary children;

    bool HasChild(std::string_view key) const { return children.Contains(key); }
};

// Nodes of a cloud copy in the module's own shape. Nothing makes them yet.
class PersistentDataCloud {
public:
    virtual ~PersistentDataCloud() = default;
};

template <class T>
class PersistentDataCloudOf final : public PersistentDataCloud {
public:
    T content{};
};

class PersistentDataCloudParent final : public PersistentDataCloud {
public:
    CloudDictionary childData;
};

}  // namespace Zundrel::Data::Persistence
