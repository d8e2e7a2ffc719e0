#pragma once
// What one edit wrote: the keys of the fields it changed (see Observable). A control refreshes when
// an edit names the field it shows; an edit of Td names Ng as well, since the case derives one from
// the other.

#include "platform/observable.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tavix {

class EditedFields {
public:
    EditedFields() = default;
    EditedFields(std::initializer_list<FieldKey> keys)
    {
        for (FieldKey key : keys)
            add(key);
    }

    void add(FieldKey key)
    {
        if (key && !names(key))
            keys_.push_back(key);
    }
    bool names(FieldKey key) const { return key && std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }
    bool isEmpty() const { return keys_.empty(); }
    const std::vector<FieldKey>& keys() const { return keys_; }

private:
    std::vector<FieldKey> keys_;
};

} // namespace tavix
