#pragma once
// The observable base of the model objects. Every assignment of a stored field that publishes
// (whether or not the value differs, as the pages expect) announces that field, then changed().
//
// A field is named by its key: the address of the member that holds it. The writer of an edit and
// the control that shows a field reach the same member, so both name it alike without a table of
// names (a binding to a zone's nz takes the address of that zone's nz member).

#include <QObject>
#include <utility>

namespace tavix {

using FieldKey = const void*;

// The key of a stored field: the address of its member.
template <typename T>
FieldKey fieldKey(const T& member)
{
    return &member;
}

class Observable : public QObject {
    Q_OBJECT
public:
    explicit Observable(QObject* parent = nullptr);

signals:
    // A stored field was assigned, or changed in place where it is held.
    void fieldChanged(tavix::FieldKey field);
    void changed();

protected:
    // Assigns a published field and announces it.
    template <typename T, typename U>
    void publish(T& field, U&& value)
    {
        field = std::forward<U>(value);
        announce(field);
    }
    // Announces a field written without publish(): assigned by hand, or a parameter object held by
    // the field and edited where it is held.
    template <typename T>
    void announce(const T& field)
    {
        emit fieldChanged(fieldKey(field));
        emit changed();
    }
    // Names a field that an assignment being published changed as well (Td sets Ng): the one
    // changed() of that assignment stands for both.
    template <typename T>
    void announceDerived(const T& field)
    {
        emit fieldChanged(fieldKey(field));
    }
};

} // namespace tavix
