#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Event.h"

namespace Zundrel::Data::Persistence {

class PersistentDataParent;

// How a value takes a copy coming from elsewhere (the dormant cloud merge). Stored as its number.
enum class MergeType : int32_t { Local = 0, Server = 1, Greater = 2 };

// A named node of a persistent-data module: a value, a parent of nodes, or a plain node.
// The full label (prefix + label) is the key under which a value is found again in the saved record.
class PersistentDataBase {
public:
    virtual ~PersistentDataBase() = default;
    PersistentDataBase(const PersistentDataBase&) = delete;
    PersistentDataBase& operator=(const PersistentDataBase&) = delete;

    const std::string& label() const { return label_; }
    const std::string& prefix() const { return prefix_; }
    // prefix + label, also cached as the record's m_fullLabel.
    const std::string& FullLabel() {
        fullLabel_ = prefix_ + label_;
        return fullLabel_;
    }
    std::string GetFullLabel() const { return prefix_ + label_; }

    // Refreshes the cached full label before the node is written.
    virtual void PrepareSerialization() { fullLabel_ = prefix_ + label_; }

protected:
    // A value or plain node under `parent` takes the parent's full label and "_" as its prefix.
    PersistentDataBase(std::string label, PersistentDataParent* parent);

    std::string label_;      // the node's name within its container
    std::string prefix_;     // empty at top level
    std::string fullLabel_;  // cached prefix + label
};

// A node with nothing to store; never written to the record.
class PersistentDataPlain final : public PersistentDataBase {
public:
    PersistentDataPlain(std::string label, PersistentDataParent* parent)
        : PersistentDataBase(std::move(label), parent) {}
};

// A group of nodes. A parent under a parent takes the outer full label with no separator as its prefix,
// so Q under P is "PQ" and a value V under Q is "PQ_V".
class PersistentDataParent final : public PersistentDataBase {
public:
    PersistentDataParent(std::string label, PersistentDataParent* parent)
        : PersistentDataBase(std::move(label), parent) {
        prefix_ = parent != nullptr ? parent->FullLabel() : std::string();
        fullLabel_ = prefix_ + label_;
    }

    // Takes the node under its label; a label already present keeps its first node (the new one is dropped).
    PersistentDataBase* Register(std::unique_ptr<PersistentDataBase> node) {
        PersistentDataBase* raw = node.get();
        if (!byLabel_.emplace(raw->label(), raw).second) {
            return nullptr;
        }
        children_.push_back(std::move(node));
        return raw;
    }
    PersistentDataBase* Find(std::string_view label) const {
        const auto found = byLabel_.find(label);
        return found != byLabel_.end() ? found->second : nullptr;
    }
    // The children in the order they were registered.
    const std::vector<std::unique_ptr<PersistentDataBase>>& persistentDatas() const { return children_; }

private:
    std::vector<std::unique_ptr<PersistentDataBase>> children_;        // owned, in registration order
    std::map<std::string, PersistentDataBase*, std::less<>> byLabel_;  // the same nodes by label
};

inline PersistentDataBase::PersistentDataBase(std::string label, PersistentDataParent* parent)
    : label_(std::move(label)) {
    if (parent != nullptr) {
        prefix_ = parent->FullLabel() + "_";
    }
    fullLabel_ = prefix_ + label_;
}

template <class T>
class IPersistentData {
public:
    virtual ~IPersistentData() = default;
    // Stores the value and raises OnChangeValue, also when it did not change.
    virtual void SetValue(const T& valueToSet) = 0;
    // Stores the value without raising anything.
    virtual void Initialize(const T& defaultValue) = 0;
};

// One persisted value (int, bool, 64-bit int, string or float). The object a caller gets is the one the
// module writes at its next save, so SetValue needs no further call to be kept.
template <class T>
class PersistentData final : public PersistentDataBase, public IPersistentData<T> {
public:
    PersistentData(std::string label, T defaultValue, PersistentDataParent* parent)
        : PersistentDataBase(std::move(label), parent), m_storedValue(std::move(defaultValue)) {}
    // A value read back from a record keeps the rule the record gave it.
    PersistentData(std::string label, T value, PersistentDataParent* parent, MergeType rule)
        : PersistentDataBase(std::move(label), parent), m_storedValue(std::move(value)), mergeType_(rule) {}

    const T& Content() const { return m_storedValue; }
    void Initialize(const T& defaultValue) override { m_storedValue = defaultValue; }
    void SetValue(const T& valueToSet) override {
        m_storedValue = valueToSet;
        OnChangeValue.Invoke();
    }
    MergeType mergeType() const { return mergeType_; }

    Engine::Event<> OnChangeValue;
    Engine::Event<> OnMergeValue;  // raised by the cloud merge, which nothing starts

private:
    T m_storedValue;                            // the value
    MergeType mergeType_ = MergeType::Greater;  // every value requested in a run takes merged copies
};

// Kept for scene code that chains it: hands back its argument.
struct PersistentDataExtension {
    static PersistentData<int>* Initialize(PersistentData<int>* data) { return data; }
};

}  // namespace Zundrel::Data::Persistence
