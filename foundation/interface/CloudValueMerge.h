#pragma once

#include "foundation/interface/PersistentData.h"

namespace Zundrel::Data::Persistence {

// Whether a value under `rule` takes a copy coming from the cloud: Server always, Greater when the merge
// allows it, Local (and any rule a record does not know) never.
inline bool TakesMergedValue(MergeType rule, bool canMerge) {
    switch (rule) {
        case MergeType::Server:
            return true;
        case MergeType::Greater:
            return canMerge;
        case MergeType::Local:
            return false;
    }
    return false;
}

// The value merge: takes `valueToMerge` when the rule says so (storing it without OnChangeValue, as a
// load does), then raises OnMergeValue whether or not it was taken.
template <class T>
void MergeValue(PersistentData<T>& data, const T& valueToMerge, MergeType rule, bool canMerge) {
    if (TakesMergedValue(rule, canMerge)) {
        data.Initialize(valueToMerge);
    }
    data.OnMergeValue.Invoke();
}

template <class T>
void MergeValue(PersistentData<T>& data, const T& valueToMerge, bool canMerge) {
    MergeValue(data, valueToMerge, data.mergeType(), canMerge);
}

}  // namespace Zundrel::Data::Persistence
